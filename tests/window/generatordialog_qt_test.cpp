// The Function Generator box on the real platform (offscreen), driven
// through its controls as a user would: mouse clicks on its buttons, keys
// typed into the field that has the focus, Tab between the fields; and the
// note table and the alpha/beta finder opened from it.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/numtext.h"
#include "generator/notes.h"
#include "generator/waveform.h"
#include "platform/messages.h"
#include "platform/qt/helpviewer.h"
#include "tests/support/program_qt.h"
#include "view/mapping.h"
#include "window/generatordialog.h"
#include "window/program.h"
#include "window/refresh.h"
#include "window/viewcommands.h"
#include "window/wndproc.h"

namespace {

// The button of a waveform in a column, and a field's Lock box and label.
int Function(int column, int waveform) { return FirstButtonOf(column) + waveform - kSine; }
// Lock boxes and labels are found by a field's offset from kFieldStart, so this holds only while
// the three id ranges run in the same order without gaps.
int Lock(GenField field) { return kFirstLockBox + field - kFieldStart; }
int Label(GenField field) { return kFirstFieldLabel + field - kFieldStart; }
// Notes are numbered in semitones from C, so A is nine above the first: C, C#, D, D#, E, F, F#, G,
// G#, A.
constexpr int kNoteA = kFirstNote + 9;

struct XY {
  float x, y;
};

// Each test starts with an exposed main window, an empty graph and an open generator box. Message
// boxes are answered at once with OK and recorded in boxes, so a test can check both what was told
// and how often.
class FunctBoxTest : public ::testing::Test {
 protected:
  // The order matters: the window must be exposed before its plot is laid out and painted, and the
  // message script must be in place before the box opens, or a message raised on opening would go
  // unrecorded. The axes run from 0 to 1 in x and from -2 to 2 in y, which leaves room for the
  // peaks that the preview tests sample.
  void SetUp() override {
    hwnd = CreateMainWindow(prog, "");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt.topLevel(hwnd)));
    prog.axisrect = Rects(0, 1, -2, 2);
    LayoutPlot(prog);
    RepaintNow(prog);
    qt.messageBoxScript = [this](const MessageBoxRequest& r) {
      boxes.push_back(r);
      return IDOK;
    };
    open();
  }
  // The message script captures this and writes into boxes, which is destroyed before prog and qt.
  // Clearing both scripts here keeps a late message or dialog from reaching a dead member.
  void TearDown() override {
    qt.messageBoxScript = nullptr;
    qt.dialogScript = nullptr;
  }

  void command(WPARAM id) { qt.sendMessage(hwnd, WM_COMMAND, id, 0); }
  // The menu command is a toggle: sent while the box is open, it closes it, so callers that may
  // already have a box test prog.hDlgFunctBox first. A failed ASSERT returns only from this helper
  // and not from the calling test.
  void open() {
    command(IDM_FUNCTBOX);
    box = prog.hDlgFunctBox;
    ASSERT_NE(box, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt.topLevel(box)));
  }
  QWidget* control(int id) const { return qt.widget(qt.getDlgItem(box, id)); }
  std::string text(int id) const { return qt.getDlgItemText(box, id); }
  // Parses the displayed text, so the result is only as precise as the digits shown; comparisons
  // with rounded values such as 0.333333 need a tolerance.
  float value(int id) const { return atof2(text(id)); }
  float frequency() const { return prog.generator.links().value(kFieldFreq); }  // as stored, not as shown
  bool pushed(int id) const { return qt.isDlgButtonPushed(box, id); }
  bool checked(int id) const { return qt.isDlgButtonChecked(box, id); }
  bool enabled(int id) const { return qt.isDlgItemEnabled(box, id); }
  // On the mark of a radio button or check box, the middle of a push button.
  void click(int id) {
    QWidget* w = control(id);
    const bool marked = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
    // Qt hit-tests these buttons on their mark and label, so the centre of a wide widget with a
    // short label could miss; 6 pixels from the left edge lands on the mark.
    QTest::mouseClick(w, Qt::LeftButton, {}, marked ? QPoint(6, w->height() / 2) : w->rect().center());
  }
  // The box active, the field focused and its text selected, so that the
  // first key replaces it.
  void focus(int id) {
    // Qt gives a widget the keyboard focus only within the active window, so activation has to be
    // waited for before setFocus. The cast below is unchecked: id must name a line edit.
    QWidget* frame = qt.topLevel(box);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    control(id)->setFocus();
    static_cast<QLineEdit*>(control(id))->selectAll();
    ASSERT_EQ(qt.getDlgItemFocus(box), id);
  }
  // Keys arrive one at a time, so the box sees each partial text: "25" passes through "2", and
  // "-50" through "-". Nothing is pressed to confirm the entry; the tests rely on the linked
  // fields being updated while typing.
  void type(int id, const std::string& keys) {
    focus(id);
    QTest::keyClicks(control(id), QString::fromStdString(keys));
  }
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes) texts.push_back(b.text);
    return texts;
  }
  // Runs the script in the next modal box the generator opens.
  void inModal(int opener, std::function<void(HWND)> script) {
    // The script has to be installed before the click, because the click does not return until the
    // modal dialog is done. That is also why scripts can capture a test's locals by reference. It
    // is removed afterwards so that a later dialog does not run it again.
    qt.dialogScript = [script](HWND dialog, const std::string&) { script(dialog); };
    click(opener);
    qt.dialogScript = nullptr;
  }
  // Takes data coordinates and maps them through the plot's current view to a client pixel, so the
  // point must lie inside the axes. The colour is rebuilt with RGB because QRgb keeps red in the
  // high byte and COLORREF keeps it in the low one.
  COLORREF colourAt(float x, float y) const {
    const Points s = Point2Screen(Points(x, y, 0, 0), prog.plotView());
    const QRgb c = qt.clientImage(hwnd).pixel(PixelTrunc(s.x), PixelTrunc(s.y));
    return RGB(qRed(c), qGreen(c), qBlue(c));
  }
  static COLORREF Colour(const ColorRefs& c) { return static_cast<COLORREF>(static_cast<unsigned long>(c)); }
  // Equal abscissas are ordered by y, since std::sort gives no fixed order to ties. The
  // interdigitate case depends on it: its two points at 0.5 come out as (0.5, 1), then (0.5, 7).
  std::vector<XY> sortedGraph() const {
    std::vector<XY> points;
    for (std::int32_t i = 0; i < prog.graph.numelements(); ++i) points.push_back({prog.graph.getpoint(i).x, prog.graph.getpoint(i).y});
    std::sort(points.begin(), points.end(), [](const XY& a, const XY& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return points;
  }

  // Declared before prog so that the platform is constructed first and destroyed last, outliving
  // the program that runs on it.
  ProgramQtPlatform qt;
  Program prog;
  HWND hwnd = 0;
  // Set by open() and not cleared when the box closes; the closing test uses the old handle to
  // check that its window is gone.
  HWND box = 0;
  std::vector<MessageBoxRequest> boxes;
};

TEST_F(FunctBoxTest, OpensWithTheStartValuesOfOneSineCycle) {
  // Listed in field id order. The values agree with each other: 101 points from 0 to 1 make 100
  // intervals of 0.01, and a sine is above half its peak from 1/12 to 5/12 of a period, which
  // gives the width 0.333333.
  const float start[] = {0, 1, 0.25f, 1, 0, 1, 0.01f, 101, 1, 1, 0, 1, 0.333333f};
  for (int k = 0; k < 13; ++k) EXPECT_NEAR(value(kFieldStart + k), start[k], 1e-6) << kFieldStart + k;
  EXPECT_TRUE(pushed(Function(1, kSine)));
  // The "o" marks the current column, the one whose values the fields show. Being pushed is
  // separate: it shows which function a column uses.
  EXPECT_EQ(text(Function(1, kSine)), "o");
  for (int id : {Function(1, kSawTooth), Function(2, kSine), Function(3, kSine)}) EXPECT_FALSE(pushed(id)) << id;
  for (int id : {kCol2None, kCol3None, kPasteInterdigitate}) EXPECT_TRUE(checked(id)) << id;
  const int gray[] = {kFieldFStart, kFieldFStop, kFieldOption1, kFieldOption2, kOption1Button, kOption2Button,
                      kFunctFind, Label(kFieldFStart), Label(kFieldFStop), Lock(kFieldFStart), Lock(kFieldFStop)};
  for (int id : gray) EXPECT_FALSE(enabled(id)) << id;
  EXPECT_EQ(text(kOption1Button), "not used");
  EXPECT_EQ(prog.bFunctBox, 1);
  EXPECT_TRUE(qt.isMenuItemChecked(hwnd, IDM_FUNCTBOX));
}

TEST_F(FunctBoxTest, AFunctionButtonMakesItsColumnCurrentAndSwitchesOnANoneColumn) {
  // Gives column 1 a frequency different from the start value, so that the switch to column 2 and
  // back shows whose values are displayed.
  type(kFieldFreq, "2");
  click(Function(2, kSawTooth));
  EXPECT_TRUE(checked(kCol2Add)) << "column 2 went from none to add(mix)";
  EXPECT_FALSE(checked(kCol2None));
  EXPECT_TRUE(pushed(Function(2, kSawTooth)));
  EXPECT_EQ(text(Function(2, kSawTooth)), "o");
  EXPECT_EQ(text(Function(1, kSine)), " ");
  EXPECT_TRUE(pushed(Function(1, kSine))) << "column 1 keeps its function";
  EXPECT_FLOAT_EQ(value(kFieldFreq), 1) << "column 2's own values";
  click(Function(1, kSine));
  EXPECT_FLOAT_EQ(value(kFieldFreq), 2);
  // One cycle at frequency 2 lasts 0.5, so column 1's stop had moved from 1 to 0.5 and has to
  // return with the column.
  EXPECT_FLOAT_EQ(value(kFieldStop), 0.5f);
  EXPECT_EQ(text(Function(2, kSawTooth)), " ");
  EXPECT_TRUE(pushed(Function(2, kSawTooth)));
}

TEST_F(FunctBoxTest, NoneReleasesAColumnsButtonsAndTheOtherModesPushItsFunctionAgain) {
  click(Function(2, kGaussian));
  // Releasing the buttons must not forget the function: the Gaussian is expected back once the
  // column leaves none.
  click(kCol2None);
  for (int id = Function(2, kSine); id <= Function(2, kGlissando); ++id) EXPECT_FALSE(pushed(id)) << id;
  click(kCol2Envelope);
  EXPECT_TRUE(pushed(Function(2, kGaussian)));
  EXPECT_TRUE(checked(kCol2Envelope));
  click(kCol3Envelope);
  EXPECT_TRUE(pushed(Function(3, kSine))) << "column 3 starts on sine";
  click(kCol3None);
  EXPECT_FALSE(pushed(Function(3, kSine)));
}

// What a function button must leave behind: the captions of the two option buttons, which of them
// is set, which can be changed, and whether the second option field and the alpha/beta finder are
// available.
struct OptionCase {
  int button;
  std::string text1, text2;
  bool set1, set2;
  bool enabled1, enabled2;
  bool field2, find;
};

TEST_F(FunctBoxTest, TheOptionsFollowTheFunction) {
  const std::vector<OptionCase> cases = {
      {Function(1, kSquare), "pos., duty cycle", "pos/neg", false, true, true, true, false, false},
      {Function(1, kTriangle), "pos., duty cycle", "pos/neg", false, true, true, true, false, false},
      {Function(1, kExponential), "   decay time", "not used", true, false, true, false, false, false},
      {Function(1, kDoubleExp), "     alpha", "     beta", true, true, true, true, true, true},
      {Function(1, kGaussian), "not used", "not used", false, false, false, false, false, false},
  };
  // The cases run in one box without a reset, so each also checks that the previous function's
  // options are undone. The Gaussian comes last because it must clear everything the double
  // exponential had switched on.
  for (const OptionCase& c : cases) {
    click(c.button);
    EXPECT_EQ(text(kOption1Button), c.text1) << c.button;
    EXPECT_EQ(text(kOption2Button), c.text2) << c.button;
    EXPECT_EQ(checked(kOption1Button), c.set1) << c.button;
    EXPECT_EQ(checked(kOption2Button), c.set2) << c.button;
    EXPECT_EQ(enabled(kOption1Button), c.enabled1) << c.button;
    EXPECT_EQ(enabled(kOption2Button), c.enabled2) << c.button;
    EXPECT_EQ(enabled(kFieldOption2), c.field2) << c.button;
    EXPECT_EQ(enabled(kFunctFind), c.find) << c.button;
  }
}

TEST_F(FunctBoxTest, SquareOptionsSwitchPerColumnAndRecomputeTheFwhm) {
  click(Function(1, kSquare));
  click(kOption1Button);
  EXPECT_TRUE(checked(kOption2Button)) << "without a duty cycle the square stays pos/neg";
  EXPECT_FALSE(checked(kOption1Button));
  type(kFieldOption1, "25");
  EXPECT_TRUE(checked(kOption1Button)) << "a duty cycle sets pos., duty cycle";
  EXPECT_FALSE(checked(kOption2Button));
  // The width is the duty fraction divided by the frequency: 25 / 100 / 1 = 0.25.
  EXPECT_NEAR(value(kFieldFwhm), 0.25f, 1e-6) << "a quarter of the period at frequency 1";
  click(kOption2Button);
  EXPECT_NEAR(value(kFieldFwhm), 0.5f, 1e-6) << "pos/neg counts as duty 0.5";
  click(Function(2, kSquare));
  EXPECT_TRUE(checked(kOption2Button)) << "column 2 starts on pos/neg";
  type(kFieldOption1, "50");
  EXPECT_TRUE(checked(kOption1Button));
  click(Function(1, kSquare));
  EXPECT_TRUE(checked(kOption2Button)) << "column 1 kept its own choice";
  EXPECT_FALSE(checked(kOption1Button));
  click(Function(1, kExponential));
  // The second option is gray for the exponential, so this click must leave the first one set.
  click(kOption2Button);  // not changeable for the exponential
  EXPECT_TRUE(checked(kOption1Button));
}

// The period is the reciprocal of the frequency, so fixing one fixes the other; either box must
// set or release both.
TEST_F(FunctBoxTest, PeriodAndFrequencyLockTogether) {
  click(Lock(kFieldPeriod));
  EXPECT_TRUE(checked(Lock(kFieldPeriod)));
  EXPECT_TRUE(checked(Lock(kFieldFreq)));
  click(Lock(kFieldFreq));
  EXPECT_FALSE(checked(Lock(kFieldPeriod)));
  EXPECT_FALSE(checked(Lock(kFieldFreq)));
}

// Frequency, cycles, start and stop are tied by cycles = (stop - start) * frequency. With stop
// locked at 1, frequency 2 gives 2 cycles. With cycles locked too, frequency 4 moves start to 1 -
// 2 / 4 = 0.5. With start locked as well, nothing is left to absorb frequency 5.
TEST_F(FunctBoxTest, LockedFieldsStayAndTooManyLocksAreTold) {
  click(Lock(kFieldStop));  // stop
  type(kFieldFreq, "2");
  EXPECT_FLOAT_EQ(value(kFieldCycles), 2) << "# cycles follows instead of stop";
  EXPECT_FLOAT_EQ(value(kFieldStop), 1);
  click(Lock(kFieldCycles));  // # cycles
  type(kFieldFreq, "4");
  EXPECT_FLOAT_EQ(value(kFieldStart), 0.5f) << "start follows (stop - cycles / frequency)";
  EXPECT_TRUE(boxes.empty());
  click(Lock(kFieldStart));  // start
  // A single key, so a single edit is refused and exactly one message is expected.
  type(kFieldFreq, "5");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Too many fields are locked to allow modification to this field");
  EXPECT_EQ(boxes[0].style & MB_ICONMASK, MB_ICONINFORMATION);
  EXPECT_FLOAT_EQ(value(kFieldStart), 0.5f);
  EXPECT_FLOAT_EQ(value(kFieldStop), 1);
}

TEST_F(FunctBoxTest, TypingFollowsTheLinksAndTabMovesToTheNextField) {
  type(kFieldFreq, "2");
  // The sine's width of a third of a period is halved with the period: 0.333333 / 2 = 0.166667.
  EXPECT_EQ(text(kFieldFwhm), "0.166667");
  EXPECT_FLOAT_EQ(value(kFieldPeriod), 0.5f);
  EXPECT_FLOAT_EQ(value(kFieldStop), 0.5f);
  // The stop is now 0.5 and the 101 points still make 100 intervals: 0.5 / 100 = 0.005.
  EXPECT_FLOAT_EQ(value(kFieldRate), 0.005f);
  QTest::keyClick(control(kFieldFreq), Qt::Key_Tab);
  EXPECT_EQ(qt.getDlgItemFocus(box), kFieldFwhm) << "the gray start and stop frequencies are passed over";
  type(kFieldNumPts, "-50");
  EXPECT_EQ(text(kFieldNumPts), "-50");
  // The sign stays in the text but does not count for the spacing: 50 points over 0.5 make 49
  // intervals.
  EXPECT_NEAR(value(kFieldRate), 0.5f / 49, 1e-7);
}

TEST_F(FunctBoxTest, NoteNamesInFrequencyFields) {
  type(kFieldFreq, "A4");
  // The field holds a note name here, so the number is read from the links and not from the text.
  EXPECT_NEAR(frequency(), 440.0006f, 1e-3);
  EXPECT_NEAR(value(kFieldPeriod), 1 / 440.0, 1e-6) << "the period follows";
  // The name passed through a lone "A" while being typed; that unfinished entry must not raise the
  // range message.
  EXPECT_TRUE(boxes.empty());
  type(kFieldFreq, "C9");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Error: pitch, octive, or note are not in recognized range.\nPlease try again or see Help for instructions.");
  EXPECT_EQ(text(kFieldFreq), " ");
}

TEST_F(FunctBoxTest, ViewDrawsInTheFunctionColourAndErasesThePreviousPreview) {
  click(kFunctView);
  // With amplitude 1 and one cycle from 0 to 1, the sine peaks at a quarter of the axis and has
  // its trough at three quarters.
  EXPECT_EQ(colourAt(0.25f, 1), Colour(prog.tools.RGBFunct)) << "the peak of the sine";
  EXPECT_EQ(colourAt(0.75f, -1), Colour(prog.tools.RGBFunct)) << "its trough";
  type(kFieldAmplitude, "0.5");
  click(kFunctView);
  EXPECT_EQ(colourAt(0.25f, 1), Colour(prog.tools.RGBBckgrnd)) << "the old peak is erased";
  EXPECT_EQ(colourAt(0.25f, 0.5f), Colour(prog.tools.RGBFunct));
  // The preview is only drawn: it adds no points and does not mark the data as changed, which is
  // also why a repaint loses it.
  EXPECT_EQ(prog.graph.numelements(), 0);
  EXPECT_EQ(prog.bNeedSave, 0);
  RepaintNow(prog);
  EXPECT_EQ(colourAt(0.25f, 0.5f), Colour(prog.tools.RGBBckgrnd)) << "a repaint removes the preview";
}

TEST_F(FunctBoxTest, ViewMixesTheActiveColumnsOnOneGrid) {
  click(Function(2, kSawTooth));  // column 2: saw tooth, add(mix)
  // These fields belong to column 2, made current by the click above. Amplitude 0 flattens the saw
  // tooth to its baseline, a constant 0.5, so the mix at the sine's peak is 1 + 0.5 = 1.5.
  type(kFieldAmplitude, "0");
  type(kFieldBaseline, "0.5");
  click(kFunctView);
  EXPECT_EQ(colourAt(0.25f, 1.5f), Colour(prog.tools.RGBFunct)) << "the sine's peak lifted by column 2's baseline";
  click(kCol2Envelope);  // envelope: the sum so far times |0.5|
  click(kFunctView);
  // As an envelope the constant scales instead of lifting: 1 * 0.5 = 0.5, and the earlier preview
  // at 1.5 has to be gone.
  EXPECT_EQ(colourAt(0.25f, 0.5f), Colour(prog.tools.RGBFunct));
  EXPECT_EQ(colourAt(0.25f, 1.5f), Colour(prog.tools.RGBBckgrnd));
}

struct PasteCase {
  int mode;
  std::vector<XY> expected;  // sorted by x
};

// The graph, out of order: (3, 9), (0.5, 7), (-1, 5); the waveform: five
// samples of 1 at 0, 0.25, ..., 1. Additive brings both onto common
// abscissas (the graph interpolated at the waveform's) and adds them there.
TEST_F(FunctBoxTest, OkMergesInEachPasteModeAndCloses) {
  // Replace drops the old point at 0.5, which lies within the waveform's 0 to 1. Insert keeps it
  // but shifts the points after the waveform's start by its length, so 0.5 becomes 1.5 and 3
  // becomes 4. Additive at 0 interpolates the graph between (-1, 5) and (0.5, 7) to 6.333333 and
  // adds 1; at 0.75 it takes 7.2 from the next segment and gives 8.2. Points outside the waveform
  // keep their values.
  const std::vector<PasteCase> cases = {
      {kPasteInterdigitate, {{-1, 5}, {0, 1}, {0.25f, 1}, {0.5f, 1}, {0.5f, 7}, {0.75f, 1}, {1, 1}, {3, 9}}},
      {kPasteReplace, {{-1, 5}, {0, 1}, {0.25f, 1}, {0.5f, 1}, {0.75f, 1}, {1, 1}, {3, 9}}},
      {kPasteInsert, {{-1, 5}, {0, 1}, {0.25f, 1}, {0.5f, 1}, {0.75f, 1}, {1, 1}, {1.5f, 7}, {4, 9}}},
      {kPasteAdditive, {{-1, 5}, {0, 7.333333f}, {0.25f, 7.666667f}, {0.5f, 8}, {0.75f, 8.2f}, {1, 8.4f}, {3, 9}}},
  };
  for (const PasteCase& c : cases) {
    // OK changes the graph, sets the save flag and closes the box, so all three are put back
    // before each mode. On the first pass the box from SetUp is still open.
    prog.graph.empty();
    for (const XY p : {XY{3, 9}, XY{0.5f, 7}, XY{-1, 5}}) prog.graph.addpoint(Points(p.x, p.y, 0, 0));
    prog.bNeedSave = 0;
    if (!prog.hDlgFunctBox) open();
    // Five points over 0 to 1 lie 0.25 apart, and amplitude 0 with baseline 1 makes every sample
    // 1.
    type(kFieldNumPts, "5");
    type(kFieldAmplitude, "0");
    type(kFieldBaseline, "1");
    click(c.mode);
    click(IDOK);
    const std::vector<XY> got = sortedGraph();
    ASSERT_EQ(got.size(), c.expected.size()) << c.mode;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-5) << c.mode << " point " << i;
      EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-4) << c.mode << " point " << i;
    }
    EXPECT_EQ(prog.bNeedSave, 1) << c.mode;
    EXPECT_EQ(prog.hDlgFunctBox, 0) << c.mode;
  }
}

TEST_F(FunctBoxTest, OkWithoutSamplesLeavesTheDataUnchangedAndUnsaved) {
  prog.graph.addpoint(Points(2, 3, 0, 0));
  // With no samples to merge, OK still closes the box but must not set the save flag.
  qt.setDlgItemText(box, kFieldNumPts, "0");
  click(IDOK);
  EXPECT_EQ(prog.graph.numelements(), 1);
  EXPECT_EQ(prog.bNeedSave, 0);
  EXPECT_EQ(prog.hDlgFunctBox, 0);
}

TEST_F(FunctBoxTest, AWaveformPastTheMemoryLimitIsToldOnceAndNothingIsMerged) {
  qt.setDlgItemText(box, kFieldNumPts, "70000");  // a graph holds at most 0xFFFAF / 16 = 65530 points
  click(Function(2, kSawTooth));                            // column 2 samples the same merged times
  click(IDOK);
  // Comparing the whole list checks the count as well as the text: a second active column must not
  // repeat the message.
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Error:  reached memory limit for 80286 code"}));
  EXPECT_EQ(prog.graph.numelements(), 0);
  EXPECT_EQ(prog.bNeedSave, 0);
}

TEST_F(FunctBoxTest, EveryWayOfClosingClearsTheSettingSoItIsNotSavedAsOpen) {
  // The lambdas capture this and read box when they run, so each one acts on the box reopened for
  // its turn.
  const std::vector<std::pair<std::string, std::function<void()>>> ways = {
      {"OK", [this] { click(IDOK); }},
      {"Cancel", [this] { click(IDCANCEL); }},
      {"close button", [this] { qt.topLevel(box)->close(); }},
      {"Escape", [this] { QTest::keyClick(control(kFieldStart), Qt::Key_Escape); }},
      {"the menu again", [this] { command(IDM_FUNCTBOX); }},
  };
  for (const auto& [way, close] : ways) {
    if (!prog.hDlgFunctBox) open();
    // Checks that the setting was on beforehand; otherwise finding it off after closing would
    // prove nothing.
    ASSERT_EQ(prog.ini.getfunctgen(), 1) << way;
    close();
    // Lets events queued by the close be handled before the window and the menu mark are examined.
    QApplication::processEvents();
    EXPECT_EQ(prog.bFunctBox, 0) << way;
    EXPECT_EQ(prog.hDlgFunctBox, 0) << way;
    EXPECT_EQ(prog.ini.getfunctgen(), 0) << way;
    EXPECT_FALSE(qt.isMenuItemChecked(hwnd, IDM_FUNCTBOX)) << way;
    EXPECT_FALSE(qt.isWindow(box)) << way;
  }
}

TEST_F(FunctBoxTest, TheBoxReopensAsItWasLeft) {
  type(kFieldFreq, "2");
  click(Lock(kFieldStop));
  click(Function(3, kSquare));
  click(kOption1Button);
  click(kCol2Envelope);
  click(kPasteReplace);
  click(IDCANCEL);
  open();
  EXPECT_FLOAT_EQ(value(kFieldFreq), 2);
  EXPECT_TRUE(checked(Lock(kFieldStop)));
  // The settings come back, but the current column does not: column 3 was current on closing, and
  // column 1 is on reopening. The frequency of 2 above is therefore column 1's.
  EXPECT_EQ(text(Function(1, kSine)), "o");
  for (int id : {Function(1, kSine), Function(2, kSine), Function(3, kSquare)}) EXPECT_TRUE(pushed(id)) << id;
  // Column 3 is on add although no mode was clicked for it: pressing its function button had
  // switched it on from none.
  for (int id : {kCol2Envelope, kCol3Add, kPasteReplace}) EXPECT_TRUE(checked(id)) << id;
  click(Function(3, kSquare));
  EXPECT_TRUE(checked(kOption1Button)) << "column 3's square option";
  EXPECT_FLOAT_EQ(value(kFieldFreq), 1) << "column 3's own frequency";
}

TEST_F(FunctBoxTest, HelpShowsTheGeneratorsTopic) {
  prog.szHelpFileName = QUORDA_SOURCE_DIR "/resources/quorda.hlp";
  click(kFunctHelp);
  EXPECT_EQ(qt.helpViewer()->shownContext(), 72u);
  EXPECT_TRUE(qt.helpViewer()->shownText().contains("paste mode")) << qt.helpViewer()->shownText().toStdString();
  qt.helpViewer()->hide();
}

TEST_F(FunctBoxTest, MainWindowCommandsAreSentOn) {
  qt.sendMessage(box, WM_COMMAND, IDM_EDITMODE, 0);
  EXPECT_EQ(prog.graph.mode(), IDM_EDITMODE);
  qt.sendMessage(box, WM_COMMAND, IDM_AUTOSORT, 0);
  EXPECT_EQ(prog.bAutoSort, 1);
  // The forwarded toggle closes the box that received it, so it has to come last.
  qt.sendMessage(box, WM_COMMAND, IDM_FUNCTBOX, 0);
  EXPECT_EQ(prog.hDlgFunctBox, 0);
}

// The expected values follow from the scales: equal temperament puts C nine semitones below 440,
// at 440 / 2^(9/12) = 261.63; international pitch sets A to 435; the just scale takes C as 256 and
// A as 5/3 of it, 426.67.
TEST_F(FunctBoxTest, TheNoteTableShowsFrequenciesAndFollowsTheScale) {
  std::vector<std::string> shown;
  inModal(kFunctTable, [&](HWND t) {
    shown.push_back(qt.getDlgItemText(t, kTableFrequency));
    qt.clickDlgItem(t, kNoteA);
    shown.push_back(qt.getDlgItemText(t, kTableFrequency));
    for (int scale : {kFirstScale + kInternationalPitch, kFirstScale + kJustScale}) {
      qt.clickDlgItem(t, scale);
      shown.push_back(qt.getDlgItemText(t, kTableFrequency));
    }
    qt.clickDlgItem(t, kFirstNote);  // C
    shown.push_back(qt.getDlgItemText(t, kTableFrequency));
    // The scale is changed just before Cancel, so the typed A4 below shows that a chosen scale
    // stays in force even when the table is cancelled.
    qt.clickDlgItem(t, kFirstScale + kInternationalPitch);
    qt.clickDlgItem(t, IDCANCEL);
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"261.63", "440.00", "435.00", "426.67", "256.00"}));
  type(kFieldFreq, "A4");
  EXPECT_NEAR(frequency(), 435.0004f, 1e-3) << "typed names follow the table's scale";
}

TEST_F(FunctBoxTest, TheNoteTablePastesIntoTheFrequencyFieldTypedLast) {
  click(Function(1, kGlissando));  // glissando: start and stop frequencies
  // Typing here is what makes the stop frequency the paste target; the glissando has two frequency
  // fields to choose from.
  type(kFieldFStop, "100");
  inModal(kFunctTable, [&](HWND t) {
    qt.clickDlgItem(t, kNoteA);
    qt.clickDlgItem(t, IDOK);
  });
  EXPECT_EQ(text(kFieldFStop), "440.00");
  EXPECT_FLOAT_EQ(value(kFieldFStart), 0);
  click(Function(1, kSine));  // a function press forgets the field; sine has only "frequency"
  const float stop = value(kFieldStop);
  // No note is clicked this time: the table reopens on the A chosen before, so OK alone pastes
  // 440.00.
  inModal(kFunctTable, [&](HWND t) { qt.clickDlgItem(t, IDOK); });
  EXPECT_EQ(text(kFieldFreq), "440.00");
  EXPECT_NEAR(value(kFieldPeriod), 1 / 440.0f, 1e-6) << "the period follows";
  EXPECT_FLOAT_EQ(value(kFieldStop), stop) << "a paste is no typing: the stop stays";
  EXPECT_TRUE(boxes.empty());
  click(Function(1, kGlissando));
  bool stayed = false;
  // The press on glissando left no field typed last, and with two candidates the table cannot
  // choose. OK must then explain and keep the table open, which has to be recorded inside the
  // script while the dialog still exists.
  inModal(kFunctTable, [&](HWND t) {
    qt.clickDlgItem(t, IDOK);
    stayed = qt.isWindow(t);
  });
  ASSERT_EQ(boxes.size(), 1u);
  // rfind with start position 0 can match only at the beginning, so this tests the message's
  // prefix.
  EXPECT_EQ(boxes[0].text.rfind("Note:\tselecting OK will paste the frequency", 0), 0u);
  EXPECT_TRUE(stayed);
}

TEST_F(FunctBoxTest, ASecondPasteGoesWhereTheFirstWent) {
  click(Function(1, kGlissando));
  type(kFieldFStart, "100");
  const std::string stop = text(kFieldFStop);
  // The table is opened twice with no typing in between. The first paste writes 440.00 and the
  // second must overwrite it with C; had the target been forgotten, a message would appear
  // instead.
  for (const int note : {kNoteA, kFirstNote}) {
    inModal(kFunctTable, [&](HWND t) {
      qt.clickDlgItem(t, note);
      qt.clickDlgItem(t, IDOK);
    });
  }
  EXPECT_EQ(text(kFieldFStart), "261.63") << "the pasted field stays the one to paste into";
  EXPECT_EQ(text(kFieldFStop), stop);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FunctBoxTest, FindAlphaBetaFillsTheOptionFields) {
  click(Function(1, kDoubleExp));
  // Records whether OK is available at three moments: on opening, after a search refused for a
  // zero rise time, and after a successful one. The decay time of 1 is entered once and serves
  // both searches.
  std::vector<bool> okEnabled;
  std::string alpha, beta;
  inModal(kFunctFind, [&](HWND f) {
    okEnabled.push_back(qt.isDlgItemEnabled(f, IDOK));
    qt.setDlgItemText(f, kFindRise, "0");
    qt.setDlgItemText(f, kFindDecay, "1");
    qt.clickDlgItem(f, kFindSearch);
    okEnabled.push_back(qt.isDlgItemEnabled(f, IDOK));
    qt.setDlgItemText(f, kFindRise, "1");
    qt.clickDlgItem(f, kFindSearch);
    okEnabled.push_back(qt.isDlgItemEnabled(f, IDOK));
    // The results are read before OK closes the finder, so that the option fields can be compared
    // with them character for character.
    alpha = qt.getDlgItemText(f, kFindAlpha);
    beta = qt.getDlgItemText(f, kFindBeta);
    qt.clickDlgItem(f, IDOK);
  });
  EXPECT_EQ(okEnabled, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Error: the rise time and decay time need to be greater than zero."}));
  EXPECT_EQ(text(kFieldOption1), alpha);
  EXPECT_EQ(text(kFieldOption2), beta);
  EXPECT_NEAR(value(kFieldOption1), 3.1, 0.1);
  EXPECT_NEAR(value(kFieldOption2), 2.5, 0.1);
}

}  // namespace

// Undo and Redo through the main window on the recording platform: every
// command that changes the data gives back, bit for bit, what was there
// before it and, redone, what it made; what is not a step; the Edit menu;
// the saved state.
#include <gtest/gtest.h>

#include "interact/posbox.h"

#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/commands.h"
#include "generator/fieldlinks.h"
#include "resources/resources.h"
#include "settings/configpath.h"
#include "tests/support/program_fixture.h"
#include "view/mapping.h"
#include "window/resampledialog.h"
#include "window/scaledialog.h"
#include "window/viewcommands.h"

namespace {

// Comparing bits is stricter than comparing floats: 0 and -0 differ, while a NaN equals an
// identical NaN.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Everything a step gives back, as bits.
struct DataState {
  std::vector<std::array<std::uint32_t, 4>> points;  // x, y, z and the mark w
  int current = -1;
  std::string format;  // the DataType's kind, first x, step and template
  std::array<std::uint32_t, 4> axis{};
  int needSave = 0;
  std::string fileName, path, caption;
  unsigned wData = 0;
  std::uint32_t degree = 0;
  // The defaulted comparison covers each member, so a new one is compared without further code,
  // but it proves something only once state() fills it in.
  bool operator==(const DataState&) const = default;
};

// GoogleTest calls this to describe a state when a comparison fails. The z values, format, path
// and degree are not printed, so two states that differ only there look the same in the message.
// The mark w is printed as its raw bits.
void PrintTo(const DataState& s, std::ostream* os) {
  *os << s.points.size() << " points, current " << s.current << ", needSave " << s.needSave << ", file '" << s.fileName
      << "', caption '" << s.caption << "', wData " << s.wData << ", axis";
  for (std::uint32_t a : s.axis) *os << ' ' << std::bit_cast<float>(a);
  for (const auto& p : s.points) *os << " (" << std::bit_cast<float>(p[0]) << ',' << std::bit_cast<float>(p[1]) << ',' << p[3] << ')';
}

// The fields are copied one by one, so padding between them cannot make equal formats differ. The
// template is taken at its full size, including whatever follows its text.
std::string FormatBytes(const DataType& t) {
  std::string bytes(reinterpret_cast<const char*>(&t.dtype), sizeof t.dtype);
  for (float f : {t.init, t.delta}) bytes.append(reinterpret_cast<const char*>(&f), sizeof f);
  return bytes.append(t.frmat, sizeof t.frmat);
}

class UndoTest : public ProgramTest {
 public:
  // The cases of the tables drive the program from outside.
  using ProgramTest::chooser;
  using ProgramTest::command;
  using ProgramTest::file;
  using ProgramTest::hwnd;
  using ProgramTest::prog;
  using ProgramTest::rec;

  void SetUp() override {
    ProgramTest::SetUp();
    // WM_SIZE carries the width in the low word and the height in the high word.
    os().sendMessage(hwnd, WM_SIZE, 0, MAKELONG(rec.clientWidth, rec.clientHeight));
  }

  // Everything is read from the live program and copied, so a state taken earlier stays as it was
  // when commands run later.
  DataState state() const {
    DataState s;
    const Graph& g = prog.graph;
    for (std::int32_t i = 0; i < g.numelements(); ++i) {
      const Points p = g.getpoint(i);
      s.points.push_back({Bits(p.x), Bits(p.y), Bits(p.z), Bits(p.w)});
    }
    s.current = current();
    s.format = FormatBytes(g.getformat());
    const Rects& a = prog.axisrect;
    s.axis = {Bits(a.left), Bits(a.right), Bits(a.bottom), Bits(a.top)};
    s.needSave = prog.bNeedSave;
    s.fileName = prog.doc.szRealFileName;
    s.path = prog.doc.realPath;
    s.caption = caption();
    s.wData = prog.wData;
    s.degree = Bits(prog.degree);
    return s;
  }

  // Six unsorted points with z, in edit mode, 1 to 3 marked and 3 current,
  // the range fitted, the data saved, no step yet.
  void fixedGraph() {
    fill({{3, 1, 2}, {1, 4, 0.5f}, {5, -2, 1}, {2, 2, 3}, {4, 0.5f, -1}, {0.5f, 3, 2}});
    command(IDM_EDITMODE);
    // Point 3 is marked last, which leaves it the current one.
    for (int i : {1, 2, 3}) prog.graph.selectpoint(i);
    command(IDM_RESCALE);
    // This has to come last: the rescale above is itself a step and would otherwise remain in the
    // history.
    prog.bNeedSave = 0;
    prog.undo.history = UndoHistory();
  }

  // The position is cut to whole pixels, so a point made by a click can lie slightly off the data
  // values asked for. Tests of such points need a tolerance.
  LPARAM pixelOf(const Points& data) const {
    const Points s = Point2Screen(data, prog.plotView());
    return MAKELONG(PixelTrunc(s.x), PixelTrunc(s.y));
  }
  void press(const Points& at) { os().sendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, pixelOf(at)); }
  void moveTo(const Points& at) { os().sendMessage(hwnd, WM_MOUSEMOVE, MK_LBUTTON, pixelOf(at)); }
  void release() { os().sendMessage(hwnd, WM_LBUTTONUP, 0, 0); }
  void click(const Points& at) {
    press(at);
    release();
  }

  // The script stays in place for later dialogs too. It keeps a copy of the answer, so whatever
  // the answer refers to must live until the last dialog.
  void answerDialogs(std::function<void(HWND)> answer) {
    rec.dialogScript = [answer](HWND d, const std::string&) { answer(d); };
  }
  // Scale To onto x from 0 to 10.
  void scaleX() {
    // This only prepares the answer. The caller still has to send IDM_SCALETO to open the dialog.
    answerDialogs([this](HWND d) {
      rec.setDlgItemText(d, kScaleFirstField, "0");
      rec.setDlgItemText(d, kScaleFirstField + 1, "10");
      rec.clickDlgItem(d, IDOK);
    });
  }

  void saveAs(const std::string& name) {
    // The file choice is queued before the command, because the command asks for it while it runs.
    chooser.push_back(Pick(path(name)));
    command(IDM_SAVE);
  }

  // The program sets the menu items when the menu opens, so without WM_INITMENU the result could
  // be out of date.
  bool enabled(int id) {
    os().sendMessage(hwnd, WM_INITMENU, 0, 0);
    return rec.isMenuItemEnabled(hwnd, id);
  }
  std::string itemText(int id) {
    os().sendMessage(hwnd, WM_INITMENU, 0, 0);
    return rec.menuItemText(hwnd, id);
  }
};

struct StepCase {
  // The name becomes part of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  std::function<void(UndoTest&)> prepare;  // after the fixed graph, before the state is taken
  // This must change the state and make exactly one step, both of which the test checks. Whatever
  // a case needs beforehand belongs in prepare.
  std::function<void(UndoTest&)> act;
};

// Failures and test listings then show the case's name instead of the bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class CommandStepTest : public UndoTest, public ::testing::WithParamInterface<StepCase> {};

void Nothing(UndoTest&) {}

// Nothing is sent here. The returned function keeps the id and sends the command when the test
// calls it, by which time a window exists.
std::function<void(UndoTest&)> Command(WPARAM id) {
  return [id](UndoTest& t) { t.command(id); };
}

std::function<void(UndoTest&)> Commands(std::vector<WPARAM> ids) {
  return [ids](UndoTest& t) {
    for (WPARAM id : ids) t.command(id);
  };
}

// One body serves the whole table. It takes the state on both sides of the act, then walks back,
// forward and back again, comparing all of it at each stop.
TEST_P(CommandStepTest, UndoGivesBackTheStateBeforeAndRedoTheStateAfter) {
  const StepCase& c = GetParam();
  fixedGraph();
  c.prepare(*this);
  const DataState before = state();
  c.act(*this);
  const DataState after = state();
  // Without this check a command that did nothing would pass the comparisons below.
  ASSERT_NE(after, before) << "the command changed nothing";
  // This also holds prepare to actions that are not steps, since the history was emptied before it
  // ran.
  EXPECT_EQ(prog.undo.history.steps(), 1u);
  command(IDM_UNDO);
  EXPECT_EQ(state(), before);
  command(IDM_REDO);
  EXPECT_EQ(state(), after);
  // The second undo shows that redoing left the state before the step intact.
  command(IDM_UNDO);
  EXPECT_EQ(state(), before) << "undone again";
}

INSTANTIATE_TEST_SUITE_P(
    EveryDataCommand, CommandStepTest,
    ::testing::Values(
        StepCase{"MouseInsert", Command(IDM_INSERTMODE), [](UndoTest& t) { t.click(Points(2.5f, 1.5f, 0, 0)); }},
        StepCase{"MouseShiftDragInsert", Command(IDM_INSERTMODE),
                 [](UndoTest& t) {
                   // The press and the two moves with Shift held insert points in one gesture,
                   // which has to count as a single step.
                   t.press(Points(1, 1, 0, 0));
                   t.rec.keysDown[VK_SHIFT] = true;
                   t.moveTo(Points(2, 1, 0, 0));
                   t.moveTo(Points(3, 1, 0, 0));
                   t.rec.keysDown[VK_SHIFT] = false;
                   t.release();
                 }},
        StepCase{"MouseDrag", Nothing,
                 [](UndoTest& t) {
                   // The drag starts on point 3 of the fixed graph, at (2, 2). Its two moves must
                   // merge into one step.
                   t.press(Points(2, 2, 0, 0));
                   t.moveTo(Points(2.5f, 3, 0, 0));
                   t.moveTo(Points(3.5f, 4, 0, 0));
                   t.release();
                 }},
        StepCase{"Clear", Nothing, Command(IDM_CLEAR)}, StepCase{"DeleteKey", Nothing, Command(IDM_DELETEKEY)},
        StepCase{"Cut", Nothing, Command(IDM_CUT)},
        StepCase{"Paste", [](UndoTest& t) { t.rec.clipboardFormats[ClipFormat::Text] = {'7', ' ', '8', '\n', '9', ' ', '1', '\n'}; },
                 Command(IDM_PASTE)},
        StepCase{"OpenOverUnsavedData",
                 [](UndoTest& t) {
                   // Marked unsaved, the data make Open ask first. The queued No answers that
                   // question, and the queued file then goes to the chooser.
                   t.prog.bNeedSave = 1;
                   t.rec.answers.push_back(IDNO);  // not saved first
                   t.chooser.push_back(Pick(t.file("opened.txt", "1 1\n2 4\n3 9\n")));
                 },
                 Command(IDM_OPEN)},
        StepCase{"New", [](UndoTest& t) { t.prog.bNeedSave = 1; }, Command(IDM_NEW)},
        StepCase{"AutosortOn", Nothing, Command(IDM_AUTOSORT)},
        StepCase{"ModeUnderAutosort", [](UndoTest& t) {
                   // The flag is set directly so that the points stay unsorted. IDM_AUTOSORT would
                   // sort them and be a step of its own, as the case above shows, leaving nothing
                   // for the mode change to do.
                   t.command(IDM_INSERTMODE);
                   t.prog.bAutoSort = 1;
                 }, Command(IDM_LINEMODE)},
        StepCase{"RightButtonUnderAutosort",
                 [](UndoTest& t) {
                   t.command(IDM_INSERTMODE);  // the right button goes back to edit mode
                   t.prog.bAutoSort = 1;
                 },
                 [](UndoTest& t) { os().sendMessage(t.hwnd, WM_RBUTTONDOWN, 0, 0); }},
        StepCase{"ResampleDeltaMin", Nothing, Command(IDM_RESAMPLEMIN)},
        StepCase{"ResampleDelta",
                 [](UndoTest& t) {
                   // The script holds t by reference, which is fine because the fixture outlives
                   // the dialog that the command opens.
                   t.answerDialogs([&t](HWND d) {
                     t.rec.setDlgItemText(d, kResampUnitsPerSample, "0.5");
                     t.rec.clickDlgItem(d, IDOK);
                   });
                 },
                 Command(IDM_RESAMPLEDELTA)},
        StepCase{"Smooth", Nothing, Command(IDM_SMOOTH)}, StepCase{"Unsmooth", Nothing, Command(IDM_UNSMOOTH)},
        StepCase{"FlipX", Nothing, Command(IDM_FLIPX)}, StepCase{"FlipY", Nothing, Command(IDM_FLIPY)},
        StepCase{"FlipZ", Nothing, Command(IDM_FLIPZ)}, StepCase{"SwapXY", Nothing, Command(IDM_SWAPXY)},
        StepCase{"SwapXZ", Nothing, Command(IDM_SWAPXZ)}, StepCase{"SwapYZ", Nothing, Command(IDM_SWAPYZ)},
        StepCase{"RectToPolar", Nothing, Command(IDM_RECT2POLAR)},
        StepCase{"PolarToRect", Command(IDM_POLARDATA), Command(IDM_POLAR2RECT)},
        StepCase{"DegreesToRadians", Command(IDM_POLARDATA), Command(IDM_DEG2RAD)},
        StepCase{"RadiansToDegrees", Commands({IDM_POLARDATA, IDM_RADIANS}), Command(IDM_RAD2DEG)},
        StepCase{"ScaleTo", [](UndoTest& t) { t.scaleX(); }, Command(IDM_SCALETO)},
        StepCase{"RescaleAxes", [](UndoTest& t) { t.prog.graph.addpoint(Points(9, 9, 0, 0)); }, Command(IDM_RESCALE)},
        StepCase{"AxisLimitBox", Nothing,
                 [](UndoTest& t) {
                   // The command opens the edit box for the upper Y limit, and the line break
                   // typed at the end enters the value. Only the range changes here, not the
                   // points.
                   t.command(IDM_LABELYMAX);
                   const HWND box = t.prog.hwndBtnEdit[3];
                   t.rec.setWindowText(box, "12.5");
                   t.rec.typeInto(box, "\n");
                 }},
        StepCase{"PositionBoxAssign", Command(IDM_POSBOX),
                 [](UndoTest& t) {
                   // The box is opened in prepare because its handle is needed here, and because
                   // opening it must not count as a step.
                   t.rec.setDlgItemText(t.prog.hDlgPosBox, kPosXField, "2.5");
                   t.rec.setDlgItemText(t.prog.hDlgPosBox, kPosYField, "7");
                   t.rec.clickDlgItem(t.prog.hDlgPosBox, kPosAssign);
                 }},
        StepCase{"FunctionGeneratorOk", Command(IDM_FUNCTBOX),
                 [](UndoTest& t) {
                   // Five points are asked for, so that the generated data differ from the six of
                   // the fixed graph.
                   t.rec.setDlgItemText(t.prog.hDlgFunctBox, kFieldNumPts, "5");
                   t.rec.clickDlgItem(t.prog.hDlgFunctBox, IDOK);
                 }}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// The view, the settings and the selection alone are not steps.
TEST_F(UndoTest, ViewSettingsAndSelectionMakeNoStep) {
  fixedGraph();
  openZoomRecorder();
  const std::vector<WPARAM> commands = {IDM_RECTPLOT,  IDM_POLARPLOT, IDM_POLARDATA,  IDM_RADIANS,    IDM_DEGREES,
                                        IDM_RECTDATA,  IDM_POINTSIZE7, IDM_LINEWIDTH3, IDM_GLOBALMAX, IDM_NEXTMIN,
                                        IDM_XLESS,     IDM_DUPLICATES, IDM_CURSORNEXT, IDM_CTRLHOME,  IDM_EXTENDEND,
                                        IDM_LINEMODE,  IDM_EDITMODE,   IDM_COPY,       IDM_COPYTEXTTAB, IDM_ABOUT,
                                        IDM_MOUSE,     IDM_MOUSE};
  // The history is checked after each command, so a failure names the one that made a step.
  for (WPARAM id : commands) {
    command(id);
    EXPECT_FALSE(prog.undo.history.canUndo()) << "command " << id;
  }
  // This is point 2 of the fixed graph. The mode commands in the list end with edit mode, so the
  // click selects and does not insert.
  click(Points(5, -2, 0, 0));  // a new current point in edit mode
  EXPECT_FALSE(prog.undo.history.canUndo()) << "selection click";
  // Clear with marked points is a step, so the marks are removed to leave it nothing to do.
  prog.graph.unselectall();
  command(IDM_CLEAR);  // nothing marked: a beep
  EXPECT_FALSE(prog.undo.history.canUndo()) << "Clear of nothing";
  EXPECT_FALSE(enabled(IDM_UNDO));
}

TEST_F(UndoTest, NothingToUndoOrRedoBeepsAndChangesNothing) {
  fixedGraph();
  const DataState before = state();
  command(IDM_UNDO);
  command(IDM_REDO);
  // One beep comes from each of the two refused commands.
  EXPECT_EQ(rec.beeps.size(), 2u);
  EXPECT_EQ(state(), before);
}

TEST_F(UndoTest, EachClickIsAStepAndAWholeDragIsOne) {
  command(IDM_INSERTMODE);
  // The range is set without a command, so the plot is laid out by hand before positions are
  // turned into pixels.
  prog.axisrect = Rects(0, 10, 0, 10);
  LayoutPlot(prog);
  for (float x : {1.0f, 2.0f, 3.0f}) click(Points(x, 5, 0, 0));
  EXPECT_EQ(prog.undo.history.steps(), 3u);
  command(IDM_EDITMODE);
  press(Points(3, 5, 0, 0));
  for (float y : {6.0f, 7.0f, 8.0f}) moveTo(Points(3, y, 0, 0));
  release();
  // Three clicks make three steps, and the drag with its three moves adds just one.
  EXPECT_EQ(prog.undo.history.steps(), 4u);
  command(IDM_UNDO);
  // The point was inserted through whole pixels, so its y is only near 5.
  EXPECT_NEAR(prog.graph.getpoint(2).y, 5, 0.05);
  // The second undo takes back the third click, leaving two points.
  command(IDM_UNDO);
  EXPECT_EQ(prog.graph.numelements(), 2);
}

TEST_F(UndoTest, UndoInTheMiddleOfADragTakesBackWhatItMovedSoFar) {
  fixedGraph();
  press(Points(2, 2, 0, 0));
  moveTo(Points(4, 4, 0, 0));
  command(IDM_UNDO);
  // The comparison can be exact: undo restores the stored value and does not pass through pixels.
  EXPECT_EQ(prog.graph.getpoint(3).x, 2);
  moveTo(Points(1, 1, 0, 0));
  release();
  // The step undone in mid-drag is dropped when the drag goes on, so one step is left and nothing
  // to redo.
  EXPECT_EQ(prog.undo.history.steps(), 1u) << "the rest of the drag is a step of its own";
  EXPECT_EQ(prog.undo.history.redoSteps(), 0u);
}

TEST_F(UndoTest, ANewStepDropsTheStepsUndone) {
  fixedGraph();
  command(IDM_FLIPX);
  command(IDM_FLIPY);
  command(IDM_UNDO);
  EXPECT_TRUE(enabled(IDM_REDO));
  command(IDM_SMOOTH);
  EXPECT_FALSE(enabled(IDM_REDO));
  const DataState smoothed = state();
  // Smoothing dropped the undone flip of Y, so this redo must leave the data alone.
  command(IDM_REDO);
  EXPECT_EQ(state(), smoothed);
  // Two steps are left, the flip of X and the smoothing, and two undos use them up.
  command(IDM_UNDO);
  command(IDM_UNDO);
  EXPECT_FALSE(enabled(IDM_UNDO));
}

TEST_F(UndoTest, UndoToTheSavedStateCountsAsSavedAndRedoPastItAsUnsaved) {
  fill({{1, 1, 0}, {2, 3, 0}, {3, 2, 0}});
  saveAs("saved.txt");
  ASSERT_EQ(prog.bNeedSave, 0);
  command(IDM_SMOOTH);
  command(IDM_UNDO);
  EXPECT_EQ(prog.bNeedSave, 0);
  command(IDM_REDO);
  EXPECT_EQ(prog.bNeedSave, 1);
  // No refuses to discard the data, so the session end is turned down with 0. The single box is
  // also the first since the start, which shows that the save and the undos asked nothing.
  rec.answers.push_back(IDNO);
  EXPECT_EQ(os().sendMessage(hwnd, WM_QUERYENDSESSION, 0, 0), 0);
  ASSERT_EQ(boxTexts(), std::vector<std::string>{"Discard unsaved data?"});
  command(IDM_UNDO);
  // The data are back at their saved state, so closing adds no second box to the one counted
  // above.
  os().sendMessage(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(rec.boxes.size(), 1u) << "no question about the saved data";
  EXPECT_FALSE(rec.isWindow(hwnd));
}

// After a save only the data saved count as saved: the state before the
// first change is no longer what the file holds.
TEST_F(UndoTest, ASaveBetweenStepsMovesTheSavedState) {
  // Call the states A, B after FLIPY and C after FLIPX, with B saved. Undo goes from C to B,
  // saved, and to A, unsaved. Redo passes B, saved again, and ends at C, unsaved.
  fill({{1, 1, 0}, {2, 3, 0}, {3, 2, 0}});
  command(IDM_FLIPY);
  saveAs("saved.txt");
  command(IDM_FLIPX);
  command(IDM_UNDO);
  EXPECT_EQ(prog.bNeedSave, 0);
  command(IDM_UNDO);
  EXPECT_EQ(prog.bNeedSave, 1);
  command(IDM_REDO);
  EXPECT_EQ(prog.bNeedSave, 0);
  command(IDM_REDO);
  EXPECT_EQ(prog.bNeedSave, 1);
}

// Saving first, then opening: the data left behind are in their file.
TEST_F(UndoTest, UndoOfAnOpenThatSavedFirstGivesBackSavedData) {
  fill({{1, 1, 0}, {2, 3, 0}});
  prog.bNeedSave = 1;
  rec.answers.push_back(IDYES);  // save the current changes
  // The choosers are answered in the order they open: first the name to save under, then the file
  // to open.
  chooser.push_back(Pick(path("first.txt")));
  chooser.push_back(Pick(file("second.txt", "5 5\n6 6\n")));
  command(IDM_OPEN);
  ASSERT_EQ(prog.doc.szRealFileName, "second.txt");
  command(IDM_UNDO);
  // The save gave the data their name before the open replaced them, so undo returns that name,
  // the caption and the saved mark together.
  EXPECT_EQ(prog.doc.szRealFileName, "first.txt");
  EXPECT_EQ(caption(), "Quorda - first.txt");
  EXPECT_EQ(prog.bNeedSave, 0);
}

class StartedWithAFileTest : public UndoTest {
 protected:
  // The file is written when the command line is asked for, so it is there when the program starts
  // with it.
  std::string commandLine() const override { return file("start.txt", "1 1\n2 4\n3 9\n"); }
};

// Opening a file by command can be undone, but the one loaded at start-up cannot: there is no
// earlier state to return to.
TEST_F(StartedWithAFileTest, StartUpIsWhereTheHistoryBegins) {
  ASSERT_EQ(prog.graph.numelements(), 3);
  EXPECT_FALSE(prog.undo.history.canUndo());
}

struct MenuTextCase {
  const char* name;
  std::function<void(UndoTest&)> act;
  // This is the item's whole text as set, including the key after the tab. A doubled ampersand is
  // shown as one in a menu.
  const char* undoText;
};

void PrintTo(const MenuTextCase& c, std::ostream* os) { *os << c.name; }

class UndoMenuTextTest : public UndoTest, public ::testing::WithParamInterface<MenuTextCase> {};

TEST_P(UndoMenuTextTest, TheEditMenuNamesTheStep) {
  const MenuTextCase& c = GetParam();
  // Before any step both items have their plain texts and are disabled.
  EXPECT_EQ(itemText(IDM_UNDO), "&Undo\tAtl+Bksp");
  EXPECT_EQ(itemText(IDM_REDO), "&Redo\tCtrl+Y");
  EXPECT_FALSE(enabled(IDM_UNDO));
  EXPECT_FALSE(enabled(IDM_REDO));
  fixedGraph();
  c.act(*this);
  EXPECT_EQ(itemText(IDM_UNDO), c.undoText);
  EXPECT_TRUE(enabled(IDM_UNDO));
  command(IDM_UNDO);
  // The expected Redo text is derived from the Undo text: the 5 characters "&Undo" are replaced,
  // then everything from the tab on. "&Undo Smooth\tAtl+Bksp" becomes "&Redo Smooth\tCtrl+Y".
  std::string redo = c.undoText;
  redo.replace(0, 5, "&Redo");
  redo.replace(redo.find('\t'), std::string::npos, "\tCtrl+Y");
  EXPECT_EQ(itemText(IDM_REDO), redo);
  EXPECT_TRUE(enabled(IDM_REDO));
  // The only step has been undone, so Undo loses the name along with its use.
  EXPECT_EQ(itemText(IDM_UNDO), "&Undo\tAtl+Bksp");
  EXPECT_FALSE(enabled(IDM_UNDO));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UndoMenuTextTest,
    ::testing::Values(MenuTextCase{"Smooth", Command(IDM_SMOOTH), "&Undo Smooth\tAtl+Bksp"},
                      MenuTextCase{"FlipX", Command(IDM_FLIPX), "&Undo Flip Values: X\tAtl+Bksp"},
                      MenuTextCase{"SwapXY", Command(IDM_SWAPXY), "&Undo Swap Axes: X && Y\tAtl+Bksp"},
                      MenuTextCase{"ResampleDeltaMin", Command(IDM_RESAMPLEMIN), "&Undo Resample Points: Use deltaMin\tAtl+Bksp"},
                      MenuTextCase{"ClearByItsKey", Command(IDM_DELETEKEY), "&Undo Clear\tAtl+Bksp"},
                      MenuTextCase{"ScaleTo",
                                   [](UndoTest& t) {
                                     // The dialog's answer is set up first, because the command
                                     // runs the dialog before it returns.
                                     t.scaleX();
                                     t.command(IDM_SCALETO);
                                   },
                                   "&Undo Scale To\tAtl+Bksp"},
                      MenuTextCase{"RectToPolarNamesItselfNotTheCommandsItSends", Command(IDM_RECT2POLAR),
                                   "&Undo Rect to Polar\tAtl+Bksp"},
                      MenuTextCase{"ACutByItsMessage", [](UndoTest& t) { os().sendMessage(t.hwnd, WM_CUT, 0, 0); },
                                   "&Undo Cut\tAtl+Bksp"},
                      MenuTextCase{"AMouseClickIsNotNamed",
                                   [](UndoTest& t) {
                                     // Switching to insert mode is not a step, so the text checked
                                     // belongs to the click alone.
                                     t.command(IDM_INSERTMODE);
                                     t.click(Points(2, 2, 0, 0));
                                   },
                                   "&Undo\tAtl+Bksp"}),
    [](const ::testing::TestParamInfo<MenuTextCase>& info) { return info.param.name; });

// Save Settings writes the file the later tests start with: it is put back.
class SettingsKept {
 public:
  // The members are initialized in the order of their declaration. path must stay first, as the
  // other two are computed from it.
  SettingsKept() : path(SettingsFilePath("quorda.ini")), existed(std::filesystem::exists(path)), text(ReadText(path)) {}
  ~SettingsKept() {
    // The error code keeps remove() from throwing, which in a destructor would end the program. A
    // file that did not exist before is removed again.
    std::error_code error;
    if (existed) WriteText(path, text);
    else std::filesystem::remove(path, error);
  }
  // A copy would put the file back a second time, perhaps over something written since.
  SettingsKept(const SettingsKept&) = delete;
  SettingsKept& operator=(const SettingsKept&) = delete;

 private:
  const std::string path;
  const bool existed;
  const std::string text;
};

// The angle unit's line as Save Settings writes it.
std::string SavedAngleUnit(UndoTest& t) {
  t.command(IDM_SAVESETTINGS);
  const std::string saved = ReadText(SettingsFilePath("quorda.ini"));
  // The leading line break makes the match start at the beginning of a line.
  const std::size_t at = saved.find("\r\nDegrees=");
  // The 2 skips that line break. With a match at 20 and the next break at 34, 12 characters from
  // 22 on are returned, the length of "Degrees=TRUE". If the line is missing, the whole file is
  // returned, so the failed comparison shows what was saved.
  return at == std::string::npos ? saved : saved.substr(at + 2, saved.find("\r\n", at + 2) - at - 2);
}

// The settings keep the unit given back, not the one the conversion chose.
TEST_F(UndoTest, TheAngleUnitGivenBackIsTheOneSaved) {
  struct Case {
    WPARAM unit, conversion;
    const char *before, *after;
  };
  // The file is put back when the test ends, even if a comparison fails on the way.
  const SettingsKept kept;
  const Case cases[] = {
      {IDM_DEGREES, IDM_DEG2RAD, "Degrees=TRUE", "Degrees=FALSE"},
      {IDM_RADIANS, IDM_RAD2DEG, "Degrees=FALSE", "Degrees=TRUE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "conversion " << c.conversion);
    // Each case starts from a new graph and an empty history, so its single undo takes back its
    // own conversion.
    fixedGraph();
    command(IDM_POLARDATA);
    // The unit is set by command in both cases, so the one left by the case before does not
    // matter.
    command(c.unit);
    command(c.conversion);
    EXPECT_EQ(SavedAngleUnit(*this), c.after);
    command(IDM_UNDO);
    EXPECT_EQ(SavedAngleUnit(*this), c.before);
    command(IDM_REDO);
    EXPECT_EQ(SavedAngleUnit(*this), c.after);
  }
}

TEST_F(UndoTest, OnlyUndoAndRedoChangeTheirTexts) {
  fixedGraph();
  command(IDM_SMOOTH);
  os().sendMessage(hwnd, WM_INITMENU, 0, 0);
  std::set<int> changed;
  // menuText is keyed by item, so the set holds the items whose text the program has set since the
  // window was made.
  for (const auto& [id, text] : rec.window(hwnd)->menuText) changed.insert(id);
  EXPECT_EQ(changed, (std::set<int>{IDM_UNDO, IDM_REDO}));
}

TEST_F(UndoTest, TheKeysOfUndoAndRedo) {
  const AcceleratorTable* table = FindAccelerators("MenuAccelerators");
  ASSERT_NE(table, nullptr);
  // Key and modifiers are compared as pairs, because Ctrl+Z and Ctrl+Shift+Z share a key and
  // differ only in the modifiers.
  std::set<std::pair<int, unsigned>> undo, redo;
  for (const Accelerator& key : table->keys) {
    if (key.command == IDM_UNDO) undo.insert({key.key, key.modifiers});
    if (key.command == IDM_REDO) redo.insert({key.key, key.modifiers});
  }
  // Whole sets are compared, so an extra key bound to either command fails the test just as a
  // missing one does.
  EXPECT_EQ(undo, (std::set<std::pair<int, unsigned>>{{VK_BACK, ACCEL_ALT}, {'Z', ACCEL_CONTROL}}));
  EXPECT_EQ(redo, (std::set<std::pair<int, unsigned>>{{'Y', ACCEL_CONTROL}, {'Z', ACCEL_CONTROL | ACCEL_SHIFT}}));
}

}  // namespace

// The Scale To dialog opened by command 74, driven through its controls as a
// user would: on the recording platform, and on the real one offscreen.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/program_qt.h"
#include "tests/window/processing_fixture.h"
#include "window/scaledialog.h"

namespace {

// The six fields have consecutive ids in the order minimum, maximum for x, y and z. The tests
// reach the rest by offset: kYmin + 1 is the y maximum, kYmin + 2 and kYmin + 3 are the z limits.
constexpr int kXmin = kScaleFirstField, kXmax = kScaleFirstField + 1, kYmin = kScaleFirstField + 2;

class ScaleDialogTest : public ProcessingCommandTest {
 protected:
  using Script = std::function<void(HWND)>;

  // Runs command 74 with the script driving the dialog; returns whether the
  // dialog opened.
  bool run(const Script& script) {
    bool opened = false;
    rec.dialogScript = [&](HWND dialog, const std::string& name) {
      // A dialog of another name still gets the script but counts as not opened, so the caller's
      // ASSERT_TRUE fails.
      opened = name == "ScaleBox";
      script(dialog);
    };
    command(IDM_SCALETO);
    return opened;
  }
  // Works for labels and fields alike, since both sets have consecutive ids from their first one.
  std::vector<std::string> texts(HWND dialog, int first) const {
    std::vector<std::string> out;
    for (int k = 0; k < kScaleFields; ++k) out.push_back(rec.getDlgItemText(dialog, first + k));
    return out;
  }
  bool ended(HWND dialog) const { return rec.window(dialog)->ended; }
  // As a user selects a field's text, deletes it and types anew.
  void retype(HWND dialog, int id, const std::string& text) {
    os().setDlgItemText(dialog, id, "");
    rec.typeKeys(dialog, id, text);
  }
};

// Data with x 0..10, y 2..4, z -1..1.
std::vector<Points> Sample() { return {P(0, 4, 1), P(10, 2, -1), P(5, 3, 0)}; }

// The limits are taken over all points and not from the first and last: the second point supplies
// the largest x but the smallest y and z.
TEST_F(ScaleDialogTest, ShowsTheExtentUnderRectangularLabels) {
  Fill(prog.graph, Sample());
  ASSERT_TRUE(run([&](HWND d) {
    EXPECT_EQ(rec.window(d)->text, "Scale To...");
    EXPECT_EQ(texts(d, kScaleFirstLabel), (std::vector<std::string>{"Xmin:", "Xmax:", "Ymin:", "Ymax:", "Zmin:", "Zmax:"}));
    EXPECT_EQ(texts(d, kScaleFirstField),
              (std::vector<std::string>{"0.000000e+00", "1.000000e+01", "2.000000e+00", "4.000000e+00", "-1.000000e+00",
                                        "1.000000e+00"}));
    rec.clickDlgItem(d, IDCANCEL);
  }));
}

TEST_F(ScaleDialogTest, PolarDataNameTheFieldsByAngleAndRadius) {
  command(IDM_POLARDATA);
  ASSERT_TRUE(run([&](HWND d) {
    EXPECT_EQ(texts(d, kScaleFirstLabel), (std::vector<std::string>{"Tmin:", "Tmax:", "Rmin:", "Rmax:", "Pmin:", "Pmax:"}));
    // Without points there is no extent, and all six fields start at zero.
    EXPECT_EQ(texts(d, kScaleFirstField), std::vector<std::string>(6, "0.000000e+00"));
    rec.clickDlgItem(d, IDOK);
  }));
  EXPECT_EQ(prog.bNeedSave, 0) << "an empty graph has nothing to change";
}

struct ScaleCase {
  const char* name;
  std::vector<Points> points;
  // Pairs of field id and text. Fields not listed keep the extent shown at opening, which maps
  // their axis onto itself.
  std::vector<std::pair<int, std::string>> typed;
  std::vector<Points> expected;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScaleMapTest : public ScaleDialogTest, public ::testing::WithParamInterface<ScaleCase> {};

// x' = (x - xmin) (new max - new min) / (xmax - xmin) + new min, axis by axis.
TEST_P(ScaleMapTest, OkMapsEachAxisOntoTheTypedExtent) {
  const ScaleCase& c = GetParam();
  Fill(prog.graph, c.points);
  // Needs at least three points in each case, because index 2 is marked last and becomes the
  // current point.
  markInEditMode({0, 2});
  openBoxRecorders();
  // Discards what the recorders received while being opened, so the lists below hold the notices
  // of the command alone.
  clearNotices();
  const Rects range = prog.axisrect;
  ASSERT_TRUE(run([&](HWND d) {
    for (const auto& [id, text] : c.typed) retype(d, id, text);
    rec.clickDlgItem(d, IDOK);
    EXPECT_TRUE(ended(d));
  }));
  ExpectPoints(prog.graph, c.expected, c.name);
  EXPECT_EQ(marked(), (std::vector<std::int32_t>{0, 2})) << "marks are kept";
  EXPECT_EQ(current(), 2);
  // OK sets the flag even in the case where no field was touched and the points come out equal.
  EXPECT_EQ(prog.bNeedSave, 1);
  ExpectSameRange(prog.axisrect, range);  // OK alone keeps the plotted range
  // The position box is told of a new current point because its coordinates may have moved, while
  // the zoom window is only asked to show again.
  EXPECT_EQ(posCommands, std::vector<WPARAM>{BOX_NEWCURRENT});
  EXPECT_EQ(zoomCommands, std::vector<WPARAM>{BOX_SHOWAGAIN});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleMapTest,
    ::testing::Values(
        ScaleCase{"UntouchedFieldsMapEachAxisOntoItself", Sample(), {}, Sample()},
        ScaleCase{"XOntoZeroToOne", Sample(), {{kXmax, "1"}}, {P(0, 4, 1), P(1, 2, -1), P(0.5f, 3, 0)}},
        ScaleCase{"ReversedLimitsMirror", Sample(), {{kXmin, "10"}, {kXmax, "0"}}, {P(10, 4, 1), P(0, 2, -1), P(5, 3, 0)}},
        ScaleCase{"YAndZTogether", Sample(), {{kYmin, "0"}, {kYmin + 1, "1"}, {kYmin + 2, "0"}, {kYmin + 3, "20"}},
                  {P(0, 1, 20), P(10, 0, 0), P(5, 0.5f, 10)}},
        ScaleCase{"ASingleValuedAxisGoesToTheNewMinimum", {P(3, 0), P(3, 1), P(3, 2)}, {{kXmin, "5"}, {kXmax, "7"}},
                  {P(5, 0), P(5, 1), P(5, 2)}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

TEST_F(ScaleDialogTest, OkAndAutoFitsTheAxesToTheScaledData) {
  Fill(prog.graph, Sample());
  openBoxRecorders();
  clearNotices();
  ASSERT_TRUE(run([&](HWND d) {
    retype(d, kXmax, "1");
    rec.clickDlgItem(d, kScaleOkAuto);
    EXPECT_TRUE(ended(d));
  }));
  ExpectPoints(prog.graph, {P(0, 4, 1), P(1, 2, -1), P(0.5f, 3, 0)}, "x onto 0..1");
  // The plotted range follows the scaled data, 0 to 1 in x and the unchanged 2 to 4 in y, and the
  // button text shows the new upper x limit.
  ExpectSameRange(prog.axisrect, Rects(0, 1, 2, 4));
  EXPECT_EQ(prog.button[1].gettext(), "1");
  // The order matters here: the notice for the new axes comes first, then the one sent after every
  // Scale To.
  EXPECT_EQ(zoomCommands, (std::vector<WPARAM>{BOX_NEWCURRENT, BOX_SHOWAGAIN}));
  EXPECT_EQ(prog.bNeedSave, 1);
}

// Cancel, and closing the box, change nothing, though the window is
// refreshed as after every Scale To.
TEST_F(ScaleDialogTest, CancelAndCloseChangeNothing) {
  Fill(prog.graph, Sample());
  openBoxRecorders();
  // Both ways out run on the same graph, so the second pass also relies on the first having left
  // the data alone.
  for (bool close : {false, true}) {
    clearNotices();
    ASSERT_TRUE(run([&](HWND d) {
      retype(d, kXmax, "1");
      if (close)
        os().sendMessage(d, WM_CLOSE, 0, 0);
      else
        rec.clickDlgItem(d, IDCANCEL);
      EXPECT_TRUE(ended(d));
    }));
    EXPECT_EQ(PointsOf(prog.graph), Sample());
    EXPECT_EQ(prog.bNeedSave, 0);
    EXPECT_EQ(zoomCommands, std::vector<WPARAM>{BOX_SHOWAGAIN});
  }
}

TEST_F(ScaleDialogTest, HelpOpensTheScaleTopic) {
  ASSERT_TRUE(run([&](HWND d) {
    rec.clickDlgItem(d, kScaleHelp);
    EXPECT_FALSE(ended(d));
    // Help leaves the dialog open, so the script ends it with Cancel.
    rec.clickDlgItem(d, IDCANCEL);
  }));
  ASSERT_EQ(rec.help.size(), 1u);
  EXPECT_EQ(rec.help[0].file, "quorda.hlp");
  EXPECT_EQ(rec.help[0].command, HELP_CONTEXT);
  EXPECT_EQ(rec.help[0].data, 74u);
}

// The same on the real platform, where a typed text reaches the dialog as a
// Qt signal.
class ScaleDialogOnQt : public ::testing::Test {
 protected:
  void SetUp() override {
    hwnd = CreateMainWindow(prog, "");
    Fill(prog.graph, Sample());
    // Fits the axes to the sample, 0 to 10 and 2 to 4, so it has to follow the filling. The tests
    // compare the range after scaling with these limits.
    qt.sendMessage(hwnd, WM_COMMAND, IDM_RESCALE, 0);
  }
  void scaleWith(int button) {
    // The button is captured by value because the script stays stored in the platform after this
    // call returns, when a reference to the parameter would dangle. The texts go into members of
    // the fixture, and the old maximum is read before it is overwritten.
    qt.dialogScript = [&, button](HWND d, const std::string&) {
      caption = qt.getWindowText(d);
      label = qt.getDlgItemText(d, kScaleFirstLabel + 1);
      shown = qt.getDlgItemText(d, kXmax);
      qt.setDlgItemText(d, kXmax, "1");
      qt.clickDlgItem(d, button);
    };
    qt.sendMessage(hwnd, WM_COMMAND, IDM_SCALETO, 0);
  }

  // Members are built in this order and destroyed in reverse, so the platform is there before the
  // program and outlasts it.
  ProgramQtPlatform qt;
  Program prog;
  HWND hwnd = 0;
  std::string caption, label, shown;
};

TEST_F(ScaleDialogOnQt, OkScalesAndKeepsTheRange) {
  scaleWith(IDOK);
  EXPECT_EQ(caption, "Scale To...");
  EXPECT_EQ(label, "Xmax:");
  EXPECT_EQ(shown, "1.000000e+01");
  ExpectPoints(prog.graph, {P(0, 4, 1), P(1, 2, -1), P(0.5f, 3, 0)}, "x onto 0..1");
  // The data now end at x = 1, yet the axes still run to 10, the limit set by the rescale in
  // SetUp.
  ExpectSameRange(prog.axisrect, Rects(0, 10, 2, 4));
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(ScaleDialogOnQt, OkAndAutoFitsTheAxes) {
  scaleWith(kScaleOkAuto);
  ExpectPoints(prog.graph, {P(0, 4, 1), P(1, 2, -1), P(0.5f, 3, 0)}, "x onto 0..1");
  ExpectSameRange(prog.axisrect, Rects(0, 1, 2, 4));
  EXPECT_EQ(prog.button[1].gettext(), "1");
}

}  // namespace

// The Resample Points dialog opened by command 68: its statistics, the links
// between its three fields, and its buttons, driven through the platform as
// a user would (on the recording platform, and once on the real one).
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/program_qt.h"
#include "tests/process/graphs.h"
#include "tests/support/program_fixture.h"
#include "window/resampledialog.h"

namespace {

// Puts every point on the line y = 2x, so linear interpolation gives y = 2x at a new abscissa too
// and expected values need no separate table.
std::vector<Points> OnX(const std::vector<float>& xs) {
  std::vector<Points> out;
  for (float x : xs) out.emplace_back(x, 2 * x, 0.0f, 0.0f);
  return out;
}

// Counts points, not units: Ramp(11) runs from 0 to 10.
std::vector<float> Ramp(int n) {
  std::vector<float> xs;
  for (int i = 0; i < n; ++i) xs.push_back(static_cast<float>(i));
  return xs;
}

class ResampDialogTest : public ProgramWindowTest {
 protected:
  using Script = std::function<void(HWND)>;

  // Runs command 68 with the script driving the dialog; returns whether the
  // dialog opened.
  bool run(const Script& script) {
    // Stays false when the command never opens a dialog, because the script that sets it is then
    // not called.
    bool opened = false;
    rec.dialogScript = [&](HWND dialog, const std::string& name) {
      opened = name == "ResampBox";
      script(dialog);
    };
    // The script has to be in place before the command is sent, since it runs while the command is
    // being handled. The references it captures are locals of this call.
    command(IDM_RESAMPLEDELTA);
    return opened;
  }

  std::string text(HWND dialog, int id) const { return rec.getDlgItemText(dialog, id); }
  bool ended(HWND dialog) const { return rec.window(dialog)->ended; }
};

// The first four strings are whole label lines including their caption; the last three are the
// bare contents of the editable fields.
struct StatisticsCase {
  const char* name;
  std::vector<float> xs;
  std::string numPoints, start, stop, rate, newNumPoints, unitsPerSample, samplesPerUnit;
};

void PrintTo(const StatisticsCase& c, std::ostream* os) { *os << c.name; }

class ResampStatisticsTest : public ResampDialogTest, public ::testing::WithParamInterface<StatisticsCase> {};

// The fields show what was written at opening: had the dialog taken its own
// writes for typing, the count would follow the rate written after it.
TEST_P(ResampStatisticsTest, ShowsTheDataAtOpening) {
  const StatisticsCase& c = GetParam();
  Fill(prog.graph, OnX(c.xs));
  ASSERT_TRUE(run([&](HWND d) {
    EXPECT_EQ(text(d, kResampNumPointsLine), c.numPoints);
    EXPECT_EQ(text(d, kResampStartLine), c.start);
    EXPECT_EQ(text(d, kResampStopLine), c.stop);
    EXPECT_EQ(text(d, kResampRateLine), c.rate);
    EXPECT_EQ(text(d, kResampNewNumPoints), c.newNumPoints);
    EXPECT_EQ(text(d, kResampUnitsPerSample), c.unitsPerSample);
    EXPECT_EQ(text(d, kResampSamplesPerUnit), c.samplesPerUnit);
  }));
}

// The average rate is the extent divided by the number of points, not by the number of gaps: 10 /
// 11 = 0.9090909 for the ramp and 10 / 4 = 2.5 for the unsorted data. Samples per unit is its
// reciprocal, 1.1 and 0.4. A single point has extent 0, and both rates are then 1. With 10001
// points the count keeps all its digits, while 10000 / 10001 is shown rounded as 9.999E-1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResampStatisticsTest,
    ::testing::Values(
        StatisticsCase{"EvenlySpaced", Ramp(11), "Number of Points: 11", "Starting Value: 0", "Ending Value: 1E+1",
                       "Avg Sample Rate: 9.090909E-1", "11", "9.090909E-1", "1.1"},
        StatisticsCase{"UnsortedUsesSmallestAndLargest", {5, 0, 10, 2}, "Number of Points: 4", "Starting Value: 0",
                       "Ending Value: 1E+1", "Avg Sample Rate: 2.5", "4", "2.5", "4E-1"},
        StatisticsCase{"OnePointHasRateOne", {3}, "Number of Points: 1", "Starting Value: 3", "Ending Value: 3",
                       "Avg Sample Rate: 1", "1", "1", "1"},
        StatisticsCase{"CountsAreShownExactly", Ramp(10001), "Number of Points: 10001", "Starting Value: 0",
                       "Ending Value: 1E+4", "Avg Sample Rate: 9.999E-1", "10001", "9.999E-1", "1.0001"}),
    [](const ::testing::TestParamInfo<StatisticsCase>& info) { return info.param.name; });

struct LinkCase {
  const char* name;
  int field;
  std::string typed;
  std::string newNumPoints, samplesPerUnit, unitsPerSample;  // the fields afterwards
  // Zero never means an empty result: it tells the test to expect the four original points and a
  // dialog that is still open after OK.
  std::int32_t resampledCount;                                // after OK; 0 when OK only beeps
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class ResampLinkTest : public ResampDialogTest, public ::testing::WithParamInterface<LinkCase> {};

// Data from 0 to 10, unevenly spaced; the typed field keeps the user's text.
TEST_P(ResampLinkTest, TypingOneFieldRewritesTheOthers) {
  const LinkCase& c = GetParam();
  Fill(prog.graph, OnX({0, 0.5f, 3, 10}));
  run([&](HWND d) {
    // Setting the text from outside counts as typing, so the dialog recomputes the other two
    // fields before the next line reads them.
    os().setDlgItemText(d, c.field, c.typed);
    EXPECT_EQ(text(d, kResampNewNumPoints), c.newNumPoints);
    EXPECT_EQ(text(d, kResampSamplesPerUnit), c.samplesPerUnit);
    EXPECT_EQ(text(d, kResampUnitsPerSample), c.unitsPerSample);
    rec.clickDlgItem(d, IDOK);
    EXPECT_EQ(ended(d), c.resampledCount > 0);
    // A refused OK leaves the dialog open, so Cancel closes it and the checks below see the
    // untouched data.
    if (!ended(d)) rec.clickDlgItem(d, IDCANCEL);
  });
  EXPECT_EQ(prog.graph.numelements(), c.resampledCount > 0 ? c.resampledCount : 4);
  EXPECT_EQ(rec.beeps.size(), c.resampledCount > 0 ? 0u : 1u);
  // The first and last abscissas hold in every case: resampling keeps both ends of the range, and
  // a refused OK keeps the input.
  EXPECT_EQ(prog.graph.getpoint(0).x, 0.0f);
  EXPECT_EQ(prog.graph.getpoint(prog.graph.numelements() - 1).x, 10.0f);
}

// Over the extent of 10 a typed count n gives the step 10 / (n - 1): 11 points give 1, and 3
// points give 5, or 0.2 samples per unit. A typed step s gives 10 / s + 1 points: 2 gives 6, and 4
// samples per unit mean a step of 0.25 and 41 points. The sign of a step is dropped and a step of
// 0 counts as 1. Text without a number counts as one point, which OK refuses just as it refuses a
// typed 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResampLinkTest,
    ::testing::Values(LinkCase{"NumberOfPoints", kResampNewNumPoints, "11", "11", "1", "1", 11},
                      LinkCase{"ThreePoints", kResampNewNumPoints, "3", "3", "0.2", "5", 3},
                      LinkCase{"UnitsPerSample", kResampUnitsPerSample, "2", "6", "0.5", "2", 6},
                      LinkCase{"SamplesPerUnit", kResampSamplesPerUnit, "4", "41", "4", "0.25", 41},
                      LinkCase{"NegativeTakenAsItsSize", kResampUnitsPerSample, "-2", "6", "0.5", "-2", 6},
                      LinkCase{"ZeroStepBecomesOne", kResampUnitsPerSample, "0", "11", "1", "0", 11},
                      LinkCase{"NoNumberMeansOnePoint", kResampNewNumPoints, "abc", "abc", "1", "1", 0},
                      LinkCase{"OnePointOnlyBeeps", kResampNewNumPoints, "1", "1", "1", "1", 0}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

// The step shown at opening is 10 / 11, the extent over the number of points. Eleven such steps
// fit into 0 to 10, so the result has 12 points although the count field says 11. A typed count of
// 11 would give a step of 1 instead.
TEST_F(ResampDialogTest, OkAtOnceUsesTheAverageRate) {
  Fill(prog.graph, OnX(Ramp(11)));
  run([&](HWND d) { rec.clickDlgItem(d, IDOK); });
  ASSERT_EQ(prog.graph.numelements(), 12);
  EXPECT_NEAR(prog.graph.getpoint(1).x, 10.0f / 11, 1e-5);
  EXPECT_NEAR(prog.graph.getpoint(1).y, 20.0f / 11, 1e-5);
  EXPECT_EQ(prog.graph.getpoint(11).x, 10.0f);
}

// The changed flag is set even on Cancel, unlike after a cancelled Scale To, while the points and
// the current index 2 stay. The zoom window is asked to show its point again, not to take a new
// one.
TEST_F(ResampDialogTest, CancelChangesNoPointButMarksTheDataChanged) {
  const std::vector<Points> input = OnX({0, 0.5f, 3, 10});
  Fill(prog.graph, input);
  command(IDM_EDITMODE);
  prog.graph.selectpoint(2);
  openZoomRecorder();
  run([&](HWND d) { rec.clickDlgItem(d, IDCANCEL); });
  EXPECT_EQ(PointsOf(prog.graph), input);
  ASSERT_TRUE(prog.graph.isselected());
  EXPECT_EQ(prog.graph.getselected(), 2);
  EXPECT_EQ(prog.bNeedSave, 1);
  EXPECT_EQ(zoomCommands, std::vector<WPARAM>{BOX_SHOWAGAIN});
}

// A step of 2 puts the new points at 0, 2, 4, 6, 8 and 10. The former current point at x = 3 lies
// exactly halfway between 2 and 4, and the tie goes to 4.
TEST_F(ResampDialogTest, OkSelectsThePointNearestTheFormerCurrentOne) {
  Fill(prog.graph, OnX({0, 0.5f, 3, 10}));
  command(IDM_EDITMODE);
  prog.graph.selectpoint(2);
  run([&](HWND d) {
    os().setDlgItemText(d, kResampUnitsPerSample, "2");
    rec.clickDlgItem(d, IDOK);
  });
  ASSERT_TRUE(prog.graph.isselected());
  EXPECT_EQ(prog.graph.getpoint(prog.graph.getselected()).x, 4.0f);
  EXPECT_EQ(prog.graph.numselected(), 1);
}

TEST_F(ResampDialogTest, HelpOpensTheResampleTopic) {
  Fill(prog.graph, OnX({0, 1}));
  run([&](HWND d) {
    rec.clickDlgItem(d, kResampHelp);
    // Help must not end the dialog.
    EXPECT_FALSE(ended(d));
  });
  ASSERT_EQ(rec.help.size(), 1u);
  EXPECT_EQ(rec.help[0].file, "quorda.hlp");
  EXPECT_EQ(rec.help[0].command, HELP_CONTEXT);
  // The topic number is 67, which differs from the number of the command that opens the dialog.
  EXPECT_EQ(rec.help[0].data, 67u);
}

TEST_F(ResampDialogTest, AnEmptyGraphBeepsWithoutTheDialog) {
  // The empty script would do nothing if it were called; the false result comes from run's flag
  // never being set.
  EXPECT_FALSE(run([](HWND) {}));
  EXPECT_EQ(rec.beeps, std::vector<unsigned>{0});
  EXPECT_EQ(prog.bNeedSave, 0);
}

// The same typing on the real platform, where a field's text change is a
// Qt signal.
TEST(ResampDialogOnQt, TypedCountResamples) {
  // The platform is declared before the program, so it exists when the window is made and is
  // destroyed after the program.
  ProgramQtPlatform qt;
  Program prog;
  const HWND hwnd = CreateMainWindow(prog, "");
  Fill(prog.graph, OnX({0, 0.5f, 3, 10}));
  std::string unitsPerSample;
  qt.dialogScript = [&](HWND d, const std::string&) {
    qt.setDlgItemText(d, kResampNewNumPoints, "11");
    // Read while the dialog is still open and kept for the check after the command, because OK
    // ends the dialog on the next line.
    unitsPerSample = qt.getDlgItemText(d, kResampUnitsPerSample);
    qt.clickDlgItem(d, IDOK);
  };
  qt.sendMessage(hwnd, WM_COMMAND, IDM_RESAMPLEDELTA, 0);
  EXPECT_EQ(unitsPerSample, "1");
  // Eleven points over 0 to 10 give a step of 1, so each abscissa is a whole number and can be
  // compared exactly.
  EXPECT_EQ(XsOf(prog.graph), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace

// Large Data in the window: File Open reads a table past the limits whole
// while it is on, refuses it as ever while it is off, and out of memory
// keeps the graph on screen.
#include <unistd.h>

#include <functional>

#include "core/memblock.h"
#include "tests/files/wav_files.h"
#include "tests/support/address_space.h"
#include "tests/support/large_table.h"
#include "tests/support/program_fixture.h"

namespace {

// Takes File Open and Smooth past their normal limits with Large Data off, on, or switched on by
// accepting the offer that follows a refusal. The chooser supplies the file to open, and message
// boxes are collected in rec.boxes in the order they appear. The offer is answered Yes unless
// declineLargeData() is called before the command. The switch is not part of the program object,
// so TearDown turns it off again; otherwise it would leak into the next test.
class LargeDataOpenTest : public OpenFlowTest {
 protected:
  void TearDown() override {
    SetLargeData(false);
    OpenFlowTest::TearDown();
  }
  // Writes the table to disk at each call and returns its path; the name big.txt comes back in the
  // expected messages and captions.
  std::string table() const { return file("big.txt", LargeTableText()); }

  // A command that meets a limit Large Data lifts, from a graph of one point
  // or of more points than Smooth takes, and the boxes it tells before the
  // offer of Large Data.
  struct LimitCase {
    const char* name;
    // Run just before the command, not when the list is built, because the cases share one graph
    // and one chooser.
    std::function<void()> start;
    WPARAM command;
    // Texts in the order shown, without the closing question, which the test appends itself.
    std::vector<std::string> told;
  };
  std::vector<LimitCase> limitCases() {
    return {
        {"a table past the graph's limit", [this] { fill({{1, 1, 0}}); chooser = {Pick(table())}; }, IDM_OPEN,
         {kMemoryLimitText, "Cannot allocate memory for file 'big.txt'"}},
        {"Smooth past its limit", [this] { fillTooManyToSmooth(); }, IDM_SMOOTH,
         {kMemoryLimitText, "Error: smoothing operation not completed, not enough memory"}},
        {"a stereo WAV", [this] {
           fill({{1, 1, 0}});
           chooser = {Pick(file("stereo.wav", wavfiles::With([](wavfiles::WavFile& f) { f.channels = 2; }).bytes()))};
         }, IDM_OPEN, {kNarrowWavText, "Cannot determine data format of input file"}},
    };
  }
  // One point more than Smooth refines with the limits on, already in x order.
  void fillTooManyToSmooth() {
    for (int i = 0; i < kTooManyToSmooth; ++i) prog.graph.addpoint(Points(static_cast<float>(i), 1, 0, 0));
  }
  // Smoothing n points gives 2n - 1, so this count would grow to 65529.
  static constexpr int kTooManyToSmooth = 32765;
};

TEST_F(LargeDataOpenTest, ALimitIsFollowedByOneOfferAndNoLeavesAllAsItWas) {
  for (const LimitCase& c : limitCases()) {
    SCOPED_TRACE(c.name);
    prog.graph.empty();
    prog.bNeedSave = 0;
    c.start();
    // Taken after the case has set up its graph, so it is the state that a declined offer must
    // leave untouched.
    const std::vector<XYZ> before = XYZOf(prog.graph);
    // Drops the boxes of the previous case, so the comparison below covers this command alone.
    rec.boxes.clear();
    declineLargeData();
    command(c.command);
    std::vector<std::string> expected = c.told;
    expected.push_back(kLargeDataQuestion);
    EXPECT_EQ(boxTexts(), expected);
    const MessageBoxRequest& offer = rec.boxes.back();
    EXPECT_EQ(offer.caption, "Quorda");
    EXPECT_EQ(offer.style, static_cast<unsigned>(MB_ICONQUESTION | MB_YESNO));
    EXPECT_EQ(offer.owner, hwnd);
    ExpectPoints(prog.graph, before, c.name);
    EXPECT_FALSE(LargeDataOn());
    EXPECT_FALSE(rec.isMenuItemChecked(hwnd, IDM_LARGEDATA));
    EXPECT_EQ(prog.ini.getlarge(), 0);
  }
}

TEST_F(LargeDataOpenTest, YesTurnsLargeDataOnAndOpensTheWholeTable) {
  fill({{1, 1, 0}});
  chooser = {Pick(table())};
  command(IDM_OPEN);
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{kMemoryLimitText, "Cannot allocate memory for file 'big.txt'", kLargeDataQuestion}));
  EXPECT_TRUE(LargeDataOn());
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, IDM_LARGEDATA));
  EXPECT_EQ(prog.ini.getlarge(), 1);
  // Accepting the offer repeats the open without a second file dialog.
  EXPECT_EQ(rec.fileDialogs.size(), 1u);  // the file chosen once is read again
  ASSERT_EQ(prog.graph.numelements(), kLargeTableRows);
  // Checking the last row shows that the table was not cut short.
  EXPECT_EQ(prog.graph.getpoint(kLargeTableRows - 1).x, LargeTableX(kLargeTableRows - 1) + 0.5f);
  EXPECT_EQ(caption(), "Quorda - big.txt");
}

TEST_F(LargeDataOpenTest, YesSmoothsWhatSmoothRefusedAsOneStep) {
  fillTooManyToSmooth();
  command(IDM_SMOOTH);
  // Two boxes for the refusal and one for the offer.
  EXPECT_EQ(rec.boxes.size(), 3u);
  EXPECT_TRUE(LargeDataOn());
  // Smooth puts a point between each two neighbours.
  ASSERT_EQ(prog.graph.numelements(), 2 * kTooManyToSmooth - 1);
  // The new point lies halfway between the old x values 0 and 1.
  EXPECT_EQ(prog.graph.getpoint(1).x, 0.5f);
  // A single undo takes back the whole smoothing, although it ran only after the offer was
  // accepted.
  command(IDM_UNDO);
  EXPECT_EQ(prog.graph.numelements(), kTooManyToSmooth);
}

TEST_F(LargeDataOpenTest, WithLargeDataOnNothingIsOffered) {
  command(IDM_LARGEDATA);
  fillTooManyToSmooth();
  command(IDM_SMOOTH);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{});
  EXPECT_EQ(prog.graph.numelements(), 2 * kTooManyToSmooth - 1);
}

TEST_F(LargeDataOpenTest, TheMenuItemTogglesTheSwitchAndItsCheck) {
  // The switch starts off, so the first pass turns it on and the second turns it off; menu mark,
  // switch and stored setting must agree after each.
  for (const bool on : {true, false}) {
    command(IDM_LARGEDATA);
    EXPECT_EQ(rec.isMenuItemChecked(hwnd, IDM_LARGEDATA), on);
    EXPECT_EQ(LargeDataOn(), on);
    EXPECT_EQ(prog.ini.getlarge(), on ? 1 : 0);
  }
}

TEST_F(LargeDataOpenTest, OpenReadsTheWholeTableWithLargeDataOn) {
  command(IDM_LARGEDATA);
  chooser = {Pick(table())};
  command(IDM_OPEN);
  // The streamed text is evaluated only when the check fails, and then there is at least one box,
  // so front() is valid.
  EXPECT_TRUE(rec.boxes.empty()) << boxTexts().front();
  ASSERT_EQ(prog.graph.numelements(), kLargeTableRows);
  // Mismatches are counted and checked once, so a bad read gives one failure instead of one for
  // each row.
  std::int32_t wrong = 0;
  for (std::int32_t i = 0; i < kLargeTableRows; ++i) {
    const Points p = prog.graph.getpoint(i);
    wrong += p.x != LargeTableX(i) + 0.5f || p.y != LargeTableY(i) + 0.25f;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(caption(), "Quorda - big.txt");
}

TEST_F(LargeDataOpenTest, OpenRefusesTheTableWithLargeDataOff) {
  fill({{1, 1, 0}});
  chooser = {Pick(table())};
  declineLargeData();
  command(IDM_OPEN);
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{kMemoryLimitText, "Cannot allocate memory for file 'big.txt'", kLargeDataQuestion}));
  ExpectPoints(prog.graph, {{1, 1, 0}});
}

TEST_F(LargeDataOpenTest, OutOfMemoryWithLargeDataOnKeepsTheGraph) {
  if (!kAllocationFailureTestable) GTEST_SKIP() << "the sanitizer allocator cannot fail softly";
  command(IDM_LARGEDATA);
  fill({{1, 1, 0}});
  // Written before the address space is capped, so that building the file does not itself run out
  // of memory.
  const std::string big = table();
  // Runs in the child process of the death test, so the cap never touches the test runner. Exit
  // code 2 means the cap could not be set, 1 that the messages or the graph were wrong, and 0
  // success. _exit leaves without running destructors or exit handlers.
  const auto openWithoutMemory = [&] {
    if (!CapAddressSpace(512 * 1024)) _exit(2);
    OpenNamedFile(prog, big);
    // Exactly two boxes: with Large Data already on, the failure is reported as lack of memory and
    // no offer follows.
    const bool told = boxTexts() == std::vector<std::string>{kNoMemoryText, "Cannot allocate memory for file 'big.txt'"};
    const bool kept = prog.graph.numelements() == 1 && prog.graph.getpoint(0).x == 1 && prog.graph.getpoint(0).y == 1;
    _exit(told && kept ? 0 : 1);
  };
  const std::string style = GTEST_FLAG_GET(death_test_style);
  // The threadsafe style starts the test program afresh for the child and runs this test again up
  // to the EXPECT_EXIT. The former style is put back afterwards because the flag is global.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(openWithoutMemory(), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace

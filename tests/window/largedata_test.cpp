// Large Data in the window: File Open reads a table past the limits whole
// while it is on, refuses it as ever while it is off, and out of memory
// keeps the graph on screen.
#include <unistd.h>

#include "core/memblock.h"
#include "tests/support/address_space.h"
#include "tests/support/large_table.h"
#include "tests/support/program_fixture.h"

namespace {

class LargeDataOpenTest : public OpenFlowTest {
 protected:
  void TearDown() override {
    SetLargeData(false);
    OpenFlowTest::TearDown();
  }
  std::string table() const { return file("big.txt", LargeTableText()); }
};

TEST_F(LargeDataOpenTest, TheMenuItemTogglesTheSwitchAndItsCheck) {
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
  EXPECT_TRUE(rec.boxes.empty()) << boxTexts().front();
  ASSERT_EQ(prog.graph.numelements(), kLargeTableRows);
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
  const std::string big = table();
  const auto openWithoutMemory = [&] {
    if (!CapAddressSpace(512 * 1024)) _exit(2);
    OpenNamedFile(prog, big);
    const bool told = boxTexts() == std::vector<std::string>{kNoMemoryText, "Cannot allocate memory for file 'big.txt'"};
    const bool kept = prog.graph.numelements() == 1 && prog.graph.getpoint(0).x == 1 && prog.graph.getpoint(0).y == 1;
    _exit(told && kept ? 0 : 1);
  };
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(openWithoutMemory(), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace

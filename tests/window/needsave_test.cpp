// Which processing commands count the data as changed, on a graph with
// points and on an empty one.
#include <gtest/gtest.h>

#include "tests/window/processing_fixture.h"

namespace {

struct NeedSaveCase {
  const char* name;
  WPARAM command;
  int withPoints, whenEmpty;  // bNeedSave afterwards
};

void PrintTo(const NeedSaveCase& c, std::ostream* os) { *os << c.name; }

class NeedSaveTest : public ProcessingCommandTest, public ::testing::WithParamInterface<NeedSaveCase> {
 protected:
  // Polar data in degrees, so that every item of the table applies; the
  // Scale To box is answered with OK.
  void SetUp() override {
    ProcessingCommandTest::SetUp();
    command(kPolarData);
    rec.dialogScript = [this](HWND d, const std::string&) { rec.clickDlgItem(d, IDOK); };
    prog.bNeedSave = 0;
  }
  int needSaveAfter(WPARAM id) {
    command(id);
    return prog.bNeedSave;
  }
};

TEST_P(NeedSaveTest, SetOnlyWhenTheStoredNumbersChange) {
  const NeedSaveCase& c = GetParam();
  EXPECT_EQ(needSaveAfter(c.command), c.whenEmpty) << "empty graph";
  Fill(prog.graph, {P(1, 2, 3), P(4, 5, 6), P(2, 8, 1)});
  EXPECT_EQ(needSaveAfter(c.command), c.withPoints) << "with points";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NeedSaveTest,
    ::testing::Values(NeedSaveCase{"GlobalMaximum", 161, 0, 0}, NeedSaveCase{"GlobalMinimum", 162, 0, 0},
                      NeedSaveCase{"NextLocalMaximum", 163, 0, 0}, NeedSaveCase{"NextLocalMinimum", 164, 0, 0},
                      NeedSaveCase{"Degrees", 44, 0, 0}, NeedSaveCase{"Radians", 46, 0, 0},
                      NeedSaveCase{"RescaleAxes", 70, 0, 0}, NeedSaveCase{"FlipX", 231, 1, 0},
                      NeedSaveCase{"FlipZ", 233, 1, 0}, NeedSaveCase{"SwapYZ", 238, 1, 0},
                      NeedSaveCase{"PolarToRect", 49, 1, 0}, NeedSaveCase{"DegreesToRadians", 53, 1, 0},
                      NeedSaveCase{"ScaleTo", 74, 1, 0}, NeedSaveCase{"Smooth", 69, 1, 1},
                      NeedSaveCase{"Unsmooth", 71, 1, 1}),
    [](const ::testing::TestParamInfo<NeedSaveCase>& info) { return info.param.name; });

TEST_F(NeedSaveTest, RectToPolarSetsItWithPoints) {
  command(kRectData);
  EXPECT_EQ(needSaveAfter(50), 0);
  Fill(prog.graph, {P(1, 2)});
  EXPECT_EQ(needSaveAfter(50), 1);
}

}  // namespace

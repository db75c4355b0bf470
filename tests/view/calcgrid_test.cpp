/*
 * Checks where the frame of a plot, the crossing of its axes and its four labels go in a window of
 * a given size. Labels are first shown and sized, because their sizes set the margins; calcgrid
 * then returns the grid and moves the labels' extents, while their platform windows stay put.
 * Expected numbers are screen pixels, with y growing downwards.
 */
#include <gtest/gtest.h>

#include "platform/recording/recording.h"
#include "view/calcgrid.h"

namespace {

struct Size {
  float w, h;
};

struct Corner {
  float x, y;
};

// One window layout: the label sizes and the range go in, the rest is expected. Labels 0 and 1
// belong to the x axis, 2 and 3 to the y axis.
struct LayoutCase {
  const char* name;
  unsigned plot;
  Rects axis;
  Size sizes[4];
  Rects rect;        // left, right, bottom, top
  Points crossing;   // column of the y axis, row of the x axis
  // The corner with the smaller x and y. For a label, bottom is thus the upper edge on the screen,
  // whereas the frame's bottom is the larger y.
  Corner corners[4];
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

constexpr Size k40x20[4] = {{40, 20}, {40, 20}, {40, 20}, {40, 20}};

class CalcgridTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  // Labels on a parent window, sized as the case asks.
  void SetUp() override {
    for (int k = 0; k < 4; ++k) {
      buttons[k].show(1, kButtonIds[k], "0");
      buttons[k].enlarge(Rects(0, GetParam().sizes[k].w, 0, GetParam().sizes[k].h));
    }
  }
  // Declared before the buttons, so the platform exists when they are built and is destroyed after
  // them.
  RecordingPlatform rec;
  std::array<Button, 4> buttons;
};

TEST_P(CalcgridTest, LaysOutFrameAndLabels) {
  const LayoutCase& c = GetParam();
  const Grid g = calcgrid(c.plot, 640, 480, c.axis, buttons);
  EXPECT_FLOAT_EQ(g.rect.left, c.rect.left);
  EXPECT_FLOAT_EQ(g.rect.right, c.rect.right);
  EXPECT_FLOAT_EQ(g.rect.bottom, c.rect.bottom);
  EXPECT_FLOAT_EQ(g.rect.top, c.rect.top);
  EXPECT_EQ(g.point, c.crossing);
  EXPECT_EQ(g.gettype(), c.plot);
  EXPECT_EQ(g.plotformat, 56);
  for (int k = 0; k < 4; ++k) {
    const Rects e = buttons[k].getextent();
    EXPECT_NEAR(e.left, c.corners[k].x, 1e-3) << "button " << k;
    EXPECT_NEAR(e.bottom, c.corners[k].y, 1e-3) << "button " << k;
    EXPECT_FLOAT_EQ(e.width(), c.sizes[k].w) << "button " << k;
    EXPECT_FLOAT_EQ(e.height(), c.sizes[k].h) << "button " << k;
  }
}

TEST_P(CalcgridTest, LeavesTheWindowsWhereTheyWere) {
  // A copy, not a reference: the values from before the call are needed for the comparison.
  const RecordingPlatform::Window before = *rec.window(buttons[1].window());
  calcgrid(GetParam().plot, 640, 480, GetParam().axis, buttons);
  const RecordingPlatform::Window* after = rec.window(buttons[1].window());
  EXPECT_EQ(after->x, before.x);
  EXPECT_EQ(after->y, before.y);
}

// In ZeroInside the left margin is the label width 40 + 20 and the bottom margin 20 + 20. Zero
// lies a quarter along -1 to 3, so the y axis is at 60 + 560 / 4 = 200. Label 1 starts at 620 - 40
// - 5 = 575. A zero outside the range puts the axis on the nearer edge; for 10 to 5 that is the
// right one. The polar circle has radius (480 - 2 * 30) / 2 = 210, and 0.71 is about the cosine of
// 45 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcgridTest,
    ::testing::Values(
        LayoutCase{"ZeroInside", 54, {-1, 3, -2, 2}, {{40, 20}, {40, 20}, {40, 20}, {40, 20}},
                   {60, 620, 440, 20}, {200, 230, 0, 0}, {{65, 235}, {575, 235}, {155, 415}, {155, 25}}},
        LayoutCase{"ZeroBelowBoth", 54, {1, 3, 2, 4}, {{40, 20}, {40, 20}, {40, 20}, {40, 20}},
                   {60, 620, 440, 20}, {60, 440, 0, 0}, {{65, 445}, {575, 445}, {15, 415}, {15, 25}}},
        LayoutCase{"ZeroAboveBoth", 54, {-3, -1, -4, -2}, {{40, 20}, {40, 20}, {40, 20}, {40, 20}},
                   {60, 620, 440, 20}, {620, 20, 0, 0}, {{65, 25}, {575, 25}, {575, 415}, {575, 25}}},
        LayoutCase{"ReversedRange", 54, {10, 5, 0, 1}, {{40, 20}, {40, 20}, {40, 20}, {40, 20}},
                   {60, 620, 440, 20}, {620, 440, 0, 0}, {{65, 445}, {575, 445}, {575, 415}, {575, 25}}},
        // the widest y label and the tallest x label set the margins
        LayoutCase{"MixedSizes", 54, {0, 1, 0, 1}, {{40, 20}, {50, 24}, {60, 21}, {70, 22}},
                   {90, 620, 436, 20}, {90, 436, 0, 0}, {{95, 441}, {565, 441}, {25, 410}, {15, 25}}},
        LayoutCase{"Polar", 55, {0, 360, 0, 2}, {{40, 20}, {40, 20}, {40, 20}, {40, 20}},
                   {110, 530, 450, 30}, {320, 240, 0, 0},
                   {{535, 215}, {535, 245}, {320 - 0.71f * 210 - 40, 240 - 0.71f * 210 - 20}, {300, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calcgrid, UnknownPlotTypeGivesTheDefaultGridAndKeepsTheLabels) {
  RecordingPlatform rec;
  std::array<Button, 4> buttons;
  buttons[2].config(Points(7, 9, 0, 0));
  // With no layout for this type the frame stays at zero and the label keeps the 7 and 9 set
  // above.
  const Grid g = calcgrid(53, 640, 480, Rects(0, 1, 0, 1), buttons);
  EXPECT_EQ(g.gettype(), 54u);
  EXPECT_EQ(g.rect.right, 0);
  EXPECT_EQ(buttons[2].getextent().left, 7);
  EXPECT_EQ(buttons[2].getextent().bottom, 9);
}

TEST(Calcgrid, PolarCircleFitsTheNarrowerSide) {
  RecordingPlatform rec;
  std::array<Button, 4> buttons;
  for (int k = 0; k < 4; ++k) {
    buttons[k].show(1, kButtonIds[k], "0");
    buttons[k].enlarge(Rects(0, 40, 0, 20));
  }
  const Grid g = calcgrid(55, 301, 900, Rects(0, 360, 0, 1), buttons);
  // (301 - 100) / 2 = 100.5 across, centred on 150.5
  EXPECT_FLOAT_EQ(g.rect.left, 50);
  EXPECT_FLOAT_EQ(g.rect.right, 251);
  // The crossing is in whole pixels: the centre 150.5 is cut to 150, while the frame keeps its
  // fractions.
  EXPECT_EQ(g.point, Points(150, 450, 0, 0));
}

}  // namespace

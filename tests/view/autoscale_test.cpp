#include <gtest/gtest.h>

#include <vector>

#include "core/program.h"
#include "platform/messages.h"
#include "platform/recording.h"
#include "view/autoscale.h"
#include "view/rescale.h"

namespace {

void Fill(Graph& g, const std::vector<Points>& points) {
  for (const Points& p : points) g.addpoint(p);
}

struct ScaleCase {
  const char* name;
  unsigned plot, data;
  float degree;
  std::vector<Points> points;
  Rects expected;
};

class AutoscaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(AutoscaleTest, FitsTheRangeToTheData) {
  const ScaleCase& c = GetParam();
  Graph g;
  Fill(g, c.points);
  Grid grid;
  grid.settype(c.plot);
  Rects axis(-100, 100, -100, 100);
  EXPECT_EQ(autoscale(g, grid, axis, c.data, c.degree), 1);
  EXPECT_NEAR(axis.left, c.expected.left, 1e-4);
  EXPECT_NEAR(axis.right, c.expected.right, 1e-4);
  EXPECT_NEAR(axis.bottom, c.expected.bottom, 1e-4);
  EXPECT_NEAR(axis.top, c.expected.top, 1e-4);
}

const std::vector<Points> kTwoPoints = {{-1, 5, 0, 0}, {4, -2, 0, 0}};

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoscaleTest,
    ::testing::Values(
        ScaleCase{"OnePoint", 54, 56, kDegree, {{2, 3, 0, 0}}, {2, 2, 3, 3}},
        ScaleCase{"Rectangular", 54, 56, kDegree, {{3, 1, 0, 0}, {-2, 7, 9, 0}, {0, -4, 0, 0}}, {-2, 3, -4, 7}},
        ScaleCase{"RectangularOfPolarData", 54, 57, kDegree, kTwoPoints, {-1, 4, -2, 5}},
        ScaleCase{"PolarOfRectDataDegrees", 55, 56, kDegree, kTwoPoints, {0, 360, -2, 5}},
        ScaleCase{"PolarOfRectDataRadians", 55, 56, 1.0f, kTwoPoints, {0, 6.2831852f, -2, 5}},
        ScaleCase{"PolarOfPolarData", 55, 57, kDegree, kTwoPoints, {-1, 4, -2, 5}},
        // an unknown combination leaves the range as it was
        ScaleCase{"UnknownDataType", 55, 58, kDegree, kTwoPoints, {-100, 100, -100, 100}},
        ScaleCase{"UnknownPlotType", 53, 56, kDegree, kTwoPoints, {-100, 100, -100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Autoscale, FailsOnAnEmptyGraph) {
  Graph g;
  Rects axis;
  EXPECT_EQ(autoscale(g, Grid(), axis, 56, kDegree), 0);
}

struct WidenCase {
  float low, high, widened;
};

class WidenTest : public ::testing::TestWithParam<WidenCase> {};

TEST_P(WidenTest, OpensAnEmptyRange) {
  float high = GetParam().high;
  WidenEmptyRange(GetParam().low, high);
  EXPECT_FLOAT_EQ(high, GetParam().widened);
}

INSTANTIATE_TEST_SUITE_P(Cases, WidenTest,
                         ::testing::Values(WidenCase{0, 0, 1}, WidenCase{5, 5, 5.05f}, WidenCase{2, 3, 3},
                                           WidenCase{-4, -4, -4.04f}, WidenCase{1e-45f, 1e-45f, 1}));

// Rescale on a program with a main window, the four labels and a client area.
class RescaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.hwnd = rec.createMainWindow("Quorda", "Quorda", [this](HWND, UINT msg, WPARAM, LPARAM) {
      if (msg == WM_PAINT) ++paints;
      return 0;
    });
    program.cxClient = 640;
    program.cyClient = 480;
    for (int k = 0; k < 4; ++k) program.button[k].show(program.hwnd, kButtonIds[k], k % 2 ? "1" : "0");
  }
  RecordingPlatform rec;
  Program program;
  int paints = 0;
};

struct RescaleCase {
  const char* name;
  unsigned plot;
  std::vector<Points> points;
  Rects expected;
  const char* labels[4];
};

class RescaleCommandTest : public RescaleTest, public ::testing::WithParamInterface<RescaleCase> {};

TEST_P(RescaleCommandTest, FitsWidensAndRelabels) {
  const RescaleCase& c = GetParam();
  program.wPlot = static_cast<std::uint16_t>(c.plot);
  program.grid.settype(c.plot);
  Fill(program.graph, c.points);
  rescaleAxesCommand(program);
  EXPECT_NEAR(program.axisrect.left, c.expected.left, 1e-4);
  EXPECT_NEAR(program.axisrect.right, c.expected.right, 1e-4);
  EXPECT_NEAR(program.axisrect.bottom, c.expected.bottom, 1e-4);
  EXPECT_NEAR(program.axisrect.top, c.expected.top, 1e-4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(program.button[k].gettext(), c.labels[k]) << "label " << k;
    EXPECT_EQ(rec.getWindowText(program.button[k].window()), c.labels[k]) << "label " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RescaleCommandTest,
    ::testing::Values(
        RescaleCase{"EmptyGraphShowsZeroToOne", 54, {}, {0, 1, 0, 1}, {"0", "1", "0", "1"}},
        RescaleCase{"AllXZero", 54, {{0, 1, 0, 0}, {0, 3, 0, 0}}, {0, 1, 1, 3}, {"0", "1", "1", "3"}},
        RescaleCase{"AllXFive", 54, {{5, -1, 0, 0}, {5, 3, 0, 0}}, {5, 5.05f, -1, 3}, {"5", "5.05", "-1", "3"}},
        RescaleCase{"Spread", 54, {{-12345, 0.0005f, 0, 0}, {2, 0.5f, 0, 0}}, {-12345, 2, 0.0005f, 0.5f},
                    {"-12.345E+3", "2", "0.5E-3", "0.5"}},
        RescaleCase{"PolarPlot", 55, {{-1, 5, 0, 0}, {4, -2, 0, 0}}, {0, 360, -2, 5}, {"0", "360", "-2", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RescaleTest, LaysOutTheNewRangeAndRepaints) {
  Fill(program.graph, {{-1, -2, 0, 0}, {3, 2, 0, 0}});
  rescaleAxesCommand(program);
  // labels "-1", "3", "-2", "2": 5 or 4 characters wide at 8 pixels, 28 high
  EXPECT_EQ(program.screenrect.left, 5 * 8 + 20);
  EXPECT_EQ(program.screenrect.bottom, 480 - 20 - 28);
  EXPECT_EQ(program.grid.point.x, 60 + (620 - 60) / 4);
  const RecordingPlatform::Window* label = rec.window(program.button[0].window());
  EXPECT_EQ(label->x, 65);
  EXPECT_EQ(label->cx, 5 * 8);
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
}

TEST_F(RescaleTest, TellsAnOpenZoomWindowToFollow) {
  std::vector<WPARAM> commands;
  program.bZoomBox = 1;
  program.hwndZoom = rec.createPopupWindow(program.hwnd, "Zoom Box", 40, 40, 100, 120, [&](HWND, UINT msg, WPARAM w, LPARAM) {
    if (msg == WM_COMMAND) commands.push_back(w);
    return 0;
  });
  rescaleAxesCommand(program);
  EXPECT_EQ(commands, std::vector<WPARAM>{148});
}

}  // namespace

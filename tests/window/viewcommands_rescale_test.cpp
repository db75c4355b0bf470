// Rescale axes on a program with a main window, the four labels and a
// client area.
#include <gtest/gtest.h>

#include <vector>

#include "platform/messages.h"
#include "platform/recording/recording.h"
#include "window/program.h"
#include "window/viewcommands.h"

namespace {

void Fill(Graph& g, const std::vector<Points>& points) {
  for (const Points& p : points) g.addpoint(p);
}

constexpr int kButtonIds[4] = {151, 153, 155, 157};

class RescaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window procedure only counts WM_PAINT, so paints tells how often the command under test
    // had the window redrawn.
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

// The labels follow the order of the range's fields: left, right, bottom, top.
struct RescaleCase {
  const char* name;
  unsigned plot;
  std::vector<Points> points;
  Rects expected;
  const char* labels[4];
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const RescaleCase& c, std::ostream* os) { *os << c.name; }

class RescaleCommandTest : public RescaleTest, public ::testing::WithParamInterface<RescaleCase> {};

TEST_P(RescaleCommandTest, FitsWidensAndRelabels) {
  const RescaleCase& c = GetParam();
  // The plot type is held in two places, the program and its grid. No menu command runs here, so
  // the test must set both to the same value.
  program.wPlot = static_cast<std::uint16_t>(c.plot);
  program.grid.settype(c.plot);
  Fill(program.graph, c.points);
  rescaleAxesCommand(program);
  EXPECT_NEAR(program.axisrect.left, c.expected.left, 1e-4);
  EXPECT_NEAR(program.axisrect.right, c.expected.right, 1e-4);
  EXPECT_NEAR(program.axisrect.bottom, c.expected.bottom, 1e-4);
  EXPECT_NEAR(program.axisrect.top, c.expected.top, 1e-4);
  for (int k = 0; k < 4; ++k) {
    // The text is held by the label object and by its window, and both must show the new range.
    EXPECT_EQ(program.button[k].gettext(), c.labels[k]) << "label " << k;
    EXPECT_EQ(rec.getWindowText(program.button[k].window()), c.labels[k]) << "label " << k;
  }
}

// A range without width is widened to the right: all x at 0 gives 0 to 1, and all x at 5 gives 5
// to 5.05, one percent more. Very large or small values get exponents in steps of three, so -12345
// becomes -12.345E+3.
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
  // The axis x = 0 lies a quarter of the way from -1 to 3, so 60 + 560 / 4 = 200.
  EXPECT_EQ(program.grid.point.x, 60 + (620 - 60) / 4);
  const RecordingPlatform::Window* label = rec.window(program.button[0].window());
  EXPECT_EQ(label->x, 65);
  EXPECT_EQ(label->cx, 5 * 8);
  // Changing the range, the four labels and the layout must together cost exactly one paint.
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
}

TEST_F(RescaleTest, TellsAnOpenZoomWindowToFollow) {
  std::vector<WPARAM> commands;
  // The flag and the window handle are set by hand, since no box is opened through the program
  // here.
  program.bZoomBox = 1;
  program.hwndZoom = rec.createPopupWindow(program.hwnd, "Zoom Box", 40, 40, 100, 120, [&](HWND, UINT msg, WPARAM w, LPARAM) {
    if (msg == WM_COMMAND) commands.push_back(w);
    return 0;
  });
  rescaleAxesCommand(program);
  EXPECT_EQ(commands, std::vector<WPARAM>{BOX_NEWCURRENT});
}

}  // namespace

/*
 * Checks how points, lines, circles, selection marks, axes and backgrounds are drawn, by reading
 * back what the drawing left behind. Some tests look at the pixels of a small image, where each
 * tool has its own colour; others look at the calls a recording context kept or at the records of
 * a metafile. The bulk tests draw one graph twice, directly and through a context that breaks bulk
 * calls into single ones, and demand equal results. The one-pixel line is held against QPainter's
 * own. On the image fixture, reading a pixel closes the context, so drawing and reading take
 * turns.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "core/graph.h"
#include "platform/metafile.h"
#include "platform/qt/cosmeticline.h"
#include "platform/qt/imagedc.h"
#include "platform/recording/recording.h"
#include "view/draw.h"
#include "view/mapping.h"
#include "view/plotview.h"

namespace {

using Pixel = std::pair<int, int>;

// drawn() takes every pixel that is not this grey for a drawn one, so no colour used by a tool or
// a test may equal it.
constexpr COLORREF kCanvas = RGB(64, 64, 64);  // what the image holds before anything is drawn
// Matches none of the tools, so drawing with it has to go the way of a colour without a tool of
// its own.
constexpr COLORREF kOther = RGB(0x12, 0x34, 0x56);

// Every colour of the tools is different, so that a pixel tells who drew it.
DrawingTools DistinctTools(std::uint16_t lineSize = 176) {
  DrawingTools t;
  t.RGBLine = RGB(255, 0, 0);
  t.RGBPoint = RGB(255, 255, 0);
  t.RGBEdit = RGB(255, 0, 255);
  t.RGBSelect = RGB(0, 255, 0);
  t.RGBBckgrnd = RGB(0, 0, 128);
  t.RGBGrid = RGB(255, 255, 255);
  t.RGBFunct = RGB(0, 255, 255);
  t.wLineSize = lineSize;
  // The colours and the line size are set before create(), because the tests count on pens and
  // brushes that carry them.
  t.create();
  return t;
}

// Tool colours are ColorRefs and pixels are read as COLORREF; the step through unsigned long
// brings both to one type for comparing.
COLORREF Colour(const ColorRefs& c) { return static_cast<COLORREF>(static_cast<unsigned long>(c)); }

// A 100 x 100 image on which data (x, y) in 0 ... 100 lands on pixel (x, 100 - y).
class ImageTest : public ::testing::Test {
 protected:
  explicit ImageTest(std::uint16_t lineSize = 176) : tools(DistinctTools(lineSize)), image(100, 100, QImage::Format_RGB32) {
    image.fill(QColor(GetRValue(kCanvas), GetGValue(kCanvas), GetBValue(kCanvas)));
  }
  // Among the plot types, 54 gets two straight axes and 55 a circle with two lines, as the axes
  // tests further down show; 53 stands for an unknown one.
  PlotView view() const { return PlotView{tools, Rects(0, 100, 0, 100), RECT{0, 0, 100, 100}, 54, 56, kDegree, 0}; }

  // The context to draw on; reading a pixel ends it, drawing again opens a new one.
  DeviceContext& canvas() {
    if (!dc) dc = MakeImageDC(image);
    return *dc;
  }
  // Ends the drawing and reads a pixel back.
  COLORREF at(int x, int y) {
    // The painting has to be finished before the image is read. A reference kept from canvas() is
    // dead after this, which is why the tests call canvas() afresh each time.
    dc.reset();
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
  }
  // Goes through at(), so it ends the drawing too; the calls after the first find no context left
  // to close.
  std::set<Pixel> pixelsOf(COLORREF c) {
    std::set<Pixel> found;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (at(x, y) == c) found.insert({x, y});
    return found;
  }
  std::set<Pixel> drawn() {
    std::set<Pixel> found;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (at(x, y) != kCanvas) found.insert({x, y});
    return found;
  }
  // Points at pixels (10, 50), (30, 50) ... (90, 50), the given ones marked.
  void fiveInARow(unsigned mode, std::initializer_list<int> marked) {
    for (int i = 0; i < 5; ++i) graph.addpoint(Points(10.0f + 20 * i, 50, 0, 0));
    // The points are marked in the order given and the last one becomes the current point: {0, 3,
    // 1} leaves point 1, at pixel (30, 50), current.
    for (int i : marked) graph.selectpoint(i);
    graph.setmode(mode);
  }

  // Members are destroyed in reverse order, so dc goes before the image it paints on and the tools
  // it uses. Keep it declared after both.
  DrawingTools tools;
  QImage image;
  std::unique_ptr<DeviceContext> dc;
  Graph graph;
};

// covers tells whether the pattern sets the pixel at an offset from the point. count gives the
// number of such pixels a second time, by hand, so that a slip in covers does not pass as the
// expected shape.
struct PatternCase {
  int size;
  std::function<bool(int, int)> covers;
  std::size_t count;
};
void PrintTo(const PatternCase& c, std::ostream* os) { *os << "size " << c.size; }

class PointPatternTest : public ImageTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(PointPatternTest, SetsExactlyThePatternsPixels) {
  // drawpoint takes pixel positions and drops the fraction: 40.7 lands in column 40, not 41.
  drawpoint(canvas(), Points(40.7f, 30.2f, 0, 0), tools.RGBSelect, GetParam().size, 0, tools);
  std::set<Pixel> expected;
  // Offsets up to 4 reach one pixel past the largest pattern, whose tips lie 3 away.
  for (int dy = -4; dy <= 4; ++dy)
    for (int dx = -4; dx <= 4; ++dx)
      if (GetParam().covers(dx, dy)) expected.insert({40 + dx, 30 + dy});
  EXPECT_EQ(expected.size(), GetParam().count);
  EXPECT_EQ(drawn(), expected);
  EXPECT_EQ(pixelsOf(Colour(tools.RGBSelect)), expected);
}

bool None(int, int) { return false; }
int Manhattan(int dx, int dy) { return std::abs(dx) + std::abs(dy); }

// Sizes 0 and 5 lie just outside the patterns and draw nothing. Size 3 takes the offsets up to
// distance 2, which makes 1 + 4 + 8 = 13 pixels.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PointPatternTest,
    ::testing::Values(PatternCase{0, None, 0}, PatternCase{1, [](int dx, int dy) { return dx == 0 && dy == 0; }, 1},
                      PatternCase{2, [](int dx, int dy) { return Manhattan(dx, dy) <= 1; }, 5},
                      PatternCase{3, [](int dx, int dy) { return Manhattan(dx, dy) <= 2; }, 13},
                      PatternCase{4,
                                  [](int dx, int dy) {
                                    // The 5 by 5 square holds 25 pixels, and the four tips 3 away
                                    // along the axes bring them to 29. An offset such as (2, 1)
                                    // also has distance 3 but is already part of the square.
                                    const bool square = std::abs(dx) <= 2 && std::abs(dy) <= 2;
                                    const bool tip = Manhattan(dx, dy) == 3 && (dx == 0 || dy == 0);
                                    return square || tip;
                                  },
                                  29},
                      PatternCase{5, None, 0}),
    [](const auto& info) { return "Size" + std::to_string(info.param.size); });

TEST_F(ImageTest, PlusPatternAtTenTen) {
  drawpoint(canvas(), Points(10, 10, 0, 0), tools.RGBPoint, 2, 0, tools);
  EXPECT_EQ(drawn(), (std::set<Pixel>{{10, 10}, {9, 10}, {11, 10}, {10, 9}, {10, 11}}));
}

// Unlike drawpoint, which draws nothing for sizes 0 and 5, drawpixelpoint still sets one pixel for
// a size it has no pattern for. The three points lie far enough apart that their pixels can be
// added up, and (42, 40) is a tip of the size 3 pattern.
TEST_F(ImageTest, PointDrawFallsBackToOnePixelOutsideTheSizes) {
  drawpixelpoint(canvas(), Points(20, 20, 0, 0), 7, Colour(tools.RGBPoint));
  drawpixelpoint(canvas(), Points(60, 60, 0, 0), 0, Colour(tools.RGBPoint));
  drawpixelpoint(canvas(), Points(40, 40, 0, 0), 3, Colour(tools.RGBPoint));
  const std::set<Pixel> lit = pixelsOf(Colour(tools.RGBPoint));
  EXPECT_EQ(lit.size(), 1u + 1u + 13u);
  EXPECT_TRUE(lit.count({20, 20}) && lit.count({60, 60}) && lit.count({42, 40}));
}

struct CircleCase {
  const char* name;
  std::function<std::optional<ColorRefs>(const DrawingTools&)> colour;  // none: the grid's circle
  std::function<COLORREF(const DrawingTools&)> inside;
  bool outlined;
};
void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }

class CircleTest : public ImageTest, public ::testing::WithParamInterface<CircleCase> {};

// With radius 20 about (50, 50), the pixel at (50, 35) is 15 away and must have the fill colour.
// The selection, edit and point colours fill the circle without an outline; any other colour tried
// here, or none, gives the background fill with the grid's outline.
TEST_P(CircleTest, ChoosesFillAndOutlineByColour) {
  Circle(canvas(), Points(50, 50, 0, 0), 20, GetParam().colour(tools), tools);
  EXPECT_EQ(at(50, 50), GetParam().inside(tools));
  EXPECT_EQ(at(50, 35), GetParam().inside(tools));
  EXPECT_EQ(at(50, 75), kCanvas);  // outside the bounding square's radius
  const std::size_t outline = pixelsOf(Colour(tools.RGBGrid)).size();
  if (GetParam().outlined)
    EXPECT_GT(outline, 80u);
  else
    EXPECT_EQ(outline, 0u);
}

ColorRefs Grids(const DrawingTools& t) { return t.RGBGrid; }
COLORREF Background(const DrawingTools& t) { return Colour(t.RGBBckgrnd); }

INSTANTIATE_TEST_SUITE_P(
    Colours, CircleTest,
    ::testing::Values(
        CircleCase{"Select", [](const DrawingTools& t) { return t.RGBSelect; }, [](const DrawingTools& t) { return Colour(t.RGBSelect); }, false},
        CircleCase{"Edit", [](const DrawingTools& t) { return t.RGBEdit; }, [](const DrawingTools& t) { return Colour(t.RGBEdit); }, false},
        CircleCase{"Point", [](const DrawingTools& t) { return t.RGBPoint; }, [](const DrawingTools& t) { return Colour(t.RGBPoint); }, false},
        CircleCase{"Grid", Grids, Background, true},
        CircleCase{"Null", [](const DrawingTools&) { return std::optional<ColorRefs>(); }, Background, true},
        CircleCase{"Background", [](const DrawingTools& t) { return t.RGBBckgrnd; }, Background, true},
        CircleCase{"Other", [](const DrawingTools&) { return ColorRefs(kOther); }, Background, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The 1 after the point size asks for a disc in place of the pattern, with the size as its radius:
// at size 4 the pixel 2 to the right is filled and the one 5 to the right is not.
TEST_F(ImageTest, CirclizedPointsAreDiscsOfThePointSize) {
  drawpoint(canvas(), Points(50, 50, 0, 0), tools.RGBPoint, 4, 1, tools);
  EXPECT_EQ(at(50, 50), Colour(tools.RGBPoint));
  EXPECT_EQ(at(52, 50), Colour(tools.RGBPoint));
  EXPECT_EQ(at(55, 50), kCanvas);
  EXPECT_TRUE(pixelsOf(Colour(tools.RGBGrid)).empty());
}

TEST_F(ImageTest, LineModeDrawsOneSegmentForTwoPoints) {
  graph.addpoint(Points(10, 50, 0, 0));
  graph.addpoint(Points(60, 50, 0, 0));
  graph.setmode(kLineMode);
  drawgraph(canvas(), graph, view(), 0);
  const std::set<Pixel> lit = drawn();
  // From column 10 to column 60 there are 51 pixels with both ends, and the test leaves open
  // whether the last one is lit.
  EXPECT_GE(lit.size(), 50u);
  EXPECT_EQ(lit, pixelsOf(Colour(tools.RGBLine)));
  for (const Pixel& p : lit) {
    EXPECT_EQ(p.second, 50);
    EXPECT_GE(p.first, 10);
    EXPECT_LE(p.first, 60);
  }
}

TEST_F(ImageTest, LineModeDrawsNothingVisibleForOnePoint) {
  graph.addpoint(Points(10, 50, 0, 0));
  graph.setmode(kLineMode);
  drawgraph(canvas(), graph, view(), 0);
  EXPECT_TRUE(drawn().empty());
}

// At the tools' initial point size a point is one pixel, so the sets of pixels name the points
// directly: points 2 and 3 are at columns 50 and 70.
TEST_F(ImageTest, EditModeShowsMarkedPointsInTheSelectionColour) {
  fiveInARow(kEditMode, {2, 3});
  drawgraph(canvas(), graph, view(), 0);
  EXPECT_EQ(pixelsOf(Colour(tools.RGBSelect)), (std::set<Pixel>{{50, 50}, {70, 50}}));
  EXPECT_EQ(pixelsOf(Colour(tools.RGBEdit)), (std::set<Pixel>{{10, 50}, {30, 50}, {90, 50}}));
}

// Five pixels in the point colour and five drawn in all mean that the marks changed nothing.
TEST_F(ImageTest, InsertModeShowsMarkedPointsLikeTheOthers) {
  fiveInARow(kInsertMode, {2, 3});
  drawgraph(canvas(), graph, view(), 0);
  EXPECT_EQ(pixelsOf(Colour(tools.RGBPoint)).size(), 5u);
  EXPECT_EQ(drawn().size(), 5u);
}

// The columns read are the middles of the segments. The one at 80 joins marked point 3 to unmarked
// point 4 and keeps the line colour, so both ends must be marked for the selection colour.
TEST_F(ImageTest, LineModeDrawsTheSegmentBetweenMarkedPointsInTheSelectionColour) {
  fiveInARow(kLineMode, {2, 3});
  drawgraph(canvas(), graph, view(), 0);
  EXPECT_EQ(at(60, 50), Colour(tools.RGBSelect));
  for (int x : {20, 40, 80}) EXPECT_EQ(at(x, 50), Colour(tools.RGBLine)) << x;
}

// Tries a tool's colour on lines and a colour no tool has on points. The second drawing goes over
// the first, so pixel (30, 50) has to change from the line to the point.
TEST_F(ImageTest, AnExplicitColourReplacesTheModesColour) {
  fiveInARow(kLineMode, {});
  drawgraph(canvas(), graph, view(), 0, tools.RGBFunct);
  EXPECT_EQ(at(20, 50), Colour(tools.RGBFunct));
  graph.setmode(kInsertMode);
  drawgraph(canvas(), graph, view(), 0, ColorRefs(kOther));
  EXPECT_EQ(at(30, 50), kOther);
}

// 27 is none of the modes, and neither the graph nor its current point may appear, although point
// 1 is marked.
TEST_F(ImageTest, UnknownModeDrawsNothing) {
  fiveInARow(27, {1});
  drawgraph(canvas(), graph, view(), 0);
  drawsel(canvas(), graph, view());
  EXPECT_TRUE(drawn().empty());
}

// A line colour without a tool needs a pen made for the one call. drawgraph has to put the former
// pen back before letting its own go, or the context would be left with the wrong one.
TEST_F(ImageTest, TemporaryLinePenGoesAfterTheDrawing) {
  fiveInARow(kLineMode, {});
  const HPEN before = tools.hGridPen;
  canvas().selectPen(before);
  drawgraph(canvas(), graph, view(), 0, ColorRefs(kOther));
  // Asked before at(), which closes the context; the next canvas() would return a new one that
  // knows nothing of the selected pen.
  EXPECT_EQ(canvas().currentPen(), before);
  EXPECT_EQ(at(20, 50), kOther);
}

class WideLineTest : public ImageTest {
 protected:
  // Line size 179 means four pixels, where the fixture's usual 176 means one.
  WideLineTest() : ImageTest(179) {}
};

// Row 30 meets just the vertical axis, at column 50. Column 25 meets both the graph's line, at row
// 100 - 20 = 80, and the horizontal axis, but the colours keep the two counts apart.
TEST_F(WideLineTest, GridPenStaysOnePixelAtLineWidthFour) {
  Grid(Rects(0, 100, 100, 0), Points(50, 50, 0, 0), 54, 56).draw(canvas(), view());
  graph.addpoint(Points(10, 20, 0, 0));
  graph.addpoint(Points(40, 20, 0, 0));
  graph.setmode(kLineMode);
  drawgraph(canvas(), graph, view(), 0);
  std::size_t gridInRow = 0, lineInColumn = 0;
  for (int x = 0; x < 100; ++x) gridInRow += at(x, 30) == Colour(tools.RGBGrid);
  for (int y = 0; y < 100; ++y) lineInColumn += at(25, y) == Colour(tools.RGBLine);
  EXPECT_EQ(gridInRow, 1u);
  EXPECT_EQ(at(50, 30), Colour(tools.RGBGrid));
  EXPECT_EQ(lineInColumn, 4u);
}

// The colours the current point has after drawsel and after undrawsel in a mode.
struct SelectionCase {
  unsigned mode;
  std::function<COLORREF(const DrawingTools&)> drawn, undrawn;
};
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << "mode " << c.mode; }

class SelectionMarkTest : public ImageTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionMarkTest, DrawsUndrawsAndErasesTheCurrentPoint) {
  fiveInARow(GetParam().mode, {1});
  drawsel(canvas(), graph, view());
  EXPECT_EQ(at(30, 50), GetParam().drawn(tools));
  // The other four points are part of the graph too, but drawsel may touch just the current one.
  EXPECT_EQ(drawn().size(), 1u);
  // A new context does not carry over what drawsel selected, so undrawsel has to choose its own
  // pen and brush.
  dc = MakeImageDC(image);
  undrawsel(canvas(), graph, view(), 0);
  EXPECT_EQ(at(30, 50), GetParam().undrawn(tools));
  dc = MakeImageDC(image);
  // The point is drawn again so that there is something to erase: in insert and line mode
  // undrawsel has already left the background colour there, and the last check would hold without
  // any erasing.
  drawsel(canvas(), graph, view());
  erasesel(canvas(), graph, view(), -1);
  EXPECT_EQ(at(30, 50), Background(tools));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SelectionMarkTest,
    ::testing::Values(
        SelectionCase{kInsertMode, [](const DrawingTools& t) { return Colour(t.RGBPoint); }, Background},
        SelectionCase{kEditMode, [](const DrawingTools& t) { return Colour(t.RGBSelect); }, [](const DrawingTools& t) { return Colour(t.RGBEdit); }},
        SelectionCase{kLineMode, [](const DrawingTools& t) { return Colour(t.RGBLine); }, Background}),
    [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// The pixels are those of points 0, 1 and 3; their marks stay on, and just the drawing goes back
// to the edit colour.
TEST_F(ImageTest, UndrawselOfMinusOneRedrawsEveryMarkedPoint) {
  fiveInARow(kEditMode, {0, 3, 1});
  undrawsel(canvas(), graph, view(), -1);
  EXPECT_EQ(pixelsOf(Colour(tools.RGBEdit)), (std::set<Pixel>{{10, 50}, {30, 50}, {70, 50}}));
}

// Points 3 and 0 are marked themselves, yet passing their numbers redraws neither: the current
// point 1 is redrawn both times, so the number is not used as an index.
TEST_F(ImageTest, UndrawselOfAnyOtherNumberRedrawsOnlyTheCurrentPoint) {
  fiveInARow(kEditMode, {0, 3, 1});
  for (const int ptnum : {3, 0}) undrawsel(canvas(), graph, view(), ptnum);
  EXPECT_EQ(pixelsOf(Colour(tools.RGBEdit)), (std::set<Pixel>{{30, 50}}));
}

TEST_F(ImageTest, SelectionDrawingNeedsACurrentPoint) {
  fiveInARow(kEditMode, {2});
  // The 0 is a place in the selection and not a point number; the marked point is number 2. With
  // its one entry gone, the selection has no current point.
  graph.unselectpoint(0);
  drawsel(canvas(), graph, view());
  undrawsel(canvas(), graph, view(), -1);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(ImageTest, EraseselLeavesAnUnmarkedCurrentPoint) {
  fiveInARow(kEditMode, {1});
  // Takes the marks off while the point stays current, and erasesel has to go by the mark.
  graph.unmark();
  erasesel(canvas(), graph, view(), -1);
  EXPECT_TRUE(drawn().empty());
}

// One point is selected, so 99 is far past the end of the selection and comes down to its last
// entry, point 4 at column 90.
TEST_F(ImageTest, EraseselClampsTheIndex) {
  fiveInARow(kEditMode, {4});
  erasesel(canvas(), graph, view(), 99);
  EXPECT_EQ(pixelsOf(Background(tools)), (std::set<Pixel>{{90, 50}}));
}

// -1 names the point selected last, even after it stopped being current.
TEST_F(ImageTest, EraseselOfMinusOneWithoutACurrentPointErasesTheLastSelectedOne) {
  fiveInARow(kEditMode, {1});
  graph.unselectpoint(0);
  // Both points get their mark by hand, so the mark alone cannot decide which is erased. Point 1,
  // the one selected last, must go and point 0 must stay.
  graph.setpoint(0, Points(10, 50, 0, 1));
  graph.setpoint(1, Points(30, 50, 0, 1));
  erasesel(canvas(), graph, view(), -1);
  EXPECT_EQ(pixelsOf(Background(tools)), (std::set<Pixel>{{30, 50}}));
}

// Data (40, 20) lands on pixel (40, 80). The old place gets the background colour and the new one
// the selection colour, and the point keeps its number in the graph.
TEST_F(ImageTest, MoveselMovesTheCurrentPointAndItsDrawing) {
  fiveInARow(kEditMode, {1});
  drawgraph(canvas(), graph, view(), 0);
  movesel(canvas(), graph, view(), Points(40, 20, 0, 0));
  EXPECT_EQ(at(30, 50), Background(tools));
  EXPECT_EQ(at(40, 80), Colour(tools.RGBSelect));
  EXPECT_EQ(graph.getpoint(1), Points(40, 20, 0, 0));
  // The new position came with a mark of 0, but the moved point stays marked. The comparison above
  // holds all the same, so equality of points does not look at w.
  EXPECT_EQ(graph.getpoint(1).w, 1);
  EXPECT_EQ(graph.getselected(), 1);
}

TEST_F(ImageTest, BackgroundFillsTheClientArea) {
  const RECT r = drawbackground(canvas(), 55, 100, 100, tools);
  EXPECT_EQ(pixelsOf(Background(tools)).size(), 100u * 100u);
  EXPECT_EQ(r.right, 100);
  EXPECT_EQ(r.bottom, 100);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
}

// Nothing is painted for type 53, but the rectangle still comes back. A width of 40000 is cut to
// 32767, the largest signed 16-bit coordinate.
TEST_F(ImageTest, BackgroundOfAnUnknownPlotTypeOnlyMeasures) {
  const RECT r = drawbackground(canvas(), 53, 40000, 100, tools);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(r.right, 32767);
}

// A context that hands only the single calls on, so that a graph drawn
// through it reaches the image a pixel and a segment at a time, by the
// bulk calls' plain versions in the base.
class SingleCalls : public DeviceContext {
 public:
  // stampPattern and polylineTo are left to the base on purpose. Handing them on to inner would
  // send both drawings down the same path, and comparing them would prove nothing. The wrapper
  // keeps a reference, so inner has to outlive it.
  explicit SingleCalls(DeviceContext& inner) : inner(inner) {}
  HPEN selectPen(HPEN p) override { return inner.selectPen(std::move(p)); }
  HBRUSH selectBrush(HBRUSH b) override { return inner.selectBrush(std::move(b)); }
  HPEN currentPen() const override { return inner.currentPen(); }
  HBRUSH currentBrush() const override { return inner.currentBrush(); }
  void setPixel(int x, int y, COLORREF c) override { inner.setPixel(x, y, c); }
  void moveTo(int x, int y) override { inner.moveTo(x, y); }
  void lineTo(int x, int y) override { inner.lineTo(x, y); }
  void ellipse(int l, int t, int r, int b) override { inner.ellipse(l, t, r, b); }
  void rectangle(int l, int t, int r, int b) override { inner.rectangle(l, t, r, b); }
  void drawText(const RECT& box, const std::string& text, COLORREF c) override { inner.drawText(box, text, c); }

 private:
  DeviceContext& inner;
};

// fill runs once for the bulk image and once for the single one, on a new graph each time, so it
// has to produce the same points on each run.
struct GraphShape {
  const char* name;
  std::function<void(Graph&)> fill;  // in data units of 0 ... 100 each way
};
void PrintTo(const GraphShape& c, std::ostream* os) { *os << c.name; }

struct DrawStyle {
  const char* name;
  unsigned mode;
  int pointSize;
  std::uint16_t lineSize;  // the line width's command number
};
void PrintTo(const DrawStyle& c, std::ostream* os) { *os << c.name; }

using BulkParam = std::tuple<GraphShape, DrawStyle, int>;  // the graph, how it is drawn, the device pixel ratio

// Every kind of graph drawn in bulk on one image and a call at a time on
// another: the two images must not differ in a single device pixel.
class BulkDrawTest : public ::testing::TestWithParam<BulkParam> {
 protected:
  static constexpr int kWidth = 160, kHeight = 120;

  // Apart from the context that drawgraph is given, both images are made in the same way, so any
  // difference comes from the bulk calls.
  QImage draw(bool bulk) const {
    const DrawStyle& style = std::get<1>(GetParam());
    const int ratio = std::get<2>(GetParam());
    DrawingTools tools = DistinctTools(style.lineSize);
    tools.wPointSize = static_cast<std::uint16_t>(style.pointSize);
    Graph graph;
    std::get<0>(GetParam()).fill(graph);
    graph.setmode(style.mode);
    // the data's 0 ... 100 covers the frame, which leaves a margin of the image all round
    const PlotView view{tools, Rects(0, 100, 0, 100), RECT{20, 10, 140, 110}, kRectPlot, kRectData, kDegree, 0};
    // At ratio 2 the image has 320 by 240 device pixels while the drawing still counts in 160 by
    // 120. The ratio is set before the context is made, so that painting starts out with it.
    QImage image(QSize(kWidth, kHeight) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(GetRValue(kCanvas), GetGValue(kCanvas), GetBValue(kCanvas)));
    const std::unique_ptr<DeviceContext> dc = MakeImageDC(image);
    SingleCalls single(*dc);
    drawgraph(bulk ? *dc : single, graph, view, 0);
    return image;
  }
};

// Counts device pixels, since QImage::pixel does not apply the device pixel ratio.
std::size_t DrawnPixels(const QImage& image) {
  std::size_t drawn = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) drawn += image.pixel(x, y) != qRgb(GetRValue(kCanvas), GetGValue(kCanvas), GetBValue(kCanvas));
  return drawn;
}

TEST_P(BulkDrawTest, LightsExactlyThePixelsOfSingleCalls) {
  const QImage bulk = draw(true), single = draw(false);
  ASSERT_EQ(bulk.size(), single.size());
  // Two empty images would be equal as well, so the plain drawing has to show something first.
  EXPECT_GT(DrawnPixels(single), 0u);
  for (int y = 0; y < bulk.height(); ++y)
    for (int x = 0; x < bulk.width(); ++x)
      ASSERT_EQ(bulk.pixel(x, y), single.pixel(x, y)) << "device pixel " << x << ", " << y;
}

void RandomWalk(Graph& g) {
  // The seed is fixed so that both drawings of a test get the same walk.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> step(-4, 4);
  float x = 50, y = 50;
  for (int i = 0; i < 3000; ++i) {
    // The limits lie 10 units outside the data's 0 ... 100 on each side, so the walk also strays
    // over the frame's edges. A step of 0 both ways repeats the point before.
    x = std::clamp(x + step(random) * 0.37f, -10.0f, 110.0f);
    y = std::clamp(y + step(random) * 0.53f, -10.0f, 110.0f);
    g.addpoint(Points(x, y, 0, 0));
  }
}

// Long segments at every slope, steep and shallow, both ways round.
void Fan(Graph& g) {
  // Each turn adds the centre and then a tip, so a line runs out along one spoke and back to the
  // centre for the next. Ninety steps of 0.0713 make a little more than a full turn, and a radius
  // of 60 takes some tips past the data's range.
  for (int i = 0; i < 90; ++i) {
    const double angle = i * 0.0713;
    g.addpoint(Points(50, 50, 0, 0));
    g.addpoint(Points(static_cast<float>(50 + 60 * std::cos(angle)), static_cast<float>(50 + 60 * std::sin(angle)), 0, 0));
  }
}

void Steep(Graph& g) {
  // Each segment crosses 97.4 rows while moving 0.5 * 1.2 = 0.6 of a column, going up and down in
  // turn.
  for (int i = 0; i < 200; ++i) g.addpoint(Points(i * 0.5f, i % 2 ? 98.7f : 1.3f, 0, 0));
}

void Shallow(Graph& g) {
  // The counterpart of Steep: about 118 columns across for half a row, to the right and to the
  // left in turn.
  for (int i = 0; i < 200; ++i) g.addpoint(Points(i % 2 ? 99.1f : 0.4f, i * 0.5f, 0, 0));
}

// Runs of marked points of every length, a lone marked point among them.
void MarkedRuns(Graph& g) {
  RandomWalk(g);
  // Taken after the walk is complete, since adding points could move the array.
  Points* p = g.points();
  // A run of marked points is followed by a gap of the same length, and the run grows from 1 to 7
  // before starting over: point 0, then 2 and 3, then 6 to 8. The step uses the old run, so i has
  // to advance before run changes.
  for (int i = 0, run = 1; i < g.numelements(); i += 2 * run, run = run % 7 + 1)
    for (int k = i; k < std::min(i + run, g.numelements()); ++k) p[k].w = 1;
}

// Far beyond the frame and the image, up to the clamped 16-bit edge, and
// positions that are no numbers at all.
void OffTheImage(Graph& g) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const float xs[] = {-30, 130, 50, 1e6f, -1e6f, 50, inf, 20, nan, 60, -inf, 70, 1e30f, 80, -15, 40};
  const float ys[] = {50, 60, -25, 50, 40, 1e6f, 30, nan, 70, -inf, 20, 1e30f, 90, 105, -14, 120};
  // Both tables hold 16 values, and the count here has to follow them. The first segment, from
  // (-30, 50) to (130, 60), has both ends outside the image and still crosses it, so skipping
  // points off the image would lose visible pixels.
  for (int i = 0; i < 16; ++i) g.addpoint(Points(xs[i], ys[i], 0, 0));
}

// Round the image's border, each point a few pixels inside or outside it,
// the pixel column x landing at data x (x - 20) / 1.2 and row y at 110 - y.
void AlongTheEdges(Graph& g) {
  // The added 0.1 and the taken 0.5 move the position 0.12 of a column and half a row into the
  // pixel, so that float rounding does not tip it into a neighbour.
  const auto pixel = [&g](float x, float y) { g.addpoint(Points((x - 20) / 1.2f + 0.1f, 110 - y - 0.5f, 0, 0)); };
  // With d from -4 to 4, the patterns, which reach at most 3 pixels, lie wholly inside, partly
  // across and wholly outside the border. The four points of a turn go to the top, right, bottom
  // and left, so in line mode the segments also run across the image.
  for (int d = -4; d <= 4; ++d)
    for (int along = 0; along < 160; along += 9) {
      pixel(static_cast<float>(along), static_cast<float>(d));
      pixel(static_cast<float>(159 + d), static_cast<float>(along % 120));
      pixel(static_cast<float>(along), static_cast<float>(119 + d));
      pixel(static_cast<float>(d), static_cast<float>(along % 120));
    }
}

// Points that land on the same pixel one after another, and lone points.
void Duplicates(Graph& g) {
  // The groups hold one to four points, spread over at most 0.3 * 1.2 = 0.36 of a pixel at ratio
  // 1. In line mode they give segments without length.
  for (int i = 0; i < 40; ++i)
    for (int k = 0; k < 1 + i % 4; ++k) g.addpoint(Points(10 + i * 2.0f + k * 0.1f, 50 + (i % 5) * 7.0f, 0, 0));
}

// Two points make the shortest run a polyline can have, here 50 rows high and little more than one
// column wide.
void OneSegment(Graph& g) {
  g.addpoint(Points(30, 40, 0, 0));
  g.addpoint(Points(31, 90, 0, 0));
}

// Nine graphs, eight styles and two ratios make 144 tests. The point styles cover each pattern
// size, and the line styles both the one-pixel and the four-pixel pen.
INSTANTIATE_TEST_SUITE_P(
    Graphs, BulkDrawTest,
    ::testing::Combine(::testing::Values(GraphShape{"RandomWalk", RandomWalk}, GraphShape{"Fan", Fan}, GraphShape{"Steep", Steep},
                                         GraphShape{"Shallow", Shallow}, GraphShape{"MarkedRuns", MarkedRuns},
                                         GraphShape{"OffTheImage", OffTheImage}, GraphShape{"AlongTheEdges", AlongTheEdges},
                                         GraphShape{"Duplicates", Duplicates},
                                         GraphShape{"OneSegment", OneSegment}),
                       ::testing::Values(DrawStyle{"Points1", kInsertMode, 1, 176}, DrawStyle{"Points2", kInsertMode, 2, 176},
                                         DrawStyle{"Points3", kInsertMode, 3, 176}, DrawStyle{"Points4", kInsertMode, 4, 176},
                                         DrawStyle{"EditPoints2", kEditMode, 2, 176}, DrawStyle{"EditPoints4", kEditMode, 4, 176},
                                         DrawStyle{"Lines1", kLineMode, 2, 176}, DrawStyle{"Lines4", kLineMode, 2, 179}),
                       ::testing::Values(1, 2)),
    [](const auto& info) {
      // Builds names such as RandomWalk_Points1_Ratio1. GoogleTest takes only letters, digits and
      // underscores here and wants each name once, which binds the names in the tables above.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_Ratio" + std::to_string(std::get<2>(info.param));
    });

// The one-pixel line against the painter's own, segment by segment, on an
// image the segments cross, run along and miss.
TEST(CosmeticLine, IsThePaintersOnePixelLine) {
  constexpr int kSide = 64;
  // The image is not square, so a mix-up of width and height would show.
  QImage ours(kSide, kSide + 9, QImage::Format_RGB32), painters(ours.size(), QImage::Format_RGB32);
  // rows points straight into the pixels of ours. Do not copy ours while it is in use: the two
  // would share their data, and the next fill would move ours to new memory.
  const PixelRows rows{ours.bits(), ours.bytesPerLine(), ours.width(), ours.height()};
  std::mt19937 random(3);
  // Nine in ten coordinates fall on the image or within about 20 pixels of it; the rest come from
  // the whole signed 16-bit range, to try long lines that need clipping.
  std::uniform_int_distribution<int> near(-20, kSide + 20), far(-32768, 32767), pick(0, 9);
  const auto coordinate = [&] { return pick(random) == 0 ? far(random) : near(random); };
  for (int trial = 0; trial < 4000; ++trial) {
    const int x1 = coordinate(), y1 = coordinate();
    // About one line in ten is made exactly vertical and one in ten exactly horizontal, which
    // chance would rarely give; now and then both meet in a single point.
    const int x2 = pick(random) == 0 ? x1 : coordinate(), y2 = pick(random) == 1 ? y1 : coordinate();
    ours.fill(Qt::black);
    painters.fill(Qt::black);
    DrawCosmeticLine(rows, x1, y1, x2, y2, qRgb(255, 0, 0));
    QPainter painter(&painters);
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transformation.
    QPen pen(QColor(255, 0, 0), 0);
    // Both caps are held against the same line of ours, so the choice between them must not
    // matter.
    pen.setCapStyle(trial % 2 ? Qt::RoundCap : Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    // The painter has to finish before its image is compared, and before the next turn fills it.
    painter.end();
    ASSERT_EQ(ours, painters) << "from " << x1 << ", " << y1 << " to " << x2 << ", " << y2;
  }
}

// A metafile keeps a record for every pixel and every segment, in the order
// a pixel or a segment at a time draws them, and switches the pen where the
// selection's runs begin and end.
TEST(BulkRecords, AreThoseOfSingleCalls) {
  DrawingTools tools = DistinctTools();
  // Size 2 stamps five pixels for each point, so the order within a pattern is compared as well as
  // the order of the points.
  tools.wPointSize = 2;
  const PlotView view{tools, Rects(0, 100, 0, 100), RECT{0, 0, 100, 100}, kRectPlot, kRectData, kDegree, 0};
  Graph graph;
  MarkedRuns(graph);
  // Edit mode takes the drawing through points and line mode through segments; the marked runs
  // make both change colour on the way.
  for (unsigned mode : {kEditMode, kLineMode}) {
    graph.setmode(mode);
    MetafileDC bulk, singleRecords;
    SingleCalls single(singleRecords);
    drawgraph(bulk, graph, view, 0);
    drawgraph(single, graph, view, 0);
    // Stops the test on a difference, because the loop below indexes both lists by the length of
    // the first.
    ASSERT_EQ(bulk.records().size(), singleRecords.records().size());
    for (std::size_t i = 0; i < bulk.records().size(); ++i) {
      EXPECT_EQ(bulk.records()[i].function, singleRecords.records()[i].function) << i;
      EXPECT_EQ(bulk.records()[i].params, singleRecords.records()[i].params) << i;
    }
  }
}

TEST(BulkRecords, StampPositionByPositionAndRunFromTheCurrentPosition) {
  RecordingPlatform rec;
  const std::unique_ptr<DeviceContext> dc = rec.getDC(0);
  const POINT positions[] = {{10, 20}, {-3, 7}}, pattern[] = {{0, 0}, {1, -1}};
  // All pixels of the pattern come out at one position before the next begins: (10, 20), (11, 19),
  // then (-3, 7), (-2, 6).
  dc->stampPattern(positions, pattern, kOther);
  dc->moveTo(5, 6);
  // The run starts at (5, 6), where moveTo left the position, so three points give three segments.
  // The repeated (7, 8) keeps its segment without length.
  const POINT line[] = {{7, 8}, {7, 8}, {-2, 9}};
  dc->polylineTo(line);
  std::vector<std::vector<int>> calls;
  // The first number is 1 for a pixel and 0 for a line. moveTo leaves no entry of its own.
  for (const RecordedDraw& d : rec.drawing) calls.push_back({d.op == "pixel", d.a, d.b, d.c, d.d});
  EXPECT_EQ(calls, (std::vector<std::vector<int>>{{1, 10, 20, 0, 0}, {1, 11, 19, 0, 0}, {1, -3, 7, 0, 0}, {1, -2, 6, 0, 0},
                                                   {0, 5, 6, 7, 8}, {0, 7, 8, 7, 8}, {0, 7, 8, -2, 9}}));
}

// The axes as drawing calls, read back from a recording context.
class GridRecordTest : public ::testing::Test {
 protected:
  // The line size is not that of one pixel, so the width of 1 found on the axes must come from the
  // grid pen. rec is declared before dc, which is made from it here and destroyed ahead of it.
  GridRecordTest() : tools(DistinctTools(178)), dc(rec.getDC(0)) {}
  PlotView view() const { return PlotView{tools, Rects(0, 1, 0, 1), RECT{110, 30, 530, 450}, 55, 56, kDegree, 0}; }
  RecordingPlatform rec;
  DrawingTools tools;
  std::unique_ptr<DeviceContext> dc;
};

// The circle has to come first: an ellipse is filled with the selected brush and would cover lines
// drawn before it. The lines cross at (320, 240) and reach from edge to edge of the circle's box.
TEST_F(GridRecordTest, PolarAxesAreACircleAndTwoLines) {
  Grid(Rects(110, 530, 450, 30), Points(320, 240, 0, 0), 55, 56).draw(*dc, view());
  ASSERT_EQ(rec.drawing.size(), 3u);
  const RecordedDraw& circle = rec.drawing[0];
  EXPECT_EQ(circle.op, "ellipse");
  EXPECT_EQ((std::vector<int>{circle.a, circle.b, circle.c, circle.d}), (std::vector<int>{110, 30, 530, 450}));
  EXPECT_EQ(circle.color, Colour(tools.RGBGrid));
  EXPECT_EQ(dc->currentBrush(), tools.hBrush);
  const RecordedDraw& vertical = rec.drawing[1];
  EXPECT_EQ((std::vector<int>{vertical.a, vertical.b, vertical.c, vertical.d}), (std::vector<int>{320, 30, 320, 450}));
  const RecordedDraw& horizontal = rec.drawing[2];
  EXPECT_EQ((std::vector<int>{horizontal.a, horizontal.b, horizontal.c, horizontal.d}), (std::vector<int>{110, 240, 530, 240}));
  for (const RecordedDraw& d : rec.drawing) EXPECT_EQ(d.width, 1);
  EXPECT_EQ(dc->currentPen(), tools.hGridPen);
}

// The crossing at (200, 230) is not the middle of the area, so each line has to take its fixed
// coordinate from the crossing and its ends from the area.
TEST_F(GridRecordTest, RectangularAxesAreTwoLinesThroughTheCrossing) {
  Grid(Rects(60, 620, 440, 20), Points(200, 230, 0, 0), 54, 56).draw(*dc, view());
  ASSERT_EQ(rec.drawing.size(), 2u);
  EXPECT_EQ(rec.drawing[0].op, "line");
  EXPECT_EQ((std::vector<int>{rec.drawing[0].a, rec.drawing[0].b, rec.drawing[0].c, rec.drawing[0].d}),
            (std::vector<int>{200, 20, 200, 440}));
  EXPECT_EQ((std::vector<int>{rec.drawing[1].a, rec.drawing[1].b, rec.drawing[1].c, rec.drawing[1].d}),
            (std::vector<int>{60, 230, 620, 230}));
}

TEST_F(GridRecordTest, UnknownPlotTypeDrawsNoAxes) {
  Grid(Rects(60, 620, 440, 20), Points(200, 230, 0, 0), 53, 56).draw(*dc, view());
  EXPECT_TRUE(rec.drawing.empty());
}

// Data (0, 0) lands on pixel (0, 100), and point size 3 as the radius gives the box from (-3, 97)
// to (3, 103).
TEST_F(GridRecordTest, CirclizedGraphBecomesOutlinelessEllipses) {
  Graph graph;
  graph.addpoint(Points(0, 0, 0, 0));
  tools.wPointSize = 3;
  PlotView v{tools, Rects(0, 10, 0, 10), RECT{0, 0, 100, 100}, 54, 56, kDegree, 0};
  drawgraph(*dc, graph, v, 1);
  ASSERT_EQ(rec.drawing.size(), 1u);
  EXPECT_EQ(rec.drawing[0].op, "ellipse");
  EXPECT_EQ((std::vector<int>{rec.drawing[0].a, rec.drawing[0].b, rec.drawing[0].c, rec.drawing[0].d}),
            (std::vector<int>{-3, 97, 3, 103}));
  // Width 0 in the record stands for no outline. The graph's mode was not set, so the brush
  // checked next is the one for the mode a new graph starts in.
  EXPECT_EQ(rec.drawing[0].width, 0);
  EXPECT_EQ(dc->currentBrush(), tools.hInsrtBrush);
}

}  // namespace

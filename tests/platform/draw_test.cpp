/*
 * Draws points, circles, graphs, axes and backgrounds and checks what comes out, in two ways.
 * ImageTest and the fixtures built on it paint on a small image, and its helpers collect the
 * coordinates of pixels by colour, so a test can name the exact pixels it expects. GridRecordTest
 * draws on a recording context instead and compares the calls with their coordinates, pens and
 * brushes. Drawing and reading take turns on the image: canvas() opens a context when there is
 * none, and a read closes it. The image keeps its pixels between contexts, so later steps of a
 * test paint over earlier ones.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <set>
#include <utility>

#include "core/graph.h"
#include "platform/qt/imagedc.h"
#include "platform/recording/recording.h"
#include "view/draw.h"
#include "view/mapping.h"
#include "view/plotview.h"

namespace {

using Pixel = std::pair<int, int>;

// This grey must differ from every colour in DistinctTools and from kOther, because drawn() takes
// a pixel that still holds it as untouched.
constexpr COLORREF kCanvas = RGB(64, 64, 64);  // what the image holds before anything is drawn
constexpr COLORREF kOther = RGB(0x12, 0x34, 0x56);

// Every colour of the tools is different, so that a pixel tells who drew it.
DrawingTools DistinctTools(std::uint16_t lineSize = 176) {
  // create() comes last, after the colours and the line size it is to work from have been set.
  DrawingTools t;
  t.RGBLine = RGB(255, 0, 0);
  t.RGBPoint = RGB(255, 255, 0);
  t.RGBEdit = RGB(255, 0, 255);
  t.RGBSelect = RGB(0, 255, 0);
  t.RGBBckgrnd = RGB(0, 0, 128);
  t.RGBGrid = RGB(255, 255, 255);
  t.RGBFunct = RGB(0, 255, 255);
  t.wLineSize = lineSize;
  t.create();
  return t;
}

// The step through unsigned long picks the conversion of ColorRefs; that type can be wider than a
// COLORREF, hence the second cast.
COLORREF Colour(const ColorRefs& c) { return static_cast<COLORREF>(static_cast<unsigned long>(c)); }

// A 100 x 100 image on which data (x, y) in 0 ... 100 lands on pixel (x, 100 - y).
class ImageTest : public ::testing::Test {
 protected:
  explicit ImageTest(std::uint16_t lineSize = 176) : tools(DistinctTools(lineSize)), image(100, 100, QImage::Format_RGB32) {
    // A new QImage holds uninitialized pixels, so without this fill drawn() would report noise.
    image.fill(QColor(GetRValue(kCanvas), GetGValue(kCanvas), GetBValue(kCanvas)));
  }
  PlotView view() const { return PlotView{tools, Rects(0, 100, 0, 100), RECT{0, 0, 100, 100}, 54, 56, kDegree, 0}; }

  // The context to draw on; reading a pixel ends it, drawing again opens a new one.
  DeviceContext& canvas() {
    // Successive draws share one context and so the pen and brush selected in it, until a read
    // closes it.
    if (!dc) dc = MakeImageDC(image);
    return *dc;
  }
  // Ends the drawing and reads a pixel back.
  COLORREF at(int x, int y) {
    // This destroys the context, so a reference taken from canvas() earlier must not be used after
    // a read; call canvas() again instead.
    dc.reset();
    // QRgb and COLORREF keep red and blue in opposite places, so the colour is rebuilt channel by
    // channel.
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
  }
  // Only exact matches count, so a blended edge pixel would be missing from the set.
  std::set<Pixel> pixelsOf(COLORREF c) {
    std::set<Pixel> found;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (at(x, y) == c) found.insert({x, y});
    return found;
  }
  // Takes in pixels of whatever colour. When this equals pixelsOf(c), the drawing used c and
  // nothing else.
  std::set<Pixel> drawn() {
    std::set<Pixel> found;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (at(x, y) != kCanvas) found.insert({x, y});
    return found;
  }
  // Points at pixels (10, 50), (30, 50) ... (90, 50), the given ones marked.
  void fiveInARow(unsigned mode, std::initializer_list<int> marked) {
    // Index i lands on pixel (10 + 20 * i, 50): index 2 is at x = 50 and index 3 at x = 70.
    for (int i = 0; i < 5; ++i) graph.addpoint(Points(10.0f + 20 * i, 50, 0, 0));
    // The order matters: the point marked last becomes the current one, which drawsel and
    // undrawsel work on.
    for (int i : marked) graph.selectpoint(i);
    graph.setmode(mode);
  }

  DrawingTools tools;
  QImage image;
  // Declared after image so that it is destroyed before it: the context paints on the image and
  // has to end first.
  std::unique_ptr<DeviceContext> dc;
  Graph graph;
};

// The pixels a point of one size must set. covers() is asked about offsets from the centre, and
// count states their number separately, so that a slip in covers() shows up as well.
struct PatternCase {
  int size;
  std::function<bool(int, int)> covers;
  std::size_t count;
};

class PointPatternTest : public ImageTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(PointPatternTest, SetsExactlyThePatternsPixels) {
  // The position is in pixels here, with no view to map it. The fraction is cut off, not rounded:
  // (40.7, 30.2) must centre on (40, 30), while rounding would give column 41.
  drawpoint(canvas(), Points(40.7f, 30.2f, 0, 0), tools.RGBSelect, GetParam().size, 0, tools);
  std::set<Pixel> expected;
  // Four pixels each way is enough, as the widest pattern reaches three from its centre.
  for (int dy = -4; dy <= 4; ++dy)
    for (int dx = -4; dx <= 4; ++dx)
      if (GetParam().covers(dx, dy)) expected.insert({40 + dx, 30 + dy});
  EXPECT_EQ(expected.size(), GetParam().count);
  // The first comparison catches stray pixels of any colour, the second a pattern drawn in the
  // wrong one.
  EXPECT_EQ(drawn(), expected);
  EXPECT_EQ(pixelsOf(Colour(tools.RGBSelect)), expected);
}

// For the sizes on either side of the valid 1 to 4, where drawpoint sets nothing at all.
bool None(int, int) { return false; }
int Manhattan(int dx, int dy) { return std::abs(dx) + std::abs(dy); }

INSTANTIATE_TEST_SUITE_P(
    Sizes, PointPatternTest,
    ::testing::Values(PatternCase{0, None, 0}, PatternCase{1, [](int dx, int dy) { return dx == 0 && dy == 0; }, 1},
                      PatternCase{2, [](int dx, int dy) { return Manhattan(dx, dy) <= 1; }, 5},
                      PatternCase{3, [](int dx, int dy) { return Manhattan(dx, dy) <= 2; }, 13},
                      PatternCase{4,
                                  [](int dx, int dy) {
                                    // A 5 x 5 square gives 25 pixels, and the four tips three away
                                    // on the axes make it 29.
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

// Points::draw differs from drawpoint outside the sizes: 7 and 0 still leave one pixel each. Size
// 3 between them gives its usual 13, of which (42, 40) is the right tip.
TEST_F(ImageTest, PointDrawFallsBackToOnePixelOutsideTheSizes) {
  Points(20, 20, 0, 0).draw(canvas(), 7, Colour(tools.RGBPoint));
  Points(60, 60, 0, 0).draw(canvas(), 0, Colour(tools.RGBPoint));
  Points(40, 40, 0, 0).draw(canvas(), 3, Colour(tools.RGBPoint));
  const std::set<Pixel> lit = pixelsOf(Colour(tools.RGBPoint));
  EXPECT_EQ(lit.size(), 1u + 1u + 13u);
  EXPECT_TRUE(lit.count({20, 20}) && lit.count({60, 60}) && lit.count({42, 40}));
}

// The colours are functions of the tools because the tools exist only once the fixture of the
// running test is built, after this table.
struct CircleCase {
  const char* name;
  std::function<ColorRefs(const DrawingTools&)> colour;
  std::function<COLORREF(const DrawingTools&)> inside;
  bool outlined;
};

class CircleTest : public ImageTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleTest, ChoosesFillAndOutlineByColour) {
  // 20 is the radius: (50, 35) is 15 from the centre and filled, while (50, 75) is 25 away and
  // untouched.
  Circle(canvas(), Points(50, 50, 0, 0), 20, GetParam().colour(tools), tools);
  EXPECT_EQ(at(50, 50), GetParam().inside(tools));
  EXPECT_EQ(at(50, 35), GetParam().inside(tools));
  EXPECT_EQ(at(50, 75), kCanvas);  // outside the bounding square's radius
  // A thin circle of radius 20 has roughly 113 pixels, so the bound of 80 leaves room for how the
  // outline is rasterized and still rules out stray pixels.
  const std::size_t outline = pixelsOf(Colour(tools.RGBGrid)).size();
  if (GetParam().outlined)
    EXPECT_GT(outline, 80u);
  else
    EXPECT_EQ(outline, 0u);
}

ColorRefs Grids(const DrawingTools& t) { return t.RGBGrid; }
COLORREF Background(const DrawingTools& t) { return Colour(t.RGBBckgrnd); }

// The selection, edit and point colours fill the disc with themselves and get no outline. Every
// other colour in the table, the grid's own, the null colour and one foreign to the tools
// included, gives a background disc with a grid-coloured outline.
INSTANTIATE_TEST_SUITE_P(
    Colours, CircleTest,
    ::testing::Values(
        CircleCase{"Select", [](const DrawingTools& t) { return t.RGBSelect; }, [](const DrawingTools& t) { return Colour(t.RGBSelect); }, false},
        CircleCase{"Edit", [](const DrawingTools& t) { return t.RGBEdit; }, [](const DrawingTools& t) { return Colour(t.RGBEdit); }, false},
        CircleCase{"Point", [](const DrawingTools& t) { return t.RGBPoint; }, [](const DrawingTools& t) { return Colour(t.RGBPoint); }, false},
        CircleCase{"Grid", Grids, Background, true},
        CircleCase{"Null", [](const DrawingTools&) { return RGBNull; }, Background, true},
        CircleCase{"Background", [](const DrawingTools& t) { return t.RGBBckgrnd; }, Background, true},
        CircleCase{"Other", [](const DrawingTools&) { return ColorRefs(kOther); }, Background, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTest, CirclizedPointsAreDiscsOfThePointSize) {
  // With the last flag set to 1 the size is a radius: for size 4, column 52 is inside the disc and
  // column 55 outside.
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
  graph.draw(canvas(), view(), 0, RGBNull);
  const std::set<Pixel> lit = drawn();
  // From x = 10 to x = 60 there are 51 pixels with both ends and 50 when the end pixel is left
  // out; either is accepted.
  EXPECT_GE(lit.size(), 50u);
  // Equal sets mean that the two points get no markers of their own in line mode.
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
  graph.draw(canvas(), view(), 0, RGBNull);
  EXPECT_TRUE(drawn().empty());
}

// The marked indexes 2 and 3 are the pixels at x = 50 and x = 70. RGBNull as the last argument
// leaves the choice of colour to the mode and the marks.
TEST_F(ImageTest, EditModeShowsMarkedPointsInTheSelectionColour) {
  fiveInARow(kEditMode, {2, 3});
  graph.draw(canvas(), view(), 0, RGBNull);
  EXPECT_EQ(pixelsOf(Colour(tools.RGBSelect)), (std::set<Pixel>{{50, 50}, {70, 50}}));
  EXPECT_EQ(pixelsOf(Colour(tools.RGBEdit)), (std::set<Pixel>{{10, 50}, {30, 50}, {90, 50}}));
}

// Insert mode ignores the marks: all five pixels have the point colour and none the selection
// colour.
TEST_F(ImageTest, InsertModeShowsMarkedPointsLikeTheOthers) {
  fiveInARow(kInsertMode, {2, 3});
  graph.draw(canvas(), view(), 0, RGBNull);
  EXPECT_EQ(pixelsOf(Colour(tools.RGBPoint)).size(), 5u);
  EXPECT_EQ(drawn().size(), 5u);
}

TEST_F(ImageTest, LineModeDrawsTheSegmentBetweenMarkedPointsInTheSelectionColour) {
  fiveInARow(kLineMode, {2, 3});
  graph.draw(canvas(), view(), 0, RGBNull);
  // x = 60 lies between indexes 2 and 3, both marked. The segments sampled at 20, 40 and 80 have
  // one marked end at most, which is not enough for the selection colour.
  EXPECT_EQ(at(60, 50), Colour(tools.RGBSelect));
  for (int x : {20, 40, 80}) EXPECT_EQ(at(x, 50), Colour(tools.RGBLine)) << x;
}

TEST_F(ImageTest, AnExplicitColourReplacesTheModesColour) {
  fiveInARow(kLineMode, {});
  graph.draw(canvas(), view(), 0, tools.RGBFunct);
  EXPECT_EQ(at(20, 50), Colour(tools.RGBFunct));
  // The second drawing goes over the line already there, so the pixel at (30, 50) must change from
  // the function colour to the other one.
  graph.setmode(kInsertMode);
  graph.draw(canvas(), view(), 0, ColorRefs(kOther));
  EXPECT_EQ(at(30, 50), kOther);
}

TEST_F(ImageTest, UnknownModeDrawsNothing) {
  // 27 is none of the modes, and both draw() and drawsel() must then leave the image alone, marks
  // or not.
  fiveInARow(27, {1});
  graph.draw(canvas(), view(), 0, RGBNull);
  graph.drawsel(canvas(), view());
  EXPECT_TRUE(drawn().empty());
}

TEST_F(ImageTest, TemporaryLinePenGoesAfterTheDrawing) {
  fiveInARow(kLineMode, {});
  // kOther belongs to no tool, so drawing the line needs a pen of its own. A known pen is selected
  // first to show that it is the current one again afterwards.
  const HPEN before = tools.hGridPen;
  canvas().selectPen(before);
  graph.draw(canvas(), view(), 0, ColorRefs(kOther));
  // Has to come before at(), which closes the context whose pen is asked for.
  EXPECT_EQ(canvas().currentPen(), before);
  EXPECT_EQ(at(20, 50), kOther);
}

class WideLineTest : public ImageTest {
 protected:
  // Lines come out four pixels wide with 179, against one pixel with the default of 176.
  WideLineTest() : ImageTest(179) {}
};

TEST_F(WideLineTest, GridPenStaysOnePixelAtLineWidthFour) {
  Grid(Rects(0, 100, 100, 0), Points(50, 50, 0, 0), 54, 56).draw(canvas(), view());
  graph.addpoint(Points(10, 20, 0, 0));
  graph.addpoint(Points(40, 20, 0, 0));
  graph.setmode(kLineMode);
  graph.draw(canvas(), view(), 0, RGBNull);
  std::size_t gridInRow = 0, lineInColumn = 0;
  // Row 30 meets only the vertical axis at x = 50, and column 25 meets the graph's line at data y
  // = 20, around row 80. Each count is thus the width of one line.
  for (int x = 0; x < 100; ++x) gridInRow += at(x, 30) == Colour(tools.RGBGrid);
  for (int y = 0; y < 100; ++y) lineInColumn += at(25, y) == Colour(tools.RGBLine);
  EXPECT_EQ(gridInRow, 1u);
  EXPECT_EQ(at(50, 30), Colour(tools.RGBGrid));
  EXPECT_EQ(lineInColumn, 4u);
}

// What the current point's pixel holds after drawsel and then after undrawsel, in one mode.
struct SelectionCase {
  unsigned mode;
  std::function<COLORREF(const DrawingTools&)> drawn, undrawn;
};

class SelectionMarkTest : public ImageTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionMarkTest, DrawsUndrawsAndErasesTheCurrentPoint) {
  fiveInARow(GetParam().mode, {1});
  graph.drawsel(canvas(), view());
  EXPECT_EQ(at(30, 50), GetParam().drawn(tools));
  EXPECT_EQ(drawn().size(), 1u);
  // The reads above closed the context but left the pixels, so undrawsel paints over the mark that
  // drawsel made.
  dc = MakeImageDC(image);
  graph.undrawsel(canvas(), view(), 0);
  EXPECT_EQ(at(30, 50), GetParam().undrawn(tools));
  dc = MakeImageDC(image);
  graph.drawsel(canvas(), view());
  graph.erasesel(canvas(), view(), -1);
  // Erasing paints the tools' background colour; it does not bring back the canvas grey.
  EXPECT_EQ(at(30, 50), Background(tools));
}

// Undrawing in edit mode shows the point as an unmarked one; in insert and line mode it paints the
// background.
INSTANTIATE_TEST_SUITE_P(
    Modes, SelectionMarkTest,
    ::testing::Values(
        SelectionCase{kInsertMode, [](const DrawingTools& t) { return Colour(t.RGBPoint); }, Background},
        SelectionCase{kEditMode, [](const DrawingTools& t) { return Colour(t.RGBSelect); }, [](const DrawingTools& t) { return Colour(t.RGBEdit); }},
        SelectionCase{kLineMode, [](const DrawingTools& t) { return Colour(t.RGBLine); }, Background}),
    [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(ImageTest, UndrawselOfMinusOneRedrawsEveryMarkedPoint) {
  fiveInARow(kEditMode, {0, 3, 1});
  // All three marked points, indexes 0, 1 and 3, are redrawn, and in the edit colour although they
  // are still marked.
  graph.undrawsel(canvas(), view(), -1);
  EXPECT_EQ(pixelsOf(Colour(tools.RGBEdit)), (std::set<Pixel>{{10, 50}, {30, 50}, {70, 50}}));
}

TEST_F(ImageTest, UndrawselOfAnyOtherNumberRedrawsOnlyTheCurrentPoint) {
  fiveInARow(kEditMode, {0, 3, 1});
  // The 3 is not taken as an index, though point 3 is marked: what is redrawn is index 1 at x =
  // 30, the last one selected.
  graph.undrawsel(canvas(), view(), 3);
  EXPECT_EQ(pixelsOf(Colour(tools.RGBEdit)), (std::set<Pixel>{{30, 50}}));
}

TEST_F(ImageTest, SelectionDrawingNeedsACurrentPoint) {
  fiveInARow(kEditMode, {2});
  // Without a current point even -1, which otherwise redraws every marked point, paints nothing.
  graph.unselectpoint(0);
  graph.drawsel(canvas(), view());
  graph.undrawsel(canvas(), view(), -1);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(ImageTest, EraseselLeavesAnUnmarkedCurrentPoint) {
  fiveInARow(kEditMode, {1});
  // Takes the marks off before the erase; erasesel must then leave the pixels alone.
  graph.unmark();
  graph.erasesel(canvas(), view(), -1);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(ImageTest, EraseselClampsTheIndex) {
  fiveInARow(kEditMode, {4});
  // 99 is far past the five points; what gets erased is the last point, the only marked one, at x
  // = 90.
  graph.erasesel(canvas(), view(), 99);
  EXPECT_EQ(pixelsOf(Background(tools)), (std::set<Pixel>{{90, 50}}));
}

TEST_F(ImageTest, MoveselMovesTheCurrentPointAndItsDrawing) {
  fiveInARow(kEditMode, {1});
  graph.draw(canvas(), view(), 0, RGBNull);
  // Data (40, 20) is pixel (40, 80). The old pixel is painted over with the background, and the
  // point stays marked and selected at its new place.
  graph.movesel(canvas(), view(), Points(40, 20, 0, 0));
  EXPECT_EQ(at(30, 50), Background(tools));
  EXPECT_EQ(at(40, 80), Colour(tools.RGBSelect));
  EXPECT_EQ(graph.getpoint(1), Points(40, 20, 0, 0));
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

TEST_F(ImageTest, BackgroundOfAnUnknownPlotTypeOnlyMeasures) {
  // The width 40000 comes back as 32767, the largest signed 16-bit value, and a plot type of 53
  // paints nothing.
  const RECT r = drawbackground(canvas(), 53, 40000, 100, tools);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(r.right, 32767);
}

// The axes as drawing calls, read back from a recording context.
class GridRecordTest : public ::testing::Test {
 protected:
  GridRecordTest() : tools(DistinctTools(178)), dc(rec.getDC(0)) {}
  PlotView view() const { return PlotView{tools, Rects(0, 1, 0, 1), RECT{110, 30, 530, 450}, 55, 56, kDegree, 0}; }
  // The platform is declared first because dc is made from it; in the reverse order of destruction
  // dc then goes before the tools and the platform.
  RecordingPlatform rec;
  DrawingTools tools;
  std::unique_ptr<DeviceContext> dc;
};

TEST_F(GridRecordTest, PolarAxesAreACircleAndTwoLines) {
  // Rects takes left, right, bottom, top, while the recorded ellipse reads left, top, right,
  // bottom; the same box therefore appears in two orders. The axes cross at its centre, (320,
  // 240).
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
  // The axes keep a width of 1 although the fixture asks for a line size other than the default.
  for (const RecordedDraw& d : rec.drawing) EXPECT_EQ(d.width, 1);
  EXPECT_EQ(dc->currentPen(), tools.hGridPen);
}

TEST_F(GridRecordTest, RectangularAxesAreTwoLinesThroughTheCrossing) {
  // The crossing is off centre on purpose: the vertical line must run at x = 200 over the full
  // height, the horizontal one at y = 230 over the full width.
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

TEST_F(GridRecordTest, CirclizedGraphBecomesOutlinelessEllipses) {
  Graph graph;
  graph.addpoint(Points(0, 0, 0, 0));
  tools.wPointSize = 3;
  // Data 0 ... 10 covers 100 pixels, so the point (0, 0) lands on pixel (0, 100). With a radius of
  // 3 its box is (-3, 97) to (3, 103), partly outside the plot and not clipped.
  PlotView v{tools, Rects(0, 10, 0, 10), RECT{0, 0, 100, 100}, 54, 56, kDegree, 0};
  graph.draw(*dc, v, 1, RGBNull);
  ASSERT_EQ(rec.drawing.size(), 1u);
  EXPECT_EQ(rec.drawing[0].op, "ellipse");
  EXPECT_EQ((std::vector<int>{rec.drawing[0].a, rec.drawing[0].b, rec.drawing[0].c, rec.drawing[0].d}),
            (std::vector<int>{-3, 97, 3, 103}));
  EXPECT_EQ(rec.drawing[0].width, 0);
  EXPECT_EQ(dc->currentBrush(), tools.hInsrtBrush);
}

}  // namespace

// The metafile context: what it writes (headers, tools, shapes) is what the
// format says, and the reader finds in it the points that were drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "clipboard/clipcopy.h"
#include "clipboard/metafilereader.h"
#include "core/graph.h"
#include "platform/metafile.h"
#include "view/mapping.h"
#include "view/plotview.h"
#include "view/tools.h"

namespace {

std::uint32_t Word(const std::vector<unsigned char>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t DWord(const std::vector<unsigned char>& b, std::size_t at) { return Word(b, at) | (Word(b, at + 2) << 16); }

int CountOf(const MetafileDC& dc, std::uint16_t code) {
  int n = 0;
  for (const MetaRecord& r : dc.records()) n += r.function == code;
  return n;
}

TEST(MetafileWriterTest, HeadersNameTheBoxTheSizesAndTheObjects) {
  MetafileDC dc;
  dc.setWindowExt(640, 480);
  dc.selectPen(CreatePen(PenStyle::Solid, 2, RGB(255, 0, 0)));
  dc.selectBrush(CreateSolidBrush(RGB(0, 0, 255)));
  dc.moveTo(1, 2);
  dc.lineTo(3, 4);
  const std::vector<unsigned char> b = PlaceableMetafile(dc, 640, 480);
  ASSERT_GE(b.size(), 40u);
  EXPECT_EQ(DWord(b, 0), 0x9AC6CDD7u);
  EXPECT_EQ(Word(b, 10), 640u);  // right
  EXPECT_EQ(Word(b, 12), 480u);  // bottom
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < 20; i += 2) sum ^= Word(b, i);
  EXPECT_EQ(Word(b, 20), sum);
  EXPECT_EQ(Word(b, 22 + 2), 9u);                       // header words
  EXPECT_EQ(DWord(b, 22 + 6), (b.size() - 22) / 2);     // the metafile's size in words
  EXPECT_EQ(Word(b, 22 + 10), 2u);                      // a pen and a brush
  EXPECT_EQ(DWord(b, 22 + 12), 8u);                     // CreatePenIndirect is the largest record
  // The records: window extent (y, x), the pen (style, width, 0, colour), its selection.
  EXPECT_EQ(Word(b, 40 + 4), 0x020Cu);
  EXPECT_EQ(Word(b, 40 + 6), 480u);
  EXPECT_EQ(Word(b, 40 + 8), 640u);
  EXPECT_EQ(Word(b, 50 + 4), 0x02FAu);
  EXPECT_EQ(Word(b, 50 + 8), 2u);
  EXPECT_EQ(DWord(b, 50 + 12), 0x0000FFu);
  // The end record closes it.
  EXPECT_EQ(DWord(b, b.size() - 6), 3u);
  EXPECT_EQ(Word(b, b.size() - 2), 0u);
}

TEST(MetafileWriterTest, AToolIsWrittenOnlyWhenItChanges) {
  MetafileDC dc;
  const HPEN red = CreatePen(PenStyle::Solid, 1, RGB(255, 0, 0));
  const HPEN alsoRed = CreatePen(PenStyle::Solid, 1, RGB(255, 0, 0));
  dc.selectPen(red);
  dc.selectPen(alsoRed);
  dc.selectPen(nullptr);
  dc.selectPen(CreatePen(PenStyle::Null, 3, RGB(1, 2, 3)));
  EXPECT_EQ(CountOf(dc, META_CREATEPENINDIRECT), 2);
  EXPECT_EQ(CountOf(dc, META_DELETEOBJECT), 1);
  EXPECT_EQ(dc.objectCount(), 2);  // the freed slot is used again
}

TEST(MetafileWriterTest, TheReaderFindsWhatWasDrawn) {
  MetafileDC dc;
  dc.setWindowExt(300, 200);
  dc.selectBrush(CreateSolidBrush(RGB(0, 0, 0)));
  dc.rectangle(0, 0, 300, 200);
  dc.moveTo(10, 20);
  dc.lineTo(30, 40);
  dc.ellipse(100, 50, 110, 60);
  dc.setPixel(7, 8, RGB(1, 1, 1));
  const MetafileScan scan = ReadMetafile(PlaceableMetafile(dc, 300, 200));
  ASSERT_EQ(scan.outcome, MetafileScan::Outcome::Read);
  const std::vector<Points> expected = {Points(10, 20, 0, 0), Points(30, 40, 0, 0), Points(105, 55, 0, 0), Points(7, 8, 0, 0)};
  EXPECT_EQ(scan.points, expected);
  EXPECT_EQ(scan.winext, Points(300, 200, 0, 0));
  EXPECT_EQ(scan.szBuffer, "The following commands were skipped: CreateBrushIndirect SelectObject Rectangle ");
}

// The plot of three points: the background, the two axes and one filled
// circle per point, the circles centred where the points are drawn.
TEST(MetafileWriterTest, ThePlotIsBackgroundAxesAndOneCirclePerPoint) {
  DrawingTools tools;
  tools.create();
  const PlotView view{tools, Rects(0, 10, 0, 10), RECT{0, 0, 100, 100}, kRectPlot, kRectData, kDegree, 0};
  const Grid grid(Rects(0, 100, 100, 0), Points(0, 100, 0, 0), kRectPlot, kRectData);
  Graph graph;
  for (float x : {1.0f, 5.0f, 9.0f}) graph.addpoint(Points(x, x, 0, 0));
  const MetafileScan scan = ReadMetafile(PlotMetafile(graph, grid, view, 100, 100));
  ASSERT_EQ(scan.outcome, MetafileScan::Outcome::Read);
  ASSERT_EQ(scan.points.size(), 4u + 3u);  // two axes of two ends, then the circles
  for (int i = 0; i < 3; ++i) {
    const Points centre = Point2Screen(graph.getpoint(i), view);
    EXPECT_NEAR(scan.points[4 + static_cast<std::size_t>(i)].x, centre.x, 1) << i;
    EXPECT_NEAR(scan.points[4 + static_cast<std::size_t>(i)].y, centre.y, 1) << i;
  }
  EXPECT_NE(scan.szBuffer.find("Rectangle "), std::string::npos);
}

}  // namespace

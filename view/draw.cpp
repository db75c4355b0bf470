#include "view/draw.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "core/graph.h"
#include "view/mapping.h"
#include "view/plotview.h"

namespace {

// The point patterns, ring by ring, as offsets from the point's pixel; size
// n uses the first kPatternLength[n] offsets.
constexpr POINT kPattern[] = {
    {0, 0},                                                                   // size 1
    {-1, 0}, {1, 0}, {0, -1}, {0, 1},                                         // size 2: a plus
    {-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1},     // size 3: a diamond
    {-3, 0}, {3, 0}, {0, -3}, {0, 3},                                         // size 4: the 5 x 5 square
    {-1, -2}, {1, -2}, {-1, 2}, {1, 2}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1},   //   with the axis tips
    {-2, -2}, {2, -2}, {-2, 2}, {2, 2},
};
// Running totals of the rings above: 1, 1 + 4 = 5, 5 + 8 = 13, 13 + 16 = 29. A ring added or
// reordered in kPattern needs its total changed here.
constexpr int kPatternLength[] = {0, 1, 5, 13, 29};

// No pixels for a size outside 1 ... 4.
std::span<const POINT> Pattern(int size) {
  if (size < 1 || size > 4) return {};
  return std::span(kPattern).first(static_cast<std::size_t>(kPatternLength[size]));
}

void DrawPattern(DeviceContext& dc, const Points& p, COLORREF color, int size) {
  const POINT at{static_cast<std::int16_t>(PixelTrunc(p.x)), static_cast<std::int16_t>(PixelTrunc(p.y))};
  dc.stampPattern(std::span(&at, 1), Pattern(size), color);
}

COLORREF Colour(const ColorRefs& c) { return static_cast<COLORREF>(static_cast<unsigned long>(c)); }

// The pixel positions of a whole graph, gathered in a buffer kept from one
// drawing to the next. A drawing begun while another gathers (a repaint under
// the mapping's error message) finds the buffer taken and makes its own.
class ScreenPixels {
 public:
  ScreenPixels(std::span<const Points> points, const PlotView& view) : pixels(std::exchange(spare, {})) {
    PointsToPixels(points, view, pixels);
  }
  ~ScreenPixels() { spare = std::move(pixels); }
  ScreenPixels(const ScreenPixels&) = delete;
  ScreenPixels& operator=(const ScreenPixels&) = delete;

  std::span<const POINT> run(std::size_t begin, std::size_t end) const { return std::span(pixels).subspan(begin, end - begin); }

 private:
  static thread_local std::vector<POINT> spare;
  std::vector<POINT> pixels;
};

thread_local std::vector<POINT> ScreenPixels::spare;

// Calls draw(begin, end, kind) for each longest run [begin, end) of the
// indices 0 ... count - 1 that kindOf gives the same kind.
template <class KindOf, class Draw>
void ForEachRun(std::size_t count, KindOf kindOf, Draw draw) {
  for (std::size_t begin = 0, end; begin < count; begin = end) {
    const bool kind = kindOf(begin);
    for (end = begin + 1; end < count && kindOf(end) == kind; ++end) {
    }
    draw(begin, end, kind);
  }
}

const HBRUSH& CircleBrush(const std::optional<ColorRefs>& color, const DrawingTools& t) {
  if (color == t.RGBBckgrnd) return t.hBrush;
  if (color == t.RGBPoint) return t.hInsrtBrush;
  if (color == t.RGBEdit) return t.hEditBrush;
  if (color == t.RGBSelect) return t.hSelBrush;
  return t.hBrush;
}

const HPEN& CirclePen(const std::optional<ColorRefs>& color, const DrawingTools& t) {
  if (color == t.RGBEdit || color == t.RGBSelect || color == t.RGBPoint) return t.hNullPen;
  return t.hGridPen;
}

// The colour a mode gives, one per mode in the order insert, edit, line;
// nothing for a mode the graph does not know.
const ColorRefs* ModeColour(unsigned mode, const ColorRefs& insert, const ColorRefs& edit, const ColorRefs& line) {
  // The result is the address of an argument, so callers must pass objects that live on, as they
  // do here with members of the tools, and not temporaries.
  if (mode == kInsertMode) return &insert;
  if (mode == kEditMode) return &edit;
  if (mode == kLineMode) return &line;
  return nullptr;
}

// The line pen made for a colour, when the tools hold none of that colour.
HPEN LinePen(const ColorRefs& color, const DrawingTools& t) {
  if (color == t.RGBLine) return t.hPen;
  if (color == t.RGBFunct) return t.hFunctPen;
  if (color == t.RGBSelect) return t.hSelPen;
  if (color == t.RGBBckgrnd) return t.hBckgrndPen;
  return nullptr;
}

void MoveToScreen(DeviceContext& dc, const Points& s) { dc.moveTo(PixelTrunc(s.x), PixelTrunc(s.y)); }

// The polyline through the points; a segment between two marked points in
// the selection pen. The pen is switched only where the kind of segment changes.
void DrawLines(DeviceContext& dc, const Graph& graph, const PlotView& view, const ColorRefs& color) {
  const DrawingTools& t = view.tools;
  const HPEN toolPen = LinePen(color, t);
  const HPEN pen = toolPen ? toolPen : CreatePen(PenStyle::Solid, t.lineWidth(), static_cast<unsigned long>(color));
  const HPEN before = dc.selectPen(pen);
  MoveToScreen(dc, Point2Screen(graph.getpoint(0), view));
  if (graph.numelements() > 1) {
    const Points* p = graph.points();
    const auto segments = static_cast<std::size_t>(graph.numelements() - 1);
    const ScreenPixels ends(std::span(p + 1, segments), view);  // segment i ends at ends[i]
    bool inSelection = false;
    ForEachRun(
        segments, [p](std::size_t i) { return p[i].w != 0 && p[i + 1].w != 0; },
        [&](std::size_t begin, std::size_t end, bool marked) {
          if (marked != inSelection) dc.selectPen(marked ? t.hSelPen : pen);
          inSelection = marked;
          dc.polylineTo(ends.run(begin, end));
        });
  }
  if (!toolPen) dc.selectPen(before);  // the pen made for this call goes with it
}

// Every point's pattern; in edit mode the marked ones in the selection colour.
void DrawPatterns(DeviceContext& dc, const Graph& graph, const PlotView& view, const ColorRefs& color) {
  const DrawingTools& t = view.tools;
  const Points* p = graph.points();
  const auto count = static_cast<std::size_t>(graph.numelements());
  const ScreenPixels at(std::span(p, count), view);
  const bool showMarks = graph.mode() == kEditMode;
  ForEachRun(
      count, [p, showMarks](std::size_t i) { return showMarks && p[i].w != 0; },
      [&](std::size_t begin, std::size_t end, bool marked) {
        dc.stampPattern(at.run(begin, end), Pattern(t.wPointSize), Colour(marked ? t.RGBSelect : color));
      });
}

}  // namespace

void drawpoint(DeviceContext& dc, const Points& p, const ColorRefs& color, int size, int bCircle,
               const DrawingTools& tools) {
  if (bCircle)
    Circle(dc, p, static_cast<float>(size), color, tools);
  else
    DrawPattern(dc, p, Colour(color), size);
}

void Circle(DeviceContext& dc, const Points& center, float radius, const std::optional<ColorRefs>& color,
            const DrawingTools& tools) {
  dc.selectBrush(CircleBrush(color, tools));
  dc.selectPen(CirclePen(color, tools));
  dc.ellipse(PixelTrunc(center.x - radius), PixelTrunc(center.y - radius), PixelTrunc(center.x + radius),
             PixelTrunc(center.y + radius));
}

RECT drawbackground(DeviceContext& dc, unsigned PlotType, int cxClient, int cyClient, const DrawingTools& tools) {
  dc.selectBrush(tools.hBrush);
  dc.selectPen(tools.hNullPen);
  // The null pen keeps the rectangle free of a border. For other plot types nothing is filled, but
  // the brush and pen are still selected and the client area is still returned.
  if (PlotType == kRectPlot || PlotType == kPolarPlot) dc.rectangle(0, 0, cxClient, cyClient);
  return static_cast<RECT>(Rects(0, static_cast<float>(cxClient), static_cast<float>(cyClient), 0));
}

void drawpixelpoint(DeviceContext& dc, const Points& p, int pointSize, COLORREF color) {
  DrawPattern(dc, p, color, pointSize >= 1 && pointSize <= 4 ? pointSize : 1);
}

void Grid::draw(DeviceContext& dc, const PlotView& view) const {
  dc.selectPen(view.tools.hGridPen);
  if (plottype != kRectPlot && plottype != kPolarPlot) return;
  if (plottype == kPolarPlot) {
    const float radius = std::min({std::fabs(point.x - rect.left), std::fabs(rect.right - point.x),
                                   std::fabs(point.y - rect.top), std::fabs(rect.bottom - point.y)});
    Circle(dc, point, radius, std::nullopt, view.tools);
  }
  dc.moveTo(PixelTrunc(point.x), PixelTrunc(rect.top));
  dc.lineTo(PixelTrunc(point.x), PixelTrunc(rect.bottom));
  dc.moveTo(PixelTrunc(rect.left), PixelTrunc(point.y));
  dc.lineTo(PixelTrunc(rect.right), PixelTrunc(point.y));
}

void drawgraph(DeviceContext& dc, const Graph& graph, const PlotView& view, int bCirclize, const std::optional<ColorRefs>& color) {
  const DrawingTools& t = view.tools;
  const unsigned mode = graph.mode();
  const ColorRefs* modeColour = ModeColour(mode, t.RGBPoint, t.RGBEdit, t.RGBLine);
  if (!modeColour) return;
  const ColorRefs& c = color ? *color : *modeColour;
  if (mode == kLineMode) {
    DrawLines(dc, graph, view, c);
    return;
  }
  if (!bCirclize) {
    DrawPatterns(dc, graph, view, c);
    return;
  }
  const Points* points = graph.points();
  for (std::int32_t i = 0; i < graph.numelements(); ++i) {
    const Points& p = points[i];
    const bool showMark = mode == kEditMode && p.w != 0;
    drawpoint(dc, Point2Screen(p, view), showMark ? t.RGBSelect : c, t.wPointSize, bCirclize, t);
  }
}

void drawsel(DeviceContext& dc, const Graph& graph, const PlotView& view) {
  if (!graph.isselected()) return;
  const DrawingTools& t = view.tools;
  if (const ColorRefs* c = ModeColour(graph.mode(), t.RGBPoint, t.RGBSelect, t.RGBLine))
    drawpoint(dc, Point2Screen(graph.getpoint(graph.lastselected()), view), *c, t.wPointSize, 0, t);
}

void undrawsel(DeviceContext& dc, const Graph& graph, const PlotView& view, std::int32_t ptnum) {
  if (!graph.isselected()) return;
  const DrawingTools& t = view.tools;
  const ColorRefs* c = ModeColour(graph.mode(), t.RGBBckgrnd, t.RGBEdit, t.RGBBckgrnd);
  if (!c) return;
  if (ptnum != -1) {
    drawpoint(dc, Point2Screen(graph.getpoint(graph.lastselected()), view), *c, t.wPointSize, 0, t);
    return;
  }
  for (std::int32_t i = 0; i < graph.numelements(); ++i)
    if (graph.isselected(i)) drawpoint(dc, Point2Screen(graph.getpoint(i), view), *c, t.wPointSize, 0, t);
}

void erasesel(DeviceContext& dc, const Graph& graph, const PlotView& view, std::int32_t i) {
  if (i == -1) i = graph.lastselected();
  graph.check(i);
  if (graph.isselected(i))
    drawpoint(dc, Point2Screen(graph.getpoint(i), view), view.tools.RGBBckgrnd, view.tools.wPointSize, 0, view.tools);
}

void movesel(DeviceContext& dc, Graph& graph, const PlotView& view, const Points& p) {
  if (!graph.isselected()) return;
  erasesel(dc, graph, view, -1);
  graph.setpoint(graph.lastselected(), p);
  graph.mark();
  drawsel(dc, graph, view);
}

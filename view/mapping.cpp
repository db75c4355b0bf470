#include "view/mapping.h"

#include <cmath>

#include "core/outcome.h"
#include "platform/messages.h"
#include "view/plotview.h"

namespace {

using Extended = long double;

// The frame's extents and doubled centre, formed in 16 bits as the
// platform's rectangle holds them.
struct Frame {
  // Cx and Cy are sums of two edges, halved only in the formulas, so half pixels survive: edges 10
  // and 31 give 41, a centre of 20.5. H is top minus bottom and so negative on screen, which makes
  // larger y values go up.
  std::int16_t W, H, Cx, Cy;
  explicit Frame(const RECT& r)
      : W(static_cast<std::int16_t>(r.right - r.left)),
        H(static_cast<std::int16_t>(r.top - r.bottom)),
        Cx(static_cast<std::int16_t>(r.right + r.left)),
        Cy(static_cast<std::int16_t>(r.top + r.bottom)) {}
};

float ClampScreen(Extended v) {
  // A value that is not a number fails both tests and passes through; PixelTrunc catches it later.
  if (v < -32767) return -32767.0f;
  if (v > 32767) return 32767.0f;
  return static_cast<float>(v);
}

Points ScreenPoint(Extended sx, Extended sy) { return Points(ClampScreen(sx), ClampScreen(sy), 0, 0); }

// One coordinate of the rectangular plot: where v of the range lo ... hi
// falls on the `extent` pixels from `origin`.
Extended RectAxisToScreen(float v, float lo, float hi, std::int16_t extent, std::int16_t origin) {
  return (Extended(v) - lo) / (Extended(hi) - lo) * extent + origin;
}

Points RectPlotToScreen(const Points& p, const Rects& axis, const RECT& rect, const Frame& f) {
  return ScreenPoint(RectAxisToScreen(p.x, axis.left, axis.right, f.W, rect.left),
                     RectAxisToScreen(p.y, axis.bottom, axis.top, f.H, rect.bottom));
}

// The pixels PixelTrunc takes from RectAxisToScreen's positions, found in
// double arithmetic with the scale divided out once, which is several times
// quicker. Below kFastLimit the double position is less than 1e-10 pixels
// from the extended one, and the float the extended one is rounded to is at
// most half a float step, 2^-12 pixels, from that: where the double position
// is at least kPixelEdge from every pixel's edge, all of them truncate
// to the same pixel. Nearer to an edge, or farther out, the extended
// arithmetic decides.
class RectAxisPixels {
 public:
  RectAxisPixels(float lo, float hi, std::int16_t extent, std::int16_t origin)
      : lo(lo), hi(hi), extent(extent), origin(origin), scale(extent / (double(hi) - lo)) {}

  int operator()(float v) const {
    const double d = (double(v) - lo) * scale + origin;
    const double shifted = d + kFastLimit;  // positive, so that truncating it rounds down
    if (shifted > 0 && shifted < 2 * kFastLimit) {
      // The position's fraction in steps of kPixelEdge, from the bits below
      // the whole pixels: the first and the last step are too near an edge.
      const int edgeSteps = static_cast<int>(shifted * kEdgeSteps) & (kEdgeSteps - 1);
      if (edgeSteps != 0 && edgeSteps != kEdgeSteps - 1) return static_cast<int>(d);
    }
    return PixelTrunc(ClampScreen(RectAxisToScreen(v, lo, hi, extent, origin)));
  }

 private:
  static constexpr double kFastLimit = 8192;
  static constexpr int kEdgeSteps = 1024;  // kPixelEdge is 1 / kEdgeSteps
  float lo, hi;
  std::int16_t extent, origin;
  double scale;
};

// Rectangular data in a polar plot: both coordinates share the radius range.
Points PolarPlotRectDataToScreen(const Points& p, const Rects& axis, const Frame& f) {
  // A coordinate equal to axis.bottom lies at the centre, one equal to axis.top a full radius
  // away. With range 0 to 10, W = 200 and Cx = 300, x = 10 gives (200 + 300) / 2 = 250, and x =
  // -10 gives 50.
  const Extended range = Extended(axis.top) - axis.bottom;
  const Extended sx = ((Extended(p.x) - axis.bottom) / range * f.W + f.Cx) * 0.5L;
  const Extended sy = ((Extended(p.y) - axis.bottom) / range * f.H + f.Cy) * 0.5L;
  return ScreenPoint(sx, sy);
}

Points PolarPlotPolarDataToScreen(const Points& p, const Rects& axis, const Frame& f) {
  // The whole x range of the axis makes one turn, whatever its unit: on 0 to 360, x = 90 is a
  // quarter turn.
  const Extended theta = (Extended(p.x) - axis.left) / (Extended(axis.right) - axis.left) * 2.0L * 3.1415926L;
  float r = p.y;
  // A radius outside the axis range is held at its limits, so it lands on the centre or on the
  // circle, never beyond.
  if (r < axis.bottom) r = axis.bottom;
  if (r > axis.top) r = axis.top;
  const Extended t = (Extended(r) - axis.bottom) / (Extended(axis.top) - axis.bottom);
  const Extended sx = (std::cos(theta) * t * f.W + f.Cx) * 0.5L;
  const Extended sy = (std::sin(theta) * t * f.H + f.Cy) * 0.5L;
  return ScreenPoint(sx, sy);
}

// Moves an angle by whole turns until it is no longer below `left`, then no
// longer above `right`. A turn at a time, except where that many turns would
// take too long or never finish (a turn below the float spacing of x): then
// the number of turns is computed at once.
constexpr Extended kTurnsOneByOne = 64;

float TurnUpTo(float x, float left, float turn) {
  // For x = -725, left = 0 and a turn of 360 this is ceil(725 / 360) = 3, and x ends at 355. When
  // x is already high enough the count is zero or less and x comes back unchanged.
  const Extended turns = std::ceil((Extended(left) - x) / turn);
  if (turns > kTurnsOneByOne) return static_cast<float>(x + turns * turn);
  while (x < left) x += turn;
  return x;
}

float TurnDownTo(float x, float right, float turn) {
  const Extended turns = std::ceil((Extended(x) - right) / turn);
  if (turns > kTurnsOneByOne) return static_cast<float>(x - turns * turn);
  while (x > right) x -= turn;
  return x;
}

Points RectPlotToData(const Points& s, const RECT& rect, const Rects& axis, const Frame& f) {
  const Extended x = (Extended(s.x) - rect.left) / f.W * (Extended(axis.right) - axis.left) + axis.left;
  const Extended y = (Extended(s.y) - rect.bottom) / f.H * (Extended(axis.top) - axis.bottom) + axis.bottom;
  return Points(static_cast<float>(x), static_cast<float>(y), 0, 0);
}

// The position relative to the centre, 1 on the circle.
Points RelativeToCentre(const Points& s, const Frame& f) {
  // Dividing by the negative half height turns rows above the centre into positive v, as the polar
  // formulas expect.
  const Extended u = (Extended(s.x) - f.Cx * 0.5L) / (f.W * 0.5L);
  const Extended v = (Extended(s.y) - f.Cy * 0.5L) / (f.H * 0.5L);
  return Points(static_cast<float>(u), static_cast<float>(v), 0, 0);
}

Points PolarPlotRectDataToData(const Points& s, const Rects& axis, const Frame& f) {
  const Points rel = RelativeToCentre(s, f);
  const Extended range = Extended(axis.top) - axis.bottom;
  return Points(static_cast<float>(axis.bottom + rel.x * range), static_cast<float>(axis.bottom + rel.y * range), 0, 0);
}

Points PolarPlotPolarDataToData(const Points& s, const Rects& axis, const Frame& f, float degree) {
  const Points p = Rect2Polar(RelativeToCentre(s, f), degree);
  const float radius = static_cast<float>(axis.bottom + Extended(p.y) * (Extended(axis.top) - axis.bottom));
  // The angle times degree / kTwoPi is the fraction of a turn, which is then spread over the axis:
  // with degree = pi / 180, 90 becomes 0.25, and on an axis of 0 to 360 that is 90 again.
  float angle = static_cast<float>(p.x * (Extended(degree) / kTwoPi) * (Extended(axis.right) - axis.left) + axis.left);
  const float turn = static_cast<float>(kTwoPi / degree);
  angle = TurnUpTo(angle, axis.left, turn);
  // The upper limit is applied last, so it decides when the axis is shorter than a turn.
  angle = TurnDownTo(angle, axis.right, turn);
  return Points(angle, radius, 0, 0);
}

enum class ScreenMapping { Rect, PolarRect, PolarPolar, Unknown };

ScreenMapping ScreenMappingOf(const PlotView& view) {
  if (view.wPlot == kRectPlot) return ScreenMapping::Rect;
  if (view.wPlot == kPolarPlot && view.wData == kRectData) return ScreenMapping::PolarRect;
  if (view.wPlot == kPolarPlot && view.wData == kPolarData) return ScreenMapping::PolarPolar;
  return ScreenMapping::Unknown;
}

POINT PixelPoint(int x, int y) { return POINT{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}; }
POINT PixelOf(const Points& screen) { return PixelPoint(PixelTrunc(screen.x), PixelTrunc(screen.y)); }

// One loop per mapping, so that the mapping is chosen once, not per point.
template <class ToPixel>
void MapEach(std::span<const Points> points, POINT* out, ToPixel toPixel) {
  for (const Points& p : points) *out++ = toPixel(p);
}

}  // namespace

Points Point2Screen(const Points& point, const Rects& axis, const RECT& rect, const PlotView& view) {
  const Frame f(rect);
  switch (ScreenMappingOf(view)) {
    case ScreenMapping::Rect: return RectPlotToScreen(point, axis, rect, f);
    case ScreenMapping::PolarRect: return PolarPlotRectDataToScreen(point, axis, f);
    case ScreenMapping::PolarPolar: return PolarPlotPolarDataToScreen(point, axis, f);
    case ScreenMapping::Unknown: break;
  }
  if (view.tell) view.tell(view.hwnd, Outcome().fail("Internal error in Quorda:Point2Screen"));
  return Points();
}

void PointsToPixels(std::span<const Points> points, const PlotView& view, std::vector<POINT>& out) {
  out.resize(points.size());
  const Rects& axis = view.axisrect;
  const RECT& rect = view.screenrect;
  const Frame f(rect);
  switch (ScreenMappingOf(view)) {
    case ScreenMapping::Rect: {
      const RectAxisPixels x(axis.left, axis.right, f.W, rect.left), y(axis.bottom, axis.top, f.H, rect.bottom);
      return MapEach(points, out.data(), [&](const Points& p) { return PixelPoint(x(p.x), y(p.y)); });
    }
    case ScreenMapping::PolarRect:
      return MapEach(points, out.data(), [&](const Points& p) { return PixelOf(PolarPlotRectDataToScreen(p, axis, f)); });
    case ScreenMapping::PolarPolar:
      return MapEach(points, out.data(), [&](const Points& p) { return PixelOf(PolarPlotPolarDataToScreen(p, axis, f)); });
    case ScreenMapping::Unknown:  // reported for every point, as a point at a time does
      return MapEach(points, out.data(), [&](const Points& p) { return PixelOf(Point2Screen(p, view)); });
  }
}

Points Point2Screen(const Points& point, const PlotView& view) {
  return Point2Screen(point, view.axisrect, view.screenrect, view);
}

Points Screen2Point(const Points& screen, const RECT& rect, const Rects& axis, const PlotView& view) {
  const Frame f(rect);
  if (view.wPlot == kRectPlot) return RectPlotToData(screen, rect, axis, f);
  if (view.wPlot == kPolarPlot && view.wData == kRectData) return PolarPlotRectDataToData(screen, axis, f);
  if (view.wPlot == kPolarPlot && view.wData == kPolarData) return PolarPlotPolarDataToData(screen, axis, f, view.degree);
  // An unknown combination gives a default point without the message that Point2Screen shows.
  return Points();
}

Points Screen2Point(const Points& screen, const PlotView& view) {
  return Screen2Point(screen, view.screenrect, view.axisrect, view);
}

int PixelTrunc(double v) {
  // Comparisons with a value that is not a number are false, so without isnan it would reach the
  // cast. Within range, 3.7 gives 3 and -3.7 gives -3.
  if (std::isnan(v) || v < -32768.0) return -32768;
  if (v > 32767.0) return 32767;
  return static_cast<int>(v);
}

// The mapping between data units and device pixels for the rectangular and
// the polar plot, and Grid, the pixel frame the mapping and the axes use.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "core/commands.h"
#include "core/points.h"
#include "platform/types.h"

class DeviceContext;
struct PlotView;

// Plot types and data types, as their menu command numbers.
constexpr unsigned kRectPlot = IDM_RECTPLOT;
constexpr unsigned kPolarPlot = IDM_POLARPLOT;
constexpr unsigned kRectData = IDM_RECTDATA;
constexpr unsigned kPolarData = IDM_POLARDATA;

// One full turn in radians, as the plot has always counted it.
constexpr double kTwoPi = 6.2831852;

class Grid {
 public:
  Rects rect;    // plot rectangle in pixels; bottom is the larger row
  Points point;  // where the two axes cross
  std::uint16_t plottype = kRectPlot;
  std::uint16_t plotformat = kRectData;

  Grid() = default;
  Grid(const Rects& therect, const Points& thepoint, unsigned theplottype, unsigned theplotformat)
      : rect(therect),
        point(thepoint),
        plottype(static_cast<std::uint16_t>(theplottype)),
        plotformat(static_cast<std::uint16_t>(theplotformat)) {}

  explicit operator RECT() const { return static_cast<RECT>(rect); }
  void settype(unsigned t) { plottype = static_cast<std::uint16_t>(t); }
  unsigned gettype() const { return plottype; }
  void setformat(unsigned f) { plotformat = static_cast<std::uint16_t>(f); }

  // Draws the axes (and in a polar plot the circle) in the grid pen (view/draw.cpp).
  void draw(DeviceContext& dc, const PlotView& view) const;
};

// Data point to pixel position, for view's plot and data type. The result is
// clamped to ±32767 so that far-away points stay drawable as 16-bit
// coordinates; an unknown plot or data type is told as an internal error
// through the view's `tell`, once per call.
Points Point2Screen(const Points& point, const Rects& axis, const RECT& rect, const PlotView& view);
Points Point2Screen(const Points& point, const PlotView& view);  // view's axisrect and screenrect
// The pixel of every point, as PixelTrunc takes it from Point2Screen's
// position, into out (resized to fit; it keeps its capacity for next time).
void PointsToPixels(std::span<const Points> points, const PlotView& view, std::vector<POINT>& out);

// Pixel position to data point; the inverse of Point2Screen, without a clamp.
Points Screen2Point(const Points& screen, const RECT& rect, const Rects& axis, const PlotView& view);
Points Screen2Point(const Points& screen, const PlotView& view);

// A pixel coordinate truncated toward zero into the 16-bit range; a value
// that is not a number lands off the plot instead of in undefined behaviour.
int PixelTrunc(double v);

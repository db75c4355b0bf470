#include "process/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "process/sort.h"

namespace {

// The float quantity as the segments have always computed it, or where a
// float intermediate overflows (a square above 3.4e38, a difference of two
// large values), the same quantity in double; so finite inputs keep their
// results to the bit and large ones never give inf - inf or 0 × inf.
double magnitudeOf(const Points& p) {
  const float m = std::sqrt(std::fabs(p.y * p.y + p.z * p.z));
  return std::isfinite(m) ? m : std::hypot(static_cast<double>(p.y), static_cast<double>(p.z));
}

double slopeOf(double from, double to, float dx) {
  const float slope = (static_cast<float>(to) - static_cast<float>(from)) / dx;
  return std::isfinite(slope) ? slope : (to - from) / dx;
}

// A value within the float range is used as the float it always was.
double asFloatWhenItFits(double v) {
  const auto f = static_cast<float>(v);
  return std::isfinite(f) ? f : v;
}

// A magnitude near the float limit may swing a component past it; such a
// component is held at the limit, never written as an infinity.
float heldInFloatRange(double v) {
  const double limit = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(v, -limit, limit));
}

// A zero value has phase 0, whatever the signs of its zeros.
float phaseOf(const Points& p) { return (p.y == 0 && p.z == 0) ? 0.0f : std::atan2(p.z, p.y); }

// Linear interpolation along one segment: of y and z, or for
// frequency-store data of the magnitude and phase of (y, z). The segment's
// first point is taken as it is.
class Segment {
 public:
  Segment(const Points& prev, const Points& cur, bool frequencyStore) : prev(prev), polar(frequencyStore) {
    const float dx = cur.x - prev.x;
    if (polar) {
      m1 = magnitudeOf(prev);
      p1 = phaseOf(prev);
      mult = slopeOf(m1, magnitudeOf(cur), dx);
      mult2 = slopeOf(p1, phaseOf(cur), dx);
    } else {
      mult = slopeOf(prev.y, cur.y, dx);
      mult2 = slopeOf(prev.z, cur.z, dx);
    }
  }

  Points at(double x) const {
    const double u = x - prev.x;
    if (u == 0) return Points(prev.x, prev.y, prev.z, 0);
    if (!polar) return Points(static_cast<float>(x), static_cast<float>(u * mult + prev.y),
                              static_cast<float>(u * mult2 + prev.z), 0);
    const double mag = asFloatWhenItFits(u * mult + m1);
    const auto pha = static_cast<float>(u * mult2 + p1);
    return Points(static_cast<float>(x), heldInFloatRange(mag * std::cos(pha)), heldInFloatRange(mag * std::sin(pha)), 0);
  }

 private:
  Points prev;
  bool polar;
  double mult = 0, mult2 = 0, m1 = 0, p1 = 0;
};

enum class Walk { Done, StepTooFine, OutOfRoom };

bool append(Graph& out, const Points& p) {
  const std::int32_t before = out.numelements();
  out.addpoint(p);
  return out.numelements() > before;
}

bool between(double x, float a, float b) { return (a <= x && x <= b) || (b <= x && x <= a); }

// Walks the grid positions from x toward the segment's end, turning the
// step with the segment's direction, and appends the positions that fall
// inside the segment.
Walk walkSegment(const Points& prev, const Points& cur, bool frequencyStore, double& x, float& delta, Graph& out) {
  if (cur.x == prev.x) return Walk::Done;
  // Most segments of dense data hold no grid position: their slopes are
  // only worked out for the first position that falls inside.
  std::optional<Segment> segment;
  if (cur.x > x) delta = std::fabs(delta);
  if (cur.x < x) delta = -std::fabs(delta);
  while ((delta > 0 && cur.x > x) || (delta < 0 && cur.x < x)) {
    if (between(x, prev.x, cur.x) && !append(out, (segment ? *segment : segment.emplace(prev, cur, frequencyStore)).at(x)))
      return Walk::OutOfRoom;
    const double next = x + delta;
    if (next == x) return Walk::StepTooFine;  // the grid would never reach the segment's end
    x = next;
  }
  return Walk::Done;
}

// The grid x0, x0 ± delta, ... followed along the polyline in index order,
// then the input's last point when the next grid position lies no more than
// half a step beyond it.
Walk walkSegments(const Graph& grph, float delta, Graph& out) {
  const bool frequencyStore = grph.getformat().IsFS();
  double x = grph.getpoint(0).x;
  for (std::int32_t j = 1; j < grph.numelements(); ++j) {
    const Walk walk = walkSegment(grph.getpoint(j - 1), grph.getpoint(j), frequencyStore, x, delta, out);
    if (walk != Walk::Done) return walk;
  }
  const Points last = grph.getpoint(grph.numelements() - 1);
  const float halfBeyond = last.x + delta / 2;
  if (((delta > 0 && halfBeyond >= x) || (delta < 0 && halfBeyond <= x)) && !append(out, last))
    return Walk::OutOfRoom;
  return Walk::Done;
}

Outcome tooManyPoints() {
  return Outcome().fail("There seem to be too many points using this resample size.\n"
                        "Look for 2 points that are VERY close together.",
                        MB_ICONINFORMATION);
}

// The scratch graph's memory messages come before the resample's own.
Outcome refused(Graph& scratch, const Outcome& refusal) {
  Outcome told = scratch.takeMemoryMessages();
  told.append(refusal).ok = refusal.ok;
  return told;
}

Outcome outOfMemory(Graph& scratch) {
  return refused(scratch, Outcome().fail("Cannot allocate enough memory in Quorda:Resample()", MB_OK));
}

}  // namespace

std::int32_t ResampleLimit() { return LargeDataOn() ? GraphSlotLimit() - 3 : kResampleLimit; }

Outcome Resample(Graph& grph, float delta) {
  const std::int32_t n = grph.numelements();
  if (n < 2 || delta == 0) return {};
  delta = std::fabs(delta);
  // The estimate only reserves room; it spans the data in either direction.
  const float estimate = std::trunc(std::fabs(grph.getpoint(n - 1).x - grph.getpoint(0).x) / delta + 1);
  if (!(static_cast<double>(estimate) <= ResampleLimit())) return tooManyPoints();
  // A graph filled by appending never uses its last two slots, and the input's
  // last point may follow the estimated samples: with this room a sorted input
  // is resampled without growing the result.
  Graph scratch;
  if (!scratch.Resize(static_cast<std::int32_t>(estimate) + 2)) return outOfMemory(scratch);
  scratch.setheader(grph);
  switch (walkSegments(grph, delta, scratch)) {
    case Walk::Done:
      grph = scratch;
      return grph.takeMemoryMessages();
    case Walk::StepTooFine:
      return refused(scratch, tooManyPoints());
    case Walk::OutOfRoom:
      return outOfMemory(scratch);
  }
  return Outcome{false, {}};
}

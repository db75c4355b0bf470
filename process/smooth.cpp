/*
 * Refines a graph by inserting cubic-spline midpoints between its points, and thins it again by
 * deleting every second one. SmoothGraph sorts and removes repeated abscissas first, because the
 * spline divides by the distance between neighbours; smooth then fills a second graph and assigns
 * it over the first only when complete. splineTables copies the knots and lets sweep compute
 * second derivatives, which splintKnots combines with the knots into a value. That table is
 * indexed by point position, so splint needs the unchanged graph that spline was given.
 */
#include "process/smooth.h"

#include <new>
#include <optional>

#include "process/remembered.h"
#include "process/sort.h"

namespace {

// Stands for a pivot of exactly 0 in the sweep.
constexpr float kTinyPivot = 1.0e-5f;

// The graph's abscissas and ordinates by 0-based position, read through
// the graph for a single value.
class GraphKnots {
 public:
  explicit GraphKnots(const Graph& g) : g(g) {}
  std::size_t size() const { return static_cast<std::size_t>(g.numelements()); }
  float x(std::size_t i) const { return g.getpoint(static_cast<std::int32_t>(i)).x; }
  float y(std::size_t i) const { return g.getpoint(static_cast<std::int32_t>(i)).y; }

 private:
  // Held by reference, so the graph must outlive this object.
  const Graph& g;
};

// The same, copied once for the passes over every point.
class ArrayKnots {
 public:
  explicit ArrayKnots(const Graph& g) : xs(static_cast<std::size_t>(g.numelements())), ys(xs.size()) {
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const Points p = g.getpoint(static_cast<std::int32_t>(i));
      xs[i] = p.x;
      ys[i] = p.y;
    }
  }
  std::size_t size() const { return xs.size(); }
  float x(std::size_t i) const { return xs[i]; }
  float y(std::size_t i) const { return ys[i]; }

 private:
  // xs must stay declared before ys, since the constructor sizes ys from xs.
  std::vector<float> xs, ys;
};

template <class Knots>
double dx(const Knots& k, std::size_t from, std::size_t to) {
  // Widened to double before subtracting, so that close abscissas lose no digits to float
  // rounding.
  return static_cast<double>(k.x(to)) - k.x(from);
}

template <class Knots>
double slope(const Knots& k, std::size_t i) {
  return (static_cast<double>(k.y(i + 1)) - k.y(i)) / dx(k, i, i + 1);
}

// The tridiagonal sweep, forward then back; u holds the eliminated right
// sides.
void sweep(const ArrayKnots& k, float yp1, float ypn, std::vector<float>& y2, std::vector<float>& u) {
  const std::size_t n = k.size();
  if (yp1 > kFreeEnd) {
    y2[0] = u[0] = 0.0f;
  } else {
    y2[0] = -0.5f;
    u[0] = static_cast<float>((3.0 / dx(k, 0, 1)) * (slope(k, 0) - yp1));
  }
  double before = slope(k, 0);
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const double after = slope(k, i);
    const double span = dx(k, i - 1, i + 1);
    const auto sig = static_cast<float>(dx(k, i - 1, i) / span);
    // Until the back pass, y2[i] holds the factor of the next unknown, not a second derivative.
    // With free ends, x = 0, 1, 2 and y = 0, 1, 0 give sig 0.5, p 2, y2[1] = -0.25 and u[1] = -3.
    auto p = static_cast<float>(static_cast<double>(sig) * y2[i - 1] + 2.0);
    if (p == 0.0f) p = kTinyPivot;
    y2[i] = static_cast<float>((sig - 1.0) / p);
    u[i] = static_cast<float>(after - before);
    u[i] = static_cast<float>((6.0 * u[i] / span - static_cast<double>(sig) * u[i - 1]) / p);
    before = after;
  }
  float qn = 0.0f, un = 0.0f;
  if (!(ypn > kFreeEnd)) {
    qn = 0.5f;
    un = static_cast<float>((3.0 / dx(k, n - 2, n - 1)) * (ypn - slope(k, n - 2)));
  }
  y2[n - 1] = static_cast<float>((un - static_cast<double>(qn) * u[n - 2]) / (static_cast<double>(qn) * y2[n - 2] + 1.0));
  // Runs from n - 2 down to 0, as each entry needs the finished one above it. In the example above
  // y2[1] becomes -0.25 * 0 - 3 = -3.
  for (std::size_t i = n - 1; i-- > 0;) y2[i] = static_cast<float>(static_cast<double>(y2[i]) * y2[i + 1] + u[i]);
}

template <class Knots>
float splintKnots(const Knots& k, const std::vector<float>& y2a, float x) {
  std::int32_t klo = 0, khi = static_cast<std::int32_t>(k.size()) - 1;
  // Bisection needs ascending abscissas. An x equal to an inner knot takes the interval to its
  // right, and an x outside the data ends in the first or last interval.
  while (khi - klo > 1) {
    const std::int32_t mid = (khi + klo) >> 1;
    if (x < k.x(static_cast<std::size_t>(mid))) khi = mid; else klo = mid;
  }
  const auto lo = static_cast<std::size_t>(klo), hi = static_cast<std::size_t>(khi);
  const auto h = static_cast<float>(dx(k, lo, hi));
  // Also the way out for a single point, where lo and hi are both 0.
  if (h == 0.0f) return k.y(hi);
  const auto a = static_cast<float>((static_cast<double>(k.x(hi)) - x) / h);
  const auto b = static_cast<float>((static_cast<double>(x) - k.x(lo)) / h);
  // Both factors vanish at the knots, so the curve passes through them. Halfway between the first
  // two example knots each is -0.375, and the value is 0.5 + 1.125 / 6 = 0.6875.
  const double cubic = (static_cast<double>(a) * a * a - a) * y2a[lo] + (static_cast<double>(b) * b * b - b) * y2a[hi];
  return static_cast<float>(static_cast<double>(a) * k.y(lo) + static_cast<double>(b) * k.y(hi) +
                            cubic * (static_cast<double>(h) * h) / 6.0);
}

// The knots and both tables, or nothing when memory is short.
bool splineTables(const Graph& grph, float yp1, float ypn, std::optional<ArrayKnots>& knots, std::vector<float>& y2) {
  try {
    // Copied inside the try, so that a failed allocation here is reported like one of the tables.
    knots.emplace(grph);
    std::vector<float> u(knots->size());
    y2.assign(knots->size(), 0.0f);
    // The sweep reads the first and last interval, so it needs two points; with fewer the table
    // stays zero.
    if (knots->size() >= 2) sweep(*knots, yp1, ypn, y2, u);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

int spline(const Graph& grph, float yp1, float ypn, std::vector<float>& ypp) {
  std::optional<ArrayKnots> knots;
  return splineTables(grph, yp1, ypn, knots, ypp);
}

float splint(const Graph& grph, const std::vector<float>& y2a, float x) {
  // With no points the search would start at khi = -1 and read outside the table.
  if (grph.numelements() == 0) return 0.0f;
  return splintKnots(GraphKnots(grph), y2a, x);
}

int smooth(Graph& grph, Outcome& told) {
  const std::int32_t n = grph.numelements();
  if (n < 2) return 1;
  Graph refined;
  if (!refined.Resize(2 * n)) {
    told.append(refined.takeMemoryMessages());
    return 0;
  }
  refined.setheader(grph);
  std::optional<ArrayKnots> knots;
  std::vector<float> y2;
  if (!splineTables(grph, 0.0f, 0.0f, knots, y2)) return 0;
  float x1 = knots->x(0) / 2;
  refined.addpoint(grph.getpoint(0));
  for (std::int32_t i = 1; i < n; ++i) {
    // Halving before adding keeps the sum of two large abscissas from overflowing; knots 1 and 3
    // give 0.5 + 1.5 = 2.
    const float x2 = knots->x(static_cast<std::size_t>(i)) / 2;
    const float xm = x1 + x2;
    refined.addpoint(Points(xm, splintKnots(*knots, y2, xm), 0, 0));
    refined.addpoint(grph.getpoint(i));
    x1 = x2;
  }
  grph = refined;
  told.append(grph.takeMemoryMessages());
  return 1;
}

Outcome SmoothGraph(Graph& grph) {
  Outcome outcome = sortpoints(grph);
  if (!outcome) return outcome.fail("Error: smoothing operation not initiated, not enough memory");
  // Taken after the sort, which keeps the current point itself, but before points are removed and
  // inserted and indices shift.
  const RememberedPoint current(grph);
  grph.removedup(kX);
  if (!smooth(grph, outcome)) outcome.tell("Error: smoothing operation not completed, not enough memory");
  current.reselect(grph);
  return outcome;
}

void UnsmoothGraph(Graph& grph, const std::function<void(const Graph&)>& eraseMarked) {
  const std::int32_t n = grph.numelements();
  const RememberedPoint current(grph);
  // Old marks must go first, or deletesel would delete those points too.
  grph.unselectall();
  // Deletion waits until after the loop, so indices hold still. Of 5 points 1 and 3 go; of 4 only
  // 1 goes, because the last point stays.
  for (std::int32_t i = 1; i < n - 1; i += 2) {
    grph.selectpoint(i);
    if (eraseMarked) eraseMarked(grph);
  }
  grph.deletesel();
  current.reselect(grph);
}

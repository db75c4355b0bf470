#include "process/calc.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "process/remembered.h"
#include "process/sort.h"

namespace {

// The meaning depends on the instruction: start and stop bound a range or are the two values FLIP
// exchanges, and constraint is an axis or, for SWAP, a pair of axes.
struct Arguments {
  float start, stop, amount;
  Points constraint;
  float degree;
};


float valueAlong(const Graph& g, std::int32_t i, const Points& constraint) { return g.getpoint(i).dot(constraint); }

struct Range {
  std::int32_t istart, istop;
  std::int32_t count() const { return istop - istart + 1; }
};

// The points whose value lies in [start, stop], scanned from the start as
// for data sorted along the constraint; none when no point lies inside.
std::optional<Range> findRange(const Graph& g, const Arguments& a) {
  const std::int32_t n = g.numelements();
  const auto v = [&](std::int32_t i) { return valueAlong(g, i, a.constraint); };
  // Reads the first point, so the graph must not be empty; calc returns earlier for an empty one.
  // Values 1, 3, 5, 7 with bounds 2 to 6 give indexes 1 to 2, both included. Bounds 3.5 to 4.5
  // stop the scan at 5, which lies above, and give none.
  if (v(0) > a.stop || v(n - 1) < a.start) return std::nullopt;
  std::int32_t istart = 0;
  while (istart < n && v(istart) < a.start) ++istart;
  if (istart == n || v(istart) > a.stop) return std::nullopt;
  std::int32_t istop = istart;
  while (istop + 1 < n && v(istop + 1) <= a.stop) ++istop;
  return Range{istart, istop};
}

void markRange(Graph& g, const Range& r) {
  for (std::int32_t i = r.istart; i <= r.istop; ++i) g.selectpoint(i);
}

// The marked points are replaced by the new ones, which go to the end. The
// memory messages of making the new ones come first, then those of adding them.
void replaceMarked(Graph& g, Graph& replacement, Outcome& told) {
  told.append(replacement.takeMemoryMessages());
  g.deletesel();
  g += replacement;
  told.append(g.takeMemoryMessages());
}

void deleteRange(Graph& g, const Range& r) {
  markRange(g, r);
  g.deletesel();
}

void shiftRange(Graph& g, const Range& r, const Arguments& a, Outcome& told) {
  const Points shift = a.constraint * Points(a.amount, 0, 0, 0);
  Graph moved;
  moved.Resize(r.count() + 1);
  for (std::int32_t i = r.istart; i <= r.istop; ++i) moved.addpoint(g.getpoint(i) + shift);
  markRange(g, r);
  replaceMarked(g, moved, told);
}

using Combination = std::function<Points(const Points& p1, const Points& p2)>;

// Pairs the range's points by index with the other graph's points from its
// first one not below the range's first x; points of the range beyond the
// other graph's end stay where they are.
void combineRange(Graph& g, const Graph& other, const Range& r, const Combination& combine, Outcome& told) {
  const std::int32_t n2 = other.numelements();
  const float x = g.getpoint(r.istart).x;
  std::int32_t j = 0;
  while (j < n2 && other.getpoint(j).x < x) ++j;
  Graph combined;
  combined.Resize(r.count() + 1);
  for (std::int32_t i = r.istart; i <= r.istop && j < n2; ++i, ++j) {
    combined.addpoint(combine(g.getpoint(i), other.getpoint(j)));
    g.selectpoint(i);
  }
  replaceMarked(g, combined, told);
}

Points added(const Points& p1, const Points& p2) { return Points(p1.x, p1.y + p2.y, p1.z + p2.z, 0); }

// The graph's peak magnitude, 1 for a graph of zeros.
float peakMagnitude(const Graph& g) {
  const float m = std::fmax(std::fabs(g.getpoint(g.GMax(kY)).y), std::fabs(g.getpoint(g.GMin(kY)).y));
  // The result is a divisor in enveloped, so it must not be 0.
  return m == 0.0f ? 1.0f : m;
}

// Divides by the graph's own peak m and multiplies by the other's magnitude, keeping the sign of
// p1: y 2 with m 4 and an envelope value of -6 gives 3.
Combination enveloped(float m) {
  return [m](const Points& p1, const Points& p2) {
    return Points(p1.x, p1.y * std::fabs(p2.y) / m, p1.z * std::fabs(p2.z) / m, 0);
  };
}

// Each point replaced by its transform in place; the current point's
// remembered copy follows the first point that equals it.
void transformAll(Graph& g, const std::function<Points(const Points&)>& f, RememberedPoint& current) {
  bool moved = false;
  for (std::int32_t i = 0; i < g.numelements(); ++i) {
    const Points p = g.getpoint(i);
    const Points q = f(p);
    // Only the first match moves the copy. Flipping within 0 to 10 turns a current x of 2 into 8,
    // and without the flag a later point equal to the moved copy would turn it back.
    if (current.present() && !moved && p == current.get()) {
      current.moveTo(q);
      moved = true;
    }
    g.setpoint(i, q);
  }
}

// Mirrors one coordinate so that s and t change places: with 2 and 10, a value of 3 becomes 9.
// Another constraint yields an empty function, which transformOrTell reports.
std::function<Points(const Points&)> flipOf(const Arguments& a) {
  const float s = a.start, t = a.stop;
  if (a.constraint == kX) return [=](Points p) { p.x = t - (p.x - s); return p; };
  if (a.constraint == kY) return [=](Points p) { p.y = t - (p.y - s); return p; };
  if (a.constraint == kZ) return [=](Points p) { p.z = t - (p.z - s); return p; };
  return {};
}

std::function<Points(const Points&)> swapOf(const Points& pair) {
  if (pair == kSwapXY) return [](const Points& p) { return Points(p.y, p.x, p.z, p.w); };
  if (pair == kSwapXZ) return [](const Points& p) { return Points(p.z, p.y, p.x, p.w); };
  if (pair == kSwapYZ) return [](const Points& p) { return Points(p.x, p.z, p.y, p.w); };
  return {};
}

void transformOrTell(Graph& g, const std::function<Points(const Points&)>& f, RememberedPoint& current,
                     const char* undefined, Outcome& told) {
  if (f) transformAll(g, f, current);
  else told.tellUnowned(undefined);
}

// The last branch of runRangeInstruction takes whatever is left as SHIFT, so a name added here
// needs its own branch there.
bool isRangeInstruction(std::string_view instruction) {
  return instruction == "ADD" || instruction == "ENVELOPE" || instruction == "DELETE" || instruction == "SHIFT";
}

// False when the range holds no point: nothing is done then.
bool runRangeInstruction(std::string_view instruction, Graph& g, const Graph& other, const Arguments& a, Outcome& told) {
  const std::optional<Range> r = findRange(g, a);
  if (!r) return false;
  if (instruction == "ADD") combineRange(g, other, *r, added, told);
  else if (instruction == "ENVELOPE") combineRange(g, other, *r, enveloped(peakMagnitude(g)), told);
  else if (instruction == "DELETE") deleteRange(g, *r);
  else shiftRange(g, *r, a, told);
  return true;
}

void runPointInstruction(std::string_view instruction, Graph& g, const Arguments& a, RememberedPoint& current,
                         Outcome& told) {
  if (instruction == "FLIP") {
    transformOrTell(g, flipOf(a), current,
                    "Internal error: undefined 'contraint' argument in call to Quorda:calc('FLIP',...,constraint)", told);
  } else if (instruction == "SWAP") {
    transformOrTell(g, swapOf(a.constraint), current,
                    "Internal error: undefined 'contraint' argument in call to Quorda:calc('SWAP',...,constraint)", told);
  } else if (instruction == "R2P") {
    transformAll(g, [&](const Points& p) { return Rect2Polar(p, a.degree); }, current);
  } else if (instruction == "P2R") {
    transformAll(g, [&](const Points& p) { return Polar2Rect(p, a.degree); }, current);
  } else {
    told.tellUnowned("Internal error: undefined instruction passed to Quorda:calc()");
  }
}

const Graph& nullgraph() {
  static const Graph none;
  return none;
}

// The marked points alone in Edit mode with more than one of them, else the
// whole graph.
int onMarkedOrAll(Graph& graph, bool autoSort, Outcome& told, const std::function<int(Graph&)>& operation) {
  int changed;
  if (graph.mode() == kEditMode && graph.isnumselg1()) {
    Graph marked;
    graph.getselected(marked);
    told.append(marked.takeMemoryMessages());
    graph.deletesel();
    changed = operation(marked);
    marked.selectall();
    graph += marked;
    told.append(graph.takeMemoryMessages());
  } else {
    changed = operation(graph);
  }
  if (autoSort) told.append(sortpoints(graph));
  return changed;
}

int convertAll(const char* instruction, Graph& graph, float degree, bool autoSort, Outcome& told) {
  const int changed = calc(instruction, graph, nullgraph(), 0, 0, 0, Points(), degree, told);
  if (autoSort) told.append(sortpoints(graph));
  return changed;
}

}  // namespace

int calc(const char* command, Graph& thegraph, const Graph& theothergraph, float start, float stop, float amount,
         const Points& constraint, float degree, Outcome& told) {
  const std::string_view instruction(command);
  if (thegraph.numelements() == 0) {
    if (instruction == "ADD") thegraph = theothergraph;
    told.append(thegraph.takeMemoryMessages());
    return 0;
  }
  RememberedPoint current(thegraph);
  if (instruction != "R2P" && instruction != "P2R") thegraph.unselectall();
  const Arguments a{start, stop, amount, constraint, degree};
  if (isRangeInstruction(instruction)) {
    if (!runRangeInstruction(instruction, thegraph, theothergraph, a, told)) return 0;
  } else {
    runPointInstruction(instruction, thegraph, a, current, told);
  }
  current.reselect(thegraph);
  return 1;
}

int FlipValues(Graph& graph, const Points& axis, bool autoSort, Outcome& told) {
  return onMarkedOrAll(graph, autoSort, told, [&](Graph& g) {
    const float start = valueAlong(g, g.GMin(axis), axis);
    const float stop = valueAlong(g, g.GMax(axis), axis);
    return calc("FLIP", g, nullgraph(), start, stop, 0, axis, kDegree, told);
  });
}

int SwapAxes(Graph& graph, const Points& pair, bool autoSort, Outcome& told) {
  return onMarkedOrAll(graph, autoSort, told,
                       [&](Graph& g) { return calc("SWAP", g, nullgraph(), 0, 0, 0, pair, kDegree, told); });
}

int RectToPolar(Graph& graph, float degree, bool autoSort, Outcome& told) {
  return convertAll("R2P", graph, degree, autoSort, told);
}
int PolarToRect(Graph& graph, float degree, bool autoSort, Outcome& told) {
  return convertAll("P2R", graph, degree, autoSort, told);
}

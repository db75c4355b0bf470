/*
 * Keeps a growing list of points in one block and edits, marks and searches it. A point's mark
 * sits in its own w, while the current point is an index with a flag beside it, so steps that
 * shorten the list must bring both into line. Writes of x, y or z go through array.edit() or
 * array.block(), which raise a count that extent() compares to learn whether its kept result still
 * holds. Growth goes through Resize, and callers that add points look at the outcome, since a
 * refused resize leaves the capacity as it was.
 */
#include "core/graph.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <functional>
#include <limits>
#include <new>

namespace {

constexpr std::int32_t kInitialCapacity = 100;


// Calls f with the function that gives a point's value along the direction:
// the component itself for the three axes, the dot product otherwise.
template <class F>
auto withValue(const Points& direction, F f) {
  // The direction is tested once, outside the caller's loop, so an axis search reads one component
  // per point.
  if (direction == kX) return f([](const Points& p) { return p.x; });
  if (direction == kY) return f([](const Points& p) { return p.y; });
  if (direction == kZ) return f([](const Points& p) { return p.z; });
  return f([direction](const Points& p) { return p.dot(direction); });
}

}  // namespace

Graph::Graph() : array(kInitialCapacity + 1), datatype(DefaultDataType()), maxsizePtsBuf(kInitialCapacity) {}

// The current point is carried over by position, through the nearest-point search, so among
// coinciding points another index may become current; copyexact keeps the index itself.
Graph& Graph::operator=(const Graph& other) {
  if (this == &other) return *this;
  if (other.numpoints > maxsizePtsBuf) Resize(other.numpoints);
  numpoints = std::min(other.numpoints, maxsizePtsBuf);
  std::copy_n(other.array.data(), numpoints, array.edit());
  forgetStaleCurrent();
  wmode = other.wmode;
  if (other.isselected()) selectpoint(other.getpoint(other.selected));
  datatype = other.datatype;
  return *this;
}

int Graph::copyexact(const Graph& other) {
  if (this == &other) return 1;
  // Returns before any field is copied, so a failed copy leaves the old points and header in
  // place.
  if (other.numpoints > maxsizePtsBuf && !Resize(other.numpoints)) return 0;
  numpoints = other.numpoints;
  std::copy_n(other.array.data(), numpoints, array.edit());
  wmode = other.wmode;
  selected = other.selected;
  bSelected = other.bSelected;
  datatype = other.datatype;
  return 1;
}

// Bits, not values: a NaN read from a file stays the same data, and -0
// after a flip is a change.
bool Graph::samedata(const Graph& other) const {
  const DataType& a = datatype;
  const DataType& b = other.datatype;
  // The whole frmat array can be compared because setformat zeroes it before writing, leaving no
  // old bytes after the text.
  if (numpoints != other.numpoints || a.dtype != b.dtype || !SameBits(a.init, b.init) || !SameBits(a.delta, b.delta) ||
      std::memcmp(a.frmat, b.frmat, sizeof a.frmat) != 0)
    return false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(numpoints); ++i) {
    const Points& p = array[i];
    const Points& q = other.array[i];
    if (!SameBits(p.x, q.x) || !SameBits(p.y, q.y) || !SameBits(p.z, q.z)) return false;
  }
  return true;
}

void Graph::swap(Graph& other) noexcept {
  array.swap(other.array);
  // The kept extent must travel with its slots: its version number means something only against
  // the write count of the same block.
  std::swap(keptExtent, other.keptExtent);
  std::swap(numpoints, other.numpoints);
  std::swap(wmode, other.wmode);
  std::swap(selected, other.selected);
  std::swap(bSelected, other.bSelected);
  std::swap(datatype, other.datatype);
  std::swap(maxsizePtsBuf, other.maxsizePtsBuf);
}

void Graph::empty() {
  Resize(0);
  numpoints = 0;
  wmode = kInsertMode;
  selected = 0;
  bSelected = 0;
  datatype = DefaultDataType();
}

std::int32_t GraphSlotLimit() {
  // With kGraphByteLimit itself in force, 1048495 / 16 gives 65530 slots, and so a capacity of
  // 65529, one slot being the extra cell.
  const std::int64_t slots = ByteLimit(kGraphByteLimit) / static_cast<std::int64_t>(sizeof(Points));
  return static_cast<std::int32_t>(std::min<std::int64_t>(slots, std::numeric_limits<std::int32_t>::max()));
}

// Also shrinks: points past n are cut off, and a current point among them is dropped. The capacity
// and count change only after the block has been resized. The extra slot is added in 64 bits, so
// the largest n cannot overflow.
int Graph::Resize(std::int32_t n) {
  if (n == maxsizePtsBuf) return 1;
  // The capacity grows in the graph's own steps, the block under it by doubling.
  if (!done(ResizeBlock(array.block(), static_cast<std::int64_t>(n) + 1, ByteLimit(kGraphByteLimit), Growth::Doubling))) return 0;
  if (n == 0) array.block().shrink_to_fit();
  maxsizePtsBuf = n;
  numpoints = std::min(numpoints, n);
  forgetStaleCurrent();
  return 1;
}

void Graph::expect(std::int32_t n) {
  const std::size_t slots = std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)) + 1, static_cast<std::size_t>(GraphSlotLimit()));
  // A later Resize within this room need not move the block, but the reserve itself may, so
  // pointers from points() do not outlive this call.
  if (slots <= array.capacity()) return;
  try {
    array.block().reserve(slots);
  } catch (const std::bad_alloc&) {
  }
}

void Graph::forgetStaleCurrent() {
  // In an empty graph selected is 0 and not below numpoints, so the flag is cleared there too.
  if (selected < numpoints) return;
  selected = 0;
  bSelected = 0;
}

Graph& Graph::operator+=(const Graph& other) {
  // The count is taken before anything is added, so appending a graph to itself doubles it and
  // stops.
  const std::int32_t count = other.numpoints;
  if (static_cast<std::int64_t>(numpoints) + count > maxsizePtsBuf) Resize(numpoints + count);
  const std::int32_t fitting = std::min(count, maxsizePtsBuf - numpoints);
  for (std::int32_t i = 0; i < fitting; ++i) addpoint(other.array[static_cast<std::size_t>(i)]);
  if (!isselected() && other.isselected()) selectpoint(other.getpoint(other.selected));
  if (!static_cast<int>(datatype) && static_cast<int>(other.datatype)) datatype = other.datatype;
  return *this;
}

void Graph::setheader(const Graph& other) {
  wmode = other.wmode;
  datatype = other.datatype;
}

void Graph::addpointGrowing(Points p) {
  // addpoint keeps one slot of the capacity free, so growth starts at 99 points of 100 and gives
  // 100 * 1.1 + 2 = 112. The added 2 lets a graph of capacity 0 grow at all.
  if (numpoints >= maxsizePtsBuf - 1)
    Resize(static_cast<std::int32_t>(static_cast<long double>(maxsizePtsBuf) * 1.1 + 2));
  if (numpoints >= maxsizePtsBuf - 1) return;
  array.edit(static_cast<std::size_t>(numpoints++)) = p;
}

void Graph::insert(std::int32_t i, const Points& p) {
  // The position must name an existing point, or be 0 in an empty graph; inserting just past the
  // last point does nothing.
  if (i < 0 || (i >= numpoints && !(i == 0 && numpoints == 0))) return;
  // The argument may lie in this graph's own buffer, which the resize can move and the shift
  // overwrites.
  const Points copy = p;
  if (numpoints + 1 >= maxsizePtsBuf && !Resize(numpoints + 1)) return;
  Points* const cells = array.edit();
  std::copy_backward(cells + i, cells + numpoints, cells + numpoints + 1);
  cells[i] = copy;
  ++numpoints;
}

Graph& Graph::add(const Points& p) {
  Points* const cells = array.edit();
  for (std::int32_t i = 0; i < numpoints; ++i) cells[i] += p;
  return *this;
}

Graph& Graph::mult(const Points& p) {
  Points* const cells = array.edit();
  for (std::int32_t i = 0; i < numpoints; ++i) cells[i] *= p;
  return *this;
}

void Graph::check(std::int32_t& i) const {
  i = std::min(i, numpoints - 1);
  // The lower bound comes second: in an empty graph the first line gives -1 at most, and this one
  // makes it 0.
  i = std::max(i, 0);
}

// Needs no test for an empty graph, as slot 0 exists even at capacity 0. Marks bypass the write
// count, so selecting does not discard the kept extent.
void Graph::mark() { array.setMark(static_cast<std::size_t>(selected), 1); }

// The values times one are the values themselves: only the mark changes.
void Graph::unmark() {
  const auto i = static_cast<std::size_t>(selected);
  array.setMark(i, array[i].w * 0);
}

// Marks on other points stay, so repeated calls build up a selection whose latest point is
// current. Out-of-range positions are clamped.
Points Graph::selectpoint(std::int32_t i) {
  bSelected = 0;
  if (numpoints == 0) return Points();
  check(i);
  selected = i;
  bSelected = 1;
  mark();
  return array[static_cast<std::size_t>(selected)];
}

Points Graph::selectpoint(const Points& p) { return selectpoint(SelectPoint(*this, p)); }

// With a nonzero flag the first point still marked becomes current in its place.
void Graph::unselectpoint(int flag) {
  if (!isselected()) return;
  unmark();
  bSelected = 0;
  if (!flag) return;
  for (std::int32_t i = 0; i < numpoints; ++i) {
    if (isselected(i)) {
      selectpoint(i);
      return;
    }
  }
}

void Graph::unselectall() {
  for (std::int32_t i = 0; i < numpoints; ++i) array.setMark(static_cast<std::size_t>(i), 0);
  unselectpoint(0);
}

void Graph::selectall() {
  for (std::int32_t i = 0; i < numpoints; ++i) array.setMark(static_cast<std::size_t>(i), 1);
  if (numpoints > 0) selectpoint(numpoints - 1);
}

int Graph::isselected() const { return numpoints == 0 ? 0 : bSelected; }

// A result of 0 means either the first point or no current point; isselected() tells them apart.
std::int32_t Graph::getselected() const { return bSelected == 1 ? selected : 0; }

std::int32_t Graph::numselected() const {
  return static_cast<std::int32_t>(
      std::count_if(array.data(), array.data() + numpoints, [](const Points& p) { return p.w != 0; }));
}

int Graph::isnumselg1() const {
  int marks = 0;
  for (std::int32_t i = 0; i < numpoints && marks < 2; ++i) marks += isselected(i);
  return marks >= 2;
}

std::int32_t Graph::getselected(Graph& out) const {
  // The marked points, mode and type are copied out before out is emptied, so out may be this same
  // graph.
  std::vector<Points> marked;
  std::copy_if(array.data(), array.data() + numpoints, std::back_inserter(marked),
               [](const Points& p) { return p.w != 0; });
  const unsigned mode = wmode;
  const DataType type = datatype;
  out.empty();
  out.wmode = static_cast<std::uint16_t>(mode);
  out.datatype = type;
  out.Resize(static_cast<std::int32_t>(marked.size()));
  for (const Points& p : marked) out.addpoint(p);
  if (out.numpoints > 0) out.selectpoint(out.numpoints - 1);
  return out.numpoints;
}

void Graph::deletesel() {
  Points* const cells = array.edit();
  // Closes the gaps in one pass, keeping the order: with points 1 and 3 of five marked, 0, 2 and 4
  // move to 0, 1 and 2. write never passes read, so no unread point is overwritten.
  std::int32_t write = 0;
  for (std::int32_t read = 0; read < numpoints; ++read) {
    const Points& p = cells[read];
    if (p.w != 0) continue;
    if (write != read) cells[write] = p;
    ++write;
  }
  numpoints = write;
  selected = 0;
  bSelected = 0;
}

// Moves the current point and its mark together, stopping at either end, and returns the index it
// had before, or 0 when there was none.
std::int32_t Graph::stepCurrent(std::int32_t step) {
  if (!isselected()) return 0;
  const std::int32_t previous = selected;
  unmark();
  selected += step;
  check(selected);
  mark();
  return previous;
}

std::int32_t Graph::operator++(int) { return stepCurrent(1); }
std::int32_t Graph::operator--(int) { return stepCurrent(-1); }

template <class Better>
std::int32_t Graph::firstExtreme(const Points& comparison, Better better) const {
  if (numpoints == 0) return -1;
  return withValue(comparison, [&](auto value) {
    std::int32_t best = 0;
    float bestValue = value(array[0]);
    for (std::int32_t i = 1; i < numpoints; ++i) {
      const float v = value(array[static_cast<std::size_t>(i)]);
      // The comparison is strict, so the first of equal extremes wins: 3, 7, 7 has its maximum at
      // index 1.
      if (better(v, bestValue)) {
        best = i;
        bestValue = v;
      }
    }
    return best;
  });
}

DataExtent Graph::extent() const {
  // The indexes from GMax and GMin go through getpoint, which turns the -1 of an empty graph into
  // a default point.
  if (!keptExtent.known || keptExtent.version != array.version()) {
    const auto spread = [this](const Points& axis) { return getpoint(GMax(axis)).dot(axis) - getpoint(GMin(axis)).dot(axis); };
    keptExtent = {DataExtent{spread(kX), spread(kY)}, array.version(), true};
  }
  return keptExtent.extent;
}

std::int32_t Graph::GMin(const Points& comparison) const { return firstExtreme(comparison, std::less<float>()); }
std::int32_t Graph::GMax(const Points& comparison) const { return firstExtreme(comparison, std::greater<float>()); }

// A local maximum when `below` is "less", a local minimum when it is "greater".
template <class Below>
std::int32_t Graph::nextExtreme(std::int32_t istart, const Points& comparison, Below below) const {
  if (numpoints == 0) return -1;
  check(istart);
  const auto value = [&](std::int32_t i) { return array[static_cast<std::size_t>(i)].dot(comparison); };
  // The start only serves as left neighbour and is never returned, so passing the last result back
  // in finds the next extreme. The last point can qualify with no right neighbour: 1, 2, 3 has a
  // maximum at index 2.
  for (std::int32_t i = istart + 1; i < numpoints; ++i) {
    const float y = value(i);
    if (!below(value(i - 1), y)) continue;
    if (i == numpoints - 1 || below(value(i + 1), y)) return i;
    // On a level stretch a later value decides, and the stretch's first index is the answer: 1, 3,
    // 3, 2 gives 1.
    if (value(i + 1) != y) continue;
    for (std::int32_t j = i + 1; j < numpoints; ++j)
      if (below(value(j), y)) return i;
    return -1;
  }
  return -1;
}

std::int32_t Graph::LMin(std::int32_t istart, const Points& comparison) const {
  return nextExtreme(istart, comparison, std::greater<float>());
}

std::int32_t Graph::LMax(std::int32_t istart, const Points& comparison) const {
  return nextExtreme(istart, comparison, std::less<float>());
}

// Equal neighbours count as sorted, as do graphs of no points or one.
int Graph::issorted(const Points& comparison) const {
  return withValue(comparison, [&](auto value) {
    for (std::int32_t i = 1; i < numpoints; ++i)
      if (value(array[static_cast<std::size_t>(i - 1)]) > value(array[static_cast<std::size_t>(i)])) return 0;
    return 1;
  });
}

// Compares neighbours only, so equal values that are apart both stay unless the points are sorted
// first. Of a run the first survives: 1, 1, 1, 2 becomes 1, 2.
void Graph::removedup(const Points& constraint) {
  if (numpoints == 0) return;
  const bool hadCurrent = isselected();
  // Kept as a point, not an index, because the deletion shifts the indexes; the nearest survivor
  // becomes current at the end.
  const Points current = getpoint(selected);
  // The marks serve as the deletion list below, so the user's own marks must go first or those
  // points would be deleted too.
  unselectall();
  for (std::int32_t i = 0; i + 1 < numpoints; ++i)
    if (array[static_cast<std::size_t>(i + 1)].dot(constraint) == array[static_cast<std::size_t>(i)].dot(constraint))
      selectpoint(i + 1);
  deletesel();
  if (hadCurrent) selectpoint(current);
}

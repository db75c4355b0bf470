#include "process/sort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "core/memblock.h"
#include "core/messagebox.h"
#include "platform/messages.h"

namespace {

// Ranges shorter than this (upper - lower < kInsertionLimit) are finished by
// straight insertion.
constexpr std::int32_t kInsertionLimit = 7;

// The pivot generator: fx <- fmod(fx * fa + fc, fm), position from fx / fm.
constexpr float fa = 211.0f;
constexpr float fc = 1663.0f;
constexpr float fm = 7875.0f;
constexpr float fmi = 1.2698413e-4f;

// The graph seen through 1-based positions, as the algorithm is written;
// every position the sort reads or writes lies within the graph.
class Positions {
 public:
  explicit Positions(Graph& g) : first(g.points()) {}
  Points get(std::int32_t k) const { return first[k - 1]; }
  float key(std::int32_t k) const { return first[k - 1].x; }
  void set(std::int32_t k, const Points& p) { first[k - 1] = p; }

 private:
  Points* first;
};

void insertionSort(Positions& pos, std::int32_t l, std::int32_t ir) {
  for (std::int32_t j = l + 1; j <= ir; ++j) {
    const Points a = pos.get(j);
    std::int32_t i = j - 1;
    for (; i >= 1 && pos.key(i) > a.x; --i) pos.set(i + 1, pos.get(i));
    pos.set(i + 1, a);
  }
}

// Partitions positions l ... ir around the point at `iq`; returns where the
// pivot ends. Both scans are bounded by the graph's ends before they read.
std::int32_t partition(Positions& pos, std::int32_t l, std::int32_t ir, std::int32_t iq, std::int32_t n) {
  std::int32_t i = l, j = ir;
  const Points a = pos.get(iq);
  pos.set(iq, pos.get(l));
  for (;;) {
    while (j > 0 && a.x < pos.key(j)) --j;
    if (j <= i) {
      pos.set(i, a);
      return i;
    }
    pos.set(i++, pos.get(j));
    while (i <= n && pos.key(i) < a.x) ++i;
    if (j <= i) {
      pos.set(j, a);
      return j;
    }
    pos.set(j--, pos.get(i));
  }
}

// fx stays a whole number below fm, and fx * fa + fc below 2^24, so the
// float arithmetic is exact and the remainder may be taken in integers.
std::int32_t nextPivot(float& fx, std::int32_t l, std::int32_t ir) {
  fx = static_cast<float>((static_cast<std::int32_t>(fx * fa + fc)) % static_cast<std::int32_t>(fm));
  return l + static_cast<std::int32_t>(static_cast<float>(ir - l + 1) * (fx * fmi));
}

// Room for a stack as deep as the graph is long, left unwritten: the sort
// pushes the longer part and goes on with the shorter, so it reaches only
// the first few dozen entries, and the pages beyond are never touched.
std::unique_ptr<std::int32_t[]> allocateStack(std::int32_t n) {
  try {
    return std::make_unique_for_overwrite<std::int32_t[]>(static_cast<std::size_t>(n) + 1);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void reportSortStackFailure(long numpoints) {
  std::printf("Error: could not allocate enough memory to support %ld points\n", numpoints);
  std::printf("       for the local sorting stack.\n");
  std::fflush(stdout);
}

int Sort(Graph& grph) {
  const std::int32_t n = grph.numelements();
  const std::unique_ptr<std::int32_t[]> istack = allocateStack(n);
  if (!istack) {
    reportSortStackFailure(n);
    return 0;
  }
  Positions pos(grph);
  std::int32_t l = 1, ir = n, jstack = 0;
  float fx = 0;
  for (;;) {
    if (ir - l < kInsertionLimit) {
      insertionSort(pos, l, ir);
      if (jstack == 0) return 1;
      ir = *address(istack.get(), jstack);
      l = *address(istack.get(), jstack - 1);
      jstack -= 2;
      continue;
    }
    const std::int32_t i = partition(pos, l, ir, nextPivot(fx, l, ir), n);
    jstack += 2;
    if (jstack > n) {
      ExclamationBox(0, "Internal Error: Local buffer memory size exceeded in Quorda:Sort()");
      return 0;
    }
    // Push the longer part, go on with the shorter: the stack stays shallow.
    if (ir - i >= i - l) {
      *address(istack.get(), jstack) = ir;
      *address(istack.get(), jstack - 1) = i + 1;
      ir = i - 1;
    } else {
      *address(istack.get(), jstack) = i - 1;
      *address(istack.get(), jstack - 1) = l;
      l = i + 1;
    }
  }
}

int sortpoints(Graph& grph) {
  const bool hadCurrent = grph.isselected();
  const Points current = grph.getpoint(grph.getselected());
  const int result = grph.issorted(kX) ? 1 : Sort(grph);
  if (hadCurrent) grph.selectpoint(current);
  return result;
}

float GetDeltaMin(const Graph& grph, const Points& comparison) {
  const std::int32_t n = grph.numelements();
  const auto v = [&](std::int32_t i) { return grph.getpoint(i).dot(comparison); };
  float deltaxmin = 0;
  std::int32_t i = 0;
  for (; i < n - 1 && deltaxmin == 0; ++i) deltaxmin = v(i + 1) - v(i);
  if (deltaxmin == 0) return 0;
  deltaxmin = std::fabs(deltaxmin);
  float x = v(i);
  for (++i; i < n; ++i) {
    const float deltax = v(i) - x;
    x = v(i);
    if (deltax != 0) deltaxmin = std::min(std::fabs(deltax), deltaxmin);
  }
  return deltaxmin;
}

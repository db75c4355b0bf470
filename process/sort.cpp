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

// The points of one partition seen from 0-based indices, with the pivot
// lifted out: the hole is where the pivot's key left a free slot. The
// partition's result depends only on which keys may go left (not greater
// than the pivot) and which may go right (not less), taken in scan order:
// the k-th candidate for the left from the right end fills the hole, the
// k-th candidate for the right from the left end fills the slot so freed,
// until a scan would cross the other. Moving points never touches a slot a
// scan has still to read, so the candidates may be found ahead of the moves,
// a block at a time and without a branch per key.
class Partition {
 public:
  Partition(Points* points, std::int32_t lo, std::int32_t hi, std::int32_t pivot)
      : p(points), pivot(points[pivot]), key(points[pivot].x), hole(lo), top(hi), lnext(lo + 1), rnext(hi) {
    points[pivot] = points[lo];
  }

  // Where the pivot ends, as a 0-based index.
  std::int32_t run() {
    if (top - hole > kTail) blocks();
    return tail();
  }

 private:
  static constexpr std::int32_t kBlock = 64;
  // The window the tail looks at: what is left of a block on each side, the
  // unread middle, and the one slot beyond either block.
  static constexpr std::int32_t kTail = 3 * kBlock + 1;

  bool goesLeft(std::int32_t k) const { return !(key < p[k].x); }
  bool goesRight(std::int32_t k) const { return !(p[k].x < key); }

  // Pairs found blocks from both ends while a whole block of unread keys is
  // left for the side that ran out; every pair found there lies apart, so
  // no crossing test is needed.
  void blocks() {
    std::uint8_t left[kBlock], right[kBlock];
    std::int32_t nl = 0, nr = 0, kl = 0, kr = 0, lbase = 0, rbase = 0;
    for (;;) {
      for (; kr == nr && rnext - lnext + 1 >= kBlock; rnext -= kBlock) {
        rbase = rnext;
        nr = kr = 0;
        for (std::int32_t t = 0; t < kBlock; ++t) {
          right[nr] = static_cast<std::uint8_t>(t);
          nr += goesLeft(rbase - t);
        }
      }
      for (; kl == nl && rnext - lnext + 1 >= kBlock; lnext += kBlock) {
        lbase = lnext;
        nl = kl = 0;
        for (std::int32_t t = 0; t < kBlock; ++t) {
          left[nl] = static_cast<std::uint8_t>(t);
          nl += goesRight(lbase + t);
        }
      }
      const std::int32_t pairs = std::min(nr - kr, nl - kl);
      if (pairs == 0) return;
      std::int32_t r = 0;
      for (std::int32_t k = 0; k < pairs; ++k) {
        r = rbase - right[kr + k];
        const std::int32_t l = lbase + left[kl + k];
        p[hole] = p[r];
        p[r] = p[l];
        hole = l;
      }
      top = r - 1;
      kr += pairs;
      kl += pairs;
    }
  }

  // Finishes with both tests on every key of the window and the crossing
  // tests of the scans. Below the window lie only keys less than the pivot
  // (a side whose block ran out has no candidates left before its next
  // unread key, and one read beyond a block's far end would already cross);
  // above it only greater ones.
  std::int32_t tail() {
    const std::int32_t wlo = std::max(hole + 1, lnext - kBlock - 1);
    const std::int32_t whi = std::min(top, rnext + kBlock + 1);
    std::uint8_t left[kTail + 1], right[kTail + 1];
    std::int32_t nl = 0, nr = 0;
    for (std::int32_t k = whi; k >= wlo; --k) {
      right[nr] = static_cast<std::uint8_t>(whi - k);
      nr += goesLeft(k);
    }
    for (std::int32_t k = wlo; k <= whi; ++k) {
      left[nl] = static_cast<std::uint8_t>(k - wlo);
      nl += goesRight(k);
    }
    for (std::int32_t kr = 0, kl = 0;; ) {
      const std::int32_t r = kr < nr ? whi - right[kr++] : hole;
      if (r <= hole) return place(hole);
      p[hole] = p[r];
      const std::int32_t l = kl < nl ? wlo + left[kl++] : r;
      if (l >= r) return place(r);
      p[r] = p[l];
      hole = l;
    }
  }

  std::int32_t place(std::int32_t k) {
    p[k] = pivot;
    return k;
  }

  Points* p;
  const Points pivot;
  const float key;
  std::int32_t hole;   // the free slot; every key above it up to top is unmoved
  std::int32_t top;    // the highest slot the next scan for the left reads
  std::int32_t lnext;  // the lowest key no block has read
  std::int32_t rnext;  // the highest key no block has read
};

// Straight insertion of indices l ... ir. A point never passes below l:
// slot l - 1 holds the pivot whose right part this range is, and no key of
// that part is less than it.
void insertionSort(Points* p, std::int32_t l, std::int32_t ir) {
  for (std::int32_t j = l + 1; j <= ir; ++j) {
    const Points a = p[j];
    std::int32_t i = j - 1;
    for (; i >= l && p[i].x > a.x; --i) p[i + 1] = p[i];
    p[i + 1] = a;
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
  Points* const points = grph.points();
  std::int32_t l = 1, ir = n, jstack = 0;
  float fx = 0;
  for (;;) {
    if (ir - l < kInsertionLimit) {
      insertionSort(points, l - 1, ir - 1);
      if (jstack == 0) return 1;
      ir = *address(istack.get(), jstack);
      l = *address(istack.get(), jstack - 1);
      jstack -= 2;
      continue;
    }
    const std::int32_t i = Partition(points, l - 1, ir - 1, nextPivot(fx, l, ir) - 1).run() + 1;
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

#include "process/sort.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "core/memblock.h"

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
      : p(points), pivot(points[pivot]), key(points[pivot].x), hole(lo), top(hi), lnext(lo + 1), rnext(hi), lbase(lo + 1), rbase(hi) {
    points[pivot] = points[lo];
  }

  // Where the pivot ends, as a 0-based index.
  std::int32_t run() {
    blocks();
    return tail();
  }

 private:
  static constexpr std::int32_t kBlock = 128;

  bool goesLeft(std::int32_t k) const { return !(key < p[k].x); }
  bool goesRight(std::int32_t k) const { return !(p[k].x < key); }

  // Reads up to a block of unread keys from the top for the scan that
  // looks for keys that may go left.
  void readRight() {
    const std::int32_t size = std::min(kBlock, rnext - lnext + 1);
    rbase = rnext;
    nr = kr = 0;
    for (std::int32_t t = 0; t < size; ++t) {
      right[nr] = static_cast<std::uint8_t>(t);
      nr += goesLeft(rbase - t);
    }
    rnext -= size;
  }

  void readLeft() {
    const std::int32_t size = std::min(kBlock, rnext - lnext + 1);
    lbase = lnext;
    nl = kl = 0;
    for (std::int32_t t = 0; t < size; ++t) {
      left[nl] = static_cast<std::uint8_t>(t);
      nl += goesRight(lbase + t);
    }
    lnext += size;
  }

  // Pairs candidates found from both ends while unread keys are left for
  // the side that ran out; the two read parts lie apart, so no pair found
  // there crosses.
  void blocks() {
    for (;;) {
      while (kr == nr && lnext <= rnext) readRight();
      while (kl == nl && lnext <= rnext) readLeft();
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

  // All keys are read and one side has no candidates left. The scan for
  // the left goes on into the left part, the scan for the right into the
  // right part, each of which has been read for the other test only. Within
  // a part, the key beyond its last block is the farthest either scan can
  // reach before they cross: every unmoved key of the left part below its
  // last block is less than the pivot (its side took all its candidates
  // there), every one of the right part above is greater.
  std::int32_t tail() {
    std::int32_t goLeft[2 * kBlock + 2], goRight[2 * kBlock + 2];
    std::int32_t nLeft = 0, nRight = 0;
    for (std::int32_t k = kr; k < nr; ++k) goLeft[nLeft++] = rbase - right[k];
    for (std::int32_t k = std::max(hole + 1, lbase - 1), end = lnext - 1; end >= k; --end) {
      goLeft[nLeft] = end;
      nLeft += goesLeft(end);
    }
    for (std::int32_t k = kl; k < nl; ++k) goRight[nRight++] = lbase + left[k];
    for (std::int32_t k = lnext, end = std::min(top, rbase + 1); k <= end; ++k) {
      goRight[nRight] = k;
      nRight += goesRight(k);
    }
    for (std::int32_t i = 0;; ++i) {
      const std::int32_t r = i < nLeft ? goLeft[i] : hole;
      if (r <= hole) return place(hole);
      p[hole] = p[r];
      const std::int32_t l = i < nRight ? goRight[i] : r;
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
  // The last block read from each end: where it starts, the offsets of its
  // candidates, how many there are and how many have been paired.
  std::int32_t lbase, rbase;
  std::uint8_t left[kBlock], right[kBlock];
  std::int32_t nl = 0, kl = 0, nr = 0, kr = 0;
};

// Ranges of up to 64 keys: the same moves as the partition above, with the
// candidates of each scan kept as the bits of one word (bit t for index
// lo + t), so that the next one is a count of zeros instead of a branch per
// key. Index lo itself is the hole and never a candidate; a scan that finds
// none before the other's last index has crossed it.
constexpr std::int32_t kBitRange = 64;

std::int32_t partitionByBits(Points* points, std::int32_t lo, std::int32_t hi, std::int32_t pivot) {
  const Points a = points[pivot];
  points[pivot] = points[lo];
  Points* const p = points + lo;
  const std::int32_t size = hi - lo + 1;
  std::uint64_t mayGoLeft = 0, mayGoRight = 0;
  for (std::int32_t t = 1; t < size; ++t) {
    mayGoLeft |= std::uint64_t{!(a.x < p[t].x)} << t;
    mayGoRight |= std::uint64_t{!(p[t].x < a.x)} << t;
  }
  constexpr std::uint64_t kAll = ~std::uint64_t{0};
  std::int32_t hole = 0, top = size - 1;
  for (;;) {
    const std::int32_t r = static_cast<std::int32_t>(std::bit_width(mayGoLeft & (kAll >> (63 - top)))) - 1;  // -1: none left
    if (r <= hole) break;
    p[hole] = p[r];
    const std::int32_t l = std::countr_zero(mayGoRight & (kAll << (hole + 1)));  // 64: none left
    if (l >= r) {
      hole = r;
      break;
    }
    p[r] = p[l];
    hole = l;
    top = r - 1;
  }
  p[hole] = a;
  return lo + hole;
}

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

Outcome Sort(Graph& grph) {
  const std::int32_t n = grph.numelements();
  const std::unique_ptr<std::int32_t[]> istack = allocateStack(n);
  if (!istack) {
    reportSortStackFailure(n);
    return Outcome{false, {}};
  }
  Points* const points = grph.points();
  std::int32_t l = 1, ir = n, jstack = 0;
  float fx = 0;
  for (;;) {
    if (ir - l < kInsertionLimit) {
      insertionSort(points, l - 1, ir - 1);
      if (jstack == 0) return {};
      ir = *address(istack.get(), jstack);
      l = *address(istack.get(), jstack - 1);
      jstack -= 2;
      continue;
    }
    const std::int32_t pivot = nextPivot(fx, l, ir) - 1;
    const std::int32_t i =
        (ir - l + 1 <= kBitRange ? partitionByBits(points, l - 1, ir - 1, pivot) : Partition(points, l - 1, ir - 1, pivot).run()) + 1;
    jstack += 2;
    if (jstack > n) return Outcome{false, {}}.tellUnowned("Internal Error: Local buffer memory size exceeded in Quorda:Sort()");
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

Outcome sortpoints(Graph& grph) {
  const bool hadCurrent = grph.isselected();
  const Points current = grph.getpoint(grph.getselected());
  Outcome result = grph.issorted(kX) ? Outcome{} : Sort(grph);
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

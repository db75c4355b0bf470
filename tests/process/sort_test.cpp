// Sorting by x, the sorted-entry that keeps the current point, the smallest
// step and duplicate removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <random>

#include "platform/recording/recording.h"
#include "process/sort.h"
#include "support/address_space.h"
#include "tests/process/graphs.h"

namespace {

// Draws n keys from 0 to distinctKeys - 1 with replacement, so even 62000 points over 62000 keys
// hold ties. The seed alone fixes the data on a given standard library. The standard pins
// mt19937's numbers but not how uniform_int_distribution maps them to a range, and the digests
// pinned below rest on that mapping too.
std::vector<float> Shuffled(std::size_t n, unsigned seed, int distinctKeys) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> key(0, distinctKeys - 1);
  std::vector<float> xs(n);
  for (float& x : xs) x = static_cast<float>(key(random));
  return xs;
}

// Multiplies for each key instead of adding up steps, so rounding does not build up along the
// ramp.
std::vector<float> Ramp(std::size_t n, float step) {
  std::vector<float> xs(n);
  for (std::size_t i = 0; i < n; ++i) xs[i] = static_cast<float>(i) * step;
  return xs;
}

// With input from Tagged, y is the point's input index, so this list reads as the input indices in
// result order.
std::vector<float> Ys(const Graph& g) {
  std::vector<float> out;
  for (const Points& p : PointsOf(g)) out.push_back(p.y);
  return out;
}

struct SortCase {
  const char* name;
  std::vector<float> xs;
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the struct.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class SortTest : public ::testing::TestWithParam<SortCase> {};

// Every point keeps its own y, z and mark (the tag in y names the input
// point), and the keys come out non-decreasing.
TEST_P(SortTest, OrdersByXMovingWholePoints) {
  const SortCase& c = GetParam();
  std::vector<Points> input = Tagged(c.xs);
  // Gives z and w values of their own, so a sort that moved only x and y would be caught. Every
  // third point gets a w of 1.
  for (std::size_t i = 0; i < input.size(); ++i) {
    input[i].z = static_cast<float>(i) * 0.5f;
    input[i].w = static_cast<float>(i % 3 == 0);
  }
  Graph g;
  Fill(g, input);
  ASSERT_TRUE(Sort(g).ok);
  ASSERT_EQ(g.numelements(), static_cast<std::int32_t>(input.size()));
  EXPECT_TRUE(g.issorted(kX));
  // The count was checked above. As many tags as points, each below the input size and none seen
  // twice, make the result a permutation of the input: nothing lost, nothing doubled.
  std::vector<bool> seen(input.size(), false);
  for (const Points& p : PointsOf(g)) {
    const auto tag = static_cast<std::size_t>(p.y);
    // Must stop the test, not just note a failure, because the tag indexes seen and input right
    // after.
    ASSERT_LT(tag, input.size());
    EXPECT_FALSE(seen[tag]) << "point " << tag << " twice";
    seen[tag] = true;
    EXPECT_EQ(p.x, input[tag].x);
    EXPECT_EQ(p.z, input[tag].z);
    EXPECT_EQ(p.w, input[tag].w);
  }
}

std::vector<float> Reversed(std::vector<float> xs) {
  std::reverse(xs.begin(), xs.end());
  return xs;
}

// The sizes 7 and 8 stand on either side of the insertion limit: seven points are finished by
// insertion alone, eight are partitioned once first. The last argument names each test after its
// case, so the names must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortTest,
    ::testing::Values(SortCase{"Empty", {}}, SortCase{"One", {4}}, SortCase{"TwoReversed", {2, 1}},
                      SortCase{"SevenReversed", Reversed(Ramp(7, 1))}, SortCase{"EightReversed", Reversed(Ramp(8, 1))},
                      SortCase{"AlreadySorted", Ramp(50, 0.25f)}, SortCase{"LongReversed", Reversed(Ramp(1000, 1))},
                      SortCase{"AllEqual", std::vector<float>(40, 3.0f)},
                      SortCase{"Negatives", {-1, 5, -7.5f, 0, -0.0f, 2, -3, 8, -9}},
                      SortCase{"ManyEqualKeys", Shuffled(500, 7, 4)}, SortCase{"Random", Shuffled(5000, 11, 100000)},
                      SortCase{"LargestGraph", Shuffled(62000, 3, 1 << 20)}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return info.param.name; });

// The tags are floats because they are compared directly with the y values that carry them.
struct ArrangementCase {
  const char* name;
  std::vector<float> xs;
  std::vector<float> tags;  // input indices in result order
};

// Equal keys come out in the order the fixed pivot sequence gives: the first
// pivot of eight points is at position 2, and ranges under eight points are
// finished by (stable) insertion.
TEST(SortArrangement, FollowsThePivotSequence) {
  const std::vector<ArrangementCase> cases = {
      {"first pivot at position 2", {3, 1, 2, 1, 3, 2, 1, 2}, {6, 3, 1, 2, 5, 7, 4, 0}},
      {"eight equal keys", std::vector<float>(8, 1.0f), {7, 6, 5, 4, 1, 3, 2, 0}},
      {"seven equal keys stay in order", std::vector<float>(7, 1.0f), {0, 1, 2, 3, 4, 5, 6}},
      {"insertion keeps ties in order", {2, 1, 2, 1, 0, 1, 2}, {4, 1, 3, 5, 0, 2, 6}},
  };
  for (const ArrangementCase& c : cases) {
    Graph g;
    Fill(g, Tagged(c.xs));
    ASSERT_TRUE(Sort(g).ok) << c.name;
    EXPECT_EQ(Ys(g), c.tags) << c.name;
  }
}

// The generator restarts on every call: the same data give the same
// arrangement, also through the same graph object.
TEST(SortArrangement, IsTheSameOnEveryCall) {
  // Six distinct keys over 300 points make long runs of ties. A pivot sequence that carried on
  // from the first call, instead of starting again, would be likely to show in their order.
  const std::vector<Points> input = Tagged(Shuffled(300, 5, 6));
  Graph g;
  Fill(g, input);
  ASSERT_TRUE(Sort(g).ok);
  const std::vector<float> first = Ys(g);
  Fill(g, input);
  ASSERT_TRUE(Sort(g).ok);
  EXPECT_EQ(Ys(g), first);
}

// The arrangement of large graphs full of ties, pinned as the sort gave it
// before its passes went straight to the points: a digest of the input
// indices in result order, which any other pivot or partition step changes.
TEST(SortArrangement, LargeGraphsKeepTheirPinnedArrangement) {
  struct Case {
    std::size_t n;
    int distinctKeys;
    std::uint64_t digest;
  };
  const Case cases[] = {{100, 10, 12737480991595568557ull},
                        {5000, 50, 10937875802264430341ull},
                        {62000, 6200, 4635392622573567309ull},
                        {62000, 62000, 17494839210270139949ull}};
  for (const Case& c : cases) {
    Graph g;
    Fill(g, Tagged(Shuffled(c.n, 11, c.distinctKeys)));
    ASSERT_TRUE(Sort(g).ok);
    std::uint64_t digest = 14695981039346656037ull;  // FNV-1a over the tags
    // The multiplication after each xor makes the digest depend on the order of the tags, not just
    // on their set. Each tag goes in as one 64-bit value, not byte by byte, and the unsigned
    // product wraps modulo 2^64. Indices this small are exact in a float, so the cast loses
    // nothing.
    for (const float tag : Ys(g)) digest = (digest ^ static_cast<std::uint64_t>(tag)) * 1099511628211ull;
    EXPECT_EQ(digest, c.digest) << c.n << " points, " << c.distinctKeys << " keys";
  }
}

// Keys that differ everywhere but in one place: there the pivot sequence
// still decides, whether the two compare equal (the same value, or zero and
// minus zero) or not at all (NaN). Pinned as the sort gave them before any
// road but the pivot sequence existed; distinct keys have one order only.
TEST(SortArrangement, ANearlyDistinctGraphKeepsItsPinnedArrangement) {
  // at10 and at900 are the keys of the special pair. A digest of 0 means that none is pinned, and
  // the result is compared with std::sort instead.
  struct Case {
    const char* name;
    float at10, at900;
    std::uint64_t digest;
  };
  const Case cases[] = {
      {"zero before minus zero", 0.0f, -0.0f, 9639439912447834957ull},
      {"minus zero before zero", -0.0f, 0.0f, 9639439912447834957ull},
      {"two NaN", NAN, NAN, 4650530883751441261ull},
      {"one tie", 7.25f, 7.25f, 11369314081320425053ull},
      {"all distinct", 0.25f, 0.75f, 0},
  };
  for (const Case& c : cases) {
    std::vector<float> xs;
    // These keys all end in .5, such as -500.5 or 498.5. The pair put in below (0, 7.25, 0.25,
    // 0.75 or NaN) therefore never equals one of them, and the only possible tie is within the
    // pair.
    for (int i = 0; i < 1000; ++i) xs.push_back(static_cast<float>(i) - 500.5f);
    std::mt19937 random(21);
    std::shuffle(xs.begin(), xs.end(), random);
    xs[10] = c.at10;
    // The second NaN goes to index 500, the second key of the other cases to index 900. The pinned
    // digests hold for these places only.
    xs[std::isnan(c.at900) ? 500 : 900] = c.at900;
    Graph g;
    Fill(g, Tagged(xs));
    ASSERT_TRUE(Sort(g).ok);
    std::uint64_t digest = 14695981039346656037ull;
    for (const float tag : Ys(g)) digest = (digest ^ static_cast<std::uint64_t>(tag)) * 1099511628211ull;
    if (c.digest) {
      EXPECT_EQ(digest, c.digest) << c.name;
      continue;
    }
    // Only the case without ties or NaN gets here. std::sort could not serve the others: it leaves
    // the order of equal keys open, and NaN breaks the strict weak ordering it requires.
    std::vector<float> expected = xs;
    std::sort(expected.begin(), expected.end());
    std::vector<float> got;
    for (const Points& p : PointsOf(g)) got.push_back(p.x);
    EXPECT_EQ(got, expected) << c.name;
  }
}

// The arrangement as the sort gave it while its partition scanned one key
// at a time: that sort, kept here unchanged as the reference that every
// faster road must match point for point.
namespace reference_arrangement {

// Compared with ir - l, not with the count: a range of seven points has ir - l = 6 and is
// inserted, one of eight has 7 and is partitioned.
constexpr std::int32_t kInsertionLimit = 7;
// The constants of the pivot generator: fx becomes (fx * 211 + 1663) mod 7875, and fmi, about
// 1/7875, scales it to below 1. The largest intermediate value is 7874 * 211 + 1663 = 1663077,
// under 2^24, so the float arithmetic stays exact before the cast.
constexpr float fa = 211.0f;
constexpr float fc = 1663.0f;
constexpr float fm = 7875.0f;
constexpr float fmi = 1.2698413e-4f;

// A view of the points that counts from 1, so position k is element k - 1. It keeps a bare pointer
// into the vector, which must not be resized while the view is in use.
class Positions {
 public:
  explicit Positions(std::vector<Points>& g) : first(g.data()) {}
  Points get(std::int32_t k) const { return first[k - 1]; }
  float key(std::int32_t k) const { return first[k - 1].x; }
  void set(std::int32_t k, const Points& p) { first[k - 1] = p; }

 private:
  Points* first;
};

// Sorts positions l to ir in place. The scan is bounded by position 1, not by l, yet no point
// leaves the range: where l is above 1, position l - 1 holds an earlier pivot that is no greater
// than the range's keys, and a NaN there fails the comparison too.
void insertionSort(Positions& pos, std::int32_t l, std::int32_t ir) {
  for (std::int32_t j = l + 1; j <= ir; ++j) {
    const Points a = pos.get(j);
    std::int32_t i = j - 1;
    // The strict comparison stops at an equal key, which keeps ties in their order.
    for (; i >= 1 && pos.key(i) > a.x; --i) pos.set(i + 1, pos.get(i));
    pos.set(i + 1, a);
  }
}

// Splits l..ir around the point at iq and returns where that point ends up. The pivot is lifted
// out and the point at l takes its place, which leaves a hole at l that then moves back and forth
// between i and j. For keys 3 1 2 1 3 2 1 2 and iq = 2 the result is 1 1 1 2 3 2 3 2, with the
// pivot at position 3.
std::int32_t partition(Positions& pos, std::int32_t l, std::int32_t ir, std::int32_t iq, std::int32_t n) {
  std::int32_t i = l, j = ir;
  const Points a = pos.get(iq);
  pos.set(iq, pos.get(l));
  for (;;) {
    while (j > 0 && a.x < pos.key(j)) --j;
    // Both scans pass strictly greater or smaller keys only, so a key equal to the pivot, or a
    // NaN, stops them and changes sides. That is what reorders ties: eight equal keys come out as
    // 7 6 5 4 1 3 2 0. When the scans meet here the hole is at i.
    if (j <= i) {
      pos.set(i, a);
      return i;
    }
    pos.set(i++, pos.get(j));
    while (i <= n && pos.key(i) < a.x) ++i;
    // The point at j has just moved left, so this time the hole to fill with the pivot is at j.
    if (j <= i) {
      pos.set(j, a);
      return j;
    }
    pos.set(j--, pos.get(i));
  }
}

// Advances fx, which the caller keeps from one partition to the next, and scales it to a position
// in l..ir. From 0 it goes to 1663; for eight points 8 * 0.2112 = 1.69 is cut to 1, giving
// position l + 1, which is 2 in a whole graph of eight.
std::int32_t nextPivot(float& fx, std::int32_t l, std::int32_t ir) {
  fx = static_cast<float>((static_cast<std::int32_t>(fx * fa + fc)) % static_cast<std::int32_t>(fm));
  return l + static_cast<std::int32_t>(static_cast<float>(ir - l + 1) * (fx * fmi));
}

// Partitions until a range is short enough for insertion, then takes the next range from the
// stack, and ends when the stack is empty. An empty graph gives ir = 0, does no insertion and
// returns at once.
void Sort(std::vector<Points>& grph) {
  const auto n = static_cast<std::int32_t>(grph.size());
  std::vector<std::int32_t> istack(grph.size() + 1);
  Positions pos(grph);
  std::int32_t l = 1, ir = n, jstack = 0;
  float fx = 0;
  for (;;) {
    if (ir - l < kInsertionLimit) {
      insertionSort(pos, l, ir);
      if (jstack == 0) return;
      ir = istack[jstack];
      l = istack[jstack - 1];
      jstack -= 2;
      continue;
    }
    const std::int32_t i = partition(pos, l, ir, nextPivot(fx, l, ir), n);
    jstack += 2;
    // The larger part goes on the stack and the smaller is worked on next. The range in hand at
    // least halves each time, so the stack stays only logarithmically deep, well within the n + 1
    // entries of istack.
    if (ir - i >= i - l) {
      istack[jstack] = ir;
      istack[jstack - 1] = i + 1;
      ir = i - 1;
    } else {
      istack[jstack] = i - 1;
      istack[jstack - 1] = l;
      l = i + 1;
    }
  }
}

}  // namespace reference_arrangement

// Makes the key of point i out of n. A plain function pointer is enough because the lambdas below
// capture nothing.
struct KeyFamily {
  const char* name;
  float (*key)(std::size_t i, std::size_t n, std::mt19937& random);
};

// Repeating a value in the list raises its share: NaN listed twice among seven entries comes up in
// two of seven draws.
float Pick(std::mt19937& random, std::initializer_list<float> keys) {
  return keys.begin()[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
}

// The count must be at least 1, which is why the tie family passes n / 8 + 1. Whole numbers below
// 2^24 are exact in a float, so different draws stay different keys.
float Uniform(std::mt19937& random, std::size_t count) {
  return static_cast<float>(std::uniform_int_distribution<std::size_t>(0, count - 1)(random));
}

const KeyFamily kFamilies[] = {
    {"few distinct keys", [](std::size_t, std::size_t, std::mt19937& r) { return Uniform(r, 4); }},
    {"many ties", [](std::size_t, std::size_t n, std::mt19937& r) { return Uniform(r, n / 8 + 1); }},
    {"nearly all distinct", [](std::size_t, std::size_t, std::mt19937& r) { return Uniform(r, 1u << 24); }},
    {"sorted", [](std::size_t i, std::size_t, std::mt19937&) { return static_cast<float>(i); }},
    {"reversed", [](std::size_t i, std::size_t n, std::mt19937&) { return static_cast<float>(n - i); }},
    {"organ pipe", [](std::size_t i, std::size_t n, std::mt19937&) { return static_cast<float>(std::min(i, n - i)); }},
    {"saw of block length", [](std::size_t i, std::size_t, std::mt19937&) { return static_cast<float>(i % 64); }},
    {"all equal", [](std::size_t, std::size_t, std::mt19937&) { return 2.5f; }},
    {"NaN sprinkled", [](std::size_t, std::size_t, std::mt19937& r) { return Uniform(r, 40) == 0 ? NAN : Uniform(r, 1u << 20); }},
    {"NaN among ties", [](std::size_t, std::size_t, std::mt19937& r) { return Pick(r, {NAN, NAN, 0, 1, 2, 3, 4}); }},
    {"zero and minus zero", [](std::size_t, std::size_t, std::mt19937& r) { return Pick(r, {0.0f, -0.0f, -0.0f, 1, -1, 2}); }},
};

// Sizes around the insertion limit and around multiples of the block the
// partition reads at a time (128 keys; 32 and 64 are near the other
// lengths worth trying), up to the largest graph a fresh one grows to.
std::vector<std::size_t> PropertySizes() {
  std::vector<std::size_t> sizes;
  for (std::size_t n = 0; n <= 20; ++n) sizes.push_back(n);
  // The edges 192, 193 and 194 overlap, so a few sizes come up more than once; that costs time but
  // changes no result.
  for (const std::size_t edge : {64u, 128u, 192u, 193u, 194u, 256u, 320u, 384u, 512u, 1024u})
    for (const std::size_t n : {edge - 2, edge - 1, edge, edge + 1, edge + 2}) sizes.push_back(n);
  for (const std::size_t n : {3000u, 20011u, 62489u, 62490u}) sizes.push_back(n);
  return sizes;
}

// Compares bytes because == would give the wrong answer twice here: a NaN would differ from
// itself, and 0 would pass for minus zero.
bool SameBits(const Points& a, const Points& b) { return std::memcmp(&a, &b, sizeof(Points)) == 0; }

TEST(SortArrangement, MatchesTheReferenceOnEveryFamilyAndSize) {
  // One generator runs through all families and sizes, so adding, removing or reordering any of
  // them changes the random data of those that follow.
  std::mt19937 random(2024);
  for (const KeyFamily& family : kFamilies) {
    for (const std::size_t n : PropertySizes()) {
      std::vector<Points> expected;
      for (std::size_t i = 0; i < n; ++i)
        expected.emplace_back(family.key(i, n, random), static_cast<float>(i), static_cast<float>(i % 7) * 0.5f,
                              static_cast<float>(i % 3 == 0));
      Graph g;
      Fill(g, expected);
      ASSERT_EQ(g.numelements(), static_cast<std::int32_t>(n));
      ASSERT_TRUE(Sort(g).ok);
      reference_arrangement::Sort(expected);
      const std::vector<Points> got(g.points(), g.points() + n);
      const auto differs = std::mismatch(got.begin(), got.end(), expected.begin(), SameBits);
      // The message is built only on failure, so the iterators are not dereferenced when they
      // stand at the end.
      EXPECT_EQ(differs.first, got.end()) << family.name << ", " << n << " points: first differs at "
                                          << (differs.first - got.begin()) << ", " << *differs.first << " for "
                                          << *differs.second;
    }
  }
}

// Takes every byte the allocator can still give; gives it back on release.
class MemoryHog {
 public:
  // The slots are allocated here, before memory is capped, so takeAll needs none for its own
  // records. 2^20 blocks of 256 bytes reach 256 MiB.
  MemoryHog() : blocks(1 << 20) {}
  void takeAll() {
    for (void*& b : blocks)
      if (!(b = std::malloc(256))) return;
  }
  void release() {
    // Setting each slot to null makes a second release harmless, since free accepts null.
    for (void*& b : blocks) std::free(std::exchange(b, nullptr));
  }

 private:
  std::vector<void*> blocks;
};

TEST(SortStack, AllocationFailureIsReportedOnStandardOutput) {
  if (!kAllocationFailureTestable) GTEST_SKIP() << "the sanitizer allocator cannot fail softly";
  Graph g;
  Fill(g, Tagged(Reversed(Ramp(60000, 1))));
  const std::vector<Points> before = PointsOf(g);
  const auto sortWithoutMemory = [&] {
    // Must be built before the cap below, as its slot table takes several megabytes itself.
    MemoryHog hog;
    ::testing::internal::CaptureStdout();
    if (!CapAddressSpace(64 * 1024)) _exit(2);
    hog.takeAll();
    const bool sorted = Sort(g).ok;
    // Memory has to be back before the captured output is read and compared, because both need
    // strings of their own.
    hog.release();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const bool reported = out ==
                          "Error: could not allocate enough memory to support 60000 points\n"
                          "       for the local sorting stack.\n";
    bool unchanged = g.numelements() == static_cast<std::int32_t>(before.size());
    for (std::int32_t i = 0; unchanged && i < g.numelements(); ++i)
      unchanged = g.getpoint(i) == before[static_cast<std::size_t>(i)];
    // The child reports through its exit code: 0 when the sort failed, said so and left the points
    // alone, 1 when any of these does not hold, 2 when the cap could not be set.
    _exit(!sorted && reported && unchanged ? 0 : 1);
  };
  // Runs the lambda in a child process, so the capped address space and the taken memory do not
  // reach the other tests.
  EXPECT_EXIT(sortWithoutMemory(), ::testing::ExitedWithCode(0), "");
}

TEST(SortPoints, LeavesSortedDataAloneEvenWhereSortWouldReorderTies) {
  // Eight is the smallest count at which the sort reorders ties; seven equal keys would stay in
  // order anyway and prove nothing.
  const std::vector<Points> input = Tagged(std::vector<float>(8, 1.0f));
  const std::vector<float> inputOrder = {0, 1, 2, 3, 4, 5, 6, 7};
  Graph sorted;
  Fill(sorted, input);
  ASSERT_TRUE(Sort(sorted).ok);
  ASSERT_NE(Ys(sorted), inputOrder) << "the sort itself reorders these ties";
  Graph g;
  Fill(g, input);
  EXPECT_TRUE(sortpoints(g).ok);
  EXPECT_EQ(Ys(g), inputOrder);
}

TEST(SortPoints, KeepsTheCurrentPointCurrent) {
  Graph g;
  Fill(g, Tagged({9, 4, 7, 1, 8, 2, 6, 3, 5, 0}));
  // This is the point with key 7 and tag 2. The keys are 0 to 9 once each, so sorting moves it
  // from index 2 to index 7, and the mark has to follow.
  const Points current = g.selectpoint(2);
  ASSERT_TRUE(sortpoints(g).ok);
  EXPECT_TRUE(g.issorted(kX));
  ASSERT_TRUE(g.isselected());
  EXPECT_EQ(g.getpoint(g.getselected()), current);
  EXPECT_EQ(g.getpoint(g.getselected()).y, 2.0f);
  EXPECT_EQ(g.numselected(), 1);
}

TEST(SortPoints, WithoutACurrentPointSelectsNothing) {
  Graph g;
  Fill(g, Tagged({3, 2, 1}));
  EXPECT_TRUE(sortpoints(g).ok);
  EXPECT_EQ(XsOf(g), (std::vector<float>{1, 2, 3}));
  EXPECT_FALSE(g.isselected());
  EXPECT_EQ(g.numselected(), 0);
}

struct DeltaCase {
  std::vector<float> xs;
  Points direction;
  float expected;
};

// Steps count by size whatever their sign: 0, 2, 1 has the steps 2 and -1 and gives 1. Without any
// step other than zero the result is 0. The last case measures along y, where the tags rise by 1,
// although the smallest x step is 0.25.
TEST(GetDeltaMin, IsTheSmallestNonZeroStepBetweenNeighbours) {
  const std::vector<DeltaCase> cases = {
      {{}, kX, 0},
      {{5}, kX, 0},
      {{0, 0, 1, 3, 3.5f}, kX, 0.5f},
      {{5, 5, 5}, kX, 0},
      {{0, 2, 1}, kX, 1},
      {{3, 1}, kX, 2},
      {{0, 0, 0, 4, 4, 10}, kX, 4},
      {{1, 2, 4, 4.25f}, kY, 1},
  };
  for (const DeltaCase& c : cases) {
    Graph g;
    Fill(g, Tagged(c.xs));
    EXPECT_EQ(GetDeltaMin(g, c.direction), c.expected) << c.xs.size() << " points";
  }
}

TEST(GetDeltaMin, MeasuresAlongAnyDirection) {
  Graph g;
  Fill(g, {Points(0, 0, 0, 0), Points(1, 2, 0, 0), Points(1, 2.5f, 0, 0)});
  // The direction is not scaled to unit length: the points project to 0, 3 and 3.5, and the
  // smallest step is 0.5.
  EXPECT_EQ(GetDeltaMin(g, Points(1, 1, 0, 0)), 0.5f);
}

struct DupCase {
  std::vector<float> xs;
  std::vector<float> kept;
};

// Only neighbours are compared, so 1 1 2 1 1 keeps a second 1 after the 2. Unique abscissas need
// sorted input.
TEST(RemoveDup, KeepsTheFirstOfEachRunOfEqualNeighbours) {
  const std::vector<DupCase> cases = {
      {{1, 1, 2, 1, 1}, {1, 2, 1}},
      {{1, 1, 2, 1}, {1, 2, 1}},
      {{1, 2, 3}, {1, 2, 3}},
      {{4, 4, 4, 4}, {4}},
      {{}, {}},
  };
  for (const DupCase& c : cases) {
    Graph g;
    Fill(g, Tagged(c.xs));
    g.removedup(kX);
    EXPECT_EQ(XsOf(g), c.kept);
  }
}

TEST(RemoveDup, KeepsTheCurrentPointAndDropsOtherMarks) {
  Graph g;
  Fill(g, Tagged({0, 0, 1, 2, 2, 3}));
  // Index 1 repeats the x of index 0 and goes, with its mark. Index 3, marked last and so the
  // current point, is the first of the two at x = 2 and stays.
  g.selectpoint(1);
  g.selectpoint(3);
  g.removedup(kX);
  EXPECT_EQ(XsOf(g), (std::vector<float>{0, 1, 2, 3}));
  ASSERT_TRUE(g.isselected());
  EXPECT_EQ(g.getpoint(g.getselected()).x, 2.0f);
  EXPECT_EQ(g.numselected(), 1);
}

}  // namespace

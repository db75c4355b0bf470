// The metafile reader: which records give points, which are named as
// skipped, and that no size inside the bytes makes it read beyond them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "clipboard/metafilereader.h"
#include "core/graph.h"
#include "tests/clipboard/wmfbytes.h"

namespace {

using Outcome = MetafileScan::Outcome;

struct XY {
  float x, y;
};

// Keeps only the two coordinates, as the tables of expected points name nothing else.
std::vector<XY> PointsOf(const MetafileScan& scan) {
  std::vector<XY> out;
  for (const Points& p : scan.points) out.push_back({p.x, p.y});
  return out;
}

void ExpectXY(const std::vector<XY>& got, const std::vector<XY>& expected, const std::string& what) {
  // ASSERT_EQ leaves only this helper, which keeps the loop from indexing past the shorter list;
  // the calling test goes on to its next case. The what text tells which case failed.
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i].x, expected[i].x) << what << " point " << i;
    EXPECT_FLOAT_EQ(got[i].y, expected[i].y) << what << " point " << i;
  }
}

// The header claims a size of its own that the bytes do not back.
WmfBytes ClaimingHeaderWords(WmfBytes b, std::uint16_t words) {
  // The header's size in words stands in its second word, low byte first. Only the claim changes:
  // the header really has nine words, so a claim of 8 is too small and one of 400 points past the
  // data.
  b.bytes[2] = static_cast<unsigned char>(words & 0xFF);
  b.bytes[3] = static_cast<unsigned char>(words >> 8);
  return b;
}

// Used on a record without parameters, which is just a double word of size and a word of code.
// Cutting two bytes leaves the size alone, so the reader cannot tell what kind of record it is.
WmfBytes WithoutLastWord(WmfBytes b) {
  b.bytes.resize(b.bytes.size() - 2);
  return b;
}

struct RecordCase {
  const char* what;
  WmfBytes bytes;
  Outcome outcome;
  // The points expected even when the outcome is an error, since those found before the bad record
  // are kept.
  std::vector<XY> points;
};

// The optional last argument of record() is a size in words to claim in place of the true one, and
// the argument of WmfBytes is the largest record the header claims. A record of points running
// past the end is an error, whereas a skipped kind doing so merely ends the walk; exceeding the
// largest record is an error for both. The ellipse 3, -3, 0, 0 has x = -3 / 2 = -1 and y = 3 / 2 =
// 1. In the next one 32000 + 32000 does not fit 16 bits, so the sum must be wider.
TEST(MetafileReaderTest, RecordsGivePointsOrEndTheWalk) {
  const std::vector<RecordCase> cases = {
      {"LineTo and MoveTo: y first, then x", WmfBytes().record(0x0214, {20, 10}).record(0x0213, {40, 30}).eof(), Outcome::Read,
       {{10, 20}, {30, 40}}},
      {"PolyLine: count, then x, y pairs", WmfBytes().record(0x0325, {3, 0, 0, 100, 50, 200, 0}).eof(), Outcome::Read,
       {{0, 0}, {100, 50}, {200, 0}}},
      {"PolyLine of one point", WmfBytes().record(0x0213, {1, 1}).record(0x0325, {1, 5, 5}).eof(), Outcome::PolyLineError, {{1, 1}}},
      {"Ellipse: bottom, right, top, left; centre truncated toward zero",
       WmfBytes().record(0x0418, {3, -3, 0, 0}).eof(), Outcome::Read, {{-1, 1}}},
      {"Ellipse centre beyond 16 bits of sum", WmfBytes().record(0x0418, {30000, 32000, 30000, 32000}).eof(), Outcome::Read,
       {{32000, 30000}}},
      {"SetPixel: colour, y, x", WmfBytes().record(0x041F, {0xFF, 0, 7, 9}).eof(), Outcome::Read, {{9, 7}}},
      {"records after the end record are not read", WmfBytes().record(0x0213, {1, 2}).eof().record(0x0213, {3, 4}), Outcome::Read,
       {{2, 1}}},
      {"a record padded beyond its parameters", WmfBytes().record(0x0213, {1, 2, 0x0213, 0x7777}).record(0x0213, {3, 4}).eof(),
       Outcome::Read, {{2, 1}, {4, 3}}},
      {"no end record: the walk ends with the data", WmfBytes().record(0x0213, {1, 2}), Outcome::Read, {{2, 1}}},
      {"a record size past the end", WmfBytes().record(0x0213, {1, 2}).record(0x0213, {3, 4}, 50), Outcome::Error, {{2, 1}}},
      {"a size above the largest record", WmfBytes(4).record(0x0213, {1, 2}), Outcome::Error, {}},
      {"a size of one word", WmfBytes().record(0x0213, {1, 2}, 1), Outcome::Error, {}},
      {"a size too small for its parameters", WmfBytes().record(0x0213, {1}).eof(), Outcome::Error, {}},
      {"a PolyLine count beyond its record", WmfBytes().record(0x0325, {4, 0, 0, 1, 1}).eof(), Outcome::Error, {}},
      {"a PolyLine one word short of its count", WmfBytes().record(0x0213, {1, 2}).record(0x0325, {2, 0, 0, 1}).eof(),
       Outcome::Error, {{2, 1}}},
      {"a PolyLine whose size runs past the end", WmfBytes().record(0x0213, {1, 2}).record(0x0325, {2, 0, 0, 1, 1}, 60),
       Outcome::Error, {{2, 1}}},
      {"a skipped record whose size runs past the end", WmfBytes().record(0x0213, {1, 2}).record(0x0521, {1, 'a', 0, 0}, 60),
       Outcome::Read, {{2, 1}}},
      {"a skipped record above the largest record", WmfBytes(20).record(0x0213, {1, 2}).record(0x0521, {1, 'a', 0, 0}, 21),
       Outcome::Error, {{2, 1}}},
      {"a record cut before its code", WithoutLastWord(WmfBytes().record(0x0213, {1, 2}).record(0x0521, {}, 60)), Outcome::Error, {{2, 1}}},
      {"a header size below its own", ClaimingHeaderWords(WmfBytes().record(0x0213, {1, 2}).eof(), 8), Outcome::Error, {}},
      {"a header size past the end", ClaimingHeaderWords(WmfBytes().eof(), 400), Outcome::Error, {}},
  };
  for (const RecordCase& c : cases) {
    const MetafileScan scan = ReadMetafile(c.bytes.bytes);
    EXPECT_EQ(scan.outcome, c.outcome) << c.what;
    ExpectXY(PointsOf(scan), c.points, c.what);
  }
}

// The two smallest failures: no bytes at all, and ten bytes of a header that takes eighteen.
TEST(MetafileReaderTest, AZeroLengthOrCutHeaderIsAnError) {
  EXPECT_EQ(ReadMetafile({}).outcome, Outcome::Error);
  const std::vector<unsigned char> whole = WmfBytes().eof().bytes;
  const std::vector<unsigned char> cut(whole.begin(), whole.begin() + 10);
  EXPECT_EQ(ReadMetafile(cut).outcome, Outcome::Error);
}

TEST(MetafileReaderTest, WindowOriginAndExtentAreTaken) {
  // Both window records put y before x, so -5, 10 is the origin x = 10, y = -5, and 100, 200 is an
  // extent 200 wide and 100 high.
  const WmfBytes bytes = WmfBytes().record(0x020B, {-5, 10}).record(0x020C, {100, 200}).record(0x0213, {1, 1}).eof();
  const MetafileScan scan = ReadMetafile(bytes.bytes);
  EXPECT_EQ(scan.winorg, Points(10, -5, 0, 0));
  EXPECT_EQ(scan.winext, Points(200, 100, 0, 0));
  // Without window records the origin is 0,0 and the extent 1,1, never zero, so scaling to it
  // gives the unit square.
  const MetafileScan bare = ReadMetafile(WmfBytes().record(0x0213, {1, 1}).eof().bytes);
  EXPECT_EQ(bare.winorg, Points(0, 0, 0, 0));
  EXPECT_EQ(bare.winext, Points(1, 1, 0, 0));
}

TEST(MetafileReaderTest, ThePlaceableHeaderIsPassedOver) {
  const WmfBytes bytes = WmfBytes().record(0x0325, {2, 1, 2, 3, 4}).eof();
  const MetafileScan plain = ReadMetafile(bytes.bytes);
  const MetafileScan placed = ReadMetafile(bytes.placeable(640, 480));
  EXPECT_EQ(placed.outcome, Outcome::Read);
  // The first comparison shows that the added header changes nothing; the second ties both to the
  // real coordinates, since two equally wrong lists would pass the first.
  ExpectXY(PointsOf(placed), PointsOf(plain), "placeable");
  ExpectXY(PointsOf(plain), {{1, 2}, {3, 4}}, "plain");
}

TEST(MetafileReaderTest, EachSkippedKindIsNamedOnce) {
  const WmfBytes bytes = WmfBytes()
                             .record(0x0521, {5, 'a', 'b', 'c', 0, 0})
                             .record(0x041B, {4, 3, 2, 1})
                             .record(0x0521, {1, 'x', 0, 0})
                             .record(0x0325, {2, 0, 0, 1, 1})
                             .record(0x041B, {4, 3, 2, 1})
                             .eof();
  const MetafileScan scan = ReadMetafile(bytes.bytes);
  EXPECT_TRUE(scan.bSkipped);
  // Names stand in the order of their first appearance, each followed by a space, also the last.
  // The PolyLine between them gives points and so is not named.
  EXPECT_EQ(scan.szBuffer, "The following commands were skipped: TextOut Rectangle ");
  EXPECT_TRUE(scan.unknown.empty());
}

// The last code of the table is a named kind too, not an unknown one.
TEST(MetafileReaderTest, StretchDIBIsNamedAsSkipped) {
  const WmfBytes bytes = WmfBytes().record(0x0F43, {0, 0, 0, 0}).record(0x0213, {1, 2}).eof();
  const MetafileScan scan = ReadMetafile(bytes.bytes);
  EXPECT_EQ(scan.szBuffer, "The following commands were skipped: StretchDIB ");
  EXPECT_TRUE(scan.unknown.empty());
  EXPECT_TRUE(scan.bSkipped);
}

TEST(MetafileReaderTest, ALongSkippedListIsCutTo490CharactersEndingInDots) {
  // Forty named kinds, far more than 490 characters of names.
  const int codes[] = {0x001E, 0x0035, 0x0037, 0x004F, 0x0050, 0x0052, 0x005E, 0x00F7, 0x00F8, 0x0102,
                       0x0103, 0x0104, 0x0105, 0x0106, 0x0107, 0x0108, 0x0127, 0x012A, 0x012B, 0x012C,
                       0x012D, 0x012E, 0x0139, 0x0142, 0x014C, 0x014D, 0x01F0, 0x01F9, 0x0201, 0x0209,
                       0x020A, 0x020D, 0x020E, 0x020F, 0x0211, 0x0220, 0x0228, 0x0231, 0x0234, 0x02FA};
  WmfBytes bytes;
  for (int code : codes) bytes.record(static_cast<std::uint16_t>(code), {0, 0, 0, 0});
  const MetafileScan scan = ReadMetafile(bytes.eof().bytes);
  // The limit includes the dots: 487 characters of the list and then three dots make 490.
  EXPECT_EQ(scan.szBuffer.size(), 490u);
  EXPECT_EQ(scan.szBuffer.substr(487), "...");
  // rfind with position 0 can match only at the start, so this checks the beginning of the list
  // without searching the rest.
  EXPECT_EQ(scan.szBuffer.rfind("The following commands were skipped: SaveDC RealizePalette ", 0), 0u);
}

// Unlike the named kinds, a repeated unknown code is reported again: code 1 occurs twice and gives
// two of the three entries. The flag beyondTable parts codes above the table's last one, 0x0F43,
// from gaps within it, and it selects the message.
TEST(MetafileReaderTest, EveryUnknownRecordIsReportedAndTheWalkGoesOn) {
  const WmfBytes bytes = WmfBytes()
                             .record(0x0001, {9})
                             .record(0x1234, {})
                             .record(0x0001, {9, 9})
                             .record(0x0213, {1, 2})
                             .eof();
  const MetafileScan scan = ReadMetafile(bytes.bytes);
  ASSERT_EQ(scan.unknown.size(), 3u);
  EXPECT_EQ(scan.unknown[0].code, 1);
  EXPECT_FALSE(scan.unknown[0].beyondTable);
  EXPECT_EQ(scan.unknown[1].code, 0x1234);
  EXPECT_TRUE(scan.unknown[1].beyondTable);
  EXPECT_EQ(scan.unknown[2].code, 1);
  EXPECT_FALSE(scan.unknown[2].beyondTable);
  // The format comes back with its %s still in place, so the caller has to fill in the code.
  EXPECT_STREQ(UnknownCodeFormat(scan.unknown[0]), "Unknown command '%s' in Metafile will be ignored");
  EXPECT_STREQ(UnknownCodeFormat(scan.unknown[1]),
               "Internal error in Quorda:pasteroutine()\nUnknown command '%s' in Metafile will be ignored");
  ExpectXY(PointsOf(scan), {{2, 1}}, "after the unknown records");
  EXPECT_TRUE(scan.bSkipped);
}

struct CutSkippedCase {
  const char* what;
  std::uint16_t code;
  // The whole expected list, in which unknown codes do not appear; those are expected in the next
  // field.
  std::string szBuffer;
  std::vector<std::uint16_t> unknown;
};

// A record that carries no points may claim more words than are left: it is
// passed over like any skipped one and ends the walk, keeping what came before.
TEST(MetafileReaderTest, ASkippedRecordRunningPastTheEndIsReportedAndEndsTheWalk) {
  const std::string lead = "The following commands were skipped: ";
  const std::vector<CutSkippedCase> cases = {
      {"a named kind", 0x0521, lead + "Rectangle TextOut ", {}},
      {"an unknown code", 0x0001, lead + "Rectangle ", {0x0001}},
      {"a code above the table", 0x1234, lead + "Rectangle ", {0x1234}},
  };
  for (const CutSkippedCase& c : cases) {
    // The last record claims 90 words but has only two parameters, and no end record follows. The
    // Rectangle before it shows that the list already gathered survives, and the two LineTo
    // records that the points do.
    const WmfBytes bytes =
        WmfBytes().record(0x0213, {1, 2}).record(0x041B, {4, 3, 2, 1}).record(0x0213, {3, 4}).record(c.code, {7, 7}, 90);
    const MetafileScan scan = ReadMetafile(bytes.bytes);
    EXPECT_EQ(scan.outcome, Outcome::Read) << c.what;
    ExpectXY(PointsOf(scan), {{2, 1}, {4, 3}}, c.what);
    EXPECT_TRUE(scan.bSkipped) << c.what;
    EXPECT_EQ(scan.szBuffer, c.szBuffer) << c.what;
    std::vector<std::uint16_t> unknown;
    for (const MetafileScan::Unknown& u : scan.unknown) unknown.push_back(u.code);
    EXPECT_EQ(unknown, c.unknown) << c.what;
  }
}

// Random bytes, with and without a valid header in front: the reader ends,
// and under AddressSanitizer reads nothing beyond them.
TEST(MetafileReaderTest, RandomBytesEndTheWalkSafely) {
  // The fixed seed gives the same bytes on every run, so a failing round can be repeated.
  std::mt19937 random(12);
  for (int round = 0; round < 2000; ++round) {
    // Odd rounds start with a header whose largest record is 0 to 63 words, so that some walks get
    // as far as the records; even rounds are random from the first byte, and may be empty.
    std::vector<unsigned char> bytes = round % 2 ? WmfBytes(static_cast<std::uint32_t>(random() % 64)).bytes : std::vector<unsigned char>();
    const std::size_t extra = random() % 200;
    for (std::size_t i = 0; i < extra; ++i) bytes.push_back(static_cast<unsigned char>(random()));
    const MetafileScan scan = ReadMetafile(bytes);
    EXPECT_LE(scan.szBuffer.size(), kSkippedListLength);
    // A point takes at least two words of a record, an x and a y, so more than one per four bytes
    // would mean that data was read twice or from beyond the end.
    EXPECT_LE(scan.points.size(), bytes.size() / 4);
  }
}

struct ScaleCase {
  const char* what;
  std::vector<XY> in;
  Points winorg, winext;
  std::vector<XY> out;
};

// Each axis is stretched on its own from the points' range to the window's. In the first case x
// runs from 5 to 205, so 105 lands at 100 of 200; y runs from 5 to 55, so 55 lands at 100. With
// origin -3,7 and extent 20,40 the far corner is 17,47. Points sharing one x have a range of zero,
// which must not be divided by: they go to the origin's x.
TEST(MetafileReaderTest, PointsAreScaledToTheWindow) {
  const std::vector<ScaleCase> cases = {
      {"window 0,0 200 x 100", {{5, 5}, {105, 55}, {205, 5}}, Points(0, 0, 0, 0), Points(200, 100, 0, 0),
       {{0, 0}, {100, 100}, {200, 0}}},
      {"the unit square when none is named", {{5, 5}, {105, 55}, {205, 5}}, Points(0, 0, 0, 0), Points(1, 1, 0, 0),
       {{0, 0}, {0.5f, 1}, {1, 0}}},
      {"shifted to the origin", {{0, 0}, {10, 10}}, Points(-3, 7, 0, 0), Points(20, 40, 0, 0), {{-3, 7}, {17, 47}}},
      {"a vertical line lands on the origin's x", {{4, 1}, {4, 3}}, Points(9, 0, 0, 0), Points(10, 10, 0, 0), {{9, 0}, {9, 10}}},
  };
  for (const ScaleCase& c : cases) {
    Graph g;
    for (const XY& p : c.in) g.addpoint(Points(p.x, p.y, 0, 0));
    // The graph is changed in place, so the points are read back from it afterwards, in the order
    // they were added.
    ScaleToWindow(g, c.winorg, c.winext);
    std::vector<XY> got;
    for (std::int32_t i = 0; i < g.numelements(); ++i) got.push_back({g.getpoint(i).x, g.getpoint(i).y});
    ExpectXY(got, c.out, c.what);
  }
}

}  // namespace

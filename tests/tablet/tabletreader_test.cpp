// The tablet's byte stream: the configuration reply and the position reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tablet/tabletreader.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

TEST(TabletReply, KeepsWhatFollowsTheHash) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"the reply alone", "#B9E8", ".#B9E8"},
      {"characters before the hash dropped", "xyz#B9E8", ".#B9E8"},
      {"another model", "#B9E7", ".#B9E7"},
      {"a reply cut after #B9", "#B9", ".#B9"},
      {"NUL bytes before the hash ignored", std::string("\0\0#B9E8", 7), ".#B9E8"},
      {"a NUL after the hash uses up a read", std::string("#B\09E8", 6), ".#B9E"},
      {"only four bytes after the hash", "#B9E8XYZ", ".#B9E8"},
      {"a second hash restarts", "ab#B#B9E8", ".#B9E8"},
      {"no hash keeps the text", "hello", "hello"},
      {"nothing", "", ""},
      {"only NULs", std::string(5, '\0'), ""},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> b = Bytes(c.bytes);
    EXPECT_EQ(ParseTabletReply(b), c.text) << c.what;
  }
}

TEST(TabletReply, ReadsAtMost512TimesAndKeeps511Characters) {
  std::vector<std::uint8_t> many(600, 'a');
  many.push_back('#');
  EXPECT_EQ(ParseTabletReply(many), std::string(511, 'a'));  // the hash lies beyond the 512th read
  std::vector<std::uint8_t> late(507, 'a');
  late.insert(late.end(), {'#', 'B', '9', 'E', '8'});
  EXPECT_EQ(ParseTabletReply(late), ".#B9E8");  // read 508 is the hash, four more follow
  std::vector<std::uint8_t> last(511, 'a');
  last.insert(last.end(), {'#', 'B', '9', 'E', '8'});
  EXPECT_EQ(ParseTabletReply(last), ".#B9E8");  // a hash at the last read still gets its four
}

// A device that never stops sending: each hash grants four more reads, but
// the reading ends after 512 + 4 reads in all.
TEST(TabletReply, EndsOnADeviceThatKeepsSendingHashes) {
  struct Case {
    const char* what;
    std::string stream;  // sent again and again
    std::string text;
    int reads;
  } cases[] = {
      {"hashes only", "#", ".#", 516},
      {"a hash every third byte", "#B9", ".#B9", 516},  // read 516 is the 9 after a hash
      {"a reply and a hash, sent forever", "xyz#B9E8", ".#B9E8", 8},
  };
  for (const Case& c : cases) {
    int reads = 0;
    const ByteReader endless = [&](std::uint8_t* buffer, int count) {
      if (++reads > 600) return 0;  // the fault would loop for ever
      for (int i = 0; i < count; ++i) buffer[i] = static_cast<std::uint8_t>(c.stream[(reads - 1) % c.stream.size()]);
      return count;
    };
    EXPECT_EQ(ReadTabletReply(endless), c.text) << c.what;
    EXPECT_EQ(reads, c.reads) << c.what;
  }
}

TEST(TabletReport, GivesFourteenBitsPerCoordinate) {
  const Points p = Tablet2Point({0x10, 0x02, 0x20, 0x03});
  EXPECT_EQ(p.x, 2 * 128 + 16);
  EXPECT_EQ(p.y, 3 * 128 + 32);
  const Points top = Tablet2Point({0x7F, 0x7F, 0x7F, 0x7F});
  EXPECT_EQ(top.x, 16383);
  EXPECT_EQ(top.y, 16383);
}

TEST(TabletReport, FindsReportsBetweenStrayBytesAndDropsCutOnes) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::vector<TabletBytes> reports;
  } cases[] = {
      {"one report", {0x80, 0x10, 0x02, 0x20, 0x03}, {{0x10, 0x02, 0x20, 0x03}}},
      {"any byte with bit 7 synchronises", {0xC5, 1, 2, 3, 4}, {{1, 2, 3, 4}}},
      {"a stray byte between reports", {0x80, 1, 2, 3, 4, 0x05, 0x81, 5, 6, 7, 8}, {{1, 2, 3, 4}, {5, 6, 7, 8}}},
      {"stray bytes first", {0x01, 0x02, 0x7F, 0x80, 9, 9, 9, 9}, {{9, 9, 9, 9}}},
      {"a report cut short", {0x80, 1, 2}, {}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTabletReports(c.bytes), c.reports) << c.what;
}

// A report split across two ticks is lost: the first tick reads its part
// and drops it, the next one looks for a synchronisation byte again.
TEST(TabletReport, SplitAcrossTicksIsDropped) {
  std::vector<std::uint8_t> queue = {0x80, 1, 2};
  std::span<const std::uint8_t> rest(queue);
  const ByteReader read = BufferReader(rest);
  EXPECT_FALSE(ReadTabletReport(read).report);
  const std::vector<std::uint8_t> more = {3, 4, 0x80, 5, 6, 7, 8};
  queue = more;
  rest = std::span<const std::uint8_t>(queue);
  EXPECT_FALSE(ReadTabletReport(read).report);  // 3 is no sync byte
  EXPECT_FALSE(ReadTabletReport(read).report);  // nor 4
  const ReportRead third = ReadTabletReport(read);
  ASSERT_TRUE(third.report);
  EXPECT_EQ(*third.report, (TabletBytes{5, 6, 7, 8}));
}

TEST(TabletReport, TellsOfAFailedDevice) {
  const ByteReader broken = [](std::uint8_t*, int) { return -1; };
  EXPECT_TRUE(ReadTabletReport(broken).failed);
  const ByteReader empty = [](std::uint8_t*, int) { return 0; };
  const ReportRead none = ReadTabletReport(empty);
  EXPECT_FALSE(none.failed);
  EXPECT_FALSE(none.report);
}

}  // namespace

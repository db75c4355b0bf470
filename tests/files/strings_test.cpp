/*
 * Tests the Strings byte buffer: its growth, the limit on its size, and the C-style copy, append
 * and search functions that work on it. Contents are counted bytes, so zero bytes may stand
 * inside, and size and capacity are checked separately because storage grows to exactly what is
 * needed. A request that cannot be met leaves the old contents in place and keeps a message in the
 * buffer, which the tests collect with takeMemoryMessages.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "files/strings.h"
#include "support/address_space.h"
#include "support/large_data.h"
#include "support/recorded_boxes.h"

namespace {

const unsigned char* Bytes(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

// Built from the count and not up to a terminator, so that zero bytes inside the buffer take part
// in the comparisons.
std::string Contents(const Strings& s) { return std::string(reinterpret_cast<const char*>(s.data()), s.size()); }

class StringsTest : public RecordingFixture {
 protected:
  Strings s;
};

// Storage grows to the exact need with no reserve: the 101st byte makes the capacity 101, and two
// more make it 103.
TEST_F(StringsTest, NewBufferAndExactGrowth) {
  EXPECT_EQ(s.size(), 0);
  EXPECT_EQ(s.capacity(), 100);
  const std::string hundred(100, 'x');
  s += hundred.c_str();
  EXPECT_EQ(s.capacity(), 100);
  EXPECT_EQ(s.size(), 100);
  s += "y";
  EXPECT_EQ(s.capacity(), 101);
  s += "zz";
  EXPECT_EQ(s.capacity(), 103);
  EXPECT_EQ(Contents(s), hundred + "yzz");
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(StringsTest, ResizeNeverShrinksExceptToZero) {
  strcpy(s, "abc");
  struct Case {
    std::int32_t n;
    int result;
    std::int32_t capacity;
  };
  // The rows run on the same buffer, so their order matters: 150 comes after 200 and leaves the
  // capacity there. A negative size counts as success and changes nothing, while 0 gives up the
  // storage.
  const std::vector<Case> cases = {{2, 1, 3}, {3, 1, 3}, {-7, 1, 3}, {200, 1, 200}, {150, 1, 200}, {0, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(s.Resize(c.n), c.result);
    EXPECT_EQ(s.capacity(), c.capacity);
  }
  EXPECT_EQ(s.numpoints, 3);  // Resize leaves the count alone; size() guards it
  EXPECT_EQ(s.size(), 0);
}

// 1048493 bytes is the largest size granted and one more is refused. Taking the messages also
// clears them, hence the empty list after the resize that succeeds.
TEST_F(StringsTest, ResizeStopsAtTheMemoryLimit) {
  strcpy(s, "abc");
  EXPECT_EQ(s.Resize(1048494), 0);
  ExpectKept(s.takeMemoryMessages(), {kMemoryLimitText});
  EXPECT_EQ(s.capacity(), 3);
  EXPECT_EQ(Contents(s), "abc");
  EXPECT_EQ(s.Resize(0x7FFFFFFF), 0);
  ExpectKept(s.takeMemoryMessages(), {kMemoryLimitText});
  EXPECT_EQ(s.Resize(1048493), 1);
  EXPECT_EQ(s.capacity(), 1048493);
  EXPECT_EQ(Contents(s), "abc");
  ExpectKept(s.takeMemoryMessages(), {});
}

TEST_F(StringsTest, LargeDataAppendsPastTheLimit) {
  // While this object lives the limit does not hold: the 1048490 bytes and the 6 appended ones end
  // 3 bytes past it without a message.
  const LargeDataScope large;
  const std::vector<unsigned char> block(1048490, 'a');
  strncpy(s, block.data(), static_cast<std::int32_t>(block.size()));
  strncat(s, Bytes("bcdefg"), 6);
  ExpectKept(s.takeMemoryMessages(), {});
  EXPECT_EQ(s.size(), 1048496);
  EXPECT_EQ(Contents(s).substr(1048488), "aabcdefg");
  EXPECT_EQ(s.Resize(5'000'000), 1);
  EXPECT_EQ(s.capacity(), 5'000'000);
}

TEST_F(StringsTest, AppendBeyondTheLimitKeepsWhatFits) {
  const std::vector<unsigned char> block(1048490, 'a');
  strncpy(s, block.data(), static_cast<std::int32_t>(block.size()));
  ASSERT_EQ(s.size(), 1048490);
  strncat(s, Bytes("bcdefg"), 6);
  ExpectKept(s.takeMemoryMessages(), {kMemoryLimitText});
  EXPECT_EQ(s.size(), 1048490);  // the old capacity was exactly full
  // Makes room for exactly three more bytes up to the limit, so the next append of six stores
  // "bcd", drops "efg" and still reports the limit.
  s.Resize(1048493);
  strncat(s, Bytes("bcdefg"), 6);
  ExpectKept(s.takeMemoryMessages(), {kMemoryLimitText});
  EXPECT_EQ(s.size(), 1048493);
  EXPECT_EQ(Contents(s).substr(1048488), "aabcd");
}

TEST_F(StringsTest, FailedAllocationKeepsTheContents) {
  if (!kAllocationFailureTestable) GTEST_SKIP() << "the sanitizer allocator cannot fail softly";
  strcpy(s, "abc");
  // Runs in a child process, since the cap on memory would otherwise stay in force for the tests
  // that follow. Exit code 2 means that the cap could not be set, 1 that the refused Resize
  // changed something or did not report as expected, and 0 that all held.
  const auto resizeWithoutMemory = [&] {
    if (!CapAddressSpace(512 * 1024)) _exit(2);
    const int result = s.Resize(1048493);
    const bool reported = s.takeMemoryMessages().messages == MemoryMessagesOf({kNoMemoryText}) && rec.boxes.empty();
    _exit(result == 0 && reported && s.capacity() == 3 && Contents(s) == "abc" ? 0 : 1);
  };
  // A thread an earlier test ran leaves an allocator arena behind, which a
  // forked child grows into when the cap refuses new memory; a child
  // started afresh has none.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(resizeWithoutMemory(), ::testing::ExitedWithCode(0), "");
  // The flag is global, so it is put back for the tests that come later.
  GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(StringsTest, EmptyReleasesTheStorage) {
  strcpy(s, "hello");
  s.empty();
  EXPECT_EQ(s.capacity(), 0);
  EXPECT_EQ(s.size(), 0);
  // Even without storage, offset must give a readable address, and a zero byte stands there.
  EXPECT_EQ(*s.offset(), 0);
}

TEST_F(StringsTest, OffsetClampsAndTerminates) {
  EXPECT_EQ(s.offset(7), s.offset());
  strncpy(s, Bytes("abcdef"), 6);
  unsigned char* first = s.offset();
  // A zero stands behind the last byte although neither size nor capacity counts it, so the
  // contents can be handed to C functions.
  EXPECT_EQ(first[6], 0);
  // Pairs of index asked for and index given: with six bytes the result is held within 0 to 5, so
  // -5 gives 0 and 16 gives 5.
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {{-5, 0}, {0, 0}, {3, 3}, {5, 5}, {16, 5}};
  for (const auto& [i, at] : cases) {
    EXPECT_EQ(s.offset(i), first + at) << i;
    EXPECT_EQ(s[i], first + at) << i;
  }
  EXPECT_EQ(static_cast<void*>(s), first);
  EXPECT_EQ(s.start(), first);
}

TEST_F(StringsTest, OffsetWithACountBeyondTheCapacityStaysInside) {
  strcpy(s, "abc");
  // The count is a public member that callers can set to anything; size() brings it back into the
  // range from 0 to the capacity, here 3, and offset() stops at the last byte, index 2.
  s.numpoints = 5000;
  EXPECT_EQ(s.size(), 3);
  EXPECT_EQ(s.offset(4000), s.offset() + 2);
  s.numpoints = -3;
  EXPECT_EQ(s.size(), 0);
}

TEST_F(StringsTest, ZeroBytes) {
  // The counted functions take zeros along as data, while strcpy, strcat and += stop at the first
  // one: from `raw` strcpy takes just "a", and += from raw + 2 just "b".
  const unsigned char raw[] = {'a', 0, 'b', 0, 'c', 0};
  strncpy(s, raw, 5);
  EXPECT_EQ(s.size(), 5);
  strncat(s, raw, 3);
  EXPECT_EQ(Contents(s), std::string("a\0b\0ca\0b", 8));
  strcpy(s, raw);
  EXPECT_EQ(Contents(s), "a");
  s += raw + 2;
  EXPECT_EQ(Contents(s), "ab");
  strcat(s, raw + 4);
  EXPECT_EQ(Contents(s), "abc");
  EXPECT_EQ(hstrlen(raw + 2), 1);
}

TEST_F(StringsTest, CopiesTakeExactlyTheSourceLength) {
  strcpy(s, std::string(300, 'q').c_str());
  EXPECT_EQ(s.capacity(), 300);
  strcpy(s, "ab");
  EXPECT_EQ(s.capacity(), 2);  // copying empties the buffer first
  EXPECT_EQ(Contents(s), "ab");
  // A count of 0 or less copies nothing, yet strncpy still empties what was there before.
  strncpy(s, Bytes("xyz"), 0);
  EXPECT_EQ(s.size(), 0);
  strncpy(s, Bytes("xyz"), -4);
  EXPECT_EQ(s.size(), 0);
  strncat(s, Bytes("xyz"), -1);
  EXPECT_EQ(s.size(), 0);
}

TEST_F(StringsTest, BufferToBufferOperations) {
  Strings other;
  strcpy(other, "hello");
  strcpy(s, other);
  EXPECT_EQ(Contents(s), "hello");
  strcat(s, other);
  EXPECT_EQ(Contents(s), "hellohello");
  strncpy(s, other, 3);
  EXPECT_EQ(Contents(s), "hel");
  strncpy(s, other, 50);  // never past the source's own bytes
  EXPECT_EQ(Contents(s), "hello");
  EXPECT_EQ(strlen(s), 5);
  const Strings copy(s);
  EXPECT_EQ(copy.capacity(), 5);
  EXPECT_EQ(Contents(copy), "hello");
  s = other;
  s += other;
  EXPECT_EQ(Contents(s), "hellohello");
  unsigned char out[16];
  // The filling shows that strcpy writes the terminator itself; without it the comparison would
  // run on into the z bytes.
  std::memset(out, 'z', sizeof out);
  EXPECT_EQ(strcpy(out, other), out);
  EXPECT_STREQ(reinterpret_cast<char*>(out), "hello");
}

TEST_F(StringsTest, OperationsOnTheBufferItself) {
  strcpy(s, "abcdef");
  s = s;
  EXPECT_EQ(Contents(s), "abcdef");
  s += s;
  EXPECT_EQ(Contents(s), "abcdefabcdef");
  // The source lies inside the buffer that the copy empties and refills, so its bytes must outlast
  // the old storage. The same holds for the appends here, which may move the storage while reading
  // from it.
  strcpy(s, s.offset(2));
  EXPECT_EQ(Contents(s), "cdefabcdef");
  strncat(s, s.offset(), 4);
  EXPECT_EQ(Contents(s), "cdefabcdefcdef");
}

struct IndexCase {
  std::string text;
  const char* search;
  std::int32_t position;
};

TEST_F(StringsTest, IndexGivesTheOneBasedPosition) {
  // 0 means not found, and an empty search text is never found. In "aab" the match for "ab" begins
  // inside a failed attempt, so the search may not skip ahead past the second a. A zero byte in
  // the text does not end the search.
  const std::vector<IndexCase> cases = {
      {"xxabcx", "abc", 3}, {"abcabd", "abd", 4}, {"abcabd", "q", 0}, {"", "a", 0},
      {"abc", "abc", 1},    {"ab", "abc", 0},     {"aab", "ab", 2},   {"abc", "", 0},
      {std::string("a\0bc", 4), "bc", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.search);
    strncpy(s, Bytes(c.text.c_str()), static_cast<std::int32_t>(c.text.size()));
    EXPECT_EQ(index(s, c.search), c.position);
  }
  Strings search;
  strncpy(search, Bytes("b\0c"), 3);
  strncpy(s, Bytes("ab\0cd"), 5);
  EXPECT_EQ(index(s, search), 2);
}

TEST_F(StringsTest, BinaryFields) {
  // Fields are stored low byte first with a zero behind them: 100000 is 0x186A0 and becomes A0 86
  // 01 00.
  const unsigned char* word = Strings::Word(0x1234);
  EXPECT_EQ(std::vector<unsigned char>(word, word + 3), (std::vector<unsigned char>{0x34, 0x12, 0}));
  const unsigned char* longword = Strings::LongWord(100000);
  EXPECT_EQ(std::vector<unsigned char>(longword, longword + 5),
            (std::vector<unsigned char>{0xA0, 0x86, 0x01, 0x00, 0}));
  const unsigned char* negative = Strings::LongWord(-2);
  EXPECT_EQ(std::vector<unsigned char>(negative, negative + 4), (std::vector<unsigned char>{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Strings::LowByte(0xABCD), 0xCD);
  EXPECT_EQ(Strings::HighByte(0xABCD), 0xAB);
  // Takes bits 8 to 15 only, so the leading 1 of 0x12345 drops out.
  EXPECT_EQ(Strings::HighByte(0x12345), 0x23);
  // Needs the counted append, as the fields hold zero bytes that would end a plain one.
  strncat(s, Strings::LongWord(100000), 4);
  strncat(s, Strings::Word(1), 2);
  EXPECT_EQ(Contents(s), std::string("\xA0\x86\x01\x00\x01\x00", 6));
}

TEST_F(StringsTest, UpperChangesOnlyAsciiLetters) {
  // The signs { ` @ [ are the direct neighbours of the letter ranges in ASCII and catch a bound
  // that is off by one. The bytes above 127 must stay as they are, and the q behind the zero byte
  // shows that the whole count is converted.
  const std::string text = std::string("az AZ 09 {`@[ \xE4\xFF", 16) + std::string(1, '\0') + "q";
  strncpy(s, Bytes(text.c_str()), static_cast<std::int32_t>(text.size()));
  s.upper();
  EXPECT_EQ(Contents(s), std::string("AZ AZ 09 {`@[ \xE4\xFF", 16) + std::string(1, '\0') + "Q");
}

}  // namespace

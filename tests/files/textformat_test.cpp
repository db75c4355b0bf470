/*
 * Checks the reader that turns table text into graph points, from its smallest step up to the
 * whole. lgetline cuts one line out of the bytes and lsscanf turns a line into at most three
 * floats; IsXYZ and FindTextFormat look for the first data line and report its layout and offset;
 * Text2Graph takes a whole buffer and fills a Graph. The fixture's rec holds the message boxes and
 * the cursor, so the Text2Graph tests also cover what the user is shown. Expected values stand in
 * the tests themselves, except in the random number test, which takes them from std::from_chars.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "files/textformat.h"
#include "platform/messages.h"
#include "tests/support/files_fixture.h"
#include "text_files.h"

namespace {

TEST(LgetlineTest, TakesOneLineAndStaysInsideTheBytes) {
  std::string line;
  const std::string text = "abc\r\ndef";
  // The count is the number of bytes used up, line feed included, so it is also the step to the
  // next line: 5 for "abc\r\n". The line loses its line feed but keeps the carriage return.
  EXPECT_EQ(lgetline(line, Span(text)), 5);
  EXPECT_EQ(line, "abc\r");
  EXPECT_EQ(lgetline(line, Span(text).subspan(5)), 3);
  EXPECT_EQ(line, "def");
  // At the end of the bytes the count is 0 and the line is emptied, so the "def" of the call
  // before does not linger.
  EXPECT_EQ(lgetline(line, Span(text).subspan(8)), 0);
  EXPECT_EQ(line, "");

  // The explicit length 5 keeps the zero byte in the string. That byte ends the text: two bytes
  // come before it, and a call that starts on it returns 0, just as at the end.
  const std::string zero("ab\0cd", 5);
  EXPECT_EQ(lgetline(line, Span(zero)), 2);
  EXPECT_EQ(line, "ab");
  EXPECT_EQ(lgetline(line, Span(zero).subspan(2)), 0);

  // A line longer than the buffer is cut; the next line still starts after its line feed.
  const std::string longLine = std::string(600, 'x') + "\nnext";
  EXPECT_EQ(lgetline(line, Span(longLine)), 601);
  EXPECT_EQ(line, std::string(511, 'x'));
}

TEST(LsscanfTest, ConvertsLikeTheStandardFormattedInput) {
  struct Case {
    std::string line, format;
    int count;
    float x, y, z;
  };
  // In "1.5 ,2.5" the blank before the comma does not match the format, so one number is read;
  // blanks after a comma are skipped by the next conversion. A fourth %E has no output to fill, so
  // the count stops at 3. %16.8E converts nothing, as a read format takes a width but no
  // precision. %3e takes at most three characters and splits 12345 into 123 and 45.
  const std::vector<Case> cases = {
      {"1.5 2.5", "%E %E\r\n", 2, 1.5f, 2.5f, 0},  {"1.5 ,2.5", "%E,%E\r\n", 1, 1.5f, 0, 0},
      {"1.5,  2.5", "%E,%E\r\n", 2, 1.5f, 2.5f, 0}, {"+3e2", "%e", 1, 300, 0, 0},
      {"-.5", "%e", 1, -0.5f, 0, 0},               {"abc", "%E\r\n", 0, 0, 0, 0},
      {"1 2 3 4", "%E %E %E %E", 3, 1, 2, 3},      {"1e39", "%e", 1, FLT_MAX, 0, 0},
      {"1\t\t 2", "%E\t%E\r\n", 2, 1, 2, 0},       {"5%7", "%e%%%e", 2, 5, 7, 0},
      {"1.25E+01 3", "%16.8E\r\n", 0, 0, 0, 0},     {"12345", "%3e%e", 2, 123, 45, 0},
  };
  for (const auto& c : cases) {
    float x = 0, y = 0, z = 0;
    EXPECT_EQ(lsscanf(c.line, c.format, &x, &y, &z), c.count) << c.line;
    EXPECT_FLOAT_EQ(x, c.x) << c.line;
    EXPECT_FLOAT_EQ(y, c.y) << c.line;
    EXPECT_FLOAT_EQ(z, c.z) << c.line;
  }
}

// Numbers of every length and exponent, near the float's limits and its
// halfway cases included, read as std::from_chars reads them (beyond the
// float's range held at its largest, below it 0).
TEST(LsscanfTest, ReadsEveryNumberAsTheStandardConversion) {
  // The fixed seed makes the engine give the same sequence on each run, so a failing number can be
  // met again.
  std::mt19937_64 random(15);
  const auto digitsOf = [&](int n) {
    std::string d;
    for (int i = 0; i < n; ++i) d += static_cast<char>('0' + random() % 10);
    return d;
  };
  for (int k = 0; k < 300000; ++k) {
    const std::string whole = digitsOf(static_cast<int>(random() % 12));
    const std::string fraction = random() % 3 ? digitsOf(static_cast<int>(random() % 14)) : std::string();
    const bool point = !fraction.empty() || random() % 2;
    std::string number = whole + (point ? "." : "") + fraction;
    // A lone point is no number to std::from_chars, so a draw without digits becomes 0.
    if (whole.empty() && fraction.empty()) number = "0";
    const int exponent = static_cast<int>(random() % 100) - 50;
    if (random() % 4) number += "e" + std::to_string(exponent);
    // Halfway between two floats: 2^24 + 1 and its neighbours, scaled.
    if (k % 50 == 0) number = std::to_string((std::uint64_t{1} << 24) + 1 + 2 * (random() % 1000)) + "e" + std::to_string(exponent % 20);
    // Exactly halfway, written with trailing zeros and a negative exponent,
    // so that the value is a quotient: 16777219000e-3.
    if (k % 50 == 25) {
      const int zeros = 1 + static_cast<int>(random() % 8);
      number = std::to_string((std::uint64_t{1} << 24) + 1 + 2 * (random() % 4000000)) + std::string(zeros, '0') + "e-" + std::to_string(zeros);
    }
    // Within a hair of halfway between two floats: 16 digits of the midpoint.
    if (k % 2 == 1) {
      // Two neighbouring floats have 24-bit significands, so their sum and its half are exact in a
      // double; only the printing to 16 digits can move the text off the midpoint.
      const float f = std::uniform_real_distribution<float>(1e-3f, 1e6f)(random);
      char text[40];
      std::snprintf(text, sizeof text, "%.15e", (static_cast<double>(f) + std::nextafter(f, FLT_MAX)) / 2);
      number = text;
    }
    float expected = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), expected);
    ASSERT_EQ(r.ptr, number.data() + number.size()) << number;
    // std::from_chars leaves its output alone when the number is out of range, so the text must
    // tell which end was passed. With at most 11 digits before the point a negative exponent
    // cannot overflow, and with at most 13 after it a number without one cannot underflow.
    if (r.ec == std::errc::result_out_of_range) expected = number.find("e-") != std::string::npos ? 0.0f : FLT_MAX;
    const bool negative = random() % 2;
    float x = 7;
    ASSERT_EQ(lsscanf((negative ? "-" : "") + number, "%e", &x, nullptr, nullptr), 1) << number;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(negative ? -expected : expected)) << number;
  }
}

TEST(DetermineFormatTest, DelimiterGivesTheKindsStandardFormat) {
  struct Case {
    int kind;
    const char* in;
    unsigned char delim;
    const char* out;
  };
  const std::vector<Case> cases = {
      {1, "", ' ', "%E\r\n"},         {1, "", 0, "%E\r\n"},           {2, "", ',', "%E,%E\r\n"},
      {2, "%E %E\r\n", 0, "%E %E\r\n"}, {3, "", '\t', "%E\t%E\t%E\r\n"}, {4, "", ' ', "%16.8E\r\n"},
      {4, "%e", 0, "%e"},             {5, "", ' ', "%16.8E %16.8E\r\n"}, {6, "", ' ', ""},
  };
  // The kind comes from the second argument, the first x and the step from this one, so neither
  // the 9s nor "ignored" may show in the result. With delimiter 0 a format already given is kept,
  // and an empty one is filled in.
  const DataType ref(2, 0.5f, 0.25f, "ignored");
  for (const auto& c : cases) {
    const DataType d = DetermineFormat(ref, DataType(c.kind, 9, 9, c.in), c.delim);
    EXPECT_EQ(d.dtype, c.kind);
    EXPECT_STREQ(d.getformat(), c.out) << c.kind << " " << int(c.delim);
    EXPECT_EQ(d.getinit(), 0.5f);
    EXPECT_EQ(d.getdelta(), 0.25f);
  }
}

TEST(FindTextFormatTest, KindDelimiterAndFirstDataLine) {
  struct Case {
    std::string name, text;
    int kind;
    std::string format;
    std::string firstData;  // the text at the offset found
  };
  const std::string sig = "% DT 1\n% T0 0\n(1X,E16.8)\n1.0\n";
  const std::vector<Case> cases = {
      {"one column", "1\n2\n3\n", 1, "%E\r\n", "1\n"},
      {"blank", "1 2\n", 2, "%E %E\r\n", "1 2"},
      {"tab", "1\t2\n", 2, "%E\t%E\r\n", "1\t2"},
      {"comma and blank", "1, 2\n", 2, "%E,%E\r\n", "1, 2"},
      {"comma wins over tab and blank", "1 ,\t2\n", 2, "%E,%E\r\n", "1 ,"},
      {"tab wins over blank", "1 \t2\n", 2, "%E\t%E\r\n", "1 \t"},
      {"four columns use three", "1,2,3,4\n", 3, "%E,%E,%E\r\n", "1,2"},
      {"three blanks", "1 2 3\n", 3, "%E %E %E\r\n", "1 2 3"},
      {"header lines", "title\nx y\n\n1 2\n", 2, "%E %E\r\n", "1 2"},
      {"crlf", "\r\n1.5\r\n", 1, "%E\r\n", "1.5\r\n"},
      {"single e", "e\n", 1, "%E\r\n", "e\n"},
      {"data on line 25", Lines(24, "text") + "1 2\n", 2, "%E %E\r\n", "1 2"},
      {"data on line 26", Lines(25, "text") + "1 2\n", 0, "", ""},
      {"semicolon is text", "1;2\n", 0, "", ""},
      {"empty", "", 0, "", ""},
      {"sig time store", sig, 4, "%16.8E\r\n", "1.0\n"},
  };
  for (const auto& c : cases) {
    // No offset found can be -1, so the rows of kind 0 can show that it was left untouched.
    std::int32_t offset = -1;
    Outcome told;
    const DataType d = FindTextFormat(Span(c.text), offset, told);
    EXPECT_EQ(d.dtype, c.kind) << c.name;
    EXPECT_STREQ(d.getformat(), c.format.c_str()) << c.name;
    if (c.kind == 0) {
      EXPECT_EQ(offset, -1) << c.name << ": offset is not written";
      continue;
    }
    ASSERT_GE(offset, 0) << c.name;
    EXPECT_EQ(c.text.substr(static_cast<std::size_t>(offset), c.firstData.size()), c.firstData) << c.name;
    if (c.kind <= 3) {
      EXPECT_EQ(d.getinit(), 0) << c.name;
      EXPECT_EQ(d.getdelta(), 1) << c.name;
    }
  }
}

TEST(IsXYZTest, ReportsColumnsAndDelimiter) {
  int numcols = 0;
  unsigned char delim = 'x';
  std::int32_t ds = -1;
  ASSERT_EQ(IsXYZ(Span("head\n 7.5 \n"), numcols, delim, ds), 1);
  EXPECT_EQ(numcols, 1);
  EXPECT_EQ(delim, 0);
  // The offset is that of the line behind "head\n", not of the number, which follows a blank at 6.
  EXPECT_EQ(ds, 5);
  ASSERT_EQ(IsXYZ(Span("1,2,3,4,5\n"), numcols, delim, ds), 1);
  EXPECT_EQ(numcols, 3);
  EXPECT_EQ(delim, ',');
  EXPECT_EQ(IsXYZ(Span("only words\n"), numcols, delim, ds), 0);
}

class Text2GraphTest : public FilesTest {};

TEST_F(Text2GraphTest, ReadsEachKindOfTable) {
  struct Case {
    std::string name, text;
    int kind;
    std::vector<XYZ> points;
  };
  // In a one column table x counts the rows read, so skipped lines leave no gap. In the sampled
  // kinds x counts lines: after 0.5 and 0.6 the line "skip" uses up 0.7, and the value 4 lands on
  // 0.8.
  const std::vector<Case> cases = {
      {"one column", "5\n7\n9\n", 1, {{0, 5, 0}, {1, 7, 0}, {2, 9, 0}}},
      {"skipped lines do not advance x", "5\nskip this\n\n7\n", 1, {{0, 5, 0}, {1, 7, 0}}},
      {"trimmed lines", "1\nx = 1.5;\nabc;\n", 1, {{0, 1, 0}, {1, 1.5f, 0}}},
      {"comma rule", "1,2\n3 ,4\n5,\t6\n", 2, {{1, 2, 0}, {3, 0, 0}, {5, 6, 0}}},
      {"no final line feed", "1 2\n3 4", 2, {{1, 2, 0}, {3, 4, 0}}},
      {"fourth column ignored", "1,2,3,4\n5,6,7,8\n", 3, {{1, 2, 3}, {5, 6, 7}}},
      {"single e", "e\n", 1, {{0, 0, 0}}},
      {"crlf and headers", "Title\r\nx\ty\r\n1\t2\r\n-3.5e1\t4E-1\r\n", 2, {{1, 2, 0}, {-35, 0.4f, 0}}},
      {"sig time store", "% DT 0.1\n% T0 0.5\n(1X,E16.8)\n1\n2\nskip\n4\n", 4,
       {{0.5f, 1, 0}, {0.6f, 2, 0}, {0.8f, 4, 0}}},
      {"sig frequency store", "% DF 2\n% F0 -1.000000E+02\n(1X,E16.8,1X,E16.8)\n1 2\n  3   4\n", 5,
       {{-100, 1, 2}, {-98, 3, 4}}},
  };
  for (const auto& c : cases) {
    Graph g;
    g.setmode(kLineMode);
    Strings buffer = BufferOf(c.text);
    ASSERT_EQ(Shown(0, Text2Graph(buffer, g)), 1) << c.name;
    EXPECT_EQ(g.getformat().dtype, c.kind) << c.name;
    EXPECT_EQ(g.mode(), kLineMode) << c.name;
    EXPECT_EQ(buffer.size(), 0) << c.name;
    ExpectPoints(g, c.points, c.name);
    for (std::int32_t i = 0; i < g.numelements(); ++i) EXPECT_EQ(g.getpoint(i).w, 0) << c.name;
  }
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
}

TEST_F(Text2GraphTest, SigKindsKeepTheirWrittenFormat) {
  Graph g;
  Strings buffer = BufferOf("% DT 0.5\n% T0 1\n(1X,E16.8)\n1\n");
  ASSERT_EQ(Shown(0, Text2Graph(buffer, g)), 1);
  // The same format converts nothing in the lsscanf test above, yet the value in this table is
  // read; the format stored in the graph is therefore no guide to how the lines are scanned.
  EXPECT_STREQ(g.getformat().getformat(), "%16.8E\r\n");
  EXPECT_EQ(g.getformat().getinit(), 1);
  EXPECT_EQ(g.getformat().getdelta(), 0.5f);
}

TEST_F(Text2GraphTest, UnrecognisedTextLeavesGraphAndBufferAlone) {
  for (const std::string& text : UnrecognisedTexts()) {
    Graph g;
    g += Points(1, 2, 3, 0);
    Strings buffer = BufferOf(text);
    EXPECT_EQ(Shown(0, Text2Graph(buffer, g)), 0);
    EXPECT_EQ(g.numelements(), 1);
    EXPECT_EQ(Contents(buffer), text);
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(Text2GraphTest, LongLinesAreCutNotSplit) {
  Graph g;
  Strings buffer = BufferOf("1 2" + std::string(600, ' ') + "3\n4 5\n");
  ASSERT_EQ(Shown(0, Text2Graph(buffer, g)), 1);
  // The cut at 511 bytes drops the 3, so the first line counts as two columns, and the 3 does not
  // return as a row of its own.
  ExpectPoints(g, {{1, 2, 0}, {4, 5, 0}});
  EXPECT_TRUE(rec.boxes.empty());
}

// The WAV reader's refusal, then the graph's limit, as the reader met them;
// the reader itself shows neither.
TEST_F(Text2GraphTest, ARefusedWaveThenTheLimitAreToldInTheirOrder) {
  Graph g;
  Strings buffer = BufferOf(RiffTaggedOverlongTable());
  const Outcome read = Text2Graph(buffer, g);
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.messages, (std::vector<Message>{
                               {"Error:  did not find all of the required data fields in the WAV data", "Quorda", MB_ICONINFORMATION, false, true},
                               {kMemoryLimitText, "Quorda", MB_ICONEXCLAMATION, false, true}}));
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_TRUE(rec.beeps.empty());
  EXPECT_GT(g.numelements(), 60000);
  // The limit message has moved into the outcome, so the graph must not still hold it, or it could
  // be told twice.
  ExpectKept(g.takeMemoryMessages(), {});
}

TEST_F(Text2GraphTest, StopsAtTheGraphLimitWithOneMessage) {
  Graph g;
  Strings buffer = BufferOf(OverlongTable());
  ASSERT_EQ(Shown(0, Text2Graph(buffer, g)), 1);
  ExpectOneBox(kMemoryLimitText);
  ASSERT_GT(g.numelements(), 60000);
  ASSERT_LT(g.numelements(), 70000);
  const std::int32_t last = g.numelements() - 1;
  // The last x and y both equal the last index, which shows that the points kept are the table's
  // beginning, with no row lost before the limit.
  EXPECT_EQ(g.getpoint(last).x, static_cast<float>(last));
  EXPECT_EQ(g.getpoint(last).y, static_cast<float>(last));
}

}  // namespace

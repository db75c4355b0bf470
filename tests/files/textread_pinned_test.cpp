// The table reader's results for every line shape it accepts or refuses,
// pinned as the reader gave them before its single-pass rewrite: the points
// read (bit for bit, the sign of zero included), the kind and line format
// found, the first x and step of the sampled kinds, the messages shown, and
// what is left of the buffer. A row that changes is a change of behaviour.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "tests/support/files_fixture.h"
#include "text_files.h"

namespace {

using namespace std::string_literals;

// One text and everything a read of it must leave behind. The rows are filled by position, so the
// order of the fields matters: two neighbours of the same type, such as result and kind or init
// and delta, could be swapped without a complaint from the compiler.
struct PinnedRead {
  // In most rows the first line only settles the kind and the delimiter, and the second is the
  // shape under test. The pair "0 0" and "1,2" therefore asks what a comma does in a table already
  // known to use blanks: x is 1, the comma stops the scan, and y is 0. A new shape needs such a
  // first line too, or it would be judged as the first data line, which follows stricter rules.
  std::string name, text;
  int result, kind;
  // The first data line fixes the format for the whole table, and later lines are read by it even
  // when they use another delimiter. White space in the format matches any run of white space,
  // even none, so a tab table reads "1 2" in full and a blank table reads "1-2" as 1 and -2. A
  // comma must stand right behind the number: "1, 2" gives both values, "1 ,2" only the first.
  std::string format;
  // Kinds 1 to 3 have 0 and 1 here. Kinds 4 and 5 take both from the header lines, where a number
  // ends at the first character that does not fit: "2,5" is 2 and "2.5e" is 2.5. A header with the
  // step "E-3" or 1e-40 is not accepted as a sampled store, and its values are then read as one
  // plain column, kind 1 with x from 0.
  float init, delta;
  // A column that is missing or cannot be read is 0, and later values do not move up: "1,,2" in a
  // comma table is 1 and 0. In the sampled kinds x is the first x plus the step times the line's
  // index, skipped lines included. In the frequency store the line "x" is the sixth, so -90 is
  // left out and the next point has -88. With 1234567.891 and a step near 0.000123 all three
  // points share one x, because floats of that size lie 0.125 apart.
  std::vector<XYZ> points;
  // The texts of the message boxes, in the order shown. It is empty in each row, for refused texts
  // as well: a text that is no table is reported by the result alone.
  std::vector<std::string> boxes;
  std::int32_t bufferLeft;
};

// Bit for bit: -0 is not 0, and each float is the one the reader rounded to.
void ExpectSameBits(float got, float expected, const std::string& what) {
  // As integers 0 is 0x00000000 and -0 is 0x80000000, while a comparison of floats would call them
  // equal. A failure prints these integers, so the message adds the floats themselves.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected))
      << what << ": " << got << " instead of " << expected;
}

// The rows run from single numbers through the delimiters to line ends, headers, the length limit
// and the sampled kinds. The number rows read the longest valid beginning: "1e5.5" is 100000,
// "1.2.3" is 1.2, and "+-1" has none and gives 0. Values beyond the float's range are held at
// FLT_MAX with their sign, and those too small become 0 or -0. The smallest float is about
// 1.401e-45, so 7e-46 lies just under half of it and becomes 0, while 7.1e-46 lies above half and
// is rounded up to it.
const std::vector<PinnedRead>& PinnedReads() {
  // Text around the numbers is trimmed, text between them refuses the line: "x1 2" and "1 2x" give
  // a point, "1 x 2" and "1;2" none. Signs, points and the letter e count as parts of numbers, so
  // a line with just "-" still adds a point of zeros. The first data line is not trimmed, which is
  // why "1 2 volts" on each line is no table at all. Rows with a zero byte need the s suffix,
  // since a plain literal would end at that byte when turned into a string.
  static const std::vector<PinnedRead> rows = {
    {"number 0", "0\n0\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number -0", "0\n-0\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, -0.0f, 0}}, {}, 0},
    {"number +0", "0\n+0\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number 00012", "0\n00012\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 12, 0}}, {}, 0},
    {"number 1", "0\n1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"number -1", "0\n-1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, -1, 0}}, {}, 0},
    {"number +1", "0\n+1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"number .5", "0\n.5\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0.5f, 0}}, {}, 0},
    {"number -.5", "0\n-.5\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, -0.5f, 0}}, {}, 0},
    {"number 5.", "0\n5.\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 5, 0}}, {}, 0},
    {"number 5.e1", "0\n5.e1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 50, 0}}, {}, 0},
    {"number .e1", "0\n.e1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number .", "0\n.\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number -", "0\n-\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number +", "0\n+\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number +-1", "0\n+-1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number -+1", "0\n-+1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number --1", "0\n--1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number 1e", "0\n1e\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"number 1e+", "0\n1e+\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"number 1e-", "0\n1e-\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"number 1E5", "0\n1E5\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 100000, 0}}, {}, 0},
    {"number 1e+5", "0\n1e+5\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 100000, 0}}, {}, 0},
    {"number 1e-5", "0\n1e-5\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 9.99999975e-06f, 0}}, {}, 0},
    {"number 1.5e3x", "0\n1.5e3x\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1500, 0}}, {}, 0},
    {"number 1.5ee3", "0\n1.5ee3\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1.5f, 0}}, {}, 0},
    {"number 1e5e3", "0\n1e5e3\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 100000, 0}}, {}, 0},
    {"number 1e5.5", "0\n1e5.5\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 100000, 0}}, {}, 0},
    {"number 1.2.3", "0\n1.2.3\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1.20000005f, 0}}, {}, 0},
    {"number 1..2", "0\n1..2\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"number e5", "0\ne5\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number E", "0\nE\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number ee", "0\nee\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number 1-2", "0\n1-2\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"number 1+2", "0\n1+2\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"number 3.4028235e38", "0\n3.4028235e38\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number 3.4028236e38", "0\n3.4028236e38\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number 3.40282357e38", "0\n3.40282357e38\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number 3.4028237e38", "0\n3.4028237e38\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number 1e38", "0\n1e38\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 9.99999968e+37f, 0}}, {}, 0},
    {"number 1e39", "0\n1e39\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number -1e39", "0\n-1e39\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, -FLT_MAX, 0}}, {}, 0},
    {"number 1e308", "0\n1e308\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number 1e309", "0\n1e309\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number 1e400", "0\n1e400\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number 1e-38", "0\n1e-38\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 9.99999935e-39f, 0}}, {}, 0},
    {"number 1.17549435e-38", "0\n1.17549435e-38\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1.17549435e-38f, 0}}, {}, 0},
    {"number 1e-39", "0\n1e-39\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1.00000022e-39f, 0}}, {}, 0},
    {"number 1e-45", "0\n1e-45\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1.40129846e-45f, 0}}, {}, 0},
    {"number 1.4e-45", "0\n1.4e-45\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1.40129846e-45f, 0}}, {}, 0},
    {"number 7e-46", "0\n7e-46\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number 7.1e-46", "0\n7.1e-46\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1.40129846e-45f, 0}}, {}, 0},
    {"number 1e-46", "0\n1e-46\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number 1e-50", "0\n1e-50\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number -1e-50", "0\n-1e-50\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, -0.0f, 0}}, {}, 0},
    {"number 1e-400", "0\n1e-400\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number 0e999", "0\n0e999\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number 0.0e-999", "0\n0.0e-999\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number 0.1", "0\n0.1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0.100000001f, 0}}, {}, 0},
    {"number 0.2", "0\n0.2\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0.200000003f, 0}}, {}, 0},
    {"number 0.3", "0\n0.3\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0.300000012f, 0}}, {}, 0},
    {"number 16777217", "0\n16777217\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 16777216, 0}}, {}, 0},
    {"number 9.9999995e0", "0\n9.9999995e0\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 9.99999905f, 0}}, {}, 0},
    {"number 9.99999974e-1", "0\n9.99999974e-1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"number 1e1" + std::string(12, '0') + "", "0\n1e1" + std::string(12, '0') + "\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number 1e-" + std::string(20, '9') + "", "0\n1e-" + std::string(20, '9') + "\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number 123456789012345678901234567890e-20", "0\n123456789012345678901234567890e-20\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1.23456794e+09f, 0}}, {}, 0},
    {"number -0.0e0", "0\n-0.0e0\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, -0.0f, 0}}, {}, 0},
    {"number 1.234567890123456789012345678901234567890", "0\n1.234567890123456789012345678901234567890\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1.23456788f, 0}}, {}, 0},
    {"number 2.5E+01", "0\n2.5E+01\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 25, 0}}, {}, 0},
    {"number -1.000000E+02", "0\n-1.000000E+02\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, -100, 0}}, {}, 0},
    {"number 1.000000E-03", "0\n1.000000E-03\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0.00100000005f, 0}}, {}, 0},
    {"number tiny without exponent", "0\n0." + std::string(50, '0') + "1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number 39 digits", "0\n1" + std::string(39, '0') + "\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number 38 digits", "0\n1" + std::string(38, '0') + "\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 9.99999968e+37f, 0}}, {}, 0},
    {"number 60 nines", "0\n" + std::string(60, '9') + "\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, FLT_MAX, 0}}, {}, 0},
    {"number many fraction digits", "0\n0." + std::string(100, '3') + "\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 0.333333343f, 0}}, {}, 0},
    {"blank table [1 2]", "0 0\n1 2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1  2]", "0 0\n1  2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1\t2]", "0 0\n1\t2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1,2]", "0 0\n1,2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"blank table [1 ,2]", "0 0\n1 ,2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"blank table [1, 2]", "0 0\n1, 2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"blank table [ 1 2 ]", "0 0\n 1 2 \n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [ \t1 2\t ]", "0 0\n \t1 2\t \n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1 2 3]", "0 0\n1 2 3\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1 2 3 4]", "0 0\n1 2 3 4\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1]", "0 0\n1\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"blank table [1 x 2]", "0 0\n1 x 2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"blank table [x1 2]", "0 0\nx1 2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1 2x]", "0 0\n1 2x\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1 2;]", "0 0\n1 2;\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [(1 2)]", "0 0\n(1 2)\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [[1, 2]]", "0 0\n[1, 2]\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"blank table [1;2]", "0 0\n1;2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"blank table [1 2 # c]", "0 0\n1 2 # c\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1 2 e]", "0 0\n1 2 e\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [a b]", "0 0\na b\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"blank table []", "0 0\n\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"blank table [ ]", "0 0\n \n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"blank table [\t]", "0 0\n\t\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"blank table [,,,]", "0 0\n,,,\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"blank table [\r]", "0 0\n\r\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"blank table [-]", "0 0\n-\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {0, 0, 0}}, {}, 0},
    {"blank table [.]", "0 0\n.\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {0, 0, 0}}, {}, 0},
    {"blank table [e]", "0 0\ne\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {0, 0, 0}}, {}, 0},
    {"blank table [1\r2]", "0 0\n1\r2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1" "\x0b" "2]", "0 0\n1" "\x0b" "2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1" "\x0c" "2]", "0 0\n1" "\x0c" "2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [" "\x80 1 2]", "0 0\n" "\x80 1 2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1 " "\xc3" "\xa9 2]", "0 0\n1 " "\xc3" "\xa9 2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"blank table [1-2]", "0 0\n1-2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, -2, 0}}, {}, 0},
    {"blank table [1e5 2e-5]", "0 0\n1e5 2e-5\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {100000, 1.99999995e-05f, 0}}, {}, 0},
    {"blank table [+1 -2]", "0 0\n+1 -2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, -2, 0}}, {}, 0},
    {"blank table [1 2\r]", "0 0\n1 2\r\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [1,,2]", "0 0\n1,,2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"blank table [x = 1.5; y = 2.5;]", "0 0\nx = 1.5; y = 2.5;\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"blank table [1 2 x 3]", "0 0\n1 2 x 3\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"blank table [1e 2]", "0 0\n1e 2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"blank table [1. 2.]", "0 0\n1. 2.\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [- 2]", "0 0\n- 2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {0, 0, 0}}, {}, 0},
    {"blank table [1 - 2]", "0 0\n1 - 2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"blank table [e e]", "0 0\ne e\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {0, 0, 0}}, {}, 0},
    {"blank table [1 2 ,]", "0 0\n1 2 ,\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"blank table [, 1 2]", "0 0\n, 1 2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"comma table [1,2]", "0,0\n1,2\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"comma table [1 ,2]", "0,0\n1 ,2\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"comma table [1, 2]", "0,0\n1, 2\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"comma table [1,,2]", "0,0\n1,,2\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"comma table [,1,2]", "0,0\n,1,2\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"comma table [1,2,3]", "0,0\n1,2,3\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"comma table [1 2]", "0,0\n1 2\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"comma table [1\t2]", "0,0\n1\t2\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"comma table [1;2]", "0,0\n1;2\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"comma table [1,]", "0,0\n1,\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"comma table [1,x]", "0,0\n1,x\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"comma table [1 , 2]", "0,0\n1 , 2\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"comma table [1,\t2]", "0,0\n1,\t2\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"comma table [1,-2]", "0,0\n1,-2\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, -2, 0}}, {}, 0},
    {"comma table [ 1,2 ]", "0,0\n 1,2 \n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"comma table [1,2\r]", "0,0\n1,2\r\n", 1, 2, "%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"tab table [1\t2]", "0\t0\n1\t2\n", 1, 2, "%E\t%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"tab table [1 2]", "0\t0\n1 2\n", 1, 2, "%E\t%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"tab table [1,2]", "0\t0\n1,2\n", 1, 2, "%E\t%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"tab table [1\t\t2]", "0\t0\n1\t\t2\n", 1, 2, "%E\t%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"tab table [1\t,2]", "0\t0\n1\t,2\n", 1, 2, "%E\t%E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"tab table [1\t 2]", "0\t0\n1\t 2\n", 1, 2, "%E\t%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"tab table [1\t2\t3]", "0\t0\n1\t2\t3\n", 1, 2, "%E\t%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"three blank [1 2 3]", "0 0 0\n1 2 3\n", 1, 3, "%E %E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 3}}, {}, 0},
    {"three blank [1 2]", "0 0 0\n1 2\n", 1, 3, "%E %E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"three blank [1 2 3 4]", "0 0 0\n1 2 3 4\n", 1, 3, "%E %E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 3}}, {}, 0},
    {"three blank [1,2,3]", "0 0 0\n1,2,3\n", 1, 3, "%E %E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"three blank [1]", "0 0 0\n1\n", 1, 3, "%E %E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"three comma [1,2,3]", "0,0,0\n1,2,3\n", 1, 3, "%E,%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 3}}, {}, 0},
    {"three comma [1,2]", "0,0,0\n1,2\n", 1, 3, "%E,%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"three comma [1,2,,3]", "0,0,0\n1,2,,3\n", 1, 3, "%E,%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"three comma [1, 2 ,3]", "0,0,0\n1, 2 ,3\n", 1, 3, "%E,%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"three comma [1,2,3,4]", "0,0,0\n1,2,3,4\n", 1, 3, "%E,%E,%E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 3}}, {}, 0},
    {"one column [1 2]", "0\n1 2\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"one column [1,2]", "0\n1,2\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"one column [1\t2]", "0\n1\t2\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"one column [x 5 y]", "0\nx 5 y\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 5, 0}}, {}, 0},
    {"one column x steps over skipped lines", "5\n\n7\nx\n9\n", 1, 1, "%E\r\n", 0, 1, {{0, 5, 0}, {1, 7, 0}, {2, 9, 0}}, {}, 0},
    {"crlf table", "1 2\r\n3 4\r\n", 1, 2, "%E %E\r\n", 0, 1, {{1, 2, 0}, {3, 4, 0}}, {}, 0},
    {"lf table", "1 2\n3 4\n", 1, 2, "%E %E\r\n", 0, 1, {{1, 2, 0}, {3, 4, 0}}, {}, 0},
    {"no final line feed", "1 2\n3 4", 1, 2, "%E %E\r\n", 0, 1, {{1, 2, 0}, {3, 4, 0}}, {}, 0},
    {"ends in a partial exponent", "0 0\n1 2.5e", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2.5f, 0}}, {}, 0},
    {"ends in a sign", "0 0\n1 -", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"ends in a point", "0 0\n1 2.", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"ends in a carriage return", "0 0\n1 2\r", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"zero byte stops the reading", "1 2\n3 4" "\x00\n5 6"s, 1, 2, "%E %E\r\n", 0, 1, {{1, 2, 0}, {3, 4, 0}}, {}, 0},
    {"zero byte inside a line", "1 2\n3 4" "\x00 5\n7 8"s, 1, 2, "%E %E\r\n", 0, 1, {{1, 2, 0}, {3, 4, 0}}, {}, 0},
    {"zero byte at the start of a line", "1 2\n" "\x00" "5 6\n"s, 1, 2, "%E %E\r\n", 0, 1, {{1, 2, 0}}, {}, 0},
    {"headers and blank lines", "title\nx y\n\n1 2\n\n3 4\n", 1, 2, "%E %E\r\n", 0, 1, {{1, 2, 0}, {3, 4, 0}}, {}, 0},
    {"header with a number", "run 7\n1 2\n", 1, 2, "%E %E\r\n", 0, 1, {{1, 2, 0}}, {}, 0},
    {"data on line 25", "text\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\n1 2\n3 4\n", 1, 2, "%E %E\r\n", 0, 1, {{1, 2, 0}, {3, 4, 0}}, {}, 0},
    {"data on line 26", "text\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\ntext\n1 2\n", 0, 2, "%E %E\r\n", 0, 1, {}, {}, 129},
    {"first data line with carriage return", "\r\n1.5\r\n2.5\r\n", 1, 1, "%E\r\n", 0, 1, {{0, 1.5f, 0}, {1, 2.5f, 0}}, {}, 0},
    {"first line a lone e", "e\n1\n", 1, 1, "%E\r\n", 0, 1, {{0, 0, 0}, {1, 1, 0}}, {}, 0},
    {"first line with trailing text", "1 2 volts\n3 4 volts\n", 0, 2, "%E %E\r\n", 0, 1, {}, {}, 20},
    {"first line only commas", ",,\n1,2\n", 1, 2, "%E,%E\r\n", 0, 1, {{1, 2, 0}}, {}, 0},
    {"line of 511 keeps its last byte", "0 0\n1" + std::string(509, ' ') + "2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"line of 512 loses its last byte", "0 0\n1" + std::string(510, ' ') + "2\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 0, 0}}, {}, 0},
    {"number across the cut", "0 0\n1" + std::string(507, ' ') + "2345\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 234, 0}}, {}, 0},
    {"text beyond the cut is not seen", "0 0\n1" + std::string(508, ' ') + "2x3\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}}, {}, 0},
    {"text before the cut refuses", "0 0\n1" + std::string(506, ' ') + "2x3\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}}, {}, 0},
    {"long line then the next", "0 0\n1 2" + std::string(2000, ' ') + "3\n4 5\n", 1, 2, "%E %E\r\n", 0, 1, {{0, 0, 0}, {1, 2, 0}, {4, 5, 0}}, {}, 0},
    {"long first data line", "1 2" + std::string(600, ' ') + "3\n4 5\n", 1, 2, "%E %E\r\n", 0, 1, {{1, 2, 0}, {4, 5, 0}}, {}, 0},
    {"long header line", "" + std::string(700, 'h') + "\n1 2\n", 1, 2, "%E %E\r\n", 0, 1, {{1, 2, 0}}, {}, 0},
    {"long verbage line before the cut", "" + std::string(600, '1') + "x\n1 2\n", 1, 1, "%E\r\n", 0, 1, {{0, FLT_MAX, 0}, {1, 1, 0}}, {}, 0},
    {"sig time store", "% DT 0.1\n% T0 0.5\n(1X,E16.8)\n1\nskip\n\n2 3\n  4  \n1e39\n5,6\n", 1, 4, "%16.8E\r\n", 0.5f, 0.100000001f, {{0.5f, 1, 0}, {0.800000012f, 2, 0}, {0.899999976f, 4, 0}, {1, FLT_MAX, 0}, {1.10000002f, 5, 0}}, {}, 0},
    {"sig frequency store", "% DF 2\n% F0 -100\n(1X,E16.8,1X,E16.8)\n1 2\n3\n4,5\n6\t7\n  8   9  \nx\n10 11\n", 1, 5, "%16.8E %16.8E\r\n", -100, 2, {{-100, 1, 2}, {-98, 3, 0}, {-96, 4, 0}, {-94, 6, 7}, {-92, 8, 9}, {-88, 10, 11}}, {}, 0},
    {"sig crlf", "% DT 1.0E-03\r\n% T0 0.0\r\n(1X,E16.8)\r\n 1." + std::string(8, '0') + "E+00\r\n-2.50000000E-01\r\n", 1, 4, "%16.8E\r\n", 0, 0.00100000005f, {{0, 1, 0}, {0.00100000005f, -0.25f, 0}}, {}, 0},
    {"sig lower case header", "% dt 1e-3\n% t0 2\n(1x,e16.8)\n1\n2\n", 1, 4, "%16.8E\r\n", 2, 0.00100000005f, {{2, 1, 0}, {2.00099993f, 2, 0}}, {}, 0},
    {"sig header exponent only", "% DT E-3\n% T0 5\n(1X,E16.8)\n1\n2\n", 1, 1, "%E\r\n", 0, 1, {{0, 1, 0}, {1, 2, 0}}, {}, 0},
    {"sig header tiny step", "% DT 1e-40\n% T0 5\n(1X,E16.8)\n1\n2\n", 1, 1, "%E\r\n", 0, 1, {{0, 1, 0}, {1, 2, 0}}, {}, 0},
    {"sig header large values", "% DT 12345678e30\n% T0 -9e37\n(1X,E16.8)\n1\n2\n", 1, 4, "%16.8E\r\n", -8.99999981e+36f, 1.23456784e+37f, {{-8.99999981e+36f, 1, 0}, {3.34567854e+36f, 2, 0}}, {}, 0},
    {"sig header partial numbers", "% DT 2.5e\n% T0 .5x\n(1X,E16.8)\n1\n2\n", 1, 4, "%16.8E\r\n", 0.5f, 2.5f, {{0.5f, 1, 0}, {3, 2, 0}}, {}, 0},
    {"sig header comma", "% DT 2,5\n% T0 1,5\n(1X,E16.8)\n1\n2\n", 1, 4, "%16.8E\r\n", 1, 2, {{1, 1, 0}, {3, 2, 0}}, {}, 0},
    {"sig header many digits", "% DT 0.000123456789123456789\n% T0 1234567.891\n(1X,E16.8)\n1\n2\n3\n", 1, 4, "%16.8E\r\n", 1234567.88f, 0.00012345679f, {{1234567.88f, 1, 0}, {1234567.88f, 2, 0}, {1234567.88f, 3, 0}}, {}, 0},
    {"sig frequency with one column", "% DF 2\n% F0 -100\n(1X,E16.8,1X,E16.8)\n1\n2\n", 1, 1, "%E\r\n", 0, 1, {{0, 1, 0}, {1, 2, 0}}, {}, 0},
  };
  // The length rows turn on the cut at 511 bytes. One digit, 509 blanks and a 2 make 511 bytes and
  // keep the 2; one blank more pushes it out, and y is 0. A 2345 that starts at byte 509 is cut to
  // 234. With "2x3" at the very end of 512 bytes only "2x" is left and the x is trimmed, but in a
  // line of 510 bytes the x stands between two numbers and the line is refused. The reference
  // returned stays valid, as the static table lives until the program ends.
  return rows;
}

// Adds nothing to the fixture; it gives the pinned rows a suite name of their own, so they can be
// run apart from the other reader tests.
class PinnedReadTest : public FilesTest {};

// Reads each row's text into a graph of its own and compares all that the row pins. Most checks
// are EXPECT, so one run lists the differences of a row together, each under the row's name. The
// fourth coordinate w is not compared here.
TEST_F(PinnedReadTest, EveryLineShapeReadsAsPinned) {
  for (const PinnedRead& row : PinnedReads()) {
    // The recorder serves the whole test, not one row, so a box left from an earlier row would be
    // counted against this one.
    rec.boxes.clear();
    // A new graph for each row keeps points and format from carrying over. The refused rows depend
    // on it: what they expect is the format of a graph that nothing was read into.
    Graph g;
    Strings buffer = BufferOf(row.text);
    EXPECT_EQ(Shown(0, Text2Graph(buffer, g)), row.result) << row.name;
    const DataType d = g.getformat();
    EXPECT_EQ(d.dtype, row.kind) << row.name;
    // The row's side is a std::string, so this compares the characters and not two addresses.
    EXPECT_EQ(d.getformat(), row.format) << row.name;
    ExpectSameBits(d.getinit(), row.init, row.name + " first x");
    ExpectSameBits(d.getdelta(), row.delta, row.name + " step");
    EXPECT_EQ(BoxTexts(), row.boxes) << row.name;
    EXPECT_EQ(buffer.size(), row.bufferLeft) << row.name;
    // The loop below uses the graph's count as an index into the row's points, so a graph with
    // more points would read past the end of the vector. The assertion prevents that, but it also
    // ends the whole test: rows after the first wrong count are not checked in that run.
    ASSERT_EQ(g.numelements(), static_cast<std::int32_t>(row.points.size())) << row.name;
    for (std::int32_t i = 0; i < g.numelements(); ++i) {
      // The row's name and the point's index go into each message, because the bit patterns alone
      // would not tell which of the many rows failed.
      const std::string what = row.name + " point " + std::to_string(i);
      ExpectSameBits(g.getpoint(i).x, row.points[static_cast<std::size_t>(i)].x, what + " x");
      ExpectSameBits(g.getpoint(i).y, row.points[static_cast<std::size_t>(i)].y, what + " y");
      ExpectSameBits(g.getpoint(i).z, row.points[static_cast<std::size_t>(i)].z, what + " z");
    }
  }
}

// The looser test of the same table accepts any count between 60000 and 70000; here the exact one
// is held. A change in how the graph grows or where it gives up shows here first, even if the
// reader itself is untouched.
TEST_F(PinnedReadTest, TheGraphLimitStopsTheReadingAtThePinnedPoint) {
  Graph g;
  Strings buffer = BufferOf(OverlongTable());
  // Reaching the limit still counts as success: the result is 1, the points read so far are kept,
  // and the single box is the only sign that the table was longer.
  ASSERT_EQ(Shown(0, Text2Graph(buffer, g)), 1);
  ExpectOneBox(kMemoryLimitText);
  // Asserted before the points are looked at, since index 64095 is the last one only when the
  // count is 64096.
  ASSERT_EQ(g.numelements(), 64096);
  // Whole numbers of this size are exact in a float, which holds each of them up to 2^24, so plain
  // equality is enough.
  EXPECT_EQ(g.getpoint(64095).x, 64095.0f);
  EXPECT_EQ(g.getpoint(64095).y, 64095.0f);
}

// Bytes behind the buffer's size are never read, even when they hold data.
TEST_F(PinnedReadTest, ReadsNothingBehindTheBuffersSize) {
  Graph g;
  // The buffer is filled with all 13 bytes first, so that real digits lie right behind the
  // shortened end.
  Strings buffer = BufferOf("1 2\n3 45\n6 7\n");
  // Lowering the count shortens the buffer without touching its bytes. The new end falls between
  // the blank and the 45, in the middle of a row.
  buffer.numpoints = 6;  // "1 2\n3 "
  ASSERT_EQ(Shown(0, Text2Graph(buffer, g)), 1);
  ExpectPoints(g, {{1, 2, 0}, {3, 0, 0}});
}

}  // namespace

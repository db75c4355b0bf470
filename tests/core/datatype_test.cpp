/*
 * Checks how DataType picks its kind number, answers the questions about it, keeps its printf
 * template and turns a point into a line of text. The kind decides which of x, y and z are handed
 * to the template, and the template decides only how they look. The text of a line lives in one
 * buffer shared between calls, so a result has to be read or copied before the next one is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/datatype.h"

namespace {

TEST(DataTypeTest, DefaultsAndTheEmptiedGraphKind) {
  const DataType none;
  EXPECT_EQ(none.dtype, 0);
  EXPECT_EQ(none.getinit(), 0);
  EXPECT_EQ(none.getdelta(), 0);
  EXPECT_STREQ(none.getformat(), "");
  EXPECT_FALSE(static_cast<int>(none));

  const DataType xy = DefaultDataType();
  EXPECT_EQ(xy.dtype, 2);
  EXPECT_TRUE(xy.IsXY());
  EXPECT_EQ(xy.getinit(), 0);
  EXPECT_EQ(xy.getdelta(), 1);
  EXPECT_STREQ(xy.getformat(), "%E %E\r\n");
}

// A number outside 1 to 8 is not clamped but becomes kind 0, the kind for no data: both -1 and 9
// give 0.
TEST(DataTypeTest, KindFromAnIntegerAcceptsOneToEight) {
  const std::vector<std::pair<int, int>> cases = {{-1, 0}, {0, 0}, {1, 1}, {5, 5}, {7, 7}, {8, 8}, {9, 0}};
  for (const auto& [given, kind] : cases) EXPECT_EQ(DataType(given, 0, 1, "").dtype, kind) << given;
  const DataType t(4, 2.5f, 0.25f, "%E\r\n");
  EXPECT_EQ(t.getinit(), 2.5f);
  EXPECT_EQ(t.getdelta(), 0.25f);
}

// The position of the flag is the kind, and only the value 1 counts as set. With 0 0 1 0 2 the
// last flag is ignored and the third wins, giving 3; five flags of 2 give 0.
TEST(DataTypeTest, KindFromFlagsTakesTheLastFlagThatIsOne) {
  struct Case {
    int a, b, c, d, e, kind;
  };
  const Case cases[] = {{0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1}, {1, 1, 0, 0, 0, 2}, {0, 0, 1, 0, 2, 3},
                        {1, 0, 0, 1, 1, 5}, {0, 0, 0, 1, 0, 4}, {2, 2, 2, 2, 2, 0}};
  for (const auto& c : cases) EXPECT_EQ(DataType(c.a, c.b, c.c, c.d, c.e, 1, 2, "").dtype, c.kind);
}

// IsSig covers both kinds 4 and 5, while the other predicates each answer to a single kind.
TEST(DataTypeTest, Predicates) {
  struct Case {
    int kind;
    int y, xy, xyz, ts, fs, sig, wav;
  };
  const Case cases[] = {{1, 1, 0, 0, 0, 0, 0, 0}, {2, 0, 1, 0, 0, 0, 0, 0}, {3, 0, 0, 1, 0, 0, 0, 0},
                        {4, 0, 0, 0, 1, 0, 1, 0}, {5, 0, 0, 0, 0, 1, 1, 0}, {6, 0, 0, 0, 0, 0, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const DataType t(c.kind, 0, 1, "");
    EXPECT_EQ(t.IsY(), c.y);
    EXPECT_EQ(t.IsXY(), c.xy);
    EXPECT_EQ(t.IsXYZ(), c.xyz);
    EXPECT_EQ(t.IsTS(), c.ts);
    EXPECT_EQ(t.IsFS(), c.fs);
    EXPECT_EQ(t.IsSig(), c.sig);
    EXPECT_EQ(t.IsWAV(), c.wav);
    EXPECT_TRUE(static_cast<int>(t));
  }
}

// The 25 characters given are cut to the first 19. A null pointer is accepted and clears the
// template.
TEST(DataTypeTest, SetformatKeepsAtMostNineteenCharacters) {
  DataType t;
  t.setformat("0123456789abcdefghijklmno");
  EXPECT_STREQ(t.getformat(), "0123456789abcdefghi");
  t.setformat("%E\r\n");
  EXPECT_STREQ(t.getformat(), "%E\r\n");
  t.setformat(nullptr);
  EXPECT_STREQ(t.getformat(), "");
}

TEST(DataTypeTest, CopiesCarryEveryMember) {
  const DataType original(5, 3, 0.5f, "%16.8E %16.8E\r\n");
  const DataType copy(original);
  // Starts from the defaults, so a member that assignment forgot would show up as a difference.
  DataType assigned;
  assigned = original;
  const DataType* both[] = {&copy, &assigned};
  for (const DataType* t : both) {
    EXPECT_EQ(t->dtype, 5);
    EXPECT_EQ(t->getinit(), 3);
    EXPECT_EQ(t->getdelta(), 0.5f);
    EXPECT_STREQ(t->getformat(), "%16.8E %16.8E\r\n");
  }
}

struct LineCase {
  int kind;
  const char* format;
  std::string line;
};

// Kinds 1 and 4 print y, kind 2 prints x and y, kind 3 adds z, and kind 5 prints y and z. The
// other kinds listed give an empty line whatever their template says.
TEST(DataTypeTest, Points2CharWritesTheValuesOfTheKind) {
  const Points p(1.5f, -2, 0.25f, 1);
  const std::vector<LineCase> cases = {
      {0, "%E\r\n", ""},
      {1, "%E\r\n", "-2.000000E+00\r\n"},
      {2, "%E %E\r\n", "1.500000E+00 -2.000000E+00\r\n"},
      {2, "%E,%E\r\n", "1.500000E+00,-2.000000E+00\r\n"},
      {3, "%E\t%E\t%E\r\n", "1.500000E+00\t-2.000000E+00\t2.500000E-01\r\n"},
      {4, "%16.8E\r\n", " -2.00000000E+00\r\n"},
      {5, "%g %g\r\n", "-2 0.25\r\n"},
      {6, "%E\r\n", ""},
      {7, "", ""},
      {8, "%E\r\n", ""},
      {2, "%% %f\r\n", "% 1.500000\r\n"},
      {2, "%E\r\n", "1.500000E+00\r\n"},  // fewer conversions than values is fine
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.format);
    EXPECT_EQ(DataType(c.kind, 0, 1, c.format).Points2Char(p), c.line);
  }
}

// Kind 2 passes two floating-point values. A third %E would read an argument that is not there,
// %s, %d and %n would take a value as another type, %*E wants an integer width first, and %LE
// wants a long double. Such templates give an empty line instead of reaching printf.
TEST(DataTypeTest, Points2CharWritesNothingForATemplateThatWouldMisreadItsArguments) {
  const Points p(1, 2, 3, 0);
  const char* formats[] = {"%E %E %E\r\n", "%s\r\n", "%d %E", "%*E %E", "%LE", "%E %n", "%E%", "%lf"};
  for (const char* format : formats) EXPECT_STREQ(DataType(2, 0, 1, format).Points2Char(p), "") << format;
}

TEST(DataTypeTest, Points2CharSharesOneBuffer) {
  const DataType t(1, 0, 1, "%g");
  const char* first = t.Points2Char(Points(0, 1, 0, 0));
  const char* second = t.Points2Char(Points(0, 2, 0, 0));
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "2");
}

// Two fields of 500 characters would make 1000; the line is cut to 511, which leaves room for the
// terminator in 512 bytes.
TEST(DataTypeTest, Points2CharStaysWithinItsBuffer) {
  const std::string line = DataType(2, 0, 1, "%500f%500f").Points2Char(Points(1, 2, 0, 0));
  EXPECT_EQ(line.size(), 511u);
}

}  // namespace

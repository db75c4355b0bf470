/*
 * Checks the conversions between numbers and their text: atof2 reads typed text, ftoa, ftoaS and
 * ftoaF2 print with a length limit, and Collapse2 and Increment tidy a printed number in place.
 * IsBetween, which tells on which side of a range a value lies, is checked here too. Most tests
 * are tables of cases run through a parameterized fixture. The printers and the editors work as a
 * pair: ftoaS writes six decimals, and Collapse2 then removes the ones that say nothing, so 0
 * becomes "0.000000" and then "0".
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>
#include <vector>

#include "core/numtext.h"

namespace {

// A typed text and the value atof2 reads from it.
struct Atof2Case {
  std::string text;
  float value;
};

// The comparison allows four float steps. Near 0 these are far smaller than 1e-40, so a text
// expected to read as 0 cannot pass with a tiny remainder.
void ExpectReadings(const std::vector<Atof2Case>& cases) {
  for (const auto& c : cases) EXPECT_FLOAT_EQ(atof2(c.text), c.value) << c.text;
}

TEST(Atof2Test, ReadsNumbersAsTheUserTypesThem) {
  // Reading stops at the first character that does not fit: "1.5e" gives 1.5 and "1E5e3" gives
  // 1E5. A text that starts with such a character, like "abc", "e5" or "=0.001", gives 0.
  const std::vector<Atof2Case> cases = {
      {"1.5e3", 1500},          {"2E-2", 0.02f},         {"1e-40", 0},           {"12abc", 12},
      {"", 0},                  {"-3.25", -3.25f},       {"  7", 7},             {"abc", 0},
      {"=0.001", 0},            {"1.0E-03", 0.001f},     {"-1.000000E+02", -100}, {"0.0001", 0.0001f},
      {"1.5e", 1.5f},           {"e5", 0},               {"1E5e3", 1e5f},        {"1e-35", 1e-35f},
      {"9.5e35", 9.5e35f},      {"-2.5e+1xyz", -25},
      {"1" + std::string(40, '0'), 1e35f},  // only the first 36 characters count
  };
  ExpectReadings(cases);
}

// Past the ends of the table of powers the program's own rule holds (the
// help's axis-limits topic tells it): a number smaller in size than 1e-35
// reads as 0; one of 1e36 or more keeps its value, up to the largest
// single-precision magnitude. A written exponent counts at most as 36 either
// way.
TEST(Atof2Test, ExponentsPastTheTableReadAsZeroOrAsWrittenUpToTheLargestFloat) {
  // The size of the whole number decides, not its exponent alone: 0.5e-35 is below 1e-35 and reads
  // as 0, while 123e35 is kept as 1.23e37. The exponent 99 counts as 36.
  const std::vector<Atof2Case> cases = {
      {"0.5e-35", 0},  {"1e-36", 0},         {"-9e-36", 0},      {"10e35", 1e36f},
      {"5e36", 5e36f}, {"123e35", 1.23e37f}, {"1e99", 1e36f},    {"-7.5e36", -7.5e36f},
  };
  ExpectReadings(cases);
  // Exactly, for an infinity lies within a few units of the largest float.
  EXPECT_EQ(atof2(std::string(30, '9') + "e36"), FLT_MAX);
  // Thirty nines times 1e36 is about 1e66, so the value must stop at the largest float on the
  // negative side as well.
  EXPECT_EQ(atof2("-" + std::string(30, '9') + "e36"), -FLT_MAX);
}

// An in-place edit of a number text, the text before and after.
struct TextCase {
  void (*edit)(std::string&);
  const char* in;
  const char* out;
};
// GoogleTest finds PrintTo by the type of its argument and uses it to show a case; without it a
// failure would list the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << "'" << c.in << "' to '" << c.out << "'"; }

class TextEditTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextEditTest, EditsInPlace) {
  std::string text = GetParam().in;
  GetParam().edit(text);
  EXPECT_EQ(text, GetParam().out);
}

// A run of nines is rounded up before the exponent, which stays: "0.9999E-3" becomes "1E-3".
// "9999" grows by a digit, but three nines alone are left as they are. An exponent of +0 is
// dropped, and "e3" is rewritten as "E+3".
INSTANTIATE_TEST_SUITE_P(Collapse2, TextEditTest,
                         ::testing::Values(TextCase{Collapse2, "12.345000E+3", "12.345E+3"}, TextCase{Collapse2, "1.000000", "1"},
                                           TextCase{Collapse2, "0.000000", "0"}, TextCase{Collapse2, "-0.500000", "-0.5"},
                                           TextCase{Collapse2, "0.500000E-3", "0.5E-3"}, TextCase{Collapse2, "1.5E+0", "1.5"},
                                           TextCase{Collapse2, "1.5e3", "1.5E+3"},
                                           // three zeros before the final 1, stopping at the point
                                           TextCase{Collapse2, "0.0001", "0"}, TextCase{Collapse2, "0.1000001", "0.1"},
                                           // zeros that reach the start, or only two of them, are digits
                                           TextCase{Collapse2, "0001", "0001"}, TextCase{Collapse2, "1001", "1001"},
                                           TextCase{Collapse2, "0.199999", "0.2"}, TextCase{Collapse2, "0.9999E-3", "1E-3"},
                                           TextCase{Collapse2, "999", "999"}, TextCase{Collapse2, "9999", "10000"},
                                           TextCase{Collapse2, "100", "100"}, TextCase{Collapse2, "", ""}));

// Nines at the end turn to 0 and carry into the digit before them: "1.29" gives "1.30". A carry
// past the first digit puts a 1 in front and drops the decimals, as "9.99" to "10"; a text without
// a nine at the end stays.
INSTANTIATE_TEST_SUITE_P(Increment, TextEditTest,
                         ::testing::Values(TextCase{Increment, "0.1999", "0.2000"}, TextCase{Increment, "9.99", "10"},
                                           TextCase{Increment, "-99", "-100"}, TextCase{Increment, "19", "20"},
                                           TextCase{Increment, "-9.9", "-10"}, TextCase{Increment, "1.29", "1.30"},
                                           TextCase{Increment, "123", "123"}, TextCase{Increment, "", ""}));

struct FtoaSCase {
  float x;
  const char* text;
};
void PrintTo(const FtoaSCase& c, std::ostream* os) { *os << c.x << " as " << c.text; }

class FtoaSTest : public ::testing::TestWithParam<FtoaSCase> {};

TEST_P(FtoaSTest, PrintsEngineeringNotation) {
  std::string text;
  EXPECT_EQ(ftoaS(GetParam().x, text, 512), 1);
  EXPECT_EQ(text, GetParam().text);
}

// The exponent goes in steps of 3: 2.5e7 prints as 25 with E+6. Small numbers stay plain at 0.005,
// while 0.0005 becomes 0.5 with E-3, so the leading digit can be 0.
INSTANTIATE_TEST_SUITE_P(Cases, FtoaSTest,
                         ::testing::Values(FtoaSCase{12345.0f, "12.345000E+3"}, FtoaSCase{-12345.0f, "-12.345000E+3"},
                                           FtoaSCase{0.0005f, "0.500000E-3"}, FtoaSCase{0.005f, "0.005000"},
                                           FtoaSCase{0.0f, "0.000000"}, FtoaSCase{1000.0f, "1.000000E+3"},
                                           FtoaSCase{2.5e7f, "25.000000E+6"}, FtoaSCase{1.0f, "1.000000"}));

TEST(FtoaS, ZeroCollapsesToZero) {
  std::string text;
  ftoaS(0, text, 512);
  Collapse2(text);
  EXPECT_EQ(text, "0");
}

TEST(FtoaS, NonFiniteValuesPrintWithoutExponent) {
  std::string text;
  ftoaS(std::numeric_limits<float>::infinity(), text, 512);
  EXPECT_EQ(text, "inf");
}

TEST(NumberText, ReportsTextLongerThanTheLimit) {
  std::string text;
  // "12.345000E+3" has 12 characters, so a limit of 12 just lets it through: the limit counts the
  // characters of the text and no terminator.
  EXPECT_EQ(ftoaS(12345.0f, text, 11), 0);
  EXPECT_EQ(ftoaS(12345.0f, text, 12), 1);
  EXPECT_EQ(ftoa(1.5f, text, 11), 0);
  EXPECT_EQ(ftoa(1.5f, text, 12), 1);
  EXPECT_EQ(text, "1.500000e+00");
  EXPECT_EQ(ftoaF2(3.14159f, text, 3), 0);
  EXPECT_EQ(ftoaF2(3.14159f, text, 4), 1);
  EXPECT_EQ(text, "3.14");
}

TEST(NumberText, PrintsIntegersAndExponentials) {
  EXPECT_EQ(ftoa(-0.25f), "-2.500000e-01");
  EXPECT_EQ(itoa(-42), "-42");
  EXPECT_EQ(itoa(1234567890L), "1234567890");
}

// Expected is 0 inside the range or on an end, -1 before x1 and 1 beyond x2, seen in the direction
// from x1 to x2. For 10 to 5 the value 0 is therefore beyond, 1. When both ends are equal, larger
// values give 1 and smaller ones -1.
struct BetweenCase {
  float x, x1, x2;
  int expected;
};
void PrintTo(const BetweenCase& c, std::ostream* os) { *os << c.x << " in " << c.x1 << " .. " << c.x2; }

class IsBetweenTest : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(IsBetweenTest, TellsTheSide) {
  const BetweenCase& c = GetParam();
  EXPECT_EQ(IsBetween(c.x, c.x1, c.x2), c.expected) << c.x << " in " << c.x1 << " .. " << c.x2;
}

INSTANTIATE_TEST_SUITE_P(Cases, IsBetweenTest,
                         ::testing::Values(BetweenCase{0, 5, -5, 0}, BetweenCase{0, 10, 5, 1}, BetweenCase{7, 3, 3, 1},
                                           BetweenCase{3, 3, 3, 0}, BetweenCase{1, 3, 3, -1}, BetweenCase{-1, 0, 5, -1},
                                           BetweenCase{6, 0, 5, 1}, BetweenCase{6, 5, 0, -1}, BetweenCase{-1, 5, 0, 1},
                                           BetweenCase{5, 0, 5, 0}, BetweenCase{0, 0, 5, 0}));

}  // namespace

// The pure parts of the axis edit boxes, the position box and the zoom window.
#include <gtest/gtest.h>

#include "interact/labeledit.h"
#include "interact/posbox.h"
#include "interact/zoom.h"
#include "platform/recording/recording.h"

namespace {

TEST(SetAxisLimit, KeepsTheLimitsOfAnAxisApart) {
  // The index k picks the side: 0 left, 1 right, 2 bottom, 3 top, and Rects takes its arguments in
  // that order. A limit that would equal its opposite is moved off by 1 % of its size, 5 to 5.05
  // or 4.95, or by 1 when it is 0, since 1 % of 0 is still 0. Only equality is corrected, so a
  // reversed axis such as 50 to 10 stays as entered.
  struct Case {
    const char* what;
    Rects before;
    int k;
    float x;
    Rects after;
  } cases[] = {
      {"x minimum", Rects(0, 10, 0, 1), 0, 2, Rects(2, 10, 0, 1)},
      {"x maximum", Rects(0, 10, 0, 1), 1, 20, Rects(0, 20, 0, 1)},
      {"y minimum", Rects(0, 10, 0, 1), 2, -3, Rects(0, 10, -3, 1)},
      {"y maximum", Rects(0, 10, 0, 1), 3, 12.5f, Rects(0, 10, 0, 12.5f)},
      {"x maximum equal to the minimum grows 1 %", Rects(5, 10, 0, 1), 1, 5, Rects(5, 5.05f, 0, 1)},
      {"x minimum equal to the maximum shrinks 1 %", Rects(0, 5, 0, 1), 0, 5, Rects(4.95f, 5, 0, 1)},
      {"zero minimum against a zero maximum", Rects(3, 0, 0, 1), 0, 0, Rects(-1, 0, 0, 1)},
      {"zero maximum against a zero minimum", Rects(0, 3, 0, 1), 1, 0, Rects(0, 1, 0, 1)},
      {"y maximum equal to the minimum", Rects(0, 1, 2, 9), 3, 2, Rects(0, 1, 2, 2.02f)},
      {"y minimum zero against zero", Rects(0, 1, 5, 0), 2, 0, Rects(0, 1, -1, 0)},
      {"a minimum above the maximum is taken", Rects(0, 10, 0, 1), 0, 50, Rects(50, 10, 0, 1)},
      // 1 % beyond the largest float would make the limit infinite: 1 % the other way
      {"a maximum at the largest float", Rects(3.4e38f, 9, 0, 1), 1, 3.4e38f, Rects(3.4e38f, 3.366e38f, 0, 1)},
      {"a maximum at the lowest float", Rects(0, 1, -3.4e38f, 9), 3, -3.4e38f, Rects(0, 1, -3.4e38f, -3.366e38f)},
  };
  for (const Case& c : cases) {
    Rects r = c.before;
    SetAxisLimit(r, c.k, c.x);
    // All four sides are compared, so a change to one that k does not name would show as well.
    EXPECT_FLOAT_EQ(r.left, c.after.left) << c.what;
    EXPECT_FLOAT_EQ(r.right, c.after.right) << c.what;
    EXPECT_FLOAT_EQ(r.bottom, c.after.bottom) << c.what;
    EXPECT_FLOAT_EQ(r.top, c.after.top) << c.what;
  }
}

TEST(LabelText, IsCutAtTheFirstLineBreak) {
  EXPECT_EQ(FirstLine("12.5"), "12.5");
  EXPECT_EQ(FirstLine("12\n5"), "12");
  EXPECT_EQ(FirstLine("12\r\n5"), "12");
  EXPECT_EQ(FirstLine("\r1"), "");
  // The function takes out the first line break and joins what surrounds it: "1\n2\n" becomes
  // "12\n". A "\r\n" pair counts as one break and goes as a whole.
  struct Case {
    std::string text;
    bool broken;
    std::string after;
  } cases[] = {
      {"12.5", false, "12.5"}, {"12.5\n", true, "12.5"}, {"12\n.5", true, "12.5"},
      {"1\r\n2", true, "12"},  {"1\n2\n", true, "12\n"}, {"\r", true, ""},
  };
  for (const Case& c : cases) {
    // TakeLineBreak edits its argument, so it works on a copy and leaves the case's text for the
    // failure message.
    std::string t = c.text;
    EXPECT_EQ(TakeLineBreak(t), c.broken) << c.text;
    EXPECT_EQ(t, c.after);
  }
}

TEST(EditExtent, IsOneCharacterWiderThanTheText) {
  RecordingPlatform rec;  // 8 x 16 character cells
  // Four characters and one spare are 5 * 8 = 40 wide. For the same reason an empty text still has
  // the width of one cell.
  EXPECT_FLOAT_EQ(geteditextent("12.5").width(), 40);
  EXPECT_FLOAT_EQ(geteditextent("12.5").height(), 16);
  EXPECT_FLOAT_EQ(geteditextent("").width(), 8);
}

TEST(ReadCoordinate, ReadsANumberOrKeepsTheValue) {
  // The longest-number row expects just its first 19 digits, so what follows in the field is not
  // read. A number may be followed by other text, as in "3.5e-1x". 1e39 is above the largest
  // float, about 3.4e38, and would turn into infinity.
  struct Case {
    std::string field;
    bool read;
    float value;
  } cases[] = {
      {"2.5", true, 2.5f},   {"  -7", true, -7},  {"1E3", true, 1000}, {"3.5e-1x", true, 0.35f},
      {"abc", false, 99},    {"", false, 99},     {"1234567890123456789012", true, 1234567890123456789.0f},
      // No finite number: a point at infinity would enter the graph.
      {"inf", false, 99},    {"-INFINITY", false, 99}, {"nan", false, 99}, {"1e39", false, 99}, {"-2E+40", false, 99},
      {"3.4E38", true, 3.4e38f},
  };
  for (const Case& c : cases) {
    // Starting at 99 shows that a rejected field leaves the caller's value alone.
    float v = 99;
    EXPECT_EQ(ReadCoordinate(c.field, v), c.read) << c.field;
    EXPECT_FLOAT_EQ(v, c.value) << c.field;
  }
}

TEST(ZoomSource, IsTheClientDividedByTheScaleAroundTheMouse) {
  // Factor f stands for a scale of 2^(f + 1), and half the client size over that scale goes to
  // each side of the mouse. For f = 1 and a width of 92 that is 92 / 8 = 11, so x = 200 gives 189
  // to 211. 20 / 32 would be 0 and is raised to 1, which keeps the source from being empty.
  struct Case {
    int cx, cy, factor;
    int x, y;
    RECT source;  // left, top, right, bottom
  } cases[] = {
      {92, 80, 1, 200, 100, RECT{189, 90, 211, 110}},   // "4 X": 92/8 = 11, 80/8 = 10
      {92, 80, 0, 200, 100, RECT{177, 80, 223, 120}},   // "2 X": 23 and 20
      {92, 80, 3, 200, 100, RECT{198, 98, 202, 102}},   // "16 X": 2 and 2
      {20, 10, 3, 50, 50, RECT{49, 49, 51, 51}},        // at least one pixel each way
  };
  for (const Case& c : cases) {
    // MAKELONG packs x into the low word and y into the high word, the layout in which mouse
    // messages carry a position.
    const RECT r = ZoomSource(c.cx, c.cy, c.factor, MAKELONG(c.x, c.y));
    EXPECT_EQ(r.left, c.source.left);
    EXPECT_EQ(r.top, c.source.top);
    EXPECT_EQ(r.right, c.source.right);
    EXPECT_EQ(r.bottom, c.source.bottom);
  }
}

}  // namespace

/*
 * Checks the helpers that edit, classify or search one line of text, each by literal input and
 * expected output. CleanUp, lstrim, rstrim, NoDelims, NoSpace and Upper change their argument in
 * place, so one string often passes through several calls. ltrim and rtrim return their result and
 * put a refusal into an Outcome, which the last test shows as recorded boxes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/textfuncs.h"
#include "platform/messages.h"
#include "support/recorded_boxes.h"

namespace {

TEST(TextFunctionsTest, CleanUpKeepsOneOfEachDelimiterBetweenNumbers) {
  struct Case {
    std::string line, delims, result;
  };
  // A character that is neither number nor delimiter vanishes without leaving a gap, so 1;2
  // becomes 12. Only repeats of the same delimiter are dropped, and those at the ends go too.
  const std::vector<Case> cases = {
      {"1 ,\t2", " ,\t", "1 ,\t2"}, {"1,,2", " ,\t", "1,2"},   {"1;2", " ,\t", "12"},
      {"1, 2", ",", "1,2"},         {"  x1 2y  ", " ", "1 2"}, {"abc", " ", ""},
      {"1 2 ,", " ,", "1 2"},       {"", " ", ""},             {"a1 ; ,2 3\r", " ,", "1 ,2 3"},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    CleanUp(line, c.delims);
    EXPECT_EQ(line, c.result) << "[" << c.line << "] with [" << c.delims << "]";
  }
}

TEST(TextFunctionsTest, ClassifyTrimAndSearch) {
  EXPECT_EQ(IsVerbage(""), 0);
  EXPECT_EQ(IsVerbage("+1.5e-3"), 0);
  EXPECT_EQ(IsVerbage("1.5x"), 1);
  for (char c : std::string("0123456789+-.Ee")) EXPECT_TRUE(isnum(c)) << c;
  for (char c : std::string(" ,xX;/")) EXPECT_FALSE(isnum(c)) << c;

  Outcome told;
  EXPECT_EQ(ltrim("x = 1.5;", told), "1.5;");
  EXPECT_EQ(rtrim("x = 1.5;", told), "x = 1.5");
  EXPECT_TRUE(told.messages.empty());
  std::string s = " \t a b \r\n";
  lstrim(s);
  EXPECT_EQ(s, "a b \r\n");
  rstrim(s);
  EXPECT_EQ(s, "a b");
  s = " \t ";
  lstrim(s);
  EXPECT_EQ(s, "");

  s = "a, b\tc";
  NoDelims(s, ",");
  EXPECT_EQ(s, "abc");
  s = "% dt 1.0 e-3";
  NoSpace(s);
  Upper(s);
  EXPECT_EQ(s, "%DT1.0E-3");
  EXPECT_EQ(Count("1,2,3", ','), 2);

  // The position counts from one, which leaves 0 free for "not found": abd starts at the fourth
  // character of abcabd.
  EXPECT_EQ(index("xxabcx", "abc"), 3);
  EXPECT_EQ(index("abcabd", "abd"), 4);
  EXPECT_EQ(index("abc", "d"), 0);
  EXPECT_EQ(index("abc", ""), 0);
  EXPECT_EQ(index("", "a"), 0);
}

class TrimLimitTest : public RecordingFixture {};

TEST_F(TrimLimitTest, TrimmingRefusesTextsLongerThanTheLineBuffer) {
  // A short text would lose the x at each end, so getting all 602 characters back shows that
  // nothing was trimmed.
  const std::string longText = "x" + std::string(600, '1') + "x";
  Outcome told;
  EXPECT_EQ(ltrim(longText, told), longText);
  EXPECT_EQ(rtrim(longText, told), longText);
  const HWND window = 7;  // an internal error is never owned, whoever shows it
  ShowOutcome(window, told);
  std::vector<std::string> texts;
  for (const auto& box : rec.boxes) texts.push_back(box.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Internal Error:  Quorda:ltrim() does not support long line lengths",
                                                  "Internal Error:  Quorda:rtrim() does not support long line lengths"}));
  EXPECT_EQ(rec.boxes[0].style, MB_ICONEXCLAMATION);
  EXPECT_EQ(rec.boxes[0].caption, "Quorda");
  EXPECT_EQ(rec.boxes[1].owner, 0);
}

}  // namespace

// An operation's outcome: the messages in the order they were told, and
// showing them through the platform as the program's boxes have always been
// shown (the icon's beep, then the box; a plain beep alone).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messagebox.h"
#include "core/outcome.h"
#include "platform/recording/recording.h"

namespace {

// Every beep and box in one list, so that their interleaving is seen.
class TracingPlatform : public RecordingPlatform {
 public:
  // Entries read "beep type" or "box owner caption style text", so a whole sequence can be
  // compared as one list of strings.
  std::vector<std::string> trace;

  // Notes the call first and then leaves it to the recorder, whose answer is returned.
  int messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) override {
    trace.push_back("box " + std::to_string(owner) + " " + caption + " " + std::to_string(style) + " " + text);
    return RecordingPlatform::messageBox(owner, text, caption, style);
  }
  void messageBeep(unsigned type) override {
    trace.push_back("beep " + std::to_string(type));
    RecordingPlatform::messageBeep(type);
  }
};

class OutcomeShowTest : public ::testing::Test {
 protected:
  void SetUp() override { setPlatform(&platform); }
  // The platform is a member of the fixture and dies with it, so the program must let go of it
  // before that.
  void TearDown() override { setPlatform(nullptr); }

  TracingPlatform platform;
};

TEST(OutcomeTest, StartsAsSuccessWithNothingToTell) {
  const Outcome outcome;
  EXPECT_TRUE(outcome.ok);
  EXPECT_TRUE(static_cast<bool>(outcome));
  EXPECT_TRUE(outcome.messages.empty());
}

TEST(OutcomeTest, KeepsTheMessagesInTheOrderTold) {
  Outcome outcome;
  // Each call returns the outcome itself, which makes the chain possible. The beep takes a place
  // of its own in the list, so four texts and a beep make five messages.
  outcome.tell("first").beep().tell("second", MB_ICONINFORMATION).tellUnowned("third").tellUnowned("fourth", MB_ICONHAND);
  EXPECT_TRUE(outcome.ok);
  ASSERT_EQ(outcome.messages.size(), 5u);
  // The last two fields are beepOnly and the mark of a message without an owner. Without a style
  // given, tell uses the exclamation icon.
  EXPECT_EQ(outcome.messages[0], (Message{"first", "Quorda", MB_ICONEXCLAMATION, false, false}));
  EXPECT_TRUE(outcome.messages[1].beepOnly);
  EXPECT_EQ(outcome.messages[2], (Message{"second", "Quorda", MB_ICONINFORMATION, false, false}));
  EXPECT_EQ(outcome.messages[3], (Message{"third", "Quorda", MB_ICONEXCLAMATION, false, true}));
  EXPECT_EQ(outcome.messages[4], (Message{"fourth", "Quorda", MB_ICONHAND, false, true}));
}

TEST(OutcomeTest, FailingMarksTheOperationAsNotDone) {
  Outcome outcome;
  outcome.fail("refused", MB_OK);
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(static_cast<bool>(outcome));
  EXPECT_EQ(outcome.messages, (std::vector<Message>{{"refused", "Quorda", MB_OK, false, false}}));
}

TEST(OutcomeTest, AppendingAddsTheOthersMessagesAfterAndKeepsSuccess) {
  Outcome outcome;
  outcome.tell("mine");
  Outcome other;
  other.fail("theirs").beep();
  // Only the messages are copied: the other's failure does not reach this outcome, and the other
  // keeps its own two messages.
  outcome.append(other);
  EXPECT_TRUE(outcome.ok);
  ASSERT_EQ(outcome.messages.size(), 3u);
  EXPECT_EQ(outcome.messages[0].text, "mine");
  EXPECT_EQ(outcome.messages[1].text, "theirs");
  EXPECT_TRUE(outcome.messages[2].beepOnly);
  EXPECT_FALSE(other.ok);
  EXPECT_EQ(other.messages.size(), 2u);
}

TEST(OutcomeTest, PassingAStepTakesItsMessagesAndTellsItsSuccess) {
  Outcome outcome;
  // The result is the step's success, while its messages are taken over in both cases, so a caller
  // can test the step and still have its texts to show.
  EXPECT_TRUE(outcome.passes(Outcome().tell("went well")));
  EXPECT_FALSE(outcome.passes(Outcome().fail("refused")));
  EXPECT_TRUE(outcome.ok);  // what the operation does after a failed step is its own to say
  ASSERT_EQ(outcome.messages.size(), 2u);
  EXPECT_EQ(outcome.messages[0].text, "went well");
  EXPECT_EQ(outcome.messages[1].text, "refused");
}

TEST_F(OutcomeShowTest, ShowsEachMessageAfterItsIconsBeepInOrder) {
  Outcome outcome;
  // The failure in the middle does not stop the showing. The plain beep and the MB_OK box after it
  // make one "beep 0" between them, not two.
  outcome.tell("careful").beep().fail("no room", MB_OK).tell("for your information", MB_ICONINFORMATION).tellUnowned(
      "inner");
  // Owner 9 goes to every box except the one told as unowned, which is shown with owner 0.
  ShowOutcome(9, outcome);
  EXPECT_EQ(platform.trace, (std::vector<std::string>{
                                "beep 48",
                                "box 9 Quorda 48 careful",
                                "beep 0",
                                "box 9 Quorda 0 no room",
                                "beep 64",
                                "box 9 Quorda 64 for your information",
                                "beep 48",
                                "box 0 Quorda 48 inner",
                            }));
}

TEST_F(OutcomeShowTest, ShowsTheSameAsTheDirectCalls) {
  ExclamationBox(4, "a");
  MessageBoxBeep(4, "b", szAppName, MB_ICONINFORMATION);
  MessageBoxBeep(4, "c", szAppName, MB_OK);
  const std::vector<std::string> direct = platform.trace;
  // The direct calls were copied just before; clearing keeps them out of the second run, so the
  // two sequences can be compared entry by entry.
  platform.trace.clear();
  Outcome outcome;
  outcome.tell("a").tell("b", MB_ICONINFORMATION).tell("c", MB_OK);
  ShowOutcome(4, outcome);
  EXPECT_EQ(platform.trace, direct);
}

TEST_F(OutcomeShowTest, ShowsNothingForASilentOutcome) {
  ShowOutcome(9, Outcome{});
  EXPECT_TRUE(platform.trace.empty());
}

}  // namespace

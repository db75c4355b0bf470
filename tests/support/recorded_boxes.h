// A test fixture that installs a recording platform for each test, and the
// check that the program told the user of one failure in one box.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/outcome.h"
#include "platform/messages.h"
#include "platform/recording/recording.h"

inline constexpr const char* kMemoryLimitText = "Error:  reached memory limit for 80286 code";
inline constexpr const char* kNoMemoryText = "Cannot allocate additional memory";
inline constexpr const char* kLargeDataQuestion = "Turn on Large Data and try again?";
inline constexpr const char* kNarrowWavText = "Error:  Quorda can presently only read 8 bit single channel WAV files";
// The tool's word in place of the question.
inline constexpr const char* kTryLargeLine = "quorda-batch: try again with --large, which lifts the size limits\n";

// The memory messages with these texts: exclamation boxes no window owns.
inline std::vector<Message> MemoryMessagesOf(const std::vector<std::string>& texts) {
  std::vector<Message> messages;
  for (const std::string& text : texts) messages.push_back({text, "Quorda", MB_ICONEXCLAMATION, false, true});
  return messages;
}

class RecordingFixture : public ::testing::Test {
 protected:
  void SetUp() override { setPlatform(&rec); }
  void TearDown() override { setPlatform(nullptr); }

  // Exactly one box, the program's exclamation box without owner, and its beep.
  void ExpectOneBox(const std::string& text) const {
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, text);
    EXPECT_EQ(rec.boxes[0].caption, "Quorda");
    EXPECT_EQ(rec.boxes[0].style, MB_ICONEXCLAMATION);
    EXPECT_EQ(rec.boxes[0].owner, 0);
    EXPECT_EQ(rec.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
  }

  // The memory messages a buffer kept (or an outcome holds): unowned
  // exclamation boxes with these texts, in order, and no box or beep shown
  // by the room itself.
  void ExpectKept(const Outcome& kept, const std::vector<std::string>& texts) const {
    EXPECT_EQ(kept.messages, MemoryMessagesOf(texts));
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_TRUE(rec.beeps.empty());
  }

  RecordingPlatform rec;
};

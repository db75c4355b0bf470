// A test fixture that installs a recording platform for each test, and the
// check that the program told the user of one failure in one box.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/recording/recording.h"

inline constexpr const char* kMemoryLimitText = "Error:  reached memory limit for 80286 code";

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

  RecordingPlatform rec;
};

// What the files tests share: a recording platform for the message boxes,
// and byte buffers made from literal texts.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/graph.h"
#include "files/strings.h"
#include "files/textformat.h"
#include "support/recorded_boxes.h"

// The length is passed along because a string_view need not end in a zero byte.
inline Strings BufferOf(std::string_view bytes) {
  Strings s;
  strncpy(s, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<std::int32_t>(bytes.size()));
  return s;
}

inline TextBytes Span(const std::string& s) {
  return TextBytes(reinterpret_cast<const unsigned char*>(s.data()), s.size());
}

// Each copy ends in a newline, the last one too: Lines(2, "1 2") gives "1 2\n1 2\n". A count of 0
// gives an empty text.
inline std::string Lines(int n, const std::string& line) {
  std::string text;
  for (int i = 0; i < n; ++i) text += line + "\n";
  return text;
}

// Built from pointer and size, so a zero byte does not end the text early.
inline std::string Contents(const Strings& s) {
  return std::string(reinterpret_cast<const char*>(s.data()), static_cast<std::size_t>(s.size()));
}

struct XYZ {
  float x, y, z;
};

inline std::vector<XYZ> XYZOf(const Graph& g) {
  std::vector<XYZ> out;
  for (std::int32_t i = 0; i < g.numelements(); ++i) out.push_back({g.getpoint(i).x, g.getpoint(i).y, g.getpoint(i).z});
  return out;
}

// Unequal counts end the comparison before any point is indexed, but only this function returns;
// the calling test goes on. Values may differ by the few last-place units that EXPECT_FLOAT_EQ
// allows.
inline void ExpectPoints(const Graph& g, const std::vector<XYZ>& expected, const std::string& what = "") {
  const std::vector<XYZ> got = XYZOf(g);
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i].x, expected[i].x) << what << " point " << i;
    EXPECT_FLOAT_EQ(got[i].y, expected[i].y) << what << " point " << i;
    EXPECT_FLOAT_EQ(got[i].z, expected[i].z) << what << " point " << i;
  }
}

class FilesTest : public RecordingFixture {
 protected:
  // Texts in the order recorded, so a test can compare the whole list at once.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : rec.boxes) texts.push_back(b.text);
    return texts;
  }
};

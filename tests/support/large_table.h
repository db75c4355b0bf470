// A text table past the program's 1 MB limits: 200,000 rows "X.5 Y.25",
// about 5 MB. The x are a shuffle of 0.5, 1.5, ... and every value is
// exact in a float and in the 7 digits a table is written with, so a row
// read back is known from its index alone.
#pragma once
#include <cstdint>
#include <string>

inline constexpr std::int32_t kLargeTableRows = 200000;

// Row i's x less 0.5: 7919 shares no factor with the row count, so the
// rows hold every whole number below it once.
inline std::int32_t LargeTableX(std::int32_t i) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(i) * 7919 % kLargeTableRows);
}
inline std::int32_t LargeTableY(std::int32_t i) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(i) * 104729 % 99991);
}

inline std::string LargeTableText() {
  std::string text;
  for (std::int32_t i = 0; i < kLargeTableRows; ++i)
    text += std::to_string(LargeTableX(i)) + ".500000 " + std::to_string(LargeTableY(i)) + ".250000\n";
  return text;
}

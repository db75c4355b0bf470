// The pieces of an option's value: a list of items between commas.
#pragma once
#include <string>
#include <vector>

// "a,b,,c" gives "a", "b", "", "c"; an empty text gives one empty piece.
inline std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == ',') parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

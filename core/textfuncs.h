// The small text functions the rest of the program shares: classifying,
// trimming and cleaning the lines the user types or a file holds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/outcome.h"

// Line buffers hold 512 bytes: a line is handled up to 511 characters.
constexpr std::size_t kLineLength = 511;

// A character that may be part of a number.
constexpr bool isnum(int c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e'; }
int IsVerbage(std::string_view line);
// The position of the first character from i on that is no standard
// white-space character, whatever the locale.
std::size_t skipBlanks(std::string_view s, std::size_t i);
// The text from its first (to its last) numeric character; a text longer
// than a line buffer is left whole, with an internal error in `told`.
std::string ltrim(const std::string& text, Outcome& told);
std::string rtrim(const std::string& text, Outcome& told);
void lstrim(std::string& buff);
void rstrim(std::string& buff);
void CleanUp(std::string& line, std::string_view delimchar);
void NoDelims(std::string& line, std::string_view delims);
void NoSpace(std::string& line);
bool isdelim(int c, std::string_view delims);
int Count(std::string_view s, char c);
void Upper(std::string& line);
// 1-based position of the first occurrence, 0 when none or either is empty.
std::int32_t index(std::string_view line, std::string_view srch);

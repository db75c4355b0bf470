// Numbers as text: atof2, the parser of every number the user types, the
// number reader the text files are read with, and the short texts the axis
// labels and the dialogs show.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Reads a number at the start of s: an optional sign, digits with an
// optional decimal point, an optional exponent, rounded once to a float. A
// value beyond the float range is held at the largest float, one below the
// smallest is 0. Returns the characters used, 0 when s does not start with
// a number.
std::size_t readNumber(std::string_view s, float& value);
// The position of the first character from i on that is no digit.
std::size_t skipDigits(std::string_view s, std::size_t i);
// The standard library's atol: leading blanks, then a number; 0 when there
// is none. A value is held at cap in size.
long plainAtol(std::string_view s, long cap);
float atof2(std::string_view text);

// "%e". The forms with a limit return 1 when the text is at most `maxsize`
// characters long, else 0 (the text is filled in either way).
std::string ftoa(float x);
int ftoa(float x, std::string& text, std::size_t maxsize);
// "%.2f".
int ftoaF2(float x, std::string& text, std::size_t maxsize);
// Engineering notation: a mantissa printed with "%f" and an exponent that is
// a multiple of three, as in 12.345000E+3 or 0.500000E-3.
int ftoaS(float x, std::string& text, std::size_t maxsize);

std::string itoa(int value);
std::string itoa(long value);

// Shortens a number text: upper case, float noise such as 0.1000001 or
// 0.199999 rounded away, trailing zeros and a bare point dropped, a zero
// exponent dropped.
void Collapse2(std::string& text);
// Adds one unit in the last digit of a decimal text ending in 9, carrying
// leftwards (9.99 becomes 10, -99 becomes -100).
void Increment(std::string& text);

// 0 when x lies between x1 and x2 (either order, ends included), -1 when it
// lies beyond x1, +1 when beyond x2. When x1 = x2, -1 below and +1 above.
int IsBetween(float x, float x1, float x2);

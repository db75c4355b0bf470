// Numbers as the short texts the axis labels and the dialogs show.
#pragma once
#include <cstddef>
#include <string>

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

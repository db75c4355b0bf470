// A float in scientific notation, byte for byte as the C library's printf
// writes it with "%.<precision>E" (or "%.<precision>e") in the C locale,
// without asking the C library: the digits come from exact integer
// arithmetic on the float's own bits, rounded half to even as printf rounds.
#pragma once

// The longest text ScientificText writes for a precision.
constexpr int ScientificLength(int precision) { return precision + (precision > 0 ? 7 : 6); }

// Writes the value at out and returns the end of what it wrote (no zero
// byte), or nullptr, having written nothing, where it does not answer:
// infinities, NaNs, magnitudes below 10^(precision - 44) and precisions
// beyond 9. Room for ScientificLength(precision) bytes is needed.
char* ScientificText(char* out, float value, int precision, char exponentLetter);

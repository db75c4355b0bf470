/*
 * Reads a typed number into a local; text after it is ignored: "12abc" gives 12.
 */
#include "interact/posbox.h"

#include <cmath>
#include <cstdio>

bool ReadCoordinate(const std::string& field, float& value) {
  const std::string text = field.substr(0, 19);
  float read = 0;
  if (std::sscanf(text.c_str(), "%E", &read) != 1 || !std::isfinite(read)) return false;
  value = read;
  return true;
}

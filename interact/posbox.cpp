#include "interact/posbox.h"

#include <cstdio>

bool ReadCoordinate(const std::string& field, float& value) {
  const std::string text = field.substr(0, 19);
  float read = 0;
  if (std::sscanf(text.c_str(), "%E", &read) != 1) return false;
  value = read;
  return true;
}

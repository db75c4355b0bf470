#include "generator/shapes.h"

#include <bit>
#include <cmath>

namespace {

// Stepping one period at a time would never end for phases of 2^24 and more,
// where adding 1 no longer changes a float; the fraction is taken at once.
float unitPhase(float x) {
  double u = x;
  if (u > 1) u -= std::ceil(u - 1);
  if (u < 0) u -= std::floor(u);
  return static_cast<float>(u);
}

}  // namespace

float saw(float x) {
  x = unitPhase(x);
  return x < 0.5f ? -2 * x : -(2 * x - 2);
}

float square(float x) { return unitPhase(x) <= 0.5f ? 1.0f : -1.0f; }

float sqrduty(float x, float duty) {
  x = unitPhase(x);
  return (duty == 0 || x == 0 || x > duty) ? 0.0f : 1.0f;
}

float triangle(float x) {
  x = unitPhase(x);
  if (x <= 0.25f) return 4 * x;
  if (x <= 0.75f) return 1 - 4 * (x - 0.25f);
  return 4 * (x - 0.75f) - 1;
}

float triduty(float x, float duty) {
  x = unitPhase(x);
  if (duty == 0) return 0;
  if (x <= duty / 2) return 2 * x / duty;
  if (x <= duty) return 2 - 2 * x / duty;
  return 0;
}

float FindFwhm(int fnc, float freq) {
  double width = 0;
  switch (fnc) {
    case kSineRow:
      if (freq == 0) return std::bit_cast<float>(0x3EAAAAAAu);
      width = 0.3333333;
      break;
    case kSawRow: width = 0.25; break;
    case kSquareRow: width = 1.0; break;
    case kTriangleRow: width = 0.5; break;
    case kSincRow: width = 0.6033545; break;
    default: return -1;
  }
  return static_cast<float>(freq == 0 ? width : width / freq);
}

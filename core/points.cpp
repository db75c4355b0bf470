/*
 * Does the float arithmetic on points and rectangles. The compound operators hold the work, and
 * the binary ones apply them to a by-value copy of the left operand. Sums, differences and
 * products treat w like a coordinate, while division and negation keep it.
 */
#include "core/points.h"

#include <cmath>
#include <cstdint>

// 0x00030002 gives x = 2 and y = 3; a half of 0xFFFF gives 65535, not -1.
Points::Points(std::int32_t packed) {
  const auto bits = static_cast<std::uint32_t>(packed);
  x = static_cast<float>(bits & 0xFFFF);
  y = static_cast<float>((bits >> 16) & 0xFFFF);
}

// No index fails: negatives give x, and 3 or more gives w.
float& Points::element(int i) {
  if (i <= 0) return x;
  if (i == 1) return y;
  if (i == 2) return z;
  return w;
}

Points& Points::one() {
  x = y = z = w = 1.0f;
  return *this;
}

// A constraint of 1 takes the value and 0 gives 1: value 5 with (1, 0, 0, 0) makes (5, 1, 1, 1), a
// factor that scales x alone.
Points& Points::one(float value, const Points& constraint) {
  x = 1 - constraint.x + value * constraint.x;
  y = 1 - constraint.y + value * constraint.y;
  z = 1 - constraint.z + value * constraint.z;
  w = 1 - constraint.w + value * constraint.w;
  return *this;
}

Points& Points::operator+=(const Points& p) {
  x += p.x; y += p.y; z += p.z; w += p.w;
  return *this;
}

Points& Points::operator-=(const Points& p) {
  x -= p.x; y -= p.y; z -= p.z; w -= p.w;
  return *this;
}

Points& Points::operator*=(const Points& p) {
  x *= p.x; y *= p.y; z *= p.z; w *= p.w;
  return *this;
}

namespace {
float divideOrOne(float a, float b) { return b == 0.0f ? 1.0f : a / b; }
}  // namespace

Points& Points::operator/=(const Points& p) {
  x = divideOrOne(x, p.x);
  y = divideOrOne(y, p.y);
  z = divideOrOne(z, p.z);
  return *this;
}

Points Points::operator-() const { return Points(-x, -y, -z, w); }

float Points::dot(const Points& p) const { return x * p.x + y * p.y + z * p.z; }

float Points::mag() const {
  const float squares = x * x + y * y + z * z;
  return static_cast<float>(std::sqrt(static_cast<double>(std::fabs(squares))));
}

// The origin is answered first because atan2 gives pi for y = 0 with x = -0.
float Points::phase() const {
  if (x == 0.0f && y == 0.0f) return 0.0f;
  return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

Points operator+(Points a, const Points& b) { return a += b; }
Points operator-(Points a, const Points& b) { return a -= b; }
Points operator*(Points a, const Points& b) { return a *= b; }
Points operator/(Points a, const Points& b) { return a /= b; }

float Rects::width() const { return std::fabs(right - left); }
float Rects::height() const { return std::fabs(top - bottom); }

namespace {
// Clamps before the cast, since converting a float outside the 16-bit range is undefined;
// fractions are dropped, so 12.9 gives 12.
std::int16_t clampPixel(float v) {
  if (v < 0.0f) return 0;
  if (v > 32767.0f) return 32767;
  return static_cast<std::int16_t>(v);
}
}  // namespace

Rects::operator RECT() const {
  RECT r;
  r.left = clampPixel(left);
  r.top = clampPixel(top);
  r.right = clampPixel(right);
  r.bottom = clampPixel(bottom);
  return r;
}

float dist2(const Points& point1, const Points& point2) {
  const float dx = point1.x - point2.x;
  const float dy = point1.y - point2.y;
  const float d = dx * dx + dy * dy;
  return d < 0.0f ? 0.0f : d;
}

float dist(const Points& point1, const Points& point2) {
  const float d = std::sqrt(dist2(point1, point2));
  return d < 0.0f ? 0.0f : d;
}

// Scales both axes first, so that unlike units weigh alike: with factors 0.001 and 0.5, offsets of
// 100 and 1 give 0.01 + 0.25 = 0.26, still squared.
float dist2c(const Points& point1, const Points& point2, float ooxext, float ooyext) {
  return dist2(Points(point1.x * ooxext, point1.y * ooyext, 0, 0),
               Points(point2.x * ooxext, point2.y * ooyext, 0, 0));
}

// The angle goes to x and the radius to y: (0, 2) with kDegree becomes about (90, 2). The unit
// must not be 0.
Points Rect2Polar(const Points& point, float degree) {
  return Points(point.phase() / degree, point.mag(), point.z, point.w);
}

Points Polar2Rect(const Points& point, float degree) {
  const float angle = degree * point.x;
  return Points(point.y * std::cos(angle), point.y * std::sin(angle), point.z, point.w);
}

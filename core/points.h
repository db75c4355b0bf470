// Points and Rects: the two four-float value types in which every coordinate
// travels (data points, mouse and tablet positions, pixel rectangles).
#pragma once
#include <bit>
#include <cstdint>

#include "platform/types.h"

// Radians in one user angle unit while the user works in degrees; exactly 1
// while in radians. The nearest float to pi/180.
constexpr float kDegree = 0.0174532924f;

class Points {
 public:
  float x = 0, y = 0, z = 0, w = 0;  // w carries the point's selection mark

  Points() = default;
  Points(float thex, float they, float thez, float thew) : x(thex), y(they), z(thez), w(thew) {}
  explicit Points(std::int32_t packed);  // a packed 32-bit screen position, both halves unsigned
  explicit Points(const POINT& p) : x(p.x), y(p.y) {}

  float X() const { return x; }
  float Y() const { return y; }
  float Z() const { return z; }
  float W() const { return w; }
  float& element(int i);
  int numelements() const { return 3; }
  Points& one();
  Points& one(float value, const Points& constraint);

  Points& operator+=(const Points& p);
  Points& operator-=(const Points& p);
  Points& operator*=(const Points& p);
  Points& operator/=(const Points& p);  // x, y, z only; a zero divisor gives 1
  Points operator-() const;
  bool operator==(const Points& p) const { return x == p.x && y == p.y && z == p.z; }
  bool operator!=(const Points& p) const { return !(*this == p); }

  float dot(const Points& p) const;
  float mag() const;
  float phase() const;
};

Points operator+(Points a, const Points& b);
Points operator-(Points a, const Points& b);
Points operator*(Points a, const Points& b);
Points operator/(Points a, const Points& b);

class Rects {
 public:
  float left = 0, right = 0, bottom = 0, top = 0;

  Rects() = default;
  Rects(float theleft, float theright, float thebottom, float thetop)
      : left(theleft), right(theright), bottom(thebottom), top(thetop) {}
  Rects(const Points& lowerleft, const Points& upperright)
      : left(lowerleft.x), right(upperright.x), bottom(lowerleft.y), top(upperright.y) {}

  explicit operator Points() const { return bottomleft(); }
  Points bottomleft() const { return Points(left, bottom, 0, 0); }
  Points topright() const { return Points(right, top, 0, 0); }
  float width() const;
  float height() const;
  // A pixel rectangle as the platform's integer one, each side clamped to 0 … 32767.
  explicit operator RECT() const;
};

// The same bits, not the same value: a NaN is the same NaN, -0 is not 0.
inline bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
inline bool SameBits(const Rects& a, const Rects& b) {
  return SameBits(a.left, b.left) && SameBits(a.right, b.right) && SameBits(a.bottom, b.bottom) && SameBits(a.top, b.top);
}

float dist2(const Points& point1, const Points& point2);
float dist(const Points& point1, const Points& point2);
float dist2c(const Points& point1, const Points& point2, float ooxext, float ooyext);
// Angles are in the user's unit: `degree` radians per unit.
Points Rect2Polar(const Points& point, float degree);
Points Polar2Rect(const Points& point, float degree);

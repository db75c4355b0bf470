// Building graphs from point lists and reading them back, for the
// processing tests.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/graph.h"

inline void Fill(Graph& g, const std::vector<Points>& points) {
  g.empty();
  for (const Points& p : points) g.addpoint(p);
}

inline std::vector<Points> PointsOf(const Graph& g) {
  std::vector<Points> out;
  for (std::int32_t i = 0; i < g.numelements(); ++i) out.push_back(g.getpoint(i));
  return out;
}

inline std::vector<float> XsOf(const Graph& g) {
  std::vector<float> out;
  for (const Points& p : PointsOf(g)) out.push_back(p.x);
  return out;
}

// Points on the x values given, with y carrying each point's input index so
// that a test can follow where every point went.
inline std::vector<Points> Tagged(const std::vector<float>& xs) {
  std::vector<Points> out;
  for (std::size_t i = 0; i < xs.size(); ++i) out.emplace_back(xs[i], static_cast<float>(i), 0.0f, 0.0f);
  return out;
}

// Points at x = 0, 1, 2, ... with the y values given.
inline std::vector<Points> OnIndex(const std::vector<float>& ys) {
  std::vector<Points> out;
  for (std::size_t i = 0; i < ys.size(); ++i) out.emplace_back(static_cast<float>(i), ys[i], 0.0f, 0.0f);
  return out;
}

inline std::ostream& operator<<(std::ostream& os, const Points& p) {
  return os << "(" << p.x << ", " << p.y << ", " << p.z << ", " << p.w << ")";
}

inline Points P(float x, float y, float z = 0) { return Points(x, y, z, 0); }

// The graph holds the expected points, each coordinate within 1e-4.
inline void ExpectPoints(const Graph& g, const std::vector<Points>& expected, const char* name) {
  const std::vector<Points> got = PointsOf(g);
  ASSERT_EQ(got.size(), expected.size()) << name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-4) << name << ", point " << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-4) << name << ", point " << i;
    EXPECT_NEAR(got[i].z, expected[i].z, 1e-4) << name << ", point " << i;
  }
}

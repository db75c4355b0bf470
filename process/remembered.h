// The current point of a graph, remembered across a change that moves or
// replaces points, to be made current again by its coordinates.
#pragma once
#include "core/graph.h"

class RememberedPoint {
 public:
  explicit RememberedPoint(const Graph& g) : had(g.isselected()), point(g.getpoint(g.getselected())) {}

  bool present() const { return had; }
  const Points& get() const { return point; }
  // Where the change has moved the point itself.
  void moveTo(const Points& p) { point = p; }
  // The point nearest to the remembered coordinates becomes current.
  void reselect(Graph& g) const {
    if (had) g.selectpoint(point);
  }

 private:
  bool had;
  Points point;
};

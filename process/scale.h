// Mapping the data linearly onto a new extent, and converting stored angles
// between degrees and radians.
#pragma once
#include <array>

#include "core/graph.h"

// x minimum, x maximum, y minimum, y maximum, z minimum, z maximum.
using Extent = std::array<float, 6>;

// The graph's present extent on its three axes; all 0 for an empty graph.
Extent GraphExtent(const Graph& grph);

// Maps each axis linearly from the old extent onto the new one (a minimum
// above the maximum mirrors the axis; an old extent of a single value maps
// every point onto the new minimum). Marks and the current point stay.
// Returns 1 when there were points to change: the caller counts the data as
// changed then, and afterwards refreshes the window (and for "OK && Auto"
// sends Rescale Axes).
int scaleroutine(Graph& grph, const Extent& newExtent, const Extent& oldExtent);

// Factors of the angle conversions (single precision).
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.0174532924f;

// Multiplies the angle (x) of every point by the factor, nothing else.
// Returns 1 when there were points to change: the caller counts the data as
// changed then. The caller also switches the unit (command 44 after
// radians to degrees, 46 after degrees to radians, with lParam 1),
// converts the texts of the x-minimum and x-maximum labels by the same
// factor, sends Rescale Axes and tells the zoom window (148).
int ConvertAngles(Graph& grph, float factor);

// The position box's state and its reading of typed coordinates.
#pragma once
#include <string>

#include "core/points.h"
#include "resources/posbox.h"


struct PositionBoxState {
  Points point;  // the coordinates shown
  Points oldpt;  // the current point as it was when it became current
  float x = 0, y = 0;  // the last coordinates typed
};

// Reads a coordinate from the first 19 characters of a field as "%E" reads
// a number; leaves the value alone and returns false when none is there or
// it is not finite ("inf", "nan", 1e39), which no point may hold.
bool ReadCoordinate(const std::string& field, float& value);

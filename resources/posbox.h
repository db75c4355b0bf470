// The controls of the position box: the two coordinates with their labels,
// Assign and Restore.
#pragma once
#include "resources/buttons.h"

constexpr int kPosAssign = 142;
constexpr int kPosRestore = 143;
constexpr int kPosXField = 144;
constexpr int kPosYField = 145;
constexpr int kPosXLabel = 146;
constexpr int kPosYLabel = 147;

// The controls of the Resample Points dialog: four statistics lines and the
// three fields that give the new step.
#pragma once
#include "resources/buttons.h"

constexpr int kResampNumPointsLine = 221;
constexpr int kResampStartLine = 222;
constexpr int kResampStopLine = 223;
constexpr int kResampRateLine = 224;
constexpr int kResampNewNumPoints = 225;
constexpr int kResampSamplesPerUnit = 227;
constexpr int kResampUnitsPerSample = 228;
constexpr int kResampHelp = kHelpButton;

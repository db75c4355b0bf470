// The controls of the Sound Device Setup dialog: the device box, the rate,
// channel and resolution buttons, and the number of loops.
#pragma once
#include "resources/buttons.h"

constexpr int kPlayDevice = 261;
constexpr int kPlay11kHz = 262, kPlay22kHz = 263, kPlay44kHz = 264;
constexpr int kPlayMono = 265, kPlayStereo = 266;
constexpr int kPlay8Bit = 267, kPlay16Bit = 268;
constexpr int kPlayLoops = 269;
constexpr int kPlayHelp = kHelpButton;

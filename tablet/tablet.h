// The graphics tablet's calibration state and the numbers its code uses.
#pragma once
#include "core/points.h"
#include "resources/axesbox.h"

// Timers 1 ... 4 wait for the four axis ends, timer 5 digitizes; each ticks
// every 100 ms and only one runs at a time.
constexpr int kFirstTabletTimer = 1;
constexpr int kDigitizeTimer = 5;
constexpr int kTabletPeriod = 100;

// The prompt box (its text field in resources/axesbox.h): its "next
// prompt" command, its prompts.
constexpr int kAxesNextPrompt = 96;
constexpr int kAxesFirstPrompt = 91;
constexpr int kAxesLastPrompt = 94;

struct TabletState {
  int commport = 0;   // 1 ... 4
  int portnum = -1;   // the open port's identifier, -1 for none
  int stage = kAxesFirstPrompt;  // the prompt box's next prompt
  Points tabletxmin, tabletxmax, tabletymin, tabletymax;
  Rects tabletxaxis, tabletyaxis;
};

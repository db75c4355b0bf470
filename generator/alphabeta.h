// Finding the rates of a double-exponential pulse from its rise and decay
// times. The pulse is S / y(t) with y(t) = e^(a t) + e^(-b t) and S the
// smallest y; its rise runs from 10 % to 90 % left of the peak, its decay
// from the peak to 10 % on the right.
#pragma once
#include "core/outcome.h"

// The time left (right) of start at which y of the rates (a, b) crosses
// value: a walk in steps of incrementguess, restarted before the crossing
// with a step ten times smaller until the step is down to threshold. A walk
// without a crossing gives up after 100002 steps and returns where it got.
float FindNumL(float start, float incrementguess, float threshold, float value, float a, float b);
float FindNumR(float start, float incrementguess, float threshold, float value, float a, float b);

// Searches alpha in 0.23 / decay ... 23 / decay and beta in 0.44 / rise ...
// 44 / rise for a pulse whose times are within 0.1 % of those asked,
// showing the hourglass meanwhile. Done with the pair; failed when no pair
// is found, with a message when a time is not above zero.
Outcome FindAlphaBeta(float rise, float decay, float& alpha, float& beta);

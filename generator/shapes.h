// The unit-period shapes the periodic waveforms are built from, and the full
// width at half maximum a shape has at a given frequency.
#pragma once

// Each takes the phase in periods; only its fraction counts (a whole number
// of periods above zero counts as 1, so exactly 1 stays 1).
float saw(float x);       // 0 falling to -1 before 0.5, +1 at 0.5 falling to 0 at 1
float square(float x);    // +1 up to 0.5, -1 after
float sqrduty(float x, float duty);   // 1 on (0, duty], else 0
float triangle(float x);  // 0, 1, 0, -1, 0 at 0, 0.25, 0.5, 0.75, 1
float triduty(float x, float duty);   // a triangle of base width duty and height 1

// The waveform rows as the dialog numbers them (0 sine ... 8 glissando).
enum WaveRow { kSineRow, kSawRow, kSquareRow, kTriangleRow, kGaussianRow, kSincRow, kExpRow, kDoubleExpRow, kGlissandoRow };

// The FWHM of row fnc's shape at frequency freq; -1 for the rows that have
// none from a frequency. The rule is its own inverse: given a width it
// returns the frequency.
float FindFwhm(int fnc, float freq);

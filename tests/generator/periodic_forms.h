// The periodic waveforms in closed form, written apart from the program's
// unit-period shapes: u is the time from a peak in periods, duty the width
// of a pulse in periods (the forms without a duty take no notice of it).
// The saw falls from +1 at each peak, the square is high within a quarter
// period of one, a pulse within half the duty, and the triangles fall off
// linearly to either side.
#pragma once
#include <algorithm>
#include <cmath>

namespace periodic {

inline double NearestPeak(double u) { return std::fabs(u - std::round(u)); }
inline double Falling(double u, double) { return 1 - 2 * (u - std::floor(u)); }
inline double HighHalf(double u, double) { return NearestPeak(u) <= 0.25 ? 1 : -1; }
inline double Pulse(double u, double duty) { return NearestPeak(u) <= duty / 2 ? 1 : 0; }
inline double Tent(double u, double) { return 1 - 4 * NearestPeak(u); }
inline double TentPulse(double u, double duty) { return std::max(0.0, 1 - 2 * NearestPeak(u) / duty); }

}  // namespace periodic

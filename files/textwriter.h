// Writing a graph as the bytes of a data file, in the kind its DataType
// names: a text table, a SIG text or a WAV sound image.
#pragma once
#include "core/outcome.h"

class Graph;
class Strings;
class Wave;

// Succeeds when the text was built into sTxtBuff; fails for a graph of no
// kind, a sampled kind without two distinct x, a refused resample, or a
// buffer that cannot grow. The sampled kinds sort (and SIG resamples) the
// graph in place, so callers pass a copy. WAV images take the sample format
// of `playback`.
Outcome Graph2Text(Graph& grph, Strings& sTxtBuff, const Wave& playback);

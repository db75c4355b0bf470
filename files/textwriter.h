// Writing a graph as the bytes of a data file, in the kind its DataType
// names: a text table, a SIG text or a WAV sound image.
#pragma once
#include "platform/types.h"

class Graph;
class Strings;
class Wave;

// 1 when the text was built into sTxtBuff, 0 for a graph of no kind, a
// sampled kind without two distinct x, or a buffer that cannot grow. The
// sampled kinds sort (and SIG resamples) the graph in place, so callers pass
// a copy. WAV images take the sample format of `playback`; `owner` is told
// when resampling is refused.
int Graph2Text(Graph& grph, Strings& sTxtBuff, const Wave& playback, HWND owner);

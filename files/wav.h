// The WAV sound file: recognising and reading 8-bit and 16-bit single-channel
// RIFF WAVE data into a graph (the image of a Wave is built by Strings, files/strings.h).
#pragma once
#include <cstdint>

#include "core/datatype.h"
#include "core/outcome.h"
#include "files/textformat.h"

class Graph;
class Strings;

// Little-endian numbers at any byte position; the caller sees that the
// bytes are there.
std::int16_t GetNextWord(const unsigned char* text);
std::uint32_t GetNextDWord(const unsigned char* text);

int IsRiff(TextBytes text, std::int32_t& ds);
// Succeeds for a readable WAV file: the first x, the sample interval, the
// count of whole samples the data chunk announces, where they start and the
// bytes a sample (1 or 2). A refusal fails with its box (only the wrong
// header size's box has an owner).
Outcome IsWav(TextBytes text, float& init, float& delta, std::int32_t& numpts, std::int32_t& ds, int& width);
// Kind 6 with the sample interval when IsWav accepts, else kind 0; IsWav's
// box goes to `told`.
DataType FindWaveFormat(TextBytes text, std::int32_t& offset, std::int32_t& numpts, int& width, Outcome& told);
// Reads the samples into the graph, one point per sample at x = n × interval
// and y = the 8-bit sample − 128 or the signed 16-bit sample; stops at the
// first the graph refuses. Succeeds when read.
Outcome Wave2Graph(Strings& sTextBuffer, Graph& rtngrph);

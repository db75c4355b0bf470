// Sound files of every kind libsndfile knows (WAV in all its forms, RF64,
// W64, AIFF, FLAC, Ogg Vorbis and Opus, ...), read from and written to bytes
// in memory, so that a file on disk, standard input and the fuzzer share one
// road.
//
// The values are the samples as the file stores them, on the scale the WAV
// reader gives 8-bit samples (one step of the stored integer is one unit):
//   8-bit unsigned s      -> s - 128 (as the WAV reader, -128 .. 127)
//   8-bit signed s        -> s
//   16-bit s              -> s       (as the WAV reader's 16-bit samples)
//   24-bit s              -> s       (-8388608 .. 8388607)
//   32-bit integer s      -> s, as the nearest float: past 2^24 the low bits
//                            are lost
//   32/64-bit float v     -> v, as stored (64-bit rounded to float)
//   anything else (Vorbis, Opus, ADPCM, mu-law, ...) -> on the 16-bit scale:
//                            the decoded value times 32768, unrounded, so
//                            that these read as the 16-bit files they are
//                            usually made from
// Point n lies at x = n / rate, as the WAV reader spaces its samples.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/outcome.h"

class Graph;

using SoundBytes = std::span<const unsigned char>;

// What the channel question needs to know of a file.
struct SoundDescription {
  int channels = 0;
  int rate = 0;
  std::int64_t frames = 0;
  std::string container;     // as libsndfile names it, e.g. "WAV (Microsoft)"
  std::string sampleFormat;  // e.g. "Signed 16 bit PCM"
};

// The channel to read: an index from 0, or this for the mean of them all.
constexpr int kMeanOfChannels = -1;

// Describes the file held in `bytes`; `name` names it in a refusal.
Outcome DescribeSound(SoundBytes bytes, const std::string& name, SoundDescription& description);
// Reads one channel (or the mean) of the file into the graph, through the
// graph's own adding path, so its limit holds: reading stops at the first
// point it refuses, as the WAV reader does, with the limit's message in the
// outcome. A refusal leaves the graph as it was.
Outcome ReadSound(SoundBytes bytes, const std::string& name, int channel, Graph& graph);

// The kinds a graph is written as, mono.
enum class SoundKind { WavU8, WavS16, WavS24, WavF32, Flac16 };

// Writes the graph's y values, in order, as a file of the kind at `rate`:
// each value by the inverse of the reading scale, rounded to the nearest
// integer and clipped to the format's range (the float kind keeps it as it
// is), so that what fits reads back as it was. A failure leaves `out` as
// it was.
Outcome WriteSound(const Graph& graph, int rate, SoundKind kind, std::vector<unsigned char>& out);

// The rate a sampled graph was read at (1 / its sample interval, to the
// nearest hertz), 0 when it has none.
int SampleRateOf(const Graph& graph);

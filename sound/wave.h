// Wave: sound as a run of PCM samples (8-bit unsigned or 16-bit signed, one
// channel) together with the format it is played or stored in. A graph
// becomes sound by being resampled along x at the sample rate, its y values
// scaled into the sample range.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/memblock.h"
#include "core/outcome.h"
#include "platform/types.h"
#include "platform/waveout.h"

class Graph;
class Points;

// The largest block the samples may occupy, in bytes.
constexpr std::int32_t kWaveByteLimit = 0xFFFAF;

// One sample: `x` holds the value. Assigned a value (or a point, meaning its
// y), it stores the value plus 0.5, truncated toward zero, held within the
// type's range so that no value wraps around.
template <class T>
class Sample {
 public:
  T x = 0;
  Sample& operator=(float value);
  Sample& operator=(const Points& p);
  operator int() const { return x; }
};

using Squek = Sample<std::uint8_t>;   // 8-bit, unsigned: 128 is silence
using Squeek = Sample<std::int16_t>;  // 16-bit, signed: 0 is silence

// The buffer header handed to the sound device, in a block of its own that
// also holds the samples it points at: the device reads them while the
// program goes on, rebuilds `wave` or changes its format.
struct WaveBlock {
  WaveHdr hdr;
  std::vector<unsigned char> samples;
  HWAVEOUT device = 0;  // the device the header was written to
};

// A resize that fails keeps its memory message (takeMemoryMessages); a
// sample added past the limit is dropped.
class Wave : public MemoryMessages {
 public:
  Wave();

  int Resize(std::int32_t newnumpts, int size);
  void empty();
  void setsize(int bits);
  int elementsize() const { return bytesize * 8; }
  std::int32_t numelements() const { return numpoints; }
  std::int32_t capacity() const { return maxsizePtsBuf; }
  void getpoint(std::int32_t theindex, Squek& rtnval) const;
  void getpoint(std::int32_t theindex, Squeek& rtnval) const;
  void addpoint(float thex);

  // The graph, sorted by x, resampled at the sample rate. Done when that
  // gave samples and the buffer held every one of them; what a refusal or
  // the memory limit left behind is not the graph's sound, though the
  // player plays whatever samples were made.
  Outcome Convert(const Graph& thegraph);
  // Appends the graph's samples at the step `delta`: how many the walk
  // made, some of them perhaps dropped by a full buffer; 0 when refused.
  // A refusal of the data and the memory limit are told in `told`.
  std::int32_t Resample(const Graph& grph, float delta, Outcome& told);

  // Rates are given as 11025, 22050, 44100 or their near forms (11, 11000,
  // 11264, ...); any other is refused, told in `told`, and changes nothing.
  // Widths other than 8 and 16 bits are refused silently. A caller that
  // copies a rate another Wave holds, which is always one of the three,
  // may pass no `told`.
  std::optional<WaveFormat> setwaveformat(int format, int channels, std::int32_t samp_per_sec, int bit_samp_chan,
                                          Outcome* told);
  std::optional<WaveFormat> setwaveformat(const WaveFormat& wf, Outcome* told);
  WaveFormat getwaveformat() const;
  std::optional<PcmWaveFormat> setpcmwaveformat(int chan, std::int32_t rate, int bitpsamp, Outcome* told);
  PcmWaveFormat getpcmwaveformat() const;

  std::int32_t getsamplerate() const { return samplerate; }
  int getnumchannels() const { return numchannels; }
  int getnumbits() const { return bitspersample; }
  void setdevnum(int i) { devnum = i < 0 ? -1 : i; }
  void cleardevnum() { devnum = -1; }
  int getdevnum() const { return devnum; }
  void setreps(std::int32_t i) { reps = i < 1 ? 1 : i; }
  std::int32_t getreps() const { return reps; }

  // The bytes of the samples in use, as the device takes them.
  std::size_t bytecount() const { return static_cast<std::size_t>(numpoints) * static_cast<std::size_t>(bytesize); }
  // Hands the samples, copied into the block, to the open device as one
  // buffer looped `reps` times. Done when the buffer was written or there
  // was nothing to play (the header is then not in the device's queue);
  // failed, with a message no window owns, when preparing or writing failed.
  Outcome play(HWAVEOUT hWaveOut, WaveBlock& block) const;

 private:
  template <class Sample>
  void store(std::vector<Sample>& samples, float value);

  std::vector<Squeek> array2;  // the samples while 16-bit
  std::vector<Squek> array1;   // the samples while 8-bit
  std::int32_t numpoints = 0;
  std::int32_t maxsizePtsBuf = 0;  // the view in use holds capacity + 1 samples
  int bytesize = 1;
  int numchannels = 1;
  std::int32_t samplerate = 11025;
  int bitspersample = 8;
  int devnum = -1;
  std::int32_t reps = 1;
};

/*
 * Turns the points of a graph into evenly spaced 8-bit or 16-bit samples and hands them to the
 * sound device. The format comes first, because Convert needs a positive sample rate and the width
 * decides which of two arrays holds the samples; Convert then fills that array through Resample
 * and addpoint, and play copies it into a block for the device. All methods share the count of
 * samples in use, the size of the buffer and the width, which have to change in step.
 */
#include "sound/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

#include "core/graph.h"
#include "platform/messages.h"
#include "platform/waveout.h"
#include "sound/playback.h"

namespace {


// The rates the sound dialog and the INI file may name, mapped onto the
// three the device plays; 0 for any other.
std::int32_t mappedRate(std::int32_t rate) {
  switch (rate) {
    case 11: case 11000: case 11025: case 11264: return 11025;
    case 22: case 22000: case 22050: case 22528: return 22050;
    case 44: case 44000: case 44100: case 45056: return 44100;
    default: return 0;
  }
}

// The sample range of a width: where the smallest y, zero and the largest y go.
struct SampleRange {
  float wavemin, wavezero, wavemax;
};

// Both ranges lie evenly around their zero, 127 steps each way for 8 bits and 32767 for 16, so a
// wave and its mirror image are equally loud. Eight-bit samples are unsigned, with silence at 128.
SampleRange rangeOf(int bits) {
  if (bits == 16) return {-32767, 0, 32767};
  return {1, 128, 255};
}

// Sample value = y × scale + offset, in double: a y range or an x step too
// small for a float would make the scale or the slope infinite.
struct Scaling {
  double scale, offset;
};

Scaling scalingFor(double grphmin, double grphmax, const SampleRange& r) {
  const bool oneSign = (grphmax >= 0 && grphmin >= 0) || (grphmax <= 0 && grphmin <= 0);
  // Values on one side of zero are spread over the whole range. For y from 2 to 4 in 16 bits the
  // scale is 65534 / 2 = 32767 and the offset -98301, so 2 goes to -32767 and 4 to 32767.
  if (oneSign && grphmax != grphmin) {
    const double scale = (r.wavemax - r.wavemin) / (grphmax - grphmin);
    return {scale, r.wavemin - grphmin * scale};
  }
  if (grphmax == grphmin && grphmax != 0) {
    const double scale = (r.wavemax - r.wavezero) / grphmax;
    return {scale, -grphmin * scale};
  }
  // Both ends are zero here; a scale of 0 gives the wave's zero without a division by zero.
  if (grphmax == grphmin) return {0, r.wavezero};
  // With both signs present, y = 0 stays on the wave's zero and the end farther from it sets the
  // scale. For y from -1 to 2 in 8 bits the scale is 127 / 2 = 63.5, so 2 goes to 255 and -1 to
  // 64.5.
  if (std::fabs(grphmax) >= std::fabs(grphmin)) return {(r.wavemax - r.wavezero) / grphmax, r.wavezero};
  return {(r.wavemin - r.wavezero) / grphmin, r.wavezero};
}

// What is still not finite (an infinite y, or infinity times zero) is the
// wave's zero, so that no sample converts a NaN; the rest is held within
// the float range before the sample clamps it into its own.
float sampleValue(double value, const SampleRange& r) {
  if (!std::isfinite(value)) return r.wavezero;
  const double limit = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -limit, limit));
}

// A count of samples, truncated toward zero; one too large for any buffer
// stays too large instead of wrapping around.
std::int32_t sampleCount(double n) {
  // The negated comparison also catches a NaN, which counts as too large.
  if (!(n < INT32_MAX)) return INT32_MAX;
  if (!(n > INT32_MIN)) return INT32_MIN;
  return static_cast<std::int32_t>(n);
}

}  // namespace

template <class T>
Sample<T>& Sample<T>::operator=(float value) {
  // Adding a half before the fraction is dropped turns 64.5 into 65. The clamp must come before
  // the cast, because converting a floating value outside the target type's range is undefined.
  const double v = std::trunc(static_cast<double>(value) + 0.5);
  x = static_cast<T>(std::clamp<double>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  return *this;
}

template <class T>
Sample<T>& Sample<T>::operator=(const Points& p) {
  return *this = p.y;
}

// The template's members are defined in this source file, so other files can link only to the
// widths instantiated here.
template class Sample<std::uint8_t>;
template class Sample<std::int16_t>;

Wave::Wave() : array1(1) {}

// A `size` of 0 keeps the present width. The recorded size and width change only after the new
// block was obtained, and the other array is emptied only then. numpoints is left alone, so a
// caller that shrinks the buffer or changes the width must reset it.
int Wave::Resize(std::int32_t newnumpts, int size) {
  if (size == 0) size = bytesize;
  if (newnumpts == maxsizePtsBuf && size == bytesize) return 1;
  // One slot more than the points asked for; counted in 64 bits so that the largest 32-bit count
  // does not wrap.
  const std::int64_t slots = static_cast<std::int64_t>(newnumpts) + 1;
  if (size == 2) {
    if (!done(ResizeBlock(array2, slots, ByteLimit(kWaveByteLimit), Growth::Exact))) return 0;
    if (bytesize != 2) array1 = {};
  } else {
    if (!done(ResizeBlock(array1, slots, ByteLimit(kWaveByteLimit), Growth::Exact))) return 0;
    if (bytesize != 1) array2 = {};
  }
  maxsizePtsBuf = newnumpts;
  bytesize = size;
  return 1;
}

void Wave::empty() {
  Resize(0, 0);
  numpoints = 0;
}

// Widths other than 8 and 16 bits are not samples this buffer can hold.
void Wave::setsize(int bits) {
  const int width = bits / 8;
  // Asking for the width already in use keeps the samples; a real change drops them, as they are
  // not converted.
  if ((width != 1 && width != 2) || width == bytesize) return;
  Resize(0, width);
  numpoints = 0;
}

// With the other width in use or an index out of range `rtnval` is left untouched, so the caller
// should give it a value beforehand.
void Wave::getpoint(std::int32_t theindex, Squek& rtnval) const {
  if (bytesize == 1 && theindex >= 0 && theindex < numpoints) rtnval = array1[static_cast<std::size_t>(theindex)];
}

void Wave::getpoint(std::int32_t theindex, Squeek& rtnval) const {
  if (bytesize == 2 && theindex >= 0 && theindex < numpoints) rtnval = array2[static_cast<std::size_t>(theindex)];
}

// Does not check for room itself; addpoint has to do so first.
template <class Sample>
void Wave::store(std::vector<Sample>& samples, float value) {
  samples[static_cast<std::size_t>(numpoints)] = value;
  ++numpoints;
}

void Wave::addpoint(float thex) {
  // Grows by a tenth, and by 2 more because a tenth of a small size truncates to nothing: 0
  // becomes 2, then 4.
  if (numpoints >= maxsizePtsBuf - 1) Resize(static_cast<std::int32_t>(maxsizePtsBuf * 1.1 + 2), 0);
  // Still full means that the resize failed. The point is dropped and numpoints stays behind,
  // which Convert notices by comparing counts.
  if (numpoints >= maxsizePtsBuf - 1) return;
  if (bytesize == 2)
    store(array2, thex);
  else
    store(array1, thex);
}

Outcome Wave::Convert(const Graph& thegraph) {
  Outcome told{false, {}};
  if (samplerate <= 0) return told;
  const float span = thegraph.getpoint(thegraph.numelements() - 1).x - thegraph.getpoint(0).x;
  // The extra 2 cover the sample at the far end and the slot addpoint leaves unused. One second at
  // 11025 asks for 11027, of which 11026 can be filled before the buffer grows.
  const std::int32_t k = sampleCount(samplerate * span + 2);
  // From here on the former samples are gone, even when the conversion fails.
  empty();
  if (maxsizePtsBuf < k && !Resize(k, 0)) return told.append(takeMemoryMessages());
  if (k <= 0) return told;
  const std::int32_t made = Resample(thegraph, 1.0f / samplerate, told);
  if (!made) empty();
  // `made` counts the samples offered and numpoints those stored; they differ when addpoint had to
  // drop some.
  told.ok = made > 0 && numpoints == made;
  return told;
}

std::int32_t Wave::Resample(const Graph& grph, float delta, Outcome& told) {
  if (grph.numelements() < 2 || delta <= 0) return 0;
  if (grph.getformat().IsFS()) {
    told.tellUnowned("Internal Error: playing complex data is not implemented yet");
    return 0;
  }
  const float grphmax = grph.getpoint(grph.GMax(kY)).y;
  const float grphmin = grph.getpoint(grph.GMin(kY)).y;
  const SampleRange range = rangeOf(elementsize());
  const Scaling s = scalingFor(grphmin, grphmax, range);
  const auto scaled = [&s](const Points& p) { return p.y * s.scale + s.offset; };

  std::int32_t made = 0;
  const auto append = [this, &made, &range](double value) {
    addpoint(sampleValue(value, range));
    ++made;
  };
  Points previous = grph.getpoint(0);
  // The position runs on across segments instead of restarting at each point, so the spacing stays
  // even; a segment shorter than a step may give no sample.
  double x = previous.x;
  for (std::int32_t j = 1; j < grph.numelements(); ++j) {
    const Points current = grph.getpoint(j);
    // Two points with the same x would divide by zero in the slope. They give no samples, and the
    // later one starts the next segment.
    if (current.x != previous.x) {
      const double y0 = scaled(previous);
      const double slope = (scaled(current) - y0) / (static_cast<double>(current.x) - previous.x);
      // A sample exactly at the segment's end is left to the next segment, or to the step after
      // the loop. Points (0,0) and (1,2) with a step of 0.5 give samples at 0 and 0.5 here and the
      // one at 1 below.
      for (; current.x > x; x += delta) append(y0 + slope * (x - previous.x));
    }
    previous = current;
  }
  // Half a step of tolerance keeps the last point when rounding has carried `x` slightly past it.
  if (previous.x + delta / 2 >= x) append(scaled(previous));
  told.append(takeMemoryMessages());
  return made;
}

std::optional<WaveFormat> Wave::setwaveformat(int format, int channels, std::int32_t samp_per_sec, int bit_samp_chan,
                                              Outcome* told) {
  // Width and rate are both checked before any member changes, so a refused format leaves the wave
  // as it was. Only a refused rate gives a message.
  const std::int32_t rate = mappedRate(samp_per_sec);
  if (bit_samp_chan != 8 && bit_samp_chan != 16) return std::nullopt;
  if (rate == 0) {
    if (told) told->fail("Internal Error: sampling rate set incorrectly in call to setwaveformat()");
    return std::nullopt;
  }
  samplerate = rate;
  numchannels = channels;
  bitspersample = bit_samp_chan;
  setsize(bit_samp_chan);
  WaveFormat wf = getwaveformat();
  // The tag is not stored in the wave; it is put only into the record returned here.
  wf.wFormatTag = static_cast<std::uint16_t>(format);
  return wf;
}

// A record without channels or rate names no width: it is refused like any
// width other than 8 or 16 bits.
std::optional<WaveFormat> Wave::setwaveformat(const WaveFormat& wf, Outcome* told) {
  if (wf.nChannels == 0 || wf.nSamplesPerSec == 0) return std::nullopt;
  // The record has no field for the width, so it is worked out from the byte rate: 176400 bytes a
  // second for 2 channels at 44100 give 1411200 / 2 / 44100 = 16.
  const auto bits = static_cast<int>(wf.nAvgBytesPerSec * 8 / wf.nChannels / wf.nSamplesPerSec);
  return setwaveformat(wf.wFormatTag, wf.nChannels, static_cast<std::int32_t>(wf.nSamplesPerSec), bits, told);
}

WaveFormat Wave::getwaveformat() const {
  WaveFormat wf;
  wf.wFormatTag = 1;
  wf.nChannels = static_cast<std::uint16_t>(numchannels);
  wf.nSamplesPerSec = static_cast<std::uint32_t>(samplerate);
  // For 22050 samples a second, 2 channels and 16 bits this is 88200 bytes a second, with a block
  // of 4 bytes below.
  wf.nAvgBytesPerSec = static_cast<std::uint32_t>(samplerate * numchannels * bitspersample / 8);
  wf.nBlockAlign = static_cast<std::uint16_t>(numchannels * (bitspersample / 8));
  return wf;
}

std::optional<PcmWaveFormat> Wave::setpcmwaveformat(int chan, std::int32_t rate, int bitpsamp, Outcome* told) {
  if (!setwaveformat(1, chan, rate, bitpsamp, told)) return std::nullopt;
  return getpcmwaveformat();
}

PcmWaveFormat Wave::getpcmwaveformat() const {
  return PcmWaveFormat{getwaveformat(), static_cast<std::uint16_t>(bitspersample)};
}

Outcome Wave::play(HWAVEOUT hWaveOut, WaveBlock& block) const {
  // Having nothing to play is no failure: the outcome is the same as after a successful start.
  if (numpoints == 0 || numchannels < 1 || bitspersample < 8 || reps < 1) return {};
  const auto* first = bytesize == 2 ? reinterpret_cast<const unsigned char*>(array2.data())
                                    : reinterpret_cast<const unsigned char*>(array1.data());
  // The device goes on reading after waveOutWrite returns, so it gets a copy in `block`, which
  // must stay in place until playback ends. The raw bytes are copied, so Sample may hold nothing
  // but its value.
  block.samples.assign(first, first + bytecount());
  WaveHdr& hdr = block.hdr;
  hdr = WaveHdr{};
  hdr.lpData = block.samples.data();
  hdr.dwBufferLength = static_cast<std::uint32_t>(numpoints * numchannels * bitspersample / 8);
  // One block that both begins and ends the loop is repeated by the device itself, `reps` times in
  // all.
  hdr.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
  hdr.dwLoops = static_cast<std::uint32_t>(reps);
  // The header must be filled in before it is prepared, and prepared before it is written.
  if (const MMRESULT r = waveOut().waveOutPrepareHeader(hWaveOut, hdr))
    return Outcome{false, {}}.tellUnowned(
        DeviceFailureText(r, {{MMSYSERR_INVALHANDLE, "Internal Error: invalid sound device handle during sound header preparation"},
                              {MMSYSERR_NOMEM, "Internal Error: not enough memory or handle locked during sound header preparation"},
                              {MMSYSERR_ERROR, "Error: error when preparing sound output device; unknown error"}}));
  if (const MMRESULT r = waveOut().waveOutWrite(hWaveOut, hdr))
    return Outcome{false, {}}.tellUnowned(
        DeviceFailureText(r, {{MMSYSERR_INVALHANDLE, "Internal Error: invalid sound device handle"},
                              {WAVERR_UNPREPARED, "Internal Error: sound device header not prepared"},
                              {MMSYSERR_ERROR, "Error: error when writing to sound output device; unknown error"}}));
  // Set only once the device has accepted the block; after a failure the field keeps its former
  // value.
  block.device = hWaveOut;
  return {};
}

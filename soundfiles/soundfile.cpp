/*
 * Reads and writes sound files held in memory by giving libsndfile five callbacks over a byte
 * buffer. Reading opens the bytes, decodes them in blocks of doubles, scales each value and adds
 * it as a point to a fresh graph, which is swapped into the caller's graph at the end. Writing
 * turns the y values into one array, hands it to libsndfile and swaps the bytes out after a
 * successful close. The callbacks receive the address of a MemoryFile, so it must stay in place
 * for as long as the libsndfile handle is open.
 */
#include "soundfiles/soundfile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "core/datatype.h"
#include "core/graph.h"
#include "files/textformat.h"

namespace {

// A file in memory for libsndfile's virtual I/O: the bytes read, or the
// bytes written (which grow as it writes and seeks past their end).
struct MemoryFile {
  SoundBytes reading;
  // Null means the file is being read from `reading`; otherwise this vector, owned by the caller,
  // is the file.
  std::vector<unsigned char>* writing = nullptr;
  // May lie past the end after a seek; readFrom and writeTo both allow for that.
  sf_count_t position = 0;

  sf_count_t length() const {
    return static_cast<sf_count_t>(writing ? writing->size() : reading.size());
  }
  const unsigned char* data() const { return writing ? writing->data() : reading.data(); }
};

MemoryFile& fileOf(void* user) { return *static_cast<MemoryFile*>(user); }

sf_count_t lengthOf(void* user) { return fileOf(user).length(); }

sf_count_t seekTo(sf_count_t offset, int whence, void* user) {
  MemoryFile& file = fileOf(user);
  const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.position : file.length();
  // A target before byte 0 is refused and the position stays put: at position 10, an offset of -11
  // from there gives -1. A target past the end is accepted.
  if (offset < -base) return -1;
  file.position = base + offset;
  return file.position;
}

sf_count_t readFrom(void* to, sf_count_t count, void* user) {
  MemoryFile& file = fileOf(user);
  // Past the end the remainder is negative and the clamp makes it 0, so nothing is copied. With
  // 100 bytes, position 90 and a count of 64, 10 bytes are read.
  const sf_count_t n = std::clamp<sf_count_t>(file.length() - file.position, 0, count);
  if (n > 0) std::memcpy(to, file.data() + file.position, static_cast<std::size_t>(n));
  file.position += n;
  return n;
}

sf_count_t writeTo(const void* from, sf_count_t count, void* user) {
  MemoryFile& file = fileOf(user);
  if (!file.writing || count < 0) return 0;
  try {
    // The vector grows only when the write ends past it, and resize fills a gap left by a seek
    // with zeros. With 44 bytes, position 100 and a count of 10, the size becomes 110; a header
    // rewritten at position 0 leaves the size alone.
    const auto end = static_cast<std::size_t>(file.position + count);
    if (end > file.writing->size()) file.writing->resize(end);
  } catch (const std::bad_alloc&) {
    return 0;  // a short write: libsndfile reports it
  }
  std::memcpy(file.writing->data() + file.position, from, static_cast<std::size_t>(count));
  file.position += count;
  return count;
}

sf_count_t tellOf(void* user) { return fileOf(user).position; }

// The order is fixed by SF_VIRTUAL_IO: length, seek, read, write, tell.
SF_VIRTUAL_IO memoryIo{lengthOf, seekTo, readFrom, writeTo, tellOf};

struct CloseSound {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, CloseSound>;

// For reading, libsndfile fills `info` in; for writing, the caller must have set rate, channels
// and format in it.
SoundFile openSound(MemoryFile& memory, int mode, SF_INFO& info) {
  return SoundFile(sf_open_virtual(&memoryIo, mode, &info, &memory));
}

Outcome cannotRead(const std::string& name, const char* why) {
  return Outcome().fail("Error:  cannot read the sound file \"" + name + "\": " + why);
}

// The factor that takes libsndfile's normalised value of a sample to the
// value the graph gets (see the header).
double scaleOf(int format) {
  // 16-bit samples take the default along with the compressed kinds. An 8-bit unsigned 192 arrives
  // as 0.5 and becomes 64.
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_S8: return 128.0;
    case SF_FORMAT_PCM_24: return 8388608.0;
    case SF_FORMAT_PCM_32: return 2147483648.0;
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE: return 1.0;
    default: return 32768.0;
  }
}

std::string formatName(int format) {
  SF_FORMAT_INFO info{};
  info.format = format;
  // The query concerns the library and not an open file, hence the null handle; 0 means success.
  if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) != 0 || !info.name) return "unknown";
  return info.name;
}

// `file` must stay declared after `memory`: members are destroyed in reverse order, so the handle
// is closed while the MemoryFile its callbacks use still exists.
struct OpenedSound {
  MemoryFile memory;
  SF_INFO info{};
  SoundFile file;
};

// Opens the bytes for reading; a refusal names the file and libsndfile's
// reason.
Outcome openForReading(SoundBytes bytes, const std::string& name, OpenedSound& sound) {
  sound.memory.reading = bytes;
  sound.file = openSound(sound.memory, SFM_READ, sound.info);
  // With no handle to ask, the null argument fetches the reason for the failed open.
  if (!sound.file) return cannotRead(name, sf_strerror(nullptr));
  // Later code divides by both numbers, the channels in readFrames and the rate in ReadSound.
  if (sound.info.channels < 1 || sound.info.samplerate < 1) return cannotRead(name, "it holds no channel or no sample rate");
  return {};
}

// One frame's value of the channel asked for, or the mean of the frame.
double valueOf(const double* frame, int channels, int channel) {
  if (channel != kMeanOfChannels) return frame[channel];
  double sum = 0;
  for (int c = 0; c < channels; ++c) sum += frame[c];
  return sum / channels;
}

// Reads every frame libsndfile gives into the graph, a block at a time;
// stops where the graph refuses a point.
void readFrames(OpenedSound& sound, int channel, Graph& graph) {
  constexpr sf_count_t kBlockSamples = 65536;
  const int channels = sound.info.channels;
  // Whole frames only: stereo gives 32768 frames a block. The lower bound of 1 keeps the block
  // from being empty when there are more channels than kBlockSamples.
  const sf_count_t blockFrames = std::max<sf_count_t>(1, kBlockSamples / channels);
  const double scale = scaleOf(sound.info.format);
  const float delta = graph.getformat().getdelta();
  std::vector<double> block(static_cast<std::size_t>(blockFrames * channels));
  std::int32_t n = 0;
  for (;;) {
    const sf_count_t got = sf_readf_double(sound.file.get(), block.data(), blockFrames);
    for (sf_count_t f = 0; f < got; ++f, ++n) {
      const double value = valueOf(block.data() + f * channels, channels, channel) * scale;
      // x is computed from the index and not by adding delta repeatedly, so rounding errors do not
      // pile up along the sound.
      graph += Points(static_cast<float>(n) * delta, static_cast<float>(value), 0, 0);
      // `n` is the number of points before this one, so an unchanged count means a refusal. This
      // needs a graph that was empty at the start.
      if (graph.numelements() == n) return;  // refused: the graph keeps its limit's message
    }
    // A block that is not full is the last one.
    if (got < blockFrames) return;
  }
}

// The sample format's range on the reading scale, and the left shift that
// takes a value to libsndfile's 32-bit integer sample.
struct IntegerRange {
  double low, high;
  int shift;
};

IntegerRange rangeOf(SoundKind kind) {
  switch (kind) {
    case SoundKind::WavU8: return {-128, 127, 24};
    case SoundKind::WavS24: return {-8388608, 8388607, 8};
    default: return {-32768, 32767, 16};
  }
}

int formatOf(SoundKind kind) {
  switch (kind) {
    case SoundKind::WavU8: return SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
    case SoundKind::WavS16: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    case SoundKind::WavS24: return SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    case SoundKind::WavF32: return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    case SoundKind::Flac16: return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  }
  return 0;
}

// The graph's samples as libsndfile's left-aligned 32-bit integers.
std::vector<int> integerSamples(const Graph& graph, SoundKind kind) {
  const IntegerRange range = rangeOf(kind);
  std::vector<int> samples(static_cast<std::size_t>(graph.numelements()));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Rounding comes before clipping, so 32767.6 becomes 32768 and is then held at 32767.
    const double y = std::clamp(std::nearbyint(static_cast<double>(graph.points()[i].y)), range.low, range.high);
    // Shifting the unsigned bit pattern keeps the sign bits of negative values: a 16-bit -1
    // becomes 0xFFFF0000, which is -65536 as an int.
    samples[i] = static_cast<int>(static_cast<unsigned>(static_cast<int>(y)) << range.shift);
  }
  return samples;
}

std::vector<float> floatSamples(const Graph& graph) {
  std::vector<float> samples(static_cast<std::size_t>(graph.numelements()));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = graph.points()[i].y;
  return samples;
}

// Returns the frames written, which for mono equals the samples, so WriteSound can compare it with
// the number of points.
sf_count_t writeSamples(SNDFILE* file, const Graph& graph, SoundKind kind) {
  if (kind == SoundKind::WavF32) {
    const std::vector<float> samples = floatSamples(graph);
    return sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  }
  const std::vector<int> samples = integerSamples(graph, kind);
  return sf_writef_int(file, samples.data(), static_cast<sf_count_t>(samples.size()));
}

Outcome cannotWrite(const char* why) { return Outcome().fail(std::string("Error:  cannot write the sound file: ") + why); }

}  // namespace

Outcome DescribeSound(SoundBytes bytes, const std::string& name, SoundDescription& description) {
  OpenedSound sound;
  if (Outcome opened = openForReading(bytes, name, sound); !opened) return opened;
  description.channels = sound.info.channels;
  description.rate = sound.info.samplerate;
  description.frames = sound.info.frames;
  description.container = formatName(sound.info.format & SF_FORMAT_TYPEMASK);
  description.sampleFormat = formatName(sound.info.format & SF_FORMAT_SUBMASK);
  return {};
}

Outcome ReadSound(SoundBytes bytes, const std::string& name, int channel, Graph& graph) {
  OpenedSound sound;
  if (Outcome opened = openForReading(bytes, name, sound); !opened) return opened;
  // Channels count from 0 here but from 1 in the message: index 2 of a stereo file is reported as
  // channel 3.
  if (channel != kMeanOfChannels && (channel < 0 || channel >= sound.info.channels))
    return Outcome().fail("Error:  the sound file \"" + name + "\" has no channel " + std::to_string(channel + 1));
  Graph read;
  // The format has to be set before readFrames runs, because that takes the spacing of the points
  // from the graph's delta.
  const DataType wav(6, 0, 1.0f / static_cast<float>(sound.info.samplerate), "");
  read.setformat(DetermineFormat(wav, wav, ' '));
  read.setmode(graph.mode());
  // The frame count is the file's own claim, so it is held to the number of bytes and to
  // INT32_MAX: a 1000-byte file claiming 5000000 frames announces 1000. readFrames does not stop
  // at this number.
  read.expect(static_cast<std::int32_t>(std::min<sf_count_t>({sound.info.frames, static_cast<sf_count_t>(bytes.size()), INT32_MAX})));
  readFrames(sound, channel, read);
  Outcome told;
  // The messages must be taken before the swap, after which `read` holds the caller's old graph.
  told.append(read.takeMemoryMessages());
  graph.swap(read);
  return told;
}

Outcome WriteSound(const Graph& graph, int rate, SoundKind kind, std::vector<unsigned char>& out) {
  std::vector<unsigned char> bytes;
  MemoryFile memory;
  memory.writing = &bytes;
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = formatOf(kind);
  // Declared after `bytes` and `memory`, so that an early return closes the handle while both
  // still exist.
  SoundFile file = openSound(memory, SFM_WRITE, info);
  if (!file) return cannotWrite(sf_strerror(nullptr));
  if (writeSamples(file.get(), graph, kind) != graph.numelements()) return cannotWrite(sf_strerror(file.get()));
  // Closing writes the header's final sizes (and FLAC's last frame).
  if (sf_close(file.release()) != 0) return cannotWrite("it could not be finished");
  // Only now are the bytes complete, since closing still writes through `memory`; every earlier
  // return leaves `out` untouched.
  out.swap(bytes);
  return {};
}

int SampleRateOf(const Graph& graph) {
  const float delta = graph.getformat().getdelta();
  // Written as a negation so that a NaN interval also gives 0, as do zero and negative ones.
  if (!graph.getformat().IsWAV() || !(delta > 0)) return 0;
  // The float interval is not exact, and rounding to the nearest integer brings 1/44100 back to
  // 44100.
  return static_cast<int>(std::lround(1.0 / static_cast<double>(delta)));
}

#include "files/wav.h"

#include <algorithm>
#include <vector>

#include "core/graph.h"
#include "files/strings.h"
#include "platform/cursor.h"
#include "platform/messages.h"
#include "sound/wave.h"

namespace {

// The offsets of the walk are 64-bit: a chunk size near 4 GB must not wrap
// a position around to the start of the buffer.
using Offset = std::int64_t;

char upper(unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

// The four bytes at p, upper-cased, equal the tag; bytes missing do not.
bool tagIs(TextBytes text, Offset p, const char* tag) {
  for (Offset k = 0; k < 4; ++k)
    if (p + k >= static_cast<Offset>(text.size()) || upper(text[static_cast<std::size_t>(p + k)]) != tag[k]) return false;
  return true;
}

bool holds(TextBytes text, Offset p, Offset bytes) { return p + bytes <= static_cast<Offset>(text.size()); }

const unsigned char* at(TextBytes text, Offset p) { return text.data() + p; }

// A refusal of the reader: the box has no owner, whoever shows it.
Outcome refusal(const char* text, unsigned icon) { return Outcome{false, {}}.tellUnowned(text, icon); }

Outcome notAllFields() {
  return refusal("Error:  did not find all of the required data fields in the WAV data", MB_ICONINFORMATION);
}

struct WavFormat {
  float delta = 1;
  int width = 1;  // bytes a sample
};

// The 16 bytes of a "fmt " chunk at p: only PCM, one channel, 8 bits (as
// the sound device has always played) or 16 bits (as the writer makes them
// when the device's format is 16 bits, so that such a file opens again).
Outcome readFormatChunk(TextBytes text, Offset p, WavFormat& format) {
  if (GetNextWord(at(text, p)) != 1) return refusal("Error:  input wave not in known sound format", MB_ICONINFORMATION);
  const int channels = GetNextWord(at(text, p + 2));
  const auto rate = static_cast<std::int32_t>(GetNextDWord(at(text, p + 4)));
  const int bits = GetNextWord(at(text, p + 14));
  if ((bits != 8 && bits != 16) || channels != 1)
    return refusal(kNarrowWavMessage, MB_ICONHAND);
  format.delta = rate > 0 ? 1.0f / static_cast<float>(rate) : 1.0f;
  format.width = bits / 8;
  return {};
}

// The sample at byte `at`: an 8-bit sample is unsigned with 128 as silence,
// a 16-bit one signed, so both read with 0 as silence.
float sampleAt(TextBytes text, std::size_t at, int width) {
  if (width == 2) return static_cast<float>(GetNextWord(text.data() + at));
  return static_cast<float>(text[at]) - 128.0f;
}

const Outcome kNoWav{false, {}};

}  // namespace

std::int16_t GetNextWord(const unsigned char* text) {
  return static_cast<std::int16_t>(text[0] | (text[1] << 8));
}

std::uint32_t GetNextDWord(const unsigned char* text) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(GetNextWord(text))) |
         (static_cast<std::uint32_t>(static_cast<std::uint16_t>(GetNextWord(text + 2))) << 16);
}

int IsRiff(TextBytes text, std::int32_t& ds) {
  ds = 0;
  std::size_t p = 0;
  while (p < text.size() && (text[p] == ' ' || text[p] == 0)) ++p;
  if (!tagIs(text, static_cast<Offset>(p), "RIFF")) return 0;
  ds = static_cast<std::int32_t>(p + 4);
  return 1;
}

// The RIFF size counts the bytes behind its own field, so the file ends 8
// bytes behind the "RIFF" tag plus that size; where that reaches past the
// bytes given, their end is the end of the walk.
Outcome IsWav(TextBytes text, float& init, float& delta, std::int32_t& numpts, std::int32_t& ds, int& width) {
  std::int32_t riff = 0;
  if (!IsRiff(text, riff)) return kNoWav;
  Offset p = riff;
  if (!holds(text, p, 4)) return kNoWav;
  const Offset filesize = GetNextDWord(at(text, p));
  const Offset riffEnd = p + 4 + filesize;
  const Offset end = std::min<Offset>(riffEnd, static_cast<Offset>(text.size()));
  p += 4;
  if (p >= end || !tagIs(text, p, "WAVE")) return kNoWav;
  p += 4;
  WavFormat format;
  bool haveFormat = false, haveData = false;
  Offset data = 0;
  while (!(haveFormat && haveData)) {
    if (p >= end || !holds(text, p, 4)) return notAllFields();
    const Offset tag = p;
    p += 4;
    if (p >= end || !holds(text, p, 4)) return kNoWav;
    const std::uint32_t blksize = GetNextDWord(at(text, p));
    p += 4;
    if (tagIs(text, tag, "FMT ")) {
      if (blksize != 16) return Outcome().fail("Error reading wave file:  wave header size difference than expected.");
      if (p + 16 > end) return kNoWav;
      if (Outcome read = readFormatChunk(text, p, format); !read) return read;
      p += 16;
      haveFormat = true;
    } else if (tagIs(text, tag, "DATA")) {
      // Samples that would start at the file's end are no samples at all.
      if (p >= riffEnd) return notAllFields();
      numpts = static_cast<std::int32_t>(std::min<std::uint32_t>(blksize, INT32_MAX));
      data = p;
      haveData = true;
    } else {
      p += blksize;
    }
  }
  init = 0;
  delta = format.delta;
  width = format.width;
  // A data chunk of odd length at 16 bits ends in half a sample, which is
  // no sample: only the whole ones count.
  numpts /= width;
  ds = static_cast<std::int32_t>(data);
  return {};
}

DataType FindWaveFormat(TextBytes text, std::int32_t& offset, std::int32_t& numpts, int& width, Outcome& told) {
  float init = 0, delta = 0;
  std::int32_t ds = 0;
  const Outcome read = IsWav(text, init, delta, numpts, ds, width);
  told.append(read);
  if (!read) return DataType();
  offset = ds;
  const DataType wav(6, init, delta, "");
  return DetermineFormat(wav, wav, ' ');
}

Outcome Wave2Graph(Strings& sTextBuffer, Graph& rtngrph) {
  const TextBytes text = bytesOf(sTextBuffer);
  if (text.empty()) return kNoWav;
  std::int32_t lstartchar = 0, numpts = 0;
  int width = 1;
  Outcome told;
  const DataType frmt = FindWaveFormat(text, lstartchar, numpts, width, told);
  if (!frmt.IsWAV()) return {false, told.messages};
  const unsigned mode = rtngrph.mode();
  rtngrph.empty();
  rtngrph.setformat(frmt);
  rtngrph.setmode(mode);
  const float t = frmt.getinit(), dt = frmt.getdelta();
  const WaitCursor wait;
  // Bytes cut off inside a sample end the samples, as a short data chunk does.
  const auto available = (static_cast<std::int32_t>(text.size()) - lstartchar) / width;
  const std::int32_t count = std::min(numpts, available);
  rtngrph.expect(count);
  for (std::int32_t n = 0; n < count; ++n) {
    const float s = sampleAt(text, static_cast<std::size_t>(lstartchar) + static_cast<std::size_t>(n) * width, width);
    rtngrph += Points(t + static_cast<float>(n) * dt, s, 0, 0);
    if (rtngrph.numelements() == n) break;  // refused: the graph keeps its limit's message
  }
  told.append(rtngrph.takeMemoryMessages());
  sTextBuffer.empty();
  return told;
}

namespace {

// The bytes of the samples, as the header states them.
std::int32_t dataSize(const Wave& thewave) {
  return thewave.numelements() * thewave.getnumbits() / 8 * thewave.getnumchannels();
}

}  // namespace

std::int32_t Strings::writewaveheader(Wave& thewave) {
  const std::int32_t datasize = dataSize(thewave);
  const PcmWaveFormat pcm = thewave.getpcmwaveformat();
  if (!Resize(44)) return 0;
  const auto put = [this](const unsigned char* bytes, std::int32_t n) { strncat(*this, bytes, n); };
  const auto tag = [&put](const char* name) { put(reinterpret_cast<const unsigned char*>(name), 4); };
  strcpy(*this, "RIFF");
  put(LongWord(datasize + 36), 4);
  tag("WAVE");
  tag("fmt ");
  put(LongWord(16), 4);
  put(Word(pcm.wf.wFormatTag), 2);
  put(Word(pcm.wf.nChannels), 2);
  put(LongWord(static_cast<std::int32_t>(pcm.wf.nSamplesPerSec)), 4);
  put(LongWord(static_cast<std::int32_t>(pcm.wf.nAvgBytesPerSec)), 4);
  put(Word(pcm.wf.nBlockAlign), 2);
  put(Word(pcm.wBitsPerSample), 2);
  tag("data");
  put(LongWord(datasize), 4);
  return size();
}

namespace {

// The samples in file order: 8-bit as one byte, 16-bit as two, low byte first.
std::vector<unsigned char> sampleBytes(const Wave& thewave, std::int32_t maxbytes) {
  std::vector<unsigned char> bytes;
  bytes.reserve(static_cast<std::size_t>(std::max(maxbytes, 0)));
  for (std::int32_t i = 0; i < thewave.numelements(); ++i) {
    if (thewave.elementsize() == 16) {
      if (static_cast<std::int32_t>(bytes.size()) + 2 > maxbytes) break;
      Squeek s;
      thewave.getpoint(i, s);
      const auto v = static_cast<std::uint16_t>(s.x);
      bytes.push_back(static_cast<unsigned char>(v & 0xFF));
      bytes.push_back(static_cast<unsigned char>(v >> 8));
    } else {
      if (static_cast<std::int32_t>(bytes.size()) + 1 > maxbytes) break;
      Squek s;
      thewave.getpoint(i, s);
      bytes.push_back(s.x);
    }
  }
  return bytes;
}

}  // namespace

// When the buffer cannot hold every sample, the image keeps the header (which
// still names the full size) and the whole samples that fit.
Strings& Strings::operator=(Wave& thewave) {
  empty();
  const std::int32_t k = writewaveheader(thewave);
  if (k == 0) return *this;
  const std::int32_t datasize = dataSize(thewave);
  Resize(k + datasize);
  const std::vector<unsigned char> bytes = sampleBytes(thewave, std::min(datasize, capacity() - k));
  strncat(*this, bytes.data(), static_cast<std::int32_t>(bytes.size()));
  return *this;
}

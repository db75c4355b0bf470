// WAV files described field by field, and the malformed ones the reader
// refuses with the message each gives: shared by the reader's tests and
// the command-line tool's.
#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/types.h"

namespace wavfiles {

// The owner the reader is given in the tests.
constexpr HWND kMain = 7;
// These texts are compared in full with what the reader shows, so doubled blanks and punctuation
// count.
inline const std::string kNotAllFields = "Error:  did not find all of the required data fields in the WAV data";
inline const std::string kHeaderSize = "Error reading wave file:  wave header size difference than expected.";
inline const std::string kOnly8Bit = "Error:  Quorda can presently only read 8 bit single channel WAV files";
inline const std::string kUnknownFormat = "Error:  input wave not in known sound format";

// Lowest byte first, as RIFF stores numbers: Le(5000, 4) gives 88 13 00 00. With fewer than four
// bytes the high part is dropped.
inline std::string Le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// The size counts the body alone, and no pad byte follows an odd body.
inline std::string Chunk(const std::string& tag, const std::string& body) { return tag + Le(static_cast<std::uint32_t>(body.size()), 4) + body; }

// 16-bit samples as a file holds them: signed, low byte first.
inline std::string Samples16(const std::vector<std::int16_t>& values) {
  std::string s;
  for (const std::int16_t v : values) s += Le(static_cast<std::uint16_t>(v), 2);
  return s;
}

// The samples of a 44-byte-header image as written, decoded from its bytes:
// 8-bit unsigned less 128, 16-bit signed low byte first; a trailing half
// sample is left out.
inline std::vector<float> ImageSamples(const std::string& image, int bits) {
  std::vector<float> out;
  const auto byte = [&image](std::size_t i) { return static_cast<unsigned char>(image[i]); };
  const auto width = static_cast<std::size_t>(bits / 8);
  for (std::size_t i = 44; i + width <= image.size(); i += width)
    out.push_back(bits == 16 ? static_cast<float>(static_cast<std::int16_t>(byte(i) | byte(i + 1) << 8))
                             : static_cast<float>(byte(i)) - 128.0f);
  return out;
}

inline std::string Ramp(int n) {
  std::string s;
  // Runs 3, 10, 17 and wraps past 255. As 7 is odd, a value repeats only after 256 samples, so
  // reading from a shifted position shows up.
  for (int i = 0; i < n; ++i) s += static_cast<char>((i * 7 + 3) & 0xFF);
  return s;
}

// A WAV file described field by field, so that each case changes one thing.
struct WavFile {
  // Stands before the RIFF tag and is not counted in the RIFF size.
  std::string prefix;
  std::string riff = "RIFF", wave = "WAVE", fmt = "fmt ", data = "data";
  int extraFmtBytes = 0;
  std::uint16_t tag = 1, channels = 1, bits = 8;
  std::uint32_t rate = 11025;
  std::string samples = Ramp(1000);
  std::string between;  // chunks between "fmt " and "data"
  // When set, the chunks in between are left out.
  bool dataFirst = false;
  std::int64_t riffSize = -1;  // -1: the size of what follows the size field

  // Without prefix or extra chunks, the fmt body fills offsets 20 to 35, the data tag is at 36,
  // its size at 40 and the samples start at 44. Tests cut and patch the bytes at these offsets.
  std::string bytes() const {
    const std::string fmtBody = Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * channels * bits / 8, 4) +
                                Le(channels * bits / 8, 2) + Le(bits, 2) + std::string(extraFmtBytes, '\0');
    const std::string fmtChunk = Chunk(fmt, fmtBody), dataChunk = Chunk(data, samples);
    const std::string body = wave + (dataFirst ? dataChunk + fmtChunk : fmtChunk + between + dataChunk);
    // A value from 0 up is written as it stands, even if it contradicts the file; the default
    // file's true size is 1036.
    const auto size = riffSize < 0 ? static_cast<std::uint32_t>(body.size()) : static_cast<std::uint32_t>(riffSize);
    return prefix + riff + Le(size, 4) + body;
  }
};

inline WavFile With(const std::function<void(WavFile&)>& change) {
  WavFile f;
  change(f);
  return f;
}

// Style and owner matter only when a box is expected. An owner of 0 means the box must not carry
// the window given to the reader.
struct RefuseCase {
  std::string name;
  std::string bytes;
  std::vector<std::string> boxes;
  unsigned style = 0;
  HWND owner = 0;
};

// Every file the reader refuses, with the boxes it shows (none when the
// bytes are simply not a WAV file).
inline std::vector<RefuseCase> RefusedWavFiles() {
  const std::string whole = WavFile().bytes();
  std::string junk(3000, '\0');
  std::mt19937 random(5);
  for (char& c : junk) c = static_cast<char>(random());
  const std::vector<RefuseCase> cases = {
      {"fmt chunk of 18 bytes", With([](WavFile& f) { f.extraFmtBytes = 2; }).bytes(), {kHeaderSize}, MB_ICONEXCLAMATION, kMain},
      {"24-bit", With([](WavFile& f) { f.bits = 24; }).bytes(), {kOnly8Bit}, MB_ICONHAND},
      {"32-bit", With([](WavFile& f) { f.bits = 32; }).bytes(), {kOnly8Bit}, MB_ICONHAND},
      {"4-bit", With([](WavFile& f) { f.bits = 4; }).bytes(), {kOnly8Bit}, MB_ICONHAND},
      {"two channels", With([](WavFile& f) { f.channels = 2; }).bytes(), {kOnly8Bit}, MB_ICONHAND},
      {"16-bit, two channels", With([](WavFile& f) { f.bits = 16; f.channels = 2; }).bytes(), {kOnly8Bit}, MB_ICONHAND},
      {"format tag 3", With([](WavFile& f) { f.tag = 3; }).bytes(), {kUnknownFormat}, MB_ICONINFORMATION},
      {"44 bytes, empty data", With([](WavFile& f) { f.samples = ""; }).bytes(), {kNotAllFields}, MB_ICONINFORMATION},
      {"data before fmt", With([](WavFile& f) { f.dataFirst = true; f.samples = std::string(1000, '\x80'); }).bytes(),
       {kNotAllFields}, MB_ICONINFORMATION},
      {"no data chunk, RIFF size past the end", (With([](WavFile& f) { f.riffSize = 5000; }).bytes()).substr(0, 36),
       {kNotAllFields}, MB_ICONINFORMATION},
      {"chunk size near 4 GB",
       With([](WavFile& f) { f.between = "LIST" + Le(0xFFFFFFF0u, 4); f.riffSize = 1 << 20; }).bytes(), {kNotAllFields},
       MB_ICONINFORMATION},
      {"cut inside a chunk tag", whole.substr(0, 38), {kNotAllFields}, MB_ICONINFORMATION},
      {"cut behind the data tag", whole.substr(0, 40), {}},
      {"cut inside the fmt chunk", whole.substr(0, 30), {}},
      {"cut inside the RIFF size", whole.substr(0, 6), {}},
      {"RIFF only", "RIFF", {}},
      {"not WAVE", With([](WavFile& f) { f.wave = "AVI "; }).bytes(), {}},
      {"RIFF size ending before WAVE", With([](WavFile& f) { f.riffSize = 0; }).bytes(), {}},
      {"RIFF size ending behind WAVE", With([](WavFile& f) { f.riffSize = 4; }).bytes(), {kNotAllFields}, MB_ICONINFORMATION},
      {"binary junk", junk, {}},
      {"zero bytes", std::string(200, '\0'), {}},
      {"empty", "", {}},
  };
  return cases;
}

}  // namespace wavfiles

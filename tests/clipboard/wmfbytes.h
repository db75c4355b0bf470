// Metafile bytes built by hand, word by word, the way the format describes
// them: independent of the program's own writer.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

inline void PutWord(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

class WmfBytes {
 public:
  // The metafile header, with the largest record size a test wants.
  explicit WmfBytes(std::uint32_t maxRecord = 100) {
    word(1), word(9), word(0x0300), dword(0), word(0), dword(maxRecord), word(0);
  }
  // A record whose size field counts its three words and the parameters,
  // unless a size is given.
  WmfBytes& record(std::uint16_t code, std::initializer_list<int> params, std::int64_t size = -1) {
    dword(static_cast<std::uint32_t>(size >= 0 ? size : 3 + static_cast<std::int64_t>(params.size())));
    word(code);
    for (int p : params) word(static_cast<std::uint16_t>(p));
    return *this;
  }
  WmfBytes& eof() { return record(0, {}); }
  // The 22-byte placeable header in front: key, handle, box, units per inch, reserved, checksum.
  std::vector<unsigned char> placeable(int cx, int cy) const {
    std::vector<unsigned char> all;
    const std::uint16_t w[10] = {0xCDD7, 0x9AC6, 0, 0, 0, static_cast<std::uint16_t>(cx), static_cast<std::uint16_t>(cy), 96, 0, 0};
    std::uint16_t sum = 0;
    for (std::uint16_t v : w) PutWord(all, v), sum ^= v;
    PutWord(all, sum);
    all.insert(all.end(), bytes.begin(), bytes.end());
    return all;
  }

  std::vector<unsigned char> bytes;

 private:
  WmfBytes& word(std::uint16_t v) {
    PutWord(bytes, v);
    return *this;
  }
  WmfBytes& dword(std::uint32_t v) { return word(static_cast<std::uint16_t>(v & 0xFFFF)).word(static_cast<std::uint16_t>(v >> 16)); }
};

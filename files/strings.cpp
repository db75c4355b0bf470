/*
 * Keeps a growable byte string with a counted length, so zero bytes may lie inside it, and gives
 * it counterparts of the C string functions. Appending and assigning end in appendBytes, which
 * makes room through Resize and keeps what fits when that is refused; copyBytes empties the
 * destination first. numpoints counts the bytes in use and maxsizeBuf the capacity, while storage
 * stays at least one byte larger than the capacity for a closing zero. Searches give 1-based
 * positions, 0 meaning not found.
 */
#include "files/strings.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <new>


namespace {

constexpr std::int32_t kInitialCapacity = 100;


std::int32_t nonNegative(std::int32_t n) { return n < 0 ? 0 : n; }

// Resize takes 32-bit lengths; a sum beyond them is refused like any other
// length beyond the limit.
std::int32_t clampLength(std::int64_t n) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(n, std::numeric_limits<std::int32_t>::max()));
}

// std::less_equal orders pointers into unrelated blocks too, which a plain <= does not promise.
// The end is excluded: in 101 bytes of storage, offsets 0 to 100 are within.
bool within(const unsigned char* p, const std::vector<unsigned char>& storage) {
  const std::less_equal<const unsigned char*> le;
  return le(storage.data(), p) && !le(storage.data() + storage.size(), p);
}

// Finds needle in the first len bytes of hay: the 1-based position of its
// first occurrence, or 0.
std::int32_t findBytes(const unsigned char* hay, std::int32_t len, const unsigned char* needle, std::int32_t lensrch) {
  // An empty needle is never found, and its first byte is never read.
  if (lensrch <= 0) return 0;
  for (std::int32_t start = 0; start < len; ++start) {
    if (hay[start] != needle[0]) continue;
    // A match cut off by the end of hay stays short of lensrch. For "ab" in "aab", start 0 matches
    // one byte and start 1 both, so the result is 2.
    std::int32_t matched = 0;
    while (start + matched < len && matched < lensrch && hay[start + matched] == needle[matched]) ++matched;
    if (matched == lensrch) return start + 1;
  }
  return 0;
}

}  // namespace

Strings::Strings() : storage(kInitialCapacity + 1), maxsizeBuf(kInitialCapacity) {}

// The capacity becomes the source's size, not its capacity, and the source's memory messages are
// not copied.
Strings::Strings(const Strings& thestring)
    : MemoryMessages(), numpoints(thestring.size()), storage(static_cast<std::size_t>(thestring.size()) + 1), maxsizeBuf(thestring.size()) {
  std::copy_n(thestring.storage.begin(), numpoints, storage.begin());
}

std::int32_t StringsLengthLimit() {
  // Resize adds 2 to the length, so this is the largest one whose block size still fits in 32
  // bits.
  return LargeDataOn() ? std::numeric_limits<std::int32_t>::max() - 2 : kStringsLengthLimit;
}

int Strings::Resize(std::int32_t newnumpts) {
  if (newnumpts == maxsizeBuf) return 1;
  // Capacity never shrinks except to 0: with room for 100, a request for 40 succeeds and leaves
  // 100.
  if (maxsizeBuf >= newnumpts && newnumpts != 0) return 1;
  // The capacity the program sees grows exactly as asked, the block under it by doubling.
  if (!done(ResizeBlock(storage, static_cast<std::int64_t>(newnumpts) + 2, ByteLimit(kStringsByteLimit), Growth::Doubling))) return 0;
  if (newnumpts == 0) storage.shrink_to_fit();
  maxsizeBuf = newnumpts;
  return 1;
}

void Strings::empty() {
  Resize(0);
  numpoints = 0;
}

// numpoints can be set from outside, so it is clamped here: 120 with a capacity of 100 counts as
// 100.
std::int32_t Strings::size() const { return std::clamp(numpoints, 0, maxsizeBuf); }

// Writes the closing zero on each call, since numpoints may have changed. The pointer holds only
// until the next resize.
unsigned char* Strings::offset() {
  storage[static_cast<std::size_t>(size())] = 0;
  return storage.data();
}

// An index out of range gives the nearest byte in use: with 3 bytes, 7 gives the last one.
unsigned char* Strings::offset(std::int32_t i) {
  unsigned char* first = offset();
  if (size() == 0) return first;
  return first + std::clamp(i, 0, size() - 1);
}

unsigned char* Strings::operator[](std::int32_t index) { return index == 0 ? offset() : offset(index); }

Strings& Strings::operator=(const Strings& thestring) {
  copyBytes(*this, thestring.data(), thestring.size());
  return *this;
}

Strings& Strings::operator+=(const unsigned char* s) {
  appendBytes(*this, s, hstrlen(s));
  return *this;
}

Strings& Strings::operator+=(const Strings& thestring) {
  appendBytes(*this, thestring.data(), thestring.size());
  return *this;
}

void Strings::upper() {
  for (std::int32_t i = 0; i < size(); ++i) {
    unsigned char& b = storage[static_cast<std::size_t>(i)];
    if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 'a' + 'A');
  }
}

const unsigned char* Strings::Word(int value) {
  static unsigned char bytes[3];
  bytes[0] = LowByte(value);
  bytes[1] = HighByte(value);
  bytes[2] = 0;
  return bytes;
}

// Lowest byte first: 0x01020304 gives 4, 3, 2, 1. The next call overwrites the static bytes, and
// hstrlen stops at a zero among them, so 65 measures as 1 byte, not 4.
const unsigned char* Strings::LongWord(std::int32_t i) {
  static unsigned char bytes[5];
  const auto bits = static_cast<std::uint32_t>(i);
  for (int k = 0; k < 4; ++k) bytes[k] = static_cast<unsigned char>((bits >> (8 * k)) & 0xFF);
  bytes[4] = 0;
  return bytes;
}

// Both store operations first take a private copy of a source that lies in
// the destination's own storage, which the resize may move or free.
std::int32_t appendBytes(Strings& des, const unsigned char* s, std::int32_t len) {
  len = nonNegative(len);
  if (len > 0 && within(s, des.storage)) {
    const std::vector<unsigned char> copy(s, s + len);
    return appendBytes(des, copy.data(), len);
  }
  const std::int32_t used = des.size();
  const std::int64_t needed = static_cast<std::int64_t>(used) + len;
  if (needed > des.maxsizeBuf) des.Resize(clampLength(needed));
  // After a refused resize only the free room is filled: 20 bytes onto 90 of 100 store 10, and the
  // caller learns it from the returned count.
  const std::int32_t copied = std::min(len, des.maxsizeBuf - used);
  if (copied > 0) std::memcpy(des.storage.data() + used, s, static_cast<std::size_t>(copied));
  des.numpoints = used + copied;
  return copied;
}

std::int32_t copyBytes(Strings& des, const unsigned char* s, std::int32_t len) {
  len = nonNegative(len);
  if (len > 0 && within(s, des.storage)) {
    const std::vector<unsigned char> copy(s, s + len);
    return copyBytes(des, copy.data(), len);
  }
  // Emptying gives up the old block, which is why a source inside it was copied above; this also
  // makes self-assignment work.
  des.empty();
  return appendBytes(des, s, len);
}

std::int32_t hstrlen(const unsigned char* sbuff) {
  if (sbuff == nullptr) return 0;
  std::int32_t n = 0;
  while (sbuff[n] != 0) ++n;
  return n;
}

Strings& strcpy(Strings& des, const unsigned char* s) {
  copyBytes(des, s, hstrlen(s));
  return des;
}

Strings& strcpy(Strings& des, const char* s) { return strcpy(des, reinterpret_cast<const unsigned char*>(s)); }

Strings& strcpy(Strings& des, const Strings& s) {
  des = s;
  return des;
}

// The destination needs room for size() + 1 bytes; zeros inside the string are copied too.
unsigned char* strcpy(unsigned char* des, const Strings& s) {
  std::memcpy(des, s.data(), static_cast<std::size_t>(s.size()));
  des[s.size()] = 0;
  return des;
}

// Unlike the C function, this neither stops at a zero nor pads: ct must hold n readable bytes.
Strings& strncpy(Strings& s, const unsigned char* ct, std::int32_t n) {
  copyBytes(s, ct, n);
  return s;
}

Strings& strncpy(Strings& s, const Strings& ct, std::int32_t n) {
  copyBytes(s, ct.data(), std::min(nonNegative(n), ct.size()));
  return s;
}

Strings& strncat(Strings& des, const unsigned char* s, std::int32_t len) {
  appendBytes(des, s, len);
  return des;
}

Strings& strcat(Strings& s, const unsigned char* ct) { return s += ct; }
Strings& strcat(Strings& s, const char* ct) { return s += ct; }
Strings& strcat(Strings& s, const Strings& ct) { return s += ct; }

std::int32_t strlen(const Strings& s) { return s.size(); }

std::int32_t index(Strings& thestring, const char* srch) {
  const auto* needle = reinterpret_cast<const unsigned char*>(srch);
  return findBytes(thestring.data(), thestring.size(), needle, hstrlen(needle));
}

std::int32_t index(Strings& thestring, const Strings& srch) {
  return findBytes(thestring.data(), thestring.size(), srch.data(), srch.size());
}

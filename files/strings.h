// Strings: the program's one growable byte buffer, holding raw bytes (zero
// bytes included) up to 1,048,493 of them unless Large Data is on, with
// free functions named after the standard string functions.
#pragma once
#include <cstdint>
#include <vector>

#include "core/memblock.h"

class Wave;

class Chars {
 public:
  unsigned char c = 0;
  Chars() = default;
  Chars(unsigned char b) : c(b) {}
  Chars& operator=(unsigned char b) { c = b; return *this; }
  unsigned C() const { return c; }
};

// The largest block a buffer may occupy, in bytes.
constexpr std::int32_t kStringsByteLimit = 0xFFFAF;
// The most bytes a buffer holds: the block keeps two bytes of its own.
constexpr std::int32_t kStringsLengthLimit = kStringsByteLimit - 2;
// The most bytes a buffer may hold now: kStringsLengthLimit while Large
// Data is off, else as many as its count reaches.
std::int32_t StringsLengthLimit();

// A resize that fails keeps its memory message (takeMemoryMessages); what
// asked for the room stores what fits.
class Strings : public MemoryMessages {
 public:
  std::int32_t numpoints = 0;  // bytes in use; readers may set it after filling the storage

  Strings();
  Strings(const Strings& thestring);
  ~Strings() = default;

  int Resize(std::int32_t newnumpts);
  void empty();
  std::int32_t size() const;
  std::int32_t capacity() const { return maxsizeBuf; }
  unsigned char* offset();
  unsigned char* offset(std::int32_t i);
  unsigned char* start() { return offset(); }
  operator void*() { return start(); }
  unsigned char* operator[](std::int32_t index);
  const unsigned char* data() const { return storage.data(); }
  Strings& operator=(const Strings& thestring);
  Strings& operator+=(const unsigned char* s);
  Strings& operator+=(const char* s) { return *this += reinterpret_cast<const unsigned char*>(s); }
  Strings& operator+=(const Strings& thestring);
  void upper();

  static unsigned char LowByte(int i) { return static_cast<unsigned char>(i & 0xFF); }
  static unsigned char HighByte(int i) { return static_cast<unsigned char>((i & 0xFF00) >> 8); }
  static const unsigned char* Word(int value);
  static const unsigned char* LongWord(std::int32_t i);

  // WAV image of a sample buffer (files/wav.cpp). The header gives its
  // length, 44, or 0 when the buffer cannot be sized for it.
  std::int32_t writewaveheader(Wave& wave);
  Strings& operator=(Wave& wave);

 private:
  friend std::int32_t appendBytes(Strings& des, const unsigned char* s, std::int32_t len);
  friend std::int32_t copyBytes(Strings& des, const unsigned char* s, std::int32_t len);
  std::vector<unsigned char> storage;  // always at least maxsizeBuf + 1 bytes
  std::int32_t maxsizeBuf = 0;
};

std::int32_t hstrlen(const unsigned char* sbuff);
Strings& strcpy(Strings& des, const unsigned char* s);
Strings& strcpy(Strings& des, const char* s);
Strings& strcpy(Strings& des, const Strings& s);
unsigned char* strcpy(unsigned char* des, const Strings& s);
Strings& strncpy(Strings& s, const unsigned char* ct, std::int32_t n);
Strings& strncpy(Strings& s, const Strings& ct, std::int32_t n);
Strings& strncat(Strings& des, const unsigned char* s, std::int32_t len);
Strings& strcat(Strings& s, const unsigned char* ct);
Strings& strcat(Strings& s, const char* ct);
Strings& strcat(Strings& s, const Strings& ct);
std::int32_t strlen(const Strings& s);
std::int32_t index(Strings& thestring, const char* srch);
std::int32_t index(Strings& thestring, const Strings& srch);

// DataType: what kind of data a graph holds, the implicit x of the sampled
// kinds, and the output template that writes one point as one line of text.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/points.h"

class DataType {
 public:
  std::int16_t dtype = 0;
  float init = 0;
  float delta = 0;
  char frmat[20] = {};

  DataType() = default;
  DataType(int i, float f, float g, const char* h);
  DataType(int a, int b, int c, int d, int e, float f, float g, const char* h);
  DataType(const DataType& other);
  DataType& operator=(const DataType& other);

  void setformat(const char* text);
  const char* getformat() const { return frmat; }
  float getinit() const { return init; }
  float getdelta() const { return delta; }

  int IsY() const { return dtype == 1; }
  int IsXY() const { return dtype == 2; }
  int IsXYZ() const { return dtype == 3; }
  int IsTS() const { return dtype == 4; }
  int IsFS() const { return dtype == 5; }
  int IsSig() const { return dtype == 4 || dtype == 5; }
  int IsWAV() const { return dtype == 6; }
  explicit operator int() const { return dtype > 0; }

  // One point as a line of text, in a buffer shared by all calls.
  const char* Points2Char(const Points& point) const;
};

// A kind's output template read once, for writing many points: each line is
// byte for byte what snprintf makes of the template (at most 511 bytes, as
// Points2Char gives it), its plain "%E" conversions written without the C
// library.
class LineWriter {
 public:
  explicit LineWriter(const DataType& type);
  // The most bytes one line takes.
  std::size_t longestLine() const { return longest; }
  // Writes the point's line at out, with room for longestLine() bytes and
  // no zero byte; returns its end.
  char* write(char* out, const Points& point) const;

 private:
  struct Piece {
    std::uint8_t begin = 0, length = 0;  // the piece's text in the template
    bool conversion = false;
    std::uint8_t width = 0, precision = 0;
  };
  Piece readPiece(const char* format, std::size_t& i);
  char* writeConversion(char* out, const Piece& piece, float value) const;
  char* printedConversion(char* out, const Piece& piece, float value) const;
  char* printed(char* out, const char* format, const float values[3]) const;

  DataType type;
  std::array<Piece, sizeof DataType::frmat> pieces{};
  std::size_t count = 0;
  bool plain = false;  // every conversion is one this writer does itself
  bool writes = false;  // the template writes the kind's values at all
  std::size_t longest = 0;
};

// The kind of a new or emptied graph: two columns, blank-delimited.
DataType DefaultDataType();

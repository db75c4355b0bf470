// DataType: what kind of data a graph holds, the implicit x of the sampled
// kinds, and the output template that writes one point as one line of text.
#pragma once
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

// The kind of a new or emptied graph: two columns, blank-delimited.
DataType DefaultDataType();

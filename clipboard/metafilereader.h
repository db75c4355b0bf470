// Reading a Windows metafile for the points it draws: the ends of lines and
// polylines, single pixels and the centres of ellipses, with the window
// origin and extent that scale them. A plain function over bytes: nothing
// outside the bytes given is ever read, whatever the sizes inside claim.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/points.h"

class Graph;

struct MetafileScan {
  enum class Outcome { Read, Error, PolyLineError };
  struct Unknown {
    std::uint16_t code = 0;
    bool beyondTable = false;  // above the last code the program knows of
  };

  Outcome outcome = Outcome::Read;
  std::vector<Points> points;  // device positions, in record order
  Points winorg{0, 0, 0, 0};
  Points winext{1, 1, 0, 0};
  bool bSkipped = false;  // some record carried no points
  // "The following commands were skipped: " and each skipped kind's name
  // once, at most kSkippedListLength characters.
  std::string szBuffer;
  std::vector<Unknown> unknown;  // every record of an unknown kind, in the order met
};

constexpr std::size_t kSkippedListLength = 490;

// With or without the 22-byte placeable header in front.
MetafileScan ReadMetafile(std::span<const unsigned char> bytes);

// The messages a scan's unknown codes are told with ("%s" the decimal code).
const char* UnknownCodeFormat(const MetafileScan::Unknown& unknown);

// Shifts and scales the points so that their bounding box becomes the
// rectangle from winorg to winorg + winext; a zero-width side scales by 1.
void ScaleToWindow(Graph& points, const Points& winorg, const Points& winext);

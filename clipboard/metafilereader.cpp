/*
 * Walks the records of a metafile and collects the points they draw. FirstRecord checks the
 * headers and finds the first record, then ReadMetafile validates each record's size before Walk
 * sees its parameters. Walk adds points, stores the window origin or extent, or notes the record
 * as skipped, all in one shared MetafileScan. A malformed record stops the walk, but what was
 * gathered before it stays in the scan. ScaleToWindow is a separate later step on a graph of the
 * points.
 */
#include "clipboard/metafilereader.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/graph.h"
#include "files/wav.h"
#include "platform/metafile.h"

namespace {

constexpr std::uint16_t kLastKnownCode = 0x0F43;
constexpr std::size_t kMetaHeaderBytes = 18;

// Each name ends in a space, so that names can be appended to the skipped list without a
// separator.
struct Named {
  std::uint16_t code;
  const char* name;
};

// The kinds of record that carry no points, in code order.
constexpr std::array<Named, 71> kSkippedNames{{
    {0x001E, "SaveDC "}, {0x0035, "RealizePalette "}, {0x0037, "SetPalEntries "}, {0x004F, "StartPage "},
    {0x0050, "EndPage "}, {0x0052, "AbortDoc "}, {0x005E, "EndDoc "}, {0x00F7, "CreatePalette "},
    {0x00F8, "CreateBrush "}, {0x0102, "SetBkMode "}, {0x0103, "SetMapMode "}, {0x0104, "SetRop2 "},
    {0x0105, "SetRelAbs "}, {0x0106, "SetPolyFillMode "}, {0x0107, "SetStretchBltMode "},
    {0x0108, "SetTextCharExtra "}, {0x0127, "ResToRedc "}, {0x012A, "InvertRegion "}, {0x012B, "PaintRegion "},
    {0x012C, "SelectClipRegion "}, {0x012D, "SelectObject "}, {0x012E, "SetTextAlign "}, {0x0139, "ResizePalette "},
    {0x0142, "DIBCreatePatternBrush "}, {0x014C, "ResetDC "}, {0x014D, "StartDoc "}, {0x01F0, "DeleteObject "},
    {0x01F9, "CreatePatternIndirect "}, {0x0201, "SetBkColor "}, {0x0209, "SetTextColor "},
    {0x020A, "SetTextJustification "}, {0x020D, "SetViewPortOrg "}, {0x020E, "SetViewPortExt "},
    {0x020F, "OffsetWindowOrg "}, {0x0211, "OffsetViewPortOrg "}, {0x0220, "OffsetClipRgn "}, {0x0228, "FillRegion "},
    {0x0231, "SetMapperFlags "}, {0x0234, "SelectPalette "}, {0x02FA, "CreatePenIndirect "},
    {0x02FB, "CreateFontIndirect "}, {0x02FC, "CreateBrushIndirect "}, {0x02FD, "CreateBitMapIndirect "},
    {0x0324, "Polygon "}, {0x0410, "ScaleWindowExt "}, {0x0412, "ScaleViewPortExt "}, {0x0415, "ExcludeClipRect "},
    {0x0416, "IntersectClipRect "}, {0x0419, "FloodFill "}, {0x041B, "Rectangle "}, {0x0429, "FrameRegion "},
    {0x0436, "AnimatePalette "}, {0x0521, "TextOut "}, {0x0538, "PolyPolygon "}, {0x0548, "ExtFloodFill "},
    {0x061C, "RoundRect "}, {0x061D, "PatBlt "}, {0x0626, "Escape "}, {0x062F, "DrawText "}, {0x06FE, "CreateBitMap "},
    {0x06FF, "CreateRegion "}, {0x0817, "Arc "}, {0x081A, "Pie "}, {0x0830, "Chord "}, {0x0922, "BitBlt "},
    {0x0940, "DIBBitBlt "}, {0x0A32, "ExtTextOut "}, {0x0B23, "StretchBlt "}, {0x0B41, "DIBStretchBlt "},
    {0x0D33, "SetDIBToDev "}, {0x0F43, "StretchDIB "},
}};
// Walk sizes its ignored array by kLastKnownCode, so this check, with the table in code order,
// keeps every listed code a valid index.
static_assert(kSkippedNames.back().code == kLastKnownCode);

// The binary search relies on ascending codes; an entry out of order could be missed and its
// record reported as unknown. The result is null for a code not in the table.
const char* SkippedName(std::uint16_t code) {
  const auto it = std::lower_bound(kSkippedNames.begin(), kSkippedNames.end(), code,
                                   [](const Named& n, std::uint16_t c) { return n.code < c; });
  return it != kSkippedNames.end() && it->code == code ? it->name : nullptr;
}

// One record's parameters: only the words the record's own size covers; a
// word beyond them reads as 0, and the handlers refuse a record that is short.
class Params {
 public:
  explicit Params(std::span<const unsigned char> bytes) : bytes(bytes) {}
  // Counts whole words only, so an odd last byte is left out.
  std::size_t count() const { return bytes.size() / 2; }
  float at(std::size_t i) const { return static_cast<float>(word(i)); }
  std::int32_t word(std::size_t i) const { return i < count() ? GetNextWord(bytes.data() + 2 * i) : 0; }

 private:
  std::span<const unsigned char> bytes;
};

class Walk {
 public:
  explicit Walk(MetafileScan& scan) : scan(scan) { scan.szBuffer = "The following commands were skipped: "; }

  // False when the record cannot be read as its code says.
  bool record(std::uint16_t code, const Params& p) {
    switch (code) {
      // These records store y before x, so word 1 is x and word 0 is y.
      case META_LINETO: case META_MOVETO: return point(p, 2, p.at(1), p.at(0));
      // The colour takes words 0 and 1, which puts y in word 2 and x in word 3.
      case META_SETPIXEL: return point(p, 4, p.at(3), p.at(2));
      // The words are bottom, right, top, left. With 40, 30, 10, 11 the centre is x = (11 + 30) /
      // 2 = 20, the half dropped by integer division, and y = 25. A short record yields zeros here
      // and is then refused by the count check in point.
      case META_ELLIPSE: return point(p, 4, static_cast<float>((p.word(3) + p.word(1)) / 2), static_cast<float>((p.word(2) + p.word(0)) / 2));
      case META_POLYLINE: return polyline(p);
      case META_SETWINDOWORG: return window(p, scan.winorg);
      case META_SETWINDOWEXT: return window(p, scan.winext);
      default: skip(code); return true;
    }
  }

 private:
  bool point(const Params& p, std::size_t needed, float x, float y) {
    if (p.count() < needed) return false;
    scan.points.push_back(Points(x, y, 0, 0));
    return true;
  }

  bool window(const Params& p, Points& into) {
    if (p.count() < 2) return false;
    into = Points(p.at(1), p.at(0), 0, 0);
    return true;
  }

  bool polyline(const Params& p) {
    if (p.count() < 1) return false;
    // Unlike the other records, a polyline gives a point count and then pairs with x first.
    const std::int32_t n = p.word(0);
    if (n < 2) {
      // Set before returning false so that ReadMetafile keeps this outcome instead of the general
      // Error.
      scan.outcome = MetafileScan::Outcome::PolyLineError;
      return false;
    }
    // Three points need 1 + 2 * 3 = 7 words. The check comes before the loop, so a short polyline
    // adds no points at all.
    if (p.count() < 1 + 2 * static_cast<std::size_t>(n)) return false;
    for (std::int32_t j = 0; j < n; ++j) scan.points.push_back(Points(p.at(1 + 2 * j), p.at(2 + 2 * j), 0, 0));
    return true;
  }

  void skip(std::uint16_t code) {
    if (const char* name = SkippedName(code)) {
      // Reached only for a code found in the table, which keeps the index into ignored in range.
      if (!ignored[code]) scan.szBuffer += name;
      ignored[code] = true;
    } else {
      scan.unknown.push_back({code, code > kLastKnownCode});
    }
    // Keeps 487 characters and adds three dots. A name appended after that is cut off again at the
    // same place, so the text no longer changes.
    if (scan.szBuffer.size() > kSkippedListLength) scan.szBuffer.replace(kSkippedListLength - 3, std::string::npos, "...");
    scan.bSkipped = true;
  }

  MetafileScan& scan;
  std::array<bool, kLastKnownCode + 1> ignored{};
};

// Where the records start, past the placeable header and the metafile
// header; 0 when the headers do not fit or name a size below their own.
std::size_t FirstRecord(std::span<const unsigned char> bytes, std::uint32_t& maxRecord) {
  // A placeable header is recognised by its key alone; without it the metafile header is expected
  // at offset 0.
  std::size_t at = bytes.size() >= 4 && GetNextDWord(bytes.data()) == kPlaceableKey ? kPlaceableHeaderBytes : 0;
  if (bytes.size() < at + kMetaHeaderBytes) return 0;
  const auto headerWords = static_cast<std::uint16_t>(GetNextWord(bytes.data() + at + 2));
  // The largest record size in words, which ReadMetafile uses as the upper limit for each record.
  maxRecord = GetNextDWord(bytes.data() + at + 12);
  // The header's own size decides where records start: 9 words give offset 18, or 40 behind the
  // 22-byte placeable header. A valid start is therefore never 0, which leaves 0 free to mean
  // failure.
  if (headerWords < kMetaHeaderWords || bytes.size() < at + 2u * headerWords) return 0;
  return at + 2u * headerWords;
}

}  // namespace

MetafileScan ReadMetafile(std::span<const unsigned char> bytes) {
  MetafileScan scan;
  Walk walk(scan);
  std::uint32_t maxRecord = 0;
  std::size_t i = FirstRecord(bytes, maxRecord);
  if (i == 0) {
    scan.outcome = MetafileScan::Outcome::Error;
    return scan;
  }
  // Bytes that end exactly after a record finish the walk normally, even without an end record.
  while (i < bytes.size()) {
    const std::size_t left = bytes.size() - i;
    const std::uint32_t k = left >= 4 ? GetNextDWord(bytes.data() + i) : 0;
    // A size counts words and includes its own two and the code, hence the minimum of 3. Size 0 is
    // accepted as an end mark and needs only its four bytes; any other size needs six, so that the
    // code can be read.
    if (left < 4 || (k != 0 && (k < 3 || k > maxRecord || left < 6))) {
      scan.outcome = MetafileScan::Outcome::Error;
      return scan;
    }
    const std::uint16_t code = k ? static_cast<std::uint16_t>(GetNextWord(bytes.data() + i + 4)) : std::uint16_t{META_EOF};
    if (code == META_EOF) break;
    // A record that claims more words than are left gets none of them: a
    // kind whose parameters are read is refused, a skipped kind is passed
    // over, and passing it ends the walk.
    const bool cut = k > left / 2;
    // A record of 5 words passes on 2 * (5 - 3) = 4 bytes, that is two parameters.
    if (!walk.record(code, Params(cut ? std::span<const unsigned char>() : bytes.subspan(i + 6, 2 * (k - 3))))) {
      if (scan.outcome == MetafileScan::Outcome::Read) scan.outcome = MetafileScan::Outcome::Error;
      return scan;
    }
    // The cast comes before the doubling because a cut record may claim a huge size; in 32 bits
    // 0x80000000 would double to 0 and the walk would stand still.
    i += 2 * static_cast<std::size_t>(k);
  }
  return scan;
}

const char* UnknownCodeFormat(const MetafileScan::Unknown& unknown) {
  return unknown.beyondTable ? "Internal error in Quorda:pasteroutine()\nUnknown command '%s' in Metafile will be ignored"
                             : "Unknown command '%s' in Metafile will be ignored";
}

void ScaleToWindow(Graph& points, const Points& winorg, const Points& winext) {
  // An empty graph has no smallest or largest point to look up.
  if (points.numelements() == 0) return;
  const Points lo(points.getpoint(points.GMin(kX)).x, points.getpoint(points.GMin(kY)).y, 0, 0);
  points.add(-lo);
  // Measured after the shift to zero, so hi is the box's width and height. For x from 10 to 30,
  // origin 5 and extent 100, the shift gives 0 to 20, the factor 5 gives 0 to 100, and the origin
  // moves it to 5 to 105.
  const Points hi(points.getpoint(points.GMax(kX)).x, points.getpoint(points.GMax(kY)).y, 0, 0);
  points.mult(winext / hi);
  points.add(winorg);
}

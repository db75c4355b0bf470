// The metafile context: a device context that records what is drawn on it
// as Windows metafile records, for the clipboard. It needs nothing of the
// desktop, so both platforms share this one; the records stay a plain list,
// so that other outputs (a picture file) can be made from the same drawing.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dc.h"

// The record function codes the program writes or reads.
enum MetaFunction : std::uint16_t {
  META_EOF = 0x0000,
  META_SETBKMODE = 0x0102,
  META_SETTEXTCOLOR = 0x0209,
  META_SELECTOBJECT = 0x012D,
  META_DELETEOBJECT = 0x01F0,
  META_SETWINDOWORG = 0x020B,
  META_SETWINDOWEXT = 0x020C,
  META_LINETO = 0x0213,
  META_MOVETO = 0x0214,
  META_CREATEPENINDIRECT = 0x02FA,
  META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC,
  META_POLYLINE = 0x0325,
  META_ELLIPSE = 0x0418,
  META_RECTANGLE = 0x041B,
  META_SETPIXEL = 0x041F,
  META_EXTTEXTOUT = 0x0A32,
};

// The background mode that leaves the box behind a text as it is.
constexpr std::int16_t kTransparentBackground = 1;
// ExtTextOut's option: the text is clipped to the rectangle it carries.
constexpr std::int16_t kTextClipped = 0x0004;
// The face name's bytes in a font record, its ending zero included.
constexpr int kFaceNameBytes = 32;

// The first double word of a placeable metafile.
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kPlaceableHeaderBytes = 22;
constexpr int kMetaHeaderWords = 9;
// Device units per inch named in the placeable header: the pixels of a
// common screen, so that a picture pastes at the size it had on screen.
constexpr int kMetaUnitsPerInch = 96;

struct MetaRecord {
  std::uint16_t function = META_EOF;
  std::vector<std::int16_t> params;  // in file order
  // In 16-bit words, the size and function fields included.
  std::uint32_t size() const { return 3 + static_cast<std::uint32_t>(params.size()); }
};

class MetafileDC : public DeviceContext {
 public:
  // Every drawn coordinate is clamped into the 16 bits a record holds.
  void setWindowExt(int cx, int cy);

  HPEN selectPen(HPEN pen) override;
  HBRUSH selectBrush(HBRUSH brush) override;
  HPEN currentPen() const override { return pen; }
  HBRUSH currentBrush() const override { return brush; }
  void setPixel(int x, int y, COLORREF color) override;
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void ellipse(int left, int top, int right, int bottom) override;
  void rectangle(int left, int top, int right, int bottom) override;
  // The text's record carries the box as its clipping rectangle and the
  // box's centre as its position: readers of these records centre the text
  // in the box, which no alignment of the format can say.
  void drawText(const RECT& box, const std::string& text, COLORREF color) override;
  // The font of the texts drawn from now on; a face longer than the record
  // holds is cut short.
  void setFont(const std::string& face, int pixelSize);

  const std::vector<MetaRecord>& records() const { return recorded; }
  // The most objects alive at once, as the header counts them.
  int objectCount() const { return static_cast<int>(objectTable.size()); }

 private:
  void add(std::uint16_t function, std::vector<std::int16_t> params);
  // Unless the tool is the one in use: creates it, selects it and deletes
  // the one it replaces.
  void useObject(int& slot, std::optional<std::vector<std::int16_t>>& written, std::uint16_t create,
                 const std::vector<std::int16_t>& params);
  int freeSlot();

  std::vector<MetaRecord> recorded;
  std::vector<bool> objectTable;  // the object table: which entries are in use
  HPEN pen;
  HBRUSH brush;
  std::string fontFace = "sans-serif";
  int fontSize = 12;
  // The parameters of the pen, the brush and the font in use, as they were written.
  std::optional<std::vector<std::int16_t>> writtenPen, writtenBrush, writtenFont;
  int penSlot = -1, brushSlot = -1, fontSlot = -1;
  std::optional<COLORREF> textColor;  // as last written
  bool transparent = false;
};

// The records as a placeable metafile: the placeable header with the
// bounding box (0, 0)-(cx, cy), the metafile header, the records and the
// end record, all little-endian.
std::vector<unsigned char> PlaceableMetafile(const MetafileDC& dc, int cx, int cy);

/*
 * Records drawing calls as metafile records and writes them out as the bytes of a placeable
 * metafile. Each call on MetafileDC appends to one list, with the parameters in the order the
 * format stores them, mostly the reverse of the call's. Pens, brushes and fonts go through
 * useObject, which writes records only when the parameters differ from those last written.
 * PlaceableMetafile then measures the list first, because the header in front of the records
 * states their total and largest size.
 */
#include "platform/metafile.h"

#include <algorithm>

namespace {

constexpr std::int16_t kPenSolid = 0, kPenNull = 5;
constexpr std::int16_t kBrushSolid = 0, kBrushNull = 1;

// Clamps instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536 and throw
// the point to the other side.
std::int16_t Word(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }
// LowWord and HighWord keep the bits and do not clamp, so a colour such as 0x00FF8040 splits into
// 0x8040 and 0x00FF and can be joined again.
std::int16_t LowWord(std::uint32_t v) { return static_cast<std::int16_t>(v & 0xFFFF); }
std::int16_t HighWord(std::uint32_t v) { return static_cast<std::int16_t>(v >> 16); }
// Bytes i and i + 1 of the text as a little-endian word, zero past its end.
std::uint32_t BytePair(const std::string& text, std::size_t i) {
  const auto at = [&text](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
  // "AB" gives 0x4241; a lone "C" gives 0x0043.
  return at(i) | (at(i + 1) << 8);
}

// A null handle draws nothing, as a null pen or a hollow brush does.
std::vector<std::int16_t> PenParams(const HPEN& pen) {
  // A pen of another style than Solid is also written as a null pen.
  if (!pen || pen->style != PenStyle::Solid) return {kPenNull, 0, 0, 0, 0};
  return {kPenSolid, Word(pen->width), 0, LowWord(pen->color), HighWord(pen->color)};
}
std::vector<std::int16_t> BrushParams(const HBRUSH& brush) {
  if (!brush) return {kBrushNull, 0, 0, 0};
  return {kBrushSolid, LowWord(brush->color), HighWord(brush->color), 0};
}

// The font's record: the character height, a normal weight, the default
// character set and the face name.
std::vector<std::int16_t> FontParams(const std::string& face, int pixelSize) {
  // The character set shares its word with another byte field and sits in the high byte, hence the
  // shift.
  constexpr std::int16_t kNormalWeight = 400, kDefaultCharset = 1 << 8;
  // The negative height asks for the height of the characters rather than of the line cell, so 12
  // pixels are written as -12.
  std::vector<std::int16_t> params = {Word(-pixelSize), 0, 0, 0, kNormalWeight, 0, kDefaultCharset, 0, 0};
  // One byte is held back so that the padded name ends in a zero even when the face is cut.
  const std::string name = face.substr(0, kFaceNameBytes - 1);
  for (int i = 0; i < kFaceNameBytes; i += 2) params.push_back(LowWord(BytePair(name, i)));
  return params;
}

void Put16(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutPlaceableHeader(std::vector<unsigned char>& out, int cx, int cy) {
  const std::uint16_t words[10] = {static_cast<std::uint16_t>(kPlaceableKey & 0xFFFF), static_cast<std::uint16_t>(kPlaceableKey >> 16), 0, 0, 0,
                                   static_cast<std::uint16_t>(Word(cx)), static_cast<std::uint16_t>(Word(cy)),
                                   kMetaUnitsPerInch, 0, 0};
  // The checksum is the XOR of the ten words before it. For a 100 by 50 picture they combine to
  // 0x5727. It is written last and makes the header 22 bytes.
  std::uint16_t checksum = 0;
  for (std::uint16_t w : words) {
    checksum ^= w;
    Put16(out, w);
  }
  Put16(out, checksum);
}

void PutRecord(std::vector<unsigned char>& out, const MetaRecord& r) {
  Put32(out, r.size());
  Put16(out, r.function);
  for (std::int16_t p : r.params) Put16(out, static_cast<std::uint16_t>(p));
}

}  // namespace

void MetafileDC::add(std::uint16_t function, std::vector<std::int16_t> params) {
  recorded.push_back(MetaRecord{function, std::move(params)});
}

// Takes the lowest free entry, as a reader of the file does. Create records carry no index, so
// both sides must number objects by the same rule or later selects would pick the wrong one.
int MetafileDC::freeSlot() {
  const auto it = std::find(objectTable.begin(), objectTable.end(), false);
  if (it != objectTable.end()) {
    *it = true;
    return static_cast<int>(it - objectTable.begin());
  }
  objectTable.push_back(true);
  return static_cast<int>(objectTable.size()) - 1;
}

// The new object is created and selected before the old one is deleted, so the object in use is
// never the one removed. With pen, brush and font in entries 0, 1 and 2, a new pen takes 3 and
// frees 0, and the next change of any tool takes 0. The table therefore never grows beyond four
// entries.
void MetafileDC::useObject(int& slot, std::optional<std::vector<std::int16_t>>& written, std::uint16_t create,
                           const std::vector<std::int16_t>& params) {
  // An empty optional equals no parameters, so the first use of a tool is always written.
  if (written == params) return;
  add(create, params);
  const int made = freeSlot();
  add(META_SELECTOBJECT, {static_cast<std::int16_t>(made)});
  if (slot >= 0) {
    add(META_DELETEOBJECT, {static_cast<std::int16_t>(slot)});
    objectTable[static_cast<std::size_t>(slot)] = false;
  }
  slot = made;
  written = params;
}

void MetafileDC::setWindowExt(int cx, int cy) { add(META_SETWINDOWEXT, {Word(cy), Word(cx)}); }

HPEN MetafileDC::selectPen(HPEN p) {
  // After the swap p holds the former pen, which is returned so that the caller can select it
  // again.
  std::swap(pen, p);
  useObject(penSlot, writtenPen, META_CREATEPENINDIRECT, PenParams(pen));
  return p;
}

HBRUSH MetafileDC::selectBrush(HBRUSH b) {
  std::swap(brush, b);
  useObject(brushSlot, writtenBrush, META_CREATEBRUSHINDIRECT, BrushParams(brush));
  return b;
}

void MetafileDC::setPixel(int x, int y, COLORREF color) { add(META_SETPIXEL, {LowWord(color), HighWord(color), Word(y), Word(x)}); }
void MetafileDC::moveTo(int x, int y) { add(META_MOVETO, {Word(y), Word(x)}); }
void MetafileDC::lineTo(int x, int y) { add(META_LINETO, {Word(y), Word(x)}); }
void MetafileDC::ellipse(int left, int top, int right, int bottom) {
  add(META_ELLIPSE, {Word(bottom), Word(right), Word(top), Word(left)});
}
void MetafileDC::rectangle(int left, int top, int right, int bottom) {
  add(META_RECTANGLE, {Word(bottom), Word(right), Word(top), Word(left)});
}

// Only remembers the font; its records are written by the next drawText, so a font that no text
// uses leaves no trace.
void MetafileDC::setFont(const std::string& face, int pixelSize) {
  fontFace = face;
  fontSize = pixelSize;
}

void MetafileDC::drawText(const RECT& box, const std::string& text, COLORREF color) {
  useObject(fontSlot, writtenFont, META_CREATEFONTINDIRECT, FontParams(fontFace, fontSize));
  // Background mode and text colour stay in force for the reader, so they are written only at the
  // first text and, for the colour, on a change.
  if (!transparent) add(META_SETBKMODE, {kTransparentBackground});
  transparent = true;
  if (textColor != color) add(META_SETTEXTCOLOR, {LowWord(color), HighWord(color)});
  textColor = color;
  // The length is stored in a signed 16-bit word, which bounds the text at 32767 bytes.
  const std::string shown = text.substr(0, 32767);
  std::vector<std::int16_t> params = {Word((box.top + box.bottom) / 2), Word((box.left + box.right) / 2), static_cast<std::int16_t>(shown.size()),
                                      kTextClipped, box.left, box.top, box.right, box.bottom};
  // Two bytes go into each word, and a text of odd length is padded with a zero byte that the
  // stored length does not count.
  for (std::size_t i = 0; i < shown.size(); i += 2) params.push_back(LowWord(BytePair(shown, i)));
  add(META_EXTTEXTOUT, std::move(params));
}

std::vector<unsigned char> PlaceableMetafile(const MetafileDC& dc, int cx, int cy) {
  const MetaRecord end{META_EOF, {}};
  // Sizes count 16-bit words and leave out the placeable header. A single moveTo of 5 words gives
  // 9 + 5 + 3 = 17 words with a largest record of 5, and 22 + 34 = 56 bytes in all.
  std::uint32_t words = kMetaHeaderWords + end.size(), largest = end.size();
  for (const MetaRecord& r : dc.records()) {
    words += r.size();
    largest = std::max(largest, r.size());
  }
  std::vector<unsigned char> out;
  out.reserve(kPlaceableHeaderBytes + 2 * static_cast<std::size_t>(words));
  PutPlaceableHeader(out, cx, cy);
  Put16(out, 1);  // a metafile in memory
  Put16(out, kMetaHeaderWords);
  Put16(out, 0x0300);
  Put32(out, words);
  // The object table never shrinks, so its size is the highest number of entries needed at one
  // time.
  Put16(out, static_cast<std::uint32_t>(dc.objectCount()));
  Put32(out, largest);
  Put16(out, 0);
  for (const MetaRecord& r : dc.records()) PutRecord(out, r);
  PutRecord(out, end);
  return out;
}

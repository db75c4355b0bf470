// The drawing records beyond the clipboard's: a text's records as the format
// lays them out, the records played back as shapes (tools followed through
// the object table, runs of segments joined, outlines inside their boxes),
// and the SVG drawing written from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/metafile.h"
#include "platform/metafileplay.h"
#include "platform/svgpicture.h"

namespace {

using Params = std::vector<std::int16_t>;

// The shapes as one line of text each, to compare with tables.
class ShapeLog : public MetafileShapes {
 public:
  std::vector<std::string> lines;
  void rectangle(double x, double y, double w, double h, const ShapeStyle& s) override {
    lines.push_back("rect " + N(x) + " " + N(y) + " " + N(w) + " " + N(h) + Style(s));
  }
  void ellipse(double cx, double cy, double rx, double ry, const ShapeStyle& s) override {
    lines.push_back("ellipse " + N(cx) + " " + N(cy) + " " + N(rx) + " " + N(ry) + Style(s));
  }
  // The stroke is passed by reference and not as an optional, so a polyline line always names a
  // pen; a run drawn with the null pen must therefore never arrive here, and the cases expect no
  // line at all for it.
  void polyline(const std::vector<ShapePoint>& points, const ShapeStroke& stroke) override {
    std::string line = "polyline";
    for (const ShapePoint& p : points) line += " " + N(p.x) + "," + N(p.y);
    lines.push_back(line + " pen " + std::to_string(stroke.color) + "/" + std::to_string(stroke.width));
  }
  void text(const ShapeText& t) override {
    lines.push_back("text " + t.text + " in " + std::to_string(t.box.left) + "," + std::to_string(t.box.top) + "," +
                    std::to_string(t.box.right) + "," + std::to_string(t.box.bottom) + " " + t.face + " " +
                    std::to_string(t.pixelSize) + "px colour " + std::to_string(t.color));
  }

 private:
  // std::to_string writes six decimals, so trailing zeros go first and then a point left bare:
  // 1.500000 becomes "1.5", 10.000000 becomes "10." and then "10". The point stops the erasing,
  // which keeps the zeros of the whole part.
  static std::string N(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  // A stroke or fill that is absent prints as "none", which keeps it apart from black, whose
  // colour prints as 0.
  static std::string Style(const ShapeStyle& s) {
    return std::string(" pen ") + (s.stroke ? std::to_string(s.stroke->color) + "/" + std::to_string(s.stroke->width) : "none") +
           " fill " + (s.fill ? std::to_string(*s.fill) : "none");
  }
};

std::vector<std::string> Played(const std::vector<MetaRecord>& records) {
  ShapeLog log;
  PlayMetafile(records, log);
  return log.lines;
}

// RGB puts red in the lowest byte, so in the expected lines these two appear as the decimal
// numbers 255 and 65280.
const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);

TEST(MetafileTextTest, ATextIsItsFontBackgroundModeColourAndClippedTextRecords) {
  MetafileDC dc;
  dc.setFont("DejaVu Sans", 13);
  dc.drawText(RECT{10, 20, 50, 40}, "1.5", kRed);
  dc.drawText(RECT{0, 0, 8, 8}, "ab", kRed);
  const std::vector<MetaRecord>& r = dc.records();
  // The first text takes five records (font, selection, background mode, colour, text) and the
  // second only its text record, as its font and colour are already in effect.
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0].function, META_CREATEFONTINDIRECT);
  // -13: a character height; weight 400; the default character set; the
  // face's bytes two to a word, low byte first, padded with zeros to 32
  // (as python3 packs b"DejaVu Sans".ljust(32, b"\0")).
  const Params font = {-13, 0, 0, 0, 400, 0, 0x0100, 0, 0, 0x6544, 0x616A, 0x7556, 0x5320, 0x6E61, 0x0073, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(r[0].params, font);
  EXPECT_EQ(r[1].function, META_SELECTOBJECT);
  EXPECT_EQ(r[2].function, META_SETBKMODE);
  EXPECT_EQ(r[2].params, Params{1});
  EXPECT_EQ(r[3].function, META_SETTEXTCOLOR);
  // A colour takes two words, the low one first: red is 0x0000FF, hence 0x00FF and then 0.
  EXPECT_EQ(r[3].params, (Params{0x00FF, 0}));
  EXPECT_EQ(r[4].function, META_EXTTEXTOUT);
  // y, x (the box's centre), the count, clipped, the box, "1." and "5".
  EXPECT_EQ(r[4].params, (Params{30, 30, 3, 4, 10, 20, 50, 40, 0x2E31, 0x0035}));
  // The same font and colour are not written again.
  EXPECT_EQ(r[5].function, META_EXTTEXTOUT);
  // The centre of 0,0,8,8 is 4,4, and the two letters share one word with the first in the low
  // byte: 'a' is 0x61 and 'b' 0x62, giving 0x6261.
  EXPECT_EQ(r[5].params, (Params{4, 4, 2, 4, 0, 0, 8, 8, 0x6261}));
}

TEST(MetafileTextTest, AFaceLongerThanTheRecordHoldsIsCutShortAndEndsInZero) {
  MetafileDC dc;
  dc.setFont(std::string(40, 'A'), 10);
  dc.drawText(RECT{0, 0, 1, 1}, "x", 0);
  const Params& font = dc.records()[0].params;
  // Nine words describe the font and sixteen hold the 32 bytes of the face, whatever the length of
  // the name given.
  ASSERT_EQ(font.size(), 9u + 16u);
  // Words 0 to 14 of the face carry letters 1 to 30; the last word has letter 31 in its low byte
  // and the closing zero in its high byte.
  EXPECT_EQ(font[9 + 14], 0x4141);
  EXPECT_EQ(font[9 + 15], 0x0041) << "31 letters and the zero";
}

struct PlayCase {
  const char* what;
  std::vector<MetaRecord> records;
  std::vector<std::string> shapes;
};

// Parameters are the style (0 is solid, 5 in NullPen is no line), the width as an x, y pair of
// which y stays 0, and the colour split low word first. The casts keep the bits: green's low word
// 0xFF00 is stored as a negative number.
MetaRecord Pen(int width, COLORREF c) {
  return {META_CREATEPENINDIRECT, {0, static_cast<std::int16_t>(width), 0, static_cast<std::int16_t>(c & 0xFFFF), static_cast<std::int16_t>(c >> 16)}};
}
MetaRecord NullPen() { return {META_CREATEPENINDIRECT, {5, 0, 0, 0, 0}}; }
MetaRecord Brush(COLORREF c) { return {META_CREATEBRUSHINDIRECT, {0, static_cast<std::int16_t>(c & 0xFFFF), static_cast<std::int16_t>(c >> 16), 0}}; }
MetaRecord Select(int i) { return {META_SELECTOBJECT, {static_cast<std::int16_t>(i)}}; }
MetaRecord Delete(int i) { return {META_DELETEOBJECT, {static_cast<std::int16_t>(i)}}; }
// This and the helpers below take x before y, or left, top, right, bottom, and turn them into the
// order of the record, which is the reverse. Cases can then be written in the usual order.
MetaRecord MoveTo(int x, int y) { return {META_MOVETO, {static_cast<std::int16_t>(y), static_cast<std::int16_t>(x)}}; }
MetaRecord LineTo(int x, int y) { return {META_LINETO, {static_cast<std::int16_t>(y), static_cast<std::int16_t>(x)}}; }
MetaRecord Ellipse(int l, int t, int r, int b) {
  return {META_ELLIPSE, {static_cast<std::int16_t>(b), static_cast<std::int16_t>(r), static_cast<std::int16_t>(t), static_cast<std::int16_t>(l)}};
}

// Objects get table entries in order of creation, so Select(0) and Select(1) name the first and
// second tool made. Deleting entry 0 frees it for the width 3 pen, which the next Select(0) must
// find. With nothing selected, lines are black and one pixel wide. In the outline case the box
// 0,0,10,6 has radii 5 and 3, and half the pen's width of 2 comes off each, leaving 4 and 2.
TEST(PlayMetafileTest, ShapesComeOutWithTheToolsInEffect) {
  const std::string red = std::to_string(kRed), green = std::to_string(kGreen);
  const std::vector<PlayCase> cases = {
      {"segments in one pen are one polyline through the pixels' centres",
       {Pen(2, kRed), Select(0), MoveTo(1, 1), LineTo(5, 1), LineTo(5, 9)},
       {"polyline 1.5,1.5 5.5,1.5 5.5,9.5 pen " + red + "/2"}},
      {"a new pen starts a new run where the last one ended",
       {Pen(1, kRed), Select(0), Pen(1, kGreen), MoveTo(0, 0), LineTo(2, 0), Select(1), LineTo(4, 0), Select(0), LineTo(6, 0)},
       {"polyline 0.5,0.5 2.5,0.5 pen " + red + "/1", "polyline 2.5,0.5 4.5,0.5 pen " + green + "/1",
        "polyline 4.5,0.5 6.5,0.5 pen " + red + "/1"}},
      {"a move starts a new run", {MoveTo(0, 0), LineTo(1, 1), MoveTo(5, 5), LineTo(6, 6)},
       {"polyline 0.5,0.5 1.5,1.5 pen 0/1", "polyline 5.5,5.5 6.5,6.5 pen 0/1"}},
      {"the null pen draws no line, and an ellipse of it fills its whole box",
       {NullPen(), Select(0), Brush(kGreen), Select(1), MoveTo(0, 0), LineTo(9, 9), Ellipse(8, 18, 12, 22)},
       {"ellipse 10 20 2 2 pen none fill " + green}},
      {"an outline runs inside the box", {Pen(2, kRed), Select(0), Brush(kGreen), Select(1), Ellipse(0, 0, 10, 6)},
       {"ellipse 5 3 4 2 pen " + red + "/2 fill " + green}},
      {"a deleted entry is taken by the next object",
       {Pen(1, kRed), Select(0), Brush(kGreen), Select(1), Delete(0), Pen(3, kGreen), Select(0), MoveTo(0, 0), LineTo(1, 0)},
       {"polyline 0.5,0.5 1.5,0.5 pen " + green + "/3"}},
      {"a pixel is a filled square", {{META_SETPIXEL, {0x00FF, 0, 7, 3}}}, {"rect 3 7 1 1 pen none fill " + red}},
      {"records too short are passed over",
       {{META_ELLIPSE, {1, 2}}, {META_LINETO, {1}}, {META_SELECTOBJECT, {}}, {META_SELECTOBJECT, {9}}, {META_EXTTEXTOUT, {0, 0, 40}}},
       {}},
      {"a text with fewer bytes than its count keeps those it has",
       {{META_EXTTEXTOUT, {5, 6, 9, 4, 1, 2, 11, 12, 0x6948}}},
       {"text Hi in 1,2,11,12 sans-serif 12px colour 0"}},
  };
  // Each case is played into a fresh log, so no tool or position carries over to the next; the
  // short-record case passes only when nothing at all is drawn.
  for (const PlayCase& c : cases) EXPECT_EQ(Played(c.records), c.shapes) << c.what;
}

// The writer and the player are checked against each other: the height is stored negative and must
// return as 15, and the eight characters are packed two to a word.
TEST(PlayMetafileTest, ATextComesBackWithItsFontColourAndBox) {
  MetafileDC dc;
  dc.setFont("Noto Sans", 15);
  dc.drawText(RECT{100, 200, 160, 220}, "-2.5E+00", kGreen);
  EXPECT_EQ(Played(dc.records()), std::vector<std::string>{"text -2.5E+00 in 100,200,160,220 Noto Sans 15px colour " + std::to_string(kGreen)});
}

TEST(SvgPictureTest, TheDrawingHoldsTheShapesInOrderWithTheirColours) {
  MetafileDC dc;
  dc.setWindowExt(40, 30);
  dc.selectBrush(CreateSolidBrush(RGB(0, 0, 0)));
  dc.selectPen(CreatePen(PenStyle::Null, 1, 0));
  dc.rectangle(0, 0, 40, 30);
  dc.selectBrush(CreateSolidBrush(RGB(255, 0, 0)));
  // Equal radii are written as a circle: the box 9,9,13,13 has its centre at 11,11 and radius 2.
  // The next box, 4 by 2, has unequal ones and stays an ellipse.
  dc.ellipse(9, 9, 13, 13);
  dc.ellipse(0, 0, 4, 2);
  dc.selectPen(CreatePen(PenStyle::Solid, 1, RGB(255, 255, 255)));
  // Line ends move to the pixels' centres, so 0,15 to 39,15 is written as 0.5,15.5 to 39.5,15.5,
  // while the filled shapes above keep their whole coordinates.
  dc.moveTo(0, 15);
  dc.lineTo(39, 15);
  // The face and the text both hold characters that XML reserves, so the two places, an attribute
  // and the element's content, are each checked for escaping. The text stands at 10,5, the centre
  // of its box.
  dc.setFont("A&B", 12);
  dc.drawText(RECT{0, 0, 20, 10}, "<1>", RGB(0, 0, 255));
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"40\" height=\"30\" viewBox=\"0 0 40 30\">\n"
      "<rect x=\"0\" y=\"0\" width=\"40\" height=\"30\" fill=\"#000000\"/>\n"
      "<circle cx=\"11\" cy=\"11\" r=\"2\" fill=\"#ff0000\"/>\n"
      "<ellipse cx=\"2\" cy=\"1\" rx=\"2\" ry=\"1\" fill=\"#ff0000\"/>\n"
      "<polyline points=\"0.5,15.5 39.5,15.5\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"1\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\"/>\n"
      "<text x=\"10\" y=\"5\" font-family=\"A&amp;B\" font-size=\"12px\" fill=\"#0000ff\" text-anchor=\"middle\" "
      "dominant-baseline=\"central\" xml:space=\"preserve\">&lt;1&gt;</text>\n"
      "</svg>\n";
  EXPECT_EQ(SvgPicture(dc.records(), 40, 30), expected);
}

}  // namespace

/*
 * Replays metafile records into SVG markup held in one string. SvgPicture writes the opening tag,
 * hands a SvgWriter to PlayMetafile, which reports the shapes through the MetafileShapes calls,
 * and then closes the tag. The order of the calls is the order of painting, so later shapes lie
 * over earlier ones.
 */
#include "platform/svgpicture.h"

#include <charconv>
#include <cstdio>

#include "platform/metafileplay.h"

namespace {

class SvgWriter : public MetafileShapes {
 public:
  explicit SvgWriter(std::string& out) : out(out) {}

  void rectangle(double x, double y, double width, double height, const ShapeStyle& style) override {
    // SVG treats a negative size as an error and draws nothing for zero.
    if (width <= 0 || height <= 0) return;
    out += "<rect";
    attribute("x", x);
    attribute("y", y);
    attribute("width", width);
    attribute("height", height);
    paint(style);
    out += "/>\n";
  }

  void ellipse(double cx, double cy, double rx, double ry, const ShapeStyle& style) override {
    if (rx <= 0 || ry <= 0) return;
    out += rx == ry ? "<circle" : "<ellipse";
    attribute("cx", cx);
    attribute("cy", cy);
    if (rx == ry) {
      attribute("r", rx);
    } else {
      attribute("rx", rx);
      attribute("ry", ry);
    }
    paint(style);
    out += "/>\n";
  }

  void polyline(const std::vector<ShapePoint>& points, const ShapeStroke& stroke) override {
    out += "<polyline points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i) out += ' ';
      number(points[i].x);
      out += ',';
      number(points[i].y);
    }
    out += "\" fill=\"none\"";
    strokeOf(stroke);
    out += "/>\n";
  }

  void text(const ShapeText& t) override {
    out += "<text";
    // Dividing by 2.0 keeps half pixels: edges 10 and 15 give 12.5. The anchor and baseline
    // attributes below centre the text on this point.
    attribute("x", (t.box.left + t.box.right) / 2.0);
    attribute("y", (t.box.top + t.box.bottom) / 2.0);
    out += " font-family=\"";
    escaped(t.face);
    out += "\" font-size=\"" + std::to_string(t.pixelSize) + "px\" fill=\"" + Hex(t.color) +
           "\" text-anchor=\"middle\" dominant-baseline=\"central\" xml:space=\"preserve\">";
    escaped(t.text);
    out += "</text>\n";
  }

 private:
  static std::string Hex(COLORREF c) {
    // Room for #, six digits and the terminating zero. Red sits in the low byte of a COLORREF, so
    // 0x0000FF comes out as #ff0000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
  }

  void number(double v) {
    char text[32];
    // to_chars ignores the locale, so the decimal separator stays a point. It writes no
    // terminating zero, hence the append up to end.
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    out.append(text, end);
  }

  void attribute(const char* name, double v) {
    out += ' ';
    out += name;
    out += "=\"";
    number(v);
    out += '"';
  }

  void strokeOf(const ShapeStroke& s) {
    out += " stroke=\"" + Hex(s.color) + "\" stroke-width=\"" + std::to_string(s.width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
  }

  void paint(const ShapeStyle& style) {
    // SVG fills with black when the attribute is absent, so "none" has to be written out; a
    // missing stroke already means none.
    out += " fill=\"" + (style.fill ? Hex(*style.fill) : std::string("none")) + '"';
    if (style.stroke) strokeOf(*style.stroke);
  }

  // Control characters have no place in XML 1.0 text; they are left out.
  void escaped(const std::string& text) {
    for (char c : text) {
      switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
          // The cast keeps bytes from 0x80 up, which a signed char would make negative, so
          // multi-byte UTF-8 characters pass whole.
          if (static_cast<unsigned char>(c) >= 0x20) out += c;
      }
    }
  }

  std::string& out;
};

}  // namespace

std::string SvgPicture(const std::vector<MetaRecord>& records, int cx, int cy) {
  const std::string w = std::to_string(cx), h = std::to_string(cy);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w +
                    "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  out.reserve(out.size() + records.size() * 64);
  SvgWriter writer(out);
  PlayMetafile(records, writer);
  out += "</svg>\n";
  return out;
}

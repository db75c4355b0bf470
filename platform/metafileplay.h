// The records of a metafile context played back as shapes, for the pictures
// drawn from them (an SVG drawing, a PDF page). The tools in effect are
// followed through the object table as a reader of the format follows them,
// and the segments drawn one after the other with one pen become one
// polyline.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/metafile.h"

// Coordinates are continuous: pixel (x, y) covers the square from (x, y) to
// (x + 1, y + 1).
struct ShapePoint {
  double x = 0, y = 0;
};

struct ShapeStroke {
  COLORREF color = 0;
  int width = 1;
  bool operator==(const ShapeStroke&) const = default;
};

struct ShapeStyle {
  std::optional<ShapeStroke> stroke;  // none for a null pen
  std::optional<COLORREF> fill;       // none for a null brush
  bool operator==(const ShapeStyle&) const = default;
};

struct ShapeText {
  RECT box;  // the text is centred in it
  std::string text;
  std::string face;
  int pixelSize = 12;
  COLORREF color = 0;
};

class MetafileShapes {
 public:
  virtual ~MetafileShapes() = default;
  // An outline runs along the inner edge of the record's box, so that the
  // shape covers the pixels the box does, as on the window.
  virtual void rectangle(double x, double y, double width, double height, const ShapeStyle& style) = 0;
  virtual void ellipse(double cx, double cy, double rx, double ry, const ShapeStyle& style) = 0;
  // Through the centres of the pixels the segments join.
  virtual void polyline(const std::vector<ShapePoint>& points, const ShapeStroke& stroke) = 0;
  virtual void text(const ShapeText& text) = 0;
};

// Records too short for what their function needs, and functions these
// pictures do not draw, are passed over.
void PlayMetafile(const std::vector<MetaRecord>& records, MetafileShapes& shapes);

/*
 * Replays metafile records as shapes handed to a MetafileShapes. The Player keeps what a device
 * context would: an object table, the pen, brush and font in use, the text colour and the current
 * position. Joined line records are gathered in a run and sent as one polyline, so whatever draws
 * another shape, moves the position or changes the pen must flush the run first to keep drawing
 * order and pen right. Records of other kinds, and those with too few parameters, are passed over.
 */
#include "platform/metafileplay.h"

#include <cstdint>
#include <variant>

namespace {

constexpr std::int16_t kNullPen = 5, kNullBrush = 1;

COLORREF Colour(std::int16_t low, std::int16_t high) {
  // The casts to unsigned 16 bits prevent sign extension: a low word of 0x8040 is negative as
  // stored and would otherwise set all the bits above it.
  return static_cast<COLORREF>(static_cast<std::uint16_t>(low)) | (static_cast<COLORREF>(static_cast<std::uint16_t>(high)) << 16);
}

// The bytes of the words from `first` on, `count` of them at most.
std::string WordBytes(const std::vector<std::int16_t>& p, std::size_t first, std::size_t count) {
  std::string bytes;
  for (std::size_t i = first; i < p.size() && bytes.size() < count; ++i) {
    const auto w = static_cast<std::uint16_t>(p[i]);
    bytes.push_back(static_cast<char>(w & 0xFF));
    // An odd count ends on the low byte, which leaves out the padding byte.
    if (bytes.size() < count) bytes.push_back(static_cast<char>(w >> 8));
  }
  return bytes;
}

// An empty stroke stands for the null pen, and an empty fill in BrushObject for the hollow brush.
struct PenObject {
  std::optional<ShapeStroke> stroke;
};
struct BrushObject {
  std::optional<COLORREF> fill;
};
struct FontObject {
  std::string face;
  int pixelSize = 12;
};
using Object = std::variant<PenObject, BrushObject, FontObject>;

Object MakeFont(const std::vector<std::int16_t>& p) {
  FontObject font;
  // The sign only tells how the height is measured, so -12 and 12 both give 12 pixels.
  font.pixelSize = p[0] < 0 ? -p[0] : p[0];
  const std::string face = WordBytes(p, 9, kFaceNameBytes);
  // The face ends at its first zero byte; without one, all the bytes read are kept.
  font.face = face.substr(0, face.find('\0'));
  return font;
}

class Player {
 public:
  explicit Player(MetafileShapes& shapes) : shapes(shapes) {}

  void play(const MetaRecord& r) {
    const std::vector<std::int16_t>& p = r.params;
    // The fixed indexes used below rely on this check. Parameters beyond the minimum, such as the
    // face name or the text box, are checked where they are read.
    if (p.size() < Needed(r.function)) return;
    switch (r.function) {
      case META_CREATEPENINDIRECT:
        create(PenObject{p[0] == kNullPen ? std::nullopt : std::optional<ShapeStroke>(ShapeStroke{Colour(p[3], p[4]), p[1]})});
        break;
      case META_CREATEBRUSHINDIRECT:
        create(BrushObject{p[0] == kNullBrush ? std::nullopt : std::optional<COLORREF>(Colour(p[1], p[2]))});
        break;
      case META_CREATEFONTINDIRECT: create(MakeFont(p)); break;
      case META_SELECTOBJECT: select(p[0]); break;
      case META_DELETEOBJECT:
        // Frees the entry for the next create. Drawing goes on unchanged if the object was
        // selected, because select() copies it.
        if (valid(p[0])) objects[static_cast<std::size_t>(p[0])].reset();
        break;
      case META_SETTEXTCOLOR: textColor = Colour(p[0], p[1]); break;
      case META_MOVETO:
        flush();
        // Records store y before x, so the parameters are read back in reverse here and in the
        // shapes below.
        position = {p[1], p[0]};
        break;
      case META_LINETO: lineTo(p[1], p[0]); break;
      case META_RECTANGLE:
        flush();
        rectangle(p[3], p[2], p[1], p[0]);
        break;
      case META_ELLIPSE:
        flush();
        ellipse(p[3], p[2], p[1], p[0]);
        break;
      case META_SETPIXEL:
        flush();
        // A pixel becomes a filled square of side 1 without an outline, whatever pen and brush are
        // selected.
        shapes.rectangle(p[3], p[2], 1, 1, ShapeStyle{std::nullopt, Colour(p[0], p[1])});
        break;
      case META_EXTTEXTOUT:
        flush();
        text(p);
        break;
      default: break;
    }
  }

  void flush() {
    // Under a null pen the points are dropped, though lineTo has still moved the position.
    if (run.size() > 1 && stroke) shapes.polyline(run, *stroke);
    run.clear();
  }

 private:
  static std::size_t Needed(std::uint16_t function) {
    switch (function) {
      case META_CREATEPENINDIRECT: return 5;
      case META_CREATEBRUSHINDIRECT: return 3;
      case META_CREATEFONTINDIRECT: return 9;
      case META_SELECTOBJECT:
      case META_DELETEOBJECT: return 1;
      case META_SETTEXTCOLOR:
      case META_MOVETO:
      case META_LINETO: return 2;
      case META_RECTANGLE:
      case META_ELLIPSE:
      case META_SETPIXEL:
      case META_EXTTEXTOUT: return 4;
      default: return 0;
    }
  }

  bool valid(std::int16_t index) const {
    // The last test rejects entries whose object was deleted.
    return index >= 0 && static_cast<std::size_t>(index) < objects.size() && objects[static_cast<std::size_t>(index)];
  }

  // An object takes the lowest free entry of the table.
  void create(Object object) {
    // Must number objects as MetafileDC::freeSlot does: with entries 0 to 3 made and 0 deleted,
    // the next object goes into 0, and the select record that follows names 0.
    for (std::optional<Object>& slot : objects)
      if (!slot) {
        slot = std::move(object);
        return;
      }
    objects.emplace_back(std::move(object));
  }

  void select(std::int16_t index) {
    if (!valid(index)) return;
    const Object& object = *objects[static_cast<std::size_t>(index)];
    if (const auto* pen = std::get_if<PenObject>(&object)) {
      // Lines gathered so far belong to the old pen and must be drawn before the stroke changes. A
      // brush or font does not affect them, so those need no flush.
      flush();
      stroke = pen->stroke;
    } else if (const auto* brush = std::get_if<BrushObject>(&object)) {
      fill = brush->fill;
    } else {
      font = std::get<FontObject>(object);
    }
  }

  // Shifts a pixel's corner to its middle, (3, 4) to (3.5, 4.5), so that a line of width 1 covers
  // whole pixels instead of straddling two rows.
  static ShapePoint Centre(int x, int y) { return {x + 0.5, y + 0.5}; }

  void lineTo(int x, int y) {
    // A run starts at the current position, which also lets lines continue after another shape has
    // flushed it. A move to (0, 0) and lines to (10, 0) and (10, 5) give one polyline of three
    // points.
    if (run.empty()) run.push_back(Centre(position.x, position.y));
    run.push_back(Centre(x, y));
    position = {x, y};
  }

  int strokeWidth() const { return stroke ? stroke->width : 0; }

  void rectangle(int left, int top, int right, int bottom) {
    // The outline is inset by half the pen width, so a stroke centred on it stays within the box.
    // Box (0, 0)-(10, 8) with width 2 gives origin (1, 1) and size 8 by 6.
    const double w = strokeWidth();
    shapes.rectangle(left + w / 2, top + w / 2, right - left - w, bottom - top - w, ShapeStyle{stroke, fill});
  }

  void ellipse(int left, int top, int right, int bottom) {
    const double w = strokeWidth();
    // Passes centre and radii rather than corners: the same box and pen give centre (5, 4) and
    // radii 4 and 3.
    shapes.ellipse((left + right) / 2.0, (top + bottom) / 2.0, (right - left - w) / 2, (bottom - top - w) / 2, ShapeStyle{stroke, fill});
  }

  void text(const std::vector<std::int16_t>& p) {
    // The four box words lie between the fixed parameters and the text, so the text starts at word
    // 8 with a box and at word 4 without.
    const bool boxed = (p[3] & kTextClipped) != 0 && p.size() >= 8;
    // A negative length counts as zero and yields an empty text.
    const std::size_t count = p[2] > 0 ? static_cast<std::size_t>(p[2]) : 0;
    ShapeText t;
    // Without a box the text is centred on its position.
    t.box = boxed ? RECT{p[4], p[5], p[6], p[7]} : RECT{p[1], p[0], p[1], p[0]};
    t.text = WordBytes(p, boxed ? 8 : 4, count);
    t.face = font.face;
    t.pixelSize = font.pixelSize;
    t.color = textColor;
    shapes.text(t);
  }

  struct Position {
    int x = 0, y = 0;
  };

  // Held by reference, so the receiver must outlive the player.
  MetafileShapes& shapes;
  std::vector<std::optional<Object>> objects;
  std::optional<ShapeStroke> stroke = ShapeStroke{0, 1};  // the defaults of a new context
  std::optional<COLORREF> fill = RGB(255, 255, 255);
  FontObject font{"sans-serif", 12};
  COLORREF textColor = 0;
  Position position;
  // Points of the polyline being gathered, starting point included; empty when no line is pending.
  std::vector<ShapePoint> run;
};

}  // namespace

void PlayMetafile(const std::vector<MetaRecord>& records, MetafileShapes& shapes) {
  Player player(shapes);
  for (const MetaRecord& r : records) player.play(r);
  // Lines at the very end have no later record to flush them and would be lost without this call.
  player.flush();
}

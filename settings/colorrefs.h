// ColorRefs: a colour value, and the named colours.
#pragma once
#include "platform/types.h"
#include "resources/colorbox.h"

// Always a colour: where no colour is given, the drawing takes an empty
// std::optional<ColorRefs> instead, so no colour is ever read before it was set.
class ColorRefs {
 public:
  COLORREF c;

  ColorRefs(const unsigned long& value) : c(static_cast<COLORREF>(value)) {}
  ColorRefs& operator=(const unsigned long& value) {
    c = static_cast<COLORREF>(value);
    return *this;
  }
  bool operator==(const ColorRefs& other) const { return c == other.c; }
  bool operator!=(const ColorRefs& other) const { return !(*this == other); }
  // The colour without its top byte.
  operator unsigned long() const { return c & 0x00FFFFFFul; }
};

inline const ColorRefs RGBWhite{0x00FFFFFFul};
inline const ColorRefs RGBRed{0x000000FFul};
inline const ColorRefs RGBBlack{0x00000000ul};
inline const ColorRefs RGBGreen{0x0000FF00ul};
inline const ColorRefs RGBBlue{0x00FF0000ul};
inline const ColorRefs RGBYellow{0x0000FFFFul};
inline const ColorRefs RGBCyan{0x00FFFF00ul};
inline const ColorRefs RGBMagenta{0x00FF00FFul};
inline const ColorRefs RGBGray{0x00808080ul};
inline const ColorRefs RGBLtGray{0x00C0C0C0ul};

// The eight named colours with their codes (the colour dialog's button
// numbers), longest name first so that a text is matched by the longest name
// it begins with.
struct NamedColor {
  int code;
  const ColorRefs* color;
  const char* name;
};
inline const NamedColor kNamedColors[] = {
    {kMagentaCode, &RGBMagenta, "MAGENTA"}, {kYellowCode, &RGBYellow, "YELLOW"}, {kBlackCode, &RGBBlack, "BLACK"},
    {kGreenCode, &RGBGreen, "GREEN"},       {kWhiteCode, &RGBWhite, "WHITE"},    {kBlueCode, &RGBBlue, "BLUE"},
    {kCyanCode, &RGBCyan, "CYAN"},          {kRedCode, &RGBRed, "RED"},
};

// ColorRefs: a colour value with a null flag, and the named colours.
#pragma once
#include "platform/types.h"
#include "resources/colorbox.h"

class ColorRefs {
 public:
  COLORREF c = 0;
  int bNull = 1;

  ColorRefs() = default;
  ColorRefs(const unsigned long& value) : c(static_cast<COLORREF>(value)), bNull(0) {}
  ColorRefs& operator=(const unsigned long& value) {
    c = static_cast<COLORREF>(value);
    bNull = 0;
    return *this;
  }
  bool operator==(const ColorRefs& other) const {
    if (bNull || other.bNull) return bNull && other.bNull;
    return c == other.c;
  }
  bool operator!=(const ColorRefs& other) const { return !(*this == other); }
  // The colour without its top byte; a null colour is an internal error.
  operator unsigned long() const;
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
inline const ColorRefs RGBNull{};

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

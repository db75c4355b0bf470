// Drawing tools as plain descriptions. A pen or brush is created once and
// shared by handle; a device context reads the description when it draws.
// Deleting a tool drops this handle's share of it.
#pragma once
#include <memory>
#include "platform/types.h"

enum class PenStyle { Solid, Null };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  COLORREF color = 0;
};

struct Brush {
  COLORREF color = 0;
};

using HPEN = std::shared_ptr<const Pen>;
using HBRUSH = std::shared_ptr<const Brush>;

inline HPEN CreatePen(PenStyle style, int width, COLORREF color) {
  return std::make_shared<const Pen>(Pen{style, width, color});
}
inline HBRUSH CreateSolidBrush(COLORREF color) {
  return std::make_shared<const Brush>(Brush{color});
}
template <class Tool>
void DeleteObject(std::shared_ptr<const Tool>& tool) {
  tool.reset();
}

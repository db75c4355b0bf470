/*
 * Keeps each choice both in the document, where the program reads it, and in the settings.
 */
#include "document/datatype.h"

#include "core/commands.h"
#include "process/scale.h"

Outcome SetDataType(Document& document, WPARAM type) {
  document.wData = static_cast<std::uint16_t>(type);
  document.ini.setdata(static_cast<int>(type));
  return {};
}

Outcome SetAngleUnit(Document& document, WPARAM unit) {
  document.ini.setdeg(static_cast<int>(unit));
  // Any unit other than IDM_DEGREES is taken as radians.
  document.degree = unit == IDM_DEGREES ? kDegree : 1.0f;
  return {};
}

Outcome ConvertAngleUnit(Document& document, float factor, WPARAM unit) {
  // The flag is only set, never cleared, so earlier unsaved changes stay marked.
  if (ConvertAngles(document.graph, factor)) document.bNeedSave = 1;
  return SetAngleUnit(document, unit);
}

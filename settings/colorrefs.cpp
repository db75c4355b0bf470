/*
 * Converts a colour to a plain number; a null one yields 0, same as black.
 */
#include "settings/colorrefs.h"

#include "core/messagebox.h"
#include "platform/messages.h"

ColorRefs::operator unsigned long() const {
  if (bNull) {
    MessageBoxBeep(0, "Internal error in Quorda.  ColorRefs object used before assigned.", "Quorda", MB_ICONSTOP);
    return 0;
  }
  return c & 0x00FFFFFFul;
}

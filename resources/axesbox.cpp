// The graphics tablet's prompt box: one line saying which axis end to pick.
#include "resources/axesbox.h"

#include "resources/dialogs.h"

DialogTemplate AxesBoxTemplate() {
  DialogTemplate d{"AxesBox", "Axes Dialog Box", 30, 30, 220, 40, {}};
  d.controls = {
      {ControlKind::Static, kAxesPromptField, "", 8, 8, 204, 24},
  };
  return d;
}

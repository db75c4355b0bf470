/*
 * Lays out the export chooser as three frames side by side, for kind, size and scale, using the
 * control ids its header shares with the code that reads them.
 */
#include "resources/exportbox.h"

#include "resources/dialogs.h"

DialogTemplate ExportBoxTemplate() {
  DialogTemplate d{"ExportBox", "Export Plot", 0, 0, 252, 52, {}};
  // The true on the PNG and 1x buttons starts a new group each, so choosing a scale leaves the
  // chosen kind alone.
  d.controls = {
      {ControlKind::GroupBox, -1, "Kind", 4, 2, 84, 48},
      RadioControl(kExportPng, "&PNG image", 10, 12, 74, true),
      RadioControl(kExportSvg, "S&VG drawing", 10, 24, 74, false),
      RadioControl(kExportPdf, "P&DF document", 10, 36, 74, false),
      {ControlKind::GroupBox, -1, "Size in pixels", 92, 2, 88, 48},
      {ControlKind::Static, -1, "Width:", 98, 14, 34, 10},
      {ControlKind::Edit, kExportWidth, "", 134, 12, 40, 12},
      {ControlKind::Static, -1, "Height:", 98, 30, 34, 10},
      {ControlKind::Edit, kExportHeight, "", 134, 28, 40, 12},
      {ControlKind::GroupBox, -1, "PNG scale", 184, 2, 64, 48},
      RadioControl(kExportScale1, "&1x", 190, 12, 50, true),
      RadioControl(kExportScale2, "&2x", 190, 24, 50, false),
      RadioControl(kExportScale4, "&4x", 190, 36, 50, false),
  };
  return d;
}

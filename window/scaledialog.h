// The Scale To dialog ("ScaleBox"): the present extent of the data on each
// axis in six fields; the extent typed there is the one the data are mapped
// onto.
#pragma once
#include "platform/types.h"
#include "process/scale.h"
#include "resources/scalebox.h"

struct Program;

// The dialog's values while it is open.
struct ScaleDlgState {
  Extent g{};  // the extent when the dialog opened
  Extent l{};  // the extent typed, field by field
};

BOOL ScaleDlgProc(Program& prog, ScaleDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Command 74: the dialog, then the view refreshed whatever it did.
LRESULT scaleToCommand(Program& prog);

// The "Edit Colors" dialog ("ColorBox"): a colour for each of the seven
// objects, a named one or an RGB text, which the colour file "quorda.rgb"
// can offer in the RGB field's list.
#pragma once
#include <string>
#include <vector>

#include "files/strings.h"
#include "platform/types.h"
#include "resources/colorbox.h"
#include "settings/colors.h"
#include "window/program.h"

// The dialog's working copies while it is open.
struct ColorDlgState {
  ColorChoices work;
  bool rgbFileRead = false;  // the colour file was read during this opening
  bool writing = false;      // the dialog is filling in its own RGB field
};

BOOL ColorDlgProc(Program& prog, ColorDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Command 171: the dialog, then the plot repainted and the zoom window told.
LRESULT colorsCommand(Program& prog);

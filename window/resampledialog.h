// The Resample Points dialog ("ResampBox"): statistics of the main graph and
// three linked fields that give the new step as units per sample, as samples
// per unit, or as a new number of points.
#pragma once
#include "document/resampling.h"
#include "platform/types.h"
#include "resources/resampbox.h"

struct Program;

// The dialog's values while it is open.
struct ResampDlgState : ResampleChoice {
  bool writing = false;  // the dialog is filling in its own fields
};

BOOL ResampDlgProc(Program& prog, ResampDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Command 68: the dialog, then the former current point made current again
// and the view refreshed (also when the dialog was cancelled).
LRESULT resampleDeltaCommand(Program& prog);

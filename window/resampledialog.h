// The Resample Points dialog ("ResampBox"): statistics of the main graph and
// three linked fields that give the new step as units per sample, as samples
// per unit, or as a new number of points.
#pragma once
#include <cstdint>

#include "platform/types.h"
#include "resources/resampbox.h"

struct Program;

// The dialog's values while it is open.
struct ResampDlgState {
  int bSorted = 0;
  std::int32_t numpoints = 0;
  float strt = 0, stp = 0;  // first and last abscissa
  float rate = 1;           // average spacing
  float newrate = 1;        // new step in units per sample, given to Resample
  float newratehz = 1;      // 1 / newrate
  std::int32_t newnumpoints = 0;
  bool writing = false;     // the dialog is filling in its own fields
};

BOOL ResampDlgProc(Program& prog, ResampDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Command 68: the dialog, then the former current point made current again
// and the view refreshed (also when the dialog was cancelled).
LRESULT resampleDeltaCommand(Program& prog);

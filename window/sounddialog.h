// The Sound Device Setup dialog ("PlayBox"): the output device by name, the
// sample rate, the sample width and the number of loops for Play Sound.
#pragma once
#include <string>

#include "platform/types.h"
#include "resources/playbox.h"

struct Program;

// What the dialog remembers between openings, for the whole run.
struct PlayDlgState {
  int frequency = kPlay11kHz;  // the rate button checked
  int numbits = kPlay8Bit;     // the width button checked
  int channels = kPlayMono;    // the channel button checked
  std::string reps = "1";
  std::string devicename;
  int devnum = -1;
  int bFirst = 1;
  unsigned numdevs = 0;  // the device count of the last listing
  bool writing = false;  // the dialog is setting the device box's text itself
};

constexpr int kLoopsLength = 5;
constexpr std::size_t kDeviceNameLength = 79;  // the name buffer holds 80 bytes with its end

BOOL PlayDlgProc(Program& prog, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

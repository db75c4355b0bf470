// Playing the graph as sound (File Play Sound), the Sound Device Setup
// command, and the sound device's notices to the main window.
#pragma once
#include "platform/types.h"

struct Program;

// Command 4: sorts the graph, converts it into `wave` and hands the samples
// to the chosen device, which plays them `reps` times while the program goes
// on. Always 0.
LRESULT playroutine(Program& prog);
// Command 170: the dialog, then repaint and zoom update.
LRESULT soundDeviceCommand(Program& prog);
// The device has played the buffer: release the header, close the device,
// empty `wave`.
LRESULT OnWaveDone(Program& prog, WPARAM device);
// The device is closed: free the block of its header and samples.
LRESULT OnWaveClose(Program& prog, WPARAM device);
// Stops a sound of this program that is still playing and releases its
// device at once.
void StopPlayback(Program& prog);

// The main window's keyboard and companion-window handlers: the keyboard
// cursor, the axis-limit edit boxes, the position box, the zoom window and
// the graphics tablet.
#pragma once
#include "window/program.h"

// Keys 61 ... 66, 241 ... 246, 251 ... 256 in edit mode.
LRESULT cursorroutine(Program& prog, WPARAM command);

// A label clicked (151, 153, 155, 157): opens the edit box over it.
LRESULT labelClickCommand(Program& prog, WPARAM command, LPARAM lParam);
// A notice from a label's edit box (152, 154, 156, 158): the label grows
// with the text; Enter sets the limit and lays the plot out again.
LRESULT labelEditCommand(Program& prog, WPARAM command, LPARAM lParam);
// WM_CTLCOLOR: the colours of the axis edit boxes.
LRESULT OnCtlColor(Program& prog, LPARAM lParam);

// The companion windows, made by their toggles; 0 when none could be made.
HWND OpenPositionBox(Program& prog);
HWND OpenZoomBox(Program& prog);

// COM1 ... COM4 (81 ... 84): connect, configure and calibrate the tablet.
LRESULT commPortCommand(Program& prog, WPARAM command);
// WM_TIMER: timers 1 ... 5 read the tablet.
LRESULT OnTabletTimer(Program& prog, WPARAM timer);
// Stops the tablet's timers and closes its port.
void DisconnectTablet(Program& prog);

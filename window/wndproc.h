// The main window: start-up, the window procedure and the command table.
#pragma once
#include <string>

#include "window/program.h"

// Creates the drawing tools and the main window, shows it and runs the
// message loop; returns the quit code.
int WinMain(Program& prog, const std::string& commandLine);
// Creates the main window without running the loop (tests drive it themselves).
HWND CreateMainWindow(Program& prog, const std::string& commandLine);

LRESULT WndProc(Program& prog, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Key translation through "MenuAccelerators" off and on again, for the
// time an edit box over a label has the keys.
void DisableAccelerator(Program& prog);
void EnableAccelerator(Program& prog);
LRESULT DoCommand(Program& prog, WPARAM command, LPARAM lParam);

// The parts of the window procedure, one file each.
LRESULT OnCreate(Program& prog);
void OnInitMenu(Program& prog);
LRESULT modeCommand(Program& prog, WPARAM command);
LRESULT OnRightButton(Program& prog, LPARAM lParam);
LRESULT zoomBoxCommand(Program& prog);
LRESULT posBoxCommand(Program& prog);
LRESULT functBoxCommand(Program& prog);
LRESULT autosortCommand(Program& prog);
// Large Data switched to `on`, as the menu shows it.
LRESULT setLargeDataCommand(Program& prog, bool on);
LRESULT largeDataCommand(Program& prog);
LRESULT mouseCommand(Program& prog);
// Help Contents, Search and Using Help open the help file as HELP_CONTENTS,
// HELP_PARTIALKEY or HELP_HELPONHELP says; context help at its own topic.
LRESULT contextHelpCommand(Program& prog);
LRESULT helpCommand(Program& prog, UINT how);
LRESULT aboutCommand(Program& prog, const char* templateName);
LRESULT OnClose(Program& prog);
LRESULT OnQueryEndSession(Program& prog);
LRESULT OnDestroy(Program& prog);
void OnPaint(Program& prog);
void OnSize(Program& prog, LPARAM lParam);

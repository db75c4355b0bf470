// The settings at work in the window: read and applied at start-up, saved
// by Save Settings, and the seven colours made into the drawing tools.
#pragma once
#include "settings/colors.h"
#include "window/program.h"

// Start-up: the settings file merged with the defaults into prog.ini, then
// the settings are ready (bIniReady); prog.iniAccess says whether the file
// may be made or rewritten on the way.
void loadSettings(Program& prog);
// Command 47, Save Settings: the current settings written to the file.
LRESULT saveSettingsCommand(Program& prog);

// Decodes the seven colour settings of prog.ini into `choices`, then applies
// them as the form below does; 1, or 0 when an RGB text is wrong.
int SetColors(Program& prog, ColorChoices& choices);
// Sets each object's colour in prog.tools and its text in prog.ini, from
// its code: a named colour, an RGB text (the dialog's field for `object`
// when `hDlg` is a dialog), or gray for anything else; then remakes the pens
// and brushes and the window background. An RGB text without three integers
// stops at its object after a message, ends the dialog and gives 0.
int SetColors(Program& prog, ColorChoices& choices, int object, HWND hDlg);

// Start-up: the colours from the settings, with a message when they fail.
void applySettingsColors(Program& prog);

// The seven drawing colours: decoded from the settings, applied to the
// drawing tools and the window background.
#pragma once
#include <array>
#include <string>

#include "platform/types.h"

struct Program;

// Objects 0 to 6: background, edited points, inserted points, selection,
// grid, function-generator curve, connecting lines.
constexpr int kColorObjectCount = 7;
// Colour codes are the colour dialog's button numbers.
constexpr int kBlackCode = 191;
constexpr int kRGBCode = 198;
constexpr int kWhiteCode = 199;
// The dialog's RGB field, with its list of the colour file's entries.
constexpr int kRGBField = 190;

// A colour code for each object, and for RGB codes the text that gives the
// colour ("255 128 0 ORANGE").
struct ColorChoices {
  std::array<int, kColorObjectCount> selection{};
  std::array<std::string, kColorObjectCount> colortext;
};

// What the main window keeps of the colours for the whole run.
struct ColorState {
  ColorChoices OK;  // the accepted codes and texts (OKselection, OKcolortext)
  int object = 0;   // the colour dialog's current object, kept across openings
  bool decodedForDialog = false;  // the dialog has once decoded the settings afresh
};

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

// The seven drawing colours: their codes and texts as the settings and the
// colour dialog keep them, and how a code becomes a colour.
#pragma once
#include <array>
#include <string>

#include <vector>

#include "files/strings.h"
#include "platform/types.h"
#include "resources/colorbox.h"
#include "settings/colorrefs.h"

// Objects 0 to 6: background, edited points, inserted points, selection,
// grid, function-generator curve, connecting lines.
constexpr int kColorObjectCount = 7;
// Colour codes are the colour dialog's button numbers (resources/colorbox.h).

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

// The message for an RGB text without three integers.
extern const char* const kIncorrectRGB;

// One object's colour setting ("193", "198 255 128 0 ORANGE") as its code,
// and for an RGB code the text behind it.
void ReadColorSetting(const std::string& setting, ColorChoices& choices, int object);

// The colour of one object's code and the name the settings keep for it;
// anything but a named colour or a good RGB text is gray. False for an RGB
// text without three integers.
struct DecodedColor {
  ColorRefs color = RGBGray;
  std::string name = "128 128 128  Gray";
};
bool DecodeColor(const ColorChoices& choices, int object, DecodedColor& out);

// The entries of a colour file: one a line, each cut at its first carriage
// return or line feed, tabs turned into blanks; the first empty line ends them.
// The system's X11 colour list has the same lines, and comment lines
// starting with "!", which `skipComments` leaves out.
std::vector<std::string> RGBFileEntries(const Strings& text, bool skipComments = false);

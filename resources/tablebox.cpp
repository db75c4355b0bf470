// The Select Note Frequencies box: a note, an octave and a scale, the
// frequency they give, and OK to paste it into the function generator.
#include "resources/tablebox.h"

#include "platform/messages.h"
#include "resources/dialogs.h"

DialogTemplate TableBoxTemplate() {
  DialogTemplate d{"TableBox", "Select Note Frequencies", 40, 30, 250, 150, {}};
  // The index of a text is its distance from the first number of its set, so the order here fixes
  // what a button means: "A", i = 9, is button 531 + 9 = 540.
  const char* notes[] = {"C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab", "A", "A#/Bb", "B"};
  const char* octaves[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
  const char* scales[] = {"American Standard Pitch", "International Pitch", "Scientific (Just) Scale"};
  d.controls.push_back({ControlKind::GroupBox, -1, "note", 4, 2, 70, 140});
  // The true for i == 0 opens a group, which keeps note, octave and scale three independent
  // choices.
  for (int i = 0; i < 12; ++i) d.controls.push_back(RadioControl(kFirstNote + i, notes[i], 10, 12 + 10 * i, 60, i == 0));
  d.controls.push_back({ControlKind::GroupBox, -1, "octave", 78, 2, 40, 110});
  // The offset from kFirstOctave is the octave itself: 502 is octave 0 and 510 octave 8, well
  // short of the scales at 521.
  for (int i = 0; i < 9; ++i) d.controls.push_back(RadioControl(kFirstOctave + i, octaves[i], 84, 12 + 10 * i, 30, i == 0));
  d.controls.push_back({ControlKind::GroupBox, -1, "scale", 122, 2, 124, 44});
  for (int i = 0; i < 3; ++i) d.controls.push_back(RadioControl(kFirstScale + i, scales[i], 128, 12 + 10 * i, 114, i == 0));
  d.controls.push_back({ControlKind::Static, -1, "frequency", 122, 54, 70, 10});
  d.controls.push_back({ControlKind::Edit, kTableFrequency, "", 122, 64, 70, 12});
  d.controls.push_back({ControlKind::DefButton, IDOK, "OK", 122, 90, 50, 14});
  d.controls.push_back({ControlKind::Button, IDCANCEL, "Cancel", 180, 90, 50, 14});
  return d;
}

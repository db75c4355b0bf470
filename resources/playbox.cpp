// The Sound Device Setup dialog: the device box on top, the three groups of
// rate, channels and resolution, the number of loops, and OK, Cancel, Help.
#include "resources/playbox.h"

#include "resources/dialogs.h"

namespace {

// `first` marks the button that opens an exclusive group. It must be true for the first button of
// each set, or choosing Mono would compete with the sampling rates.
ControlTemplate Radio(int id, const char* text, int x, int y, bool first, bool disabled = false) {
  ControlTemplate c{ControlKind::RadioButton, id, text, x, y, 56, 10};
  c.group = first;
  c.disabled = disabled;
  return c;
}

}  // namespace

// The order of the list matters: a radio button belongs to the group opened last before it, and
// the group boxes are only frames around them. Stereo starts disabled, which leaves Mono as the
// one channel choice at first. Controls numbered -1 share that number and so cannot be told apart
// by it.
DialogTemplate PlayBoxTemplate() {
  DialogTemplate d{"PlayBox", "Sound Device Setup", 40, 30, 200, 150, {}};
  d.controls = {
      {ControlKind::ComboBox, kPlayDevice, "", 8, 8, 184, 12},
      {ControlKind::GroupBox, -1, "sampling rate", 8, 28, 62, 52},
      Radio(kPlay11kHz, "11kHz", 12, 40, true),
      Radio(kPlay22kHz, "22kHz", 12, 52, false),
      Radio(kPlay44kHz, "44kHz", 12, 64, false),
      {ControlKind::GroupBox, -1, "channels", 72, 28, 62, 52},
      Radio(kPlayMono, "Mono", 76, 40, true),
      Radio(kPlayStereo, "Stereo", 76, 52, false, true),
      {ControlKind::GroupBox, -1, "resolution", 136, 28, 62, 52},
      Radio(kPlay8Bit, "8 bit", 140, 40, true),
      Radio(kPlay16Bit, "16 bit", 140, 52, false),
      {ControlKind::Static, -1, "number of loops", 8, 92, 64, 10},
      {ControlKind::Edit, kPlayLoops, "", 76, 90, 40, 12},
      {ControlKind::DefButton, IDOK, "OK", 8, 128, 56, 14},
      {ControlKind::Button, IDCANCEL, "Cancel", 72, 128, 56, 14},
      {ControlKind::Button, kPlayHelp, "Help", 136, 128, 56, 14},
  };
  return d;
}

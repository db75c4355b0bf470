// The controls the Save File As chooser adds to the platform's own: the
// kind of file to write and, for text, its column count.
#include "resources/filedialogs.h"

#include "resources/dialogs.h"

DialogTemplate FileSaveTemplate() {
  DialogTemplate d{"FileSave", "Save File As...", 0, 0, 252, 84, {}};
  d.controls = {
      {ControlKind::GroupBox, -1, "", 4, 2, 160, 80},
      {ControlKind::RadioButton, kSaveTimeStore, "SIG Time Store (TS)", 10, 10, 150, 12, true},
      {ControlKind::RadioButton, kSaveFreqStore, "SIG Freq Store (FS)", 10, 22, 150, 12},
      {ControlKind::RadioButton, kSaveWav, "WAV Sound File", 10, 34, 150, 12},
      {ControlKind::RadioButton, kSaveTab, "ASCII Text, Tab delimited", 10, 46, 150, 12},
      {ControlKind::RadioButton, kSaveComma, "ASCII Text, Comma delimited", 10, 58, 150, 12},
      {ControlKind::RadioButton, kSaveSpace, "ASCII Text, Space delimited", 10, 70, 150, 12},
      {ControlKind::GroupBox, -1, "", 168, 2, 80, 44},
      {ControlKind::RadioButton, kSaveOneColumn, "1 column", 174, 10, 68, 12, true},
      {ControlKind::RadioButton, kSaveTwoColumns, "2 columns", 174, 22, 68, 12},
      {ControlKind::RadioButton, kSaveThreeColumns, "3 columns", 174, 34, 68, 12},
  };
  return d;
}

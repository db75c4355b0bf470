/*
 * Finds a dialog template by name, ignoring case, and bundles that search with the menu and
 * accelerator searches. The templates are built once into one list, and callers receive pointers
 * into it.
 */
#include <algorithm>
#include <cctype>
#include <vector>

#include "resources/dialogs.h"
#include "resources/resources.h"

namespace {

const std::vector<DialogTemplate>& AllDialogs() {
  // Built on the first call and never changed afterwards, so pointers into it stay valid. A dialog
  // left out here cannot be found by name.
  static const std::vector<DialogTemplate> dialogs = {
      AboutBoxTemplate(),
      ToolBoxTemplate(),
      CalcBoxTemplate(),
      ResampBoxTemplate(),
      ScaleBoxTemplate(),
      FileSaveTemplate(),
      ColorBoxTemplate(),
      FunctBoxTemplate(),
      TableBoxTemplate(),
      FindBoxTemplate(),
      PlayBoxTemplate(),
      PosBoxTemplate(),
      AxesBoxTemplate(),
      ExportBoxTemplate(),
      ChannelBoxTemplate(),
  };
  return dialogs;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // toupper is undefined for negative values, hence the casts.
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace

const DialogTemplate* FindDialogTemplate(const std::string& name) {
  for (const DialogTemplate& dialog : AllDialogs())
    if (SameNameIgnoringCase(dialog.name, name)) return &dialog;
  return nullptr;
}

Resources ProgramResources() { return Resources{FindMenu, FindAccelerators, FindDialogTemplate}; }

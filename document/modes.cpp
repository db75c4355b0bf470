/*
 * Changes the editing mode and the switches together with their settings, sorting the graph where
 * Autosort asks for it.
 */
#include "document/modes.h"

#include "process/sort.h"

Outcome SetEditingMode(Document& document, unsigned mode) {
  document.graph.setmode(mode);
  document.ini.setmode(static_cast<int>(mode));
  // In Insert mode the points keep their order; switching to another mode under Autosort sorts
  // them.
  if (document.bAutoSort && mode != kInsertMode) return sortpoints(document.graph);
  return {};
}

Outcome EditModeFirst(Document& document) {
  if (document.graph.mode() == kEditMode) return {};
  return SetEditingMode(document, kEditMode);
}

Outcome SetAutoSort(Document& document, bool on) {
  document.bAutoSort = on ? 1 : 0;
  Outcome sorted;
  if (on) sorted = sortpoints(document.graph);
  document.ini.setsort(document.bAutoSort);
  return sorted;
}

void SetLargeData(Document& document, bool on) {
  document.ini.setlarge(on);
  // One argument selects the process-wide function, so this is no recursion.
  SetLargeData(on);
}

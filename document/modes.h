// The graph's editing mode and the Autosort and Large Data switches, as far
// as they touch the data: Edit and Line mode and Autosort need the points
// in order, Large Data lifts the limits of the buffers.
#pragma once
#include "core/outcome.h"
#include "document/document.h"

// The graph put in `mode` (kInsertMode, kEditMode or kLineMode), kept in
// the settings; sorted under Autosort unless it is Insert mode.
Outcome SetEditingMode(Document& document, unsigned mode);
// Edit mode unless the graph is in it already, so that what a search finds
// is the current point.
Outcome EditModeFirst(Document& document);
// Autosort switched on (and the graph sorted now) or off, kept in the settings.
Outcome SetAutoSort(Document& document, bool on);
// Large Data switched on or off, kept in the settings; every buffer of the
// process follows it from now on.
void SetLargeData(Document& document, bool on);

/*
 * Runs the extremum searches through one routine, each described by a function and a flag for
 * whether finding nothing is a failure.
 */
#include "document/extrema.h"

#include "document/modes.h"
#include "process/extrema.h"

const ExtremumSearch kGlobalMax{SelectGlobalMax, false};
const ExtremumSearch kGlobalMin{SelectGlobalMin, false};
const ExtremumSearch kNextLocalMax{SelectNextLocalMax, true};
const ExtremumSearch kNextLocalMin{SelectNextLocalMin, true};

Outcome SelectExtremum(Document& document, const ExtremumSearch& search) {
  Outcome told;
  // The search runs whatever the flag says; a global search that returns -1 is no failure and
  // stays silent.
  if (search.select(document.graph) < 0 && search.beepsWhenNone) {
    told.ok = false;
    told.beep();
  }
  return told;
}

Outcome SelectExtremumInEditMode(Document& document, const ExtremumSearch& search) {
  Outcome told = EditModeFirst(document);
  const Outcome found = SelectExtremum(document, search);
  told.append(found);
  // A failed sort on entering Edit mode fails the command even when a point was found.
  told.ok = told.ok && found.ok;
  return told;
}

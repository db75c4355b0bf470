// Scale To on the document's graph: each axis mapped linearly onto new
// limits.
#pragma once
#include <string>
#include <vector>

#include "core/outcome.h"
#include "document/document.h"
#include "process/scale.h"

// A limit as typed into one of the dialog's six fields.
float TypedLimit(const std::string& text);
// Maps the data from the extent `from` onto `to` (scaleroutine in
// process/scale.h); the data count as changed when there were points.
Outcome ScaleTo(Document& document, const Extent& to, const Extent& from);
// The dialog opened on the graph (its present extent in the fields), the
// texts typed into the fields in order (x min, x max, y min, y max, z min,
// z max; an empty or missing text leaves the field's limit) and OK pressed.
Outcome ScaleToTyped(Document& document, const std::vector<std::string>& texts);

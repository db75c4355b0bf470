// How the document's numbers are read: as rectangular or polar data, and
// the angles of polar data in degrees or radians. Choosing changes no
// stored number; the conversions change them and then choose.
#pragma once
#include "core/outcome.h"
#include "document/document.h"
#include "platform/types.h"

// kRectData or kPolarData, kept in the settings too.
Outcome SetDataType(Document& document, WPARAM type);
// IDM_DEGREES or IDM_RADIANS, kept in the settings too.
Outcome SetAngleUnit(Document& document, WPARAM unit);
// The angles (x) converted by `factor` (kRadiansToDegrees or
// kDegreesToRadians in process/scale.h), then read in `unit`; the data count
// as changed when there were points.
Outcome ConvertAngleUnit(Document& document, float factor, WPARAM unit);

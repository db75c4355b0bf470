// The records of a metafile context painted with a QPainter, smoothly, as
// a vector page shows them: the PDF picture, and the reference its tests
// compare other renderings with.
#pragma once
#include <QPainter>
#include <vector>

#include "platform/metafile.h"

// In the painter's coordinates, one unit a pixel.
void PaintRecords(QPainter& painter, const std::vector<MetaRecord>& records);

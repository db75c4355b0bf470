// The records of a metafile context as an SVG drawing: every shape in the
// order it was drawn, points as circles, each run of segments as one
// polyline, texts as text that a reader can select and search. It needs
// nothing of the desktop, so the command-line tool writes it too.
#pragma once
#include <string>
#include <vector>

#include "platform/metafile.h"

// A drawing of cx x cy pixels.
std::string SvgPicture(const std::vector<MetaRecord>& records, int cx, int cy);

// The Edit menu's flips and swaps and the Utility menu's polar conversions
// on the document's graph, sorted afterwards under Autosort.
#pragma once
#include "core/outcome.h"
#include "document/document.h"

// FlipValues along kX, kY or kZ (process/calc.h).
Outcome Flip(Document& document, const Points& axis);
// SwapAxes of the pair kSwapXY, kSwapXZ or kSwapYZ.
Outcome Swap(Document& document, const Points& pair);
// The data converted, and then taken as polar (Rect to Polar) or as
// rectangular (Polar to Rect), in the angle unit of the document.
Outcome ConvertToPolar(Document& document);
Outcome ConvertToRect(Document& document);

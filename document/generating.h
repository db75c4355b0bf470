// The generator's waveform into the document: the preview made from the
// columns and merged into the graph in the paste mode, as OK of the
// Function Generator does it.
#pragma once
#include <functional>

#include "core/graph.h"
#include "core/outcome.h"
#include "document/document.h"
#include "generator/generatormodel.h"

// Draws the preview: the former one over in the background colour (erase)
// before it is remade, then the new one.
using PreviewPainter = std::function<void(const Graph& preview, bool erase)>;

// The preview remade from the active columns (the View button); what the
// making tells is returned, and on a failure the preview is left empty.
Outcome Preview(GeneratorModel& generator, float degree, const PreviewPainter& paint = {});

// The preview remade and merged into the graph in the model's paste mode:
// sorted first, then added to the points it meets (additive), put in place
// of the points in its range (replace), put in with the points after it
// moved on by its length (insert), or put among the points
// (interdigitate). The document needs saving once points came in; Autosort
// sorts the graph after. Fails when a waveform could not be made or the
// paste mode is none of the four; the messages come in the order they are told.
Outcome Generate(Document& document, GeneratorModel& generator, const PreviewPainter& paint = {});

// Smooth and Unsmooth on the document's graph.
#pragma once
#include <functional>

#include "core/outcome.h"
#include "document/document.h"

// SmoothGraph (process/smooth.h); on success the data count as changed,
// also when the refinement itself failed (which the outcome tells).
Outcome Smooth(Document& document);
// Under Autosort the graph is sorted first, and what the sort has to tell
// goes to `sorted` before any point is erased (without `sorted` it leads
// the returned outcome); then every second point goes (UnsmoothGraph, which
// calls `eraseMarked` for each point to be deleted while it is current) and
// the data count as changed.
Outcome Unsmooth(Document& document, const std::function<void(const Graph&)>& eraseMarked = {},
                 const std::function<void(const Outcome&)>& sorted = {});

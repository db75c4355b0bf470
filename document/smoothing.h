// Smooth and Unsmooth on the document's graph.
#pragma once
#include <functional>

#include "core/outcome.h"
#include "document/document.h"

// SmoothGraph (process/smooth.h). It fails when the sort failed (then
// nothing has been done) and when the refinement failed (the graph is then
// sorted and thinned all the same). The data count as changed, and
// `changed` is set, unless the sort failed.
Outcome Smooth(Document& document, bool* changed = nullptr);
// Under Autosort the graph is sorted first, and what the sort has to tell
// goes to `sorted` before any point is erased (without `sorted` it leads
// the returned outcome); then every second point goes (UnsmoothGraph, which
// calls `eraseMarked` for each point to be deleted while it is current) and
// the data count as changed.
Outcome Unsmooth(Document& document, const std::function<void(const Graph&)>& eraseMarked = {},
                 const std::function<void(const Outcome&)>& sorted = {});

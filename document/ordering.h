// The Analysis menu's ordering checks on the document's graph: the first
// point that breaks the order of the one before it becomes current.
#pragma once
#include <functional>

#include "core/outcome.h"
#include "document/document.h"
#include "process/checks.h"

// The current point dropped, then the first hit of `test` made current
// (selectFirstHit in process/checks.h); a beep and a failure when there is
// none. A mark left over from an earlier multiple selection would make the
// hit look like part of a group: then every mark goes, and `marksCleared`
// is called for the caller to show it.
Outcome SelectFirstBreak(Document& document, const PairTest& test, HitBy hitBy,
                         const std::function<void()>& marksCleared = {});

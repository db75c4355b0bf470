/*
 * Overlays typed limits on the graph's present extent and scales from the one to the other.
 */
#include "document/scaling.h"

#include "core/numtext.h"

float TypedLimit(const std::string& text) { return atof2(text); }

Outcome ScaleTo(Document& document, const Extent& to, const Extent& from) {
  if (scaleroutine(document.graph, to, from)) document.bNeedSave = 1;
  return {};
}

Outcome ScaleToTyped(Document& document, const std::vector<std::string>& texts) {
  const Extent present = GraphExtent(document.graph);
  // An axis with nothing typed keeps these and maps onto its own limits.
  Extent typed = present;
  for (std::size_t k = 0; k < texts.size() && k < typed.size(); ++k)
    if (!texts[k].empty()) typed[k] = TypedLimit(texts[k]);
  return ScaleTo(document, typed, present);
}

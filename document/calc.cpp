#include "document/calc.h"

#include "document/datatype.h"
#include "process/calc.h"

namespace {

// What a kernel of process/calc.h told, with the data counted as changed
// when it changed them. Whatever it tells is an error, and so a failure.
template <typename Kernel, typename... Arguments>
Outcome Changing(Document& document, Kernel kernel, const Arguments&... arguments) {
  Outcome told;
  if (kernel(document.graph, arguments..., document.bAutoSort != 0, told)) document.bNeedSave = 1;
  told.ok = told.ok && told.messages.empty();
  return told;
}

}  // namespace

Outcome Flip(Document& document, const Points& axis) { return Changing(document, FlipValues, axis); }

Outcome Swap(Document& document, const Points& pair) { return Changing(document, SwapAxes, pair); }

Outcome ConvertToPolar(Document& document) {
  Outcome told = Changing(document, RectToPolar, document.degree);
  return told.append(SetDataType(document, kPolarData));
}

Outcome ConvertToRect(Document& document) {
  Outcome told = Changing(document, PolarToRect, document.degree);
  return told.append(SetDataType(document, kRectData));
}

/*
 * Remakes the generator's waveform and merges it into the document's graph. Generate calls
 * Preview, puts the waveform in x order, lets Merge combine it by paste mode and then empties the
 * preview. The order matters to Merge, whose additive mode takes the range from the first and last
 * points.
 */
#include "document/generating.h"

#include "process/align.h"
#include "process/calc.h"
#include "process/sort.h"

namespace {

float XOf(const Graph& g, std::int32_t i) { return g.getpoint(i).x; }

// The waveform merged into the graph, what there is to tell in `told`;
// false for a paste mode that is none of the four. Deleting and shifting
// take ranges of a graph sorted by x.
bool Merge(Graph& graph, Graph& tmp, int mode, float degree, Outcome& told) {
  // The range test relies on the paste constants running from kPasteAdditive to
  // kPasteInterdigitate. It precedes the empty test, so a wrong mode is reported even without a
  // waveform.
  if (mode < kPasteAdditive || mode > kPasteInterdigitate) return false;
  if (tmp.numelements() == 0) return true;
  const float pmin = XOf(tmp, tmp.GMin(kX)), pmax = XOf(tmp, tmp.GMax(kX));
  switch (mode) {
    case kPasteAdditive:
      told.append(Alignment(graph, tmp));
      calc("ADD", graph, tmp, XOf(tmp, 0), XOf(tmp, tmp.numelements() - 1), 0, kX, degree, told);
      // Leaves before the += below, which would put the waveform's own points in besides the sums.
      return true;
    case kPasteReplace:
      told.append(sortpoints(graph));
      calc("DELETE", graph, tmp, pmin, pmax, 0, kX, degree, told);
      break;
    case kPasteInsert:
      told.append(sortpoints(graph));
      // An empty graph has no largest x to end the range. A waveform from x 2 to 5 moves the
      // graph's points from 2 onward by 3.
      if (graph.numelements() > 0)
        calc("SHIFT", graph, tmp, pmin, XOf(graph, graph.GMax(kX)), pmax - pmin, kX, degree, told);
      break;
    default: break;
  }
  graph += tmp;
  told.append(graph.takeMemoryMessages());
  return true;
}

}  // namespace

Outcome Preview(GeneratorModel& generator, float degree, const PreviewPainter& paint) {
  if (paint) paint(generator.preview(), true);
  Outcome made = generator.remake(degree);
  if (paint) paint(generator.preview(), false);
  return made;
}

Outcome Generate(Document& document, GeneratorModel& generator, const PreviewPainter& paint) {
  Outcome told = Preview(generator, document.degree, paint);
  Graph& tmp = generator.preview();
  if (!tmp.issorted(kX)) told.append(Sort(tmp));
  const bool added = tmp.numelements() > 0;
  if (!Merge(document.graph, tmp, generator.paste(), document.degree, told)) {
    told.tellUnowned("Internal error: Paste mode not selected correctly in Quorda:FunctDlgProc()").ok = false;
    return told;
  }
  if (added) document.bNeedSave = 1;
  tmp.empty();
  if (document.bAutoSort) told.append(Sort(document.graph));
  return told;
}

/*
 * Turns what is typed in one of the dialog's fields into a step and hands it to Resample. A
 * ResampleChoice starts from the graph's range and count, each typed field rewrites the other two
 * forms, and only newrate reaches the graph. Resampling renumbers the points, so the current one
 * is noted before it and looked up again after.
 */
#include "document/resampling.h"

#include <algorithm>
#include <cmath>

#include "core/numtext.h"
#include "process/resample.h"
#include "process/sort.h"
#include "resources/resampbox.h"

namespace {

// Counts are 32-bit (with room for one more); a quotient of floats may be far larger.
constexpr double kLargestCount = 2147483646.0;

// Zero, negatives and NaN all fail v > 0 and become 1, so no later division by a step meets zero.
float positiveOrOne(float v) { return v > 0 ? v : 1.0f; }

// NaN and negatives give 0, and the cap leaves room for the + 1 in pointsForStep: 3e9 becomes
// 2147483646, then 2147483647.
std::int32_t truncatedCount(double v) {
  if (!(v > 0)) return 0;
  return static_cast<std::int32_t>(std::min(std::trunc(v), kLargestCount));
}

float span(const ResampleChoice& c) { return std::fabs(c.stp - c.strt); }

// Both ends count: a span of 10 at step 2 gives 5 + 1 = 6 points, at step 3 it gives 3 + 1 = 4.
std::int32_t pointsForStep(const ResampleChoice& c) { return truncatedCount(span(c) / c.newrate) + 1; }

float typedValue(const std::string& text) { return std::fabs(atof2(text)); }

void unitsPerSampleTyped(ResampleChoice& c, float value) {
  c.newrate = positiveOrOne(value);
  c.newnumpoints = pointsForStep(c);
  c.newratehz = positiveOrOne(1 / c.newrate);
}

void samplesPerUnitTyped(ResampleChoice& c, float value) {
  c.newratehz = positiveOrOne(value);
  c.newrate = positiveOrOne(1 / c.newratehz);
  c.newnumpoints = pointsForStep(c);
}

// The inverse of pointsForStep: 6 points over a span of 10 have 5 gaps, so the step is 2. A single
// point has no gap to divide by; its step is 1, and ResampleAccepted turns that count down.
void numPointsTyped(ResampleChoice& c, float value) {
  c.newnumpoints = std::max(truncatedCount(value), 1);
  c.newrate = c.newnumpoints > 1 ? span(c) / static_cast<float>(c.newnumpoints - 1) : 1.0f;
  c.newrate = positiveOrOne(c.newrate);
  c.newratehz = positiveOrOne(1 / c.newrate);
}

}  // namespace

CurrentPoint CurrentPoint::Of(const Graph& graph) { return {graph.isselected() != 0, graph.getpoint(graph.getselected())}; }

void CurrentPoint::restore(Graph& graph) const {
  if (had) graph.selectpoint(at);
}

ResampleChoice ResampleStart(const Graph& graph) {
  ResampleChoice c;
  c.bSorted = graph.issorted(kX);
  c.numpoints = graph.numelements();
  c.newnumpoints = c.numpoints;
  // Unsorted points may have their extremes anywhere, so GMin and GMax supply the indices.
  c.strt = graph.getpoint(c.bSorted ? 0 : graph.GMin(kX)).x;
  c.stp = graph.getpoint(c.bSorted ? c.numpoints - 1 : graph.GMax(kX)).x;
  c.rate = 1.0f;
  if (c.numpoints > 1) c.rate = span(c) / static_cast<float>(c.numpoints);
  c.rate = positiveOrOne(c.rate);
  c.newrate = c.rate;
  c.newratehz = 1 / c.rate;
  return c;
}

void ResampleFieldTyped(ResampleChoice& choice, int field, const std::string& text) {
  if (field == kResampUnitsPerSample) unitsPerSampleTyped(choice, typedValue(text));
  else if (field == kResampSamplesPerUnit) samplesPerUnitTyped(choice, typedValue(text));
  else if (field == kResampNewNumPoints) numPointsTyped(choice, typedValue(text));
}

// A step that is not a number passes, as the dialog has always let it.
bool ResampleAccepted(const ResampleChoice& choice) { return !(choice.newnumpoints <= 1 || choice.newrate <= 0); }

Outcome NotResampled() {
  Outcome beeped{false, {}};
  beeped.beep();
  return beeped;
}

void ResampleCancelled(Document& document, const CurrentPoint& current) {
  current.restore(document.graph);
  document.bNeedSave = 1;
}

Outcome ResampleAtStep(Document& document, float step) {
  Graph& graph = document.graph;
  const CurrentPoint current = CurrentPoint::Of(graph);
  Outcome resampled = Resample(graph, step);
  current.restore(graph);
  document.bNeedSave = 1;
  return resampled;
}

Outcome ResampleTyped(Document& document, int field, const std::string& text) {
  if (document.graph.numelements() == 0) return NotResampled();
  ResampleChoice choice = ResampleStart(document.graph);
  if (!text.empty()) ResampleFieldTyped(choice, field, text);
  if (ResampleAccepted(choice)) return ResampleAtStep(document, choice.newrate);
  ResampleCancelled(document, CurrentPoint::Of(document.graph));
  return NotResampled();
}

Outcome ResampleAtSmallestStep(Document& document) {
  if (document.graph.numelements() == 0) return NotResampled();
  return ResampleAtStep(document, GetDeltaMin(document.graph, kX));
}

// Resampling the document's graph: at its smallest step, or at a step chosen
// in the Resample dialog's three linked ways (units per sample, samples per
// unit, a new number of points). The dialog and the command-line tool both
// work out the step here, from what was typed, so that they agree.
#pragma once
#include <cstdint>
#include <string>

#include "core/outcome.h"
#include "document/document.h"

// The current point, remembered by where it stands, across a change that
// moves and renumbers the points.
struct CurrentPoint {
  bool had = false;
  Points at;

  static CurrentPoint Of(const Graph& graph);
  // The point nearest to where the current one stood becomes current again.
  void restore(Graph& graph) const;
};

// What the dialog shows and chooses: the graph's count, first and last
// abscissa (in order when sorted, else the extremes) and average spacing,
// and the new step in its three forms.
struct ResampleChoice {
  int bSorted = 0;
  std::int32_t numpoints = 0;
  float strt = 0, stp = 0;  // first and last abscissa
  float rate = 1;           // average spacing
  float newrate = 1;        // new step in units per sample, given to Resample
  float newratehz = 1;      // 1 / newrate
  std::int32_t newnumpoints = 0;
};

// What the dialog starts with for a graph of at least one point: the new
// step is the average spacing, the count stays.
ResampleChoice ResampleStart(const Graph& graph);
// The other forms follow one typed in (its number taken without its sign):
// `field` is the dialog's control (kResampUnitsPerSample,
// kResampSamplesPerUnit or kResampNewNumPoints); any other is ignored.
void ResampleFieldTyped(ResampleChoice& choice, int field, const std::string& text);
// The dialog takes a choice of at least two points and a positive step.
bool ResampleAccepted(const ResampleChoice& choice);

// Nothing resampled: a beep, and a failure.
Outcome NotResampled();
// What a cancelled Resample dialog has always left: the current point made
// current again near where it stood, and the data counted as changed.
void ResampleCancelled(Document& document, const CurrentPoint& current);
// Resamples at `step` (Resample in process/resample.h), the current point
// made current again near where it stood, and the data counted as changed
// (also when Resample refused).
Outcome ResampleAtStep(Document& document, float step);
// The dialog opened on the graph, `text` typed into `field` (an empty text
// leaves the field as it opened) and OK pressed: a choice it does not take
// only beeps, and the dialog is cancelled then. An empty graph only beeps.
Outcome ResampleTyped(Document& document, int field, const std::string& text);
// At the smallest step between neighbouring abscissas; a beep for an
// empty graph.
Outcome ResampleAtSmallestStep(Document& document);

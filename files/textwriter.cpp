#include "files/textwriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/graph.h"
#include "files/strings.h"
#include "files/textformat.h"
#include "files/wav.h"
#include "process/resample.h"
#include "process/sort.h"
#include "sound/wave.h"

namespace {

// The smallest step between x values after sorting; not positive when the
// graph has fewer than two distinct x. What the sort tells goes to `told`.
float sortedStep(Graph& grph, Outcome& told) {
  told.append(sortpoints(grph));
  return GetDeltaMin(grph, kX);
}

// A buffer that could not grow keeps the header and only the samples that
// fit, under a RIFF size that names them all.
bool wholeImage(const Strings& image) {
  return image.size() >= 8 && GetNextDWord(image.data() + 4) + 8 == static_cast<std::uint32_t>(image.size());
}

// The samples made from a graph are one channel, whatever the playback
// setting: a header naming more would promise bytes the image does not hold.
// Sound or an image the memory limit cut short (the limit has been told) is
// no WAV of the graph, and must not take the place of a file.
int writeWave(Graph& grph, Strings& sTxtBuff, const Wave& playback, Outcome& told) {
  if (!(sortedStep(grph, told) > 0)) return 0;
  Wave tmpwave;
  tmpwave.setpcmwaveformat(1, playback.getsamplerate(), playback.getnumbits(), 0);
  if (!told.passes(tmpwave.Convert(grph))) return 0;
  sTxtBuff = tmpwave;
  told.append(sTxtBuff.takeMemoryMessages());
  return wholeImage(sTxtBuff) ? 1 : 0;
}

void appendLine(Strings& sTxtBuff, const char* format, float value) {
  char line[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(line, sizeof line, format, static_cast<double>(value));
#pragma GCC diagnostic pop
  strcat(sTxtBuff, line);
}

// The buffer's memory messages come first.
int refuseText(Strings& sTxtBuff, Outcome& told) {
  told.append(sTxtBuff.takeMemoryMessages());
  told.tellUnowned("Cannot allocate enough memory when writing file");
  return 0;
}

// Resamples to the smallest step and writes the three header lines; the
// graph's format becomes the kind's SIG format with its new first x and step.
int writeSigHeader(Graph& grph, Strings& sTxtBuff, Outcome& told) {
  const float deltaxmin = sortedStep(grph, told);
  // A refused resample would leave a uniform-step header over data that are not.
  if (!(deltaxmin > 0)) return 0;
  if (!told.passes(Resample(grph, deltaxmin))) return 0;
  const DataType own = grph.getformat();
  const float first = grph.getpoint(0).x;
  grph.setformat(DetermineFormat(DataType(own.dtype, first, deltaxmin, ""), own, ' '));
  const bool ts = own.IsTS();
  appendLine(sTxtBuff, ts ? "%% DT %E\r\n" : "%% DF %E\r\n", deltaxmin);
  appendLine(sTxtBuff, ts ? "%% T0 %E\r\n" : "%% F0 %E\r\n", first);
  strcat(sTxtBuff, ts ? "(1X,E16.8)\r\n" : "(1X,E16.8,1X,E16.8)\r\n");
  told.append(sTxtBuff.takeMemoryMessages());
  return 1;
}

// One line per point, written straight into the buffer, which is sized once
// for the longest lines (within its limit). A text beyond the limit is
// written up to the last line that fits, and refused with both messages.
int writeLines(const Graph& grph, Strings& sTxtBuff, const DataType& thetype, Outcome& told) {
  const LineWriter writer(thetype);
  const std::int32_t start = sTxtBuff.size();
  const std::int64_t wanted = start + static_cast<std::int64_t>(grph.numelements()) * static_cast<std::int64_t>(writer.longestLine()) + 1;
  if (!sTxtBuff.Resize(static_cast<std::int32_t>(std::min<std::int64_t>(wanted, StringsLengthLimit())))) return refuseText(sTxtBuff, told);
  char* const text = reinterpret_cast<char*>(sTxtBuff.start());
  std::int64_t used = start;
  for (std::int32_t i = 0; i < grph.numelements(); ++i) {
    char line[512];
    char* const at = text + used;
    const bool roomy = sTxtBuff.capacity() - used > static_cast<std::int64_t>(writer.longestLine());
    const std::int64_t length = (roomy ? writer.write(at, grph.getpoint(i)) - at : writer.write(line, grph.getpoint(i)) - line);
    if (used + length >= sTxtBuff.capacity()) {
      sTxtBuff.numpoints = static_cast<std::int32_t>(used);
      // The buffer cannot pass its limit: its message comes first, then the writer's.
      sTxtBuff.Resize(static_cast<std::int32_t>(used + length + 1));
      return refuseText(sTxtBuff, told);
    }
    if (!roomy) std::memcpy(at, line, static_cast<std::size_t>(length));
    used += length;
  }
  sTxtBuff.numpoints = static_cast<std::int32_t>(used);
  return 1;
}

int buildText(Graph& grph, Strings& sTxtBuff, const Wave& playback, Outcome& told) {
  if (grph.getformat().dtype <= 0) return 0;
  sTxtBuff.empty();
  if (grph.getformat().IsWAV()) return writeWave(grph, sTxtBuff, playback, told);
  if (grph.getformat().IsSig() && !writeSigHeader(grph, sTxtBuff, told)) return 0;
  return writeLines(grph, sTxtBuff, grph.getformat(), told);
}

}  // namespace

Outcome Graph2Text(Graph& grph, Strings& sTxtBuff, const Wave& playback) {
  Outcome told;
  told.ok = buildText(grph, sTxtBuff, playback, told);
  return told;
}

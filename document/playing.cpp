/*
 * Settles the sample buffer's device and format first, then fills that buffer from the sorted
 * graph.
 */
#include "document/playing.h"

#include "platform/cursor.h"
#include "process/sort.h"
#include "sound/playback.h"

Outcome ChoosePlayFormat(Document& document, unsigned device, std::uint32_t formats) {
  Outcome outcome;
  const std::optional<MonoFormat> best = BestMonoFormat(formats);
  if (!best) {
    document.wave.cleardevnum();
    return outcome.fail("Error: sound device driver does not support any known monophonic formats");
  }
  // A negative device number means none is chosen yet; only then are the format and device set.
  if (document.wave.getdevnum() < 0) {
    Outcome told;  // a refused rate is told, and the device is chosen all the same
    document.wave.setpcmwaveformat(1, best->ratecode, best->bits, &told);
    outcome.append(told);
    document.wave.setdevnum(static_cast<int>(device));
  }
  return outcome;
}

Outcome ConvertForPlaying(Document& document) {
  const WaitCursor wait;
  Outcome outcome = sortpoints(document.graph);
  const Outcome converted = document.wave.Convert(document.graph);
  outcome.append(converted);
  // The conversion alone decides success; a failed sort only leaves its messages.
  outcome.ok = converted.ok;
  return outcome;
}

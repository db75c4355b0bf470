/*
 * Holds the process-wide Large Data switch and turns failed resizes into messages that a buffer
 * keeps until they are taken.
 */
#include "core/memblock.h"

#include <atomic>
#include <limits>
#include <utility>

namespace {

std::atomic<bool> largeData{false};

}  // namespace

void SetLargeData(bool on) { largeData = on; }

bool LargeDataOn() { return largeData; }

std::int64_t ByteLimit(std::int64_t own) { return largeData ? std::numeric_limits<std::int64_t>::max() : own; }

Outcome MemoryMessages::takeMemoryMessages() { return std::exchange(untold, Outcome{}); }

bool MemoryMessages::done(Resized status) {
  // tellUnowned leaves ok true, so the kept Outcome carries messages but no failure.
  if (status == Resized::PastLimit) untold.tellUnowned(kMemoryLimitMessage);
  if (status == Resized::NoMemory) untold.tellUnowned(kNoMemoryMessage);
  return status == Resized::Done;
}

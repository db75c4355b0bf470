#include "core/memblock.h"

#include <utility>

Outcome MemoryMessages::takeMemoryMessages() { return std::exchange(untold, Outcome{}); }

bool MemoryMessages::done(Resized status) {
  if (status == Resized::PastLimit) untold.tellUnowned(kMemoryLimitMessage);
  if (status == Resized::NoMemory) untold.tellUnowned(kNoMemoryMessage);
  return status == Resized::Done;
}

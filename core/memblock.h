// The grow-with-limit memory block under Graph, Strings and Wave: a block
// that may not pass the byte limit of the program's large buffers. A
// failure leaves the former contents as they were, and the buffer keeps its
// message for the outcome of the operation that asked for the room.
#pragma once
#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "core/outcome.h"

inline constexpr const char* kMemoryLimitMessage = "Error:  reached memory limit for 80286 code";
inline constexpr const char* kNoMemoryMessage = "Cannot allocate additional memory";

// Large Data: while it is on, the large buffers have no byte limit of their
// own and grow until memory runs out. It is one value for the process, not
// one each buffer is given, so that the graphs a command makes for its own
// steps follow the switch as the document's own buffers do. The document
// sets it when its setting changes.
void SetLargeData(bool on);
bool LargeDataOn();
// A buffer's byte limit as it stands: `own` while Large Data is off, else
// the most a block may be asked for.
std::int64_t ByteLimit(std::int64_t own);

// Exact blocks hold just what is asked; doubling blocks grow the storage
// under them by doubling, so that a buffer filled piece by piece is copied a
// few times instead of at every step.
enum class Growth { Exact, Doubling };

// What a resize came to: done, refused past the limit, or no memory to be had.
enum class Resized { Done, PastLimit, NoMemory };

// Makes the block `cells` elements long. Refused when fewer than one slot
// or more than `byteLimit` bytes are asked for; the block is then as it was.
template <class T>
Resized ResizeBlock(std::vector<T>& block, std::int64_t cells, std::int64_t byteLimit, Growth growth) {
  if (cells < 1 || cells * static_cast<std::int64_t>(sizeof(T)) > byteLimit) return Resized::PastLimit;
  const auto wanted = static_cast<std::size_t>(cells);
  try {
    if (growth == Growth::Doubling && wanted > block.capacity())
      block.reserve(std::min(std::max(wanted, 2 * block.capacity()), static_cast<std::size_t>(byteLimit) / sizeof(T)));
    block.resize(wanted);
    if (growth == Growth::Exact) block.shrink_to_fit();
  } catch (const std::bad_alloc&) {
    return Resized::NoMemory;
  }
  return Resized::Done;
}

// The memory messages of a buffer's resizes that failed, kept by the buffer
// until the operation that asked for the room takes them into its outcome,
// where the program has always told them. A buffer that is assigned,
// copied or swapped keeps its own.
class MemoryMessages {
 public:
  MemoryMessages() = default;
  MemoryMessages(const MemoryMessages&) {}
  MemoryMessages& operator=(const MemoryMessages&) { return *this; }

  // The kept messages, boxes no window owns, in the order the resizes
  // failed; none are kept after.
  Outcome takeMemoryMessages();

 protected:
  // True when the resize was done, else its message is kept.
  bool done(Resized status);

 private:
  Outcome untold;
};

// Element `index` of a block of 32-bit integers, which may be larger than
// 64 KB: the sort keeps its stack of ranges in one.
inline std::int32_t* address(std::int32_t* istack, std::int32_t index) { return istack + index; }

// The grow-with-limit memory block under Graph, Strings and Wave: a block
// that may not pass the byte limit of the program's large buffers, whose
// failures are told in the program's memory messages and leave the former
// contents as they were.
#pragma once
#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "core/messagebox.h"

inline constexpr const char* kMemoryLimitMessage = "Error:  reached memory limit for 80286 code";
inline constexpr const char* kNoMemoryMessage = "Cannot allocate additional memory";

// Exact blocks hold just what is asked; doubling blocks grow the storage
// under them by doubling, so that a buffer filled piece by piece is copied a
// few times instead of at every step.
enum class Growth { Exact, Doubling };

// Makes the block `slots` elements long. 1 on success; 0 after a message
// when fewer than one slot or more than `byteLimit` bytes are asked for, or
// the memory cannot be had.
template <class T>
int ResizeBlock(std::vector<T>& block, std::int64_t slots, std::int64_t byteLimit, Growth growth) {
  if (slots < 1 || slots * static_cast<std::int64_t>(sizeof(T)) > byteLimit) {
    ExclamationBox(0, kMemoryLimitMessage);
    return 0;
  }
  const auto wanted = static_cast<std::size_t>(slots);
  try {
    if (growth == Growth::Doubling && wanted > block.capacity())
      block.reserve(std::min(std::max(wanted, 2 * block.capacity()), static_cast<std::size_t>(byteLimit) / sizeof(T)));
    block.resize(wanted);
    if (growth == Growth::Exact) block.shrink_to_fit();
  } catch (const std::bad_alloc&) {
    ExclamationBox(0, kNoMemoryMessage);
    return 0;
  }
  return 1;
}

// Element `index` of a block of 32-bit integers, which may be larger than
// 64 KB: the sort keeps its stack of ranges in one.
inline std::int32_t* address(std::int32_t* istack, std::int32_t index) { return istack + index; }

// Caps the address space of the running (forked) test process just above
// what it already maps, so that the next large allocation fails the way it
// would on a machine out of memory. Meant for death-test children only.
#pragma once
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

// The sanitizers' allocator reports exhaustion as a fatal error instead of
// failing the allocation, so these checks only run in plain builds.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAllocationFailureTestable = false;
#else
inline constexpr bool kAllocationFailureTestable = true;
#endif

// Large blocks freed by earlier tests may still sit in the allocator's free
// lists; a fixed mapping threshold and a trim make the next large request
// ask the system for new memory, which the cap then refuses.
inline bool CapAddressSpace(std::size_t slackBytes) {
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  if (!(statm >> pages)) return false;
  const rlim_t limit = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + slackBytes;
  const rlimit cap{limit, limit};
  return setrlimit(RLIMIT_AS, &cap) == 0;
}

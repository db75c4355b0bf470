#include "platform/platform.h"

#include <cstdlib>

namespace {
Platform* current = nullptr;
}

Platform& os() {
  if (!current) std::abort();  // a program that draws or asks before it has a platform is broken
  return *current;
}

void setPlatform(Platform* platform) { current = platform; }

// Large Data on for the life of a scope, and off again after it, as every
// other test of the process expects.
#pragma once
#include "core/memblock.h"

class LargeDataScope {
 public:
  LargeDataScope() { SetLargeData(true); }
  ~LargeDataScope() { SetLargeData(false); }
  LargeDataScope(const LargeDataScope&) = delete;
  LargeDataScope& operator=(const LargeDataScope&) = delete;
};

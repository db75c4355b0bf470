// A path kept where a signal handler can read it without a lock, for the
// handler to take away what the path names: the path is complete before it
// counts. A path too long for it is not kept.
#pragma once
#include <atomic>
#include <csignal>
#include <cstring>
#include <string>

class SignalSafePath {
 public:
  void hold(const std::string& path) {
    held = 0;
    if (path.size() >= sizeof text) return;
    std::memcpy(text, path.c_str(), path.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    held = 1;
  }
  void release() { held = 0; }
  // "" when none is held; safe in a signal handler.
  const char* get() const { return held ? text : ""; }

 private:
  char text[4096] = {};
  volatile std::sig_atomic_t held = 0;
};

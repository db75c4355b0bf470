// Timers: WM_TIMER with the timer's number reaches the window's procedure.
#pragma once
#include "platform/types.h"

class TimerService {
 public:
  virtual ~TimerService() = default;
  // false when no timer could be made.
  virtual bool setTimer(HWND window, int id, int milliseconds) = 0;
  virtual void killTimer(HWND window, int id) = 0;
};

TimerService& timers();

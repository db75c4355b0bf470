// Showing an operation's outcome where the handler goes on by its success.
#pragma once
#include "core/messagebox.h"
#include "core/outcome.h"
#include "platform/types.h"

// Shows the outcome's messages owned by `owner`; 1 when it succeeded, else 0.
inline int Shown(HWND owner, const Outcome& outcome) {
  ShowOutcome(owner, outcome);
  return outcome.ok ? 1 : 0;
}

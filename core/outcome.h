// What an operation did: whether it worked, and what the program tells the
// user about it, in the order it is told. Operations below the window fill
// one in; the window shows it (ShowOutcome in core/messagebox.h).
#pragma once
#include <string>
#include <vector>

#include "core/messagebox.h"
#include "platform/messages.h"

// One thing told: a box of the style (icon and buttons, MB_ constants) with
// the text and caption, or a plain beep without a box.
struct Message {
  std::string text;
  std::string caption = szAppName;
  unsigned style = MB_ICONEXCLAMATION;
  bool beepOnly = false;
  // The internal-error boxes have never had an owner, whoever shows them.
  bool ownerless = false;

  bool operator==(const Message&) const = default;
};

struct [[nodiscard]] Outcome {
  bool ok = true;
  std::vector<Message> messages;

  // Adds a box; success is left as it is.
  Outcome& tell(std::string text, unsigned style = MB_ICONEXCLAMATION);
  // Adds a box that no window owns.
  Outcome& tellUnowned(std::string text, unsigned style = MB_ICONEXCLAMATION);
  // Adds a box and marks the operation as not done.
  Outcome& fail(std::string text, unsigned style = MB_ICONEXCLAMATION);
  // Adds a plain beep.
  Outcome& beep();
  // Adds the other's messages after these; success is left as it is.
  Outcome& append(const Outcome& other);
  // Adds a step's messages after these and tells whether the step succeeded,
  // for an operation that goes on only after a step that did.
  bool passes(const Outcome& step);

  explicit operator bool() const { return ok; }
};

// The WAV reader's refusal of a kind of file it does not read: with the
// memory-limit message, one of the two limits Large Data lifts.
inline constexpr const char* kNarrowWavMessage = "Error:  Quorda can presently only read 8 bit single channel WAV files";

// Whether the outcome told of a limit Large Data lifts, so that the user
// may be offered the switch.
bool HoldsLiftableLimit(const Outcome& outcome);

// Shows the outcome's messages owned by `owner`, for a caller that goes on
// by its success: 1 when it succeeded, else 0.
inline int Shown(HWND owner, const Outcome& outcome) {
  ShowOutcome(owner, outcome);
  return outcome.ok ? 1 : 0;
}

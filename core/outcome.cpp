/*
 * Gathers an operation's messages in the order told, beside its success flag. Every box is added
 * through tell. Of these methods only fail clears ok, so after passes returns false the caller's
 * own outcome still counts as successful.
 */
#include "core/outcome.h"

#include <algorithm>
#include <utility>

#include "core/memblock.h"

Outcome& Outcome::tell(std::string text, unsigned style) {
  Message box;
  box.text = std::move(text);
  box.style = style;
  messages.push_back(std::move(box));
  return *this;
}

Outcome& Outcome::tellUnowned(std::string text, unsigned style) {
  tell(std::move(text), style);
  messages.back().ownerless = true;
  return *this;
}

Outcome& Outcome::fail(std::string text, unsigned style) {
  ok = false;
  return tell(std::move(text), style);
}

Outcome& Outcome::beep() {
  Message plain;
  plain.beepOnly = true;
  messages.push_back(std::move(plain));
  return *this;
}

Outcome& Outcome::append(const Outcome& other) {
  messages.insert(messages.end(), other.messages.begin(), other.messages.end());
  return *this;
}

bool Outcome::passes(const Outcome& step) {
  append(step);
  return step.ok;
}

bool HoldsLiftableLimit(const Outcome& outcome) {
  // The whole text is compared, so a box with either message inside a longer text does not count.
  return std::any_of(outcome.messages.begin(), outcome.messages.end(), [](const Message& m) {
    return m.text == kMemoryLimitMessage || m.text == kNarrowWavMessage;
  });
}

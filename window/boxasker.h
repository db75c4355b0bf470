// The window's Asker: each question in a message box of the program's,
// owned by the window, its button taken as the answer.
#pragma once
#include "document/asker.h"
#include "platform/types.h"

class BoxAsker : public Asker {
 public:
  explicit BoxAsker(HWND owner) : owner(owner) {}
  Answer ask(Question question, const std::string& name) override;

 private:
  HWND owner;
};

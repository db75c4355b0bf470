// Message boxes and beeps.
#pragma once
#include <functional>
#include <string>

#include "platform/types.h"

// What a test sees when the program opens a message box, and what it answers.
struct MessageBoxRequest {
  HWND owner = 0;
  std::string text;
  std::string caption;
  unsigned style = 0;
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual int messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) = 0;
  virtual void messageBeep(unsigned type) = 0;

  // When set, message boxes are answered by the function instead of a person.
  std::function<int(const MessageBoxRequest&)> messageBoxScript;
};

MessageBoxService& messageBoxes();

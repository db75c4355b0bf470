// Help: the topics of the help file, by context number.
#pragma once
#include <string>

#include "platform/types.h"

class HelpService {
 public:
  virtual ~HelpService() = default;
  virtual bool winHelp(HWND window, const std::string& helpFile, unsigned command, unsigned long data) = 0;
};

HelpService& helpEngine();

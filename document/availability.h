// Which commands the data allows at the moment: the rule the menu grays its
// items by and the command-line tool checks before a step. Commands that
// depend on no data (and those that depend on a device) are always allowed.
#pragma once
#include "document/document.h"
#include <vector>

#include "platform/types.h"

bool CommandAvailable(const Document& document, WPARAM command);

// The commands CommandAvailable has a rule for, for the menu to gray.
const std::vector<int>& DataDependentCommands();

// The buttons most dialogs share: OK and Cancel are the platform's IDOK and
// IDCANCEL; Help carries the number of the Context Help command.
#pragma once
#include "core/commands.h"
#include "platform/messages.h"

constexpr int kHelpButton = IDM_CONTEXTHELP;

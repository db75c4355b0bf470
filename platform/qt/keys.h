// Translating Qt's keys into the virtual key codes of the key tables.
#pragma once
#include <QKeyEvent>

#include "platform/templates.h"
#include "platform/types.h"

int VirtualKeyOf(const QKeyEvent* key);
// The command the table binds to this key with its modifiers, or 0.
int CommandForKey(const AcceleratorTable& table, const QKeyEvent* key);
// Delivers a key press to the open popup (a menu), as a posted key would reach it.
void PostKeyToActivePopup(int virtualKey);

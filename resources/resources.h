// The program's resources: its menu, its two key tables and its dialog
// templates, looked up by name as the platform builds them.
#pragma once
#include <string>

#include "platform/templates.h"

const MenuTemplate& QuordaMenu();
// A command by its menu item, as a name to show: the popups it sits in
// first ("Flip Values: X"), without the key hint, a closing "..." and the
// mnemonic marks ("&&" stays, as it shows one "&"). Empty for a number no
// item has.
std::string MenuCommandName(int id);
// The item's text with the name before its key hint ("&Undo Smooth\tAtl+Bksp"),
// or its own text for an empty name.
std::string MenuTextNaming(int id, const std::string& name);
// The lookups by name, as the platform is handed them.
const MenuTemplate* FindMenu(const std::string& name);
Resources ProgramResources();
const AcceleratorTable* FindAccelerators(const std::string& name);
// Dialog names are matched without regard to case; nullptr when unknown.
const DialogTemplate* FindDialogTemplate(const std::string& name);

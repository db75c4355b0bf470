// The program's resources: its menu, its two key tables and its dialog
// templates, looked up by name as the platform builds them.
#pragma once
#include <string>

#include "platform/templates.h"

const MenuTemplate& QuordaMenu();
// The lookups by name, as the platform is handed them.
const MenuTemplate* FindMenu(const std::string& name);
Resources ProgramResources();
const AcceleratorTable* FindAccelerators(const std::string& name);
// Dialog names are matched without regard to case; nullptr when unknown.
const DialogTemplate* FindDialogTemplate(const std::string& name);

// The real platform with the program's menus, key tables and dialogs, as
// the program hands them over at start, for tests that build them without
// starting the program.
#pragma once
#include "platform/qt/qtplatform.h"
#include "resources/resources.h"

class ProgramQtPlatform : public QtPlatform {
 public:
  ProgramQtPlatform() { setResources(ProgramResources()); }
};

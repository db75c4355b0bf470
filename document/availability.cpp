/*
 * Judges a command by the point count, the data type and the angle unit. CommandAvailable settles
 * the commands that need points and hands the others to PolarAngles, whose default lets the rest
 * through. DataDependentCommands repeats the case labels of both switches, so a new rule needs an
 * entry there too.
 */
#include "document/availability.h"

#include "core/commands.h"

namespace {

bool PolarAngles(const Document& d, WPARAM command) {
  const bool polar = d.wData == kPolarData;
  // SetAngleUnit assigns exactly 1.0f for radians, so comparing floats for equality works here.
  const bool radians = d.degree == 1.0f;
  switch (command) {
    case IDM_DEGREES:
    case IDM_RADIANS: return polar;
    case IDM_RAD2DEG: return polar && radians;
    case IDM_DEG2RAD: return polar && !radians;
    case IDM_RECT2POLAR: return d.wData == kRectData;
    case IDM_POLAR2RECT: return polar;
    default: return true;
  }
}

}  // namespace

bool CommandAvailable(const Document& d, WPARAM command) {
  const long n = d.graph.numelements();
  switch (command) {
    case IDM_XLESS:
    case IDM_XEQUAL:
    case IDM_DUPLICATES:
    case IDM_COPYWAVE: return n > 1;
    case IDM_GLOBALMAX:
    case IDM_GLOBALMIN:
    case IDM_NEXTMAX:
    case IDM_NEXTMIN:
    case IDM_SAVE:
    case IDM_SAVEAS:
    case IDM_COPYTEXTTAB:
    case IDM_COPYTEXTCOMMA:
    case IDM_COPYTEXTSPACE: return n > 0;
    default: return PolarAngles(d, command);
  }
}

const std::vector<int>& DataDependentCommands() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<int> commands = {
      IDM_XLESS,    IDM_XEQUAL,        IDM_DUPLICATES,    IDM_COPYWAVE,      IDM_GLOBALMAX, IDM_GLOBALMIN,
      IDM_NEXTMAX,  IDM_NEXTMIN,       IDM_SAVE,          IDM_SAVEAS,        IDM_COPYTEXTTAB, IDM_COPYTEXTCOMMA,
      IDM_COPYTEXTSPACE, IDM_DEGREES,  IDM_RADIANS,       IDM_RAD2DEG,       IDM_DEG2RAD,   IDM_RECT2POLAR,
      IDM_POLAR2RECT};
  return commands;
}

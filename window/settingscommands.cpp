/*
 * Loads and saves the settings text and turns its colour entries into drawing tools. loadSettings
 * must have filled prog.ini before applySettingsColors runs, since the colours are decoded from
 * there. Both SetColors forms walk one table, so a decoded colour reaches prog.tools and prog.ini
 * together. Loading and saving share prog.sBuff and empty it before they fill it.
 */
#include "window/settingscommands.h"

#include "core/messagebox.h"
#include "core/outcome.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "settings/configpath.h"
#include "settings/inifile.h"
#include "window/refresh.h"

namespace {

// Where each object's colour is drawn from and its setting kept.
struct ColorObject {
  ColorRefs DrawingTools::*color;
  const std::string& (Inis::*code)() const;
  void (Inis::*set)(const std::string&);
};

// The row number is the object number given to ReadColorSetting and DecodeColor, so the rows must
// keep the order those expect.
const ColorObject kObjects[kColorObjectCount] = {
    {&DrawingTools::RGBBckgrnd, &Inis::getbackcolor, &Inis::setbackcolor},
    {&DrawingTools::RGBEdit, &Inis::geteditcolor, &Inis::seteditcolor},
    {&DrawingTools::RGBPoint, &Inis::getinsertcolor, &Inis::setinsertcolor},
    {&DrawingTools::RGBSelect, &Inis::getselcolor, &Inis::setselcolor},
    {&DrawingTools::RGBGrid, &Inis::getgridcolor, &Inis::setgridcolor},
    {&DrawingTools::RGBFunct, &Inis::getfunctcolor, &Inis::setfunctcolor},
    {&DrawingTools::RGBLine, &Inis::getlinecolor, &Inis::setlinecolor},
};

void remakeTools(Program& prog) {
  prog.tools.create();
  drawing().setBackground(prog.hwnd, prog.tools.RGBBckgrnd);
}

}  // namespace

void loadSettings(Program& prog) {
  prog.sBuff.empty();
  prog.sTmpBuff.empty();
  strcpy(prog.sBuff, kDefaultINIText);
  // The settings file's boxes have never had an owner.
  ShowOutcome(0, prog.sBuff.takeMemoryMessages());
  // Only a file that was read is put before the defaults; after a failed read sBuff holds the
  // default text alone, and the settings are filled from that.
  if (Shown(0, ReadINIFile(SettingsFilePath(prog.szINIFileName), prog.sTmpBuff, prog.iniAccess)))
    ShowOutcome(0, PutBefore(prog.sTmpBuff, prog.sBuff));
  prog.sTmpBuff.empty();
  SetDefaults(prog.ini, prog.sBuff);
  prog.bIniReady = 1;
}

LRESULT saveSettingsCommand(Program& prog) {
  Hourglass wait(prog);
  prog.sBuff.empty();
  ShowOutcome(0, ini2buff(prog.ini, prog.sBuff));
  ShowOutcome(0, WriteINIFile(SettingsFilePath(prog.szINIFileName), prog.sBuff));
  prog.sBuff.empty();
  return 0;
}

int SetColors(Program& prog, ColorChoices& choices) {
  for (int object = 0; object < kColorObjectCount; ++object)
    ReadColorSetting((prog.ini.*kObjects[object].code)(), choices, object);
  // Object -1 matches no row and there is no dialog, so the choices just read are used as they
  // are.
  return SetColors(prog, choices, -1, 0);
}

int SetColors(Program& prog, ColorChoices& choices, int object, HWND hDlg) {
  for (int i = 0; i < kColorObjectCount; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    // Only the object being edited takes its RGB text from the field; the others keep the text
    // already in choices.
    if (hDlg && i == object && choices.selection[at] == kRGBCode)
      choices.colortext[at] = CutSettingText(dialogs().getDlgItemText(hDlg, kRGBField));
    DecodedColor decoded;
    // A failure at object 3, the selection colour, leaves objects 0 to 2 changed and 3 to 6 as
    // they were.
    if (!DecodeColor(choices, i, decoded)) {
      ExclamationBox(hDlg, kIncorrectRGB);
      if (hDlg) dialogs().endDialog(hDlg, IDCANCEL);
      // The objects already set keep their new colours; the tools follow them.
      remakeTools(prog);
      return 0;
    }
    prog.tools.*kObjects[i].color = decoded.color;
    (prog.ini.*kObjects[i].set)(decoded.name);
  }
  remakeTools(prog);
  return 1;
}

void applySettingsColors(Program& prog) {
  if (SetColors(prog, prog.colors.OK))
    windowing().invalidate(prog.hwnd, true);
  else
    ExclamationBox(0, "Error modifying colors using info in INI file");
}

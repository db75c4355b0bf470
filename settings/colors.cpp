#include "settings/colors.h"

#include <algorithm>
#include <cstdlib>

#include "core/messagebox.h"
#include "core/program.h"
#include "platform/messages.h"

namespace {

// Where each object's colour is drawn from and its setting kept.
struct ColorObject {
  ColorRefs DrawingTools::*color;
  const std::string& (Inis::*code)() const;
  void (Inis::*set)(const std::string&);
};

const ColorObject kObjects[kColorObjectCount] = {
    {&DrawingTools::RGBBckgrnd, &Inis::getbackcolor, &Inis::setbackcolor},
    {&DrawingTools::RGBEdit, &Inis::geteditcolor, &Inis::seteditcolor},
    {&DrawingTools::RGBPoint, &Inis::getinsertcolor, &Inis::setinsertcolor},
    {&DrawingTools::RGBSelect, &Inis::getselcolor, &Inis::setselcolor},
    {&DrawingTools::RGBGrid, &Inis::getgridcolor, &Inis::setgridcolor},
    {&DrawingTools::RGBFunct, &Inis::getfunctcolor, &Inis::setfunctcolor},
    {&DrawingTools::RGBLine, &Inis::getlinecolor, &Inis::setlinecolor},
};

struct NamedColor {
  int code;
  const ColorRefs* color;
  const char* name;
};

const NamedColor kNamedColors[] = {
    {191, &RGBBlack, "BLACK"}, {192, &RGBRed, "RED"},   {193, &RGBGreen, "GREEN"},
    {194, &RGBBlue, "BLUE"},   {195, &RGBYellow, "YELLOW"}, {196, &RGBCyan, "CYAN"},
    {197, &RGBMagenta, "MAGENTA"}, {199, &RGBWhite, "WHITE"},
};

constexpr const char* kIncorrectRGB =
    "Incorrect RGB color specified:\n\tRGB Color formats are of the form:  R  G  B\n"
    "\twhere R, G, and B are integers between 0 and 255.";

// Three integers at the start of the text, as "%d %d %d" reads them.
bool readRGB(const std::string& text, int (&rgb)[3]) {
  const char* p = text.c_str();
  for (int& component : rgb) {
    char* end = nullptr;
    const long value = std::strtol(p, &end, 10);
    if (end == p) return false;
    component = static_cast<int>(std::clamp(value, 0L, 255L));
    p = end;
  }
  return true;
}

// Without its leading code "198" and the blanks behind it.
std::string rgbText(const std::string& code) {
  const std::string rest = code.substr(std::min<std::size_t>(3, code.size()));
  return CutSettingText(rest.substr(std::min(rest.find_first_not_of(' '), rest.size())));
}

void remakeTools(Program& prog) {
  prog.tools.create();
  os().setBackground(prog.hwnd, prog.tools.RGBBckgrnd);
}

struct Decoded {
  ColorRefs color = RGBGray;
  std::string name = "128 128 128  Gray";
};

// The colour of one object's code; false for an RGB text that is wrong.
bool decode(ColorChoices& choices, int object, bool fromField, HWND hDlg, Decoded& out) {
  const int code = choices.selection[static_cast<std::size_t>(object)];
  for (const NamedColor& named : kNamedColors)
    if (named.code == code) out = Decoded{*named.color, named.name};
  if (code != kRGBCode) return true;
  std::string& text = choices.colortext[static_cast<std::size_t>(object)];
  if (fromField) text = CutSettingText(os().getDlgItemText(hDlg, kRGBField));
  int rgb[3];
  if (!readRGB(text, rgb)) return false;
  out = Decoded{ColorRefs(static_cast<unsigned long>(RGB(rgb[0], rgb[1], rgb[2]))), text};
  return true;
}

}  // namespace

int SetColors(Program& prog, ColorChoices& choices) {
  for (int object = 0; object < kColorObjectCount; ++object) {
    const std::string& code = (prog.ini.*kObjects[object].code)();
    const std::size_t at = static_cast<std::size_t>(object);
    choices.selection[at] = DecimalValue(code);
    if (choices.selection[at] == kRGBCode) choices.colortext[at] = rgbText(code);
  }
  return SetColors(prog, choices, -1, 0);
}

int SetColors(Program& prog, ColorChoices& choices, int object, HWND hDlg) {
  for (int i = 0; i < kColorObjectCount; ++i) {
    Decoded decoded;
    if (!decode(choices, i, hDlg && i == object, hDlg, decoded)) {
      MessageBoxBeep(hDlg, kIncorrectRGB, szAppName, MB_ICONEXCLAMATION);
      if (hDlg) os().endDialog(hDlg, IDCANCEL);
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
    os().invalidate(prog.hwnd, true);
  else
    MessageBoxBeep(0, "Error modifying colors using info in INI file", szAppName, MB_ICONEXCLAMATION);
}

// The main window's menu bar, with the texts, key hints and initial states
// users know.
#include "resources/resources.h"

namespace {

MenuItem Item(const char* text, int id) { return MenuItem{text, id, false, false, false, {}}; }
MenuItem Checked(const char* text, int id) { return MenuItem{text, id, true, false, false, {}}; }
MenuItem Grayed(const char* text, int id) { return MenuItem{text, id, false, true, false, {}}; }
MenuItem Separator() { return MenuItem{"", 0, false, false, true, {}}; }
MenuItem Popup(const char* text, std::vector<MenuItem> items) { return MenuItem{text, 0, false, false, false, std::move(items)}; }

MenuItem FilePopup() {
  return Popup("&File", {
      Item("&New", 1),
      Item("&Open...", 2),
      Item("&Save\tF3", 3),
      Item("Save &As...", 12),
      Separator(),
      Popup("&Copy to Clipboard", {
          Item("&Bitmap to Clipboard", 31),
          Item("&Metafile to Clipboard", 34),
          Item("&Wave to Clipboard", 33),
          Popup("&Text to Clipboard", {
              Item("&Tab separator", 75),
              Item("&Comma separator", 76),
              Item("&Space separator", 77),
          }),
      }),
      Item("&Play Sound", 4),
      Separator(),
      Item("E&xit", 5),
  });
}

MenuItem EditPopup() {
  return Popup("&Edit", {
      Grayed("&Undo\tAtl+Bksp", 16),
      Separator(),
      Item("Cu&t\tShift+Del, Ctrl+X", 17),
      Item("&Copy\tCrtl+Ins, Ctrl+C", 18),
      Item("&Paste\tShift+Ins, Ctrl+V", 19),
      Item("C&lear\tDel", 20),
      Separator(),
      Popup("&Flip Values", {Item("&X", 231), Item("&Y", 232), Item("&Z", 233)}),
      Popup("Swap Axes", {Item("X && Y", 236), Item("X && Z", 237), Item("Y && Z", 238)}),
      Item("&Scale To...", 74),
  });
}

MenuItem UtilityPopup() {
  return Popup("&Utility", {
      Item("&Zoom Box\tAlt+Z", 40),
      Item("&Position Box\tAlt+P", 41),
      Item("&Autosort Points\tAlt+A", 43),
      Item("&Function Generator\tAlt+F", 72),
      Separator(),
      Item("Rect to Polar", 50),
      Item("Polar to Rect", 49),
      Item("Radians to Degrees", 52),
      Item("Degrees to Radians", 53),
      Separator(),
      Item("Rescale Axes", 70),
      Item("&Smooth\tAlt+S", 69),
      Item("&Unsmooth\tAlt+U", 71),
      Popup("&Resample Points", {Item("&Use deltaMin", 67), Item("&Specify delta...", 68)}),
  });
}

MenuItem ModePopup() {
  return Popup("&Mode", {
      Checked("&Insert mode\tAlt+I", 24),
      Item("&Edit mode\tAlt+E", 25),
      Item("&Line mode\tAlt+L", 26),
      Separator(),
      Item("&Degrees", 44),
      Item("&Radians", 46),
      Separator(),
      Popup("Plot Type", {Item("Rectangular", 54), Item("Polar", 55)}),
      Popup("Data Type", {Item("Rectangular", 56), Item("Polar", 57)}),
  });
}

MenuItem AnalysisPopup() {
  return Popup("&Analysis", {
      Item("X2-X1 &less than 0", 21),
      Item("X2-X1 &equal to 0", 22),
      Item("Duplicated Points", 23),
      Separator(),
      Item("Global Maximum", 161),
      Item("Global Minimum", 162),
      Item("Next Local Maximum\tAlt+X", 163),
      Item("Next Local Minimum\tAlt+N", 164),
  });
}

MenuItem SetupPopup() {
  return Popup("&Setup", {
      Item("&Colors...", 171),
      Item("&Sound Device...", 170),
      Popup("&Point Size", {Item("1", 172), Item("3", 173), Item("5", 174), Item("7", 175)}),
      Popup("&Line Width", {Item("1", 176), Item("2", 177), Item("3", 178), Item("4", 179)}),
      Separator(),
      Item("Save Settings", 47),
  });
}

MenuItem SourcePopup() {
  return Popup("S&ource", {
      Item("&Mouse", 10),
      Popup("&Graphics Tablet", {Item("COM&1", 81), Item("COM&2", 82), Item("COM&3", 83), Item("COM&4", 84)}),
  });
}

MenuItem HelpPopup() {
  return Popup("\b&Help", {
      Item("&Contents\tShift+F1", 78),
      Item("&Search for Help on...", 80),
      Item("Context Help\tF1", 14),
      Item("&How to use Help", 79),
      Separator(),
      Item("&About Quorda...", 15),
  });
}

}  // namespace

const MenuTemplate& QuordaMenu() {
  static const MenuTemplate menu{"Quorda", {FilePopup(), EditPopup(), UtilityPopup(), ModePopup(), AnalysisPopup(),
                                            SetupPopup(), SourcePopup(), HelpPopup()}};
  return menu;
}

const MenuTemplate* FindMenu(const std::string& name) { return name == QuordaMenu().name ? &QuordaMenu() : nullptr; }

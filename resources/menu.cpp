// The main window's menu bar, with the texts, key hints and initial states
// users know.
#include "core/commands.h"

#include <algorithm>

#include "resources/resources.h"

namespace {

// These helpers fill MenuItem by position: text, number, checked, grayed, separator, inner items
// and, for Radio alone, the radio mark. A member added in the middle of MenuItem would shift the
// values behind it in all five.
MenuItem Item(const char* text, int id) { return MenuItem{text, id, false, false, false, {}}; }
MenuItem Grayed(const char* text, int id) { return MenuItem{text, id, false, true, false, {}}; }
// One of an exclusive choice, shown as a radio item; none of them may be checked.
MenuItem Radio(const char* text, int id, bool checked = false) { return MenuItem{text, id, checked, false, false, {}, true}; }
// Separators and popups both carry the number 0, so 0 can never serve as a command's number.
MenuItem Separator() { return MenuItem{"", 0, false, false, true, {}}; }
MenuItem Popup(const char* text, std::vector<MenuItem> items) { return MenuItem{text, 0, false, false, false, std::move(items)}; }

MenuItem FilePopup() {
  return Popup("&File", {
      Item("&New", IDM_NEW),
      Item("&Open...", IDM_OPEN),
      Item("&Save\tF3", IDM_SAVE),
      Item("Save &As...", IDM_SAVEAS),
      Separator(),
      Popup("&Copy to Clipboard", {
          Item("&Bitmap to Clipboard", IDM_COPYBITMAP),
          Item("&Metafile to Clipboard", IDM_COPYMETAFILE),
          Item("&Wave to Clipboard", IDM_COPYWAVE),
          Popup("&Text to Clipboard", {
              Item("&Tab separator", IDM_COPYTEXTTAB),
              Item("&Comma separator", IDM_COPYTEXTCOMMA),
              Item("&Space separator", IDM_COPYTEXTSPACE),
          }),
      }),
      Item("&Export Plot...", IDM_EXPORTPLOT),
      Item("&Play Sound", IDM_PLAYSOUND),
      Separator(),
      Item("E&xit", IDM_EXIT),
  });
}

MenuItem EditPopup() {
  // Undo and Redo are the only items that start grayed. In the Swap Axes texts "&&" shows a single
  // "&"; one alone would be taken as a mnemonic mark.
  return Popup("&Edit", {
      Grayed("&Undo\tAtl+Bksp", IDM_UNDO),
      Grayed("&Redo\tCtrl+Y", IDM_REDO),
      Separator(),
      Item("Cu&t\tShift+Del, Ctrl+X", IDM_CUT),
      Item("&Copy\tCrtl+Ins, Ctrl+C", IDM_COPY),
      Item("&Paste\tShift+Ins, Ctrl+V", IDM_PASTE),
      Item("C&lear\tDel", IDM_CLEAR),
      Separator(),
      Popup("&Flip Values", {Item("&X", IDM_FLIPX), Item("&Y", IDM_FLIPY), Item("&Z", IDM_FLIPZ)}),
      Popup("Swap Axes", {Item("X && Y", IDM_SWAPXY), Item("X && Z", IDM_SWAPXZ), Item("Y && Z", IDM_SWAPYZ)}),
      Item("&Scale To...", IDM_SCALETO),
  });
}

MenuItem UtilityPopup() {
  return Popup("&Utility", {
      Item("&Zoom Box\tAlt+Z", IDM_ZOOMBOX),
      Item("&Position Box\tAlt+P", IDM_POSBOX),
      Item("&Autosort Points\tAlt+A", IDM_AUTOSORT),
      Item("&Function Generator\tAlt+F", IDM_FUNCTBOX),
      Separator(),
      Item("Rect to Polar", IDM_RECT2POLAR),
      Item("Polar to Rect", IDM_POLAR2RECT),
      Item("Radians to Degrees", IDM_RAD2DEG),
      Item("Degrees to Radians", IDM_DEG2RAD),
      Separator(),
      Item("Rescale Axes", IDM_RESCALE),
      Item("&Smooth\tAlt+S", IDM_SMOOTH),
      Item("&Unsmooth\tAlt+U", IDM_UNSMOOTH),
      Popup("&Resample Points", {Item("&Use deltaMin", IDM_RESAMPLEMIN), Item("&Specify delta...", IDM_RESAMPLEDELTA)}),
  });
}

MenuItem ModePopup() {
  // Insert mode is the only item in the whole menu bar that starts checked; the angle unit, plot
  // type and data type begin with no mark, as do the point sizes and line widths in Setup.
  return Popup("&Mode", {
      Radio("&Insert mode\tAlt+I", IDM_INSERTMODE, true),
      Radio("&Edit mode\tAlt+E", IDM_EDITMODE),
      Radio("&Line mode\tAlt+L", IDM_LINEMODE),
      Separator(),
      Radio("&Degrees", IDM_DEGREES),
      Radio("&Radians", IDM_RADIANS),
      Separator(),
      Popup("Plot Type", {Radio("Rectangular", IDM_RECTPLOT), Radio("Polar", IDM_POLARPLOT)}),
      Popup("Data Type", {Radio("Rectangular", IDM_RECTDATA), Radio("Polar", IDM_POLARDATA)}),
  });
}

MenuItem AnalysisPopup() {
  return Popup("&Analysis", {
      Item("X2-X1 &less than 0", IDM_XLESS),
      Item("X2-X1 &equal to 0", IDM_XEQUAL),
      Item("Duplicated Points", IDM_DUPLICATES),
      Separator(),
      Item("Global Maximum", IDM_GLOBALMAX),
      Item("Global Minimum", IDM_GLOBALMIN),
      Item("Next Local Maximum\tAlt+X", IDM_NEXTMAX),
      Item("Next Local Minimum\tAlt+N", IDM_NEXTMIN),
  });
}

MenuItem SetupPopup() {
  return Popup("&Setup", {
      Item("&Colors...", IDM_COLORS),
      Item("&Sound Device...", IDM_SOUNDDEVICE),
      Popup("&Point Size", {Radio("1", IDM_POINTSIZE1), Radio("3", IDM_POINTSIZE3), Radio("5", IDM_POINTSIZE5), Radio("7", IDM_POINTSIZE7)}),
      Popup("&Line Width", {Radio("1", IDM_LINEWIDTH1), Radio("2", IDM_LINEWIDTH2), Radio("3", IDM_LINEWIDTH3), Radio("4", IDM_LINEWIDTH4)}),
      Item("Large &Data", IDM_LARGEDATA),
      Separator(),
      Item("Save Settings", IDM_SAVESETTINGS),
  });
}

MenuItem SourcePopup() {
  // The mnemonic is the "o" because Setup already uses "S"; the eight popups of the bar each have
  // a letter of their own.
  return Popup("S&ource", {
      Item("&Mouse", IDM_MOUSE),
      Popup("&Graphics Tablet", {Item("COM&1", IDM_COM1), Item("COM&2", IDM_COM2), Item("COM&3", IDM_COM3), Item("COM&4", IDM_COM4)}),
  });
}

// The text a name shows of a menu text: up to the key hint, without a
// closing "..." and without mnemonic marks; "&&" stays, for it shows one "&".
std::string Shown(const std::string& text) {
  // The key hint goes first, so that a "..." before it would stand at the end for the next step.
  // Without a tab, find gives npos and substr keeps the whole text.
  std::string shown = text.substr(0, text.find('\t'));
  if (shown.ends_with("...")) shown.resize(shown.size() - 3);
  std::string name;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // A single "&" is dropped, even as the last character. For a pair, substr takes both and i++
    // steps over the second, so "X && Y" comes out unchanged while "Save &As" becomes "Save As".
    if (shown[i] != '&') name += shown[i];
    else if (i + 1 < shown.size() && shown[i + 1] == '&') name += shown.substr(i++, 2);
  }
  return name;
}

// Depth first through a popup's items; `path` holds the names of the
// popups inside the menu bar's one.
const MenuItem* FindItem(const std::vector<MenuItem>& items, int id, std::string& path) {
  // The first match in menu order wins, should two items share a number. A popup is only searched
  // through, never returned itself.
  for (const MenuItem& item : items) {
    if (!item.isPopup()) {
      // The separator test matters for number 0, which MenuTextNaming passes on unchecked: without
      // it the first separator would be returned as a command.
      if (item.id == id && !item.separator) return &item;
      continue;
    }
    // The name is built in a string of its own and added to `path` only on success, so popups
    // searched in vain leave no trace. For IDM_COPYTEXTTAB the inner call adds "Text to Clipboard:
    // " to "Copy to Clipboard: ", and `path` receives both in that order.
    std::string inner = Shown(item.text) + ": ";
    if (const MenuItem* found = FindItem(item.items, id, inner)) {
      path += inner;
      return found;
    }
  }
  return nullptr;
}

// The search starts with the items of each bar popup, so "File" or "Edit" never appears in `path`.
// The pointer leads into the static menu and outlives the call.
const MenuItem* FindMenuItem(int id, std::string& path) {
  for (const MenuItem& popup : QuordaMenu().popups)
    if (const MenuItem* found = FindItem(popup.items, id, path)) return found;
  return nullptr;
}

MenuItem HelpPopup() {
  // The leading "\b" cannot get into a command's name, as the texts of the bar's popups never pass
  // through Shown.
  return Popup("\b&Help", {
      Item("&Contents\tShift+F1", IDM_HELPCONTENTS),
      Item("&Search for Help on...", IDM_HELPSEARCH),
      Item("Context Help\tF1", IDM_CONTEXTHELP),
      Item("&How to use Help", IDM_HELPONHELP),
      Separator(),
      Item("&About Quorda...", IDM_ABOUT),
  });
}

}  // namespace

const MenuTemplate& QuordaMenu() {
  // Built once, on the first call, and shared from then on; the pointers FindMenuItem and FindMenu
  // give out rely on it staying in place.
  static const MenuTemplate menu{"Quorda", {FilePopup(), EditPopup(), UtilityPopup(), ModePopup(), AnalysisPopup(),
                                            SetupPopup(), SourcePopup(), HelpPopup()}};
  return menu;
}

std::string MenuCommandName(int id) {
  std::string path;
  // The number 0 is turned away before the search. An item directly in a bar popup has an empty
  // path, so IDM_SMOOTH gives plain "Smooth".
  const MenuItem* item = id ? FindMenuItem(id, path) : nullptr;
  return item ? path + Shown(item->text) : std::string();
}

std::string MenuTextNaming(int id, const std::string& name) {
  std::string path;
  const MenuItem* item = FindMenuItem(id, path);
  // With no item to take a text from, the name alone is the answer.
  if (!item) return name;
  std::string text = item->text;
  // Without a key hint find gives npos, which insert would reject with an exception; min turns it
  // into the end of the text. In "&Redo\tCtrl+Y" the tab is at 5, so " Smooth" goes in there and
  // gives "&Redo Smooth\tCtrl+Y".
  if (!name.empty()) text.insert(std::min(text.find('\t'), text.size()), " " + name);
  return text;
}

// The name must match exactly, case included, unlike the names of dialogs.
const MenuTemplate* FindMenu(const std::string& name) { return name == QuordaMenu().name ? &QuordaMenu() : nullptr; }

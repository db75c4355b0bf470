/*
 * Runs the colour dialog on a working copy of the settings, so that Cancel drops the edits. One
 * object is selected at a time, and its index picks the colour code and RGB text that the controls
 * show and change. OK puts the copy into the program's settings and applies it. The list of colour
 * names is loaded when a colour choice first lands on RGB, and is then kept while the dialog is
 * open.
 */
#include "window/colordialog.h"

#include "core/commands.h"

#include <algorithm>

#include "core/messagebox.h"
#include "core/outcome.h"
#include "files/diskfile.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "settings/configpath.h"
#include "window/program.h"
#include "window/refresh.h"
#include "window/settingscommands.h"

namespace {

// Refers to the text of whichever object is selected at the time of the call, so anything to be
// saved for the old object must be written before the index changes.
std::string& currentText(Program& prog, ColorDlgState& s) {
  return s.work.colortext[static_cast<std::size_t>(prog.colors.object)];
}

int& currentCode(Program& prog, ColorDlgState& s) {
  return s.work.selection[static_cast<std::size_t>(prog.colors.object)];
}

bool isColourButton(int id) { return id >= kBlackCode && id <= kWhiteCode; }

std::string fieldText(HWND hDlg) { return CutSettingText(dialogs().getDlgItemText(hDlg, kRGBField)); }

// The dialog's own writes raise change notices too; they must not be taken
// for the user's typing.
void writeField(ColorDlgState& s, HWND hDlg, const std::string& text) {
  // The flag works because the notices arrive while setDlgItemText is still running; command()
  // ignores field changes as long as it is set.
  s.writing = true;
  dialogs().setDlgItemText(hDlg, kRGBField, text);
  s.writing = false;
}

void internalError(HWND hDlg) {
  ExclamationBox(hDlg, "Internal Error decoding Color Dialog Box");
  dialogs().endDialog(hDlg, IDCANCEL);
}

// The current object's colour button, and the RGB field open only for RGB.
void showColour(Program& prog, ColorDlgState& s, HWND hDlg) {
  const int code = currentCode(prog, s);
  dialogs().checkRadioButton(hDlg, kBlackCode, kWhiteCode, code);
  const bool rgb = code == kRGBCode;
  // For a plain colour the field shows a single space and is closed. The object's RGB text stays
  // in the working copy and comes back when RGB is chosen again.
  writeField(s, hDlg, rgb ? currentText(prog, s) : std::string(" "));
  dialogs().enableDlgItem(hDlg, kRGBField, rgb);
}

// The user's own colour file wins; without one the system's X11 colour
// names serve, and only when neither is there is the user's file reported.
bool readColourList(Program& prog, HWND hDlg, std::vector<std::string>& entries) {
  const std::string path = SettingsFilePath(prog.szRGBFileName);
  Strings text;
  // The system file is read only when the user's path is not a regular file. The flag also tells
  // RGBFileEntries which of the two sources the text came from.
  const bool system = !IsRegularFile(path) && ReadWholeFile(prog.szSystemRGBFileName, text) == ReadOutcome::Read;
  ShowOutcome(prog.hwnd, text.takeMemoryMessages());
  if (!system && !Shown(prog.hwnd, ReadNamedFile(path, path, text))) {
    OkMessageBox(hDlg, "Error accessing color data file:  '%s'", path.c_str());
    return false;
  }
  entries = RGBFileEntries(text, system);
  return true;
}

void loadColourFile(Program& prog, ColorDlgState& s, HWND hDlg) {
  std::vector<std::string> entries;
  if (!readColourList(prog, hDlg, entries)) return;
  dialogs().listResetContent(hDlg, kRGBField);
  for (const std::string& entry : entries) dialogs().listAddString(hDlg, kRGBField, entry);
  // Clearing the list, and on some desktops filling it, replaces the text.
  writeField(s, hDlg, currentText(prog, s));
  // Set only after a successful load, so a failed one is tried again at the next choice of RGB.
  s.rgbFileRead = true;
}

void selectObject(Program& prog, ColorDlgState& s, HWND hDlg, int id) {
  // Turns the button id into an index from 0: the third object button gives 2.
  prog.colors.object = id - kFirstObjectButton;
  dialogs().checkRadioButton(hDlg, kFirstObjectButton, kLastObjectButton, id);
  showColour(prog, s, hDlg);
}

void objectChosen(Program& prog, ColorDlgState& s, HWND hDlg, int id) {
  // The field still belongs to the old object, so it is saved before selectObject changes the
  // index. Without the RGB test, the space shown for a plain colour would replace the object's
  // stored text.
  if (currentCode(prog, s) == kRGBCode) currentText(prog, s) = fieldText(hDlg);
  selectObject(prog, s, hDlg, id);
}

void colourChosen(Program& prog, ColorDlgState& s, HWND hDlg, int code) {
  // A code outside the button range leaves the stored one as it is, and the controls are refreshed
  // from that.
  if (isColourButton(code)) currentCode(prog, s) = code;
  showColour(prog, s, hDlg);
  if (currentCode(prog, s) == kRGBCode && !s.rgbFileRead) loadColourFile(prog, s, hDlg);
}

// The first opening decodes the settings afresh, so that the dialog starts
// from what the settings say.
bool decodeOnFirstOpening(Program& prog) {
  // True also means that nothing had to be done; only a failed SetColors gives false.
  if (!prog.bIniReady || prog.colors.decodedForDialog) return true;
  prog.colors.decodedForDialog = true;
  if (!SetColors(prog, prog.colors.OK)) return false;
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_NEWCURRENT);
  return true;
}

void initialise(Program& prog, ColorDlgState& s, HWND hDlg) {
  if (!decodeOnFirstOpening(prog)) {
    internalError(hDlg);
    return;
  }
  s.work = prog.colors.OK;
  dialogs().enableDlgItem(hDlg, kRGBField, false);
  // The field is still empty: it must not overwrite the object's text.
  selectObject(prog, s, hDlg, kFirstObjectButton + prog.colors.object);
  colourChosen(prog, s, hDlg, currentCode(prog, s));
}

// The dialog ends with IDOK only once SetColors has accepted the colours; a failure is reported
// and ends it as cancelled.
void ok(Program& prog, ColorDlgState& s, HWND hDlg) {
  prog.colors.OK = s.work;
  if (!SetColors(prog, prog.colors.OK, prog.colors.object, hDlg)) {
    internalError(hDlg);
    return;
  }
  RepaintNow(prog);
  dialogs().endDialog(hDlg, IDOK);
}

bool isFieldChange(int code) { return code == EN_CHANGE || code == CBN_SELCHANGE; }

BOOL command(Program& prog, ColorDlgState& s, HWND hDlg, WPARAM id, LPARAM lParam) {
  if (id >= kFirstObjectButton && id <= kLastObjectButton) {
    objectChosen(prog, s, hDlg, id);
  } else if (isColourButton(id)) {
    colourChosen(prog, s, hDlg, id);
  } else if (id == kRGBField) {
    // The notice code is in the high word of lParam, and wParam is the control's id alone. Both
    // typing and a pick from the list count as a change.
    if (isFieldChange(HIWORD(lParam)) && !s.writing) currentText(prog, s) = fieldText(hDlg);
  } else if (id == IDOK) {
    ok(prog, s, hDlg);
  } else if (id == IDCANCEL) {
    dialogs().endDialog(hDlg, IDCANCEL);
  } else if (id == kColorHelp) {
    helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_CONTEXT, IDM_COLORS);
  } else {
    return 0;
  }
  return 1;
}

}  // namespace

BOOL ColorDlgProc(Program& prog, ColorDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    initialise(prog, state, hDlg);
    return 1;
  }
  if (message == WM_COMMAND) return command(prog, state, hDlg, wParam, lParam);
  if (message == WM_CLOSE) {
    dialogs().endDialog(hDlg, IDCANCEL);
    return 1;
  }
  return 0;
}

LRESULT colorsCommand(Program& prog) {
  ColorDlgState state;
  dialogs().dialogBox(prog.hwnd, "ColorBox", [&](HWND h, UINT m, WPARAM w, LPARAM l) {
    return ColorDlgProc(prog, state, h, m, w, l);
  });
  // Done after Cancel as well as after OK.
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_SHOWAGAIN);
  return 0;
}

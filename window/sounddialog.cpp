/*
 * Lets the user choose the wave device, sample rate, width and loop count, and writes them to
 * prog.wave on OK. The choices live in prog.playDlg, which outlasts the dialog; opening first
 * brings it up to date from prog.wave and then plays it into the controls. Text that the code puts
 * into the device box goes through the same notice and lookup as typed text, and the writing flag
 * tells the two apart.
 */
#include "window/sounddialog.h"

#include <cstdlib>
#include <optional>

#include "core/commands.h"
#include "core/messagebox.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/waveout.h"
#include "platform/windows.h"
#include "sound/playback.h"
#include "window/program.h"

namespace {

std::optional<std::string> DeviceName(unsigned device) {
  WaveOutCaps caps;
  if (waveOut().waveOutGetDevCaps(device, caps) != MMSYSERR_NOERROR) return std::nullopt;
  return caps.szPname;
}

int FirstDeviceNamed(const PlayDlgState& s, const std::string& name) {
  // The first match wins, so of two devices with one name the lower number is chosen. A device
  // whose name cannot be read gives nullopt, which equals no text, not even an empty one.
  for (unsigned j = 0; j < s.numdevs; ++j)
    if (DeviceName(j) == name) return static_cast<int>(j);
  return -1;
}

void SetDeviceText(PlayDlgState& s, HWND hDlg, const std::string& text) {
  // Setting the text brings a notice that can call this method again. The former value is
  // restored, not plain false, so that the outer call still counts as writing when the inner one
  // returns.
  const bool was = s.writing;
  s.writing = true;
  dialogs().setDlgItemText(hDlg, kPlayDevice, text);
  s.writing = was;
}

// Any notice of the device box: the device of the name it shows. A name of
// no device chooses device 0 and, when the dialog set it, clears the box; a
// user's typing is left in place, so that a name can be typed to its end.
void DeviceBoxChanged(PlayDlgState& s, HWND hDlg) {
  s.devicename = dialogs().getDlgItemText(hDlg, kPlayDevice).substr(0, kDeviceNameLength);
  s.devnum = FirstDeviceNamed(s, s.devicename);
  if (s.devnum >= 0) return;
  s.devnum = 0;
  s.devicename.clear();
  // Clearing the box brings another notice, which finds the box empty and so ends the chain.
  if (s.writing && !dialogs().getDlgItemText(hDlg, kPlayDevice).empty()) SetDeviceText(s, hDlg, "");
}

// A rate without a button keeps the remembered one: 22050 gives kPlay22kHz, while 8000 changes
// nothing.
int ButtonOfRate(std::int32_t rate, int remembered) {
  switch (rate) {
    case 11025: return kPlay11kHz;
    case 22050: return kPlay22kHz;
    case 44100: return kPlay44kHz;
    default: return remembered;
  }
}

int ButtonOfBits(int bits, int remembered) {
  if (bits == 8) return kPlay8Bit;
  if (bits == 16) return kPlay16Bit;
  return remembered;
}

void TakeWaveSettings(Program& prog, PlayDlgState& s) {
  const Wave& wave = prog.wave;
  // A loop count of 0 or a negative device number in the wave leaves the remembered value in
  // place.
  if (wave.getreps() > 0) s.reps = std::to_string(wave.getreps());
  if (wave.getdevnum() >= 0) s.devnum = wave.getdevnum();
  if (s.devnum >= 0)
    if (const auto name = DeviceName(static_cast<unsigned>(s.devnum))) s.devicename = *name;
  if (wave.getnumchannels() == 1) s.channels = kPlayMono;
  s.frequency = ButtonOfRate(wave.getsamplerate(), s.frequency);
  s.numbits = ButtonOfBits(wave.getnumbits(), s.numbits);
}

// Messages count devices from 1, so device 0 is told as #1.
std::string DeviceNumberText(const char* text, unsigned device) { return text + std::to_string(device + 1); }

// One entry of the device box: the device's name, or its number when its
// capabilities cannot be read.
std::string DeviceEntry(Program& prog, unsigned device) {
  WaveOutCaps caps;
  const MMRESULT r = waveOut().waveOutGetDevCaps(device, caps);
  if (r == MMSYSERR_NODRIVER) ExclamationBox(prog.hwnd, DeviceNumberText("Error: could not find driver for sound output device #", device));
  else if (r != MMSYSERR_NOERROR) ExclamationBox(prog.hwnd, DeviceNumberText("Error: could not get sound output device capabilities for device #", device));
  if (r != MMSYSERR_NOERROR) return DeviceNumberText("Device #", device);
  if (!BestMonoFormat(caps.dwFormats))
    ExclamationBox(prog.hwnd, DeviceNumberText("Error: sound device driver does not support any known monophonic formats for device #", device));
  return caps.szPname;
}

void ListDevices(Program& prog, PlayDlgState& s, HWND hDlg) {
  // The count must be set before the box's text, because the notice of that text searches devices
  // 0 to numdevs - 1.
  s.numdevs = waveOut().waveOutGetNumDevs();
  dialogs().listResetContent(hDlg, kPlayDevice);
  // The name in the settings is used at the first listing of a run only; later listings start from
  // the remembered name.
  if (s.bFirst && prog.bIniReady) SetDeviceText(s, hDlg, prog.ini.getsound());
  else SetDeviceText(s, hDlg, s.devicename);
  s.bFirst = 0;
  for (unsigned j = 0; j < s.numdevs; ++j) {
    const std::string entry = DeviceEntry(prog, j);
    dialogs().listAddString(hDlg, kPlayDevice, entry);
    // If the text set above named no device, its notice has emptied devicename, and the first
    // entry is shown instead.
    if (j == 0) SetDeviceText(s, hDlg, s.devicename.empty() ? entry : s.devicename);
  }
}

void Initialise(Program& prog, PlayDlgState& s, HWND hDlg) {
  dialogs().limitDlgItemText(hDlg, kPlayLoops, kLoopsLength);
  dialogs().enableDlgItem(hDlg, kPlayStereo, false);
  TakeWaveSettings(prog, s);
  // The buttons are sent as if clicked, so that Choose marks them; the wave's settings must have
  // been taken over before this.
  for (int button : {s.frequency, s.numbits, s.channels})
    windowing().sendMessage(hDlg, WM_COMMAND, static_cast<WPARAM>(button), 0);
  dialogs().setDlgItemText(hDlg, kPlayLoops, s.reps);
  ListDevices(prog, s, hDlg);
}

int RateCode(int button) { return button == kPlay44kHz ? 44 : button == kPlay22kHz ? 22 : 11; }

void Accept(Program& prog, PlayDlgState& s, HWND hDlg) {
  Wave& wave = prog.wave;
  wave.setdevnum(s.devnum);
  // atol gives 0 for text that does not begin with a number.
  wave.setreps(std::atol(dialogs().getDlgItemText(hDlg, kPlayLoops).c_str()));
  const int channels = s.channels == kPlayStereo ? 2 : 1;
  const int bits = s.numbits == kPlay16Bit ? 16 : 8;
  Outcome told;
  wave.setpcmwaveformat(channels, RateCode(s.frequency), bits, &told);
  ShowOutcome(hDlg, told);
  prog.ini.setsound(s.devicename);
  dialogs().endDialog(hDlg, 0);
}

// A radio button becomes its group's choice.
bool Choose(int& choice, HWND hDlg, int id, int first, int last) {
  // The ids of a group must be consecutive with no other control between them, for the same range
  // finds the group here and tells checkRadioButton which buttons to clear.
  if (id < first || id > last) return false;
  choice = id;
  dialogs().checkRadioButton(hDlg, first, last, id);
  return true;
}

BOOL OnPlayCommand(Program& prog, PlayDlgState& s, HWND hDlg, int id) {
  if (Choose(s.frequency, hDlg, id, kPlay11kHz, kPlay44kHz) || Choose(s.channels, hDlg, id, kPlayMono, kPlayStereo) ||
      Choose(s.numbits, hDlg, id, kPlay8Bit, kPlay16Bit))
    return 1;
  switch (id) {
    case kPlayDevice: DeviceBoxChanged(s, hDlg); return 1;
    case IDOK: Accept(prog, s, hDlg); return 1;
    // Cancel leaves prog.wave and the settings alone, but buttons already clicked stay chosen in
    // prog.playDlg.
    case IDCANCEL: dialogs().endDialog(hDlg, 0); return 1;
    case kPlayHelp: helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_CONTEXT, IDM_PLAYSOUND); return 1;
    default: return 0;
  }
}

}  // namespace

BOOL PlayDlgProc(Program& prog, HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    Initialise(prog, prog.playDlg, hDlg);
    return 1;
  }
  if (message == WM_COMMAND) return OnPlayCommand(prog, prog.playDlg, hDlg, wParam);
  return 0;
}

/*
 * Decides which channel of a sound file is read, asking only when Large Data is on and the file
 * has at least two. The choice passes by reference through the dialog procedure: it starts as the
 * remembered channel, preselects a list line, and is overwritten when OK finds a line chosen. Only
 * an OK answer is stored in the program for the next file.
 */
#include "window/channeldialog.h"

#include "core/memblock.h"
#include "core/numtext.h"
#include "files/diskfile.h"
#include "files/textformat.h"
#include "platform/boxes.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "resources/channelbox.h"
#include "soundfiles/soundfile.h"
#include "window/program.h"

namespace {

// The sound file's channel count; 0 for a file that is not one or cannot be read.
int ChannelsOf(const std::string& path) {
  Strings bytes;
  if (ReadWholeFile(path, bytes) != ReadOutcome::Read) return 0;
  SoundDescription description;
  return DescribeSound(bytesOf(bytes), FileNamePart(path), description) ? description.channels : 0;
}

// The list holds the channels in order, then their mean.
int EntryOf(int channel, int channels) {
  // With 2 channels the mean is entry 2, after entries 0 and 1. A channel remembered from a file
  // with more channels falls back to entry 0.
  if (channel == kMeanOfChannels) return channels;
  return channel < channels ? channel : 0;
}

int ChannelOf(int entry, int channels) { return entry == channels ? kMeanOfChannels : entry; }

void Initialise(int channels, int remembered, HWND hDlg) {
  dialogs().setDlgItemText(hDlg, kChannelLine, "This file has " + itoa(channels) + " channels. Open:");
  // The labels count from 1, the list entries and stored channels from 0.
  for (int c = 1; c <= channels; ++c) dialogs().listAddString(hDlg, kChannelList, "Channel " + itoa(c));
  dialogs().listAddString(hDlg, kChannelList, "Mean of the channels");
  dialogs().listSetCurSel(hDlg, kChannelList, EntryOf(remembered, channels));
}

// OK without a line chosen only beeps, and the question stays.
void Accept(int channels, int& choice, HWND hDlg) {
  const int entry = dialogs().listGetCurSel(hDlg, kChannelList);
  if (entry < 0) {
    messageBoxes().messageBeep(0);
    return;
  }
  choice = ChannelOf(entry, channels);
  dialogs().endDialog(hDlg, IDOK);
}

BOOL ChannelDlgProc(int channels, int& choice, HWND hDlg, UINT message, WPARAM wParam) {
  if (message == WM_INITDIALOG) {
    Initialise(channels, choice, hDlg);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  if (wParam == IDOK) Accept(channels, choice, hDlg);
  else if (wParam == IDCANCEL) dialogs().endDialog(hDlg, IDCANCEL);
  else return 0;
  return 1;
}

}  // namespace

std::optional<int> ChannelToOpen(Program& prog, const std::string& path) {
  // With Large Data off the file is not even read here: the count of 0 gives the first channel
  // without a question.
  const int channels = LargeDataOn() ? ChannelsOf(path) : 0;
  if (channels < 2) return 0;
  int choice = prog.soundChannel;
  const int answer = dialogs().dialogBox(prog.hwnd, "ChannelBox", [&](HWND h, UINT m, WPARAM w, LPARAM) {
    return ChannelDlgProc(channels, choice, h, m, w);
  });
  if (answer != IDOK) return std::nullopt;
  prog.soundChannel = choice;
  return choice;
}

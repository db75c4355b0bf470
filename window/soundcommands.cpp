/*
 * Turns the graph into samples and plays them on a wave device while the program goes on. An
 * attempt settles device and format, converts the graph, asks the device whether it takes the
 * format, and only then opens it. While a sound plays, prog.hWaveOut and prog.hWaveHdr hold the
 * open device and its buffer. They are released in two steps by the device's done and close
 * notices, or at once by StopPlayback.
 */
#include "window/soundcommands.h"

#include <memory>
#include <new>
#include <optional>

#include "core/commands.h"
#include "core/messagebox.h"
#include "core/outcome.h"
#include "document/playing.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/waveout.h"
#include "platform/windows.h"
#include "sound/playback.h"
#include "window/program.h"
#include "window/refresh.h"
#include "window/sounddialog.h"

namespace {

constexpr const char* kAllocatedQuestion =
    "Error: sound output device already allocated by another program.\n       Do you want to take control of the device?";

// Again comes only after StopPlayback, and makes playroutine go through the whole attempt anew,
// conversion included.
enum class Attempt { Ended, Again };

// Device j's capabilities; a message and no device chosen when they cannot be read.
std::optional<WaveOutCaps> ChosenCaps(Program& prog, unsigned j) {
  WaveOutCaps caps;
  const MMRESULT r = waveOut().waveOutGetDevCaps(j, caps);
  if (r == MMSYSERR_NOERROR) return caps;
  ExclamationBox(prog.hwnd, DeviceFailureText(r, {{MMSYSERR_NODRIVER, "Error: could not find driver for sound output device"},
                                                 {MMSYSERR_BADDEVICEID, "Error: could not get sound output device capabilities"}}));
  // With no device chosen, the next Play Sound opens the Sound Device dialog first.
  prog.wave.cleardevnum();
  return std::nullopt;
}

// What the conversion could not make is told; the samples it made are
// played all the same.
void ConvertGraph(Program& prog) {
  ShowOutcome(prog.hwnd, ConvertForPlaying(prog));
  RepaintNow(prog);
}

// The text for a device in use comes from the caller: after the format query that case has already
// been put to the user as a question, so only the real open has words for it.
void ReportOpenFailure(Program& prog, MMRESULT r, const char* allocated) {
  ExclamationBox(prog.hwnd, DeviceFailureText(r, {{MMSYSERR_BADDEVICEID, "Error: could not open sound output device; bad device ID"},
                                                 {MMSYSERR_ALLOCATED, allocated},
                                                 {MMSYSERR_NOMEM, "Error: not enough memory to support sound output device"},
                                                 {WAVERR_BADFORMAT, "Error: bad sound output device format"},
                                                 {WAVERR_SYNC, "Error: sync error for sound output device"},
                                                 {MMSYSERR_ERROR, "Error: could not open sound output device; reason unknown"}}));
}

// The device refused the format query. Taking control of a device that this
// program's own sound holds stops that sound, so the question is not asked
// again.
Attempt QueryRefused(Program& prog, MMRESULT r, const WaveOutCaps& caps) {
  if (r == MMSYSERR_ALLOCATED) {
    if (MessageBoxBeep(prog.hwnd, kAllocatedQuestion, "Quorda", MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES) return Attempt::Ended;
    StopPlayback(prog);
    return Attempt::Again;
  }
  ReportOpenFailure(prog, r, "");
  if (r == WAVERR_BADFORMAT) {
    ExclamationBox(prog.hwnd, "Error: sound output device does not support specified format");
    ExclamationBox(prog.hwnd, FormatListText(caps.szPname, caps.dwFormats));
  }
  return Attempt::Ended;
}

std::unique_ptr<WaveBlock> AllocateBlock(std::size_t bytes) {
  try {
    auto block = std::make_unique<WaveBlock>();
    // The room is reserved here so that a lack of memory shows before any header is prepared, and
    // becomes a null block.
    block->samples.reserve(bytes);
    return block;
  } catch (const std::bad_alloc&) {
    ExclamationBox(0, "Cannot allocate additional memory for playing sound");
    return nullptr;
  }
}

// A device that was opened but plays nothing is given back at once: no
// notice will come for it.
void ReleaseUnused(HWAVEOUT device, WaveBlock* block) {
  // A prepared header has to be unprepared before its device is closed; a null block or an
  // unprepared header skips this step.
  if (block && (block->hdr.dwFlags & WHDR_PREPARED)) waveOut().waveOutUnprepareHeader(device, block->hdr);
  waveOut().waveOutClose(device);
}

bool Played(Program& prog, HWAVEOUT device, WaveBlock& block) {
  const Outcome played = prog.wave.play(device, block);
  ShowOutcome(prog.hwnd, played);
  return played.ok;
}

void StartPlaying(Program& prog, const PcmWaveFormat& format, unsigned flags) {
  const auto devnum = static_cast<unsigned>(prog.wave.getdevnum());
  HWAVEOUT device = 0;
  if (const MMRESULT r = waveOut().waveOutOpen(&device, devnum, format, prog.hwnd, flags)) {
    ReportOpenFailure(prog, r, "Error: sound output devices already allocated");
    return;
  }
  std::unique_ptr<WaveBlock> block = AllocateBlock(prog.wave.bytecount());
  // Only a header in the queue will bring a done notice. In any other case nothing would close the
  // device later, so it is not recorded in prog but released below.
  if (block && Played(prog, device, *block) && (block->hdr.dwFlags & WHDR_INQUEUE)) {
    prog.hWaveOut = device;
    // The device uses the header and samples while it plays, so the block must stay at its
    // address; moving the pointer does not move the block.
    prog.hWaveHdr = std::move(block);
    return;
  }
  ReleaseUnused(device, block.get());
}

Attempt PlayOnce(Program& prog) {
  const unsigned count = waveOut().waveOutGetNumDevs();
  if (count == 0) {
    ExclamationBox(prog.hwnd, "Error: no sound output devices present");
    return Attempt::Ended;
  }
  // sendMessage returns after the dialog has closed, so the number is read again below; if it is
  // still unset, device 0 is tried.
  if (prog.wave.getdevnum() < 0 || static_cast<unsigned>(prog.wave.getdevnum()) >= count)
    windowing().sendMessage(prog.hwnd, WM_COMMAND, IDM_SOUNDDEVICE, 0);
  const unsigned j = prog.wave.getdevnum() < 0 ? 0 : static_cast<unsigned>(prog.wave.getdevnum());
  const std::optional<WaveOutCaps> caps = ChosenCaps(prog, j);
  if (!caps || !Shown(prog.hwnd, ChoosePlayFormat(prog, j, caps->dwFormats))) return Attempt::Ended;
  const PcmWaveFormat format = prog.wave.getpcmwaveformat();
  ConvertGraph(prog);
  // The device's notices go to the main window. Windows refuses to open a synchronous device
  // unless WAVE_ALLOWSYNC is given.
  const unsigned flags = CALLBACK_WINDOW | ((caps->dwSupport & WAVECAPS_SYNC) ? WAVE_ALLOWSYNC : 0);
  const auto devnum = static_cast<unsigned>(prog.wave.getdevnum());
  // A query opens nothing, so no device has to be closed after it.
  if (const MMRESULT r = waveOut().waveOutOpen(nullptr, devnum, format, prog.hwnd, flags | WAVE_FORMAT_QUERY))
    return QueryRefused(prog, r, *caps);
  StartPlaying(prog, format, flags);
  return Attempt::Ended;
}

}  // namespace

LRESULT playroutine(Program& prog) {
  while (PlayOnce(prog) == Attempt::Again) {
  }
  return 0;
}

LRESULT soundDeviceCommand(Program& prog) {
  dialogs().dialogBox(prog.hwnd, "PlayBox", [&](HWND h, UINT m, WPARAM w, LPARAM l) { return PlayDlgProc(prog, h, m, w, l); });
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_SHOWAGAIN);
  return 0;
}

LRESULT OnWaveDone(Program& prog, WPARAM device) {
  if (!prog.hWaveHdr || device != prog.hWaveOut) return 0;  // a sound stopped before its notice came
  // When unpreparing fails, device and block stay recorded, so StopPlayback can still release
  // them.
  switch (waveOut().waveOutUnprepareHeader(device, prog.hWaveHdr->hdr)) {
    case MMSYSERR_NOERROR:
      waveOut().waveOutClose(device);
      // The block is kept for OnWaveClose, which frees it only once hWaveOut no longer names the
      // device.
      prog.hWaveOut = 0;
      prog.wave.empty();
      break;
    case MMSYSERR_INVALHANDLE: ExclamationBox(prog.hwnd, "Error closing multimedia sound device: invalid sound device handle"); break;
    case WAVERR_STILLPLAYING: ExclamationBox(prog.hwnd, "Error closing multimedia sound device: device still playing"); break;
    default: break;
  }
  return 0;
}

LRESULT OnWaveClose(Program& prog, WPARAM device) {
  // If a new sound was given the same handle, hWaveOut equals it, and a late close notice leaves
  // the new block alone.
  if (prog.hWaveHdr && prog.hWaveHdr->device == device && prog.hWaveOut != device) prog.hWaveHdr.reset();
  return 0;
}

void StopPlayback(Program& prog) {
  const HWAVEOUT device = prog.hWaveOut;
  if (!device || !prog.hWaveHdr) return;
  // The reset takes the buffer out of the queue; without it unpreparing would answer
  // WAVERR_STILLPLAYING and the close would fail too.
  waveOut().waveOutReset(device);
  waveOut().waveOutUnprepareHeader(device, prog.hWaveHdr->hdr);
  waveOut().waveOutClose(device);
  // With both members cleared, notices of this sound that arrive later find nothing to release.
  prog.hWaveOut = 0;
  prog.hWaveHdr.reset();
}

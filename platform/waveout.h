// Wave output: the sound devices of the desktop, each opened in one PCM
// format and playing one looped buffer at a time. The device tells the
// window named at opening when the buffer has played (MM_WOM_DONE) and when
// the device has been closed (MM_WOM_CLOSE), as posted messages that reach
// the window's procedure on the program's thread. wParam is the device
// handle; lParam is 0, as a 32-bit parameter cannot carry the header's
// address: the program knows its header by the device.
#pragma once
#include <cstdint>
#include <string>

#include "platform/types.h"

using MMRESULT = unsigned;
using HWAVEOUT = unsigned;  // 0 is no device

constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
constexpr MMRESULT MMSYSERR_ALLOCATED = 4;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_NODRIVER = 6;
constexpr MMRESULT MMSYSERR_NOMEM = 7;
constexpr MMRESULT WAVERR_BADFORMAT = 32;
constexpr MMRESULT WAVERR_STILLPLAYING = 33;
constexpr MMRESULT WAVERR_UNPREPARED = 34;
constexpr MMRESULT WAVERR_SYNC = 35;

// Open flags.
constexpr unsigned WAVE_FORMAT_QUERY = 0x0001;  // only ask whether the format would be taken
constexpr unsigned WAVE_ALLOWSYNC = 0x0002;
constexpr unsigned CALLBACK_WINDOW = 0x00010000;

// The format set of a device: one bit per rate, channel count and width.
constexpr std::uint32_t WAVE_FORMAT_1M08 = 0x001, WAVE_FORMAT_1S08 = 0x002, WAVE_FORMAT_1M16 = 0x004,
                        WAVE_FORMAT_1S16 = 0x008, WAVE_FORMAT_2M08 = 0x010, WAVE_FORMAT_2S08 = 0x020,
                        WAVE_FORMAT_2M16 = 0x040, WAVE_FORMAT_2S16 = 0x080, WAVE_FORMAT_4M08 = 0x100,
                        WAVE_FORMAT_4S08 = 0x200, WAVE_FORMAT_4M16 = 0x400, WAVE_FORMAT_4S16 = 0x800;
constexpr std::uint32_t WAVECAPS_SYNC = 0x0010;  // the driver plays synchronously

// Buffer header flags.
constexpr std::uint32_t WHDR_DONE = 0x01;
constexpr std::uint32_t WHDR_PREPARED = 0x02;
constexpr std::uint32_t WHDR_BEGINLOOP = 0x04;
constexpr std::uint32_t WHDR_ENDLOOP = 0x08;
constexpr std::uint32_t WHDR_INQUEUE = 0x10;  // written and not yet played

constexpr int MAXPNAMELEN = 32;  // a device name holds at most 31 characters

// The multimedia format records handed to the sound device and written into
// WAV files, field for field.
struct WaveFormat {
  std::uint16_t wFormatTag = 1;  // 1: PCM
  std::uint16_t nChannels = 1;
  std::uint32_t nSamplesPerSec = 11025;
  std::uint32_t nAvgBytesPerSec = 11025;
  std::uint16_t nBlockAlign = 1;
};

struct PcmWaveFormat {
  WaveFormat wf;
  std::uint16_t wBitsPerSample = 8;
};

struct WaveOutCaps {
  std::string szPname;           // the device's name, at most MAXPNAMELEN - 1 characters
  std::uint32_t dwFormats = 0;   // WAVE_FORMAT_ bits
  std::uint32_t dwSupport = 0;   // WAVECAPS_ bits
};

// The device reads lpData while the header is in its queue: the samples
// must stay in place until the done notice.
struct WaveHdr {
  const void* lpData = nullptr;
  std::uint32_t dwBufferLength = 0;  // bytes
  std::uint32_t dwBytesRecorded = 0;
  std::uint32_t dwUser = 0;
  std::uint32_t dwFlags = 0;
  std::uint32_t dwLoops = 0;         // with WHDR_BEGINLOOP | WHDR_ENDLOOP: times the buffer is played
  WaveHdr* lpNext = nullptr;
  std::uint32_t reserved = 0;
};

// The WAVE_FORMAT_ bit of a format record; 0 for a rate, channel count or
// width outside the table.
constexpr std::uint32_t WaveFormatBit(const PcmWaveFormat& f) {
  const int rateIndex = f.wf.nSamplesPerSec == 11025 ? 0 : f.wf.nSamplesPerSec == 22050 ? 1 : f.wf.nSamplesPerSec == 44100 ? 2 : -1;
  const int widthIndex = f.wBitsPerSample == 8 ? 0 : f.wBitsPerSample == 16 ? 1 : -1;
  if (rateIndex < 0 || widthIndex < 0 || f.wf.nChannels < 1 || f.wf.nChannels > 2) return 0;
  return std::uint32_t{1} << (4 * rateIndex + 2 * widthIndex + (f.wf.nChannels - 1));
}

class WaveOutService {
 public:
  virtual ~WaveOutService() = default;
  virtual unsigned waveOutGetNumDevs() = 0;
  virtual MMRESULT waveOutGetDevCaps(unsigned device, WaveOutCaps& caps) = 0;
  // A device plays for one handle at a time: while it is open, opening it
  // again (or asking with WAVE_FORMAT_QUERY) gives MMSYSERR_ALLOCATED.
  // With WAVE_FORMAT_QUERY `handle` may be null and nothing is opened.
  virtual MMRESULT waveOutOpen(HWAVEOUT* handle, unsigned device, const PcmWaveFormat& format, HWND callback,
                               unsigned flags) = 0;
  virtual MMRESULT waveOutPrepareHeader(HWAVEOUT device, WaveHdr& header) = 0;
  virtual MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WaveHdr& header) = 0;
  virtual MMRESULT waveOutWrite(HWAVEOUT device, WaveHdr& header) = 0;
  // Stops playing at once and gives the header back as done, without a done
  // notice: the caller that stops knows.
  virtual MMRESULT waveOutReset(HWAVEOUT device) = 0;
  virtual MMRESULT waveOutClose(HWAVEOUT device) = 0;
};

WaveOutService& waveOut();

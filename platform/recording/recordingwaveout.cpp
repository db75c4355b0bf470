// The recording platform's sound devices: a list the test sets up, one open
// handle per device, every write kept, and the end of playback reported
// when the test says the device has finished.
#include "platform/messages.h"
#include "platform/recording/recording.h"

namespace {

// Copies the samples, so the record doesn't change when the program reuses its buffer. A null
// lpData gives an empty copy.
std::vector<unsigned char> BytesOf(const WaveHdr& header) {
  const auto* first = static_cast<const unsigned char*>(header.lpData);
  return first ? std::vector<unsigned char>(first, first + header.dwBufferLength) : std::vector<unsigned char>{};
}

}  // namespace

unsigned RecordingPlatform::waveOutGetNumDevs() {
  ++waveDeviceQueries;
  return static_cast<unsigned>(waveDevices.size());
}

MMRESULT RecordingPlatform::waveOutGetDevCaps(unsigned device, WaveOutCaps& caps) {
  // Counted before any check, so failed calls count as well.
  ++waveDeviceQueries;
  if (device >= waveDevices.size()) return MMSYSERR_BADDEVICEID;
  if (waveDevices[device].capsResult != MMSYSERR_NOERROR) return waveDevices[device].capsResult;
  caps = waveDevices[device].caps;
  return MMSYSERR_NOERROR;
}

MMRESULT RecordingPlatform::waveOutOpen(HWAVEOUT* handle, unsigned device, const PcmWaveFormat& format, HWND callback,
                                        unsigned flags) {
  MMRESULT result = MMSYSERR_NOERROR;
  // Each open or query uses up one scripted result. A 0 hands the decision to the device checks
  // below; any other value is returned as it is.
  if (!waveOpenResults.empty()) {
    result = waveOpenResults.front();
    waveOpenResults.pop_front();
  }
  if (result == MMSYSERR_NOERROR) {
    if (device >= waveDevices.size()) result = MMSYSERR_BADDEVICEID;
    else if (!(waveDevices[device].caps.dwFormats & WaveFormatBit(format))) result = WAVERR_BADFORMAT;
    // This runs after the format check and overrides it, so an open device answers
    // MMSYSERR_ALLOCATED even for a format it lacks.
    for (const auto& [h, open] : openWaves)
      if (open.device == device) result = MMSYSERR_ALLOCATED;
  }
  // Logged before the return below, so refused opens and queries are kept with their results.
  waveOpens.push_back(WaveOpen{device, format, callback, flags, result});
  if (result != MMSYSERR_NOERROR || (flags & WAVE_FORMAT_QUERY)) return result;
  const HWAVEOUT h = nextWave++;
  openWaves[h] = OpenWave{device, callback, nullptr, 0};
  *handle = h;
  return MMSYSERR_NOERROR;
}

MMRESULT RecordingPlatform::waveOutPrepareHeader(HWAVEOUT device, WaveHdr& header) {
  if (!openWaves.count(device)) return MMSYSERR_INVALHANDLE;
  // A scripted failure leaves the header's flags untouched.
  if (prepareResult != MMSYSERR_NOERROR) return prepareResult;
  header.dwFlags |= WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT RecordingPlatform::waveOutUnprepareHeader(HWAVEOUT device, WaveHdr& header) {
  if (!openWaves.count(device)) return MMSYSERR_INVALHANDLE;
  if (unprepareResult != MMSYSERR_NOERROR) return unprepareResult;
  // A header still queued cannot be unprepared; finishWavePlayback or waveOutReset has to release
  // it first.
  if (header.dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
  header.dwFlags &= ~WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT RecordingPlatform::waveOutWrite(HWAVEOUT device, WaveHdr& header) {
  auto it = openWaves.find(device);
  if (it == openWaves.end()) return MMSYSERR_INVALHANDLE;
  if (!(header.dwFlags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
  if (writeResult != MMSYSERR_NOERROR) return writeResult;
  header.dwFlags = (header.dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
  it->second.playing = &header;
  // An index rather than a pointer, because waveWrites may move its entries as it grows. The test
  // must not remove entries while a buffer is playing.
  it->second.write = waveWrites.size();
  // The flags are copied after the change above, so the entry shows WHDR_INQUEUE set and WHDR_DONE
  // clear.
  waveWrites.push_back(WaveWrite{device, BytesOf(header), {}, header.dwFlags, header.dwLoops});
  return MMSYSERR_NOERROR;
}

// Does nothing when no buffer is playing, so waveOutReset can call it at any time.
void RecordingPlatform::stopWave(OpenWave& open) {
  if (!open.playing) return;
  // A second copy, taken before the header is released: comparing it with bytes shows whether the
  // program changed the samples during playback.
  waveWrites[open.write].bytesAtEnd = BytesOf(*open.playing);
  open.playing->dwFlags = (open.playing->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
  open.playing = nullptr;
}

void RecordingPlatform::finishWavePlayback(HWAVEOUT device) {
  auto it = openWaves.find(device);
  if (it == openWaves.end() || !it->second.playing) return;
  // The header is marked done before the notice is posted, so whoever handles the notice can
  // unprepare it.
  stopWave(it->second);
  postMessage(it->second.callback, MM_WOM_DONE, static_cast<WPARAM>(device), 0);
}

MMRESULT RecordingPlatform::waveOutReset(HWAVEOUT device) {
  auto it = openWaves.find(device);
  if (it == openWaves.end()) return MMSYSERR_INVALHANDLE;
  // The header comes back marked done, but no MM_WOM_DONE is posted.
  stopWave(it->second);
  return MMSYSERR_NOERROR;
}

MMRESULT RecordingPlatform::waveOutClose(HWAVEOUT device) {
  auto it = openWaves.find(device);
  if (it == openWaves.end()) return MMSYSERR_INVALHANDLE;
  // The handle stays open until the buffer has finished or been reset.
  if (it->second.playing) return WAVERR_STILLPLAYING;
  // Copied out because the erase below destroys the entry, and the close notice still needs it.
  const HWND callback = it->second.callback;
  openWaves.erase(it);
  waveCloses.push_back(device);
  postMessage(callback, MM_WOM_CLOSE, static_cast<WPARAM>(device), 0);
  return MMSYSERR_NOERROR;
}

/*
 * Plays one buffer at a time on each open handle and hands its header back when playback ends. A
 * header goes through prepare, write and unprepare, and neither unprepare nor close succeeds while
 * it is queued. write starts a sink; the sink going idle starts a poll timer, whose played waits
 * for the sink to take and drain the samples before finish flips the flags and posts MM_WOM_DONE.
 * Output::playing ties these steps together: write sets it, stop clears it, and the callbacks do
 * nothing while it is null.
 */
#include "platform/qt/qtwaveout.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/qt/qtplatform.h"

namespace {

// Hands the sink the header's samples `loops` times over, without a copy.
class LoopedBuffer : public QIODevice {
 public:
  // Keeps the program's pointer, so the samples must stay valid until the sink is stopped. It
  // opens itself because the sink can only read from an open device.
  LoopedBuffer(const char* data, qint64 length, qint64 loops) : data(data), length(length), total(length * loops) {
    open(QIODevice::ReadOnly);
  }
  bool isSequential() const override { return true; }
  // QIODevice may have read ahead into its own buffer; those bytes are already behind position, so
  // the base count is added back.
  qint64 bytesAvailable() const override { return total - position + QIODevice::bytesAvailable(); }
  bool atEnd() const override { return position >= total; }

 protected:
  // Copies piecewise up to the end of the samples, then wraps to their start. With length 1000 and
  // position 800, a request for 500 takes 200 bytes from offset 800 and 300 from offset 0. total
  // is a multiple of length, so no chunk runs past it.
  qint64 readData(char* out, qint64 most) override {
    qint64 given = 0;
    while (given < most && position < total) {
      // length is never 0 here, because write refuses an empty buffer.
      const qint64 at = position % length;
      const qint64 chunk = std::min(most - given, length - at);
      std::memcpy(out + given, data + at, static_cast<std::size_t>(chunk));
      given += chunk;
      position += chunk;
    }
    return given;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  const char* data;
  qint64 length, total;
  qint64 position = 0;
};

// Wave samples are unsigned at 8 bits and signed at 16. Every depth other than 16 maps to UInt8,
// so open also checks WaveFormatBit.
QAudioFormat AudioFormatOf(const PcmWaveFormat& f) {
  QAudioFormat format;
  format.setSampleRate(static_cast<int>(f.wf.nSamplesPerSec));
  format.setChannelCount(f.wf.nChannels);
  format.setSampleFormat(f.wBitsPerSample == 16 ? QAudioFormat::Int16 : QAudioFormat::UInt8);
  return format;
}

// rateIndex must be 0 to 2. Only the fields that AudioFormatOf reads are filled in here.
PcmWaveFormat RowFormat(int rateIndex, int channels, int bits) {
  const std::uint32_t rates[] = {11025, 22050, 44100};
  PcmWaveFormat f;
  f.wf.nChannels = static_cast<std::uint16_t>(channels);
  f.wf.nSamplesPerSec = rates[rateIndex];
  f.wBitsPerSample = static_cast<std::uint16_t>(bits);
  return f;
}

// Tries three rates, two depths and two channel counts, twelve formats in all, and sets the bit of
// each one the device supports.
std::uint32_t FormatsOf(const QAudioDevice& device) {
  std::uint32_t formats = 0;
  for (int rate = 0; rate < 3; ++rate)
    for (int bits : {8, 16})
      for (int channels : {1, 2}) {
        const PcmWaveFormat f = RowFormat(rate, channels, bits);
        if (device.isFormatSupported(AudioFormatOf(f))) formats |= WaveFormatBit(f);
      }
  return formats;
}

// Once the sink has taken the last byte, the samples still in its buffer
// play out before the sink may stop; the margin covers the server's own.
constexpr int kDrainMarginMs = 50;
constexpr int kPollMs = 10;
// A sink that never reports having taken everything is given up this long
// after the buffer should have played.
constexpr qint64 kOverrunMs = 2000;

}  // namespace

// The state of one open handle. The reader is destroyed before the sink, since members go in
// reverse order, so the sink has to be stopped before an Output is dropped.
struct QtWaveOut::Output {
  QAudioDevice device;
  QAudioFormat format;
  HWND callback = 0;
  std::unique_ptr<QAudioSink> sink;
  std::unique_ptr<LoopedBuffer> reader;
  // The program's own header, not owned; it must stay in place until it is handed back.
  WaveHdr* playing = nullptr;
  // The length of the whole run, loops included.
  qint64 totalUSecs = 0;
  QElapsedTimer started;
  QTimer poll;
};

QtWaveOut::QtWaveOut(Platform& poster) : poster(poster) {}

// A sink still running would pull from a reader that is already freed, so all of them stop before
// the map goes.
QtWaveOut::~QtWaveOut() {
  for (auto& [handle, out] : handles)
    if (out->sink) out->sink->stop();
}

const QList<QAudioDevice>& QtWaveOut::outputs() {
  if (!watcher) {
    watcher = new QMediaDevices(this);
    // Connected before the first listing, so a later change replaces the list. Device numbers are
    // only positions in the current list and may then mean another device.
    connect(watcher, &QMediaDevices::audioOutputsChanged, this, [this] { devices = QMediaDevices::audioOutputs(); });
    devices = QMediaDevices::audioOutputs();
  }
  return devices;
}

QtWaveOut::Output* QtWaveOut::find(HWAVEOUT device) {
  auto it = handles.find(device);
  return it == handles.end() ? nullptr : it->second.get();
}

unsigned QtWaveOut::count() { return static_cast<unsigned>(outputs().size()); }

MMRESULT QtWaveOut::caps(unsigned device, WaveOutCaps& caps) {
  if (device >= count()) return MMSYSERR_BADDEVICEID;
  const QAudioDevice& d = outputs()[static_cast<qsizetype>(device)];
  if (d.isNull()) return MMSYSERR_NODRIVER;
  // The cut leaves room for the terminator that MAXPNAMELEN includes.
  caps.szPname = d.description().left(MAXPNAMELEN - 1).toStdString();
  caps.dwFormats = FormatsOf(d);
  caps.dwSupport = 0;
  return MMSYSERR_NOERROR;
}

// A query goes through the same tests but creates nothing and leaves *handle alone. The in-use
// test comes before the format test, so a query on an open device answers MMSYSERR_ALLOCATED.
MMRESULT QtWaveOut::open(HWAVEOUT* handle, unsigned device, const PcmWaveFormat& format, HWND callback, unsigned flags) {
  if (device >= count()) return MMSYSERR_BADDEVICEID;
  const QAudioDevice d = outputs()[static_cast<qsizetype>(device)];
  if (d.isNull()) return MMSYSERR_NODRIVER;
  // Compared by id, because positions in the list can shift while a handle is open.
  for (const auto& [h, out] : handles)
    if (out->device.id() == d.id()) return MMSYSERR_ALLOCATED;
  const QAudioFormat f = AudioFormatOf(format);
  if (!WaveFormatBit(format) || !d.isFormatSupported(f)) return WAVERR_BADFORMAT;
  if (flags & WAVE_FORMAT_QUERY) return MMSYSERR_NOERROR;
  auto out = std::make_unique<Output>();
  out->device = d;
  out->format = f;
  out->callback = callback;
  const HWAVEOUT h = nextHandle++;
  out->poll.setInterval(kPollMs);
  // Captures the handle number, not the Output, so that played looks it up afresh. Numbers count
  // upwards and are not given out again after a close.
  connect(&out->poll, &QTimer::timeout, this, [this, h] { played(h); });
  handles[h] = std::move(out);
  *handle = h;
  return MMSYSERR_NOERROR;
}

MMRESULT QtWaveOut::prepare(HWAVEOUT device, WaveHdr& header) {
  if (!find(device)) return MMSYSERR_INVALHANDLE;
  header.dwFlags |= WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT QtWaveOut::unprepare(HWAVEOUT device, WaveHdr& header) {
  if (!find(device)) return MMSYSERR_INVALHANDLE;
  // The sink reads straight from the header's memory, so the header stays prepared until it is
  // handed back.
  if (header.dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
  header.dwFlags &= ~WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT QtWaveOut::write(HWAVEOUT device, WaveHdr& header) {
  Output* out = find(device);
  if (!out) return MMSYSERR_INVALHANDLE;
  if (!(header.dwFlags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
  if (out->playing || header.dwBufferLength == 0) return MMSYSERR_ERROR;
  // Looping needs both flags on this one header; a dwLoops of 0 still plays once.
  const bool looped = (header.dwFlags & (WHDR_BEGINLOOP | WHDR_ENDLOOP)) == (WHDR_BEGINLOOP | WHDR_ENDLOOP);
  const qint64 loops = looped ? std::max<qint64>(header.dwLoops, 1) : 1;
  out->reader = std::make_unique<LoopedBuffer>(static_cast<const char*>(header.lpData), header.dwBufferLength, loops);
  // In microseconds: 11025 bytes of 8-bit mono at 22050 Hz last 500000, and four loops 2000000.
  out->totalUSecs = out->format.durationForBytes(static_cast<qint32>(header.dwBufferLength)) * loops;
  out->sink = std::make_unique<QAudioSink>(out->device, out->format);
  connect(out->sink.get(), &QAudioSink::stateChanged, this, [this, device](QAudio::State state) {
    Output* o = find(device);
    if (!o || !o->playing) return;
    // Idle means the sink found nothing more to read, not that the sound has been heard, so this
    // only starts the polling.
    if (state == QAudio::IdleState) o->poll.start();
    if (state == QAudio::StoppedState && o->sink->error() != QAudio::NoError) finish(device);
  });
  // The flags and playing are set before start, because the sink may report a state change during
  // that call and the handler ignores it while playing is null.
  header.dwFlags = (header.dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
  out->playing = &header;
  out->started.start();
  out->sink->start(out->reader.get());
  if (out->sink->error() != QAudio::NoError) {
    out->playing = nullptr;
    header.dwFlags &= ~WHDR_INQUEUE;
    out->sink.reset();
    return MMSYSERR_ERROR;
  }
  return MMSYSERR_NOERROR;
}

// The sink has taken everything once it has processed the whole run.
void QtWaveOut::played(HWAVEOUT device) {
  Output* out = find(device);
  if (!out || !out->playing) return;
  const bool taken = out->sink->processedUSecs() >= out->totalUSecs;
  // A run of 2000 ms is given up 4000 ms after write started it.
  if (!taken && out->started.elapsed() < out->totalUSecs / 1000 + kOverrunMs) return;
  out->poll.stop();
  // A buffer of 8820 bytes in 16-bit stereo at 22050 Hz holds 100 ms, so finish comes 150 ms from
  // now.
  const qint64 bufferedMs = out->format.durationForBytes(static_cast<qint32>(out->sink->bufferSize())) / 1000;
  QTimer::singleShot(static_cast<int>(bufferedMs) + kDrainMarginMs, this, [this, device] { finish(device); });
}

// Stops the sink and gives the header back as played.
void QtWaveOut::stop(Output& out) {
  // Callers must have checked that playing is set. It is cleared before the sink stops, so the
  // state change this causes is ignored.
  WaveHdr* header = out.playing;
  out.playing = nullptr;
  out.poll.stop();
  out.sink->stop();
  // Set last, since WHDR_DONE tells the program that the buffer is its own again.
  header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
}

// Reached after the drain delay or from a sink error. By then a reset or close may have come
// first, and nothing is posted.
void QtWaveOut::finish(HWAVEOUT device) {
  Output* out = find(device);
  if (!out || !out->playing) return;
  stop(*out);
  poster.postMessage(out->callback, MM_WOM_DONE, static_cast<WPARAM>(device), 0);
}

MMRESULT QtWaveOut::reset(HWAVEOUT device) {
  Output* out = find(device);
  if (!out) return MMSYSERR_INVALHANDLE;
  // Gives the header back marked done, but unlike finish posts no MM_WOM_DONE.
  if (out->playing) stop(*out);
  return MMSYSERR_NOERROR;
}

MMRESULT QtWaveOut::close(HWAVEOUT device) {
  auto it = handles.find(device);
  if (it == handles.end()) return MMSYSERR_INVALHANDLE;
  if (it->second->playing) return WAVERR_STILLPLAYING;
  // Copied first, because erasing the entry destroys the Output that holds it.
  const HWND callback = it->second->callback;
  handles.erase(it);
  poster.postMessage(callback, MM_WOM_CLOSE, static_cast<WPARAM>(device), 0);
  return MMSYSERR_NOERROR;
}

// Made on first use by whichever wave call comes first; it posts its messages through this
// platform.
QtWaveOut& QtPlatform::waveOutput() {
  if (!sound) sound = std::make_unique<QtWaveOut>(*this);
  return *sound;
}

unsigned QtPlatform::waveOutGetNumDevs() { return waveOutput().count(); }
MMRESULT QtPlatform::waveOutGetDevCaps(unsigned device, WaveOutCaps& caps) { return waveOutput().caps(device, caps); }
MMRESULT QtPlatform::waveOutOpen(HWAVEOUT* handle, unsigned device, const PcmWaveFormat& format, HWND callback, unsigned flags) {
  return waveOutput().open(handle, device, format, callback, flags);
}
MMRESULT QtPlatform::waveOutPrepareHeader(HWAVEOUT device, WaveHdr& header) { return waveOutput().prepare(device, header); }
MMRESULT QtPlatform::waveOutUnprepareHeader(HWAVEOUT device, WaveHdr& header) { return waveOutput().unprepare(device, header); }
MMRESULT QtPlatform::waveOutWrite(HWAVEOUT device, WaveHdr& header) { return waveOutput().write(device, header); }
MMRESULT QtPlatform::waveOutReset(HWAVEOUT device) { return waveOutput().reset(device); }
MMRESULT QtPlatform::waveOutClose(HWAVEOUT device) { return waveOutput().close(device); }

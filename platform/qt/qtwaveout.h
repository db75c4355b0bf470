// The Qt platform's wave output, on Qt Multimedia: the devices are the
// desktop's audio outputs (the sinks of PulseAudio or PipeWire), listed when
// first asked for and again whenever the desktop reports a change; each open
// handle plays its buffer through a QAudioSink that pulls the looped samples
// straight from the program's header.
#pragma once
#include <QAudioDevice>
#include <QList>
#include <QObject>
#include <map>
#include <memory>

#include "platform/waveout.h"

class Platform;
class QMediaDevices;

class QtWaveOut : public QObject {
  Q_OBJECT
 public:
  explicit QtWaveOut(Platform& poster);
  ~QtWaveOut() override;

  unsigned count();
  MMRESULT caps(unsigned device, WaveOutCaps& caps);
  MMRESULT open(HWAVEOUT* handle, unsigned device, const PcmWaveFormat& format, HWND callback, unsigned flags);
  MMRESULT prepare(HWAVEOUT device, WaveHdr& header);
  MMRESULT unprepare(HWAVEOUT device, WaveHdr& header);
  MMRESULT write(HWAVEOUT device, WaveHdr& header);
  MMRESULT reset(HWAVEOUT device);
  MMRESULT close(HWAVEOUT device);

 private:
  struct Output;
  const QList<QAudioDevice>& outputs();
  Output* find(HWAVEOUT device);
  void played(HWAVEOUT device);
  void stop(Output& out);
  void finish(HWAVEOUT device);

  Platform& poster;
  QMediaDevices* watcher = nullptr;  // made at the first listing
  QList<QAudioDevice> devices;
  std::map<HWAVEOUT, std::unique_ptr<Output>> handles;
  HWAVEOUT nextHandle = 1;
};

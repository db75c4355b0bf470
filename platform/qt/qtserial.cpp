// The serial ports on Qt SerialPort. Reads take what the device has
// already delivered without the event loop running (a message box the
// program opens while the tablet answers may be answered by a script that
// runs none), so each read first polls the device itself.
#include <QSerialPort>
#include <unistd.h>

#include "platform/qt/qtplatform.h"

namespace {

// Qt reports a port another program holds (its lock file, or exclusive
// use) and a device we may not open alike; only the second one fails the
// access test.
int OpenFailure(const QSerialPort& port, const std::string& path) {
  switch (port.error()) {
    case QSerialPort::DeviceNotFoundError: return IE_HARDWARE;
    case QSerialPort::PermissionError: return ::access(path.c_str(), R_OK | W_OK) == 0 ? IE_OPEN : IE_NOPEN;
    default: return IE_NOPEN;
  }
}

QSerialPort::Parity ParityOf(char parity) {
  switch (parity) {
    case 'E': return QSerialPort::EvenParity;
    case 'O': return QSerialPort::OddParity;
    case 'M': return QSerialPort::MarkParity;
    case 'S': return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
  }
}

}  // namespace

QSerialPort* QtPlatform::port(int id) const {
  auto it = ports.find(id);
  return it == ports.end() ? nullptr : it->second;
}

int QtPlatform::openComm(const std::string& name, int inQueue, int) {
  const int number = CommPortNumber(name);
  if (number == 0) return IE_BADID;
  const int id = number - 1;
  if (port(id)) return IE_OPEN;
  const std::string path = CommDevicePath(number);
  auto* opened = new QSerialPort(this);
  opened->setPortName(QString::fromStdString(path));
  if (!opened->open(QIODevice::ReadWrite)) {
    const int failure = OpenFailure(*opened, path);
    delete opened;
    return failure;
  }
  opened->setReadBufferSize(inQueue);
  ports[id] = opened;
  return id;
}

int QtPlatform::setCommState(int id, const CommSettings& settings) {
  QSerialPort* p = port(id);
  if (!p) return -1;
  const bool done = p->setBaudRate(settings.baudRate) && p->setParity(ParityOf(settings.parity)) &&
                    p->setDataBits(static_cast<QSerialPort::DataBits>(settings.byteSize)) &&
                    p->setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
                    p->setFlowControl(QSerialPort::NoFlowControl);
  return done ? 0 : -1;
}

int QtPlatform::flushComm(int id, int queue) {
  QSerialPort* p = port(id);
  if (!p) return -1;
  return p->clear(queue == 0 ? QSerialPort::Output : QSerialPort::Input) ? 0 : -1;
}

int QtPlatform::transmitCommChar(int id, char byte) { return writeComm(id, &byte, 1) == 1 ? 0 : -1; }

int QtPlatform::writeComm(int id, const void* bytes, int count) {
  QSerialPort* p = port(id);
  if (!p) return -1;
  const qint64 written = p->write(static_cast<const char*>(bytes), count);
  p->waitForBytesWritten(100);
  return static_cast<int>(written);
}

int QtPlatform::readComm(int id, void* bytes, int count) {
  QSerialPort* p = port(id);
  if (!p) return -1;
  while (p->bytesAvailable() < count && p->waitForReadyRead(0)) {
  }
  // A device gone (a pseudo-terminal's other end closed, an adapter pulled
  // out) reads as an error, not as silence.
  const QSerialPort::SerialPortError error = p->error();
  if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError || !p->isOpen()) return -1;
  p->clearError();  // a poll that found nothing counts as a timeout
  return static_cast<int>(p->read(static_cast<char*>(bytes), count));
}

int QtPlatform::closeComm(int id) {
  QSerialPort* p = port(id);
  if (!p) return -1;
  p->close();
  delete p;
  ports.erase(id);
  return 0;
}

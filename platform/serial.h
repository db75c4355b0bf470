// The serial ports COM1 to COM4, for the graphics tablet. Each port name
// stands for a device: /dev/ttyS0 to /dev/ttyS3, unless the environment
// variable QUORDA_COM1 ... QUORDA_COM4 names another (a USB adapter,
// /dev/ttyUSB0). The operations keep the shape of the desktop API the
// tablet code was designed around: an open port is an identifier, failures
// are negative numbers, and reads never wait.
#pragma once
#include <string>

// OpenComm's failures.
constexpr int IE_BADID = -1;     // no such port name
constexpr int IE_OPEN = -2;      // open already, or held by another program
constexpr int IE_NOPEN = -3;     // the device could not be opened
constexpr int IE_MEMORY = -4;
constexpr int IE_DEFAULT = -5;
constexpr int IE_HARDWARE = -10;  // no device behind the name
constexpr int IE_BYTESIZE = -11;
constexpr int IE_BAUDRATE = -12;

// The line settings of an open port.
struct CommSettings {
  int port = 0;  // 1 ... 4
  int baudRate = 0;
  char parity = 'N';  // N, E, O, M or S
  int byteSize = 8;
  int stopBits = 1;
};

// Reads "COMn:baud,parity,bits,stop" (as "COM1:9600,n,8,1"); negative when
// the text is not such a description.
int BuildCommDCB(const std::string& text, CommSettings& settings);
// The port number of "COM1" ... "COM4", or 0.
int CommPortNumber(const std::string& name);
// The device a port number stands for.
std::string CommDevicePath(int port);

class SerialService {
 public:
  virtual ~SerialService() = default;
  // The identifier of the opened port (its number less one), or an IE_ failure.
  virtual int openComm(const std::string& name, int inQueue, int outQueue) = 0;
  // 0, or negative when the device refuses the settings.
  virtual int setCommState(int id, const CommSettings& settings) = 0;
  // Empties the output (queue 0) or the input (queue 1) queue.
  virtual int flushComm(int id, int queue) = 0;
  // Sends one byte ahead of anything queued.
  virtual int transmitCommChar(int id, char byte) = 0;
  virtual int writeComm(int id, const void* bytes, int count) = 0;
  // Up to `count` of the bytes already received, without waiting for more:
  // how many were read, or negative when the device has failed (unplugged).
  virtual int readComm(int id, void* bytes, int count) = 0;
  virtual int closeComm(int id) = 0;
};

SerialService& serialPorts();

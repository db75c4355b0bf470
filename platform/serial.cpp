/*
 * Translates port names, setting strings and port numbers for the serial service, without opening
 * a device.
 */
#include "platform/serial.h"

#include <cctype>
#include <cstdlib>
#include <regex>

int CommPortNumber(const std::string& name) {
  if (name.size() != 4 || name.compare(0, 3, "COM") != 0) return 0;
  const char digit = name[3];
  return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

int BuildCommDCB(const std::string& text, CommSettings& settings) {
  static const std::regex form(R"(\s*(COM[1-4])\s*:\s*(\d{1,6})\s*,\s*([neomsNEOMS])\s*,\s*([5-8])\s*,\s*([12])\s*)");
  std::smatch parts;
  // The whole text must match before settings is touched, and the limit of six digits keeps the
  // baud rate within an int.
  if (!std::regex_match(text, parts, form)) return -1;
  settings.port = CommPortNumber(parts[1]);
  settings.baudRate = std::atoi(parts[2].str().c_str());
  settings.parity = static_cast<char>(std::toupper(static_cast<unsigned char>(parts[3].str()[0])));
  settings.byteSize = parts[4].str()[0] - '0';
  settings.stopBits = parts[5].str()[0] - '0';
  return 0;
}

std::string CommDevicePath(int port) {
  const std::string variable = "QUORDA_COM" + std::to_string(port);
  // An empty variable counts as unset, so port 2 then gives /dev/ttyS1.
  if (const char* set = std::getenv(variable.c_str()); set && *set) return set;
  return "/dev/ttyS" + std::to_string(port - 1);
}

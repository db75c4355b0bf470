// Texts the table reader does not recognise as data: shared by the reader's
// tests and the command-line tool's.
#pragma once
#include <string>
#include <vector>

#include "tests/support/files_fixture.h"

inline std::vector<std::string> UnrecognisedTexts() {
  return {std::string(), std::string("only words\nand more words\n"), Lines(30, "header") + "1 2\n",
          std::string("\x01\x02\xff\xfe junk", 9), std::string("% DT 1.0E-03\r\n% T0 0.0\r\n(1X,E16.8)\r\n")};
}

// A table longer than a graph may hold: read up to the limit, with one message.
inline std::string OverlongTable() {
  std::string text;
  for (int i = 0; i < 70000; ++i) text += std::to_string(i) + "\n";
  return text;
}

// A table whose first line names a RIFF wave without its chunks: the WAV
// reader refuses it, then the lines are read as a table, past the limit.
inline std::string RiffTaggedOverlongTable() { return "RIFF9999WAVE\n" + OverlongTable(); }

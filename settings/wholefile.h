// Whole files in one byte buffer: read in one piece, and written so that a
// failure part-way leaves the former file as it was.
#pragma once
#include <string>

#include "files/strings.h"

enum class ReadOutcome { Read, Missing, CannotOpen, NoMemory, ShortRead };
enum class WriteOutcome { Written, CannotCreate, CannotWrite };

// Empties `buffer` and fills it with the file's bytes; on NoMemory and
// ShortRead it holds what could be kept.
ReadOutcome ReadWholeFile(const std::string& path, Strings& buffer);

// Writes the bytes to a new file beside `path` and renames it into place,
// making the file's folder when it is missing. A file that is a link is
// replaced where the link points.
WriteOutcome WriteWholeFile(const std::string& path, const Strings& bytes);

// As a data file is read by name, without a dialog: 1, or 0 after the
// message that says what went wrong.
int ReadFileByName(const std::string& path, Strings& buffer);
// As a data file is written: 1, or 0 after the message.
int WriteFileByName(const std::string& path, const Strings& bytes);
// Shows the message with the file's name filled in; 0, the failure result.
int FileMessage(const char* format, const std::string& name);

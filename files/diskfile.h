// Files on disk, whole: reading one into a byte buffer, replacing one so that
// a failure leaves the former file whole, and the rules of file names.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "core/outcome.h"
#include "files/strings.h"

// Name rules. Paths use '/'; a "name" is the file-name part.
std::string FileNamePart(const std::string& path);
std::string DirectoryPart(const std::string& path);
bool HasWildcards(const std::string& name);
// Whether a file-name part can name a file to write: not empty, no folder
// of its own ("." or ".."), no wildcards.
bool ValidFileName(const std::string& name);
std::string LowerCase(std::string name);
// The pattern without its first character, at most 4 characters; none when
// that still holds a wildcard.
std::string DefaultExtensionOf(const std::string& pattern);
// The path with the default extension when its file-name part has no period.
std::string WithDefaultExtension(const std::string& path, const std::string& szDefExt);
std::string AbsolutePath(const std::string& path);
bool IsRegularFile(const std::string& path);
bool IsDirectory(const std::string& path);
// The file an open name stands for: itself, or itself with the default
// extension as given or in lower case (names here tell the cases apart);
// empty when none exists.
std::string LocateForReading(const std::string& path, const std::string& szDefExt);

// How reading a whole file ended. On NoMemory and ShortRead the buffer
// holds what could be kept.
enum class ReadOutcome { Read, Missing, CannotOpen, NoMemory, ShortRead };
ReadOutcome ReadWholeFile(const std::string& path, Strings& buffer);
// Reads the file at `path` whole into the buffer; a failure fails with a
// box naming `szFile`.
Outcome ReadNamedFile(const std::string& path, const std::string& szFile, Strings& buffer);
// Bytes read from elsewhere (a stream) into the buffer as a file of their
// length is read: more than the buffer may hold fail as such a file does.
Outcome TakeBytes(std::span<const unsigned char> bytes, const std::string& szFile, Strings& buffer);
// When a file written is flushed to the disk before it takes its name, and
// its folder after: always, as the program saves; or only when it replaces
// a file that holds data, which a crash then never loses, while a new (or
// empty) one is left to the system's own write-back, as command-line tools
// leave the files they write.
enum class FlushPolicy { Always, WhenReplacing };
void SetFlushPolicy(FlushPolicy policy);

// What a name given to write may stand for besides a regular file or
// nothing yet: a FIFO or character device (a pipe, /dev/stdout, /dev/null)
// named on purpose is written into; anything else is refused.
enum class SpecialFiles { WriteInto, Refuse };

// Replaces the file at `path` with the buffer so that a failure leaves the
// former file whole; a failure fails with a box naming `szFile`.
// A regular file is replaced by a new one renamed over it, which takes its
// owner, mode and extended attributes (ACLs among them); a link to one is
// followed and stays.
Outcome WriteFile(const Strings& str, const std::string& path, const std::string& szFile,
                  SpecialFiles special = SpecialFiles::WriteInto);
Outcome WriteFile(std::span<const unsigned char> bytes, const std::string& path, const std::string& szFile,
                  SpecialFiles special = SpecialFiles::WriteInto);
// Why the last WriteFile failed, in the system's words where the system
// refused ("Permission denied", "Is a directory"); empty after one that
// wrote.
const std::string& LastWriteFailure();
// The temporary file WriteFile is filling, while it exists, else "": for a
// signal handler that ends the program before WriteFile can take it away.
// Safe to call from the handler.
const char* FileBeingWritten();

// The file's length in bytes, -1 when it cannot be told.
long long FileLength(int fd);
// 1 when exactly `count` bytes were read into the buffer; never more than
// its capacity is read. str.numpoints is the count read.
int ReadBlock(int fd, Strings& str, std::int32_t count);
int WriteBlock(int fd, const Strings& str);
// Writes every byte, through interrupted and partial writes; false with
// errno set at the first failure.
bool WriteAll(int fd, std::span<const unsigned char> bytes);

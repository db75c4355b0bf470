// The document's file: New, Open (a file by its path, or bytes already
// read, such as standard input), Save and Save As, and the bytes of its
// file made in memory for a file written elsewhere (standard output). The
// questions before unsaved changes are lost or a file is replaced go
// through the Asker; choosing the name is the caller's (the window's
// chooser, the tool's command line).
#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/datatype.h"
#include "core/outcome.h"
#include "document/asker.h"
#include "document/document.h"
#include "files/strings.h"
#include "soundfiles/soundfile.h"

// Saves the unsaved changes when the user says Yes to saving them first;
// true once they are written. The window saves through its Save command,
// which asks for a name when the document has none.
using SaveFirst = std::function<bool()>;

// An untitled, empty document in insert mode with Autosort off. Unsaved
// changes are discarded only on Yes to "Discard unsaved data?"; otherwise
// nothing changes (not done, nothing told).
Outcome NewDocument(Document& d, Asker& asker);

// Whether the document may make way for another: without unsaved changes
// at once, else by "Save current changes: name", whose Yes saves first.
// False for Cancel, and for a Yes whose save did not write.
bool ReadyToLeave(Document& d, Asker& asker, const SaveFirst& save);

// The file at `path` (absolute) becomes the document, named `name` in the
// messages and as the document's name; Autosort sorts it. A failed read,
// or contents that are not data, leave the document as it was.
// With Large Data on, a file the text, SIG and WAV readers do not take (a
// WAV they refuse among them: stereo, 24-bit, float, ...) is read as a
// sound file when it is one: `channel` is the one read (an index from 0, or
// kMeanOfChannels), and one the file lacks is refused. A file the WAV
// reader takes has one channel and is read by it as with Large Data off
// (a channel past the first is refused for it too).
Outcome OpenFile(Document& d, const std::string& path, const std::string& name, int channel = 0);
// The same for bytes read elsewhere: more than a file may hold are refused
// as such a file is. The document has its name then, but no path.
Outcome OpenBytes(Document& d, std::span<const unsigned char> bytes, const std::string& name, int channel = 0);

// Writes the document to its file. An untitled one needs Save As: not
// done, nothing told.
Outcome SaveDocument(Document& d);
// Writes the document as `kind` to `path` (absolute), which becomes the
// document's file. A file already there is kept if "Replace existing
// 'name'" is answered No (not done, nothing told).
Outcome SaveDocumentAs(Document& d, Asker& asker, const std::string& path, const DataType& kind);
// The document's file as `kind`, made in `bytes`.
Outcome MakeFileBytes(Document& d, const DataType& kind, Strings& bytes);

// Writes the graph's samples in order of x as a sound file of `kind` to
// `path` (absolute), at the rate the graph was read at, or at the sound
// buffer's for a graph not read as sound; asked and replaced as Save As
// does it, and the file becomes the document's. The graph itself stays as
// it is, its kind too.
Outcome SaveSoundAs(Document& d, Asker& asker, const std::string& path, SoundKind kind);
// The same sound file made in `bytes`.
Outcome MakeSoundBytes(const Document& d, SoundKind kind, std::vector<unsigned char>& bytes);

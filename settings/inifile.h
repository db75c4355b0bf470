// The settings file "quorda.ini": its built-in default text, reading it
// merged with the defaults into the settings object, and writing the
// settings back by filling their values into the default text.
#pragma once
#include <cstdint>
#include <string>

#include "core/outcome.h"
#include "files/strings.h"
#include "settings/inis.h"

// The 37 lines of the default settings text, each ended by CR LF. It is
// the file made when none exists, the fallback for every missing key and
// the template for saving.
extern const char* const kDefaultINIText;

// How a run treats the user's settings file: the window keeps it in being,
// a picture made from the command line only looks at it, and the
// command-line tool, whose results must not depend on it, never looks.
enum class IniFileAccess { ReadWrite, ReadOnly, None };

// Succeeds when `sBuff` holds the file (possibly empty). With ReadWrite a
// missing file is made from the default text first, which is told, and an
// empty one is rewritten with it; with ReadOnly the file is never written,
// and a missing one fails without a message; with None no file is read
// and it fails without a message. The boxes have no owner.
Outcome ReadINIFile(const std::string& name, Strings& sBuff, IniFileAccess access = IniFileAccess::ReadWrite);
// Writes the default text to the file.
Outcome MakeDefINIFile(const std::string& name);
// Writes `sBuff` to the file.
Outcome WriteINIFile(const std::string& name, Strings& sBuff);

// Parses the settings text into `ini`: the sound driver from the text as it
// stands, then every other key from the upper-cased text.
void SetDefaults(Inis& ini, Strings& sBuff);
// The value behind the first key `s` that starts a line (blanks before it
// allowed): a commented line, or a key word inside another key's value, is
// passed over. `loc` becomes the 1-based position of the value's first
// character (of the key when its line has no "="), 0 when the key is absent.
std::string GetINIvalue(Strings& sBuff, const char* s, std::int32_t* loc);
// `sBuff` = the default text with every value replaced by the current
// setting, and the line "LargeData=TRUE" after it while Large Data is on
// (so that a file saved with it off is the default text's 37 lines). These three tell the memory limit of the text they make.
Outcome ini2buff(const Inis& ini, Strings& sBuff);
// Replaces the value of one key in `sBuff` by `value`.
Outcome updateini(Strings& sBuff, const char* key, const std::string& value);
// The file's text merged before the default text in `sBuff`, so that the
// file's keys are found first and every missing key still has its default.
Outcome PutBefore(Strings& fileText, Strings& sBuff);

// Why the save chooser did not take the name given with -o.
#pragma once
#include <string>

// The first of the chooser's checks that `typed`, the name as given, and
// `path`, that name with the kind's extension, fail, in the system's words
// where it has some; empty when they pass them all.
std::string SaveNameRefusal(const std::string& typed, const std::string& path);

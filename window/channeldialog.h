// The channel question of File Open ("ChannelBox"): with Large Data on, a
// sound file of more than one channel asks which channel to read, or their
// mean; the answer is kept for the run and preselected the next time.
#pragma once
#include <optional>
#include <string>

struct Program;

// The channel to open the file at `path` with: the one chosen for a sound
// file of more than one channel while Large Data is on, else the first;
// none when the question is cancelled. A file that cannot be read asks
// nothing: opening it then tells why.
std::optional<int> ChannelToOpen(Program& prog, const std::string& path);

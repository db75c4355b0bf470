// Where the settings file and the colour file live. A file in the current
// directory wins; otherwise the files belong in the user's configuration
// folder, so that starting the program somewhere leaves nothing behind there.
#pragma once
#include <filesystem>
#include <string>

// $XDG_CONFIG_HOME/quorda, or ~/.config/quorda when that variable is unset
// or not an absolute path; empty when neither can be found.
std::filesystem::path ConfigFolder();

// The path under which the file called `name` is read and written: `name`
// itself when the current directory holds it (or no configuration folder is
// known), else the file of that name in the configuration folder.
std::string SettingsFilePath(const std::string& name);

// Makes the folder that is to hold the file at `path`, when it is missing.
void MakeFolderFor(const std::string& path);

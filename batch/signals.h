// A run ended by a signal (SIGINT, SIGTERM, SIGHUP) first takes away what
// it has on disk: its work folder with the files in it and the temporary
// file of a save on its way; then it ends by the same signal. A reader that
// closes standard output early is no signal here: the write fails with
// EPIPE and the run ends through its usual path.
#pragma once
#include <string>

// Once, before the work folder is made. A signal the tool was started with
// ignored stays ignored.
void CleanUpOnSignals();

// The work folder the handler empties and removes, from its making until
// the run has removed it itself.
void HoldWorkFolder(const std::string& path);
void ReleaseWorkFolder();

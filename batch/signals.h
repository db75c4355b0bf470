// A run ended by a signal (SIGINT, SIGTERM, SIGHUP) first takes away what
// it has on disk, the temporary file of a save on its way; then it ends by
// the same signal. A reader that closes standard output early is no signal
// here: the write fails with EPIPE and the run ends through its usual path.
#pragma once

// Once, before the run writes anything. A signal the tool was started with
// ignored stays ignored.
void CleanUpOnSignals();

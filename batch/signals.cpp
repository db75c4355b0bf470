/*
 * Installs one handler for three signals; it unlinks the file being written, if there is one,
 * restores the default action and raises the signal again.
 */
#include "batch/signals.h"

#include <signal.h>
#include <unistd.h>

#include "files/diskfile.h"

namespace {

extern "C" void EndRun(int signal) {
  if (const char* temp = FileBeingWritten(); *temp) ::unlink(temp);
  // Ended by the signal itself, as the shell and the caller expect.
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  ::sigaction(signal, &byDefault, nullptr);
  // The signal is blocked while its handler runs; without unblocking it, raise would leave it
  // pending and _exit would give a plain status, 130 for SIGINT.
  sigset_t only;
  ::sigemptyset(&only);
  ::sigaddset(&only, signal);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);
}

}  // namespace

void CleanUpOnSignals() {
  ::signal(SIGPIPE, SIG_IGN);
  struct sigaction handler {};
  handler.sa_handler = EndRun;
  ::sigfillset(&handler.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before {};
    if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) ::sigaction(signal, &handler, nullptr);
  }
}

#include "batch/signals.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "files/diskfile.h"
#include "files/signalsafepath.h"

namespace {

SignalSafePath workFolder;

bool IsDots(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

// With calls that are safe in a signal handler only: the folder holds the
// files the tool made in it and no folders.
void EmptyAndRemove(const char* folder) {
  const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    alignas(dirent64) char entries[4096];
    for (ssize_t n; (n = ::getdents64(fd, entries, sizeof entries)) > 0;)
      for (ssize_t at = 0; at < n; at += reinterpret_cast<const dirent64*>(entries + at)->d_reclen) {
        const char* name = reinterpret_cast<const dirent64*>(entries + at)->d_name;
        if (!IsDots(name)) ::unlinkat(fd, name, 0);
      }
    ::close(fd);
  }
  ::rmdir(folder);
}

extern "C" void EndRun(int signal) {
  if (const char* temp = FileBeingWritten(); *temp) ::unlink(temp);
  if (const char* folder = workFolder.get(); *folder) EmptyAndRemove(folder);
  // Ended by the signal itself, as the shell and the caller expect.
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  ::sigaction(signal, &byDefault, nullptr);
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

void HoldWorkFolder(const std::string& path) { workFolder.hold(path); }

void ReleaseWorkFolder() { workFolder.release(); }

// Preloaded into a program under test: logs every fsync the program makes,
// one line a call, to the file that FSYNC_LOG names, then makes the call.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

extern "C" int fsync(int fd) {
  if (const char* log = ::getenv("FSYNC_LOG")) {
    const int out = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out >= 0) {
      static const char line[] = "fsync\n";
      [[maybe_unused]] const ssize_t put = ::write(out, line, sizeof line - 1);
      ::close(out);
    }
  }
  using Fsync = int (*)(int);
  static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
  return next ? next(fd) : -1;
}

// Preloaded into a program under test: logs every fsync the program makes,
// one line a call, to the file that FSYNC_LOG names, then makes the call.
// With FSYNC_HOLD naming a file, the first fsync makes that file and waits
// there instead, so that a test can signal the program at that moment.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

void Log(const char* log) {
  const int out = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (out < 0) return;
  static const char line[] = "fsync\n";
  [[maybe_unused]] const ssize_t put = ::write(out, line, sizeof line - 1);
  ::close(out);
}

void HoldAt(const char* mark) {
  const int fd = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) ::close(fd);
  for (;;) ::pause();
}

}  // namespace

extern "C" int fsync(int fd) {
  if (const char* log = ::getenv("FSYNC_LOG")) Log(log);
  if (const char* mark = ::getenv("FSYNC_HOLD")) HoldAt(mark);
  using Fsync = int (*)(int);
  static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
  return next ? next(fd) : -1;
}

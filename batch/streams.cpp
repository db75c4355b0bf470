#include "batch/streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "files/diskfile.h"
#include "files/strings.h"

namespace {

// Every file is read whole into one buffer.
constexpr std::int64_t kLongestFile = kStringsLengthLimit;

std::string Failure(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// A descriptor opened for the copy, closed with it; a failed close of a
// file written is a failed write (its last data may not have reached the disk).
class Opened {
 public:
  Opened(const std::string& path, int flags) : fd(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  ~Opened() {
    if (fd >= 0) ::close(fd);
  }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  int close() {
    const int result = ::close(fd);
    fd = -1;
    return result;
  }
  int fd;
};

}  // namespace

CopyOutcome CopyBytes(int from, int to, std::int64_t limit) {
  char block[64 << 10];
  for (std::int64_t copied = 0; copied < limit;) {
    const ssize_t got = ::read(from, block, static_cast<std::size_t>(std::min<std::int64_t>(sizeof block, limit - copied)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {CopyOutcome::Reading, errno};
    if (got == 0) break;
    if (!WriteAll(to, {reinterpret_cast<const unsigned char*>(block), static_cast<std::size_t>(got)}))
      return {CopyOutcome::Writing, errno};
    copied += got;
  }
  return {};
}

std::string StdinToFile(int in, const std::string& path) {
  const std::string keeping = "cannot keep standard input in " + DirectoryPart(path);
  Opened file(path, O_WRONLY | O_CREAT | O_EXCL);
  if (file.fd < 0) return Failure(keeping, errno);
  const CopyOutcome copy = CopyBytes(in, file.fd, kLongestFile + 1);
  if (copy.failed == CopyOutcome::Reading) return Failure("cannot read standard input", copy.error);
  if (copy.failed == CopyOutcome::Writing) return Failure(keeping, copy.error);
  return file.close() == 0 ? std::string() : Failure(keeping, errno);
}

std::string FileToStdout(const std::string& path, int out) {
  Opened file(path, O_RDONLY);
  const CopyOutcome copy =
      file.fd < 0 ? CopyOutcome{CopyOutcome::Reading, errno} : CopyBytes(file.fd, out, std::numeric_limits<std::int64_t>::max());
  return copy.failed == CopyOutcome::None ? std::string() : Failure("cannot write standard output", copy.error);
}

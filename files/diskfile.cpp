#include "files/diskfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <limits>

#include "core/messagebox.h"
#include "files/signalsafepath.h"

namespace {

// A symbolic link is followed, so that the file it names is replaced and
// the link stays.
std::string ReplacementTarget(const std::string& path) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? path : target.string();
}

// A new file beside the target, in the same folder so that it can be
// renamed over it; -1 when the folder takes no new file.
int CreateBeside(const std::string& target, std::string& temp) {
  const std::string folder = DirectoryPart(target);
  const std::string stem = (folder.empty() ? std::string() : folder + "/") + "." + FileNamePart(target) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = stem + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The replacement keeps the owner and permissions of the file it replaces;
// one that cannot be given back to its owner drops the set-id bits.
void TakeOverAttributes(int fd, const struct stat& former) {
  const bool owned = ::fchown(fd, former.st_uid, former.st_gid) == 0;
  ::fchmod(fd, former.st_mode & (owned ? 07777 : 0777));
}

void SyncFolder(const std::string& target) {
  const std::string folder = DirectoryPart(target);
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool WriteAll(int fd, std::span<const unsigned char> bytes) {
  std::size_t put = 0;
  while (put < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    put += static_cast<std::size_t>(n);
  }
  return put == bytes.size();
}

bool FillAndClose(int fd, std::span<const unsigned char> bytes, bool flush) {
  const bool written = WriteAll(fd, bytes) && (!flush || ::fsync(fd) == 0);
  return ::close(fd) == 0 && written;
}

FlushPolicy flushPolicy = FlushPolicy::Always;

SignalSafePath beingWritten;

// The temporary file is told to a signal handler for as long as it exists.
class HeldName {
 public:
  explicit HeldName(const std::string& temp) { beingWritten.hold(temp); }
  ~HeldName() { beingWritten.release(); }
  HeldName(const HeldName&) = delete;
  HeldName& operator=(const HeldName&) = delete;
};

std::span<const unsigned char> BytesOf(const Strings& str) {
  return {str.data(), str.size() > 0 ? static_cast<std::size_t>(str.size()) : 0};
}

}  // namespace

std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DirectoryPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool HasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

bool ValidFileName(const std::string& name) { return !name.empty() && name != "." && name != ".." && !HasWildcards(name); }

std::string LowerCase(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::string DefaultExtensionOf(const std::string& pattern) {
  const std::string ext = pattern.size() > 1 ? pattern.substr(1, 4) : std::string();
  return HasWildcards(ext) ? std::string() : ext;
}

std::string WithDefaultExtension(const std::string& path, const std::string& szDefExt) {
  return FileNamePart(path).find('.') == std::string::npos ? path + szDefExt : path;
}

std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string LocateForReading(const std::string& path, const std::string& szDefExt) {
  for (const std::string& candidate : {path, path + szDefExt, path + LowerCase(szDefExt)})
    if (IsRegularFile(candidate)) return candidate;
  return {};
}

ReadOutcome ReadWholeFile(const std::string& path, Strings& buffer) {
  buffer.empty();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return ReadOutcome::Missing;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ReadOutcome::CannotOpen;
  ReadOutcome outcome = ReadOutcome::Read;
  const long long length = FileLength(fd);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || length < 0)
    outcome = ReadOutcome::CannotOpen;
  else if (length > std::numeric_limits<std::int32_t>::max() - 2 || !buffer.Resize(static_cast<std::int32_t>(length)))
    outcome = ReadOutcome::NoMemory;
  else if (length > 0 && !ReadBlock(fd, buffer, static_cast<std::int32_t>(length)))
    outcome = ReadOutcome::ShortRead;
  ::close(fd);
  return outcome;
}

int ReadNamedFile(HWND hwnd, const std::string& path, const std::string& szFile, Strings& buffer) {
  if (!IsRegularFile(path)) {
    buffer.empty();
    OkMessageBox(hwnd, "Cannot locate or open file '%s' for reading", szFile.c_str());
    return 0;
  }
  switch (ReadWholeFile(path, buffer)) {
    case ReadOutcome::Read: return 1;
    case ReadOutcome::Missing:
    case ReadOutcome::CannotOpen: OkMessageBox(hwnd, "Cannot open file '%s'", szFile.c_str()); return 0;
    case ReadOutcome::NoMemory: OkMessageBox(hwnd, "Cannot allocate memory for file '%s'", szFile.c_str()); return 0;
    case ReadOutcome::ShortRead: OkMessageBox(hwnd, "Cannot read file '%s' from disk", szFile.c_str()); return 0;
  }
  return 0;
}

int WriteFile(HWND hwnd, const Strings& str, const std::string& path, const std::string& szFile) {
  return WriteFile(hwnd, BytesOf(str), path, szFile);
}

void SetFlushPolicy(FlushPolicy policy) { flushPolicy = policy; }

int WriteFile(HWND hwnd, std::span<const unsigned char> bytes, const std::string& path, const std::string& szFile) {
  const std::string target = ReplacementTarget(path);
  struct stat former {};
  const bool found = !target.empty() && ::stat(target.c_str(), &former) == 0;
  const bool replacing = found && S_ISREG(former.st_mode);
  std::string temp;
  // A file its user may not write is not replaced, though its folder would take a new one.
  const bool writable = !replacing || ::access(target.c_str(), W_OK) == 0;
  const int fd = writable ? CreateBeside(target, temp) : -1;
  if (fd < 0) {
    OkMessageBox(hwnd, "Cannot create file '%s'", szFile.c_str());
    return 0;
  }
  const HeldName held(temp);
  if (found) TakeOverAttributes(fd, former);
  // Contents that a crash before the new file reached the disk could lose;
  // the save chooser leaves a new name as an empty file.
  const bool holdsData = replacing && former.st_size > 0;
  const bool flush = flushPolicy == FlushPolicy::Always || holdsData;
  if (!FillAndClose(fd, bytes, flush) || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    OkMessageBox(hwnd, "Cannot write file '%s' to disk", szFile.c_str());
    return 0;
  }
  if (flush) SyncFolder(target);
  return 1;
}

const char* FileBeingWritten() { return beingWritten.get(); }

long long FileLength(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

int ReadBlock(int fd, Strings& str, std::int32_t count) {
  const std::int32_t room = std::min(count, str.capacity());
  std::int32_t got = 0;
  while (got < room) {
    const ssize_t n = ::read(fd, str.offset(got), static_cast<std::size_t>(room - got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::int32_t>(n);
  }
  str.numpoints = got;
  return got == count;
}

int WriteBlock(int fd, const Strings& str) { return WriteAll(fd, BytesOf(str)); }

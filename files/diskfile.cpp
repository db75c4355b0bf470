#include "files/diskfile.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <tuple>
#include <vector>

#include "files/signalsafepath.h"

namespace {

// How writing a file ended: CannotCreate when nothing was begun (the former
// file untouched), CannotWrite when what was begun failed and was taken
// away; the reason says why.
enum class WriteOutcome { Written, CannotCreate, CannotWrite };
struct WriteResult {
  WriteOutcome outcome = WriteOutcome::Written;
  std::string reason;
};

WriteResult Failed(WriteOutcome outcome, int error) { return {outcome, std::strerror(error)}; }

// What a name given to write stands for.
struct Target {
  enum Kind { New, Regular, Stream, Refused } kind = New;
  std::string path;  // the file to create, replace or write into
  struct stat former {};
  std::string reason;  // why it is refused
};

Target Refusal(std::string reason) { return {Target::Refused, {}, {}, std::move(reason)}; }

std::string NotAFileReason(mode_t mode) {
  if (S_ISDIR(mode)) return "Is a directory";
  if (S_ISFIFO(mode)) return "Is a FIFO";
  if (S_ISCHR(mode)) return "Is a character device";
  if (S_ISBLK(mode)) return "Is a block device";
  if (S_ISSOCK(mode)) return "Is a socket";
  return "Is not a regular file";
}

// A name no file has yet is created; a dangling symbolic link or one that
// never ends is refused, not replaced by a file of its own.
Target UnusedName(const std::string& path) {
  const int error = errno;
  if (error != ENOENT) return Refusal(std::strerror(error));
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0) return Refusal("Is a symbolic link to a missing file");
  return {Target::New, path, {}, {}};
}

Target Examine(const std::string& path, SpecialFiles special) {
  if (path.empty()) return Refusal(std::strerror(ENOENT));
  Target t{Target::Regular, path, {}, {}};
  if (::stat(path.c_str(), &t.former) != 0) return UnusedName(path);
  if (S_ISREG(t.former.st_mode)) {
    // A symbolic link is followed, so that the file it names is replaced
    // and the link stays.
    std::error_code error;
    t.path = std::filesystem::canonical(path, error).string();
    return error ? Refusal(error.message()) : t;
  }
  const bool stream = S_ISFIFO(t.former.st_mode) || S_ISCHR(t.former.st_mode);
  if (!stream || special == SpecialFiles::Refuse) return Refusal(NotAFileReason(t.former.st_mode));
  t.kind = Target::Stream;
  return t;
}

// The name cut to at most `room` bytes, at the start of a character.
std::string NameWithin(std::string name, long room) {
  std::size_t cut = static_cast<std::size_t>(std::max(room, 0L));
  if (cut >= name.size()) return name;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  name.resize(cut);
  return name;
}

// A new hidden file beside the target, in the same folder so that it can be
// renamed over it; -1 with errno when the folder takes no new file. A name
// near the folder's limit on name length is cut short in the temporary
// name, which stays unique through the process and the attempt.
int CreateBeside(const std::string& target, std::string& temp) {
  const std::string folder = DirectoryPart(target);
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  const std::string prefix = (folder.empty() ? std::string() : folder + "/") + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string tag = "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    const long room = (limit > 0 ? limit : NAME_MAX) - 1 - static_cast<long>(tag.size());
    temp = prefix + NameWithin(FileNamePart(target), room) + tag;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// An attribute that the file system or the user's rights keep from being
// read or set (security.* and trusted.* ones for a user, say) is left out.
bool Skippable(int error) { return error == ENOTSUP || error == EPERM || error == EACCES || error == ENODATA; }

// A list or value read by a call asked for its size first; it may grow in
// between.
template <class Read>
bool ReadSized(Read read, std::vector<char>& out) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return false;
    out.resize(static_cast<std::size_t>(size));
    const ssize_t got = size > 0 ? read(out.data(), out.size()) : 0;
    if (got >= 0) {
      out.resize(static_cast<std::size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;
  }
  return false;
}

// POSIX ACLs are the system.posix_acl_* attributes, and so go with the rest.
bool CopyExtendedAttributes(const std::string& former, int fd) {
  std::vector<char> names;
  if (!ReadSized([&](char* to, std::size_t size) { return ::listxattr(former.c_str(), to, size); }, names))
    return Skippable(errno);
  std::vector<char> value;
  for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
    const char* name = names.data() + at;
    const bool read = ReadSized([&](char* to, std::size_t size) { return ::getxattr(former.c_str(), name, to, size); }, value);
    if ((!read || ::fsetxattr(fd, name, value.data(), value.size(), 0) != 0) && !Skippable(errno)) return false;
  }
  return true;
}

// The replacement keeps the owner, extended attributes and mode of the file
// it replaces; false with errno when what the file system allows fails.
// One that cannot be given back to its owner (a user saving another's file
// in a folder of theirs) keeps the group where the user is in it, and drops
// the set-id bits. The owner goes first, since a change of owner clears a
// file's capabilities, and the mode last, since an ACL sets the group bits.
bool TakeOverAttributes(int fd, const std::string& former, const struct stat& st) {
  const bool owned = ::fchown(fd, st.st_uid, st.st_gid) == 0;
  if (!owned) std::ignore = ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
  return CopyExtendedAttributes(former, fd) && ::fchmod(fd, st.st_mode & (owned ? 07777 : 0777)) == 0;
}

// Flushes the folder entry, so that the rename itself survives a crash; failure is ignored because
// the new file is already in place.
void SyncFolder(const std::string& target) {
  const std::string folder = DirectoryPart(target);
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}


// Closes the file: a write that went well but does not close has failed.
// errno tells the first failure.
bool Closed(int fd, bool written) {
  const int error = errno;
  const bool closed = ::close(fd) == 0;
  if (!written) errno = error;
  return written && closed;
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

// A view into the buffer, not a copy, so str must stay unchanged while it is used; a size of 0 or
// less gives no bytes.
std::span<const unsigned char> BytesOf(const Strings& str) {
  return {str.data(), str.size() > 0 ? static_cast<std::size_t>(str.size()) : 0};
}

// A regular file is replaced by a new one renamed over it, so that a write
// that cannot finish leaves the former file as it was. A file with more
// than one hard link is replaced the same way rather than written in place,
// which a failure halfway would leave cut: the name written gets the new
// contents and the other links keep the former ones.
WriteResult Replace(std::span<const unsigned char> bytes, const Target& t) {
  const bool replacing = t.kind == Target::Regular;
  // A file its user may not write is not replaced, though its folder would take a new one.
  if (replacing && ::access(t.path.c_str(), W_OK) != 0) return Failed(WriteOutcome::CannotCreate, errno);
  std::string temp;
  const int fd = CreateBeside(t.path, temp);
  if (fd < 0) return Failed(WriteOutcome::CannotCreate, errno);
  const HeldName held(temp);
  // Contents that a crash before the new file reached the disk could lose.
  const bool flush = flushPolicy == FlushPolicy::Always || (replacing && t.former.st_size > 0);
  const bool filled = (!replacing || TakeOverAttributes(fd, t.path, t.former)) && WriteAll(fd, bytes) &&
                      (!flush || ::fsync(fd) == 0);
  if (!Closed(fd, filled) || ::rename(temp.c_str(), t.path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Failed(WriteOutcome::CannotWrite, error);
  }
  if (flush) SyncFolder(t.path);
  return {};
}

// While it lives, a reader that goes away makes a write fail with EPIPE
// rather than end the program; the SIGPIPE that write raised is taken
// before the signal is let through again.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &sigpipe, &before);
    pendingBefore = Pending();
  }
  ~SigpipeHeld() {
    const timespec none{};
    if (!pendingBefore && Pending()) ::sigtimedwait(&sigpipe, nullptr, &none);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

 private:
  static bool Pending() {
    sigset_t set;
    return ::sigpending(&set) == 0 && sigismember(&set, SIGPIPE) == 1;
  }
  sigset_t sigpipe{};
  sigset_t before{};
  bool pendingBefore = false;
};

// A FIFO or character device named on purpose is written into as it is.
// It is opened without waiting, so that a FIFO no one reads fails at once
// instead of holding the window, and then written whole, waiting for its
// reader; one that changed into a regular file meanwhile is not touched.
WriteResult WriteInto(std::span<const unsigned char> bytes, const Target& t) {
  const int fd = ::open(t.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENXIO && S_ISFIFO(t.former.st_mode)) return {WriteOutcome::CannotCreate, "No process reads the FIFO"};
  if (fd < 0) return Failed(WriteOutcome::CannotCreate, errno);
  struct stat now {};
  if (::fstat(fd, &now) != 0 || (!S_ISFIFO(now.st_mode) && !S_ISCHR(now.st_mode))) {
    ::close(fd);
    return {WriteOutcome::CannotCreate, "Changed while it was opened"};
  }
  const SigpipeHeld held;
  const int flags = ::fcntl(fd, F_GETFL);
  const bool written = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 && WriteAll(fd, bytes);
  if (!Closed(fd, written)) return Failed(WriteOutcome::CannotWrite, errno);
  return {};
}

WriteResult PutFile(std::span<const unsigned char> bytes, const std::string& path, SpecialFiles special) {
  const Target t = Examine(path, special);
  switch (t.kind) {
    case Target::Refused: return {WriteOutcome::CannotCreate, t.reason};
    case Target::Stream: return WriteInto(bytes, t);
    case Target::New:
    case Target::Regular: break;
  }
  return Replace(bytes, t);
}

std::string lastWriteFailure;

// The buffer made room for `length` bytes, at most as many as it may hold.
bool SizedFor(Strings& buffer, long long length) {
  return length <= std::numeric_limits<std::int32_t>::max() - 2 && buffer.Resize(static_cast<std::int32_t>(length));
}

// The buffer's memory message first, then whose file it was.
Outcome NoMemoryFor(Strings& buffer, const std::string& szFile) {
  return buffer.takeMemoryMessages().fail(NamedMessage("Cannot allocate memory for file '%s'", szFile));
}

}  // namespace

std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DirectoryPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // "/x.txt" must give "/", as an empty result means the current folder.
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool HasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

bool ValidFileName(const std::string& name) { return !name.empty() && name != "." && name != ".." && !HasWildcards(name); }

std::string LowerCase(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::string DefaultExtensionOf(const std::string& pattern) {
  // "*.TXT" gives ".TXT" and "*.html" gives ".htm", while "*.*" leaves ".*" and so none.
  const std::string ext = pattern.size() > 1 ? pattern.substr(1, 4) : std::string();
  return HasWildcards(ext) ? std::string() : ext;
}

std::string WithDefaultExtension(const std::string& path, const std::string& szDefExt) {
  // Only the last part counts: "/data.d/run" with ".TXT" becomes "/data.d/run.TXT".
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
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::CannotOpen;
  // Only a regular file is opened: a FIFO would wait for a writer, a device
  // might never end. Opening does not wait either, and what was opened is
  // looked at again, for a name that changed hands in between.
  if (!S_ISREG(st.st_mode)) return ReadOutcome::CannotOpen;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return ReadOutcome::CannotOpen;
  ReadOutcome outcome = ReadOutcome::Read;
  const long long length = FileLength(fd);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || length < 0)
    outcome = ReadOutcome::CannotOpen;
  else if (!SizedFor(buffer, length))
    outcome = ReadOutcome::NoMemory;
  else if (length > 0 && !ReadBlock(fd, buffer, static_cast<std::int32_t>(length)))
    outcome = ReadOutcome::ShortRead;
  ::close(fd);
  return outcome;
}

Outcome ReadNamedFile(const std::string& path, const std::string& szFile, Strings& buffer) {
  if (!IsRegularFile(path)) {
    buffer.empty();
    return Outcome().fail(NamedMessage("Cannot locate or open file '%s' for reading", szFile));
  }
  switch (ReadWholeFile(path, buffer)) {
    case ReadOutcome::Read: return {};
    case ReadOutcome::Missing:
    case ReadOutcome::CannotOpen: return Outcome().fail(NamedMessage("Cannot open file '%s'", szFile));
    case ReadOutcome::NoMemory: return NoMemoryFor(buffer, szFile);
    case ReadOutcome::ShortRead: return Outcome().fail(NamedMessage("Cannot read file '%s' from disk", szFile));
  }
  return Outcome{false, {}};
}

Outcome TakeBytes(std::span<const unsigned char> bytes, const std::string& szFile, Strings& buffer) {
  buffer.empty();
  const auto length = static_cast<long long>(bytes.size());
  if (!SizedFor(buffer, length)) return NoMemoryFor(buffer, szFile);
  if (length > 0) std::memcpy(buffer.offset(0), bytes.data(), bytes.size());
  buffer.numpoints = static_cast<std::int32_t>(length);
  return {};
}

Outcome WriteFile(const Strings& str, const std::string& path, const std::string& szFile, SpecialFiles special) {
  return WriteFile(BytesOf(str), path, szFile, special);
}

void SetFlushPolicy(FlushPolicy policy) { flushPolicy = policy; }

Outcome WriteFile(std::span<const unsigned char> bytes, const std::string& path, const std::string& szFile,
                  SpecialFiles special) {
  const WriteResult result = PutFile(bytes, path, special);
  lastWriteFailure = result.reason;
  switch (result.outcome) {
    case WriteOutcome::Written: return {};
    case WriteOutcome::CannotCreate: return Outcome().fail(NamedMessage("Cannot create file '%s'", szFile));
    case WriteOutcome::CannotWrite: return Outcome().fail(NamedMessage("Cannot write file '%s' to disk", szFile));
  }
  return Outcome{false, {}};
}

const std::string& LastWriteFailure() { return lastWriteFailure; }

const char* FileBeingWritten() { return beingWritten.get(); }

long long FileLength(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

int ReadBlock(int fd, Strings& str, std::int32_t count) {
  // With count 10 and capacity 8, at most 8 bytes are read, numpoints tells how many and the
  // result is 0.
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

bool WriteAll(int fd, std::span<const unsigned char> bytes) {
  std::size_t put = 0;
  while (put < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) break;
    put += static_cast<std::size_t>(n);
  }
  return put == bytes.size();
}

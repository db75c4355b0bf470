#include "files/diskfile.h"

#include <dlfcn.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "nonregular_files.h"
#include "tests/support/files_fixture.h"
#include "tests/support/large_data.h"
#include "unreadable_files.h"

// Every fsync of this test program is counted here on its way to the C
// library's: a file replaced is written through the real calls.
std::atomic<int> fsyncCalls{0};

extern "C" int fsync(int fd) {
  ++fsyncCalls;
  using Fsync = int (*)(int);
  static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
  return next ? next(fd) : -1;
}

// A call given an errno here fails with it; otherwise it goes to the C
// library's.
std::atomic<int> fchmodError{0};
std::atomic<int> fsetxattrError{0};

extern "C" int fchmod(int fd, mode_t mode) noexcept {
  if (const int error = fchmodError) return errno = error, -1;
  using Fchmod = int (*)(int, mode_t);
  static const auto next = reinterpret_cast<Fchmod>(::dlsym(RTLD_NEXT, "fchmod"));
  return next ? next(fd, mode) : -1;
}

extern "C" int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) noexcept {
  if (const int error = fsetxattrError) return errno = error, -1;
  using Fsetxattr = int (*)(int, const char*, const void*, size_t, int);
  static const auto next = reinterpret_cast<Fsetxattr>(::dlsym(RTLD_NEXT, "fsetxattr"));
  return next ? next(fd, name, value, size, flags) : -1;
}

// The name the last file renamed had before: the temporary name of a
// replacement.
std::string renamedFrom;

extern "C" int rename(const char* from, const char* to) noexcept {
  renamedFrom = from;
  using Rename = int (*)(const char*, const char*);
  static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
  return next ? next(from, to) : -1;
}

namespace {

TEST(NameRulesTest, PartsExtensionsAndPatterns) {
  EXPECT_EQ(FileNamePart("/a/b/DATA.TXT"), "DATA.TXT");
  EXPECT_EQ(FileNamePart("DATA"), "DATA");
  EXPECT_EQ(DirectoryPart("/a/b/DATA.TXT"), "/a/b");
  EXPECT_EQ(DirectoryPart("/DATA"), "/");
  EXPECT_EQ(DirectoryPart("DATA"), "");
  EXPECT_EQ(WithDefaultExtension("/a.b/DATA", ".TXT"), "/a.b/DATA.TXT");  // a period in a folder does not count
  EXPECT_EQ(WithDefaultExtension("/a/DATA.dat", ".TXT"), "/a/DATA.dat");
  EXPECT_EQ(DefaultExtensionOf("*.TXT"), ".TXT");
  EXPECT_EQ(DefaultExtensionOf("*.WAVE"), ".WAV");  // at most four characters
  EXPECT_EQ(DefaultExtensionOf("*.*"), "");         // a wildcard is no extension
}

// A scratch folder of its own for each test.
class FolderTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    char pattern[] = "/tmp/diskfile-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    FilesTest::TearDown();
  }
  std::string path(const std::string& name) const { return dir + "/" + name; }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir;
};

class ReadNamedFileTest : public FolderTest {
 protected:
  std::string tooLargeFile() const {
    MakeTooLargeFile(dir + "/big.txt");
    return dir + "/big.txt";
  }
  int read(const std::string& path, const std::string& name) { return Shown(0, ReadNamedFile(path, name, buffer)); }

  Strings buffer;
};

TEST_F(ReadNamedFileTest, AWholeFileIsRead) {
  const std::string path = dir + "/data.txt";
  std::ofstream(path, std::ios::binary) << "1 2\r\n3 4\r\n";
  EXPECT_EQ(read(path, "data.txt"), 1);
  EXPECT_EQ(Contents(buffer), "1 2\r\n3 4\r\n");
  EXPECT_TRUE(rec.boxes.empty());
}

// On POSIX systems a directory can be opened for reading and fails only when read, so a check of
// the open alone would not give this message.
TEST_F(ReadNamedFileTest, AFolderGivenAsTheFileCannotBeLocated) {
  EXPECT_EQ(read(dir, "folder"), 0);
  ExpectOneBox("Cannot locate or open file 'folder' for reading");
}

// The order of the boxes counts: the buffer's own memory limit comes first, then the text naming
// the file.
TEST_F(ReadNamedFileTest, AFileLargerThanTheBufferCannotHaveItsMemory) {
  EXPECT_EQ(read(tooLargeFile(), "big.txt"), 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kMemoryLimitText, "Cannot allocate memory for file 'big.txt'"}));
}

TEST_F(ReadNamedFileTest, LargeDataReadsAFilePastTheBufferWhole) {
  const LargeDataScope large;
  const std::string path = dir + "/big.txt";
  std::string text;
  for (int i = 0; text.size() < 3'000'000; ++i) text += std::to_string(i) + " 1\n";
  std::ofstream(path, std::ios::binary) << text;
  EXPECT_EQ(read(path, "big.txt"), 1);
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_EQ(Contents(buffer), text);
}

TEST_F(ReadNamedFileTest, AShortReadIsReported) {
  if (!ReadsShort(kShortFile)) GTEST_SKIP() << kShortFile << " does not read short here";
  EXPECT_EQ(read(kShortFile, "online"), 0);
  ExpectOneBox("Cannot read file 'online' from disk");
}

// A failure is told in the outcome, for the caller to show: one box of the
// window that asked, the name cut where the program's boxes have always cut
// it (511 characters).
TEST_F(ReadNamedFileTest, AFailureIsToldNotShown) {
  const std::string longName(600, 'n');
  const Outcome missing = ReadNamedFile(path("missing.txt"), longName, buffer);
  const std::string whole = "Cannot locate or open file '" + longName + "' for reading";
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.messages, (std::vector<Message>{{whole.substr(0, 511), "Quorda", MB_ICONEXCLAMATION, false, false}}));
  std::ofstream(path("data.txt")) << "1 2\n";
  const Outcome read = ReadNamedFile(path("data.txt"), "data.txt", buffer);
  EXPECT_TRUE(read.ok);
  EXPECT_TRUE(read.messages.empty());
  const Outcome written = WriteFile(BufferOf("1 2\n"), path("no/such/folder.txt"), "folder.txt");
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.messages, (std::vector<Message>{{"Cannot create file 'folder.txt'", "Quorda", MB_ICONEXCLAMATION, false, false}}));
  EXPECT_TRUE(rec.boxes.empty());
}

// Only a regular file is opened: a FIFO that no one writes to is refused at
// once, not waited on, and a device is never read.
TEST_F(ReadNamedFileTest, OnlyARegularFileIsOpened) {
  std::filesystem::create_symlink("missing.txt", path("dangling.txt"));
  struct Case {
    const char* what;
    std::string path;
    ReadOutcome outcome;
  } const cases[] = {
      {"a FIFO", MakeFifo(path("quorda.ini")), ReadOutcome::CannotOpen},
      {"a folder", dir, ReadOutcome::CannotOpen},
      {"an endless device", "/dev/zero", ReadOutcome::CannotOpen},
      {"a link to nothing", path("dangling.txt"), ReadOutcome::Missing},
      {"nothing", path("missing.txt"), ReadOutcome::Missing},
  };
  for (const Case& c : cases) {
    Strings text = BufferOf("old");
    EXPECT_EQ(WithoutWaiting(c.path, FifoEnd::Reading, [&] { return ReadWholeFile(c.path, text); }), c.outcome) << c.what;
    EXPECT_EQ(text.size(), 0) << c.what;
  }
  EXPECT_EQ(WithoutWaiting(path("quorda.ini"), FifoEnd::Reading, [&] { return read(path("quorda.ini"), "quorda.ini"); }), 0);
  ExpectOneBox("Cannot locate or open file 'quorda.ini' for reading");
}

// The program flushes every file it writes, and its folder after; the
// command-line tool's policy flushes only where a file with contents is
// replaced (the save chooser leaves a new name as an empty file).
TEST(WriteFileTest, FlushesAsThePolicySays) {
  const std::string dir = testing::TempDir() + "/flush-policy";
  std::filesystem::create_directories(dir);
  struct Case {
    const char* name;
    FlushPolicy policy;
    const char* former;  // nullptr: no file there yet
    int flushes;
  } const cases[] = {
      {"always, a new file", FlushPolicy::Always, nullptr, 2},
      {"always, an empty file", FlushPolicy::Always, "", 2},
      {"always, a file with data", FlushPolicy::Always, "old\n", 2},
      {"when replacing, a new file", FlushPolicy::WhenReplacing, nullptr, 0},
      {"when replacing, an empty file", FlushPolicy::WhenReplacing, "", 0},
      {"when replacing, a file with data", FlushPolicy::WhenReplacing, "old\n", 2},
  };
  const std::string path = dir + "/out.txt";
  const std::string text = "1 2\n";
  for (const Case& c : cases) {
    std::filesystem::remove(path);
    if (c.former) std::ofstream(path) << c.former;
    SetFlushPolicy(c.policy);
    fsyncCalls = 0;
    const int written = Shown(0, WriteFile(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()), path, "out.txt"));
    SetFlushPolicy(FlushPolicy::Always);
    EXPECT_EQ(written, 1) << c.name;
    EXPECT_EQ(fsyncCalls, c.flushes) << c.name;
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << c.name;
  }
  std::filesystem::remove_all(dir);
}

std::span<const unsigned char> BytesOf(const std::string& text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

std::string TextOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What stands at the name itself, a link not followed.
struct stat LinkStatus(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

class WriteTargetTest : public FolderTest {
 protected:
  int write(const std::string& target, const std::string& text, SpecialFiles special = SpecialFiles::WriteInto) {
    return Shown(0, WriteFile(BytesOf(text), target, FileNamePart(target), special));
  }
  const std::string text = "1 2\n3 4\n";
};

// A FIFO named on purpose (a pipe, /dev/stdout, a process substitution's
// /dev/fd/N) is written into and stays a FIFO.
TEST_F(WriteTargetTest, AFifoSomeoneReadsIsWrittenInto) {
  const std::string fifo = MakeFifo(path("plot.svg"));
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(WithoutWaiting(fifo, FifoEnd::Writing, [&] { return write(fifo, text); }), 1);
  std::string got(64, '\0');
  got.resize(static_cast<std::size_t>(std::max<ssize_t>(::read(reader, got.data(), got.size()), 0)));
  ::close(reader);
  EXPECT_EQ(got, text);
  EXPECT_TRUE(S_ISFIFO(LinkStatus(fifo).st_mode));
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_EQ(entries(), std::vector<std::string>{"plot.svg"});
}

// A FIFO no one reads fails at once instead of holding the window.
TEST_F(WriteTargetTest, AFifoNoOneReadsFailsAtOnce) {
  const std::string fifo = MakeFifo(path("plot.svg"));
  EXPECT_EQ(WithoutWaiting(fifo, FifoEnd::Writing, [&] { return write(fifo, text); }), 0);
  ExpectOneBox("Cannot create file 'plot.svg'");
  EXPECT_EQ(LastWriteFailure(), "No process reads the FIFO");
  EXPECT_TRUE(S_ISFIFO(LinkStatus(fifo).st_mode));
  EXPECT_EQ(entries(), std::vector<std::string>{"plot.svg"});
}

// A reader that goes away halfway makes the write fail; the program goes
// on, with SIGPIPE as it was.
TEST_F(WriteTargetTest, AReaderThatGoesAwayFailsTheWrite) {
  const std::string fifo = MakeFifo(path("plot.svg"));
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string big(4 << 20, 'x');  // far more than a pipe holds
  sigset_t before;
  ASSERT_EQ(pthread_sigmask(SIG_SETMASK, nullptr, &before), 0);
  auto done = std::async(std::launch::async, [&] { return write(fifo, big); });
  pollfd data{reader, POLLIN, 0};
  ASSERT_EQ(::poll(&data, 1, 30000), 1) << "nothing came through the FIFO";
  char some[10];
  EXPECT_GT(::read(reader, some, sizeof some), 0);
  ::close(reader);
  ASSERT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_EQ(done.get(), 0);
  ExpectOneBox("Cannot write file 'plot.svg' to disk");
  EXPECT_EQ(LastWriteFailure(), std::strerror(EPIPE));
  sigset_t after;
  ASSERT_EQ(pthread_sigmask(SIG_SETMASK, nullptr, &after), 0);
  EXPECT_EQ(sigismember(&after, SIGPIPE), sigismember(&before, SIGPIPE));
  sigset_t pending;
  ASSERT_EQ(sigpending(&pending), 0);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
}

// A character device named on purpose (/dev/null) is written into; one that
// takes no more (/dev/full) fails the write. Through a link too, which stays.
TEST_F(WriteTargetTest, ACharacterDeviceIsWrittenIntoThroughALinkToo) {
  struct Case {
    const char* name;
    unsigned minor;
    int written;
    std::string reason;
  } const cases[] = {
      {"null", 3, 1, ""},
      {"full", 7, 0, std::strerror(ENOSPC)},
  };
  for (const Case& c : cases) {
    const std::string device = CharacterDevice(path(c.name), c.name, 1, c.minor);
    if (device.empty()) GTEST_SKIP() << "no character device may be made here";
    const std::string link = path(std::string("link-to-") + c.name);
    std::filesystem::create_symlink(device, link);
    const struct stat node = LinkStatus(device);
    for (const std::string& target : {device, link}) {
      rec.boxes.clear();
      EXPECT_EQ(write(target, text), c.written) << target;
      EXPECT_EQ(BoxTexts(), c.written ? std::vector<std::string>{}
                                      : std::vector<std::string>{"Cannot write file '" + FileNamePart(target) + "' to disk"})
          << target;
      EXPECT_EQ(LastWriteFailure(), c.reason) << target;
    }
    EXPECT_TRUE(S_ISLNK(LinkStatus(link).st_mode)) << c.name;
    EXPECT_EQ(LinkStatus(device).st_mode, node.st_mode) << c.name;
    EXPECT_EQ(LinkStatus(device).st_ino, node.st_ino) << c.name;
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{"full", "link-to-full", "link-to-null", "null"}));
}

// Anything else is refused, and nothing is made or replaced; the settings
// file is never written into a FIFO or device either.
TEST_F(WriteTargetTest, AnyOtherTargetIsRefusedAndStaysAsItWas) {
  const auto socketAt = [](const std::string& at) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
  };
  struct Case {
    const char* what;
    std::function<bool(const std::string&)> make;  // false: cannot be made here
    SpecialFiles special;
    std::string reason;
  } const cases[] = {
      {"a folder", [](const std::string& at) { return std::filesystem::create_directory(at); }, SpecialFiles::WriteInto,
       "Is a directory"},
      {"a block device", [](const std::string& at) { return ::mknod(at.c_str(), S_IFBLK | 0600, makedev(7, 0)) == 0; },
       SpecialFiles::WriteInto, "Is a block device"},
      {"a socket", [&](const std::string& at) { return socketAt(at), true; }, SpecialFiles::WriteInto, "Is a socket"},
      {"a link to nothing", [](const std::string& at) { return ::symlink("missing", at.c_str()) == 0; },
       SpecialFiles::WriteInto, "Is a symbolic link to a missing file"},
      {"a link to itself", [](const std::string& at) { return ::symlink(at.c_str(), at.c_str()) == 0; },
       SpecialFiles::WriteInto, std::strerror(ELOOP)},
      {"a FIFO, for the settings", [](const std::string& at) { return !MakeFifo(at).empty(); }, SpecialFiles::Refuse,
       "Is a FIFO"},
      {"a character device, for the settings", [](const std::string& at) { return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
       SpecialFiles::Refuse, "Is a character device"},
  };
  int made = 0;
  for (const Case& c : cases) {
    const std::string target = path("target" + std::to_string(made));
    if (!c.make(target)) continue;  // a node only root may make
    ++made;
    const struct stat was = LinkStatus(target);
    // A reader is there, so that a FIFO could be written into if it were taken.
    const int reader = S_ISFIFO(was.st_mode) ? ::open(target.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    const std::vector<std::string> before = entries();
    rec.boxes.clear();
    EXPECT_EQ(WithoutWaiting(target, FifoEnd::Writing, [&] { return write(target, text, c.special); }), 0) << c.what;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Cannot create file '" + FileNamePart(target) + "'"}) << c.what;
    EXPECT_EQ(LastWriteFailure(), c.reason) << c.what;
    EXPECT_EQ(LinkStatus(target).st_mode, was.st_mode) << c.what;
    EXPECT_EQ(LinkStatus(target).st_ino, was.st_ino) << c.what;
    EXPECT_EQ(entries(), before) << c.what;
    if (reader >= 0) {
      char got[8];
      EXPECT_LE(::read(reader, got, sizeof got), 0) << c.what;
      ::close(reader);
    }
  }
  EXPECT_GE(made, 5);
  EXPECT_FALSE(std::filesystem::exists(path("missing")));
}

// The longest names the folder takes are written and replaced; the
// temporary name is cut short, hidden and whole characters.
TEST_F(WriteTargetTest, ANameAtTheLengthLimitIsWrittenAndReplaced) {
  const auto validUtf8 = [](const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
      const unsigned char lead = static_cast<unsigned char>(s[i]);
      const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
      if (n == 0 || i + n > s.size()) return false;
      for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
      i += n;
    }
    return true;
  };
  std::string accents;
  for (int i = 0; i < 125; ++i) accents += "\xC3\xA9";
  // Two-byte characters from an even and from an odd place: a cut at either
  // kind of place falls inside a character in one of them.
  const std::string names[] = {std::string(250, 'a'), std::string(255, 'b'), accents, "x" + accents.substr(2)};
  for (const std::string& name : names) {
    const std::string target = path(name);
    for (const char* contents : {"new\n", "replaced\n"}) {
      ASSERT_EQ(write(target, contents), 1) << name.size() << " bytes: " << LastWriteFailure();
      EXPECT_EQ(TextOf(target), contents);
      const std::string temp = FileNamePart(renamedFrom);
      EXPECT_EQ(DirectoryPart(renamedFrom), dir);
      EXPECT_LE(temp.size(), 255u);
      EXPECT_EQ(temp.front(), '.');
      EXPECT_TRUE(validUtf8(temp)) << temp;
    }
  }
  std::vector<std::string> expected(std::begin(names), std::end(names));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries(), expected);
  EXPECT_TRUE(rec.boxes.empty());
}

class ReplaceFileTest : public WriteTargetTest {
 protected:
  void SetUp() override {
    WriteTargetTest::SetUp();
    former = path("data.txt");
    std::ofstream(former) << "old\n";
    ASSERT_EQ(::chmod(former.c_str(), 0640), 0);
  }
  // Gives the former file a user attribute; false where the folder's file
  // system takes none.
  bool setUserAttribute() {
    if (::setxattr(former.c_str(), "user.origin", "kept", 4, 0) == 0) return true;
    EXPECT_EQ(errno, ENOTSUP);
    return false;
  }
  std::string attribute(const std::string& name) const {
    std::string value(512, '\0');
    const ssize_t size = ::getxattr(former.c_str(), name.c_str(), value.data(), value.size());
    value.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    return size < 0 ? "(none)" : value;
  }
  mode_t mode() const {
    struct stat st {};
    EXPECT_EQ(::stat(former.c_str(), &st), 0);
    return st.st_mode & 07777;
  }

  std::string former;
};

TEST_F(ReplaceFileTest, TheReplacementKeepsTheModeAndExtendedAttributes) {
  if (!setUserAttribute()) GTEST_SKIP() << "no user attributes on " << dir;
  EXPECT_EQ(write(former, text), 1);
  EXPECT_EQ(TextOf(former), text);
  EXPECT_EQ(mode(), 0640u);
  EXPECT_EQ(attribute("user.origin"), "kept");
}

// The access list as the kernel keeps it: user rw-, user 65534 r--, group
// r--, mask r--, other ---.
std::string AccessList() {
  std::string value;
  const auto le = [&value](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) value += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const std::uint32_t none = 0xFFFFFFFF;
  le(2, 4);  // the format's version
  for (const auto& [tag, perm, id] : {std::tuple{0x01u, 6u, none}, {0x02u, 4u, 65534u}, {0x04u, 4u, none}, {0x10u, 4u, none}, {0x20u, 0u, none}}) {
    le(tag, 2), le(perm, 2), le(id, 4);
  }
  return value;
}

TEST_F(ReplaceFileTest, TheReplacementKeepsTheAccessControlList) {
  if (std::system("command -v setfacl >/dev/null 2>&1") == 0) {
    ASSERT_EQ(std::system(("setfacl -m u:65534:r " + former).c_str()), 0);
  } else {
    const std::string list = AccessList();
    if (::setxattr(former.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0)
      GTEST_SKIP() << "no access control lists on " << dir << ": " << std::strerror(errno);
  }
  const std::string list = attribute("system.posix_acl_access");
  ASSERT_NE(list, "(none)");
  EXPECT_EQ(mode(), 0640u);  // the group bits are the list's mask
  EXPECT_EQ(write(former, text), 1);
  EXPECT_EQ(attribute("system.posix_acl_access"), list);
  EXPECT_EQ(mode(), 0640u);
}

// Keeping the mode and attributes is part of the save: where the file system
// refuses it the save fails and the former file stays; only an attribute the
// file system or the user's rights do not take is left out.
TEST_F(ReplaceFileTest, AttributesThatCannotBeKeptFailTheSaveUnlessTheyAreNotAllowed) {
  if (!setUserAttribute()) GTEST_SKIP() << "no user attributes on " << dir;
  struct Case {
    const char* what;
    std::atomic<int>& fault;
    int error;
    int written;
  } const cases[] = {
      {"the mode cannot be set", fchmodError, EIO, 0},
      {"an attribute finds no room", fsetxattrError, ENOSPC, 0},
      {"an attribute the user may not set", fsetxattrError, EPERM, 1},
      {"an attribute the file system does not take", fsetxattrError, ENOTSUP, 1},
  };
  for (const Case& c : cases) {
    rec.boxes.clear();
    c.fault = c.error;
    const int written = write(former, text);
    c.fault = 0;
    EXPECT_EQ(written, c.written) << c.what;
    EXPECT_EQ(TextOf(former), c.written ? text : "old\n") << c.what;
    EXPECT_EQ(attribute("user.origin"), c.written ? "(none)" : "kept") << c.what;
    EXPECT_EQ(mode(), 0640u) << c.what;
    EXPECT_EQ(entries(), std::vector<std::string>{"data.txt"}) << c.what;
    EXPECT_EQ(BoxTexts(), c.written ? std::vector<std::string>{} : std::vector<std::string>{"Cannot write file 'data.txt' to disk"})
        << c.what;
    EXPECT_EQ(LastWriteFailure(), c.written ? "" : std::strerror(c.error)) << c.what;
    std::ofstream(former) << "old\n";
    ASSERT_TRUE(setUserAttribute());
  }
}

// Acting as another user with another group besides its own, until it goes.
class ActingAs {
 public:
  ActingAs(uid_t user, gid_t group, gid_t other) {
    saved.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
    saved.resize(static_cast<std::size_t>(::getgroups(static_cast<int>(saved.size()), saved.data())));
    const gid_t groups[] = {group, other};
    acting = ::setgroups(2, groups) == 0 && ::setegid(group) == 0 && ::seteuid(user) == 0;
  }
  ~ActingAs() {
    EXPECT_EQ(::seteuid(0), 0);
    EXPECT_EQ(::setegid(0), 0);
    EXPECT_EQ(::setgroups(saved.size(), saved.data()), 0);
  }
  bool acting = false;

 private:
  std::vector<gid_t> saved;
};

// A user who may write another's file in a folder open to them: the file
// becomes theirs, keeps its group (they are in it) and drops the set-id bits.
TEST_F(ReplaceFileTest, AnotherUsersFileKeepsItsGroupAndDropsTheSetIdBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as another user";
  const uid_t user = 65534;
  const gid_t own = 65534, shared = 100;
  ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
  ASSERT_EQ(::chown(former.c_str(), 0, shared), 0);
  ASSERT_EQ(::chmod(former.c_str(), 06766), 0);
  int written = 0;
  {
    const ActingAs other(user, own, shared);
    ASSERT_TRUE(other.acting);
    written = write(former, text);
  }
  EXPECT_EQ(written, 1) << LastWriteFailure();
  struct stat st {};
  ASSERT_EQ(::stat(former.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, user);
  EXPECT_EQ(st.st_gid, shared);
  EXPECT_EQ(st.st_mode & 07777, 0766u);
  EXPECT_EQ(TextOf(former), text);
}

// A file with more than one hard link is replaced, not written in place:
// the name saved to gets the new contents, the other link keeps the former.
TEST_F(ReplaceFileTest, AHardLinkedFileIsReplacedAndItsOtherLinkKeepsTheFormerContents) {
  const std::string other = path("other.txt");
  std::filesystem::create_hard_link(former, other);
  EXPECT_EQ(write(former, text), 1);
  EXPECT_EQ(TextOf(former), text);
  EXPECT_EQ(TextOf(other), "old\n");
  EXPECT_EQ(std::filesystem::hard_link_count(other), 1u);
}

}  // namespace

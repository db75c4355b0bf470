// Files that are no regular files, for the tests of what the program reads
// and writes: FIFOs with a guard for calls that could wait on one for ever,
// and character devices.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

inline std::string MakeFifo(const std::string& path) {
  EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0) << path;
  return path;
}

// Which end of the FIFO the call under test opens.
enum class FifoEnd { Reading, Writing };

// Runs `call`, which opens the FIFO at `fifo` at its `end`, and gives what
// it gave. One still waiting after a long while fails the test and is let
// go: a reader by a writer that comes and goes at once, so that it reads
// the end; a writer by a reader kept open until the call is done.
template <class Call>
auto WithoutWaiting(const std::string& fifo, FifoEnd end, Call call) {
  auto done = std::async(std::launch::async, call);
  int other = -1;
  if (done.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    ADD_FAILURE() << fifo << ": the call waits for the other end of the FIFO";
    other = ::open(fifo.c_str(), (end == FifoEnd::Reading ? O_WRONLY : O_RDONLY) | O_NONBLOCK);
    if (end == FifoEnd::Reading) ::close(other), other = -1;
  }
  auto result = done.get();
  if (other >= 0) ::close(other);
  return result;
}

// A character device like the system's `name` (/dev/null, /dev/full), at
// `path`: a node of its own where the user may make one, else a link to the
// system's. Empty when neither may be made: the system's own node is never
// put where a faulty write could replace it with a file, as root could.
inline std::string CharacterDevice(const std::string& path, const std::string& name, unsigned major, unsigned minor) {
  if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(major, minor)) == 0) return path;
  if (::geteuid() != 0 && ::symlink(("/dev/" + name).c_str(), path.c_str()) == 0) return path;
  return {};
}

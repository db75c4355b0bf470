// Runs the built quorda-batch as a separate process, as a script would:
// standard input from a text, standard output and error caught, the exit
// status returned; or started on descriptors of the test's own and held to
// limits, for the test to signal it and wait for it. With what the tool's
// tests share besides: a variable of the environment set for a while, a
// folder of the test's own.
#pragma once
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/program_fixture.h"

// Sets or clears an environment variable for the life of the object.
class Variable {
 public:
  Variable(const char* name, const std::optional<std::string>& value) : name(name) {
    if (const char* old = std::getenv(name)) before = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  ~Variable() {
    if (before) ::setenv(name, before->c_str(), 1);
    else ::unsetenv(name);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name;
  std::optional<std::string> before;
};

struct ToolResult {
  int status = -1;  // the exit status; -1 when it did not exit normally (a crash)
  std::string out, err;
};

inline std::string ToolPath() { return std::string(QUORDA_BINARY_DIR) + "/quorda-batch"; }

// How the tool is started: its standard streams on the caller's descriptors
// (which stay open in the caller), and what the test holds it to.
struct Launch {
  int in = -1, out = -1, err = -1;
  // Writes past this size of a file fail with EFBIG: the signal that would
  // come with them is ignored, as a shell's `ulimit -f` after `trap '' XFSZ`.
  rlim_t fileSizeLimit = RLIM_INFINITY;
  // When the tests run as root the tool runs as nobody, so that the
  // permissions of files hold for it.
  bool ordinaryUser = false;
};

// The tool running as a separate process, with the signals a shell gives a
// command it starts; one still running when the object goes is killed.
class ToolProcess {
 public:
  ToolProcess(const std::vector<std::string>& args, const Launch& launch) {
    const std::string tool = ToolPath();
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid = ::fork();
    if (pid == 0) {
      ::dup2(launch.in, 0);
      ::dup2(launch.out, 1);
      ::dup2(launch.err, 2);
      for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) ::signal(signal, SIG_DFL);
      sigset_t none;
      ::sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      if (launch.fileSizeLimit != RLIM_INFINITY) {
        const rlimit limit{launch.fileSizeLimit, launch.fileSizeLimit};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
      }
      // Opened before the user changes, so that nobody runs it even from a
      // build folder under a home only its owner may enter.
      const int program = ::open(tool.c_str(), O_RDONLY | O_CLOEXEC);
      if (launch.ordinaryUser && ::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(126);
      ::fexecve(program, argv.data(), environ);
      ::_exit(127);
    }
  }
  ~ToolProcess() {
    if (pid > 0 && !ended) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
  }
  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  // The wait status once it has ended; a run that does not end in a minute
  // is killed (and so fails whatever the test expects of it).
  int wait() {
    for (int waited = 0; pid > 0 && !ended && waited < 6000; ++waited) {
      if (::waitpid(pid, &status, WNOHANG) == pid) ended = true;
      else ::usleep(10000);
    }
    if (pid > 0 && !ended) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ended = true;
    }
    return status;
  }
  // The exit status, -1 when it did not exit normally (a crash or a signal).
  int exitStatus() {
    const int s = wait();
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }

  pid_t pid = -1;

 private:
  bool ended = false;
  int status = -1;
};

// Waits for a state the tool reaches on its own: true when it came within a
// generous time.
template <class Predicate>
bool Eventually(Predicate reached) {
  for (int tries = 0; tries < 6000; ++tries) {
    if (reached()) return true;
    ::usleep(10000);
  }
  return false;
}

// `dir` holds the three stream files of the run.
inline ToolResult RunTool(const std::string& dir, const std::vector<std::string>& args, const std::string& input = "") {
  const std::string in = dir + "/.stdin", out = dir + "/.stdout", err = dir + "/.stderr";
  WriteText(in, input);
  Launch launch;
  launch.in = ::open(in.c_str(), O_RDONLY | O_CLOEXEC);
  launch.out = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  launch.err = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ToolResult result;
  result.status = ToolProcess(args, launch).exitStatus();
  for (const int fd : {launch.in, launch.out, launch.err}) ::close(fd);
  result.out = ReadText(out);
  result.err = ReadText(err);
  for (const std::string& f : {in, out, err}) ::unlink(f.c_str());
  return result;
}

// The library of tests/support/fsync_log.cpp preloaded into the tools
// started while the object lives; the sanitizers' runtime, when the tool
// has one, is let come after it.
class FsyncLibraryPreloaded {
 public:
  FsyncLibraryPreloaded() : preload("LD_PRELOAD", QUORDA_FSYNC_LOG), order("ASAN_OPTIONS", LinkOrderUnchecked()) {}

 private:
  static std::string LinkOrderUnchecked() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return std::string(asan ? asan : "") + ":verify_asan_link_order=0";
  }
  Variable preload, order;
};

// A test of the tool in a folder of its own, taken away after it.
class ToolFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempFolder();
    ASSERT_FALSE(dir.empty());
  }
  void TearDown() override {
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  std::string path(const std::string& name) const { return dir + "/" + name; }
  std::string dir;
};

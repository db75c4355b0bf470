// Runs the built quorda-batch as a separate process, as a script would:
// standard input from a text, standard output and error caught, the exit
// status returned; with what the tool's tests share besides: a variable of
// the environment set for a while, a folder of the test's own.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/program_fixture.h"

extern char** environ;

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

// `dir` holds the three stream files of the run.
inline ToolResult RunTool(const std::string& dir, const std::vector<std::string>& args, const std::string& input = "") {
  const std::string in = dir + "/.stdin", out = dir + "/.stdout", err = dir + "/.stderr";
  WriteText(in, input);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string tool = ToolPath();
  std::vector<char*> argv{const_cast<char*>(tool.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  ToolResult result;
  if (posix_spawn(&pid, tool.c_str(), &files, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&files);
  result.out = ReadText(out);
  result.err = ReadText(err);
  for (const std::string& f : {in, out, err}) ::unlink(f.c_str());
  return result;
}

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

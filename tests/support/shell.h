// Running the real tools the interop tests compare with: a shell command's
// exit status and standard output, and whether a program is installed.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct Output {
  int status = -1;
  std::string text;
};

inline Output Shell(const std::string& command) {
  Output out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char chunk[4096];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.text.append(chunk, n);
  const int status = pclose(pipe);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

// What a shell command prints, for a caller that needs only that.
inline std::string Printed(const std::string& command) { return Shell(command).text; }

inline bool Have(const std::string& program) { return Shell("command -v " + program + " >/dev/null 2>&1").status == 0; }

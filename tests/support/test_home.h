// Each test program runs in a fresh folder of its own, with its own home and
// settings folder, so no test reads or writes the files of the person running
// it. The folder goes when the program ends.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class TestHome {
 public:
  TestHome() : path_((std::filesystem::temp_directory_path() / "quorda-test-XXXXXX").string()) {
    entered_ = ::mkdtemp(path_.data()) && ::setenv("HOME", path_.c_str(), 1) == 0 &&
               ::setenv("XDG_CONFIG_HOME", (path_ + "/config").c_str(), 1) == 0 && ::chdir(path_.c_str()) == 0;
  }
  ~TestHome() {
    std::error_code error;
    if (entered_) std::filesystem::remove_all(path_, error);
  }
  TestHome(const TestHome&) = delete;
  TestHome& operator=(const TestHome&) = delete;

  bool entered() const { return entered_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool entered_ = false;
};

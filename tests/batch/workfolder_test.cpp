// The tool keeps nothing of its own on disk: it makes no folder in TMPDIR
// (nor needs one it may write), holds standard input and output in memory,
// and takes the built-in settings in memory, the user's settings file
// neither read nor made.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/batch/tool.h"

namespace {

std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) names.push_back(entry.path().string());
  return names;
}

TEST_F(ToolFolderTest, ARunNeedsNoFolderOfItsOwn) {
  // Folders the tool may not write where it would have kept its own; it
  // runs as an ordinary user for the permissions to hold.
  ::chmod(dir.c_str(), 0777);
  const std::string closed = path("closed");
  std::filesystem::create_directory(closed);
  ::chmod(closed.c_str(), 0555);
  const Variable tmpdir("TMPDIR", closed), runtime("XDG_RUNTIME_DIR", closed);
  WriteText(path("in.txt"), "3 30\n1 10\n");
  Launch launch;
  launch.in = ::open(path("in.txt").c_str(), O_RDONLY | O_CLOEXEC);
  launch.out = ::open(path("out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  launch.err = ::open(path("err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  launch.ordinaryUser = true;
  const int status = ToolProcess({"-", "sort", "-o", "-"}, launch).exitStatus();
  for (const int fd : {launch.in, launch.out, launch.err}) ::close(fd);
  ::chmod(closed.c_str(), 0755);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadText(path("err.txt")), "");
  EXPECT_EQ(ReadText(path("out.txt")), "1.000000E+00 1.000000E+01\r\n3.000000E+00 3.000000E+01\r\n");
  EXPECT_EQ(Listing(closed), std::vector<std::string>{});
}

TEST_F(ToolFolderTest, TheUsersSettingsAreNeitherReadNorMade) {
  // Read, these settings would sort the points as they are opened.
  const std::string config = path("config");
  const Variable home("XDG_CONFIG_HOME", config);
  const std::string settings = config + "/quorda/quorda.ini";
  const std::string sorting = "[Quorda]\r\nAutosort=true\r\n";
  const std::string unsorted = "3.000000E+00 3.000000E+01\r\n1.000000E+00 1.000000E+01\r\n";
  WriteText(path("in.txt"), "3 30\n1 10\n");
  for (const bool present : {true, false}) {
    std::filesystem::remove_all(config);
    std::filesystem::create_directories(config + "/quorda");
    if (present) WriteText(settings, sorting);
    const ToolResult r = RunTool(dir, {path("in.txt"), "-o", "-"});
    EXPECT_EQ(r.status, 0) << present;
    EXPECT_EQ(r.err, "") << present;
    EXPECT_EQ(r.out, unsorted) << present;
    std::vector<std::string> left = {config + "/quorda"};
    if (present) left.push_back(settings);
    EXPECT_EQ(Listing(config), left) << present;
    if (present) {
      EXPECT_EQ(ReadText(settings), sorting);
    }
  }
}

}  // namespace

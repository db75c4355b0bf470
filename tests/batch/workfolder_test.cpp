// Where the tool keeps its scratch files: the folder the user names in
// TMPDIR, else a folder held in memory, else /tmp.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "batch/run.h"
#include "tests/batch/tool.h"

namespace {

TEST(WorkFolderTest, TakesTheFirstFolderThatExists) {
  const std::string here = testing::TempDir();
  const std::string memory = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  struct Case {
    const char* name;
    std::optional<std::string> tmpdir, runtime;
    std::string expected;
  } const cases[] = {
      {"TMPDIR first", here, "/proc", here},
      {"then the runtime folder", std::nullopt, here, here},
      {"a TMPDIR that is no folder is passed over", "/no/such/folder", here, here},
      {"an empty one too", "", here, here},
      {"then a folder in memory", std::nullopt, std::nullopt, memory},
      {"a runtime folder that is no folder is passed over", std::nullopt, "/no/such/folder", memory},
  };
  for (const Case& c : cases) {
    const Variable tmpdir("TMPDIR", c.tmpdir), runtime("XDG_RUNTIME_DIR", c.runtime);
    EXPECT_EQ(WorkFolderParent(), c.expected) << c.name;
  }
}

}  // namespace

#include "files/diskfile.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files_fixture.h"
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

class ReadNamedFileTest : public FilesTest {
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
  std::string tooLargeFile() const {
    MakeTooLargeFile(dir + "/big.txt");
    return dir + "/big.txt";
  }
  int read(const std::string& path, const std::string& name) { return ReadNamedFile(0, path, name, buffer); }

  std::string dir;
  Strings buffer;
};

TEST_F(ReadNamedFileTest, AWholeFileIsRead) {
  const std::string path = dir + "/data.txt";
  std::ofstream(path, std::ios::binary) << "1 2\r\n3 4\r\n";
  EXPECT_EQ(read(path, "data.txt"), 1);
  EXPECT_EQ(Contents(buffer), "1 2\r\n3 4\r\n");
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(ReadNamedFileTest, AFolderGivenAsTheFileCannotBeLocated) {
  EXPECT_EQ(read(dir, "folder"), 0);
  ExpectOneBox("Cannot locate or open file 'folder' for reading");
}

TEST_F(ReadNamedFileTest, AFileLargerThanTheBufferCannotHaveItsMemory) {
  EXPECT_EQ(read(tooLargeFile(), "big.txt"), 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kMemoryLimitText, "Cannot allocate memory for file 'big.txt'"}));
}

TEST_F(ReadNamedFileTest, AShortReadIsReported) {
  if (!ReadsShort(kShortFile)) GTEST_SKIP() << kShortFile << " does not read short here";
  EXPECT_EQ(read(kShortFile, "online"), 0);
  ExpectOneBox("Cannot read file 'online' from disk");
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
    const int written = WriteFile(0, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()), path, "out.txt");
    SetFlushPolicy(FlushPolicy::Always);
    EXPECT_EQ(written, 1) << c.name;
    EXPECT_EQ(fsyncCalls, c.flushes) << c.name;
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << c.name;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

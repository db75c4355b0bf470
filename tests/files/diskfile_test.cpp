/*
 * Checks the rules for splitting and completing file names, and each outcome of ReadNamedFile. A
 * good read returns 1 and leaves the file's bytes in the buffer; a failed one returns 0 and
 * reports itself in message boxes, which the fixture records. Every ReadNamedFile test gets a
 * temporary directory of its own, made before its body and removed after it.
 */
#include "files/diskfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files_fixture.h"
#include "unreadable_files.h"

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
    // mkdtemp writes the unique name over the X's, so the pattern has to be a writable array, and
    // dir can take it only after the call.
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

TEST_F(ReadNamedFileTest, AShortReadIsReported) {
  if (!ReadsShort(kShortFile)) GTEST_SKIP() << kShortFile << " does not read short here";
  EXPECT_EQ(read(kShortFile, "online"), 0);
  ExpectOneBox("Cannot read file 'online' from disk");
}

}  // namespace

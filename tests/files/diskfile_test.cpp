#include "files/diskfile.h"

#include <gtest/gtest.h>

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

}  // namespace

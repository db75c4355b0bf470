// The entry point of the window's tests that run the program on the
// recording platform: no Qt. The fresh folder starts with the default
// settings file, as after a first run; tests of a missing file make folders
// of their own.
#include <gtest/gtest.h>

#include <clocale>

#include "settings/inifile.h"
#include "tests/support/test_home.h"

int main(int argc, char** argv) {
  TestHome home;
  if (!home.entered() || !MakeDefINIFile("quorda.ini")) return 2;
  std::setlocale(LC_NUMERIC, "C");  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The entry point of the pure rooms' test programs: no Qt.
#include <gtest/gtest.h>

#include <clocale>

#include "tests/support/test_home.h"

int main(int argc, char** argv) {
  TestHome home;
  if (!home.entered()) return 2;
  std::setlocale(LC_NUMERIC, "C");  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

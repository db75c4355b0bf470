// quorda-batch: the program without a window, for scripts.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "batch/run.h"

int main(int argc, char** argv) {
  // Data files are written and read with a decimal point whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return BatchMain(args, std::cout, std::cerr);
}

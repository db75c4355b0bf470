// Quorda: builds the Qt application and the platform, then runs the program.
#include <QApplication>
#include <clocale>
#include <string>

#include "platform/qt/qtplatform.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

std::string CommandLine(int argc, char** argv) { return argc > 1 ? std::string(argv[1]) : std::string(); }

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorda");
  QApplication::setDesktopFileName("org.quorda.Quorda");  // the launcher that stands for this window
  // Data files are written and read with a decimal point whatever the
  // user's language; Qt has just set the numeric locale from the environment.
  std::setlocale(LC_NUMERIC, "C");
  QtPlatform platform;
  Program program;
  return WinMain(program, CommandLine(argc, argv));
}

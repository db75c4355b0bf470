// Quorda: builds the Qt application and the platform, then runs the program.
#include <QApplication>
#include <QIcon>
#include <string>

#include "core/program.h"
#include "core/wndproc.h"
#include "platform/qt/qtplatform.h"

namespace {

std::string CommandLine(int argc, char** argv) { return argc > 1 ? std::string(argv[1]) : std::string(); }

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorda");
  QtPlatform platform;
  Program program;
  return WinMain(program, CommandLine(argc, argv));
}

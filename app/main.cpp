// Quorda: builds the Qt application and the platform, then runs the program;
// with --export it writes the picture of a file and ends, showing nothing.
#include <QApplication>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/qt/qtplatform.h"
#include "window/exportcommands.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

std::string CommandLine(int argc, char** argv) { return argc > 1 ? std::string(argv[1]) : std::string(); }

void SetUpApplication() {
  QApplication::setApplicationName("Quorda");
  QApplication::setDesktopFileName("org.quorda.Quorda");  // the launcher that stands for this window
  // Data files are written and read with a decimal point whatever the
  // user's language; Qt has just set the numeric locale from the environment.
  std::setlocale(LC_NUMERIC, "C");
}

// No one is there to answer a box: its text goes to standard error and it
// takes its first button.
int ExportMain(int argc, char** argv, const std::vector<std::string>& args) {
  std::string error;
  const std::optional<ExportCommandLine> line = ParseExportCommandLine(args, error);
  if (!line) {
    std::cerr << "quorda: " << error << "\nUsage: quorda --export OUT.png|OUT.svg|OUT.pdf [--size WxH] [--scale N] IN\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplication();
  QtPlatform platform;
  platform.messageBoxScript = [](const MessageBoxRequest& box) {
    std::cerr << box.text << "\n";
    const unsigned buttons = box.style & 0x0F;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDNO : IDOK;
  };
  Program program;
  return RunExport(program, *line);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (AsksForExport(args)) return ExportMain(argc, argv, args);
  QApplication app(argc, argv);
  SetUpApplication();
  QtPlatform platform;
  Program program;
  return WinMain(program, CommandLine(argc, argv));
}

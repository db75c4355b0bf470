// Quorda: builds the Qt application and the platform, then runs the program;
// with --export it writes the picture of a file and ends, showing nothing;
// --help and --version answer before anything of Qt is made, so they need
// no display.
#include <QApplication>
#include <algorithm>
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

const char* const kExportUsage =
    "quorda --export OUT.png|OUT.svg|OUT.pdf [--size WxH] [--scale N] [--mode points|lines] [--large] IN";

void PrintHelp() {
  std::cout << "Usage: quorda [FILE]\n"
               "       " << kExportUsage << "\n"
               "       quorda --help | --version\n"
               "\n"
               "Opens the window, with FILE (a text table, a SIG text or a WAV file) when\n"
               "one is named.\n"
               "\n"
               "  --export OUT    writes the plot of IN to OUT without a window and ends;\n"
               "                  the kind follows OUT's extension\n"
               "  --size WxH      the picture's size in pixels (the window's by default)\n"
               "  --scale N       1, 2 or 4: a PNG drawn that many times finer\n"
               "  --mode points   the points alone, as the file opens (the default)\n"
               "  --mode lines    the points joined, as line mode draws them\n"
               "  --large         Large Data: files past the memory limits are read\n"
               "  --help          this text\n"
               "  --version       the program's version\n";
}

bool Asks(const std::vector<std::string>& args, const char* option) {
  return std::find(args.begin(), args.end(), option) != args.end();
}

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
    std::cerr << "quorda: " << error << "\nUsage: " << kExportUsage << "\n";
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
  if (Asks(args, "--help")) {
    PrintHelp();
    return 0;
  }
  if (Asks(args, "--version")) {
    std::cout << "quorda " QUORDA_VERSION "\n";
    return 0;
  }
  if (AsksForExport(args)) return ExportMain(argc, argv, args);
  QApplication app(argc, argv);
  SetUpApplication();
  QtPlatform platform;
  Program program;
  return WinMain(program, CommandLine(argc, argv));
}

// Every test program starts one QApplication (offscreen in the unit suites) so
// that tests of the real platform and of pure rooms share one entry point.
// Each program runs in a fresh folder of its own, with its own settings
// folder, so no test reads or writes the files of the person running it.
// The folder starts with the default settings file, as after a first run;
// tests of a missing file make folders of their own.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

#include "settings/inifile.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  QDir::setCurrent(home.path());
  if (!MakeDefINIFile("quorda.ini")) return 2;
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

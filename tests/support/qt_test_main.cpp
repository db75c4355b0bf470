// Every test program starts one QApplication (offscreen in the unit suites) so
// that tests of the real platform and of pure rooms share one entry point.
// Each program runs in a fresh folder of its own, with its own settings
// folder, so no test reads or writes the files of the person running it.
// The folder starts with the default settings file, as after a first run;
// tests of a missing file make folders of their own. Unless a test program's
// environment names a sound server, the sound server is one that does not
// answer and none is started on demand, so every run finds no sound device.
#include <QApplication>
#include <QDir>
#include <QFile>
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
  if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
    QFile config(home.path() + "/pulse-client.conf");
    if (!config.open(QIODevice::WriteOnly) || config.write("autospawn = no\n") < 0) return 2;
    qputenv("PULSE_CLIENTCONFIG", config.fileName().toUtf8());
    qputenv("PULSE_SERVER", ("unix:" + home.path() + "/no-sound-server").toUtf8());
  }
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

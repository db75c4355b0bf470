// The entry point of the test programs on the real platform: one
// QApplication, offscreen in the unit suites. The fresh folder starts with
// the default settings file, as after a first run; tests of a missing file
// make folders of their own. Unless a test program's environment names a
// sound server, the sound server is one that does not answer and none is
// started on demand, so every run finds no sound device.
#include <QApplication>
#include <QFile>
#include <clocale>
#include <gtest/gtest.h>

#include "settings/inifile.h"
#include "tests/support/test_home.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TestHome home;
  if (!home.entered() || !MakeDefINIFile("quorda.ini")) return 2;
  if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
    const QString folder = QString::fromStdString(home.path());
    QFile config(folder + "/pulse-client.conf");
    if (!config.open(QIODevice::WriteOnly) || config.write("autospawn = no\n") < 0) return 2;
    qputenv("PULSE_CLIENTCONFIG", config.fileName().toUtf8());
    qputenv("PULSE_SERVER", ("unix:" + folder + "/no-sound-server").toUtf8());
  }
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The signing tests' main.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

// The tests keep to a home and settings of their own, so that neither the user's NSS database
// nor their settings are read or written.
int main(int argc, char** argv) {
  static QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
  setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0);
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

/*
 * Makes the test program's QApplication on the first call, returns the same one afterwards, and
 * destroys it when GoogleTest tears down its global environments.
 */
#include "gui_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

// Ended before the program's own exit, while Qt's globals are still alive.
std::unique_ptr<QApplication> application;

class EndApplication : public ::testing::Environment {
 public:
  void TearDown() override { application.reset(); }
};
// Registered during static initialisation, before the tests run; GoogleTest takes ownership of the
// object.
[[maybe_unused]] ::testing::Environment* const endApplication =
    ::testing::AddGlobalTestEnvironment(new EndApplication);

}  // namespace

QApplication& guiApplication() {
  // QApplication keeps references to these for its whole life, so they must not be locals of the
  // call.
  static int argc = 1;
  static char name[] = "tessary_tests";
  static char* argv[] = {name, nullptr};
  if (!application) {
    // Qt reads the platform choice while the application is constructed, so it has to be set
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QApplication>(argc, argv);
  }
  return *application;
}

// The application: starting the process (the engine's library path, the single running
// instance, the look, the fonts and the interface language), the windows it knows by
// identifier, the menu bar of its document windows, where files from outside a window go, and
// when it ends.
#pragma once

#include <QString>

namespace tessary {

class Application {
 public:
  // The whole life of the process; returns its exit status.
  static int run(int argc, char** argv);

  // Where the engine's rendering library lies for the program in `executableDir`: the build
  // puts programs in bin/ and libraries in lib/ beside it.
  static QString pdfiumPathFor(const QString& executableDir);
  // Points the engine at that library, replacing any value the environment brought along. Runs
  // before anything loads the library.
  static void configurePdfiumPath(const QString& executableDir);
};

}  // namespace tessary

// The command other programs run: the window-less actions, in the interface language set in the
// application's settings.
#include <QCoreApplication>
#include <QStringList>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Shell/Application.h"
#include "Shell/ShortcutActions.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Tessary"));
  tessary::Application::configurePdfiumPath(QCoreApplication::applicationDirPath());
  tessary::L10n::shared().follow(tessary::AppPreferences::shared());
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  return tessary::actions::runCommand(arguments);
}

// The command other programs run: the window-less actions and the file manager's requests, in
// the interface language set in the application's settings.
#include <QCoreApplication>
#include <QStringList>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Platform/FilePath.h"
#include "Shell/Application.h"
#include "Shell/ServiceClient.h"
#include "Shell/ShortcutActions.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Tessary"));
  tessary::Application::configurePdfiumPath(QCoreApplication::applicationDirPath());
  tessary::L10n::shared().follow(tessary::AppPreferences::shared());
  // From argv itself: Qt's own list would lose file names that are not UTF-8.
  QStringList arguments = tessary::platform::argumentsFromNative(argc, argv);
  arguments.removeFirst();
  if (!arguments.isEmpty() && arguments.first() == QLatin1String("service"))
    return tessary::runServiceCommand(arguments.mid(1));
  return tessary::actions::runCommand(arguments);
}

#include <QDir>
#include <QFile>

#include "Shell/Application.h"

namespace tessary {

QString Application::pdfiumPathFor(const QString& executableDir) {
  return QDir::cleanPath(executableDir + QStringLiteral("/../lib/libpdfium.so"));
}

void Application::configurePdfiumPath(const QString& executableDir) {
  // Always replaced: a value inherited from the parent could point at another build.
  qputenv("PDFCORE_PDFIUM_PATH", QFile::encodeName(pdfiumPathFor(executableDir)));
}

}  // namespace tessary

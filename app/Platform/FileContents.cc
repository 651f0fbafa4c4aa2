#include "Platform/FileContents.h"

#include <QFile>

namespace tessary::platform {

std::optional<QByteArray> readWholeFile(const QString& path, QString* error) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    QByteArray data = file.readAll();
    if (file.error() == QFileDevice::NoError) return data;
  }
  if (error) *error = file.errorString();
  return std::nullopt;
}

}  // namespace tessary::platform

// Reading a whole file at once, as the engine takes its inputs.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tessary::platform {

// The file's bytes, or nothing when it cannot be opened or read to its end (`error`, when
// given, then holds the errno). The path may hold any bytes (Platform/FilePath.h).
std::optional<QByteArray> readWholeFile(const QString& path, int* error = nullptr);

}  // namespace tessary::platform

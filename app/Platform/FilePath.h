// File names as the file system keeps them.
//
// A Linux file name is bytes, not text: old archives and Latin-1 systems hold names that are not
// UTF-8. Paths travel through the application as QString, which holds such bytes losslessly:
// each byte that is not part of valid UTF-8 becomes the lone surrogate U+DC80 + (byte - 0x80),
// and goes back to the same byte on the way out. Qt's own file-name conversion turns those
// bytes into U+FFFD and so names another file; every system call takes its path from
// `nativePath`, and every name read from the system comes through `pathFromNative`.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace tessary::platform {

QByteArray nativePath(const QString& path);
QString pathFromNative(const QByteArray& native);
QString pathFromNative(const char* native);

// The path or name as shown to the user: bytes that are not text appear as U+FFFD.
QString displayPath(const QString& path);

// A local file URL's path, its percent-encoded bytes kept; empty for other URLs.
QString pathFromUrl(const QUrl& url);
// The file URL of a path, every byte percent-encoded as it is.
QUrl urlFromPath(const QString& path);

// The path a file panel meant: the panel lists folders through Qt, which shows bytes that are
// not UTF-8 as U+FFFD, so each part of `path` that does not exist is matched against the
// entries of its folder as Qt would show them; the path unchanged where none or several match.
QString recoverPanelPath(const QString& path);

// Makes `path` and the folders above it that are missing; false when it is no folder after.
bool makeFolders(const QString& path);

// The program's own arguments from `argv`, kept as bytes where they are file names.
QStringList argumentsFromNative(int argc, const char* const* argv);

}  // namespace tessary::platform

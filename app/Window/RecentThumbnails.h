// The first-page pictures of recently used files, made in the background and kept for the rest
// of the run, and how a recent file is named on its card.
//
// A picture is kept under the file's path, its pixel size and its modification time, so that a
// file saved since gets a new picture and a moved file is read again. Files that cannot be read
// as a PDF give no picture and are not remembered as failures: the next load tries again.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace tessary {

class RecentThumbnails {
 public:
  // Pictures are made at twice the shown size, sharp on dense screens.
  static QSize pixelSize(const QSizeF& points);
  // "path|WxH|seconds": the modification time in seconds since 1970, written as the shortest
  // text that reads back as the same number (0 when it cannot be read).
  static QString cacheKey(const QString& path, const QSize& pixels, double modified);

  // Shared by a load and its caller: set it, and a load that has not begun reading the file
  // ends without doing so. A picture already being made is still kept for later.
  using Cancel = std::shared_ptr<std::atomic_bool>;

  // The picture of the first page of `path`, fitted into twice `points`, handed to `done` on the
  // main thread while `owner` lives; a null image when there is none. Everything, the cache
  // lookup included, happens off the main thread, one picture at a time in the order asked for.
  static Cancel load(QObject* owner, const QString& path, const QSizeF& points,
                     std::function<void(const QImage&)> done);

  // The number of pictures kept, and forgetting them; for tests.
  static int keptCountForTests();
  static void clearForTests();
};

// The file name shown on a recent card: without its last extension ("report.final" for
// "report.final.pdf"), whole when it has none.
QString recentDisplayName(const QString& path);
// The name of the folder that holds the file; "/" for a file at the root.
QString recentFolderName(const QString& path);

}  // namespace tessary

#include "Window/RecentThumbnails.h"

#include <QCache>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <charconv>

#include "Platform/Background.h"
#include "Platform/PdfDocument.h"

namespace tessary {

namespace {

// Enough for every recent list the desktop keeps, many times over; a few megabytes at most.
constexpr int keptPictures = 256;

struct Kept {
  QMutex lock;
  QCache<QString, QImage> images{keptPictures};
};

Kept& kept() {
  static Kept shared;
  return shared;
}

double modificationSeconds(const QString& path) {
  const QDateTime modified = QFileInfo(path).lastModified();
  if (!modified.isValid()) return 0;
  return double(modified.toMSecsSinceEpoch()) / 1000.0;
}

}  // namespace

QSize RecentThumbnails::pixelSize(const QSizeF& points) {
  return QSize(int(points.width() * 2), int(points.height() * 2));
}

QString RecentThumbnails::cacheKey(const QString& path, const QSize& pixels, double modified) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, modified);
  return path + QStringLiteral("|%1x%2|").arg(pixels.width()).arg(pixels.height()) +
         QString::fromLatin1(digits, int(written.ptr - digits));
}

RecentThumbnails::Cancel RecentThumbnails::load(QObject* owner, const QString& path,
                                                const QSizeF& points,
                                                std::function<void(const QImage&)> done) {
  auto cancel = std::make_shared<std::atomic_bool>(false);
  const QSize pixels = pixelSize(points);
  platform::Background::run(
      owner,
      [path, pixels, cancel]() -> QImage {
        const QString key = cacheKey(path, pixels, modificationSeconds(path));
        {
          QMutexLocker hold(&kept().lock);
          if (const QImage* image = kept().images.object(key)) return *image;
        }
        if (cancel->load()) return {};
        QImage image = platform::PdfDocument::firstPageThumbnail(path, pixels);
        if (!image.isNull()) {
          QMutexLocker hold(&kept().lock);
          kept().images.insert(key, new QImage(image));
        }
        return image;
      },
      [done = std::move(done), cancel](const QImage& image) {
        if (!cancel->load()) done(image);
      });
  return cancel;
}

int RecentThumbnails::keptCountForTests() {
  QMutexLocker hold(&kept().lock);
  return int(kept().images.count());
}

void RecentThumbnails::clearForTests() {
  QMutexLocker hold(&kept().lock);
  kept().images.clear();
}

QString recentDisplayName(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  // A leading dot names a hidden file, not an extension.
  return dot > 0 ? name.left(dot) : name;
}

QString recentFolderName(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  if (folder == QDir::rootPath()) return QStringLiteral("/");
  return QFileInfo(folder).fileName();
}

}  // namespace tessary

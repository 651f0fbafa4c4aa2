#include "Window/RecentThumbnails.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <charconv>
#include <deque>

#include "Platform/Background.h"
#include "Platform/PdfDocument.h"
#include "Platform/PdfiumPriority.h"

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

namespace {

// One picture is made at a time: each holds PDFium's lock for as long as a first page takes to
// read, so several at once would only queue there, each in the way of a document being opened,
// and occupy the pool's threads.
struct Request {
  QPointer<QObject> owner;
  QString path;
  QSize pixels;
  RecentThumbnails::Cancel cancel;
  std::function<void(const QImage&)> done;
};

struct Queue {
  std::deque<Request> waiting;
  bool making = false;
};

Queue& queue() {
  static Queue shared;
  return shared;
}

QImage pictureOf(const QString& path, const QSize& pixels, const RecentThumbnails::Cancel& cancel) {
  const QString key = RecentThumbnails::cacheKey(path, pixels, modificationSeconds(path));
  {
    QMutexLocker hold(&kept().lock);
    if (const QImage* image = kept().images.object(key)) return *image;
  }
  // A document being opened or drawn on screen goes first; a card gone meanwhile ends it.
  platform::PdfiumPriority::yield();
  if (cancel->load()) return {};
  QImage image = platform::PdfDocument::firstPageThumbnail(path, pixels);
  if (!image.isNull()) {
    QMutexLocker hold(&kept().lock);
    kept().images.insert(key, new QImage(image));
  }
  return image;
}

// On the main thread: starts the next picture still wanted, when none is being made.
void makeNext() {
  Queue& pictures = queue();
  while (!pictures.making && !pictures.waiting.empty()) {
    Request next = std::move(pictures.waiting.front());
    pictures.waiting.pop_front();
    if (next.cancel->load() || next.owner.isNull()) continue;
    pictures.making = true;
    auto make = [path = next.path, pixels = next.pixels, cancel = next.cancel] {
      return pictureOf(path, pixels, cancel);
    };
    platform::Background::run(
        QCoreApplication::instance(), std::move(make),
        [next = std::move(next)](const QImage& image) {
          queue().making = false;
          if (!next.owner.isNull() && !next.cancel->load()) next.done(image);
          makeNext();
        },
        platform::Background::Delivery::always);
  }
}

}  // namespace

RecentThumbnails::Cancel RecentThumbnails::load(QObject* owner, const QString& path,
                                                const QSizeF& points,
                                                std::function<void(const QImage&)> done) {
  auto cancel = std::make_shared<std::atomic_bool>(false);
  queue().waiting.push_back(Request{owner, path, pixelSize(points), cancel, std::move(done)});
  makeNext();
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

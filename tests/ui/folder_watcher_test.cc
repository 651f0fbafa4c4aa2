// The folder watcher over a real directory: which files it hands over and when, files that
// leave and come back or are touched, what is not a regular file, the directory going away, a
// directory it cannot open, and retries.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <atomic>

#include "Platform/FilePath.h"
#include "support/pdf_builder.h"
#include "watched_support.h"

namespace {

using tessary::FolderWatcher;
using watchtest::placeFile;
using watchtest::quickTiming;
using watchtest::waitFor;

class FolderWatcherTest : public watchtest::WatchedTest {
 protected:
  // A started watcher over `directory` that has seen what is there now.
  std::unique_ptr<FolderWatcher> watch(
      const QString& directory, tessary::FolderWatchTiming timing = quickTiming(),
      std::function<std::optional<qint64>(const QByteArray&)> readSize = {}) {
    auto watcher = std::make_unique<FolderWatcher>(directory, timing);
    watcher->onNewFiles = [this](const QStringList& files) {
      handed.append(files);
      scansBeforeHandOver = scans;
    };
    watcher->onGone = [this] { ++gone; };
    watcher->onScanFinished = [this] { ++scans; };
    if (readSize) watcher->readSize = readSize;
    QSet<QString> seen;
    const auto present = watcher->currentPDFs();
    for (auto it = present->cbegin(); it != present->cend(); ++it) seen.insert(it.key());
    watcher->setSeen(seen);
    EXPECT_TRUE(watcher->start());
    return watcher;
  }
  QStringList names() const {
    QStringList result;
    for (const QString& path : handed) result.append(QFileInfo(path).fileName());
    result.sort();
    return result;
  }
  // Every event, scan and rescan of what the test did so far has run.
  void quiet(FolderWatcher& watcher) { ASSERT_TRUE(watchtest::idle(watcher)); }

  QStringList handed;
  int gone = 0;
  int scans = 0;
  int scansBeforeHandOver = 0;
};

TEST_F(FolderWatcherTest, HandsOverNewPdfsInAnyCaseOnceAndNeverThosePresentAtStart) {
  const QString dir = makeFolder("in");
  placeFile(dir + "/old.pdf", fixture::pages_pdf(1));
  auto watcher = watch(dir);
  placeFile(dir + "/Report.PDF", fixture::pages_pdf(1));
  placeFile(dir + "/b.Pdf", fixture::pages_pdf(2));
  placeFile(dir + "/report.pdf.download", fixture::pages_pdf(1));
  ASSERT_TRUE(waitFor([&] { return handed.size() >= 2; }));
  quiet(*watcher);
  EXPECT_EQ(names(), (QStringList{"Report.PDF", "b.Pdf"}));

  // The old file replaced by one of another size is new; a rename gives a new key too.
  handed.clear();
  placeFile(dir + "/old.pdf", fixture::pages_pdf(3));
  ASSERT_TRUE(QFile::rename(dir + "/b.Pdf", dir + "/c.pdf"));
  ASSERT_TRUE(waitFor([&] { return handed.size() >= 2; }));
  quiet(*watcher);
  EXPECT_EQ(names(), (QStringList{"c.pdf", "old.pdf"}));
}

TEST_F(FolderWatcherTest, OnlyNewContentsAreHandedOverWhateverHappensToTheFile) {
  const QString dir = makeFolder("in");
  const QString away = makeFolder("away");
  auto watcher = watch(dir);
  placeFile(dir + "/a.pdf", fixture::pages_pdf(1));
  ASSERT_TRUE(waitFor([&] { return handed.size() == 1; }));

  // Gone and back, touched, and written again with the same bytes by a program that replaces
  // the file: its contents were handed over already.
  ASSERT_TRUE(QFile::rename(dir + "/a.pdf", away + "/a.pdf"));
  quiet(*watcher);
  ASSERT_TRUE(QFile::rename(away + "/a.pdf", dir + "/a.pdf"));
  quiet(*watcher);
  const QByteArray native = QFile::encodeName(dir + "/a.pdf");
  ASSERT_EQ(::utimensat(AT_FDCWD, native.constData(), nullptr, 0), 0);
  quiet(*watcher);
  placeFile(dir + "/a.pdf.tmp", fixture::pages_pdf(1));
  ASSERT_TRUE(QFile::remove(dir + "/a.pdf"));
  ASSERT_TRUE(QFile::rename(dir + "/a.pdf.tmp", dir + "/a.pdf"));
  quiet(*watcher);
  EXPECT_EQ(handed.size(), 1);

  // Written anew in place with as many bytes, but other ones: name and size are those handed
  // over, the contents are not.
  placeFile(dir + "/b.pdf", fixture::pages_pdf(1));
  ASSERT_TRUE(waitFor([&] { return handed.size() == 2; }));
  std::string other = fixture::pages_pdf(1);
  other.replace(other.find("page 1"), 6, "page 9");
  QFile rewrite(dir + "/b.pdf");
  ASSERT_TRUE(rewrite.open(QIODevice::ReadWrite | QIODevice::Truncate));
  rewrite.write(other.data(), qint64(other.size()));
  rewrite.close();
  ASSERT_TRUE(waitFor([&] { return handed.size() == 3; }));
  EXPECT_EQ(handed.last(), dir + "/b.pdf");

  // Given a name that is not UTF-8: handed over under its own bytes.
  const QByteArray latin = QFile::encodeName(dir) + "/b\xff.pdf";
  ASSERT_EQ(::rename(QFile::encodeName(dir + "/b.pdf").constData(), latin.constData()), 0);
  ASSERT_TRUE(waitFor([&] { return handed.size() == 4; }));
  EXPECT_EQ(tessary::platform::nativePath(handed.last()), latin);
  quiet(*watcher);
  EXPECT_EQ(handed.size(), 4);
}

TEST_F(FolderWatcherTest, TakesRegularFilesOnlySoAPipeOrDeviceNeverStopsIt) {
  const QString dir = makeFolder("in");
  auto watcher = watch(dir);
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir + "/pipe.pdf").constData(), 0644), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", dir + "/device.pdf"));
  ASSERT_TRUE(QFile::link(dir + "/pipe.pdf", dir + "/link-to-pipe.pdf"));
  ASSERT_TRUE(QDir().mkdir(dir + "/folder.pdf"));
  placeFile(dir + "/real.pdf", fixture::pages_pdf(1));
  ASSERT_TRUE(waitFor([&] { return !handed.isEmpty(); }));
  quiet(*watcher);
  EXPECT_EQ(names(), QStringList{"real.pdf"});
  EXPECT_FALSE(FolderWatcher::key(dir + "/pipe.pdf"));
  EXPECT_FALSE(FolderWatcher::key(dir + "/device.pdf"));
}

TEST_F(FolderWatcherTest, AFileStillBeingWrittenIsHandedOverOnceCompleteAndAnEmptyOneNever) {
  const QString dir = makeFolder("in");
  const std::string pdf = fixture::pages_pdf(6);
  // Every reading of it sees a piece more than the one before: it never looks settled while
  // it grows, over more scans than one and a rescan.
  watchtest::SteppedWriter writer(dir + "/slow.pdf", pdf, 12);
  auto watcher = watch(dir, quickTiming(), writer.reader());
  ASSERT_TRUE(QFile(dir + "/empty.pdf").open(QIODevice::WriteOnly));
  for (size_t i = 0; i < writer.pieces(); ++i) {
    ASSERT_TRUE(writer.writeNext()) << "piece " << i << " never read";
    EXPECT_TRUE(handed.isEmpty()) << "handed over after piece " << i;
  }
  writer.finish();
  ASSERT_TRUE(waitFor([&] { return !handed.isEmpty(); }));
  // One whole scan after the one that handed it over, the empty file still among its files.
  ASSERT_TRUE(waitFor([&] { return scans >= scansBeforeHandOver + 2; }));
  ASSERT_EQ(names(), QStringList{"slow.pdf"});
  EXPECT_EQ(QFileInfo(handed[0]).size(), qint64(pdf.size()));
}

// A file that never settles asks for rescans without end while it changes, and from its 30th
// unstable scan on no more when it is empty or its size cannot be read.
TEST_F(FolderWatcherTest, OnlyAChangingFileKeepsAskingForRescans) {
  struct Case {
    const char* name;
    const char* contents;
    bool unreadable;
    bool changing;
  };
  const Case cases[] = {
      {"empty", "", false, false},
      {"unreadable", "%PDF-1.4", true, false},
      {"changing", "%PDF-1.4", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString dir = makeFolder(c.name);
    const QString away = makeFolder(QString(c.name) + "-away");
    placeFile(away + "/file.pdf", c.contents);
    auto size = std::make_shared<std::atomic<qint64>>(0);
    const QByteArray native = QFile::encodeName(dir + "/file.pdf");
    tessary::FolderWatchTiming timing = quickTiming();
    timing.pollMs = 1;
    timing.rescanMs = 5;
    scans = 0;
    auto watcher = watch(dir, timing, [c, size, native](const QByteArray& path) {
      if (path != native) return FolderWatcher::fileSize(path);
      if (c.unreadable) return std::optional<qint64>();
      if (c.changing) return std::optional<qint64>(++*size);
      return FolderWatcher::fileSize(path);
    });
    // One event: moved in whole.
    ASSERT_TRUE(QFile::rename(away + "/file.pdf", dir + "/file.pdf"));
    if (c.changing) {
      EXPECT_TRUE(waitFor([&] { return scans >= 40; }));
    } else {
      quiet(*watcher);
      EXPECT_EQ(scans, 30);
    }
    EXPECT_TRUE(handed.isEmpty());
  }
}

TEST_F(FolderWatcherTest, TheFolderRenamedOrDeletedIsReportedGoneOnce) {
  for (const bool rename : {true, false}) {
    SCOPED_TRACE(rename ? "renamed" : "deleted");
    gone = 0;
    const QString dir = makeFolder(rename ? "renamed" : "deleted");
    auto watcher = watch(dir);
    if (rename) {
      ASSERT_TRUE(QDir().rename(dir, dir + "-moved"));
    } else {
      ASSERT_TRUE(QDir(dir).removeRecursively());
    }
    ASSERT_TRUE(waitFor([&] { return gone > 0; }));
    quiet(*watcher);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(watcher->isWatching());
    EXPECT_TRUE(handed.isEmpty());
  }
}

TEST_F(FolderWatcherTest, AFolderThatCannotBeOpenedIsNotWatched) {
  const QString locked = makeFolder("locked");
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
  placeFile(folder.filePath("file.pdf"), fixture::pages_pdf(1));
  {
    watchtest::PermissionsApply asUser;
    for (const QString& path : {locked, folder.filePath("missing"), folder.filePath("file.pdf")}) {
      FolderWatcher watcher(path, quickTiming());
      EXPECT_FALSE(watcher.start()) << path.toStdString();
      EXPECT_FALSE(watcher.isWatching());
    }
  }
  ::chmod(QFile::encodeName(locked).constData(), 0755);
}

TEST_F(FolderWatcherTest, ANameIsGivenBackThreeTimesAtMost) {
  const QString dir = makeFolder("in");
  auto watcher = watch(dir);
  placeFile(dir + "/fails.pdf", fixture::pages_pdf(1));
  ASSERT_TRUE(waitFor([&] { return handed.size() == 1; }));
  for (int attempt = 2; attempt <= 4; ++attempt) {
    watcher->retry({"fails.pdf"});
    ASSERT_TRUE(waitFor([&] { return handed.size() == attempt; })) << attempt;
  }
  watcher->retry({"fails.pdf"});
  quiet(*watcher);
  EXPECT_EQ(handed.size(), 4);
  EXPECT_TRUE(watcher->seenForTests().contains(*FolderWatcher::key(dir + "/fails.pdf")));
}

}  // namespace

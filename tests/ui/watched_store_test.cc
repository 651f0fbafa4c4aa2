// The watched-folder store: its stored form, a stored list it cannot read, the checks of
// starting a folder, presets that change, the folder renamed, moved to the trash or locked, and
// processing through the real runner into the output subfolder, once per contents, across
// restarts too, and a store that ends during a run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime provides this function, so it is declared only in builds that
// have it. liveHeapKiB() calls it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>

#include "Localization/L10n.h"
#include "Platform/FolderBookmark.h"
#include "support/pdf_builder.h"
#include "watched_support.h"

namespace {

using tessary::BatchTool;
using tessary::FolderWatcher;
using tessary::L;
using tessary::WatchedFolder;
using tessary::WatchedFolderStore;
using watchtest::placeFile;
using watchtest::waitFor;

class WatchedStoreTest : public watchtest::WatchedTest {
 protected:
  // Names of the files in the default output subfolder, sorted so that tests can index them. A
  // subfolder that does not exist yet gives an empty list, so this can be polled before the first
  // result is written.
  QStringList outputs(const QString& dir) const {
    QStringList names = QDir(dir + "/" + L("watch.outputFolderDefault")).entryList(QDir::Files);
    names.sort();
    return names;
  }
};

// One entry with values that are hard to store: a bookmark with control bytes, and a path with a
// non-ASCII letter and quotes. The bookmark's length is given as 11: two control bytes, a space
// and eight letters.
WatchedFolder sample() {
  WatchedFolder folder;
  folder.id = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
  folder.bookmark = QByteArray("\x01\x02 bookmark", 11);
  folder.displayPath = QStringLiteral("/home/ana/Escáner \"nuevo\"");
  folder.presetID = QUuid::fromString(QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7"));
  folder.isEnabled = false;
  folder.outputSubfolder = QStringLiteral("Procesados");
  return folder;
}

// Writing is strict, with a fixed member order, uppercase identifiers, Base64 for the bookmark and
// no spaces. Reading accepts more, but a list with a bad entry gives no list at all, not a shorter
// one.
TEST(WatchedFolderJson, WritesSixMembersInOrderAndReadsOnlyAWholeGoodList) {
  const QByteArray written = WatchedFolderStore::encode({sample()});
  EXPECT_EQ(written.toStdString(),
            "[{\"id\":\"0F8FAD5B-D9CB-469F-A165-70867728950E\",\"bookmark\":\"AQIgYm9va21hcms=\","
            "\"displayPath\":\"/home/ana/Escáner \\\"nuevo\\\"\","
            "\"presetID\":\"7C9E6679-7425-40DE-944B-E07FC1F90AE7\",\"isEnabled\":false,"
            "\"outputSubfolder\":\"Procesados\"}]");
  ASSERT_EQ(WatchedFolderStore::decode(written), (QList<WatchedFolder>{sample()}));

  // Members in another order and unknown ones are fine.
  const QByteArray reordered =
      R"([{"outputSubfolder":"o","isEnabled":true,"presetID":"7c9e6679-7425-40de-944b-e07fc1f90ae7","displayPath":"/p","bookmark":"","id":"0f8fad5b-d9cb-469f-a165-70867728950e","extra":1}])";
  // This also shows that lowercase identifiers and an empty bookmark are accepted.
  ASSERT_TRUE(WatchedFolderStore::decode(reordered));

  const QByteArray good = WatchedFolderStore::encode({sample(), sample(), sample()});
  // Each case spoils its own copy, because replace() edits in place. It changes every occurrence,
  // so all three entries are spoiled alike. A number in place of a boolean counts as another type.
  const std::pair<const char*, QByteArray> spoiled[] = {
      {"a member missing", QByteArray(good).replace(",\"outputSubfolder\":\"Procesados\"", "")},
      {"another type", QByteArray(good).replace("\"isEnabled\":false", "\"isEnabled\":0")},
      {"a bad identifier", QByteArray(good).replace("0F8FAD5B-", "0F8FAD5X-")},
      {"bad Base64", QByteArray(good).replace("AQIgYm9va21hcms=", "AQI*")},
      {"not an array", "{\"id\":1}"},
      {"not JSON", "[{"},
  };
  for (const auto& [what, bytes] : spoiled) {
    EXPECT_FALSE(WatchedFolderStore::decode(bytes)) << what;
  }
}

TEST_F(WatchedStoreTest, AStoredListThatCannotBeReadIsKeptWhenTheNextSaveComes) {
  // Member names are case-sensitive, so with "ID" both entries lack their identifier. The quotes
  // in the pattern keep presetID out of the replacement.
  const QByteArray damaged =
      WatchedFolderStore::encode({sample(), sample()}).replace("\"id\"", "\"ID\"");
  // Stored before makeStore(), because a store reads its list when it is made.
  settings()->setValue(WatchedFolderStore::defaultsKey, damaged);
  const auto preset = savePreset("Compress", {BatchTool::compress});
  {
    auto store = makeStore();
    EXPECT_TRUE(store->folders().isEmpty());
    // Opening the store leaves the damaged value where it is. The save caused by the add below
    // moves it to unreadableKey and writes the new list in its place.
    EXPECT_EQ(settings()->value(WatchedFolderStore::defaultsKey).toByteArray(), damaged);
    store->add(makeFolder("in"), preset.id);
  }
  auto reread = settings();
  EXPECT_EQ(reread->value(WatchedFolderStore::unreadableKey).toByteArray(), damaged);
  auto restarted = makeStore();
  ASSERT_EQ(restarted->folders().size(), 1);

  // A second unreadable value never replaces the first one put aside.
  settings()->setValue(WatchedFolderStore::defaultsKey, QStringLiteral("not data"));
  // The temporary store lives until the end of this statement, long enough to find the unreadable
  // value and save over it. With the first key taken, this value goes under the same key with ".2"
  // added.
  makeStore()->add(makeFolder("other"), preset.id);
  EXPECT_EQ(settings()->value(WatchedFolderStore::unreadableKey).toByteArray(), damaged);
  EXPECT_EQ(settings()->value(QString(WatchedFolderStore::unreadableKey) + ".2").toByteArray(),
            QByteArray("not data"));
}

TEST_F(WatchedStoreTest, AFolderIsWatchedOnlyWhenItsPresetRunsUnattendedAndItCanBeOpened) {
  const auto compress = savePreset("Compress", {BatchTool::compress});
  const auto locked = savePreset("Locked", {BatchTool::compress, BatchTool::protect});
  auto store = makeStore();

  store->add(makeFolder("plain"), compress.id);
  ASSERT_EQ(store->folders().size(), 1);
  EXPECT_TRUE(store->isWatching(store->folders()[0].id));
  EXPECT_FALSE(store->lastActivity());

  store->add(makeFolder("protected"), locked.id);
  EXPECT_FALSE(store->folders()[1].isEnabled);
  EXPECT_EQ(store->lastActivity(), L("watch.needsPassword", QStringLiteral("Locked")));
  // Switching it on by hand is refused too, as the preset still has its protect step.
  store->setEnabled(true, store->folders()[1]);
  EXPECT_FALSE(store->folders()[1].isEnabled);

  store->add(makeFolder("orphan"), QUuid::createUuid());
  EXPECT_FALSE(store->folders()[2].isEnabled);
  EXPECT_EQ(store->lastActivity(), L("watch.presetMissing"));

  // A folder that cannot be opened is reported and stays enabled, unwatched.
  const QString lockedDir = makeFolder("unreadable");
  // Added while it can still be opened, then switched off, so that switching it on below has to
  // open it afresh.
  store->add(lockedDir, compress.id);
  store->setEnabled(false, store->folders()[3]);
  ASSERT_EQ(::chmod(QFile::encodeName(lockedDir).constData(), 0), 0);
  {
    // Mode 0 does not keep root out, so this guard surrounds the one call that has to fail.
    watchtest::PermissionsApply asUser;
    store->setEnabled(true, store->folders()[3]);
  }
  ::chmod(QFile::encodeName(lockedDir).constData(), 0755);
  EXPECT_TRUE(store->folders()[3].isEnabled);
  EXPECT_FALSE(store->isWatching(store->folders()[3].id));
  EXPECT_EQ(store->lastActivity(), L("watch.permissionLost", lockedDir));

  // Each of them is kept across a restart, enabled or not; only watchable ones are watched.
  store.reset();
  auto restarted = makeStore();
  ASSERT_EQ(restarted->folders().size(), 4);
  // Making a store only loads the list; startAll() begins the watching.
  restarted->startAll();
  // The two are "plain" and "unreadable": the latter stayed enabled and has its permissions back.
  // The other two were stored as disabled.
  EXPECT_EQ(restarted->watchingCount(), 2);
}

TEST_F(WatchedStoreTest, ChangingAPresetRestartsItsFoldersAndAProtectStepDisablesThem) {
  auto compress = savePreset("Compress", {BatchTool::compress});
  const auto other = savePreset("Other", {BatchTool::rotate});
  auto store = makeStore();
  store->add(makeFolder("a"), compress.id);
  store->add(makeFolder("b"), other.id);
  // Kept to compare identity: saving one preset must not replace the watcher of a folder that uses
  // another.
  FolderWatcher* untouched = store->watcherForTests(store->folders()[1].id);

  // Saved without a change, which must still leave its folder watched.
  presets->save(compress);
  EXPECT_TRUE(store->isWatching(store->folders()[0].id));
  EXPECT_EQ(store->watcherForTests(store->folders()[1].id), untouched);

  compress.steps.append(tessary::BatchStep(BatchTool::protect));
  presets->save(compress);
  EXPECT_FALSE(store->folders()[0].isEnabled);
  EXPECT_FALSE(store->isWatching(store->folders()[0].id));
  EXPECT_EQ(store->lastActivity(), L("watch.needsPassword", QStringLiteral("Compress")));

  // Without its preset a folder is switched off, not just left unwatched, so both folders are now
  // off.
  presets->remove(other);
  EXPECT_FALSE(store->folders()[1].isEnabled);
  EXPECT_EQ(store->lastActivity(), L("watch.presetMissing"));
  EXPECT_EQ(store->watchingCount(), 0);
}

TEST_F(WatchedStoreTest, ARenamedFolderIsFollowedAndOneInTheTrashIsReportedLost) {
  const auto preset = savePreset("Compress", {BatchTool::compress});
  auto store = makeStore();
  const QString dir = makeFolder("Scans");
  store->add(dir, preset.id);
  const QUuid id = store->folders()[0].id;

  ASSERT_TRUE(QDir().rename(dir, folder.filePath("Scans 2026")));
  // The rename is noticed through events, so the test polls until the new path is stored and the
  // same entry is watched again.
  ASSERT_TRUE(waitFor([&] {
    return store->folders()[0].displayPath == folder.filePath("Scans 2026") &&
           store->isWatching(id);
  }));
  // A second store made from the same settings shows that the new path was saved and not just held
  // in memory.
  EXPECT_EQ(makeStore()->folders()[0].displayPath, folder.filePath("Scans 2026"));

  // The freedesktop trash of the test's data folder.
  const QString trash =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
  // A rename does not create missing parent folders, so the trash folder has to exist first.
  ASSERT_TRUE(QDir().mkpath(trash));
  ASSERT_TRUE(QDir().rename(folder.filePath("Scans 2026"), trash + "/Scans 2026"));
  ASSERT_TRUE(waitFor([&] { return !store->isWatching(id); }));
  // Unlike a missing preset, a lost folder keeps its switch on. The message names the last path it
  // had before the trash.
  EXPECT_TRUE(store->folders()[0].isEnabled);
  EXPECT_EQ(store->lastActivity(), L("watch.permissionLost", folder.filePath("Scans 2026")));
  EXPECT_TRUE(tessary::platform::FolderBookmark::isInTrash(trash + "/Scans 2026"));
  QDir(trash + "/Scans 2026").removeRecursively();
}

TEST_F(WatchedStoreTest, NewPdfsAreProcessedIntoTheSubfolderAndFailuresAreRetried) {
  const auto preset = savePreset("Compress", {BatchTool::compress});
  auto store = makeStore();
  const QString dir = makeFolder("in");
  // Already there when the folder is added, so it counts as known and gives no output. The single
  // result below must come from new.pdf.
  placeFile(dir + "/before.pdf", fixture::pages_pdf(1));
  store->add(dir, preset.id);
  ASSERT_EQ(store->folders()[0].outputSubfolder, L("watch.outputFolderDefault"));

  placeFile(dir + "/new.pdf", fixture::pages_pdf(2));
  ASSERT_TRUE(waitFor([&] { return store->lastActivity().has_value(); }));
  EXPECT_EQ(store->lastActivity(), L("watch.processed", 1, dir));
  const QStringList written = outputs(dir);
  ASSERT_EQ(written.size(), 1);
  EXPECT_TRUE(written[0].startsWith("new")) << written[0].toStdString();
  // Counting the pages shows that the output is a whole document and not just a file with the
  // right name.
  EXPECT_EQ(doctest::pageCountOf(doctest::bytesOf(
                read(dir + "/" + L("watch.outputFolderDefault") + "/" + written[0]).toStdString())),
            2);
  // The inputs stay as they were.
  EXPECT_EQ(read(dir + "/new.pdf").toStdString(), fixture::pages_pdf(2));

  // A file that fails is tried again three times, four runs in all, and each run says so.
  int runs = 0;
  QObject counting;  // ends the connection before the locals it reads
  // A run that processed nothing reports a count of 0, so each change signal with that text adds
  // one failed run.
  QObject::connect(store.get(), &WatchedFolderStore::changed, &counting, [&] {
    if (store->lastActivity() == L("watch.processed", 0, dir)) ++runs;
  });
  placeFile(dir + "/broken.pdf", "%PDF-1.4 not really");
  ASSERT_TRUE(waitFor([&] { return runs == 4; }));
  // Reaching four does not show that the retries have ended. The test waits for the folder to
  // settle and counts again, so a fifth run would be seen.
  ASSERT_TRUE(watchtest::settled(*store, store->folders()[0].id));
  EXPECT_EQ(runs, 4);
  EXPECT_EQ(outputs(dir).size(), 1);
}

TEST_F(WatchedStoreTest, OnlyChangedContentsAreProcessedAgainAndARestartNeitherRepeatsNorLoses) {
  const auto preset = savePreset("Compress", {BatchTool::compress});
  auto store = makeStore();
  const QString dir = makeFolder("in");
  placeFile(dir + "/before.pdf", fixture::pages_pdf(1));
  store->add(dir, preset.id);
  placeFile(dir + "/new.pdf", fixture::pages_pdf(2));
  ASSERT_TRUE(waitFor([&] { return outputs(dir).size() == 1; }));

  // Touched, and written again with the same bytes as a sync client does: no work.
  const auto touch = [](const QString& path) {
    // A null times argument sets the access and modification times to now and leaves the contents
    // alone.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0), 0);
  };
  touch(dir + "/new.pdf");
  touch(dir + "/before.pdf");
  placeFile(dir + "/new.pdf", fixture::pages_pdf(2));
  // No output is expected, so there is no result to wait for; the test waits until the folder is
  // quiet and then counts.
  ASSERT_TRUE(watchtest::settled(*store, store->folders()[0].id));
  EXPECT_EQ(outputs(dir).size(), 1);

  // A real change is processed once.
  placeFile(dir + "/new.pdf", fixture::pages_pdf(3));
  ASSERT_TRUE(waitFor([&] { return outputs(dir).size() == 2; }));

  // While the program is not running: a file arrives, the old one changes, another is touched.
  store.reset();
  placeFile(dir + "/arrived.pdf", fixture::pages_pdf(1));
  placeFile(dir + "/before.pdf", fixture::pages_pdf(4));
  touch(dir + "/new.pdf");
  store = makeStore();
  store->startAll();
  // Two outputs exist already. The arrived file and the changed before.pdf add one each, which
  // makes four, and the touched new.pdf adds none.
  ASSERT_TRUE(waitFor([&] { return outputs(dir).size() == 4; }));
  ASSERT_TRUE(watchtest::settled(*store, store->folders()[0].id));
  const QStringList written = outputs(dir);
  EXPECT_EQ(written.size(), 4);
  EXPECT_EQ(written.filter("arrived").size(), 1);
  EXPECT_EQ(written.filter("before").size(), 1);
  // Its two-page and three-page contents gave one output each: the later result stands beside the
  // earlier one and does not replace it.
  EXPECT_EQ(written.filter("new").size(), 2);
}

TEST_F(WatchedStoreTest, AStoreEndedDuringARunRecordsTheFileInProgressAndRunsNoQueuedEvents) {
  const auto preset = savePreset("Compress", {BatchTool::compress});
  auto store = makeStore();
  const QString dir = makeFolder("in");
  store->add(dir, preset.id);
  const QStringList names = {"a", "b", "c", "d", "e", "f"};
  // Files of 30 pages keep the runner busy long enough for the wait below to see a run in
  // progress.
  for (const QString& name : names) placeFile(dir + "/" + name + ".pdf", fixture::pages_pdf(30));
  ASSERT_TRUE(waitFor([&] { return store->runningCount() > 0; }));

  // Events queued before the end stay queued: nothing runs them while the store goes.
  QObject context;
  bool queuedRan = false;
  // A queued call runs only when the event loop turns, so it shows whether ending the store
  // processes events.
  QMetaObject::invokeMethod(
      &context, [&queuedRan] { queuedRan = true; }, Qt::QueuedConnection);
  store.reset();
  EXPECT_FALSE(queuedRan);
  const qsizetype writtenBeforeEnd = outputs(dir).size();
  // The file in progress is finished and written before reset() returns, so at least one output
  // exists.
  EXPECT_GE(writtenBeforeEnd, 1);

  // What was written is remembered: the next start processes each of the others once.
  store = makeStore();
  store->startAll();
  // The wait accepts more than six outputs, so a file processed twice is caught by the exact count
  // after settling and does not end in a timeout.
  ASSERT_TRUE(waitFor([&] { return outputs(dir).size() >= names.size(); }, 20000));
  ASSERT_TRUE(watchtest::settled(*store, store->folders()[0].id));
  const QStringList written = outputs(dir);
  EXPECT_EQ(written.size(), names.size());
  for (const QString& name : names) {
    const auto ofName = [&name](const QString& output) { return output.startsWith(name); };
    EXPECT_EQ(std::count_if(written.cbegin(), written.cend(), ofName), 1) << name.toStdString();
  }
  // The waits above let the event loop turn, so the queued call has run by now: it was held back,
  // not lost.
  EXPECT_TRUE(queuedRan);
}

TEST_F(WatchedStoreTest, AStoredSubfolderThatWouldBeTheFolderItselfSendsResultsToTheDefault) {
  // Results written into the watched folder would count as new files, over and over.
  const auto preset = savePreset("Compress", {BatchTool::compress});
  const QString dir = makeFolder("in");
  for (const QString& subfolder : {QString(), QStringLiteral("."), QStringLiteral("../out")}) {
    SCOPED_TRACE(subfolder.toStdString());
    WatchedFolder entry;
    entry.bookmark = *tessary::platform::FolderBookmark::create(dir);
    entry.displayPath = dir;
    entry.presetID = preset.id;
    entry.outputSubfolder = subfolder;
    // Written straight into the settings, so the store meets the subfolder as stored data and not
    // through add(). Each round replaces the whole list.
    settings()->setValue(WatchedFolderStore::defaultsKey, WatchedFolderStore::encode({entry}));
    auto store = makeStore();
    store->startAll();
    // Each round needs a new file name, because the folder and its earlier results stay in place.
    const QString name = "doc" + QString::number(qHash(subfolder)) + ".pdf";
    placeFile(dir + "/" + name, fixture::pages_pdf(1));
    ASSERT_TRUE(waitFor([&] { return store->lastActivity().has_value(); }));
    EXPECT_EQ(store->lastActivity(), L("watch.processed", 1, dir));
    ASSERT_TRUE(watchtest::settled(*store, store->folders()[0].id));
    // Each round adds one input and one result, so the counts go 1 and 1, 2 and 2, 3 and 3. A
    // result written into the watched folder itself would raise only the left side.
    EXPECT_EQ(QDir(dir).entryList({"*.pdf"}, QDir::Files).size(),
              QDir(dir + "/" + L("watch.outputFolderDefault")).entryList(QDir::Files).size());
  }
  // "../out" would have led to this folder beside the watched one, so it must not have been
  // created.
  EXPECT_FALSE(QDir(folder.filePath("out")).exists());
}

TEST_F(WatchedStoreTest, ASlowlyWrittenPdfGivesExactlyOneCompleteOutput) {
  const auto preset = savePreset("Compress", {BatchTool::compress});
  auto store = makeStore();
  const QString dir = makeFolder("in");
  // Each size reading sees a piece more: the file never looks settled while it grows.
  watchtest::SteppedWriter writer(dir + "/scan.pdf", fixture::pages_pdf(40), 20);
  // Set before add(), which makes the watcher. The watcher then takes its size readings from the
  // writer, so the test decides how the file seems to grow.
  store->setWatcherSetupForTests(
      [&writer](FolderWatcher& watcher) { watcher.readSize = writer.reader(); });
  store->add(dir, preset.id);
  for (size_t i = 0; i < writer.pieces(); ++i) ASSERT_TRUE(writer.writeNext()) << i;
  writer.finish();
  // Any activity ends this wait, even one about a file taken too early. The checks below then
  // demand one output with all 40 pages.
  ASSERT_TRUE(waitFor([&] { return store->lastActivity().has_value(); }, 15000));
  ASSERT_TRUE(watchtest::settled(*store, store->folders()[0].id));
  const QStringList written = outputs(dir);
  ASSERT_EQ(written.size(), 1);
  EXPECT_EQ(store->lastActivity(), L("watch.processed", 1, dir));
  EXPECT_EQ(doctest::pageCountOf(doctest::bytesOf(
                read(dir + "/" + L("watch.outputFolderDefault") + "/" + written[0]).toStdString())),
            40);
}

// The resident size of this process in KiB.
long residentKiB() {
  // A line such as "VmRSS:   5120 kB" loses its first six characters and the padding, and the part
  // before the next space gives 5120. The result is -1 if the file cannot be opened or has no such
  // line.
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  // Files under /proc report a size of 0, so the text is read whole and then split, without
  // relying on the size.
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// Bytes the program holds on its heap now, across threads; without freed blocks that the
// address sanitizer keeps in quarantine, which the resident size includes.
long liveHeapKiB() {
#if defined(__SANITIZE_ADDRESS__)
  return long(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  // Large blocks are mapped on their own and are missing from uordblks, so hblkhd is added to
  // count them.
  const struct mallinfo2 info = mallinfo2();
  return long((info.uordblks + info.hblkhd) / 1024);
#endif
}

TEST_F(WatchedStoreTest, FiveHundredFilesDroppedAtOnceGiveFiveHundredOutputsWithMemoryFlat) {
  const auto preset = savePreset("Compress", {BatchTool::compress});
  auto store = makeStore();
  store->setWatcherTimingForTests({});
  const QString dir = makeFolder("in");
  store->add(dir, preset.id);
  // The files are written outside the watched folder, so each one later appears there complete,
  // through a single rename.
  const QString staging = makeFolder("staging");
  const std::string pdf = fixture::pages_pdf(3);
  const int count = 500;
  for (int i = 0; i < count; ++i) placeFile(staging + QString("/doc-%1.pdf").arg(i), pdf);
  // Measured after the staging files are written, so that work is not part of the figures.
  const long before = residentKiB();
  // Dropped at once: moved in, as a file manager does.
  for (int i = 0; i < count; ++i) {
    const QString name = QString("/doc-%1.pdf").arg(i);
    ASSERT_TRUE(QFile::rename(staging + name, dir + name));
  }
  // -1 means not sampled yet. The peaks start from the values at this point, so they can only
  // rise.
  long peak = before, atHundred = -1, heapAtHundred = -1, heapPeak = liveHeapKiB();
  // The condition also takes the samples, so the peaks are the highest values seen at a poll, and
  // a short rise between two polls can be missed.
  ASSERT_TRUE(waitFor(
      [&] {
        peak = std::max(peak, residentKiB());
        heapPeak = std::max(heapPeak, liveHeapKiB());
        const qsizetype done = outputs(dir).size();
        // Taken once, at the first poll that sees 100 outputs or more; several may have been
        // finished since the poll before.
        if (done >= 100 && atHundred < 0) {
          atHundred = residentKiB();
          heapAtHundred = liveHeapKiB();
        }
        // The last output can be on disk while its run is still ending, so the wait also asks for
        // no running work.
        return done >= count && store->runningCount() == 0;
      },
      180000));
  const long after = residentKiB();
  // The resident figures are only printed, because they include freed memory that the process
  // keeps. The check at the end uses the live heap.
  std::printf("[ figures  ] resident KiB: before %ld, after 100 outputs %ld, peak %ld, after %ld\n",
              before, atHundred, peak, after);
  std::printf("[ figures  ] live heap KiB: after 100 outputs %ld, peak %ld\n", heapAtHundred,
              heapPeak);
  // The limit below is 16 MiB on top of the heap at the first sample. Spread over 400 files that
  // is about 41 KiB each, so keeping whole documents in memory would soon pass it.
  EXPECT_EQ(outputs(dir).size(), count);
  // Flat: the last 400 files add next to nothing to what the first 100 needed.
  EXPECT_LT(heapPeak - heapAtHundred, 16 * 1024);
}

}  // namespace

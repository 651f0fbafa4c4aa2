/*
 * Exercises how ServiceOutput puts results on disk: new files under free names, replacement of a
 * file, tool results that go to a fixed folder or to a panel's answer, new folders, and PDF pages
 * written as PNG. The tests work in a real temporary folder and swap single members of a
 * FileSystemCalls table, so that one chosen call fails while the others reach the system. After a
 * failure they check the reported step, the surviving contents and the folder's entries, where a
 * forgotten temporary would show as an extra name. Tool results run first with recording
 * callbacks, then with the default interaction over scripted panels and alerts. Those scripts, the
 * URL handler and the stored failure reporter outlive a test, so their fixture resets them.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <cerrno>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/Alerts.h"
#include "Services/ServiceOutput.h"
#include "gui_application.h"

using tessary::AppPreferences;
using tessary::EngineBytes;
using tessary::FileSystemCalls;
using tessary::L;
using tessary::ServiceOutput;
using tessary::WriteFailure;
using tessary::platform::Alert;
using tessary::platform::AlertAnswer;
using tessary::platform::Alerts;
using tessary::platform::ContentType;
using tessary::platform::FilePanels;
using Step = WriteFailure::Step;

namespace {

EngineBytes bytesOf(const QByteArray& text) { return EngineBytes::fromByteArray(text); }

// The PDFium that the build lays out, unless the environment names another.
[[maybe_unused]] const bool kPdfiumNamed =
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0) == 0;

// `count` empty pages of 200 x 300 points, offsets and table generated.
EngineBytes pagesPdf(int count) {
  // The entry at index i is written as object i + 1, so the catalog is object 1 and the page tree
  // object 2. The tree starts empty because its list of pages is known only after the loop.
  QList<QByteArray> objects = {"<< /Type /Catalog /Pages 2 0 R >>", {}};
  QByteArray kids;
  for (int n = 0; n < count; ++n) {
    // The number is taken before the page is appended: with two objects in the list the first page
    // is object 3. A count of 3 gives "3 0 R 4 0 R 5 0 R ".
    kids += QByteArray::number(objects.size() + 1) + " 0 R ";
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] >>");
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(count) + " >>";
  QByteArray pdf = "%PDF-1.7\n";
  QList<qsizetype> offsets;
  for (qsizetype i = 0; i < objects.size(); ++i) {
    // The offset is noted before the object's text is added, since the table must point at its
    // first byte. The first one is 9, the length of the header line.
    offsets.push_back(pdf.size());
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const qsizetype table = pdf.size();
  // The table also counts the free entry for object 0, so 17 pages make 19 objects and the line "0
  // 20".
  pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
  // Entries of this table are exactly 20 bytes long, which is why the offset is padded to ten
  // digits (9 becomes 0000000009) and a space stands before the newline.
  for (qsizetype offset : offsets)
    pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  // The number after startxref is the byte where "xref" begins, so it had to be taken before the
  // table was appended.
  pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
  return EngineBytes::fromByteArray(pdf);
}

// Stands in for the desktop's opener.
class Opener : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // QDesktopServices finds this slot by the name given as a string in SetUp. A rename here without
  // one there would still compile, and the files would no longer be recorded.
  void open(const QUrl& url) { opened.append(url); }
};

// A file that cannot be opened gives a marker instead of empty bytes, so a missing file is not
// mistaken for an empty one.
QByteArray contentsOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// An existing file is cut to nothing first. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void put(const QString& path, const QByteArray& contents) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(contents), contents.size());
}

// Hidden entries are included so that a temporary with a leading dot is seen as well. Sorting by
// name lets the tests compare whole lists.
QStringList entriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A failure to inject: the step it stands for and how the calls are changed to cause it.
struct Fault {
  const char* name;
  // The step that the outcome must name when this fault strikes.
  Step step;
  // Wraps whatever call is already in the table, so a fault can be laid over calls that a test has
  // changed before. Being a plain function pointer, it takes only lambdas without captures.
  void (*inject)(FileSystemCalls& calls);
};

// The n-th (from 1) call of a kind fails; the others go through to the system.
template <typename Result, typename... Arguments>
std::function<Result(Arguments...)> failingCall(std::function<Result(Arguments...)> real, int n,
                                                int error) {
  // The counter is shared because copies of a std::function, and so of the whole table, must go on
  // with the same count. With n = 2 the first call passes, the second fails with the given errno
  // and the third passes again.
  auto count = std::make_shared<int>(0);
  return [real, count, n, error](Arguments... arguments) -> Result {
    if (++*count == n) {
      errno = error;
      return -1;
    }
    return real(arguments...);
  };
}

// Faults that strike before the target has changed, so new files and replacements alike must leave
// the folder as it was. The counts rely on the order of calls in the writer: the first openAt
// opens the folder, the second makes the temporary, and the first sync is the file's. A failing
// folder sync is not listed, because a replacement has already happened by then.
const Fault kFaults[] = {
    {"folder cannot be opened", Step::openFolder,
     [](FileSystemCalls& calls) { calls.openAt = failingCall(calls.openAt, 1, ENOENT); }},
    {"no room for the temporary", Step::createTemporary,
     [](FileSystemCalls& calls) { calls.openAt = failingCall(calls.openAt, 2, ENOSPC); }},
    {"disk fills while writing", Step::write,
     [](FileSystemCalls& calls) {
       // The first write lands in part, as on a disk that fills up.
       auto real = calls.write;
       // Shared for the same reason as in failingCall: a copied table must not start counting
       // again.
       auto count = std::make_shared<int>(0);
       // The short count returned by the first call makes the writer come back for the rest, and
       // that second call meets ENOSPC. Later calls fail too, unlike with failingCall.
       calls.write = [real, count](int fd, const void* data, size_t size) -> ssize_t {
         if (++*count == 1) return real(fd, data, size / 2);
         errno = ENOSPC;
         return -1;
       };
     }},
    {"file sync fails", Step::sync,
     [](FileSystemCalls& calls) { calls.sync = failingCall(calls.sync, 1, EIO); }},
    {"publishing fails", Step::publish,
     [](FileSystemCalls& calls) {
       // Both ways of publishing are made to fail, so the fault holds whichever of them the writer
       // takes.
       calls.renameAt = failingCall(calls.renameAt, 1, EIO);
       calls.linkFile = failingCall(calls.linkFile, 1, EIO);
     }},
};

// Each test gets a fixture object of its own, and with it an empty folder that is deleted together
// with its contents at the end.
class ServiceOutputTest : public ::testing::Test {
 protected:
  QString folder() const { return folder_.path(); }
  QString at(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
};

TEST(ServiceOutputNames, NumberGoesBeforeTheExtension) {
  struct Case {
    const char* name;
    int n;
    const char* expected;
  };
  // Only the last dot starts the extension, so archive.tar.gz with 3 becomes "archive.tar (3).gz".
  // A dot that opens the name starts none, so .hidden is numbered at its end.
  const Case cases[] = {
      {"report.pdf", 2, "report (2).pdf"},
      {"archive.tar.gz", 3, "archive.tar (3).gz"},
      {"README", 2, "README (2)"},
      {".hidden", 2, ".hidden (2)"},
      {"Informe final.PDF", 12, "Informe final (12).PDF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ServiceOutput::numberedName(c.name, c.n), QString(c.expected)) << c.name;
  }
}

TEST_F(ServiceOutputTest, NewFilesTakeTheNextFreeNumberAndReplaceNothing) {
  put(at("report.pdf"), "original");
  put(at("report (3).pdf"), "third");
  put(at("notes"), "notes");

  // Numbers start at 2 because the plain name counts as the first. The first call finds report.pdf
  // taken and uses 2; the next finds the plain name, 2 and 3 taken and uses 4. The order of these
  // two calls therefore decides the expected paths.
  auto second = ServiceOutput::writeNew(folder(), "report.pdf", bytesOf("two"));
  auto fourth = ServiceOutput::writeNew(folder(), "report.pdf", bytesOf("four"));
  auto plain = ServiceOutput::writeNew(folder(), "notes", bytesOf("more notes"));
  auto fresh = ServiceOutput::writeNew(folder(), "fresh.pdf", bytesOf("fresh"));
  ASSERT_TRUE(second.ok() && fourth.ok() && plain.ok() && fresh.ok());
  EXPECT_EQ(second.path, at("report (2).pdf"));
  EXPECT_EQ(fourth.path, at("report (4).pdf"));
  EXPECT_EQ(plain.path, at("notes (2)"));
  EXPECT_EQ(fresh.path, at("fresh.pdf"));

  EXPECT_EQ(contentsOf(at("report.pdf")), "original");
  EXPECT_EQ(contentsOf(at("report (3).pdf")), "third");
  EXPECT_EQ(contentsOf(second.path), "two");
  EXPECT_EQ(contentsOf(fourth.path), "four");
  EXPECT_EQ(contentsOf(fresh.path), "fresh");
  // No temporary is left behind.
  EXPECT_EQ(entriesOf(folder()), (QStringList{"fresh.pdf", "notes", "notes (2)", "report (2).pdf",
                                              "report (3).pdf", "report (4).pdf", "report.pdf"}));
}

TEST_F(ServiceOutputTest, CallersNamesAreTriedInTurnUntilTheyRunOut) {
  put(at("a.pdf"), "a");
  put(at("a-2.pdf"), "a2");
  // Called with n = 1, 2, 3 and so on: 1 gives a.pdf, 2 gives a-2.pdf, and from 4 on nullopt ends
  // the search.
  const auto names = [](int n) -> std::optional<QString> {
    if (n > 3) return std::nullopt;
    return n == 1 ? QStringLiteral("a.pdf") : QStringLiteral("a-%1.pdf").arg(n);
  };
  auto third = ServiceOutput::writeNewUnderFirstFree(folder(), names, bytesOf("three"));
  ASSERT_TRUE(third.ok());
  EXPECT_EQ(third.path, at("a-3.pdf"));
  // a-3.pdf now exists too, so all three names are taken and the search ends without a file. The
  // failure carries its own step, which tells it apart from a failing system call.
  auto none = ServiceOutput::writeNewUnderFirstFree(folder(), names, bytesOf("four"));
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.failure->step, Step::noFreeName);
  EXPECT_EQ(contentsOf(at("a.pdf")), "a");
  EXPECT_EQ(entriesOf(folder()), (QStringList{"a-2.pdf", "a-3.pdf", "a.pdf"}));
  // Gives the same name for each n, so the search must stop at a name that leads out of the
  // folder. Skipping it and trying the next would never end.
  const auto unsafe = [](int) -> std::optional<QString> { return QStringLiteral("../a.pdf"); };
  EXPECT_EQ(ServiceOutput::writeNewUnderFirstFree(folder(), unsafe, bytesOf("x")).failure->error,
            EINVAL);
}

TEST_F(ServiceOutputTest, RacingWritersGetDistinctFilesAndNoneIsReplaced) {
  put(at("result.pdf"), "there before");
  constexpr int kThreads = 8;
  constexpr int kEach = 8;
  // Sized before the threads start and not resized afterwards: each thread appends only to its own
  // inner vector, so no lock is needed.
  std::vector<std::vector<tessary::WriteOutcome>> outcomes(kThreads);
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The index t is captured by value because the loop changes it while the threads run. The
    // other locals are captured by reference and outlive the threads, which are joined below.
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kEach; ++i) {
        // Each write has contents of its own, for example 2 * 8 + 3 = 19 for thread 2 and round 3,
        // so a file overwritten by another writer would be noticed.
        outcomes[t].push_back(ServiceOutput::writeNew(folder(), "result.pdf",
                                                      bytesOf(QByteArray::number(t * kEach + i))));
      }
    });
  }
  // Lets the waiting threads go at about the same moment, which makes their searches for a free
  // name overlap.
  go = true;
  // The outcomes may be read only after the joins, which also make the threads' writes visible
  // here.
  for (std::thread& thread : threads) thread.join();

  std::set<QString> paths;
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kEach; ++i) {
      const auto& outcome = outcomes[t][i];
      ASSERT_TRUE(outcome.ok()) << outcome.failure->describe().toStdString();
      EXPECT_NE(outcome.path, at("result.pdf"));
      EXPECT_EQ(contentsOf(outcome.path), QByteArray::number(t * kEach + i));
      // The set drops duplicates, so a size of 64 below means that no two writers were given the
      // same path.
      paths.insert(outcome.path);
    }
  }
  EXPECT_EQ(paths.size(), size_t(kThreads * kEach));
  EXPECT_EQ(contentsOf(at("result.pdf")), "there before");
  // The 64 results and the file from before make 65 entries; one more would be a temporary left
  // behind.
  EXPECT_EQ(entriesOf(folder()).size(), kThreads * kEach + 1);
}

TEST_F(ServiceOutputTest, WithoutANoReplaceRenameALinkPublishesTheFile) {
  put(at("out.pdf"), "kept");
  FileSystemCalls calls = FileSystemCalls::system();
  // Fails on every call, where failingCall would let the second through, so no rename can publish
  // the file. The writer has to use linkFile, and a hard link cannot take a name that exists:
  // out.pdf stays and the next name is tried.
  calls.renameAt = [](int, const char*, const char*, unsigned) {
    errno = EINVAL;  // as on a file system that knows no such flag
    return -1;
  };
  auto outcome = ServiceOutput::writeNew(folder(), "out.pdf", bytesOf("new"), calls);
  ASSERT_TRUE(outcome.ok());
  EXPECT_EQ(outcome.path, at("out (2).pdf"));
  EXPECT_EQ(contentsOf(at("out.pdf")), "kept");
  EXPECT_EQ(contentsOf(outcome.path), "new");
  EXPECT_EQ(entriesOf(folder()), (QStringList{"out (2).pdf", "out.pdf"}));
}

TEST_F(ServiceOutputTest, AFailedNewFileLeavesNothingBehind) {
  put(at("out.pdf"), "kept");
  std::vector<Fault> faults(std::begin(kFaults), std::end(kFaults));
  // The second sync is the folder's, made when the new file already has its name. The writer must
  // then take the file away again, so the checks below are the same as for the earlier faults.
  faults.push_back({"folder sync fails", Step::syncFolder,
                    [](FileSystemCalls& calls) { calls.sync = failingCall(calls.sync, 2, EIO); }});
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    // A fresh table for each round, otherwise the faults and counters of earlier rounds would pile
    // up.
    FileSystemCalls calls = FileSystemCalls::system();
    fault.inject(calls);
    auto outcome = ServiceOutput::writeNew(folder(), "out.pdf", bytesOf("a longer result"), calls);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure->step, fault.step);
    EXPECT_NE(outcome.failure->error, 0);
    // With a new file, a failure means there is no path to use. A replacement differs here when
    // only the folder sync fails.
    EXPECT_TRUE(outcome.path.isEmpty());
    EXPECT_EQ(entriesOf(folder()), QStringList{"out.pdf"});
    EXPECT_EQ(contentsOf(at("out.pdf")), "kept");
  }
  // Names that lead out of the folder are refused with EINVAL, and so is the empty name below.
  EXPECT_EQ(ServiceOutput::writeNew(folder(), "../escape.pdf", bytesOf("x")).failure->error,
            EINVAL);
  EXPECT_EQ(ServiceOutput::writeNew(folder(), "", bytesOf("x")).failure->error, EINVAL);
}

TEST_F(ServiceOutputTest, ReplacingSwapsContentsAndKeepsPermissions) {
  put(at("doc.pdf"), "old contents that are longer");
  // Set by hand so that the check does not hang on the umask. The file that takes the old one's
  // place must carry over 0640.
  ASSERT_EQ(::chmod(QFile::encodeName(at("doc.pdf")).constData(), 0640), 0);
  auto outcome = ServiceOutput::writeReplacingSafely(at("doc.pdf"), bytesOf("new"));
  ASSERT_TRUE(outcome.ok());
  EXPECT_EQ(contentsOf(at("doc.pdf")), "new");
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(at("doc.pdf")).constData(), &info), 0);
  // The mask removes the file type from the mode: for a regular file 0100640 becomes 0640.
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  // A target that does not exist is no error: the file is simply created.
  auto created = ServiceOutput::writeReplacingSafely(at("other.pdf"), bytesOf("made"));
  ASSERT_TRUE(created.ok());
  EXPECT_EQ(contentsOf(at("other.pdf")), "made");
  EXPECT_EQ(entriesOf(folder()), (QStringList{"doc.pdf", "other.pdf"}));
}

TEST_F(ServiceOutputTest, AReplaceThatFailsBeforeTheSwapLeavesTheOriginalByteForByte) {
  static const char kOriginal[] = "%PDF-1.7\n\x00\xff binary original\n%%EOF\n";
  // The length is given because a QByteArray made from the pointer alone would end at the NUL,
  // after 9 bytes. The subtraction drops the NUL that closes the literal.
  const QByteArray original(kOriginal, sizeof kOriginal - 1);  // with its NUL
  put(at("doc.pdf"), original);
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    FileSystemCalls calls = FileSystemCalls::system();
    fault.inject(calls);
    auto outcome =
        ServiceOutput::writeReplacingSafely(at("doc.pdf"), bytesOf(QByteArray(100000, 'n')), calls);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure->step, fault.step);
    // In the round where the disk fills, part of the 100000 bytes has been written by now, but to
    // the temporary, so the original must still match in full.
    EXPECT_EQ(contentsOf(at("doc.pdf")), original);
    EXPECT_EQ(entriesOf(folder()), QStringList{"doc.pdf"});
  }
}

TEST_F(ServiceOutputTest, AFailedFolderSyncAfterTheSwapIsReported) {
  put(at("doc.pdf"), "old");
  FileSystemCalls calls = FileSystemCalls::system();
  // The first sync is that of the new contents, the second that of the folder, which comes after
  // the swap.
  calls.sync = failingCall(calls.sync, 2, EIO);
  auto outcome = ServiceOutput::writeReplacingSafely(at("doc.pdf"), bytesOf("new"), calls);
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.failure->step, Step::syncFolder);
  // Failure and path are both set here, so a caller cannot conclude from a failure that the old
  // file is still there.
  EXPECT_EQ(outcome.path, at("doc.pdf"));  // the new contents are in place
  EXPECT_EQ(contentsOf(at("doc.pdf")), "new");
}

// A folder that refuses new files (the tests may run with rights that ignore permission bits,
// so the refusal is injected).
FileSystemCalls readOnlyFolder() {
  FileSystemCalls calls = FileSystemCalls::system();
  auto real = calls.openAt;
  calls.openAt = [real](int dir, const char* name, int flags, mode_t mode) {
    // O_TMPFILE shares a bit with O_DIRECTORY, so the whole mask is compared; a plain test for any
    // bit would also refuse to open the folder itself. Opening existing files without O_CREAT
    // still works, which leaves the way open for writing in place.
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
      errno = EACCES;
      return -1;
    }
    return real(dir, name, flags, mode);
  };
  return calls;
}

TEST_F(ServiceOutputTest, AFolderWithoutRoomForATemporaryIsWrittenInPlaceOnlyForAnExistingFile) {
  // Longer than its replacement, so a write in place that did not cut the file would leave a tail
  // after "new".
  put(at("doc.pdf"), "old contents, longer than the new");
  auto inPlace =
      ServiceOutput::writeReplacingSafely(at("doc.pdf"), bytesOf("new"), readOnlyFolder());
  ASSERT_TRUE(inPlace.ok());
  EXPECT_EQ(contentsOf(at("doc.pdf")), "new");

  // Nothing to overwrite: the refusal is reported.
  auto absent =
      ServiceOutput::writeReplacingSafely(at("absent.pdf"), bytesOf("x"), readOnlyFolder());
  ASSERT_FALSE(absent.ok());
  EXPECT_EQ(absent.failure->step, Step::createTemporary);
  EXPECT_EQ(absent.failure->error, EACCES);

  // A full disk is not a refusal: no write in place.
  FileSystemCalls full = FileSystemCalls::system();
  // The second openAt is again the one for the temporary. With ENOSPC in place of EACCES the
  // writer must give up, and the text from the first write stays.
  full.openAt = failingCall(full.openAt, 2, ENOSPC);
  auto noRoom = ServiceOutput::writeReplacingSafely(at("doc.pdf"), bytesOf("newest"), full);
  ASSERT_FALSE(noRoom.ok());
  EXPECT_EQ(contentsOf(at("doc.pdf")), "new");

  // A write in place that fails puts the old contents back.
  FileSystemCalls failing = readOnlyFolder();
  auto realWrite = failing.write;
  auto count = std::make_shared<int>(0);
  // The first call writes half of what it is given, the second fails, and the calls from the third
  // on pass so that the old contents can return. By then the file holds more than the three bytes
  // of "new", so restoring also has to cut it.
  failing.write = [realWrite, count](int fd, const void* data, size_t size) -> ssize_t {
    if (++*count == 1) return realWrite(fd, data, size / 2);
    if (*count == 2) {
      errno = ENOSPC;
      return -1;
    }
    return realWrite(fd, data, size);  // restoring
  };
  auto broken = ServiceOutput::writeReplacingSafely(
      at("doc.pdf"), bytesOf("a much longer replacement text"), failing);
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.failure->error, ENOSPC);
  EXPECT_EQ(contentsOf(at("doc.pdf")), "new");
  EXPECT_EQ(entriesOf(folder()), QStringList{"doc.pdf"});
}

// The new contents fail half-way (ENOSPC), then one call of putting the old ones back fails too,
// both where the old contents wait in memory (a folder that takes no new file) and in an unnamed
// file beside (a file with a second hard link).
TEST_F(ServiceOutputTest, AWriteInPlaceWhoseOldContentsCannotBePutBackSaysSo) {
  // Restoring goes back to the start, writes the old contents and cuts the file. The counts skip
  // what the failed attempt has used: one seek and two writes, but no truncate. The expected step
  // is write throughout, because the failure that came first is the one reported.
  const Fault restoreFaults[] = {
      {"going back to the start", Step::write,
       [](FileSystemCalls& calls) { calls.seek = failingCall(calls.seek, 2, EIO); }},
      {"writing the old contents", Step::write,
       [](FileSystemCalls& calls) { calls.write = failingCall(calls.write, 3, EIO); }},
      {"cutting to the old length", Step::write,
       [](FileSystemCalls& calls) { calls.truncate = failingCall(calls.truncate, 1, EIO); }},
  };
  const QByteArray old = "old contents, longer than the new";
  for (const bool hardLinked : {false, true}) {
    for (const Fault& fault : restoreFaults) {
      SCOPED_TRACE(std::string(hardLinked ? "hard link, " : "no room, ") + fault.name);
      // The last round leaves damaged contents behind and, with a hard link, a second name. link()
      // refuses a name that exists, so both must go before the next round.
      QFile::remove(at("doc.pdf"));
      QFile::remove(at("other.pdf"));
      put(at("doc.pdf"), old);
      // A swap by rename would part doc.pdf from other.pdf, so a file with two names is written in
      // place even though this folder takes new files.
      if (hardLinked) {
        ASSERT_EQ(::link(QFile::encodeName(at("doc.pdf")).constData(),
                         QFile::encodeName(at("other.pdf")).constData()),
                  0);
      }
      FileSystemCalls calls = hardLinked ? FileSystemCalls::system() : readOnlyFolder();
      auto realWrite = calls.write;
      auto count = std::make_shared<int>(0);
      calls.write = [realWrite, count](int fd, const void* data, size_t size) -> ssize_t {
        if (++*count == 1) return realWrite(fd, data, size / 2);
        if (*count == 2) {
          errno = ENOSPC;
          return -1;
        }
        return realWrite(fd, data, size);
      };
      // The fault must wrap the short write set up above. Its counter then sees all calls: the
      // first lands in part, the second gets ENOSPC, and the third, which restores, gets EIO.
      // Under the other wrapper it would miss the second call and let the restoring one pass.
      fault.inject(calls);
      auto outcome = ServiceOutput::writeReplacingSafely(
          at("doc.pdf"), bytesOf("a much longer replacement text than before"), calls);
      ASSERT_FALSE(outcome.ok());
      EXPECT_EQ(outcome.failure->step, fault.step);
      EXPECT_EQ(outcome.failure->error, ENOSPC);
      // Both errors are kept: ENOSPC for why the write failed, EIO for why the old contents could
      // not return.
      EXPECT_EQ(outcome.failure->restoreError, EIO);
      EXPECT_EQ(outcome.failure->describe().toStdString(),
                L("file.error.notRestored", tessary::fileErrorReason(ENOSPC),
                  tessary::fileErrorReason(EIO))
                    .toStdString());
    }
  }

  // Put back whole: the failure is the write's alone.
  put(at("doc.pdf"), old);
  FileSystemCalls calls = readOnlyFolder();
  // Only the first write fails, before a single byte has landed; the writes that restore pass. A
  // restoreError of 0 then means that the old contents are back.
  calls.write = failingCall(calls.write, 1, ENOSPC);
  auto outcome = ServiceOutput::writeReplacingSafely(at("doc.pdf"), bytesOf("new"), calls);
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.failure->restoreError, 0);
  EXPECT_EQ(outcome.failure->describe().toStdString(),
            tessary::fileErrorReason(ENOSPC).toStdString());
  EXPECT_EQ(contentsOf(at("doc.pdf")), old);
}

// Replaces the user's side of a tool result with callbacks that only record, and keeps the
// preferences in an INI file of their own. That file lies in a second temporary folder, so it does
// not appear among the entries of folder().
class ToolResultTest : public ServiceOutputTest {
 protected:
  ToolResultTest()
      : preferences_(
            std::make_unique<QSettings>(settings_.filePath("settings.ini"), QSettings::IniFormat)) {
    // The answer is read when the panel is asked, so a test can change answer_ between two writes.
    interaction_.askSavePath = [this](const QString& suggested, bool fixedFolderUnavailable) {
      asked_.push_back({suggested, fixedFolderUnavailable});
      return answer_;
    };
    interaction_.reportFailure = [this](const QString& path, const WriteFailure&) {
      reported_.push_back(path);
    };
    interaction_.openFile = [this](const QString& path) { opened_.push_back(path); };
  }

  // The result is opened only if mayOpen and the preference for opening results both allow it.
  std::optional<QString> write(const QByteArray& bytes, bool mayOpen = true) {
    return ServiceOutput::writeToolResult(bytesOf(bytes), "result.pdf", mayOpen, preferences_,
                                          interaction_);
  }

  // Must be declared before preferences_, whose initializer asks it for a path: members are built
  // in the order of their declaration.
  QTemporaryDir settings_;
  AppPreferences preferences_;
  ServiceOutput::Interaction interaction_;
  // Empty stands for a cancelled panel.
  std::optional<QString> answer_;
  std::vector<std::pair<QString, bool>> asked_;
  std::vector<QString> reported_;
  std::vector<QString> opened_;
};

TEST_F(ToolResultTest, AUsableFixedFolderIsWrittenWithoutAsking) {
  preferences_.chooseFixedOutputFolder(folder());
  put(at("result.pdf"), "earlier");
  EXPECT_EQ(write("first"), at("result (2).pdf"));
  EXPECT_EQ(write("second", false), at("result (3).pdf"));
  EXPECT_TRUE(asked_.empty());
  // Only the first result is here, because the second was written with mayOpen false.
  EXPECT_EQ(opened_, std::vector<QString>{at("result (2).pdf")});
  EXPECT_EQ(contentsOf(at("result.pdf")), "earlier");

  // Now the preference forbids opening although mayOpen is true, so the count of opened files
  // stays at 1.
  preferences_.setOpenResultOnFinish(false);
  EXPECT_EQ(write("third"), at("result (4).pdf"));
  EXPECT_EQ(opened_.size(), 1u);

  // The folder fails when written: the panel is asked, saying why.
  FileSystemCalls calls = FileSystemCalls::system();
  // Only the first openAt fails, the one for the fixed folder. The same table then serves the
  // chosen path, where the calls go through.
  calls.openAt = failingCall(calls.openAt, 1, EIO);
  answer_ = at("chosen.pdf");
  EXPECT_EQ(ServiceOutput::writeToolResult(bytesOf("fourth"), "result.pdf", true, preferences_,
                                           interaction_, calls),
            at("chosen.pdf"));
  EXPECT_EQ(asked_, (std::vector<std::pair<QString, bool>>{{"result.pdf", true}}));
  EXPECT_EQ(contentsOf(at("chosen.pdf")), "fourth");
}

TEST_F(ToolResultTest, WithoutAUsableFolderThePanelIsAsked) {
  // Asking every time: the panel, told nothing is wrong.
  answer_ = at("chosen.pdf");
  EXPECT_EQ(write("asked"), at("chosen.pdf"));
  EXPECT_EQ(contentsOf(at("chosen.pdf")), "asked");
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0], std::make_pair(QString("result.pdf"), false));

  // A fixed folder that has gone: the panel says so.
  preferences_.chooseFixedOutputFolder(at("gone"));
  // chosen.pdf already exists from the first write. A path that comes from the panel is replaced
  // and not numbered, so the same path is returned.
  EXPECT_EQ(write("again"), at("chosen.pdf"));
  EXPECT_EQ(asked_.back().second, true);
  EXPECT_EQ(ServiceOutput::usableFixedFolder(preferences_), std::nullopt);

  // Cancelled: nothing written, nothing reported.
  answer_.reset();
  EXPECT_EQ(write("cancelled"), std::nullopt);
  EXPECT_TRUE(reported_.empty());
  // The two files opened are those of "asked" and "again"; neither the cancelled nor the failed
  // write adds one.
  EXPECT_EQ(opened_.size(), 2u);

  // A place that cannot be written: reported, not opened.
  answer_ = at("missing/inside.pdf");
  // The missing parent folder is not created for a tool result; the write fails and the path is
  // handed to the reporter.
  EXPECT_EQ(write("failing"), std::nullopt);
  EXPECT_EQ(reported_, std::vector<QString>{at("missing/inside.pdf")});
  EXPECT_EQ(opened_.size(), 2u);
}

// The window side of tool results: the save panel, the failure alert and the desktop's opener.
class DefaultInteractionTest : public ToolResultTest {
 protected:
  void SetUp() override {
    guiApplication();
    // Takes over URLs of the file scheme, so opening a result is recorded and starts no program.
    QDesktopServices::setUrlHandler("file", &opener_, "open");
  }
  // The scripts and the replaced reporter refer to locals of the test that has just ended, and the
  // URL handler to a member of this fixture. Left in place, they would be called after those are
  // gone.
  void TearDown() override {
    QDesktopServices::unsetUrlHandler("file");
    FilePanels::setScript(std::nullopt);
    Alerts::setScript(nullptr);
    ServiceOutput::reportWriteFailure = &ServiceOutput::showWriteFailureAlert;
  }

  Opener opener_;
};

TEST_F(DefaultInteractionTest, SavesWhereThePanelSaysReportsFailuresAndOpensTheResult) {
  std::vector<std::pair<QString, QList<ContentType>>> panels;
  std::optional<QString> answer = at("chosen");
  FilePanels::Script script;
  // Reads answer by reference, so assigning to it later changes what the next panel returns.
  script.savePath = [&](const QString& name, const QList<ContentType>& types) {
    panels.push_back({name, types});
    return answer;
  };
  FilePanels::setScript(script);
  QList<Alert> alerts;
  Alerts::setScript([&](const Alert& alert) {
    alerts.append(alert);
    return AlertAnswer{0, {}};
  });
  const ServiceOutput::Interaction interaction =
      ServiceOutput::defaultInteraction(ContentType::pdf);

  auto write = [&](const char* contents) {
    return ServiceOutput::writeToolResult(bytesOf(contents), "contract-rotated.pdf", true,
                                          preferences_, interaction);
  };
  // The panel's answer gets the type's extension.
  EXPECT_EQ(write("rotated"), at("chosen.pdf"));
  EXPECT_EQ(contentsOf(at("chosen.pdf")), "rotated");
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels[0].first, "contract-rotated.pdf");
  EXPECT_EQ(panels[0].second, QList<ContentType>{ContentType::pdf});
  EXPECT_EQ(opener_.opened, QList<QUrl>{QUrl::fromLocalFile(at("chosen.pdf"))});
  EXPECT_TRUE(alerts.isEmpty());

  // A folder that is not there: the warning names the file and says why.
  answer = at("missing/inside.pdf");
  EXPECT_EQ(write("failing"), std::nullopt);
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].style, Alert::Style::warning);
  EXPECT_EQ(alerts[0].message, L("save.failed", "inside.pdf"));
  // The folder "missing" does not exist, so the write already stops at opening the folder, with
  // ENOENT.
  EXPECT_EQ(alerts[0].informativeText, (WriteFailure{Step::openFolder, ENOENT}.describe()));
  EXPECT_EQ(alerts[0].buttons, QStringList{L("Aceptar")});

  // The stored reporter can be replaced.
  QStringList reported;
  // The interaction was built before this assignment and still has to call the new reporter, so it
  // must look the reporter up when a failure happens and not keep a copy.
  ServiceOutput::reportWriteFailure = [&](const QString& path, const WriteFailure&) {
    reported.append(path);
  };
  EXPECT_EQ(write("failing"), std::nullopt);
  EXPECT_EQ(reported, QStringList{at("missing/inside.pdf")});
  EXPECT_EQ(alerts.size(), 1);
  EXPECT_EQ(opener_.opened.size(), 1);
}

TEST_F(DefaultInteractionTest, TheOutputFolderIsTheFixedOneElseTheOneChosen) {
  QStringList asked;
  std::optional<QString> answer = at("picked");
  FilePanels::Script script;
  script.pickFolder = [&](const QString& title) {
    asked.append(title);
    return answer;
  };
  FilePanels::setScript(script);

  // Nothing named "picked" exists in the folder; the panel's answer is passed on as it is.
  EXPECT_EQ(ServiceOutput::resolveOutputFolder(preferences_)->path, at("picked"));
  EXPECT_FALSE(ServiceOutput::resolveOutputFolder(preferences_)->scoped);
  answer.reset();
  EXPECT_EQ(ServiceOutput::resolveOutputFolder(preferences_), std::nullopt);
  // Without a fixed folder each call asks again, so the two answers and the cancelled one make
  // three.
  EXPECT_EQ(asked.size(), 3);

  preferences_.chooseFixedOutputFolder(folder());
  EXPECT_EQ(ServiceOutput::resolveOutputFolder(preferences_)->path, folder());
  EXPECT_EQ(asked.size(), 3);
  // A fixed folder that does not exist counts as none, so the panel is asked for a fourth time.
  preferences_.chooseFixedOutputFolder(at("gone"));
  answer = at("picked");
  EXPECT_EQ(ServiceOutput::resolveOutputFolder(preferences_)->path, at("picked"));
  EXPECT_EQ(asked.size(), 4);
}

TEST_F(ServiceOutputTest, NewFoldersNeverShareAName) {
  put(at("pages (2)"), "a file of that name");
  // The first call finds "pages" free. The second finds it taken, and 2 is held by a plain file,
  // so it moves on to 3.
  EXPECT_EQ(ServiceOutput::createFolder(folder(), "pages"), at("pages"));
  EXPECT_EQ(ServiceOutput::createFolder(folder(), "pages"), at("pages (3)"));
  // Missing parents are created along the way; only the last part of the path is subject to
  // numbering.
  EXPECT_EQ(ServiceOutput::createFolder(at("deeper/still"), "pages"), at("deeper/still/pages"));
  EXPECT_TRUE(QFileInfo(at("deeper/still/pages")).isDir());
  int error = 0;
  EXPECT_EQ(ServiceOutput::createFolder(folder(), "a/b", &error), std::nullopt);
  EXPECT_EQ(error, EINVAL);
  // Here the parent is the plain file made above, so no folder can be created in it and ENOTDIR
  // comes back through the pointer.
  EXPECT_EQ(ServiceOutput::createFolder(at("pages (2)"), "inside", &error), std::nullopt);
  EXPECT_EQ(error, ENOTDIR);
}

TEST_F(ServiceOutputTest, PagesAsImagesGoIntoANewFolderNumberedToThePageCount) {
  const EngineBytes pdf = pagesPdf(17);  // two runs of rendering, two digits
  // A plain file of that name is enough to push the new folder to "scan (2)".
  put(at("scan"), "taken");
  const QString written = ServiceOutput::writePagesAsPNG(pdf, folder(), "scan", 18);
  EXPECT_EQ(written, at("scan (2)"));
  QStringList expected;
  // The width follows the page count: 17 pages give page-01 to page-17, while the 3 pages below
  // give page-1 to page-3.
  for (int n = 1; n <= 17; ++n) expected.append(QString("page-%1.png").arg(n, 2, 10, QChar('0')));
  EXPECT_EQ(entriesOf(written), expected);
  EXPECT_TRUE(contentsOf(written + "/page-17.png").startsWith("\x89PNG"));
  EXPECT_EQ(entriesOf(ServiceOutput::writePagesAsPNG(pagesPdf(3), folder(), "few", 18)),
            QStringList({"page-1.png", "page-2.png", "page-3.png"}));

  try {
    ServiceOutput::writePagesAsPNG(bytesOf("not a pdf"), folder(), "broken", 72);
    // Reached only if the call above returns, which would mean that bytes which are no PDF were
    // accepted.
    ADD_FAILURE() << "no error";
  } catch (const tessary::PdfCoreError& error) {
    EXPECT_EQ(error.code(), PDFCORE_PARSE_ERROR);
  }
  EXPECT_FALSE(QFileInfo::exists(at("broken")));
  // "scan" is a file, so no folder can be made inside it. That is a failure of writing and comes
  // as a WriteError, unlike the parse error above.
  EXPECT_THROW(ServiceOutput::writePagesAsPNG(pdf, at("scan"), "inside", 72), tessary::WriteError);
}

}  // namespace

#include "service_output_test.moc"

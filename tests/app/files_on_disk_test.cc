// Writing and reading files as people keep them, on the real file system: links, names that
// are not UTF-8, names near the length limit, and a writer killed in the middle of its output.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <cerrno>
#include <climits>
#include <memory>
#include <set>

#include "Platform/FileContents.h"
#include "Platform/FilePath.h"
#include "Services/ServiceOutput.h"

namespace {

using tessary::EngineBytes;
using tessary::FileSystemCalls;
using tessary::ServiceOutput;
using tessary::platform::nativePath;
using tessary::platform::pathFromNative;

EngineBytes bytesOf(const QByteArray& text) { return EngineBytes::fromByteArray(text); }

// Paths here are the file system's bytes.
class FilesOnDisk : public ::testing::Test {
 protected:
  // encodeName() gives the bytes that Qt would hand to the file system, so at() can append names
  // that are not valid text.
  QByteArray root() const { return QFile::encodeName(dir_.path()); }
  QByteArray at(const QByteArray& name) const { return root() + '/' + name; }

  // Uses the system calls directly, so the starting state does not depend on the code under test.
  // An existing file is emptied first.
  static void put(const QByteArray& path, const QByteArray& contents) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, contents.constData(), size_t(contents.size())), contents.size());
    ::close(fd);
  }
  // A failed read gives a marker text, so a comparison reports it as a mismatch instead of
  // dereferencing an empty result.
  static QByteArray contentsOf(const QByteArray& path) {
    const auto read = tessary::platform::readWholeFile(pathFromNative(path));
    return read ? *read : QByteArray("<missing>");
  }
  // Every entry of a folder, hidden ones too, as bytes.
  static std::set<QByteArray> entriesOf(const QByteArray& folder) {
    std::set<QByteArray> names;
    // The deleter closes the folder on every way out and is not called when opendir() returned
    // null.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.constData()), ::closedir);
    // The marker keeps a folder that cannot be opened from passing as an empty one.
    if (!dir) return {"<unreadable>"};
    while (const dirent* entry = ::readdir(dir.get())) {
      const QByteArray name(entry->d_name);
      if (name != "." && name != "..") names.insert(name);
    }
    return names;
  }
  static QByteArray linkOf(const QByteArray& path) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.constData(), target, sizeof target);
    // readlink() adds no terminating zero, so the length it returns must be used.
    return length < 0 ? QByteArray("<not a link>") : QByteArray(target, length);
  }
  // stat() follows links, so this describes the file at the end of a chain, never the link. It
  // returns a value, which rules out ASSERT; after a failure the fields are zero.
  static struct stat statOf(const QByteArray& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.constData(), &info), 0) << path.constData();
    return info;
  }

 private:
  QTemporaryDir dir_;
};

// The save goes through two links: second.pdf leads to link.pdf, which leads to real/doc.pdf. Both
// links must remain links, and the new contents must take over the mode, owner and group of the
// old file.
TEST_F(FilesOnDisk, SavingThroughASymbolicLinkReplacesWhatItLeadsToAndKeepsTheLink) {
  ASSERT_EQ(::mkdir(at("real").constData(), 0755), 0);
  put(at("real/doc.pdf"), "old contents");
  ASSERT_EQ(::chmod(at("real/doc.pdf").constData(), 0640), 0);
  // Giving a file to another owner needs the privilege to do so; without it the case stops here.
  ASSERT_EQ(::chown(at("real/doc.pdf").constData(), 1234, 4321), 0);
  // A relative target is resolved from the folder of the link, not from the working directory.
  ASSERT_EQ(::symlink("real/doc.pdf", at("link.pdf").constData()), 0);
  ASSERT_EQ(::symlink("link.pdf", at("second.pdf").constData()), 0);  // a link to a link

  const auto saved = ServiceOutput::writeReplacingSafely(pathFromNative(at("second.pdf")),
                                                         bytesOf("new contents"));
  ASSERT_TRUE(saved.ok()) << saved.failure->describe().toStdString();
  EXPECT_EQ(linkOf(at("second.pdf")), "link.pdf");
  EXPECT_EQ(linkOf(at("link.pdf")), "real/doc.pdf");
  EXPECT_EQ(contentsOf(at("real/doc.pdf")), "new contents");
  const struct stat target = statOf(at("real/doc.pdf"));
  // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
  EXPECT_EQ(target.st_mode & 07777, 0640u);
  EXPECT_EQ(target.st_uid, 1234u);
  EXPECT_EQ(target.st_gid, 4321u);
  // Both folders are listed, since a temporary file could be left beside the link as well as
  // beside its target.
  EXPECT_EQ(entriesOf(root()), (std::set<QByteArray>{"link.pdf", "real", "second.pdf"}));
  EXPECT_EQ(entriesOf(at("real")), std::set<QByteArray>{"doc.pdf"});

  // A link whose file does not exist yet: the file is made where it points.
  ASSERT_EQ(::symlink("real/made.pdf", at("dangling.pdf").constData()), 0);
  ASSERT_TRUE(
      ServiceOutput::writeReplacingSafely(pathFromNative(at("dangling.pdf")), bytesOf("made"))
          .ok());
  EXPECT_EQ(linkOf(at("dangling.pdf")), "real/made.pdf");
  EXPECT_EQ(contentsOf(at("real/made.pdf")), "made");

  // Links that lead round in a circle: nothing is written.
  ASSERT_EQ(::symlink("loop-b.pdf", at("loop-a.pdf").constData()), 0);
  ASSERT_EQ(::symlink("loop-a.pdf", at("loop-b.pdf").constData()), 0);
  const auto loop =
      ServiceOutput::writeReplacingSafely(pathFromNative(at("loop-a.pdf")), bytesOf("x"));
  ASSERT_FALSE(loop.ok());
  // The system's own error for too many links must reach the caller unchanged.
  EXPECT_EQ(loop.failure->error, ELOOP);
  EXPECT_EQ(linkOf(at("loop-a.pdf")), "loop-b.pdf");
}

TEST_F(FilesOnDisk, AFileWithASecondHardLinkIsRewrittenInPlaceAndStaysWholeWhenThatFails) {
  // The old text has 41 bytes and the new one 3, so a rewrite that did not cut the file would
  // leave a visible tail.
  put(at("a.pdf"), "old contents that are longer than the new");
  ASSERT_EQ(::link(at("a.pdf").constData(), at("b.pdf").constData()), 0);
  const ino_t inode = statOf(at("a.pdf")).st_ino;

  ASSERT_TRUE(
      ServiceOutput::writeReplacingSafely(pathFromNative(at("a.pdf")), bytesOf("new")).ok());
  EXPECT_EQ(contentsOf(at("a.pdf")), "new");
  EXPECT_EQ(contentsOf(at("b.pdf")), "new");
  EXPECT_EQ(statOf(at("b.pdf")).st_ino, inode);
  EXPECT_EQ(statOf(at("a.pdf")).st_nlink, 2u);

  // The disk fills half-way through the new contents: the old ones are put back whole.
  FileSystemCalls full = FileSystemCalls::system();
  auto real = full.write;
  // The counter sits behind a shared pointer because the lambda's captures are const and copies of
  // the callable must count together.
  auto count = std::make_shared<int>(0);
  full.write = [real, count](int fd, const void* data, size_t size) -> ssize_t {
    // Only writes above 1000 bytes are disturbed. If the 100000 bytes come in one call, 50000 are
    // written and the next large write fails with ENOSPC. Putting back the 3 old bytes stays below
    // the limit and goes through.
    if (size > 1000 && ++*count == 1) return real(fd, data, size / 2);
    if (size > 1000) {
      errno = ENOSPC;
      return -1;
    }
    return real(fd, data, size);
  };
  const auto failed = ServiceOutput::writeReplacingSafely(pathFromNative(at("b.pdf")),
                                                          bytesOf(QByteArray(100000, 'z')), full);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.failure->error, ENOSPC);
  // Both names are read although only b.pdf was written to, as they share one file.
  EXPECT_EQ(contentsOf(at("a.pdf")), "new");
  EXPECT_EQ(contentsOf(at("b.pdf")), "new");
  // Nothing but the two names may remain, so a copy kept for the way back must be gone.
  EXPECT_EQ(entriesOf(root()), (std::set<QByteArray>{"a.pdf", "b.pdf"}));
}

// A path is held as a QString that must turn back into exactly the bytes it came from, even where
// these are not UTF-8. The case follows such a path through reading, writing, URLs, display and
// the file panel.
TEST_F(FilesOnDisk, NamesThatAreNotUtf8AreReadWrittenAndAddressedWithTheirOwnBytes) {
  const QByteArray folder = at("dir\xe9");
  ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
  put(folder + "/bad\xff.pdf", "latin-1 archive");
  const QString input = pathFromNative(folder + "/bad\xff.pdf");
  EXPECT_EQ(nativePath(input), folder + "/bad\xff.pdf");
  EXPECT_EQ(contentsOf(nativePath(input)), "latin-1 archive");

  const auto created = ServiceOutput::writeNew(pathFromNative(folder),
                                               pathFromNative("bad\xff-x.pdf"), bytesOf("out"));
  ASSERT_TRUE(created.ok()) << created.failure->describe().toStdString();
  ASSERT_TRUE(ServiceOutput::writeReplacingSafely(input, bytesOf("replaced")).ok());
  EXPECT_EQ(entriesOf(folder), (std::set<QByteArray>{"bad\xff-x.pdf", "bad\xff.pdf"}));
  EXPECT_EQ(contentsOf(nativePath(created.path)), "out");
  EXPECT_EQ(contentsOf(folder + "/bad\xff.pdf"), "replaced");

  // Addresses carry the bytes as they are; only what is shown is replaced.
  const QUrl url = tessary::platform::urlFromPath(input);
  EXPECT_TRUE(url.toString(QUrl::FullyEncoded).endsWith("/dir%E9/bad%FF.pdf"));
  EXPECT_EQ(tessary::platform::pathFromUrl(QUrl(url.toString(QUrl::FullyEncoded))), input);
  EXPECT_EQ(tessary::platform::displayPath(QFileInfo(input).fileName()),
            QString::fromUtf8("bad\xef\xbf\xbd.pdf"));

  // What a file panel gives for it, U+FFFD in place of the bytes, leads back to the file.
  EXPECT_EQ(tessary::platform::recoverPanelPath(QFile::decodeName(folder + "/bad\xff.pdf")), input);
  // Now bad\xff.pdf and bad\xfe.pdf both appear as "bad", U+FFFD, ".pdf". The panel's text fits
  // two files, so it comes back unchanged instead of leading to one of them.
  put(folder + "/bad\xfe.pdf", "a look-alike");
  EXPECT_EQ(tessary::platform::recoverPanelPath(QFile::decodeName(folder + "/bad\xff.pdf")),
            QFile::decodeName(folder + "/bad\xff.pdf"))
      << "two names that look alike are not guessed between";

  // Every byte, valid UTF-8 of every length, and bytes that only look like our escapes.
  QByteArray all;
  // Starts at 1 because a zero byte cannot occur in a path.
  for (int byte = 1; byte < 256; ++byte) all += char(byte);
  all += "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\x84 \xed\xb2\x80 \xc0\xaf \xf4\x90\x80\x80";
  // The last three groups have the shape of multi-byte characters but are not valid UTF-8, so they
  // must survive as plain bytes.
  EXPECT_EQ(nativePath(pathFromNative(all)), all);
  EXPECT_EQ(pathFromNative("\xc3\xa9\xe2\x82\xac"), QString::fromUtf8("\xc3\xa9\xe2\x82\xac"));
}

// The limit counts bytes, while a cut must not fall inside a character, including one made of a
// letter and a combining accent. The base name gives way; the tail and the reserved room are kept
// whole.
TEST_F(FilesOnDisk, ANameNearTheLimitIsShortenedAtACharacterKeepingItsSuffixAndExtension) {
  struct Case {
    QString base, tail;
    // Bytes to leave free in addition to the tail.
    int room;
    QString expected;
  };
  const QString e = QString::fromUtf8("\xc3\xa9");       // 2 bytes
  const QString accented = QString("e") + QChar(0x301);  // one character of 3 bytes
  // With a NAME_MAX of 255, 252 letters and ".pdf" make 256, so one letter goes. For 125 two-byte
  // characters and the 8 bytes of " (2).pdf", 247 bytes remain, which hold 123 characters and not
  // 124. After 248 letters only 3 bytes are left, just enough for one accented character. In the
  // last row 255 - 15 - 7 leaves 233.
  for (const Case& c : {
           Case{"short", ".pdf", 0, "short"},
           Case{QString(251, 'a'), ".pdf", 0, QString(251, 'a')},
           Case{QString(252, 'a'), ".pdf", 0, QString(251, 'a')},
           Case{QString(125, e[0]), " (2).pdf", 0, QString(123, e[0])},
           Case{QString(248, 'a') + accented + accented, ".pdf", 0, QString(248, 'a') + accented},
           Case{QString(250, 'a'), "-compressed.pdf", 7, QString(233, 'a')},
       }) {
    SCOPED_TRACE(c.base.toStdString());
    const QString fitted = ServiceOutput::fitBaseName(c.base, c.tail, c.room);
    EXPECT_EQ(fitted, c.expected);
    EXPECT_LE(nativePath(fitted + c.tail).size() + c.room, NAME_MAX);
  }

  // On the disk: a 252-byte name taken twice; the second copy is numbered within the limit.
  const QString name = "ab" + QString(123, e[0]) + ".pdf";
  // 2 letters, 123 characters of 2 bytes and 4 bytes of extension.
  ASSERT_EQ(nativePath(name).size(), 252);
  const QString folder = pathFromNative(root());
  const auto first = ServiceOutput::writeNew(folder, name, bytesOf("1"));
  const auto second = ServiceOutput::writeNew(folder, name, bytesOf("2"));
  ASSERT_TRUE(first.ok());
  ASSERT_TRUE(second.ok()) << second.failure->describe().toStdString();
  const QByteArray numbered = nativePath(QFileInfo(second.path).fileName());
  // Adding " (2)" would make 256 bytes. One two-byte character is dropped, which gives 2 + 244 + 8
  // = 254.
  EXPECT_EQ(numbered, nativePath("ab" + QString(122, e[0]) + " (2).pdf"));
  EXPECT_EQ(contentsOf(nativePath(second.path)), "2");
  EXPECT_EQ(contentsOf(nativePath(first.path)), "1");
}

// A separate program does the writing, so that it can be killed without ending the tests. Each
// combination gets its own folder, and what one writer leaves behind cannot show up in another's
// listing.
TEST_F(FilesOnDisk, AWriterKilledMidWriteLeavesOnlyWhatTheUserHad) {
  struct Case {
    const char* mode;
    bool named;  // a file system without unnamed files
  };
  for (const Case& c :
       {Case{"replace", false}, Case{"new", false}, Case{"replace", true}, Case{"new", true}}) {
    SCOPED_TRACE(std::string(c.mode) + (c.named ? " named" : " unnamed"));
    const QByteArray folder = at(QByteArray(c.mode) + (c.named ? "-named" : "-unnamed"));
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    put(folder + "/doc.pdf", "the only copy");

    QProcess writer;
    // A replacement is given the file itself, a new file the folder it goes into. The comparison
    // with std::string compares the text, not the pointers.
    const QByteArray target = c.mode == std::string("replace") ? folder + "/doc.pdf" : folder;
    QStringList arguments{c.mode, QFile::decodeName(target)};
    if (c.named) arguments << "named";
    writer.start(TESSARY_INTERRUPTED_WRITER, arguments);
    ASSERT_TRUE(writer.waitForStarted());
    // The writer reports on its output once it is writing. Killing it before that could end it too
    // early to have left anything.
    ASSERT_TRUE(writer.waitForReadyRead(10000));
    EXPECT_EQ(writer.readAllStandardOutput(), "writing\n");
    // This signal cannot be caught, so the writer has no chance to tidy up after itself.
    writer.kill();  // SIGKILL
    ASSERT_TRUE(writer.waitForFinished(10000));
    // Confirms that the writer died from the signal and had not already finished by itself.
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(contentsOf(folder + "/doc.pdf"), "the only copy");
    std::set<QByteArray> left = entriesOf(folder);
    if (!c.named) {
      // An unnamed file has no entry in the folder, and the system frees it when the process that
      // held it ends.
      EXPECT_EQ(left, std::set<QByteArray>{"doc.pdf"});
      continue;
    }
    // Where a temporary must have a name, the dead writer's is removed by the next write there,
    // one that needs no name included.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](const QByteArray& name) {
      return name.startsWith(".tessary-") && name.endsWith(".part");
    }));
    ASSERT_TRUE(ServiceOutput::writeNew(pathFromNative(folder), "next.pdf", bytesOf("next")).ok());
    // Shows two things at once: the old leftover is gone, and the new write has left none of its
    // own.
    EXPECT_EQ(entriesOf(folder), (std::set<QByteArray>{"doc.pdf", "next.pdf"}));
    EXPECT_EQ(contentsOf(folder + "/doc.pdf"), "the only copy");
  }
}

}  // namespace

/*
 * Exercises the desktop integration: which addresses are handed to the system opener, which window
 * is raised, and how the shared recently-used list is read and rewritten. The opening test routes
 * addresses into a recording object in place of real programs. The list tests point XDG_DATA_HOME
 * at a temporary folder, seed or omit the list there, call the add, list and clear functions, and
 * then check the result both as parsed XML and as raw bytes. The environment variable and the
 * address handlers are shared by the whole process, so each is put back when its test ends.
 */
#include "Platform/Desktop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDesktopServices>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QXmlStreamReader>
#include <cstdio>

#include "Platform/FilePath.h"
#include "app/gui_application.h"
#include "modal.h"

using tessary::platform::Desktop;
using tessary::platform::RecentDocuments;

namespace {

// Must equal the URI that the seeded list binds to its bookmark prefix, because elements are
// matched by resolved namespace and not by prefix.
const char kBookmarkNamespace[] = "http://www.freedesktop.org/standards/desktop-bookmarks";

// Stands in for the desktop's opener.
class Opener : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // QDesktopServices calls this by its name, "open", so it has to stay a slot of that name in a
  // class with Q_OBJECT; the .moc include at the end of the file supplies the meta-object.
  void open(const QUrl& url) { opened.append(url); }
};

TEST(Desktop, OpensFilesAndWebAddressesOnly) {
  guiApplication();
  QTemporaryDir folder;
  const QString file = folder.filePath("result with space.pdf");
  // The temporary QFile closes at the end of the statement and leaves an empty file behind: the
  // path has to exist, its contents do not matter.
  QFile(file).open(QIODevice::WriteOnly);
  Opener opener;
  // The schemes that must be refused get a handler too. If one of those addresses were passed on,
  // it would turn up in the opener's list instead of failing merely for want of a handler.
  for (const char* scheme : {"file", "https", "smb", "javascript"}) {
    QDesktopServices::setUrlHandler(scheme, &opener, "open");
  }
  EXPECT_TRUE(Desktop::open(QUrl::fromLocalFile(file)));
  EXPECT_TRUE(Desktop::open(QUrl("https://example.org/notices")));
  EXPECT_FALSE(Desktop::open(QUrl::fromLocalFile(folder.filePath("gone.pdf"))));
  EXPECT_FALSE(Desktop::open(QUrl("smb://server/share/run.desktop")));
  EXPECT_FALSE(Desktop::open(QUrl("javascript:alert(1)")));
  EXPECT_FALSE(Desktop::open(QUrl()));
  // The handlers are process-wide and point at a local object, so they are removed before it goes
  // out of scope.
  for (const char* scheme : {"file", "https", "smb", "javascript"}) {
    QDesktopServices::unsetUrlHandler(scheme);
  }
  // Comparing the whole list also shows that none of the four refused addresses reached the
  // handler, which the return values alone would not prove.
  EXPECT_EQ(opener.opened,
            QList<QUrl>({QUrl::fromLocalFile(file), QUrl("https://example.org/notices")}));
}

TEST(Desktop, ActivatesTheFirstWindowWhenNoneIsActive) {
  guiApplication();
  QWidget first, second;
  first.show();
  second.show();
  second.activateWindow();
  ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &second; }));
  Desktop::activateApplication();  // the active one stays
  // Lets a wrongly requested activation take effect before the check; without it the old state
  // could still be seen.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &second);
  // Hiding the active window leaves the first one visible but inactive, which is the case the next
  // call has to handle.
  second.hide();
  ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() != &second; }));
  Desktop::activateApplication();
  EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &first; }));
}

// ---- the recently used list -------------------------------------------------------------------

// Another program's list, as the desktop's own library writes it.
const char kOtherProgramsList[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <bookmark href="file:///home/ana/notes.txt" added="2026-01-02T10:00:00.000001Z" modified="2026-01-02T10:00:00.000001Z" visited="2026-01-02T10:00:00.000001Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/plain"/>
        <bookmark:groups>
          <bookmark:group>Editors</bookmark:group>
        </bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="Text Editor" exec="&apos;gnome-text-editor %u&apos;" modified="2026-01-02T10:00:00.000001Z" count="3"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
  <bookmark href="SHARED" added="2026-01-03T10:00:00Z" modified="2026-01-03T10:00:00Z" visited="2026-01-03T10:00:00Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="application/pdf"/>
        <bookmark:applications>
          <bookmark:application name="Document Viewer" exec="&apos;viewer %u&apos;" modified="2026-01-03T10:00:00Z" count="1"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

// One bookmark element, reduced to what the tests compare. Groups are not kept, so tests look for
// them in the raw bytes.
struct Bookmark {
  QString path;
  QString mime;
  QMap<QString, int> applications;  // name -> count
  QString ourExec;
};

// The list read back as the desktop reads it: with its namespaces resolved.
QList<Bookmark> readList(const QString& file) {
  QFile input(file);
  EXPECT_TRUE(input.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&input);
  QList<Bookmark> bookmarks;
  while (!xml.atEnd()) {
    // Only start tags carry data here. Each nested element is credited to the last bookmark
    // appended, which works because a parent's start tag precedes its children's.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attributes = xml.attributes();
    if (xml.namespaceUri().isEmpty() && xml.name() == u"bookmark") {
      bookmarks.append({QUrl(attributes.value("href").toString()).toLocalFile(), {}, {}, {}});
    } else if (xml.name() == u"mime-type") {
      bookmarks.last().mime = attributes.value("type").toString();
    } else if (xml.namespaceUri() == QLatin1String(kBookmarkNamespace) &&
               xml.name() == u"application") {
      const QString name = attributes.value("name").toString();
      bookmarks.last().applications[name] = attributes.value("count").toInt();
      if (name == "Tessary") bookmarks.last().ourExec = attributes.value("exec").toString();
    }
  }
  // A parse error also ends the loop, so without this check a truncated list would pass for a
  // shorter one.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return bookmarks;
}

class RecentDocumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qgetenv("XDG_DATA_HOME");
    // The data folder is only named here, not created. Tests that skip writeList therefore also
    // cover adding to a list whose folder does not exist yet.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root_.filePath("data")));
    list_ = root_.filePath("data/recently-used.xbel");
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", saved_); }

  QString document(const QString& name) {
    const QString path = root_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  void writeList(const QByteArray& contents) {
    QDir().mkpath(root_.filePath("data"));
    QFile file(list_);
    // A failed assertion here returns from this helper only; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }
  QByteArray listBytes() {
    QFile file(list_);
    // The marker keeps a list that was deleted or never written distinct from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir root_;
  QString list_;
  QByteArray saved_;
};

TEST_F(RecentDocumentsTest, AddingKeepsOtherProgramsEntriesAndWritesACompleteEntry) {
  const QString shared = document("shared.pdf");
  const QString contract = document("año 2026 #1.pdf");
  writeList(
      QByteArray(kOtherProgramsList).replace("SHARED", QUrl::fromLocalFile(shared).toEncoded()));

  // The contract is added twice around the shared file, so its count must reach 2 in a single
  // entry. In the file the entries stay in order of first appearance (notes, shared, contract),
  // while list() gives the latest use first: contract, then shared.
  RecentDocuments::add(contract);
  RecentDocuments::add(shared);
  RecentDocuments::add(contract);

  const QList<Bookmark> bookmarks = readList(list_);
  ASSERT_EQ(bookmarks.size(), 3);
  EXPECT_EQ(bookmarks[0].path, "/home/ana/notes.txt");
  EXPECT_EQ(bookmarks[0].applications, (QMap<QString, int>{{"Text Editor", 3}}));
  EXPECT_EQ(bookmarks[1].path, shared);
  EXPECT_EQ(bookmarks[1].applications,
            (QMap<QString, int>{{"Document Viewer", 1}, {"Tessary", 1}}));
  EXPECT_EQ(bookmarks[2].path, contract);
  EXPECT_EQ(bookmarks[2].mime, "application/pdf");
  EXPECT_EQ(bookmarks[2].applications, (QMap<QString, int>{{"Tessary", 2}}));
  EXPECT_EQ(bookmarks[2].ourExec, "'tessary %f'");
  // The ñ becomes its two UTF-8 bytes, C3 B1, and the # has to be escaped as %23, or it would
  // begin a URL fragment and cut the path short.
  EXPECT_TRUE(listBytes().contains("a%C3%B1o%202026%20%231.pdf"));
  EXPECT_TRUE(listBytes().contains("<bookmark:group>Editors</bookmark:group>"));

  EXPECT_EQ(RecentDocuments::list(), QStringList({contract, shared}));

  // A name that is not UTF-8 is listed with its bytes and found again.
  const QString plain = document("latin.pdf");
  // A lone E0 byte followed by "t" is invalid UTF-8. The file is renamed through std::rename with
  // raw bytes, so the name on disk is exactly this one, and the entry must be percent-encoded from
  // those bytes.
  const QByteArray latin = QFile::encodeName(plain).replace("latin.pdf", "contr\xe0t.pdf");
  ASSERT_EQ(std::rename(QFile::encodeName(plain).constData(), latin.constData()), 0);
  RecentDocuments::add(tessary::platform::pathFromNative(latin));
  EXPECT_TRUE(listBytes().contains("contr%E0t.pdf"));
  EXPECT_EQ(RecentDocuments::list().value(0), tessary::platform::pathFromNative(latin));
}

TEST_F(RecentDocumentsTest, ListsOurOwnNewestFirstAndOnlyWhatStillExists) {
  const QString a = document("a.pdf"), b = document("b.pdf"), c = document("c.pdf");
  // Adding a again moves it ahead of c and b without listing it twice: a, b, c, a reads back as a,
  // c, b. The pause keeps two additions from sharing a timestamp, which would leave their order
  // open.
  for (const QString& path : {a, b, c, a}) {
    RecentDocuments::add(path);
    QThread::msleep(3);  // the list's times are in milliseconds
  }
  EXPECT_EQ(RecentDocuments::list(), QStringList({a, c, b}));
  EXPECT_EQ(RecentDocuments::list(2), QStringList({a, c}));
  QFile::remove(c);
  EXPECT_EQ(RecentDocuments::list(), QStringList({a, b}));

  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(list_).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);  // a new list is the user's alone
}

TEST_F(RecentDocumentsTest, ClearingRemovesOnlyOurEntries) {
  const QString shared = document("shared.pdf");
  const QString ours = document("ours.pdf");
  writeList(
      QByteArray(kOtherProgramsList).replace("SHARED", QUrl::fromLocalFile(shared).toEncoded()));
  RecentDocuments::add(shared);
  RecentDocuments::add(ours);
  // The shared entry loses our application but stays for the other viewer, while the entry that
  // only we used disappears, taking the list from three bookmarks to two.
  RecentDocuments::clear();

  EXPECT_TRUE(RecentDocuments::list().isEmpty());
  const QList<Bookmark> bookmarks = readList(list_);
  ASSERT_EQ(bookmarks.size(), 2);
  EXPECT_EQ(bookmarks[0].applications, (QMap<QString, int>{{"Text Editor", 3}}));
  EXPECT_EQ(bookmarks[1].path, shared);
  EXPECT_EQ(bookmarks[1].applications, (QMap<QString, int>{{"Document Viewer", 1}}));
}

TEST_F(RecentDocumentsTest, AnUnreadableListIsLeftAsItIs) {
  const QString pdf = document("a.pdf");
  // Three kinds of damage: XML cut off inside a tag, well-formed XML with the wrong root, and
  // bytes that are not XML. The last needs its explicit length because it starts with a zero byte.
  for (const QByteArray& damaged :
       {QByteArray("<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"><bookmark href="),
        QByteArray("<html><body>not a list</body></html>"), QByteArray("\x00\xff\xfe", 3)}) {
    writeList(damaged);
    RecentDocuments::add(pdf);
    RecentDocuments::clear();
    EXPECT_TRUE(RecentDocuments::list().isEmpty());
    // Neither adding nor clearing may replace a list that cannot be parsed, since that would wipe
    // out other programs' entries; hence the comparison byte for byte.
    EXPECT_EQ(listBytes(), damaged);
  }
}

}  // namespace

#include "desktop_test.moc"

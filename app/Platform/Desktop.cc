/*
 * Asks the desktop to raise windows, open addresses and show files, and keeps this application's
 * entries in the shared XML list of recent documents. Adding and clearing both go through `edit`,
 * which loads the list, changes it in memory and replaces the file only if it still looks as it
 * did before loading. Listing reads the file and writes nothing. Elements from the XML library are
 * handles on shared nodes, so a helper that takes one by value still changes the document.
 */
#include "Platform/Desktop.h"

#include <sys/stat.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "Platform/FilePath.h"

namespace tessary::platform {

void Desktop::activateApplication() {
  QWindow* window = QGuiApplication::focusWindow();
  // A focus window that is hidden does not count; the search below then looks for a visible window
  // or dialog, leaving out popups and tool windows.
  if (window && !window->isVisible()) window = nullptr;
  if (!window) {
    for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
      if (candidate->isVisible() &&
          (candidate->type() == Qt::Window || candidate->type() == Qt::Dialog)) {
        window = candidate;
        break;
      }
    }
  }
  if (!window) return;
  window->raise();
  window->requestActivate();
}

namespace {

// An empty function means that no script is set, so passing one to setShowItemsScript restores the
// real desktop.
std::function<bool(const QStringList&)>& showItemsScript() {
  static std::function<bool(const QStringList&)> script;
  return script;
}

}  // namespace

bool Desktop::showItems(const QStringList& paths) {
  if (paths.isEmpty()) return false;
  if (showItemsScript()) return showItemsScript()(paths);
  QStringList uris;
  for (const QString& path : paths) uris << urlFromPath(path).toString(QUrl::FullyEncoded);
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"),
      QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  call << uris << QString();
  // A short wait: the file manager answers at once or is not there.
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
  // An error or a timeout is not a reply message, so both go on to the fallback of opening a
  // folder.
  if (reply.type() == QDBusMessage::ReplyMessage) return true;
  struct stat status {};
  // The path is made absolute and cleaned first, so that a trailing slash does not change which
  // folder is its parent. For /docs/a.pdf the folder opened is /docs; for the folder /docs it is
  // /docs itself.
  const QString first = QDir::cleanPath(QFileInfo(paths.first()).absoluteFilePath());
  const bool isFolder =
      ::stat(nativePath(first).constData(), &status) == 0 && S_ISDIR(status.st_mode);
  return open(urlFromPath(isFolder ? first : QFileInfo(first).absolutePath()));
}

void Desktop::setShowItemsScript(std::function<bool(const QStringList&)> script) {
  showItemsScript() = std::move(script);
}

void Desktop::activateWindow(QWidget* window) {
  if (!window) return;
  // Only the minimised bit is cleared, so a window that was maximised comes back maximised.
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  if (!window->isVisible()) window->show();
  window->raise();
  window->activateWindow();
}

bool Desktop::open(const QUrl& url) {
  // Anything else could hand a document's link to a program that runs what it is given.
  static const QStringList allowed = {"file", "http", "https", "mailto"};
  // The scheme is checked before anything touches the disk or the desktop. An address without a
  // scheme is refused too.
  if (!url.isValid() || !allowed.contains(url.scheme().toLower())) return false;
  struct stat status {};
  // A local path that cannot be examined is reported as a failure here instead of being passed on
  // to the opener.
  if (url.isLocalFile() && ::stat(nativePath(pathFromUrl(url)).constData(), &status) != 0)
    return false;
  // The desktop's opener receives the address as an argument of its own, never through a shell.
  return QDesktopServices::openUrl(url);
}

// ---- recently used documents -------------------------------------------------------------------

namespace {

const QString kApplicationName = QStringLiteral("Tessary");
const QString kApplicationExec = QStringLiteral("'tessary %f'");
const QString kBookmarkNamespace =
    QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNamespace =
    QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
// A list this large is not one a desktop wrote; leave it alone rather than read it whole.
constexpr qint64 kMaxListBytes = 32 << 20;

QString listPath() {
  QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  // A relative value is ignored like an unset one, otherwise the list would depend on the current
  // directory.
  if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome)) {
    dataHome = QDir::homePath() + QStringLiteral("/.local/share");
  }
  return dataHome + QStringLiteral("/recently-used.xbel");
}

// Written in UTC with milliseconds, the form `timeOf` tries first.
QString now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

// Tells whether the list was written between two looks. A writer that replaces the file by
// renaming usually gives it a new inode, even where the size and time happen to match.
struct FileIdentity {
  QDateTime modified;
  qint64 size = -1;
  ino_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Nothing when the file cannot be examined. Two such results compare equal, which lets `edit`
// create a list that did not exist before and still does not.
std::optional<FileIdentity> identityOf(const QString& path) {
  struct stat status {};
  if (::stat(nativePath(path).constData(), &status) != 0) return std::nullopt;
  return FileIdentity{QFileInfo(path).lastModified(), qint64(status.st_size), status.st_ino};
}

// The list as it is on disk, or a new one when there is none yet (`exists` false); nothing when
// it cannot be read or is not a bookmark list, which is then left untouched.
std::optional<QDomDocument> load(const QString& path, bool* exists) {
  QFile file(path);
  *exists = file.exists();
  QDomDocument document;
  if (!*exists) {
    QDomElement root = document.createElement(QStringLiteral("xbel"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    document.appendChild(root);
    return document;
  }
  // The size is tested before reading; the limit is 32 * 1,048,576 = 33,554,432 bytes. Returning
  // nothing makes `edit` stop without writing.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxListBytes) return std::nullopt;
  // Names are kept as written ("bookmark:application") so that everything round-trips.
  if (!document.setContent(file.readAll(), false)) return std::nullopt;
  if (document.documentElement().tagName() != QStringLiteral("xbel")) return std::nullopt;
  return document;
}

// Collects direct children into a separate list, so that callers can remove elements from the
// document while they loop over the result.
QList<QDomElement> childElements(const QDomElement& parent, const QString& name) {
  QList<QDomElement> found;
  for (QDomElement child = parent.firstChildElement(name); !child.isNull();
       child = child.nextSiblingElement(name)) {
    found.append(child);
  }
  return found;
}

// Returns a null element when the child is absent and `create` is false, so reading never adds to
// the document.
QDomElement childElement(QDomElement parent, const QString& name, bool create) {
  QDomElement child = parent.firstChildElement(name);
  if (child.isNull() && create) {
    child = parent.ownerDocument().createElement(name);
    parent.appendChild(child);
  }
  return child;
}

// The applications element of a bookmark, found through the freedesktop metadata block.
QDomElement applicationsOf(QDomElement bookmark, bool create) {
  QDomElement info = childElement(bookmark, QStringLiteral("info"), create);
  if (info.isNull()) return {};
  QDomElement metadata;
  // Other owners may keep their own metadata blocks beside this one; they are passed over and stay
  // as they are.
  for (const QDomElement& candidate : childElements(info, QStringLiteral("metadata"))) {
    if (candidate.attribute(QStringLiteral("owner")) == QStringLiteral("http://freedesktop.org")) {
      metadata = candidate;
    }
  }
  if (metadata.isNull()) {
    if (!create) return {};
    metadata = bookmark.ownerDocument().createElement(QStringLiteral("metadata"));
    metadata.setAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    info.appendChild(metadata);
  }
  return childElement(metadata, QStringLiteral("bookmark:applications"), create);
}

// Null `applications` has no children, so callers may pass the result of a failed lookup straight
// in and test only what comes back.
QDomElement ourApplication(const QDomElement& applications) {
  for (const QDomElement& application :
       childElements(applications, QStringLiteral("bookmark:application"))) {
    if (application.attribute(QStringLiteral("name")) == kApplicationName) return application;
  }
  return {};
}

// Empty for addresses that are not local files. Cleaning the path lets `add` compare it directly
// with its own cleaned absolute path, however the address was written.
QString localPathOf(const QDomElement& bookmark) {
  const QUrl url(bookmark.attribute(QStringLiteral("href")), QUrl::StrictMode);
  return url.isLocalFile() ? QDir::cleanPath(pathFromUrl(url)) : QString();
}

// The `modified` text wins over `timestamp`. When neither can be read the result is an invalid
// time, and the entry is still listed.
QDateTime timeOf(const QDomElement& application) {
  QDateTime time =
      QDateTime::fromString(application.attribute(QStringLiteral("modified")), Qt::ISODateWithMs);
  if (time.isValid()) return time;
  // Older writers stored seconds since 1970.
  bool ok = false;
  const qint64 seconds = application.attribute(QStringLiteral("timestamp")).toLongLong(&ok);
  return ok ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC) : QDateTime();
}

// The prefixes are part of the literal tag names used here, so they must be declared on the root
// for other readers to resolve them. Existing declarations are left alone.
void ensureNamespaces(QDomElement root) {
  if (!root.hasAttribute(QStringLiteral("xmlns:bookmark"))) {
    root.setAttribute(QStringLiteral("xmlns:bookmark"), kBookmarkNamespace);
  }
  if (!root.hasAttribute(QStringLiteral("xmlns:mime"))) {
    root.setAttribute(QStringLiteral("xmlns:mime"), kMimeNamespace);
  }
}

// Reads the list, lets `change` edit it and writes it back in one atomic step. Another program
// may write the list meanwhile; the edit is then made again on its version, so that its entries
// are kept.
template <typename Change>
void edit(Change change) {
  const QString path = listPath();
  // After three attempts that each met a concurrent write, the edit is dropped and the other
  // program's list stays. `change` may run once per attempt, each time on a freshly loaded
  // document, so it must not carry results over from an earlier run.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::optional<FileIdentity> before = identityOf(path);
    bool exists = false;
    std::optional<QDomDocument> document = load(path, &exists);
    if (!document) return;
    // False from `change` means there is nothing to save, and the file is not rewritten.
    if (!change(*document)) return;

    QDir().mkpath(QFileInfo(path).absolutePath());
    // The text goes to a temporary file that takes the list's place only at commit. Leaving this
    // scope earlier, by return or continue, discards it and keeps the old list whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    // A new list names the user's documents, so only the owner may read it. This is skipped for an
    // existing list, whose permissions are not ours to choose.
    if (!exists) file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray text = document->toByteArray(2);
    if (file.write(text) != text.size()) return;
    // Compared as late as possible, after the new text is written and just before the commit, to
    // keep the time in which another write could go unnoticed short.
    if (identityOf(path) != before) continue;  // changed under us: start again from its copy
    file.commit();
    return;
  }
}

}  // namespace

void RecentDocuments::add(const QString& path) {
  // The stored address must not depend on the current directory, and one document should have one
  // spelling: /docs/../docs/a.pdf becomes /docs/a.pdf. Symbolic links are not resolved.
  const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  edit([&](QDomDocument& document) {
    QDomElement root = document.documentElement();
    ensureNamespaces(root);
    const QString time = now();

    QDomElement bookmark;
    for (const QDomElement& candidate : childElements(root, QStringLiteral("bookmark"))) {
      // An existing bookmark is reused whichever program wrote it, which keeps its `added` time
      // and the other programs' entries.
      if (localPathOf(candidate) == absolute) bookmark = candidate;
    }
    if (bookmark.isNull()) {
      bookmark = document.createElement(QStringLiteral("bookmark"));
      bookmark.setAttribute(QStringLiteral("href"),
                            QString::fromLatin1(urlFromPath(absolute).toEncoded()));
      bookmark.setAttribute(QStringLiteral("added"), time);
      root.appendChild(bookmark);
    }
    bookmark.setAttribute(QStringLiteral("modified"), time);
    bookmark.setAttribute(QStringLiteral("visited"), time);

    QDomElement applications = applicationsOf(bookmark, true);
    // `applicationsOf` was asked to create what is missing, so the parent is the freedesktop
    // metadata element, found or new.
    QDomElement metadata = applications.parentNode().toElement();
    QDomElement mime = childElement(metadata, QStringLiteral("mime:mime-type"), false);
    if (mime.isNull()) {
      mime = document.createElement(QStringLiteral("mime:mime-type"));
      metadata.insertBefore(mime, applications);
    }
    mime.setAttribute(QStringLiteral("type"), QStringLiteral("application/pdf"));

    QDomElement application = ourApplication(applications);
    int count = 0;
    if (application.isNull()) {
      application = document.createElement(QStringLiteral("bookmark:application"));
      applications.appendChild(application);
    } else {
      count = application.attribute(QStringLiteral("count")).toInt();
    }
    application.setAttribute(QStringLiteral("name"), kApplicationName);
    application.setAttribute(QStringLiteral("exec"), kApplicationExec);
    application.setAttribute(QStringLiteral("modified"), time);
    // The older form would otherwise keep a time that no longer agrees with `modified`.
    application.removeAttribute(QStringLiteral("timestamp"));
    // Missing or unreadable counts read as 0 and negative ones are raised to 0, so those become 1,
    // while 7 becomes 8.
    application.setAttribute(QStringLiteral("count"), QString::number(std::max(count, 0) + 1));
    return true;
  });
}

QStringList RecentDocuments::list(int maxCount) {
  bool exists = false;
  std::optional<QDomDocument> document = load(listPath(), &exists);
  // An absent list also loads as a new empty document, so `exists` is tested to return early.
  if (!document || !exists) return {};
  struct Entry {
    QString path;
    QDateTime time;
  };
  QList<Entry> entries;
  for (const QDomElement& bookmark :
       childElements(document->documentElement(), QStringLiteral("bookmark"))) {
    const QDomElement application = ourApplication(applicationsOf(bookmark, false));
    if (application.isNull()) continue;
    const QString path = localPathOf(bookmark);
    struct stat status {};
    // Documents that were deleted or whose place was taken by a folder are left out of the result,
    // but their entries stay in the file and show again if the document returns.
    if (path.isEmpty() || ::stat(nativePath(path).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode))
      continue;
    entries.append({path, timeOf(application)});
  }
  // The stable sort keeps entries with equal times in the order of the file.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.time > b.time; });
  QStringList paths;
  for (const Entry& entry : entries) {
    if (paths.size() >= maxCount) break;
    // Duplicates are dropped after sorting, so the newest entry for a path decides its place. They
    // do not use up `maxCount`; a limit of 0 gives an empty list.
    if (!paths.contains(entry.path)) paths.append(entry.path);
  }
  return paths;
}

void RecentDocuments::clear() {
  edit([](QDomDocument& document) {
    bool changed = false;
    QDomElement root = document.documentElement();
    for (QDomElement bookmark : childElements(root, QStringLiteral("bookmark"))) {
      QDomElement applications = applicationsOf(bookmark, false);
      QDomElement application = ourApplication(applications);
      if (application.isNull()) continue;
      // Only this application's element is removed; the bookmark survives while another program's
      // element remains beside it.
      applications.removeChild(application);
      changed = true;
      // A document no other program remembers leaves the list.
      if (applications.firstChildElement(QStringLiteral("bookmark:application")).isNull()) {
        root.removeChild(bookmark);
      }
    }
    // When no entry was ours, this keeps `edit` from rewriting the file.
    return changed;
  });
}

}  // namespace tessary::platform

/*
 * Saves a folder as compact JSON holding its path, the path's bytes, its device and its inode, and
 * later finds the folder from these. Resolving compares the saved identity with the old path, then
 * with the entries of the old parent, and last accepts whatever directory has the path now.
 * Identities come from stat, which follows links, so a link has the identity of its target.
 */
#include "Platform/FolderBookmark.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <memory>

#include "Platform/FilePath.h"

namespace tessary::platform {

namespace {

std::optional<FolderIdentity> directoryIdentity(const QByteArray& nativePath) {
  struct stat info {};
  if (::stat(nativePath.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  return FolderIdentity{info.st_dev, info.st_ino};
}

QString cleanAbsolute(const QString& path) {
  // Tidies the text of the path alone; links in it are not resolved.
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The entry of `parent` that is the directory `identity`, if any.
std::optional<QString> findInParent(const QString& parent, const FolderIdentity& identity) {
  const QByteArray native = nativePath(parent);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(native.constData()), ::closedir);
  if (!dir) return std::nullopt;
  while (const dirent* entry = ::readdir(dir.get())) {
    const QByteArray name(entry->d_name);
    if (name == "." || name == "..") continue;
    // The inode in the entry spares a stat for entries that do not match. The device is compared
    // below, as another volume may use the same number.
    if (entry->d_ino != identity.inode) continue;
    const QString candidate = parent + '/' + pathFromNative(name);
    if (directoryIdentity(nativePath(candidate)) == identity) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FolderIdentity> FolderBookmark::identityOf(const QString& path) {
  return directoryIdentity(nativePath(path));
}

std::optional<QByteArray> FolderBookmark::create(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  const QString absolute = cleanAbsolute(path);
  const auto identity = identityOf(absolute);
  if (!identity) return std::nullopt;
  QJsonObject object;
  object.insert("path", displayPath(absolute));
  // The name's bytes, which a text may not hold.
  object.insert("bytes", QString::fromLatin1(nativePath(absolute).toPercentEncoding("/")));
  // As texts: device and inode numbers may not fit a JSON number exactly.
  object.insert("device", QString::number(qulonglong(identity->device)));
  object.insert("inode", QString::number(qulonglong(identity->inode)));
  return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<FolderBookmark::Resolved> FolderBookmark::resolve(const QByteArray& bookmark) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bookmark, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();
  const QString bytes = object.value("bytes").toString();
  // The bytes win over the text, in which undecodable ones were replaced; the text serves when the
  // bytes are absent.
  const QString path = bytes.isEmpty()
                           ? object.value("path").toString()
                           : pathFromNative(QByteArray::fromPercentEncoding(bytes.toLatin1()));
  bool deviceOk = false, inodeOk = false;
  // A missing or non-numeric entry fails the conversion, and the bookmark is then refused.
  const FolderIdentity identity{dev_t(object.value("device").toString().toULongLong(&deviceOk)),
                                ino_t(object.value("inode").toString().toULongLong(&inodeOk))};
  if (path.isEmpty() || !QDir::isAbsolutePath(path) || !deviceOk || !inodeOk) return std::nullopt;

  const auto atPath = identityOf(path);
  if (atPath == identity) return Resolved{path, identity, false};
  // The search comes before accepting the path: if /a/x was renamed to /a/y and a new /a/x was
  // made, the result is /a/y.
  const QString parent = QFileInfo(path).absolutePath();
  // The root is its own parent and has no siblings to search.
  if (parent != path) {
    if (auto renamed = findInParent(parent, identity)) return Resolved{*renamed, identity, true};
  }
  // Nothing with the old identity was found, so the directory now at this path, perhaps a
  // recreated one, is taken with its own identity.
  if (atPath) return Resolved{path, *atPath, true};
  return std::nullopt;
}

bool FolderBookmark::isDirectory(const QString& path) { return identityOf(path).has_value(); }

bool FolderBookmark::isInTrash(const QString& path) {
  const QString absolute = cleanAbsolute(path);
  const QString homeTrash =
      QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                      QStringLiteral("/Trash"));
  // The added slash keeps a sibling such as "Trash2" from matching.
  if (absolute == homeTrash || absolute.startsWith(homeTrash + '/')) return true;
  const QStringList components = absolute.split('/', Qt::SkipEmptyParts);
  // Looks at each part of the path, so "/media/x/.Trash-1000/files/a" counts.
  for (const QString& component : components) {
    if (component == QLatin1String(".Trash") || component.startsWith(QLatin1String(".Trash-")))
      return true;
  }
  return false;
}

}  // namespace tessary::platform

// A lasting reference to a folder: its path together with its identity on disk (device and
// inode), so that a folder given another name within its parent is still found.
//
// Also the checks a watched folder needs of the desktop: whether a path is a directory, and
// whether it lies in the desktop's trash (the freedesktop home trash or a volume's trash).
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <optional>

namespace tessary::platform {

struct FolderIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FolderIdentity&) const = default;
};

class FolderBookmark {
 public:
  // The identity of the directory at `path` (following links); nothing when it is none.
  static std::optional<FolderIdentity> identityOf(const QString& path);

  // The bookmark bytes of the directory at `path`; nothing when it is not a readable directory.
  static std::optional<QByteArray> create(const QString& path);

  struct Resolved {
    QString path;
    FolderIdentity identity;
    // The folder is no longer where the bookmark says: a new bookmark should be made.
    bool stale = false;
  };
  // Where the bookmarked folder is now: at its path when that is still the same folder, else
  // the entry of its old parent with its identity (a rename), else a directory that now has its
  // path. Nothing when the bytes are not a bookmark or no such folder exists.
  static std::optional<Resolved> resolve(const QByteArray& bookmark);

  static bool isDirectory(const QString& path);
  // Within the home trash ($XDG_DATA_HOME/Trash) or a volume's ".Trash" / ".Trash-UID".
  static bool isInTrash(const QString& path);
};

}  // namespace tessary::platform

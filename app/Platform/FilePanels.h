// Open and save panels, restricted to content types; scripted in tests.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tessary::platform {

enum class ContentType { pdf, png, jpeg, webp, plainText, svg, pkcs12 };

// The file name patterns of a type ("*.pdf"), and the type of a file name's extension.
QStringList patternsOf(ContentType type);
std::optional<ContentType> contentTypeOfName(const QString& fileName);
// The type's name in the desktop's type database ("application/pdf").
QString mimeTypeOf(ContentType type);

class FilePanels {
 public:
  // Files only, of the given types (any file when empty); an empty list when cancelled.
  static QStringList pickFiles(const QList<ContentType>& types, bool allowsMultiple);
  // One folder; nothing when cancelled. `acceptLabel` titles the confirm button.
  static std::optional<QString> pickFolder(const QString& title, const QString& acceptLabel = {});
  // Where to save, starting from `suggestedName` in `folder` (the last panel's folder when
  // empty); folders can be made in the panel. With `types`, the path ends in one of their
  // extensions: the first type's is added when it has none. `message` says why the panel is
  // asking, when there is more to say. Nothing when cancelled.
  static std::optional<QString> savePath(const QString& suggestedName,
                                         const QList<ContentType>& types,
                                         const QString& folder = {}, const QString& message = {});

  // Tests: panels go to these instead of the screen while set.
  struct Script {
    std::function<QStringList(const QList<ContentType>&, bool)> pickFiles;
    std::function<std::optional<QString>(const QString&)> pickFolder;
    std::function<std::optional<QString>(const QString&, const QList<ContentType>&)> savePath;
  };
  static void setScript(std::optional<Script> script);
};

}  // namespace tessary::platform

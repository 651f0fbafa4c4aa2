// Open and save panels, restricted to content types; scripted in tests.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tessary::platform {

enum class ContentType { pdf, png, jpeg, webp, plainText, svg };

// The file name patterns of a type ("*.pdf"), and the type of a file name's extension.
QStringList patternsOf(ContentType type);
std::optional<ContentType> contentTypeOfName(const QString& fileName);

class FilePanels {
 public:
  // Files only, of the given types (any file when empty); an empty list when cancelled.
  static QStringList pickFiles(const QList<ContentType>& types, bool allowsMultiple);
  // One folder; nothing when cancelled.
  static std::optional<QString> pickFolder(const QString& title);
  // Where to save; `types` restricts the name (any when empty). Nothing when cancelled.
  static std::optional<QString> savePath(const QString& suggestedName,
                                         const QList<ContentType>& types,
                                         const QString& folder = {});

  // Tests: panels go to these instead of the screen while set.
  struct Script {
    std::function<QStringList(const QList<ContentType>&, bool)> pickFiles;
    std::function<std::optional<QString>(const QString&)> pickFolder;
    std::function<std::optional<QString>(const QString&, const QList<ContentType>&)> savePath;
  };
  static void setScript(std::optional<Script> script);
};

}  // namespace tessary::platform

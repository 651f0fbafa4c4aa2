/*
 * Runs the open, folder and save dialogs and turns content types into the extensions, name filters
 * and MIME names they need. Each panel call first looks for a script and, when one is set, asks it
 * instead of building a dialog. Otherwise the dialog goes through one modal routine, which repairs
 * the chosen paths and remembers their folder as the start of the next panel. Saving adds a loop
 * that completes the name and asks again when the completed name is taken. The script and the last
 * folder are state shared by these calls for the whole run.
 */
#include "Platform/FilePanels.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>

#include "Platform/Desktop.h"
#include "Platform/FilePath.h"

namespace tessary::platform {

namespace {

// Empty means real panels. A script that is set but lacks one of its functions makes that call act
// as cancelled.
std::optional<FilePanels::Script>& script() {
  static std::optional<FilePanels::Script> current;
  return current;
}

// Where the next panel opens: the folder of the last one the user confirmed, for this run.
QString& lastFolder() {
  static QString folder = QDir::homePath();
  return folder;
}

}  // namespace

QString mimeTypeOf(ContentType type) {
  switch (type) {
    case ContentType::pdf:
      return QStringLiteral("application/pdf");
    case ContentType::png:
      return QStringLiteral("image/png");
    case ContentType::jpeg:
      return QStringLiteral("image/jpeg");
    case ContentType::webp:
      return QStringLiteral("image/webp");
    case ContentType::plainText:
      return QStringLiteral("text/plain");
    case ContentType::svg:
      return QStringLiteral("image/svg+xml");
    case ContentType::pkcs12:
      return QStringLiteral("application/x-pkcs12");
  }
  // Reached just for a value outside the enumeration; the switch has no default, so a compiler can
  // point out a type that was added but not listed.
  return QStringLiteral("application/octet-stream");
}

namespace {

// The first extension is the one added to saved names, so the order matters: jpeg gives "jpg"
// there.
QStringList extensionsOf(ContentType type) {
  switch (type) {
    case ContentType::pdf:
      return {"pdf"};
    case ContentType::png:
      return {"png"};
    case ContentType::jpeg:
      return {"jpg", "jpeg"};
    case ContentType::webp:
      return {"webp"};
    case ContentType::plainText:
      return {"txt"};
    case ContentType::svg:
      return {"svg"};
    case ContentType::pkcs12:
      return {"p12", "pfx"};
  }
  return {};
}

// The desktop's own name of the type ("PDF document"), in the interface language where its
// type database has one; parentheses would confuse the panel's reading of the patterns.
QString descriptionOf(ContentType type) {
  QString comment = QMimeDatabase().mimeTypeForName(mimeTypeOf(type)).comment();
  comment.remove('(').remove(')');
  // Needs at least one extension: a png without a description becomes "PNG".
  return comment.isEmpty() ? extensionsOf(type).first().toUpper() : comment;
}

QString filterOf(const QList<ContentType>& types) {
  QStringList descriptions, patterns;
  for (ContentType type : types) {
    descriptions.append(descriptionOf(type));
    patterns.append(patternsOf(type));
  }
  // For png and jpeg the filter ends in "(*.png *.jpg *.jpeg)"; Qt takes its patterns, split at
  // spaces, from the parentheses.
  return descriptions.join(QStringLiteral(", ")) + QStringLiteral(" (") + patterns.join(' ') + ')';
}

// All the types together first, then each on its own.
QStringList nameFilters(const QList<ContentType>& types) {
  if (types.isEmpty()) return {};
  QStringList filters{filterOf(types)};
  // A single type needs no second entry, as its combined filter is already its own.
  if (types.size() > 1) {
    for (ContentType type : types) filters.append(filterOf({type}));
  }
  return filters;
}

// Without an active window, the first visible top-level window becomes the parent. Dialogs and
// popups do not match, since their window type differs from Qt::Window. Null gives a panel without
// a parent.
QWidget* ownerWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowType() == Qt::Window) return widget;
  }
  return nullptr;
}

// The panel, made ready and run modally; its selection when confirmed.
std::optional<QStringList> runPanel(QFileDialog& panel) {
  Desktop::activateApplication();
  if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty()) return std::nullopt;
  // Qt's paths go through the byte recovery before a folder is taken from them or a caller opens
  // them.
  QStringList chosen;
  for (const QString& path : panel.selectedFiles()) chosen << recoverPanelPath(path);
  // A confirmed folder is itself the next start, while a confirmed file gives its parent.
  // Cancelling has returned above, so it leaves the last folder alone.
  lastFolder() = panel.fileMode() == QFileDialog::Directory
                     ? QFileInfo(chosen.first()).absoluteFilePath()
                     : QFileInfo(chosen.first()).absolutePath();
  return chosen;
}

// `path` ending in one of the types' extensions: the first type's is added when it has none
// of them ("report.v2" becomes "report.v2.pdf").
QString withExtension(const QString& path, const QList<ContentType>& types) {
  const std::optional<ContentType> type = contentTypeOfName(path);
  // An extension of another type does not count: for png alone, "scan.pdf" becomes "scan.pdf.png".
  if (types.isEmpty() || (type && types.contains(*type))) return path;
  return path + '.' + extensionsOf(types.first()).first();
}

std::optional<QString> showSavePanel(const QString& suggestedName, const QList<ContentType>& types,
                                     const QString& folder, const QString& message) {
  QFileDialog panel(ownerWindow(), message);
  panel.setAcceptMode(QFileDialog::AcceptSave);
  panel.setFileMode(QFileDialog::AnyFile);
  panel.setNameFilters(nameFilters(types));
  // The panel adds this suffix itself to a name without one; "report.v2" already has a suffix in
  // its eyes and is left to `withExtension`.
  if (!types.isEmpty()) panel.setDefaultSuffix(extensionsOf(types.first()).first());
  panel.setDirectory(folder.isEmpty() ? lastFolder() : folder);
  panel.selectFile(suggestedName);
  std::optional<QStringList> chosen = runPanel(panel);
  if (!chosen) return std::nullopt;
  return chosen->first();
}

}  // namespace

QStringList patternsOf(ContentType type) {
  QStringList patterns;
  for (const QString& extension : extensionsOf(type)) patterns.append("*." + extension);
  return patterns;
}

std::optional<ContentType> contentTypeOfName(const QString& fileName) {
  // The part after the last dot, in lower case: "a.b.PDF" gives "pdf".
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (QFileInfo(fileName).completeBaseName().isEmpty()) return std::nullopt;  // ".pdf" is a name
  for (ContentType type : {ContentType::pdf, ContentType::png, ContentType::jpeg, ContentType::webp,
                           ContentType::plainText, ContentType::svg}) {
    if (extensionsOf(type).contains(suffix)) return type;
  }
  return std::nullopt;
}

QStringList FilePanels::pickFiles(const QList<ContentType>& types, bool allowsMultiple) {
  if (script())
    return script()->pickFiles ? script()->pickFiles(types, allowsMultiple) : QStringList();
  QFileDialog panel(ownerWindow());
  panel.setAcceptMode(QFileDialog::AcceptOpen);
  panel.setFileMode(allowsMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  panel.setNameFilters(nameFilters(types));
  panel.setDirectory(lastFolder());
  return runPanel(panel).value_or(QStringList());
}

std::optional<QString> FilePanels::pickFolder(const QString& title, const QString& acceptLabel) {
  if (script()) return script()->pickFolder ? script()->pickFolder(title) : std::nullopt;
  QFileDialog panel(ownerWindow(), title);
  panel.setAcceptMode(QFileDialog::AcceptOpen);
  panel.setFileMode(QFileDialog::Directory);
  panel.setOption(QFileDialog::ShowDirsOnly);
  if (!acceptLabel.isEmpty()) panel.setLabelText(QFileDialog::Accept, acceptLabel);
  panel.setDirectory(lastFolder());
  std::optional<QStringList> chosen = runPanel(panel);
  if (!chosen) return std::nullopt;
  return chosen->first();
}

// Asks until the chosen name needs no change or its completed form is free. For pdf,
// "/a/report.v2" becomes "/a/report.v2.pdf"; if that exists, the next round proposes
// "report.v2.pdf" in "/a". Confirming it there returns at once, since the panel has then asked
// about replacing the file.
std::optional<QString> FilePanels::savePath(const QString& suggestedName,
                                            const QList<ContentType>& types, const QString& folder,
                                            const QString& message) {
  QString proposed = suggestedName;
  QString where = folder;
  // A name completed with its extension may be taken; the panel then shows it, so that the
  // user confirms replacing that file there or picks another name.
  for (int round = 0; round < 8; ++round) {
    std::optional<QString> chosen;
    if (script()) {
      if (!script()->savePath) return std::nullopt;
      chosen = script()->savePath(proposed, types);
    } else {
      chosen = showSavePanel(proposed, types, where, message);
    }
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    const QString path = withExtension(*chosen, types);
    if (path == *chosen || !QFileInfo::exists(path)) return path;
    proposed = QFileInfo(path).fileName();
    where = QFileInfo(path).absolutePath();
  }
  // Eight rounds bound the loop, for instance when a script keeps returning the same taken name;
  // the result then reads as cancelled.
  return std::nullopt;
}

// Passing an empty optional brings the real panels back.
void FilePanels::setScript(std::optional<Script> replacement) { script() = std::move(replacement); }

}  // namespace tessary::platform

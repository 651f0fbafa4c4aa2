// The frame of every tool's option form in the tools panel, the pieces several forms share, and
// the registry through which the forms reach the panel.
//
// A form is registered once per tool, at start-up, with a factory:
//
//   ToolForms::registerForm(ToolID::rotate, [](const ToolFormContext& context) {
//     return new RotateOptionsInline(context.doc);   // a ToolOptionsContainer with its controls
//   });
//
// The panel calls the factory each time the form comes into being (the tool is opened, another
// tab becomes active, the panel is shown again), so a form's own state starts from its initial
// values every time; values kept in the preferences are the form's to read. The panel owns the
// widget it gets and deletes it when the form goes. A tool with no registered form still opens:
// its row shows the tool's header and a line saying its options are not available.
//
// Main thread only.
#pragma once

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>

#include "Document/DocumentModel.h"
#include "Tools/ToolCatalogue.h"

namespace tessary {

class PrimaryActionButton;

// What the panel gives a form when it builds it.
struct ToolFormContext {
  // The active tab's document; never null while the form exists.
  DocumentModel* doc = nullptr;
  // Shows the panel's confirmation to delete the selected pages (the split form asks for it);
  // the panel deletes them when the user agrees.
  std::function<void()> askToDeleteSelectedPages;
};

class ToolForms {
 public:
  using Factory = std::function<QWidget*(const ToolFormContext&)>;
  // Registering a tool again replaces its form.
  static void registerForm(ToolID tool, Factory factory);
  static void unregisterForm(ToolID tool);
  static bool hasForm(ToolID tool);
  // The registered form, or the notice of a tool without one.
  static QWidget* make(ToolID tool, const ToolFormContext& context);
};

// The frame of a form: the tool's subtitle as a caption, then the form's controls, inset 16 at
// the sides and 12 at top and bottom. It starts no work of its own.
class ToolOptionsContainer : public QWidget {
  Q_OBJECT
 public:
  ToolOptionsContainer(ToolID tool, QWidget* content, QWidget* parent = nullptr);
  ToolID tool() const { return tool_; }
  QLabel* caption() const { return caption_; }
  QWidget* content() const { return content_; }

 private:
  ToolID tool_;
  QLabel* caption_;
  QWidget* content_;
};

// A small layout vocabulary, so that a form's code reads like the screen:
//   formColumn({new SelectionScopeNote(doc), formRow({fromField, toField}), runButton})
// A null piece is a flexible space.
QWidget* formColumn(std::initializer_list<QWidget*> pieces, int spacing = 10);
QWidget* formRow(std::initializer_list<QWidget*> pieces, int spacing = 8);

// What a tool without a registered form shows: its header and a line saying that its options
// are not available in this build.
class ToolFormUnavailable : public QWidget {
  Q_OBJECT
 public:
  explicit ToolFormUnavailable(ToolID tool, QWidget* parent = nullptr);
};

// A short label in a column 28 wide beside a text field, for coordinate-like values.
class InlineLabeledField : public QWidget {
  Q_OBJECT
 public:
  InlineLabeledField(const QString& label, const QString& text, QWidget* parent = nullptr);
  QString text() const { return field_->text(); }
  QLineEdit* field() const { return field_; }
  QLabel* label() const { return label_; }

 signals:
  void textChanged(const QString& text);

 private:
  QLabel* label_;
  QLineEdit* field_;
};

// A note (muted, with an information symbol) or a warning (red, with a warning symbol) across
// the whole width of a form, wrapping onto as many lines as it needs.
class ToolWarningBox : public QWidget {
  Q_OBJECT
 public:
  ToolWarningBox(const QString& text, bool severe, QWidget* parent = nullptr);
  QLabel* textLabel() const { return text_; }
  bool isSevere() const { return severe_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QLabel* text_;
  bool severe_;
};

// One line saying which pages the tool acts on: the selected ones, or all when none is
// selected. Follows the document's selection live.
class SelectionScopeNote : public QLabel {
  Q_OBJECT
 public:
  explicit SelectionScopeNote(DocumentModel* doc, QWidget* parent = nullptr);

 private:
  void refresh();
  QPointer<DocumentModel> doc_;
};

// A form's run button: it shows the document's status (any operation's, not only the form's),
// does not react while the document is busy, and is faded while there is no open document.
// `disabledByForm` is the form's own reason not to run (no input chosen), read again at every
// change of the document; the form calls `refreshRunButton` when its own inputs change.
PrimaryActionButton* makeRunButton(const QString& title, const QString& processingTitle,
                                   DocumentModel* doc, std::function<bool()> disabledByForm = {},
                                   QWidget* parent = nullptr);
void refreshRunButton(PrimaryActionButton* button);

struct ReadFile {
  QString path;
  QByteArray data;
};

struct FilesRead {
  // The files that could be read, in the order given.
  QList<ReadFile> files;
  // The paths that could not be opened or read whole, in the order given.
  QStringList unreadable;
};

// Reads whole files away from the interface thread, one after the other, and hands back what
// could be read and which could not, each in the order given. Returns at once; `completion`
// runs exactly once, on the main thread, also for an empty list. It is not cancelled when the
// asking form goes: what `completion` touches is its owner's concern.
void readFilesInBackground(const QStringList& paths, std::function<void(FilesRead)> completion);

}  // namespace tessary

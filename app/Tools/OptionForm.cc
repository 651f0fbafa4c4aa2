/*
 * Keeps the table of form factories and builds the frame and small widgets that forms are
 * assembled from. ToolForms::make looks up a tool's factory and falls back on a notice when it
 * gets no form. Scope notes and run buttons listen to the document's changed signal and read its
 * state afresh each time, keeping no copy that could go stale. File reading runs as a background
 * task that collects everything into one FilesRead before the completion is called.
 */
#include "Tools/OptionForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <map>
#include <utility>

#include "Localization/L10n.h"
#include "Platform/Background.h"
#include "Platform/FileContents.h"
#include "Tools/ToolChrome.h"

namespace tessary {
namespace {

// The table is created on first use, so a registration made during static initialisation in
// another source file still finds it constructed.
std::map<ToolID, ToolForms::Factory>& factories() {
  static std::map<ToolID, ToolForms::Factory> table;
  return table;
}

}  // namespace

// ---- the registry ----

void ToolForms::registerForm(ToolID tool, Factory factory) {
  factories()[tool] = std::move(factory);
}

void ToolForms::unregisterForm(ToolID tool) { factories().erase(tool); }

bool ToolForms::hasForm(ToolID tool) { return factories().count(tool) > 0; }

// Never returns null: an unregistered tool, a context without a document and a factory that
// returns null all end in the notice. The widget comes without a parent from here when it is the
// notice, so the caller must take it over.
QWidget* ToolForms::make(ToolID tool, const ToolFormContext& context) {
  auto found = factories().find(tool);
  if (found != factories().end() && context.doc) {
    if (QWidget* form = found->second(context)) return form;
  }
  return new ToolFormUnavailable(tool);
}

// ---- the frame ----

ToolOptionsContainer::ToolOptionsContainer(ToolID tool, QWidget* content, QWidget* parent)
    : QWidget(parent), tool_(tool), content_(content) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 12, 16, 12);
  column->setSpacing(10);
  caption_ = makeLabel(L(subtitleKey(tool)), TYFont::system(11), ColorToken::textMuted, this);
  caption_->setWordWrap(true);
  column->addWidget(caption_);
  // Adding the content to the layout makes it a child of this frame. A form can therefore pass a
  // bare new QWidget and afterwards install its own layout on content(). Null content leaves the
  // caption alone.
  if (content) column->addWidget(content);
  setAccessibleName(L(titleKey(tool)));
}

namespace {
// The new widget owns the layout, and each piece becomes its child when added. A null piece turns
// into a stretch, so a row of a button and a null keeps the button at the start with the free
// space after it.
QWidget* laidOut(QBoxLayout* layout, std::initializer_list<QWidget*> pieces, int spacing) {
  auto* widget = new QWidget;
  widget->setLayout(layout);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  for (QWidget* piece : pieces) {
    if (piece)
      layout->addWidget(piece);
    else
      layout->addStretch(1);
  }
  return widget;
}
}  // namespace

QWidget* formColumn(std::initializer_list<QWidget*> pieces, int spacing) {
  return laidOut(new QVBoxLayout, pieces, spacing);
}

QWidget* formRow(std::initializer_list<QWidget*> pieces, int spacing) {
  return laidOut(new QHBoxLayout, pieces, spacing);
}

ToolFormUnavailable::ToolFormUnavailable(ToolID tool, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 12, 16, 12);
  column->setSpacing(10);
  column->addWidget(new ToolHeader(tool, this));
  auto* line =
      makeLabel(L("tools.formUnavailable"), TYFont::system(12), ColorToken::textMuted, this);
  line->setObjectName(QStringLiteral("formUnavailable"));
  line->setWordWrap(true);
  column->addWidget(line);
}

// ---- shared pieces ----

InlineLabeledField::InlineLabeledField(const QString& label, const QString& text, QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  label_ = makeLabel(label, TYFont::system(11, QFont::Normal, TYFont::Design::tabular),
                     ColorToken::textMuted, this);
  label_->setFixedWidth(28);
  label_->setAlignment(Qt::AlignVCenter | Qt::AlignLeading);
  field_ = new QLineEdit(text, this);
  field_->setAccessibleName(label);
  row->addWidget(label_);
  row->addWidget(field_, 1);
  // textChanged, unlike textEdited, is also emitted when code sets the text, so listeners hear of
  // both.
  connect(field_, &QLineEdit::textChanged, this, &InlineLabeledField::textChanged);
}

ToolWarningBox::ToolWarningBox(const QString& text, bool severe, QWidget* parent)
    : QWidget(parent), severe_(severe) {
  const ColorToken ink = severe ? ColorToken::dangerFg : ColorToken::textMuted;
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 10, 10, 10);
  row->setSpacing(6);
  auto* symbol = new SymbolView(
      severe ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("info.circle.fill"),
      symbolPixels(10), ink, this);
  text_ = makeLabel(text, TYFont::system(11), ink, this);
  text_->setWordWrap(true);
  // Top alignment keeps the symbol beside the first line when the text wraps.
  row->addWidget(symbol, 0, Qt::AlignTop);
  row->addWidget(text_, 1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // One element for a screen reader: the symbol only says which kind of message it is.
  symbol->setAccessibleName(QString());
  setAccessibleName(text);
}

void ToolWarningBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath fill;
  fill.addRoundedRect(QRectF(rect()), 11, 11);
  painter.fillPath(fill, TYColor::color(ColorToken::surface2));
  QPainterPath stroke;
  // The outline is inset by half its pen width so that it is not cut off at the widget's edge. Its
  // radius shrinks by the same half, from 11 to 10.5, to stay parallel to the fill's corners.
  stroke.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10.5, 10.5);
  painter.setPen(QPen(TYColor::color(ColorToken::border), 1));
  painter.drawPath(stroke);
}

SelectionScopeNote::SelectionScopeNote(DocumentModel* doc, QWidget* parent)
    : QLabel(parent), doc_(doc) {
  setTextFormat(Qt::PlainText);
  setFont(TYFont::system(11));
  setWordWrap(true);
  tintText(this, ColorToken::textMuted);
  if (doc) connect(doc, &DocumentModel::changed, this, &SelectionScopeNote::refresh);
  refresh();
}

void SelectionScopeNote::refresh() {
  // A missing or destroyed document counts as no selection, which gives the text for all pages.
  const qsizetype selected = doc_ ? doc_->selection().size() : 0;
  const QString text =
      selected > 0 ? L("doc.scope.selectedPages", selected) : L("Se aplicará a todas las páginas.");
  // The document also signals changes that leave the selection alone; the label is then not
  // touched.
  if (text != this->text()) setText(text);
}

// ---- the run button ----

namespace {
// Ties a button to a document. It is the button's child, so it goes when the button goes, taking
// its connections along, and its plain button pointer stays valid for its lifetime. The document
// can go first, hence the QPointer.
struct RunButtonBinding : QObject {
  RunButtonBinding(PrimaryActionButton* button, DocumentModel* doc,
                   std::function<bool()> disabledByForm)
      : QObject(button), button(button), doc(doc), disabledByForm(std::move(disabledByForm)) {}
  void refresh() {
    const bool open = doc && doc->pdfDocument();
    button->setDisabledByCaller(!open || (disabledByForm && disabledByForm()));
    // A run started elsewhere shows here too; a busy document admits no second run.
    const bool busy = doc && doc->isBusy();
    // Being busy takes precedence over the status message, so a message from an earlier run does
    // not show during a new one.
    button->setState(busy  ? ToolRunState::processing()
                     : doc ? doc->statusMessage()
                           : ToolRunState::idle());
  }
  PrimaryActionButton* button;
  QPointer<DocumentModel> doc;
  std::function<bool()> disabledByForm;
};
}  // namespace

PrimaryActionButton* makeRunButton(const QString& title, const QString& processingTitle,
                                   DocumentModel* doc, std::function<bool()> disabledByForm,
                                   QWidget* parent) {
  auto* button = new PrimaryActionButton(title, processingTitle, parent);
  auto* binding = new RunButtonBinding(button, doc, std::move(disabledByForm));
  if (doc) {
    QObject::connect(doc, &DocumentModel::changed, binding, [binding] { binding->refresh(); });
    // QPointers are already cleared when destroyed is emitted, so this refresh sees no document,
    // disables the button and sets it to idle.
    QObject::connect(doc, &QObject::destroyed, binding, [binding] { binding->refresh(); });
  }
  // Calls disabledByForm at once, so whatever it reads must exist before makeRunButton is called;
  // the watermark form creates its text field first for this reason.
  binding->refresh();
  return button;
}

void refreshRunButton(PrimaryActionButton* button) {
  // The binding is found among the button's direct children. It declares no Q_OBJECT, so
  // dynamic_cast is used in place of qobject_cast. A button without a binding is left as it is.
  for (QObject* child : button->children()) {
    if (auto* binding = dynamic_cast<RunButtonBinding*>(child)) binding->refresh();
  }
}

// ---- reading files ----

void readFilesInBackground(const QStringList& paths, std::function<void(FilesRead)> completion) {
  // Owned by the application: the reading goes on when the asking form goes.
  platform::Background::run(
      qApp,
      [paths] {
        // Works on its own copy of the paths, so the caller's list may go. Each path lands in
        // exactly one of the two lists, and a failure does not stop the reading: if the second of
        // three files fails, files holds the first and third. A path given twice is read twice.
        FilesRead outcome;
        for (const QString& path : paths) {
          if (std::optional<QByteArray> data = platform::readWholeFile(path)) {
            outcome.files.append({path, std::move(*data)});
          } else {
            outcome.unreadable.append(path);
          }
        }
        return outcome;
      },
      [completion = std::move(completion)](FilesRead outcome) { completion(std::move(outcome)); },
      platform::Background::Delivery::always);
}

}  // namespace tessary

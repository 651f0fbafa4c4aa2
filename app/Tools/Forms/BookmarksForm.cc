#include "Tools/Forms/BookmarksForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <limits>

#include "Localization/L10n.h"

namespace tessary {

// A row is three light widgets and no timer, so that a long outline stays quick to type into.
class BookmarksForm::Row : public QWidget {
 public:
  explicit Row(const QString& title, QWidget* parent = nullptr)
      : QWidget(parent), id(QUuid::createUuid()) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    titleField = new QLineEdit(title, this);
    titleField->setPlaceholderText(L("Título"));
    titleField->setAccessibleName(L("Título"));
    pageField = new QLineEdit(QStringLiteral("1"), this);
    pageField->setPlaceholderText(L("Página"));
    pageField->setAccessibleName(L("Página"));
    pageField->setFixedWidth(56);
    remove = new SymbolButton(QStringLiteral("xmark"), symbolPixels(10), 44, ColorToken::textMuted,
                              this);
    remove->setAccessibleName(L("bookmarks.removeEntry"));
    remove->setToolTip(L("bookmarks.removeEntry"));
    line->addWidget(titleField, 1);
    line->addWidget(pageField);
    line->addWidget(remove);
  }
  Entry entry() const { return {id, titleField->text(), pageField->text()}; }

  const QUuid id;
  // As last counted, so that typing in one row checks only that row.
  bool valid = false;
  QLineEdit* titleField;
  QLineEdit* pageField;
  SymbolButton* remove;
};

std::optional<qint64> BookmarksForm::parsePage(const QString& text) {
  qsizetype at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))) {
    negative = text[at] == QLatin1Char('-');
    ++at;
  }
  if (at == text.size()) return {};
  // Gathered as a negative number, which reaches the one value further than a positive one.
  qint64 value = 0;
  for (; at < text.size(); ++at) {
    const QChar c = text[at];
    // ASCII digits only: other scripts' digits and full-width ones are not page numbers here.
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
    const int digit = c.unicode() - '0';
    if (value < (std::numeric_limits<qint64>::min() + digit) / 10) return {};
    value = value * 10 - digit;
  }
  if (!negative) {
    if (value == std::numeric_limits<qint64>::min()) return {};
    value = -value;
  }
  return value;
}

bool BookmarksForm::isValid(const Entry& entry, std::optional<int> pageCount) {
  if (entry.title.isEmpty() || !pageCount) return false;
  const std::optional<qint64> page = parsePage(entry.page);
  return page && *page >= 1 && *page <= *pageCount;
}

BookmarksForm::BookmarksForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::bookmarks, new QWidget, parent), doc_(doc) {
  auto* rows = new QWidget;
  rowColumn_ = new QVBoxLayout(rows);
  rowColumn_->setContentsMargins(0, 0, 0, 0);
  rowColumn_->setSpacing(4);
  // Made before the buttons below, so that Tab reaches it first.
  appendRow(L("Capítulo 1"));
  add_ = new FormTextButton(L("+ Añadir marcador"), ColorToken::primaryInk, QFont::Medium);
  invalid_ = makeLabel(QString(), TYFont::system(11), ColorToken::dangerFg);
  invalid_->setWordWrap(true);
  runButton_ = makeRunButton(L("Añadir marcadores"), L("Añadiendo…"), doc,
                             [this] { return rows_.isEmpty() || invalidCount_ > 0; });
  auto* banner = new ResultBanner;
  banner->follow(doc);
  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({rows, formRow({add_, nullptr}), invalid_, runButton_, banner}));

  connect(add_, &QAbstractButton::clicked, this, &BookmarksForm::addEntry);
  connect(runButton_, &QAbstractButton::clicked, this, &BookmarksForm::run);
  // Deleted or added pages move the limit the rows are checked against.
  if (doc)
    connect(doc, &DocumentModel::changed, this, [this] {
      if (pageCount() != countedPages_) recount();
    });
  recount();
}

BookmarksForm::Row* BookmarksForm::appendRow(const QString& title) {
  auto* row = new Row(title);
  rowColumn_->addWidget(row);
  rows_.append(row);
  // Tab goes down the rows as they are seen, then on to the add and run buttons: a row added
  // later would otherwise come after them.
  if (add_) {
    // The control Tab leaves for the new row: the row above's remove button, else the last one
    // that takes the focus before the add button.
    QWidget* above = rows_.size() > 1 ? rows_[rows_.size() - 2]->remove : nullptr;
    for (QWidget* at = add_->previousInFocusChain(); !above && at != add_;
         at = at->previousInFocusChain())
      if (at->focusPolicy() != Qt::NoFocus && !row->isAncestorOf(at) && at != runButton_)
        above = at;
    QWidget::setTabOrder(above, row->titleField);
    QWidget::setTabOrder(row->titleField, row->pageField);
    QWidget::setTabOrder(row->pageField, row->remove);
    QWidget::setTabOrder(row->remove, add_);
    QWidget::setTabOrder(add_, runButton_);
  }
  connect(row->titleField, &QLineEdit::textChanged, this, [this, row] { recheck(row); });
  connect(row->pageField, &QLineEdit::textChanged, this, [this, row] { recheck(row); });
  const QUuid id = row->id;
  connect(row->remove, &QAbstractButton::clicked, this, [this, id] { removeEntry(id); });
  return row;
}

void BookmarksForm::addEntry() {
  Row* row = appendRow(L("Nuevo"));
  row->valid = isValid(row->entry(), countedPages_);
  if (!row->valid) ++invalidCount_;
  showCount();
  // The new row is where the user goes on typing.
  if (add_->hasFocus()) {
    row->titleField->setFocus(Qt::TabFocusReason);
    row->titleField->selectAll();
  }
}

void BookmarksForm::removeEntry(const QUuid& id) {
  for (qsizetype index = 0; index < rows_.size();) {
    Row* row = rows_[index];
    if (row->id != id) {
      ++index;
      continue;
    }
    // Keyboard focus stays in the list: on the row that takes this one's place, else on the
    // add button.
    if (row->isAncestorOf(QApplication::focusWidget())) {
      if (index + 1 < rows_.size())
        rows_[index + 1]->remove->setFocus(Qt::TabFocusReason);
      else
        add_->setFocus(Qt::TabFocusReason);
    }
    if (!row->valid) --invalidCount_;
    // Counted out: nothing it does until it goes counts again.
    disconnect(row->titleField, nullptr, this, nullptr);
    disconnect(row->pageField, nullptr, this, nullptr);
    rows_.removeAt(index);
    row->hide();
    // Later: the row's own button may be the one being clicked.
    row->deleteLater();
  }
  showCount();
}

QList<BookmarksForm::Entry> BookmarksForm::entries() const {
  QList<Entry> list;
  list.reserve(rows_.size());
  for (const Row* row : rows_) list.append(row->entry());
  return list;
}

QLineEdit* BookmarksForm::titleField(int row) const {
  return row >= 0 && row < rows_.size() ? rows_[row]->titleField : nullptr;
}
QLineEdit* BookmarksForm::pageField(int row) const {
  return row >= 0 && row < rows_.size() ? rows_[row]->pageField : nullptr;
}
QAbstractButton* BookmarksForm::removeButton(int row) const {
  return row >= 0 && row < rows_.size() ? rows_[row]->remove : nullptr;
}

std::optional<int> BookmarksForm::pageCount() const {
  if (!doc_ || !doc_->pdfDocument()) return {};
  return doc_->pdfDocument()->pageCount();
}

void BookmarksForm::recount() {
  countedPages_ = pageCount();
  int invalid = 0;
  for (Row* row : rows_) {
    row->valid = isValid(row->entry(), countedPages_);
    if (!row->valid) ++invalid;
  }
  invalidCount_ = invalid;
  showCount();
}

void BookmarksForm::recheck(Row* row) {
  const bool valid = isValid(row->entry(), countedPages_);
  if (valid == row->valid) return;
  row->valid = valid;
  invalidCount_ += valid ? -1 : 1;
  showCount();
}

void BookmarksForm::showCount() {
  invalid_->setText(invalidCount_ > 0 ? L("bookmarks.invalidPages", invalidCount_) : QString());
  invalid_->setVisible(invalidCount_ > 0);
  refreshRunButton(runButton_);
}

void BookmarksForm::run() {
  if (!doc_ || !doc_->pdfDocument()) return;
  const std::optional<int> pages = pageCount();
  QList<PdfCoreBridge::BookmarkEntry> pairs;
  for (const Row* row : rows_) {
    const Entry entry = row->entry();
    // The rows the count calls invalid never reach the engine: a page 0 or past the end would
    // make an outline entry that leads nowhere.
    if (!isValid(entry, pages)) continue;
    pairs.append({entry.title, uint32_t(*parsePage(entry.page))});
  }
  if (pairs.isEmpty()) return;
  doc_->runBookmarks(pairs);
}

}  // namespace tessary

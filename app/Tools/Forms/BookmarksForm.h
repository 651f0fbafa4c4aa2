// The bookmarks tool's form: rows of a title and the page it leads to, written into the
// document's outline in row order. Rows that cannot become a bookmark are counted under the
// list, and nothing runs until every row is valid.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QUuid>
#include <optional>

#include "Tools/FormPieces.h"
#include "Tools/OptionForm.h"

class QVBoxLayout;

namespace tessary {

class BookmarksForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  // One row as typed; two rows with the same texts are still two rows.
  struct Entry {
    QUuid id;
    QString title;
    QString page;
  };

  explicit BookmarksForm(DocumentModel* doc, QWidget* parent = nullptr);

  // A page as typed, when it is a whole decimal number: an optional single sign, then digits
  // only (no blanks), within 64 bits.
  static std::optional<qint64> parsePage(const QString& text);
  // Whether a row can become a bookmark of a document of `pageCount` pages (none: no document).
  // A title of blanks is a title: nothing is trimmed.
  static bool isValid(const Entry& entry, std::optional<int> pageCount);

  QList<Entry> entries() const;
  int invalidEntryCount() const { return invalidCount_; }
  void addEntry();
  void removeEntry(const QUuid& id);
  // Writes the rows into the document's outline, in order.
  void run();

  int rowCount() const { return int(rows_.size()); }
  QLineEdit* titleField(int row) const;
  QLineEdit* pageField(int row) const;
  QAbstractButton* removeButton(int row) const;
  FormTextButton* addButton() const { return add_; }
  QLabel* invalidLine() const { return invalid_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  class Row;
  Row* appendRow(const QString& title);
  std::optional<int> pageCount() const;
  // Checks every row again (the page count changed, rows came or went) and shows the count.
  void recount();
  // Checks one edited row.
  void recheck(Row* row);
  void showCount();

  QPointer<DocumentModel> doc_;
  QList<Row*> rows_;
  QVBoxLayout* rowColumn_;
  FormTextButton* add_ = nullptr;
  QLabel* invalid_;
  PrimaryActionButton* runButton_ = nullptr;
  int invalidCount_ = 0;
  std::optional<int> countedPages_;
};

}  // namespace tessary

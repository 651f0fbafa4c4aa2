// The find bar of a tab: the query field, the match counter, previous and next, and close. The
// field takes the keyboard when the bar appears.
//
// Its size holds the rounded panel and the room its shadow falls into, with the margins of 12 above
// and 16 at the trailing edge; the window places it in the top trailing corner of the canvas.
#pragma once

#include <QPointer>

#include "Document/DocumentModel.h"
#include "Window/FloatingBar.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace tessary {

class SearchBar : public FloatingBar {
  Q_OBJECT
 public:
  explicit SearchBar(DocumentModel* doc, QWidget* parent = nullptr);
  ~SearchBar() override;

  // The counter's text: blank without a query, the no-match text, or "current of count".
  QString counterText() const;

  QLineEdit* field() const { return field_; }
  QLabel* counter() const { return counter_; }
  QAbstractButton* previousButton() const { return previous_; }
  QAbstractButton* nextButton() const { return next_; }
  QAbstractButton* closeButton() const { return close_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void refresh();
  void retranslate();
  void applyColours();
  void closeSearch();

  QPointer<DocumentModel> doc_;
  QLineEdit* field_;
  QLabel* counter_;
  QAbstractButton* previous_;
  QAbstractButton* next_;
  QAbstractButton* close_;
  bool wasVisible_;
  qsizetype shownMatches_;
};

}  // namespace tessary

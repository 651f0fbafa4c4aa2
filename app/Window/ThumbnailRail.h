// The thumbnail page of the left rail: one row per page with its thumbnail and its position,
// a local page order changed by dragging rows or by the move menu and then applied to the
// document in one step, the document's page selection, and deleting the selected pages.
//
// The rows are items of one list view: only the rows on screen hold a thumbnail slot, so a
// document of thousands of pages costs the rows shown, and a change of one page repaints its
// row alone.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "Document/DocumentModel.h"

class QListView;
class QMenu;
class QAbstractButton;

namespace tessary {

class ThumbnailCache;

class ThumbnailRail : public QWidget {
  Q_OBJECT
 public:
  explicit ThumbnailRail(DocumentModel* doc, QWidget* parent = nullptr);
  ~ThumbnailRail() override;

  // The local order: document page indices (0-based) in the order the rows show them.
  const QList<int>& order() const;
  bool orderChanged() const;
  // Moves the row at position `from` to position `to` and announces it; a move out of range
  // or onto itself does nothing.
  void moveRow(int from, int to);
  // Moves the rows at `positions` so that they land, in their order, before the row now at
  // `dropPosition` (the row count: at the end).
  void moveRows(QList<int> positions, int dropPosition);
  // The move menu of the row at `position`; the caller owns it.
  QMenu* moveMenu(int position, QWidget* parent);
  // Asks to delete the selected pages, when they may be deleted.
  void confirmDeleteSelection();

  QListView* list() const;
  ThumbnailCache& cache() const;
  QAbstractButton* applyButton() const;
  QAbstractButton* cancelOrderButton() const;
  QAbstractButton* clearSelectionButton() const;
  bool applyBarShown() const;
  bool selectionBarShown() const;
  QString selectionText() const;
  // The last text read out to assistive technologies.
  QString lastAnnouncement() const;

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void documentChanged();
  // Marks the row of the page the view is on and brings it into view.
  void followCurrentPage();
  void resetOrder();
  void updateBars();
  void fitBars();
  void announce(const QString& text);
  void selectionFromList();
  void selectionFromDocument();
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessary

// The tab strip of a document window: one tab per document of the workspace in strip order, the
// home, open, undo and new-tab buttons and the all-tabs menu. Tabs are activated by a click,
// closed by their close button, reordered by dragging within the strip and torn off by dragging
// them well above or below it.
#pragma once

#include <QUuid>
#include <QWidget>
#include <memory>

#include "Document/WorkspaceModel.h"

class QAbstractButton;
class QMenu;

namespace tessary {

class TabStrip : public QWidget {
  Q_OBJECT
 public:
  // `barHeight`: the strip's height; `tearOffThreshold`: how far above or below the strip a
  // drag must end to tear its tab off.
  TabStrip(WorkspaceModel* workspace, int barHeight, int tearOffThreshold,
           QWidget* parent = nullptr);
  ~TabStrip() override;

  // The menu of all tabs, the active one checked; the caller owns it.
  QMenu* allTabsMenu(QWidget* parent);
  // Where a tab released at `x` (in the row's unscrolled space) would go among the others.
  int insertionIndex(qreal x, const QUuid& dragging) const;
  // For tests and assistive technologies: a tab's frame in the strip, the row and the buttons.
  QRect tabRect(const QUuid& id) const;
  QWidget* tabRow() const;
  QAbstractButton* homeButton() const;
  QAbstractButton* openButton() const;
  QAbstractButton* undoButton() const;
  QAbstractButton* newTabButton() const;
  bool isDragging() const;
  bool dragWillTearOff() const;

 signals:
  void goHomeRequested();
  void openFileRequested();
  void undoRequested();
  void tearOffRequested(tessary::DocumentModel* tab);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void workspaceChanged();
  void documentsChanged();
  void retranslate();
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessary

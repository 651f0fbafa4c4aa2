// The tab strip of a document window: one tab per document of the workspace in strip order, the
// home, open, undo and new-tab buttons and the all-tabs menu. Tabs are activated by a click,
// closed by their close button, reordered by dragging within the strip and torn off by dragging
// them well above or below it.
#pragma once

#include <QWidget>

#include "Document/WorkspaceModel.h"

namespace tessary {

class TabStrip : public QWidget {
  Q_OBJECT
 public:
  // `barHeight`: the strip's height; `tearOffThreshold`: how far above or below the strip a
  // drag must end to tear its tab off.
  TabStrip(WorkspaceModel* workspace, int barHeight, int tearOffThreshold,
           QWidget* parent = nullptr);
  ~TabStrip() override;

 signals:
  void goHomeRequested();
  void openFileRequested();
  void undoRequested();
  void tearOffRequested(tessary::DocumentModel* tab);
};

}  // namespace tessary

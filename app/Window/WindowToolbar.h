// The toolbar of a document window, acting on the active tab and the tools-panel state:
// annotate, reading mode, print and save at the leading end, the page indicator and the zoom
// group in the middle, the tools-panel toggle at the trailing end. Its buttons carry no
// shortcuts: the window's menu actions own every key.
#pragma once

#include <QPointer>
#include <QToolBar>

#include "Document/DocumentModel.h"
#include "Tools/ToolsPanelState.h"

class QToolButton;
class QMenu;

namespace tessary {

class PageIndicator;
class ZoomField;

class WindowToolbar : public QToolBar {
  Q_OBJECT
 public:
  explicit WindowToolbar(ToolsPanelState* panelState, QWidget* parent = nullptr);
  ~WindowToolbar() override;

  // Follows the active tab from now on.
  void setDocument(DocumentModel* doc);

  QAction* annotateAction() const { return annotate_; }
  QAction* readingModeAction() const { return readingMode_; }
  QAction* panelToggleAction() const { return panelToggle_; }
  QAction* zoomOutAction() const { return zoomOut_; }
  QAction* zoomInAction() const { return zoomIn_; }
  QAction* fitWidthAction() const { return fitWidth_; }
  QAction* fitWindowAction() const { return fitWindow_; }
  QAction* printAction() const { return print_; }
  QToolButton* saveButton() const { return saveButton_; }
  QAction* saveAction() const { return save_; }
  QAction* saveAsAction() const { return saveAs_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void refresh();
  void retint();
  QAction* addEntry(const QString& text, const QString& tooltip);

  QPointer<DocumentModel> doc_;
  QPointer<ToolsPanelState> panelState_;
  QMetaObject::Connection docConnection_;

  QAction* annotate_;
  QAction* readingMode_;
  QAction* panelToggle_;
  QAction* zoomOut_;
  QAction* zoomIn_;
  QAction* fitWidth_;
  QAction* fitWindow_;
  QAction* print_;
  QMenu* saveMenu_;
  QAction* save_;
  QAction* saveAs_;
  QToolButton* saveButton_;
  PageIndicator* pageIndicator_;
  ZoomField* zoomField_;
};

}  // namespace tessary

// The page area of a document window: every tab's content (its canvas, or the home page for a
// tab without a document) kept in one stack with only the active tab's shown, and the floating
// pieces over it: the annotation bar at the top centre, the reading-mode exit capsule and the
// find bar at the top trailing corner, and the status toast at the bottom centre.
#pragma once

#include <QHash>
#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>

#include "Document/WorkspaceModel.h"
#include "Window/AnnotationBar.h"
#include "Window/PdfCanvasView.h"
#include "Window/SearchBar.h"

class QStackedWidget;

namespace tessary {

class HomePage;
class ReadingModeExitCapsule;
class StatusToast;

class WindowDetailArea : public QWidget {
  Q_OBJECT
 public:
  explicit WindowDetailArea(QWidget* parent = nullptr);
  ~WindowDetailArea() override;

  // Gives each tab its layer, made afresh only when the tab gains or loses its document, and
  // shows the active one.
  void showTabs(const QList<WorkspaceModel::Tab>& tabs, DocumentModel* active, bool dropTargeted,
                const std::function<HomePage*()>& makeHome);
  // Where the annotation and find bars live: a widget around this area, so that a bar wider
  // than the pages may reach over the columns beside them. This area itself by default.
  void setBarHost(QWidget* host);

  // Shows the floating pieces that the active tab's state asks for.
  void showOverlays(DocumentModel* active);

  // The canvases by tab, taken out to outlive this area, and given to its successor.
  using Canvases = QHash<QUuid, QPointer<PdfCanvasView>>;
  Canvases takeCanvases();
  void giveCanvases(const Canvases& canvases);

  // The layer shown for a tab (its canvas or home page), if it has one.
  QWidget* layerOf(const QUuid& tab) const;
  QWidget* currentLayer() const;
  AnnotationBar* annotationBar() const { return annotationBar_.data(); }
  SearchBar* searchBar() const { return searchBar_.data(); }
  ReadingModeExitCapsule* exitCapsule() const { return exitCapsule_; }
  StatusToast* statusToast() const { return toast_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Layer {
    QPointer<QWidget> widget;
    bool isCanvas = false;
  };
  void placeOverlays();
  template <typename Piece>
  void retire(QPointer<Piece>& piece);
  QWidget* barHost();
  // The view of `doc`'s pages, which takes the keyboard in its canvas.
  QWidget* pagesOf(DocumentModel* doc) const;

  QStackedWidget* stack_;
  QPointer<QWidget> barHost_;
  QHash<QUuid, Layer> layers_;
  QPointer<AnnotationBar> annotationBar_;
  QPointer<DocumentModel> annotationBarDoc_;
  QPointer<SearchBar> searchBar_;
  QPointer<DocumentModel> searchBarDoc_;
  ReadingModeExitCapsule* exitCapsule_;
  StatusToast* toast_;
};

}  // namespace tessary

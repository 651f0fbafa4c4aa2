#include "Window/WindowDetailArea.h"

#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSet>
#include <QStackedWidget>
#include <algorithm>

#include "DesignSystem.h"
#include "Platform/Desktop.h"
#include "Window/AnnotatingPdfView.h"
#include "Window/AnnotationBar.h"
#include "Window/HomePage.h"
#include "Window/PdfCanvasView.h"
#include "Window/SearchBar.h"
#include "Window/WindowOverlays.h"

namespace tessary {

namespace {

constexpr int kAnnotationBarHitSize = 44;
constexpr int kAnnotationBarTop = 12;
constexpr int kCornerInset = 16;
constexpr int kSearchBarInset = 12;
constexpr int kToastBottom = 16;
constexpr int kEnterMilliseconds = 180;
constexpr int kSlideDistance = 28;
// The least room left between a bar and the sides of the window content.
constexpr int kHostMargin = 8;
// About the room below a floating bar's panel that only its shadow falls into.
constexpr int kBarShadowRoom = 14;

// Moves a piece to `target`, or steers the slide it is in towards it.
void placeAt(QWidget* widget, const QPoint& target) {
  if (auto* slide = widget->findChild<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly);
      slide && slide->state() == QAbstractAnimation::Running) {
    slide->setEndValue(target);
    return;
  }
  widget->move(target);
}

// A bar that appears slides down from above the top edge, easing out.
void slideIn(QWidget* widget) {
  const QPoint target = widget->pos();
  auto* slide = new QPropertyAnimation(widget, "pos", widget);
  slide->setDuration(kEnterMilliseconds);
  slide->setEasingCurve(QEasingCurve::OutCubic);
  slide->setStartValue(QPoint(target.x(), target.y() - kSlideDistance));
  slide->setEndValue(target);
  slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// A floating bar is made after the rest of the window, so Tab would reach it only after every
// other control; its controls follow the pages it floats over instead.
void followInTabOrder(QWidget* pages, QWidget* bar) {
  if (!pages || !(pages->focusPolicy() & Qt::TabFocus)) return;
  QWidget* previous = pages;
  for (QWidget* control : bar->findChildren<QWidget*>()) {
    if (!(control->focusPolicy() & Qt::TabFocus)) continue;
    QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace

WindowDetailArea::WindowDetailArea(QWidget* parent)
    : QWidget(parent),
      stack_(new QStackedWidget(this)),
      exitCapsule_(new ReadingModeExitCapsule(this)),
      toast_(new StatusToast(this)) {
  setObjectName("documentDetailArea");
  setMinimumSize(420, 480);
  exitCapsule_->hide();
  toast_->hide();
  // The floating pieces keep their places when they change size.
  exitCapsule_->installEventFilter(this);
  toast_->installEventFilter(this);
}

WindowDetailArea::~WindowDetailArea() = default;

// A piece that is no longer wanted goes once control has returned to the event loop: the change
// that retires it often comes from one of its own buttons, still running.
template <typename Piece>
void WindowDetailArea::retire(QPointer<Piece>& piece) {
  if (!piece) return;
  stack_->removeWidget(piece);
  piece->hide();
  piece->deleteLater();
  piece = nullptr;
}

QWidget* WindowDetailArea::layerOf(const QUuid& tab) const {
  return layers_.value(tab).widget.data();
}

QWidget* WindowDetailArea::pagesOf(DocumentModel* doc) const {
  auto* canvas = qobject_cast<PdfCanvasView*>(doc ? layerOf(doc->id()) : nullptr);
  return canvas ? canvas->pdfView() : nullptr;
}

QWidget* WindowDetailArea::currentLayer() const { return stack_->currentWidget(); }

void WindowDetailArea::showTabs(const QList<WorkspaceModel::Tab>& tabs, DocumentModel* active,
                                bool dropTargeted, const std::function<HomePage*()>& makeHome) {
  QSet<QUuid> present;
  for (const WorkspaceModel::Tab& tab : tabs) {
    present.insert(tab->id());
    const bool wantsCanvas = bool(tab->pdfDocument());
    Layer& layer = layers_[tab->id()];
    if (layer.widget && layer.isCanvas == wantsCanvas) continue;
    retire(layer.widget);
    layer.isCanvas = wantsCanvas;
    if (wantsCanvas) {
      layer.widget = new PdfCanvasView(tab.get());
    } else {
      layer.widget = makeHome();
    }
    stack_->addWidget(layer.widget);
  }
  for (auto it = layers_.begin(); it != layers_.end();) {
    if (present.contains(it.key()) && it->widget) {
      ++it;
      continue;
    }
    retire(it->widget);
    it = layers_.erase(it);
  }
  if (!active) return;
  QWidget* shown = layerOf(active->id());
  if (shown && stack_->currentWidget() != shown) {
    stack_->setCurrentWidget(shown);
    // The recent files are read again whenever a home page comes to the front.
    if (auto* home = qobject_cast<HomePage*>(shown))
      home->setRecentFiles(platform::RecentDocuments::list());
  }
  for (auto it = layers_.cbegin(); it != layers_.cend(); ++it)
    if (auto* home = qobject_cast<HomePage*>(it->widget.data()))
      home->setDropTargeted(dropTargeted && it.key() == active->id());
}

void WindowDetailArea::showOverlays(DocumentModel* active) {
  const bool hasDocument = active && active->pdfDocument();

  const bool annotating = hasDocument && active->isAnnotating();
  if (annotating && (!annotationBar_ || annotationBarDoc_ != active)) {
    retire(annotationBar_);
    annotationBar_ = new AnnotationBar(active, kAnnotationBarHitSize, barHost());
    annotationBarDoc_ = active;
    annotationBar_->installEventFilter(this);
    followInTabOrder(pagesOf(active), annotationBar_);
  } else if (!annotating && annotationBar_) {
    retire(annotationBar_);
  }

  const bool searching = hasDocument && active->isSearchVisible();
  if (searching && (!searchBar_ || searchBarDoc_ != active)) {
    retire(searchBar_);
    searchBar_ = new SearchBar(active, barHost());
    searchBarDoc_ = active;
    searchBar_->installEventFilter(this);
    followInTabOrder(pagesOf(active), searchBar_);
  } else if (!searching && searchBar_) {
    retire(searchBar_);
  }

  exitCapsule_->setVisible(hasDocument && active->isReadingMode());
  toast_->setState(active ? active->statusMessage() : ToolRunState::idle());
  const bool barIsNew = annotationBar_ && annotationBar_->isHidden();
  const bool findIsNew = searchBar_ && searchBar_->isHidden();
  if (annotationBar_) annotationBar_->show();
  if (searchBar_) searchBar_->show();
  placeOverlays();
  if (barIsNew && isVisible()) slideIn(annotationBar_);
  if (findIsNew && isVisible()) slideIn(searchBar_);
}

WindowDetailArea::Canvases WindowDetailArea::takeCanvases() {
  Canvases canvases;
  for (auto it = layers_.begin(); it != layers_.end(); ++it) {
    if (!it->isCanvas || !it->widget) continue;
    auto* canvas = static_cast<PdfCanvasView*>(it->widget.data());
    stack_->removeWidget(canvas);
    canvas->hide();
    canvas->setParent(nullptr);
    canvases.insert(it.key(), canvas);
    it->widget = nullptr;
  }
  return canvases;
}

void WindowDetailArea::giveCanvases(const Canvases& canvases) {
  for (auto it = canvases.cbegin(); it != canvases.cend(); ++it) {
    if (!it.value()) continue;
    Layer& layer = layers_[it.key()];
    if (layer.widget) {
      // This area made its own canvas meanwhile; the old one goes.
      delete it.value().data();
      continue;
    }
    layer.widget = it.value().data();
    layer.isCanvas = true;
    stack_->addWidget(it.value().data());
  }
}

void WindowDetailArea::placeOverlays() {
  const QRect area = rect();
  stack_->setGeometry(area);
  const bool rtl = isRightToLeft();
  auto topTrailing = [&](QWidget* widget, int inset) {
    const QSize size = widget->size();
    const int x = rtl ? area.left() + inset : area.right() - inset - size.width() + 1;
    placeAt(widget, QPoint(x, area.top() + inset));
  };
  // The bars may reach over the columns beside the pages when the pages are narrower.
  QWidget* host = barHost();
  const QRect areaInHost(mapTo(host, QPoint(0, 0)), size());
  auto fitInHost = [&](QWidget* bar) {
    const QSize hint = bar->sizeHint();
    const QSize size(std::min(hint.width(), host->width() - 2 * kHostMargin), hint.height());
    bar->resize(size);
    return size;
  };
  auto clampX = [&](int x, int width) {
    return std::clamp(x, kHostMargin, std::max(kHostMargin, host->width() - kHostMargin - width));
  };
  QRect annotationTarget;
  if (annotationBar_) {
    const QSize size = fitInHost(annotationBar_);
    annotationTarget =
        QRect(QPoint(clampX(areaInHost.center().x() - size.width() / 2, size.width()),
                     areaInHost.top() + kAnnotationBarTop),
              size);
    placeAt(annotationBar_, annotationTarget.topLeft());
    annotationBar_->raise();
  }
  exitCapsule_->resize(exitCapsule_->sizeHint());
  topTrailing(exitCapsule_, kCornerInset);
  exitCapsule_->raise();
  if (searchBar_) {
    const QSize size = fitInHost(searchBar_);
    const int x = rtl ? areaInHost.left() + kSearchBarInset
                      : areaInHost.right() - kSearchBarInset - size.width() + 1;
    QRect target(QPoint(clampX(x, size.width()), areaInHost.top() + kSearchBarInset), size);
    // Where the pages are too narrow for both bars side by side, the find bar goes below the
    // annotation bar rather than over its controls; only their shadows' room may overlap.
    if (annotationBar_ && target.adjusted(0, 0, 0, -kBarShadowRoom)
                              .intersects(annotationTarget.adjusted(0, 0, 0, -kBarShadowRoom)))
      target.moveTop(annotationTarget.bottom() + 1 - kBarShadowRoom - 6);
    placeAt(searchBar_, target.topLeft());
    searchBar_->raise();
  }
  toast_->setMaximumTextWidth(area.width() - 2 * kCornerInset - 60);
  const QSize toastSize = toast_->sizeHint();
  toast_->resize(toastSize);
  toast_->move(area.center().x() - toastSize.width() / 2,
               area.bottom() - kToastBottom - toastSize.height() + 1);
  toast_->raise();
}

void WindowDetailArea::setBarHost(QWidget* host) { barHost_ = host; }

QWidget* WindowDetailArea::barHost() {
  return barHost_ && barHost_->isAncestorOf(this) ? barHost_.data() : this;
}

void WindowDetailArea::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange) placeOverlays();
}

void WindowDetailArea::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  placeOverlays();
}

void WindowDetailArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeOverlays();
}

void WindowDetailArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), TYColor::color(TYColor::Token::pageBackground));
}

bool WindowDetailArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
    // Placed after the piece has taken its new size.
    QMetaObject::invokeMethod(this, &WindowDetailArea::placeOverlays, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tessary

#include "Window/TabStrip.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Window/FloatingBar.h"

namespace tessary {

namespace {

using Token = TYColor::Token;

constexpr qreal kCorner = 9;
constexpr int kTabSpacing = 4;
constexpr int kRowInset = 8;
constexpr int kTabMinWidth = 120;
constexpr int kTabMaxWidth = 210;
constexpr int kDragStart = 6;
constexpr int kCloseSquare = 24;

QString tabTitle(const DocumentModel& doc) {
  if (!doc.pdfDocument()) return L("Inicio");
  if (!doc.fileURL()) return L("Sin título");
  return doc.displayName();
}

const char* tabIcon(const DocumentModel& doc) {
  return doc.pdfDocument() ? "doc.text" : "house.fill";
}

QFont titleFont(bool active) {
  return TYFont::system(12.5, active ? QFont::DemiBold : QFont::Normal);
}

// A rectangle rounded at its two top corners only.
QPainterPath topShape(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.moveTo(rect.bottomLeft());
  path.lineTo(rect.left(), rect.top() + radius);
  path.arcTo(QRectF(rect.left(), rect.top(), 2 * radius, 2 * radius), 180, -90);
  path.lineTo(rect.right() - radius, rect.top());
  path.arcTo(QRectF(rect.right() - 2 * radius, rect.top(), 2 * radius, 2 * radius), 90, -90);
  path.lineTo(rect.bottomRight());
  path.closeSubpath();
  return path;
}

// A soft shadow of `path`, drawn as a few widening rims of falling opacity.
void drawShadow(QPainter& painter, const QPainterPath& path, qreal opacity, qreal radius,
                QPointF offset) {
  painter.save();
  painter.translate(offset);
  const int steps = std::max(2, int(radius));
  for (int i = steps; i >= 1; --i) {
    QColor shade(0, 0, 0, int(255 * opacity / steps));
    QPen pen(shade, 2.0 * i * radius / steps);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  painter.restore();
}

// A glyph button in a rounded square that lights up under the pointer.
class GlyphButton : public QAbstractButton {
 public:
  GlyphButton(const char* symbol, QSize area, QSize square, int glyph, QWidget* parent)
      : QAbstractButton(parent), symbol_(symbol), area_(area), square_(square), glyph_(glyph) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(area);
    setCursor(Qt::ArrowCursor);
  }
  QSize sizeHint() const override { return area_; }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    // The ring shows where the keyboard is, not where a click went.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hot = isEnabled() && (underMouse() || isDown());
    const QRectF square(
        QPointF((width() - square_.width()) / 2.0, (height() - square_.height()) / 2.0),
        QSizeF(square_));
    if (hot) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(TYColor::color(Token::surface));
      painter.drawRoundedRect(square, 8, 8);
    }
    if (hasFocus() && keyboardFocus_) {
      painter.setPen(QPen(TYColor::color(Token::primary), 1.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(square.adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
    }
    QColor ink = TYColor::color(hot ? Token::textDefault : Token::textMuted);
    if (!isEnabled()) ink.setAlphaF(0.4);
    const QPixmap pixmap = TYIcon::pixmap(symbol_, glyph_, ink, devicePixelRatioF());
    painter.drawPixmap(
        QPointF(square.center().x() - glyph_ / 2.0, square.center().y() - glyph_ / 2.0), pixmap);
  }

 private:
  QString symbol_;
  bool keyboardFocus_ = false;
  QSize area_;
  QSize square_;
  int glyph_;
};

}  // namespace

// ---- the row of tabs ------------------------------------------------------------------------

class TabStripRow : public QWidget {
 public:
  TabStripRow(TabStrip* strip, WorkspaceModel* workspace, int barHeight, int threshold)
      : QWidget(strip),
        strip_(strip),
        workspace_(workspace),
        barHeight_(barHeight),
        threshold_(threshold) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(barHeight);
  }

  struct Drag {
    QUuid id;
    qreal translation = 0;
    bool willTearOff = false;
  };

  // Frames in the row's own space (before scrolling, leading edge first), by tab id.
  QHash<QUuid, QRectF> frames;
  std::optional<Drag> drag;

  void relayout() {
    frames.clear();
    qreal x = kRowInset;
    for (const auto& tab : tabs()) {
      const bool active = tab->id() == activeID();
      const qreal width = tabWidth(*tab, active);
      frames.insert(tab->id(), QRectF(x, 0, width, barHeight_));
      x += width + kTabSpacing;
    }
    contentWidth_ = x - kTabSpacing + kRowInset;
    clampOffset();
    update();
  }

  void revealActive() {
    const QRectF frame = frames.value(activeID());
    if (frame.isNull()) return;
    if (frame.left() - offset_ < 0) offset_ = frame.left() - kRowInset;
    if (frame.right() - offset_ > width()) offset_ = frame.right() + kRowInset - width();
    clampOffset();
    update();
  }

  int insertionIndex(qreal x, const QUuid& dragging) const {
    int count = 0;
    for (const auto& tab : tabs()) {
      if (tab->id() == dragging) continue;
      auto frame = frames.find(tab->id());
      if (frame == frames.end()) continue;
      if (x > frame->center().x()) {
        ++count;
      } else {
        break;
      }
    }
    return count;
  }

  // A tab's frame as drawn in this widget.
  QRect visualFrame(const QUuid& id) const { return toVisual(frames.value(id)).toRect(); }

  WorkspaceModel* workspace() const { return workspace_.data(); }
  const QList<WorkspaceModel::Tab>& tabs() const {
    static const QList<WorkspaceModel::Tab> none;
    return workspace_ ? workspace_->tabs() : none;
  }
  QUuid activeID() const { return workspace_ ? workspace_->activeID() : QUuid(); }
  TabStrip* strip() const { return strip_; }
  WorkspaceModel::Tab tabById(const QUuid& id) const {
    for (const auto& tab : tabs())
      if (tab->id() == id) return tab;
    return nullptr;
  }
  static QString titleOf(const DocumentModel& doc) { return tabTitle(doc); }

  QSize sizeHint() const override { return {int(contentWidth_), barHeight_}; }
  QSize minimumSizeHint() const override { return {kTabMinWidth + 2 * kRowInset, barHeight_}; }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const Hit hit = hitAt(help->pos());
      if (hit.tab) {
        // A file name is outside text: shown as it is, never read as markup.
        QString tip = QStringLiteral("<p style='white-space:pre'>%1</p>")
                          .arg(tabTitle(*hit.tab).toHtmlEscaped());
        if (hit.onClose)
          tip = L("tab.close");
        else if (hit.onDot)
          tip = L("tab.a11y.modified");
        QToolTip::showText(help->globalPos(), tip, this);
      } else {
        QToolTip::hideText();
      }
      return true;
    }
    if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave) {
      hovered_ = {};
      closeHover_ = false;
      update();
    }
    return QWidget::event(event);
  }

  void resizeEvent(QResizeEvent*) override { relayout(); }

  void wheelEvent(QWheelEvent* event) override {
    const QPoint delta = event->angleDelta();
    const int step = delta.x() != 0 ? delta.x() : delta.y();
    offset_ -= step / 2.0;
    clampOffset();
    update();
    event->accept();
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const Hit hit = hitAt(event->position().toPoint());
    press_ = hit.tab ? std::optional<QUuid>(hit.tab->id()) : std::nullopt;
    pressOnClose_ = hit.onClose;
    pressPos_ = event->position();
    drag.reset();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    const QPointF at = event->position();
    if ((event->buttons() & Qt::LeftButton) && press_ && !pressOnClose_) {
      if (!drag && (at - pressPos_).manhattanLength() < kDragStart) return;
      const qreal y = at.y();
      qreal translation = at.x() - pressPos_.x();
      if (isRightToLeft()) translation = -translation;
      drag = Drag{*press_, translation, y > barHeight_ + threshold_ || y < -threshold_};
      update();
      return;
    }
    const Hit hit = hitAt(at.toPoint());
    const QUuid id = hit.tab ? hit.tab->id() : QUuid();
    if (id != hovered_ || hit.onClose != closeHover_) {
      hovered_ = id;
      closeHover_ = hit.onClose;
      update();
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const std::optional<QUuid> pressed = press_;
    press_.reset();
    const QPointF at = event->position();
    if (drag) {
      const QUuid id = drag->id;
      drag.reset();
      update();
      // The release point decides, not the last move.
      if (at.y() < -threshold_ || at.y() > barHeight_ + threshold_) {
        if (WorkspaceModel::Tab tab = tabById(id)) emit strip_->tearOffRequested(tab.get());
      } else {
        if (workspace_) workspace_->moveTab(id, insertionIndex(logicalX(at.x()), id));
      }
      return;
    }
    if (!pressed) return;
    const Hit hit = hitAt(at.toPoint());
    if (!hit.tab || hit.tab->id() != *pressed) return;
    if (pressOnClose_ && hit.onClose) {
      // Holds the tab across the question about unsaved changes.
      WorkspaceModel::Tab tab = tabById(*pressed);
      if (tab && workspace_) workspace_->closeTab(tab.get());
      return;
    }
    if (workspace_) workspace_->activate(*pressed);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    WorkspaceModel::Tab dragged;
    for (const auto& tab : tabs()) {
      if (drag && tab->id() == drag->id) {
        dragged = tab;
        continue;
      }
      paintTab(painter, *tab);
    }
    if (dragged) paintTab(painter, *dragged);
  }

 private:
  struct Hit {
    DocumentModel* tab = nullptr;
    bool onClose = false;
    bool onDot = false;
  };

  qreal tabWidth(const DocumentModel& doc, bool active) const {
    const qreal title = QFontMetricsF(titleFont(active)).horizontalAdvance(tabTitle(doc));
    qreal width = 11 + 13 + 7 + title + 7 + 4 + 7 + kCloseSquare + 7;
    if (doc.isModified()) width += 6 + 7;
    return std::clamp<qreal>(std::ceil(width), kTabMinWidth, kTabMaxWidth);
  }

  void clampOffset() {
    offset_ = std::clamp<qreal>(offset_, 0, std::max<qreal>(0, contentWidth_ - width()));
  }

  // Row space to widget space: scrolled, and mirrored in right-to-left layouts.
  QRectF toVisual(const QRectF& rect) const {
    QRectF shifted = rect.translated(-offset_, 0);
    if (isRightToLeft())
      shifted = QRectF(width() - shifted.right(), shifted.top(), shifted.width(), shifted.height());
    return shifted;
  }
  qreal logicalX(qreal x) const { return (isRightToLeft() ? width() - x : x) + offset_; }

  // The parts of one tab in row space.
  struct Geometry {
    QRectF frame, icon, title, dot, close;
  };
  Geometry geometryOf(const DocumentModel& doc, const QRectF& frame) const {
    Geometry g;
    g.frame = frame;
    const qreal mid = frame.center().y();
    g.close = QRectF(frame.right() - 7 - kCloseSquare, mid - kCloseSquare / 2.0, kCloseSquare,
                     kCloseSquare);
    g.icon = QRectF(frame.left() + 11, mid - 6.5, 13, 13);
    qreal titleEnd = g.close.left() - 7 - 4;
    if (doc.isModified()) {
      g.dot = QRectF(g.close.left() - 7 - 6, mid - 3, 6, 6);
      titleEnd = g.dot.left() - 4;
    }
    const qreal titleStart = g.icon.right() + 7;
    g.title =
        QRectF(titleStart, frame.top(), std::max<qreal>(0, titleEnd - titleStart), frame.height());
    return g;
  }

  Hit hitAt(const QPoint& point) const {
    Hit hit;
    const qreal x = logicalX(point.x());
    for (const auto& tab : tabs()) {
      auto frame = frames.find(tab->id());
      if (frame == frames.end()) continue;
      if (x < frame->left() || x > frame->right() || point.y() < 0 || point.y() > height())
        continue;
      hit.tab = tab.get();
      const Geometry g = geometryOf(*tab, *frame);
      const QPointF logical(x, point.y());
      // The pointer is over this tab, so its close button shows.
      hit.onClose = g.close.contains(logical);
      hit.onDot = tab->isModified() && g.dot.adjusted(-3, -3, 3, 3).contains(logical);
      return hit;
    }
    return hit;
  }

  void paintTab(QPainter& painter, const DocumentModel& doc) {
    const QRectF frame = frames.value(doc.id());
    if (frame.isNull()) return;
    const bool active = doc.id() == activeID();
    const bool hovering = doc.id() == hovered_;
    const bool dragging = drag && drag->id == doc.id();
    const Geometry g = geometryOf(doc, frame);

    painter.save();
    QRectF visualFrame = toVisual(frame);
    if (dragging) {
      const qreal dx = isRightToLeft() ? -drag->translation : drag->translation;
      painter.translate(dx, 0);
      painter.translate(visualFrame.center());
      painter.scale(1.03, 1.03);
      painter.translate(-visualFrame.center());
      if (drag->willTearOff) painter.setOpacity(0.5);
    }
    const QPainterPath shape = topShape(visualFrame, kCorner);
    if (dragging) drawShadow(painter, shape, 0.22, 8, QPointF(0, 2));
    if (active) {
      if (!dragging) drawShadow(painter, shape, 0.1, 3, QPointF(0, -1));
      painter.fillPath(shape, TYColor::color(Token::surface));
      painter.save();
      painter.setClipPath(shape);
      painter.fillRect(QRectF(visualFrame.left(), visualFrame.top(), visualFrame.width(), 2),
                       TYColor::color(Token::primary));
      painter.restore();
    } else if (hovering || dragging) {
      QColor fill = TYColor::color(Token::surface);
      fill.setAlphaF(dragging ? 1.0 : 0.55);
      painter.fillPath(shape, fill);
    }

    const QRectF icon = toVisual(g.icon);
    painter.drawPixmap(
        icon.topLeft(),
        TYIcon::pixmap(tabIcon(doc), 13, TYColor::color(active ? Token::primary : Token::textMuted),
                       devicePixelRatioF()));

    const QFont font = titleFont(active);
    painter.setFont(font);
    painter.setPen(TYColor::color(active ? Token::textDefault : Token::textMuted));
    const QRectF title = toVisual(g.title);
    const QString shown =
        QFontMetrics(font).elidedText(tabTitle(doc), Qt::ElideMiddle, int(title.width()));
    // A file name reads in its own direction; it stands at the tab's leading edge.
    QTextOption text(Qt::AlignVCenter | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
    text.setTextDirection(tabTitle(doc).isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    text.setWrapMode(QTextOption::NoWrap);
    painter.drawText(title, shown, text);

    if (doc.isModified()) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(TYColor::color(Token::primary));
      painter.drawEllipse(toVisual(g.dot));
    }

    if (active || hovering) {
      const QRectF close = toVisual(g.close);
      const bool hot = hovering && closeHover_;
      if (hot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(TYColor::color(Token::borderStrong));
        painter.drawEllipse(QRectF(close.center() - QPointF(10, 10), QSizeF(20, 20)));
      }
      const int glyph = 10;
      painter.drawPixmap(close.center() - QPointF(glyph / 2.0, glyph / 2.0),
                         TYIcon::pixmap("xmark", glyph,
                                        TYColor::color(hot ? Token::textDefault : Token::textMuted),
                                        devicePixelRatioF()));
    }
    painter.restore();
  }

  TabStrip* strip_;
  // The strip may outlive the window's workspace by a moment while the window goes.
  QPointer<WorkspaceModel> workspace_;
  int barHeight_;
  int threshold_;
  qreal contentWidth_ = 0;
  qreal offset_ = 0;
  QUuid hovered_;
  bool closeHover_ = false;
  std::optional<QUuid> press_;
  bool pressOnClose_ = false;
  QPointF pressPos_;
};

// ---- assistive technologies -----------------------------------------------------------------

namespace {

// One tab for assistive technologies: its title, whether it is active or modified, and the
// actions select, close and move to a new window.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(TabStripRow* row, QUuid id) : row_(row), id_(id) {}

  bool isValid() const override { return row_ && row_->tabById(id_); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return row_ ? row_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return row_ ? QAccessible::queryAccessibleInterface(row_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QRect rect() const override {
    if (!row_) return {};
    const QRect frame = row_->visualFrame(id_);
    return QRect(row_->mapToGlobal(frame.topLeft()), frame.size());
  }
  QString text(QAccessible::Text kind) const override {
    WorkspaceModel::Tab tab = row_ ? row_->tabById(id_) : nullptr;
    if (!tab) return {};
    if (kind == QAccessible::Name) return TabStripRow::titleOf(*tab);
    if (kind == QAccessible::Value) {
      QStringList parts;
      if (row_->activeID() == id_) parts << L("tab.a11y.active");
      if (tab->isModified()) parts << L("tab.a11y.modified");
      return parts.join(QStringLiteral(", "));
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.selected = row_ && row_->activeID() == id_;
    state.invisible = !row_ || !row_->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    return {pressAction(), L("tab.close"), L("tab.tearOff")};
  }
  QString localizedActionDescription(const QString& name) const override {
    if (name == L("tab.close")) return L("tab.close.named", text(QAccessible::Name));
    return name;
  }
  void doAction(const QString& name) override {
    WorkspaceModel::Tab tab = row_ ? row_->tabById(id_) : nullptr;
    if (!tab) return;
    if (name == pressAction())
      row_->workspace()->activate(id_);
    else if (name == L("tab.close"))
      row_->workspace()->closeTab(tab.get());
    else if (name == L("tab.tearOff"))
      emit row_->strip()->tearOffRequested(tab.get());
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<TabStripRow> row_;
  QUuid id_;
};

class TabRowAccessible : public QAccessibleWidget {
 public:
  explicit TabRowAccessible(TabStripRow* row)
      : QAccessibleWidget(row, QAccessible::PageTabList), row_(row) {}
  ~TabRowAccessible() override {
    for (QAccessible::Id id : std::as_const(children_)) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return int(row_->tabs().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto& tabs = row_->tabs();
    if (index < 0 || index >= tabs.size()) return nullptr;
    const QUuid id = tabs[index]->id();
    auto found = children_.find(id);
    if (found != children_.end()) return QAccessible::accessibleInterface(*found);
    auto* tab = new TabAccessible(row_, id);
    children_.insert(id, QAccessible::registerAccessibleInterface(tab));
    return tab;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? L("tab.all") : QAccessibleWidget::text(kind);
  }

 private:
  TabStripRow* row_;
  mutable QHash<QUuid, QAccessible::Id> children_;
};

QAccessibleInterface* tabRowFactory(const QString&, QObject* object) {
  if (auto* row = dynamic_cast<TabStripRow*>(object)) return new TabRowAccessible(row);
  return nullptr;
}

}  // namespace

// ---- the strip ------------------------------------------------------------------------------

struct TabStrip::Parts {
  QPointer<WorkspaceModel> workspace;
  int barHeight = 40;
  GlyphButton* home = nullptr;
  GlyphButton* open = nullptr;
  GlyphButton* undo = nullptr;
  GlyphButton* newTab = nullptr;
  GlyphButton* allTabs = nullptr;
  TabStripRow* row = nullptr;
  QList<QMetaObject::Connection> tabConnections;
  QUuid shownActive;
  QStringList shownTabs;
};

TabStrip::TabStrip(WorkspaceModel* workspace, int barHeight, int tearOffThreshold, QWidget* parent)
    : QWidget(parent), parts_(std::make_unique<Parts>()) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(tabRowFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  parts_->workspace = workspace;
  parts_->barHeight = barHeight;
  setFixedHeight(barHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 0, 0, 0);
  row->setSpacing(0);
  parts_->home = new GlyphButton("house", {44, 40}, {30, 30}, 15, this);
  parts_->open = new GlyphButton("folder", {44, 40}, {30, 30}, 15, this);
  parts_->undo = new GlyphButton("arrow.uturn.backward", {44, 40}, {30, 30}, 15, this);
  // The 44-point click areas overlap their neighbours' margins; the squares stand 2 apart.
  row->addWidget(parts_->home);
  row->addSpacing(-12);
  row->addWidget(parts_->open);
  row->addSpacing(-12);
  row->addWidget(parts_->undo);
  row->addSpacing(6 - 7);
  row->addWidget(new BarRule(20, 2, this), 0, Qt::AlignVCenter);
  parts_->row = new TabStripRow(this, workspace, barHeight, tearOffThreshold);
  row->addWidget(parts_->row, 1, Qt::AlignBottom);
  row->addSpacing(4);
  parts_->newTab = new GlyphButton("plus", {44, 40}, {30, 30}, 15, this);
  row->addWidget(parts_->newTab);
  parts_->allTabs = new GlyphButton("chevron.down", {34, 40}, {26, 30}, 13, this);
  row->addWidget(parts_->allTabs);
  row->addSpacing(4);

  connect(parts_->home, &QAbstractButton::clicked, this, &TabStrip::goHomeRequested);
  connect(parts_->open, &QAbstractButton::clicked, this, &TabStrip::openFileRequested);
  connect(parts_->undo, &QAbstractButton::clicked, this, &TabStrip::undoRequested);
  connect(parts_->newTab, &QAbstractButton::clicked, this, [this] {
    if (parts_->workspace) parts_->workspace->newTab();
  });
  connect(parts_->allTabs, &QAbstractButton::clicked, this, [this] {
    std::unique_ptr<QMenu> menu(allTabsMenu(this));
    const QPoint below = parts_->allTabs->mapToGlobal(
        QPoint(layoutDirection() == Qt::RightToLeft ? 0 : parts_->allTabs->width(),
               parts_->allTabs->height()));
    menu->exec(below -
               QPoint(layoutDirection() == Qt::RightToLeft ? 0 : menu->sizeHint().width(), 0));
  });

  connect(workspace, &WorkspaceModel::changed, this, &TabStrip::workspaceChanged);
  connect(&L10n::shared(), &L10n::languageChanged, this, [this] { retranslate(); });
  retranslate();
  workspaceChanged();
}

TabStrip::~TabStrip() {
  for (const auto& connection : parts_->tabConnections) QObject::disconnect(connection);
}

void TabStrip::retranslate() {
  auto set = [](QAbstractButton* button, const QString& label, const QString& help) {
    button->setAccessibleName(label);
    button->setToolTip(help);
  };
  set(parts_->home, L("Inicio"), L("Volver al inicio"));
  set(parts_->open, L("Abrir"), L("Abrir un PDF"));
  set(parts_->undo, L("Deshacer"), L("Deshacer el último cambio"));
  const QString shortcut = QKeySequence(Qt::CTRL | Qt::Key_T).toString(QKeySequence::NativeText);
  set(parts_->newTab, L("tab.new"), L("tab.new") + QStringLiteral(" (") + shortcut + ')');
  set(parts_->allTabs, L("tab.all"), L("tab.all"));
  parts_->shownTabs.clear();
  documentsChanged();
}

void TabStrip::workspaceChanged() {
  WorkspaceModel* workspace = parts_->workspace.data();
  if (!workspace) return;
  for (const auto& connection : parts_->tabConnections) QObject::disconnect(connection);
  parts_->tabConnections.clear();
  for (const auto& tab : workspace->tabs())
    parts_->tabConnections << connect(tab.get(), &DocumentModel::changed, this,
                                      &TabStrip::documentsChanged);
  documentsChanged();
  if (workspace->activeID() != parts_->shownActive) {
    parts_->shownActive = workspace->activeID();
    parts_->row->revealActive();
  }
}

void TabStrip::documentsChanged() {
  WorkspaceModel* workspace = parts_->workspace.data();
  if (!workspace) return;
  DocumentModel* active = workspace->active();
  parts_->home->setEnabled(active && active->pdfDocument());
  parts_->undo->setEnabled(active && active->canUndo() && !active->isBusy());
  // Documents change often (every page turned); the tabs are laid out again only when what
  // they show did.
  QStringList shown{workspace->activeID().toString()};
  for (const auto& tab : workspace->tabs())
    shown << tab->id().toString() + (tab->isModified() ? '*' : ' ') + tabTitle(*tab);
  if (shown == parts_->shownTabs) return;
  parts_->shownTabs = shown;
  parts_->row->relayout();
}

QMenu* TabStrip::allTabsMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  WorkspaceModel* workspace = parts_->workspace.data();
  if (!workspace) return menu;
  for (const auto& tab : workspace->tabs()) {
    QString title = tab->pdfDocument() ? tab->displayName() : L("Inicio");
    if (tab->isModified()) title += QStringLiteral("  •");
    // Outside text: an ampersand is shown, not taken as a mnemonic.
    title.replace('&', QStringLiteral("&&"));
    QAction* action =
        menu->addAction(TYIcon::icon(tabIcon(*tab), TYColor::color(Token::textMuted)), title);
    action->setCheckable(true);
    action->setChecked(tab->id() == workspace->activeID());
    group->addAction(action);
    const QUuid id = tab->id();
    connect(action, &QAction::triggered, this, [this, id] {
      if (parts_->workspace) parts_->workspace->activate(id);
    });
  }
  return menu;
}

int TabStrip::insertionIndex(qreal x, const QUuid& dragging) const {
  return parts_->row->insertionIndex(x, dragging);
}

QRect TabStrip::tabRect(const QUuid& id) const {
  return parts_->row->visualFrame(id).translated(parts_->row->pos());
}

QWidget* TabStrip::tabRow() const { return parts_->row; }
QAbstractButton* TabStrip::homeButton() const { return parts_->home; }
QAbstractButton* TabStrip::openButton() const { return parts_->open; }
QAbstractButton* TabStrip::undoButton() const { return parts_->undo; }
QAbstractButton* TabStrip::newTabButton() const { return parts_->newTab; }
bool TabStrip::isDragging() const { return parts_->row->drag.has_value(); }
bool TabStrip::dragWillTearOff() const {
  return parts_->row->drag && parts_->row->drag->willTearOff;
}

void TabStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), TYColor::color(Token::surface2));
  painter.fillRect(QRect(0, height() - 1, width(), 1), TYColor::color(Token::border));
}

}  // namespace tessary

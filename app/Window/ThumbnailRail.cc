#include "Window/ThumbnailRail.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_map>

#include "DesignSystem.h"
#include "Document/ThumbnailCache.h"
#include "Localization/L10n.h"
#include "Platform/Alerts.h"
#include "Tools/ToolChrome.h"

namespace tessary {

namespace {

using Token = TYColor::Token;

constexpr int kCellHeight = 130;
constexpr int kRowPadding = 4;
constexpr int kNumberGap = 6;
constexpr int kSideInset = 10;
constexpr int kCellRadius = 11;
// Rows kept holding their slot beyond those on screen, so a short scroll back finds them.
constexpr int kHeldMargin = 4;

QFont numberFont() { return TYFont::system(11, QFont::Medium, TYFont::Design::tabular); }

int rowHeight() {
  return kRowPadding + kCellHeight + kNumberGap + QFontMetrics(numberFont()).height() + kRowPadding;
}

enum Role { ImageRole = Qt::UserRole + 1, PageRole, CurrentRole };

// The rows: the local order over the cache's slots. A row holds its page's slot only while it
// is painted; each slot's arrival repaints the one row that shows it.
class PageListModel : public QAbstractListModel {
 public:
  PageListModel(ThumbnailCache& cache, QObject* parent)
      : QAbstractListModel(parent), cache_(cache) {}

  QList<int> order;
  // position of each page in `order`
  std::vector<int> positionOf;
  // `order` is 0, 1, 2, …: known when it is set, not counted on every change of the document.
  bool isIdentity = true;
  // The page the document view is on; marked in its row.
  int currentPage = -1;

  void setOrder(QList<int> newOrder) {
    if (newOrder.size() != order.size()) {
      beginResetModel();
      order = std::move(newOrder);
      reindex();
      endResetModel();
      return;
    }
    if (newOrder == order) return;
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    std::vector<int> pageAt;
    pageAt.reserve(before.size());
    for (const QModelIndex& index : before) pageAt.push_back(order.value(index.row(), -1));
    order = std::move(newOrder);
    reindex();
    for (size_t i = 0; i < pageAt.size(); ++i)
      after << (pageAt[i] >= 0 ? index(positionOf[size_t(pageAt[i])]) : QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged();
  }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : int(order.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= order.size()) return {};
    const int page = order[index.row()];
    switch (role) {
      case PageRole:
        return page;
      case CurrentRole:
        return page == currentPage;
      case ImageRole:
        return const_cast<PageListModel*>(this)->hold(page)->image();
      case Qt::DisplayRole: {
        // In the interface language's digits, as every other number.
        QLocale locale = L10n::shared().locale();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(index.row() + 1);
      }
      case Qt::AccessibleTextRole:
        return L("rail.pageLabel", index.row() + 1, int(order.size()));
      default:
        return {};
    }
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

  // Lets go of the slots of rows away from positions first..last.
  void release(int first, int last) {
    for (auto it = held_.begin(); it != held_.end();) {
      const int position = positionAt(it->first);
      if (position < first - kHeldMargin || position > last + kHeldMargin) {
        QObject::disconnect(it->second.connection);
        it = held_.erase(it);
      } else {
        ++it;
      }
    }
  }
  void releaseAll() {
    for (auto& entry : held_) QObject::disconnect(entry.second.connection);
    held_.clear();
  }
  int heldCount() const { return int(held_.size()); }
  int positionAt(int page) const {
    return page >= 0 && size_t(page) < positionOf.size() ? positionOf[size_t(page)] : -1;
  }

 private:
  struct Held {
    std::shared_ptr<ThumbnailSlot> slot;
    QMetaObject::Connection connection;
  };

  void reindex() {
    positionOf.assign(size_t(order.size()), -1);
    isIdentity = true;
    for (qsizetype i = 0; i < order.size(); ++i) {
      if (order[i] >= 0 && order[i] < order.size()) positionOf[size_t(order[i])] = int(i);
      if (order[i] != i) isIdentity = false;
    }
  }

  ThumbnailSlot* hold(int page) {
    auto found = held_.find(page);
    if (found != held_.end()) return found->second.slot.get();
    std::shared_ptr<ThumbnailSlot> slot = cache_.slot(page);
    ThumbnailSlot* raw = slot.get();
    Held held{std::move(slot), {}};
    held.connection = QObject::connect(raw, &ThumbnailSlot::imageChanged, this, [this, page] {
      const int position = positionAt(page);
      if (position >= 0) emit dataChanged(index(position), index(position), {ImageRole});
    });
    held_.emplace(page, std::move(held));
    return raw;
  }

  ThumbnailCache& cache_;
  std::unordered_map<int, Held> held_;
};

class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(QObject* parent, const QElapsedTimer& clock)
      : QStyledItemDelegate(parent), clock_(clock) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {120, rowHeight()};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF row = QRectF(option.rect).adjusted(kSideInset - 4, 1, -(kSideInset - 4), -1);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
      QColor fill = TYColor::color(Token::primary);
      fill.setAlphaF(0.16);
      painter->setPen(Qt::NoPen);
      painter->setBrush(fill);
      painter->drawRoundedRect(row, kCellRadius + 3, kCellRadius + 3);
    }
    const QRectF cell(option.rect.left() + kSideInset, option.rect.top() + kRowPadding,
                      option.rect.width() - 2 * kSideInset, kCellHeight);
    // The page the view is on has a stronger frame than a selected one.
    const bool current = index.data(CurrentRole).toBool();
    const qreal frame = current ? 2 : 1;
    painter->setBrush(TYColor::color(Token::surface2));
    painter->setPen(
        QPen(selected || current ? TYColor::color(Token::primary) : TYColor::color(Token::border),
             frame));
    painter->drawRoundedRect(cell.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2),
                             kCellRadius, kCellRadius);

    const QImage image = index.data(ImageRole).value<QImage>();
    const QRectF inner = cell.adjusted(4, 4, -4, -4);
    if (!image.isNull()) {
      QSizeF size = image.deviceIndependentSize();
      size.scale(inner.size(), Qt::KeepAspectRatio);
      const QRectF target(inner.center().x() - size.width() / 2,
                          inner.center().y() - size.height() / 2, size.width(), size.height());
      painter->setRenderHint(QPainter::SmoothPixmapTransform);
      painter->drawImage(target, image);
      painter->setPen(QPen(TYColor::color(Token::border), 1));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(target.adjusted(-0.5, -0.5, 0.5, 0.5));
    } else {
      // Waiting for the page: a turning arc.
      const QRectF spinner(cell.center().x() - 8, cell.center().y() - 8, 16, 16);
      painter->setPen(QPen(TYColor::color(Token::textSubtle), 2, Qt::SolidLine, Qt::RoundCap));
      painter->setBrush(Qt::NoBrush);
      const int turn = int((clock_.elapsed() / 4) % 360);
      painter->drawArc(spinner, -turn * 16, 270 * 16);
    }

    QFont font = numberFont();
    if (current) font.setWeight(QFont::Bold);
    painter->setFont(font);
    painter->setPen(TYColor::color(current ? Token::primaryInk : Token::textMuted));
    const QRectF number(option.rect.left(), cell.bottom() + kNumberGap, option.rect.width(),
                        QFontMetrics(numberFont()).height());
    painter->drawText(number, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
  }

 private:
  const QElapsedTimer& clock_;
};

// The list: clicks select as a list does; a press on a row and a move drags the row (or the
// selected rows it belongs to) to a gap between rows.
class PageList : public QListView {
 public:
  explicit PageList(ThumbnailRail* rail) : QListView(rail), rail_(rail) {}
  ThumbnailRail* rail() const { return rail_; }
  PageListModel* pages() const { return static_cast<PageListModel*>(model()); }

  std::function<void()> onDelete;
  std::function<bool()> canDelete;
  std::function<void()> onScrolledByHand;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (onScrolledByHand) onScrolledByHand();
    QListView::wheelEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    dragging_ = false;
    deferredRow_ = -1;
    pressRow_ = -1;
    if (event->button() == Qt::LeftButton) {
      const QModelIndex index = indexAt(event->position().toPoint());
      pressRow_ = index.isValid() ? index.row() : -1;
      pressPos_ = event->position().toPoint();
      // A press on one of several selected rows may begin dragging them all: the selection
      // narrows to this row only if the press ends without a drag.
      if (index.isValid() && selectionModel()->isSelected(index) &&
          selectionModel()->selectedIndexes().size() > 1 && event->modifiers() == Qt::NoModifier) {
        deferredRow_ = index.row();
        setFocus(Qt::MouseFocusReason);
        return;
      }
    }
    QListView::mousePressEvent(event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton) || pressRow_ < 0) {
      QListView::mouseMoveEvent(event);
      return;
    }
    const QPoint at = event->position().toPoint();
    if (!dragging_ && (at - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
      dragging_ = true;
      dragged_.clear();
      const QModelIndex pressed = model()->index(pressRow_, 0);
      if (selectionModel()->isSelected(pressed)) {
        for (const QModelIndex& index : selectionModel()->selectedIndexes())
          dragged_ << index.row();
        std::sort(dragged_.begin(), dragged_.end());
      } else {
        dragged_ = {pressRow_};
      }
    }
    if (!dragging_) return;
    // Near an edge the list scrolls on.
    const int edge = 24;
    if (at.y() < edge) verticalScrollBar()->setValue(verticalScrollBar()->value() - edge);
    if (at.y() > viewport()->height() - edge)
      verticalScrollBar()->setValue(verticalScrollBar()->value() + edge);
    dropPosition_ = dropPositionAt(at);
    viewport()->update();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (dragging_) {
      dragging_ = false;
      pressRow_ = -1;
      const int drop = dropPositionAt(event->position().toPoint());
      viewport()->update();
      rail_->moveRows(dragged_, drop);
      return;
    }
    if (deferredRow_ >= 0) {
      const QModelIndex index = model()->index(deferredRow_, 0);
      deferredRow_ = -1;
      selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
    pressRow_ = -1;
    QListView::mouseReleaseEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    // The row moves of the menu, from the keyboard: Alt with an arrow, Home or End.
    const QModelIndex current = currentIndex();
    if (current.isValid() && event->modifiers() == Qt::AltModifier) {
      const int from = current.row();
      const int last = model()->rowCount() - 1;
      int to = -1;
      switch (event->key()) {
        case Qt::Key_Up:
          to = from - 1;
          break;
        case Qt::Key_Down:
          to = from + 1;
          break;
        case Qt::Key_Home:
          to = 0;
          break;
        case Qt::Key_End:
          to = last;
          break;
        default:
          break;
      }
      if (to != -1) {
        if (to >= 0 && to <= last && to != from) {
          rail_->moveRow(from, to);
          selectionModel()->setCurrentIndex(model()->index(to, 0), QItemSelectionModel::NoUpdate);
        }
        event->accept();
        return;
      }
    }
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
        event->modifiers() == Qt::NoModifier) {
      if (canDelete && canDelete()) {
        onDelete();
        event->accept();
        return;
      }
    }
    QListView::keyPressEvent(event);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex index = byKeyboard ? currentIndex() : indexAt(event->pos());
    if (!index.isValid()) return;
    std::unique_ptr<QMenu> menu(rail_->moveMenu(index.row(), this));
    menu->exec(byKeyboard ? viewport()->mapToGlobal(visualRect(index).center())
                          : event->globalPos());
  }

  void paintEvent(QPaintEvent* event) override {
    QListView::paintEvent(event);
    if (dragging_ && dropPosition_ >= 0) {
      QPainter painter(viewport());
      painter.setRenderHint(QPainter::Antialiasing);
      const int count = model()->rowCount();
      int y = 0;
      if (count == 0) {
        y = 2;
      } else if (dropPosition_ < count) {
        y = visualRect(model()->index(dropPosition_, 0)).top();
      } else {
        y = visualRect(model()->index(count - 1, 0)).bottom();
      }
      painter.setPen(QPen(TYColor::color(Token::primary), 2, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(kSideInset, y + 0.5),
                       QPointF(viewport()->width() - kSideInset, y + 0.5));
    }
  }

 private:
  int dropPositionAt(const QPoint& at) const {
    const int count = model()->rowCount();
    const QModelIndex index = indexAt(QPoint(viewport()->width() / 2, at.y()));
    if (!index.isValid()) return at.y() < 0 ? 0 : count;
    const QRect rect = visualRect(index);
    return at.y() < rect.center().y() ? index.row() : index.row() + 1;
  }

  ThumbnailRail* rail_;
  int pressRow_ = -1;
  int deferredRow_ = -1;
  QPoint pressPos_;
  bool dragging_ = false;
  QList<int> dragged_;
  int dropPosition_ = -1;
};

// One row for assistive technologies: its position among the rows, and the actions select,
// move up, move down, move to the start and move to the end. A row is its page, wherever the
// local order has put it.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  RowAccessible(PageList* list, int page) : list_(list), page_(page) {}

  int position() const { return list_ ? list_->pages()->positionAt(page_) : -1; }
  bool isValid() const override { return position() >= 0; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QRect rect() const override {
    if (position() < 0) return {};
    const QRect row = list_->visualRect(list_->pages()->index(position()));
    return QRect(list_->viewport()->mapToGlobal(row.topLeft()), row.size());
  }
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || position() < 0) return {};
    return L("rail.pageLabel", position() + 1, list_->pages()->rowCount({}));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.selected =
        position() >= 0 && list_->selectionModel()->isSelected(list_->pages()->index(position()));
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    return {pressAction(), L("rail.moveUp"), L("rail.moveDown"), L("rail.moveToStart"),
            L("rail.moveToEnd")};
  }
  QString localizedActionDescription(const QString& name) const override { return name; }
  // Every move is offered; one that makes no sense is ignored by the rail.
  void doAction(const QString& name) override {
    const int p = position();
    if (p < 0) return;
    const int count = list_->pages()->rowCount({});
    if (name == pressAction()) {
      list_->selectionModel()->setCurrentIndex(list_->pages()->index(p),
                                               QItemSelectionModel::ClearAndSelect);
    } else if (name == L("rail.moveUp")) {
      list_->rail()->moveRow(p, p - 1);
    } else if (name == L("rail.moveDown")) {
      list_->rail()->moveRow(p, p + 1);
    } else if (name == L("rail.moveToStart")) {
      list_->rail()->moveRow(p, 0);
    } else if (name == L("rail.moveToEnd")) {
      list_->rail()->moveRow(p, count - 1);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<PageList> list_;
  int page_;
};

class PageListAccessible : public QAccessibleWidget {
 public:
  explicit PageListAccessible(PageList* list)
      : QAccessibleWidget(list, QAccessible::List), list_(list) {}
  ~PageListAccessible() override {
    for (QAccessible::Id id : std::as_const(rows_)) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return list_->pages()->rowCount({}); }
  QAccessibleInterface* child(int index) const override {
    const QList<int>& order = list_->pages()->order;
    if (index < 0 || index >= order.size()) return nullptr;
    const int page = order[index];
    auto found = rows_.find(page);
    if (found != rows_.end()) return QAccessible::accessibleInterface(*found);
    auto* row = new RowAccessible(list_, page);
    rows_.insert(page, QAccessible::registerAccessibleInterface(row));
    return row;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child && child->role() == QAccessible::ListItem)
      return static_cast<const RowAccessible*>(child)->position();
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex index = list_->indexAt(list_->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
  }

 private:
  PageList* list_;
  mutable QHash<int, QAccessible::Id> rows_;
};

QAccessibleInterface* pageListFactory(const QString&, QObject* object) {
  if (auto* list = dynamic_cast<PageList*>(object)) return new PageListAccessible(list);
  return nullptr;
}

// A text that is a button, in its font and colour token.
class TextButton : public QAbstractButton {
 public:
  TextButton(QFont font, Token ink, QWidget* parent) : QAbstractButton(parent), ink_(ink) {
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 4, metrics.height() + 2};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QColor ink = TYColor::color(ink_);
    if (!isEnabled()) ink.setAlphaF(0.45);
    QFont face = font();
    face.setUnderline(underMouse() && isEnabled());
    painter.setFont(face);
    painter.setPen(ink);
    painter.drawText(rect(), Qt::AlignCenter, text());
  }

 private:
  Token ink_;
};

QList<int> identity(int count) {
  QList<int> order;
  order.reserve(count);
  for (int i = 0; i < count; ++i) order << i;
  return order;
}

}  // namespace

struct ThumbnailRail::Parts {
  QPointer<DocumentModel> doc;
  std::unique_ptr<ThumbnailCache> cache;
  PageListModel* model = nullptr;
  PageList* list = nullptr;
  QWidget* applyBar = nullptr;
  TextButton* cancelOrder = nullptr;
  TextButton* apply = nullptr;
  QWidget* selectionBar = nullptr;
  QLabel* selectionCount = nullptr;
  TextButton* clearSelection = nullptr;
  QBoxLayout* applyRow = nullptr;
  QBoxLayout* selectionRow = nullptr;
  QString lastAnnouncement;
  QTimer spinner;
  QElapsedTimer clock;

  int loadedVersion = -1;
  // Emptied when that document goes, so a new one at the same address is not taken for it.
  QPointer<platform::PdfDocument> loadedDocument;
  int loadedPageCount = -1;
  QMetaObject::Connection repaintConnection;
  // Pages drawn anew since the thumbnails were last brought up to date.
  QSet<int> editedPages;
  bool syncingSelection = false;
  // When the user last scrolled the rail by hand: the rail then stays where they put it.
  QElapsedTimer scrolledByHand;
};

ThumbnailRail::ThumbnailRail(DocumentModel* doc, QWidget* parent)
    : QWidget(parent), parts_(std::make_unique<Parts>()) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(pageListFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  parts_->doc = doc;
  parts_->clock.start();
  parts_->cache = std::make_unique<ThumbnailCache>(devicePixelRatioF());
  setAutoFillBackground(false);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  parts_->model = new PageListModel(*parts_->cache, this);
  parts_->list = new PageList(this);
  parts_->list->setAccessibleName(L("rail.pageList"));
  parts_->list->setModel(parts_->model);
  parts_->list->setItemDelegate(new RowDelegate(parts_->list, parts_->clock));
  parts_->list->setUniformItemSizes(true);
  parts_->list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  parts_->list->setFrameShape(QFrame::NoFrame);
  parts_->list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  parts_->list->verticalScrollBar()->setSingleStep(24);
  parts_->list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  parts_->list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  parts_->list->setSpacing(0);
  parts_->list->viewport()->setAutoFillBackground(false);
  parts_->list->setAutoFillBackground(false);
  parts_->list->canDelete = [this] { return parts_->doc && parts_->doc->canDeleteSelection(); };
  parts_->list->onDelete = [this] { confirmDeleteSelection(); };
  column->addWidget(parts_->list, 1);

  // The rows scrolled away let go of their slots; the cache keeps their images a while.
  auto releaseHidden = [this] {
    const int count = parts_->model->rowCount({});
    if (count == 0) return;
    const QModelIndex top = parts_->list->indexAt(QPoint(4, 0));
    const QModelIndex bottom =
        parts_->list->indexAt(QPoint(4, parts_->list->viewport()->height() - 1));
    parts_->model->release(top.isValid() ? top.row() : 0,
                           bottom.isValid() ? bottom.row() : count - 1);
  };
  connect(parts_->list->verticalScrollBar(), &QScrollBar::valueChanged, this, releaseHidden);
  connect(parts_->list->verticalScrollBar(), &QScrollBar::rangeChanged, this, releaseHidden);

  // Rows still waiting for their page turn their arc; the timer runs only while some do.
  parts_->spinner.setInterval(80);
  connect(&parts_->spinner, &QTimer::timeout, this, [this] {
    bool waiting = false;
    const QModelIndex top = parts_->list->indexAt(QPoint(4, 0));
    const int count = parts_->model->rowCount({});
    if (!top.isValid()) {
      parts_->spinner.stop();
      return;
    }
    const int height = parts_->list->viewport()->height();
    for (int row = top.row(); row < count; ++row) {
      const QRect rect = parts_->list->visualRect(parts_->model->index(row));
      if (rect.top() > height) break;
      if (parts_->model->data(parts_->model->index(row), ImageRole).value<QImage>().isNull()) {
        waiting = true;
        parts_->list->viewport()->update(rect);
      }
    }
    if (!waiting) parts_->spinner.stop();
  });
  connect(parts_->cache.get(), &QObject::destroyed, &parts_->spinner, &QTimer::stop);

  parts_->applyBar = new QWidget(this);
  {
    auto* bar = new QVBoxLayout(parts_->applyBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(new Divider(0, parts_->applyBar));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 10, 10, 10);
    parts_->cancelOrder = new TextButton(TYFont::system(11), Token::textMuted, parts_->applyBar);
    parts_->apply =
        new TextButton(TYFont::system(12, QFont::Bold), Token::primaryInk, parts_->applyBar);
    row->addWidget(parts_->cancelOrder);
    row->addStretch();
    row->addWidget(parts_->apply);
    bar->addLayout(row);
    parts_->applyRow = row;
  }
  column->addWidget(parts_->applyBar);
  connect(parts_->cancelOrder, &QAbstractButton::clicked, this, [this] { resetOrder(); });
  connect(parts_->apply, &QAbstractButton::clicked, this, [this] {
    // The order stays until the document's new version replaces it; a failed run keeps it.
    if (parts_->doc) parts_->doc->applyReorder(parts_->model->order);
  });

  parts_->selectionBar = new QWidget(this);
  {
    auto* bar = new QVBoxLayout(parts_->selectionBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(new Divider(0, parts_->selectionBar));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 10, 10, 10);
    parts_->selectionCount = new QLabel(parts_->selectionBar);
    parts_->selectionCount->setFont(TYFont::system(11));
    parts_->selectionCount->setTextFormat(Qt::PlainText);
    parts_->clearSelection =
        new TextButton(TYFont::system(11, QFont::Medium), Token::primaryInk, parts_->selectionBar);
    row->addWidget(parts_->selectionCount);
    row->addStretch();
    row->addWidget(parts_->clearSelection);
    bar->addLayout(row);
    parts_->selectionRow = row;
  }
  column->addWidget(parts_->selectionBar);
  connect(parts_->clearSelection, &QAbstractButton::clicked, this, [this] {
    if (parts_->doc) parts_->doc->setSelection({});
  });

  // Announcements reach screen readers as a change of this element's name.

  connect(parts_->list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { selectionFromList(); });
  parts_->list->onScrolledByHand = [this] { parts_->scrolledByHand.start(); };
  // Dragging the bar, its arrows and clicks beside the handle are the user's own scrolling.
  connect(parts_->list->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this] { parts_->scrolledByHand.start(); });
  if (doc) connect(doc, &DocumentModel::changed, this, &ThumbnailRail::documentChanged);
  connect(&L10n::shared(), &L10n::languageChanged, this, [this] { updateBars(); });
  connect(parts_->model, &QAbstractItemModel::dataChanged, this, [this] {
    if (!parts_->spinner.isActive()) parts_->spinner.start();
  });
  connect(parts_->model, &QAbstractItemModel::modelReset, this,
          [this] { parts_->spinner.start(); });
  connect(parts_->model, &QAbstractItemModel::layoutChanged, this,
          [this] { parts_->spinner.start(); });

  resetOrder();
  documentChanged();
  QEvent palette(QEvent::PaletteChange);
  changeEvent(&palette);
}

ThumbnailRail::~ThumbnailRail() {
  parts_->spinner.stop();
  parts_->model->releaseAll();
}

const QList<int>& ThumbnailRail::order() const { return parts_->model->order; }

bool ThumbnailRail::orderChanged() const {
  const int count =
      parts_->doc && parts_->doc->pdfDocument() ? parts_->doc->pdfDocument()->pageCount() : 0;
  return parts_->model->order.size() != count || !parts_->model->isIdentity;
}

QListView* ThumbnailRail::list() const { return parts_->list; }
ThumbnailCache& ThumbnailRail::cache() const { return *parts_->cache; }
QAbstractButton* ThumbnailRail::applyButton() const { return parts_->apply; }
QAbstractButton* ThumbnailRail::cancelOrderButton() const { return parts_->cancelOrder; }
QAbstractButton* ThumbnailRail::clearSelectionButton() const { return parts_->clearSelection; }
bool ThumbnailRail::applyBarShown() const { return !parts_->applyBar->isHidden(); }
bool ThumbnailRail::selectionBarShown() const { return !parts_->selectionBar->isHidden(); }
QString ThumbnailRail::selectionText() const { return parts_->selectionCount->text(); }
QString ThumbnailRail::lastAnnouncement() const { return parts_->lastAnnouncement; }

void ThumbnailRail::resetOrder() {
  const int count =
      parts_->doc && parts_->doc->pdfDocument() ? parts_->doc->pdfDocument()->pageCount() : 0;
  parts_->model->setOrder(identity(count));
  selectionFromDocument();
  updateBars();
}

void ThumbnailRail::moveRow(int from, int to) {
  QList<int> order = parts_->model->order;
  const int count = int(order.size());
  if (from < 0 || from >= count || to < 0 || to >= count || from == to) return;
  const int page = order.takeAt(from);
  order.insert(to, page);
  parts_->model->setOrder(std::move(order));
  selectionFromDocument();
  updateBars();
  announce(L("rail.moved", page + 1, to + 1));
}

void ThumbnailRail::moveRows(QList<int> positions, int dropPosition) {
  QList<int> order = parts_->model->order;
  const int count = int(order.size());
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  positions.removeIf([count](int p) { return p < 0 || p >= count; });
  if (positions.isEmpty() || dropPosition < 0 || dropPosition > count) return;
  // The moved rows keep their order and land before the row that stood at the drop position.
  QList<int> moved;
  int before = 0;
  for (int p : positions) {
    moved << order[p];
    if (p < dropPosition) ++before;
  }
  for (auto p = positions.rbegin(); p != positions.rend(); ++p) order.removeAt(*p);
  const int at = dropPosition - before;
  for (qsizetype i = 0; i < moved.size(); ++i) order.insert(at + i, moved[i]);
  parts_->model->setOrder(std::move(order));
  selectionFromDocument();
  updateBars();
}

QMenu* ThumbnailRail::moveMenu(int position, QWidget* parent) {
  auto* menu = new QMenu(parent);
  const int count = int(parts_->model->order.size());
  auto add = [&](const char* key, int to, bool enabled) {
    QAction* action = menu->addAction(L(key));
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, [this, position, to] { moveRow(position, to); });
  };
  add(LKey("rail.moveUp"), position - 1, position > 0);
  add(LKey("rail.moveDown"), position + 1, position + 1 < count);
  menu->addSeparator();
  add(LKey("rail.moveToStart"), 0, position > 0);
  add(LKey("rail.moveToEnd"), count - 1, position + 1 < count);
  return menu;
}

void ThumbnailRail::confirmDeleteSelection() {
  DocumentModel* doc = parts_->doc.data();
  if (!doc || !doc->canDeleteSelection()) return;
  platform::Alert alert;
  alert.style = platform::Alert::Style::warning;
  alert.message = L("¿Borrar las páginas seleccionadas?");
  alert.informativeText = L("doc.scope.selectedPages", int(doc->selection().size()));
  alert.buttons = {L("Borrar"), L("Cancelar")};
  alert.defaultButton = 1;
  alert.escapeButton = 1;
  const platform::AlertAnswer answer = platform::Alerts::run(alert);
  // The dialog ran the event loop: the document may have changed meanwhile.
  if (answer.button == 0 && parts_->doc && parts_->doc->canDeleteSelection())
    parts_->doc->deleteSelectedPages();
}

void ThumbnailRail::documentChanged() {
  DocumentModel* doc = parts_->doc.data();
  if (!doc) return;
  const platform::PdfDocumentRef& document = doc->pdfDocument();
  if (doc->documentVersion() != parts_->loadedVersion && document) {
    const bool sameDocument = document.get() == parts_->loadedDocument.data() &&
                              document->pageCount() == parts_->loadedPageCount;
    parts_->loadedVersion = doc->documentVersion();
    resetOrder();
    if (sameDocument && !parts_->editedPages.isEmpty()) {
      // An edit on the shown document (an annotation): only the pages it drew on again.
      for (int page : std::as_const(parts_->editedPages)) parts_->cache->refresh(page);
    } else {
      if (document.get() != parts_->loadedDocument.data()) {
        QObject::disconnect(parts_->repaintConnection);
        parts_->repaintConnection = connect(
            document.get(), &platform::PdfDocument::pageNeedsRepaint, this,
            [this](int pageIndex, const QRectF&) { parts_->editedPages.insert(pageIndex); });
      }
      parts_->loadedDocument = document.get();
      parts_->loadedPageCount = document->pageCount();
      // Rendered from the document as shown, in the background: its viewer edits included,
      // and without asking for its bytes, which after an edit are costly to settle.
      parts_->cache->load(document);
      parts_->list->viewport()->update();
    }
    parts_->editedPages.clear();
  }
  selectionFromDocument();
  followCurrentPage();
  updateBars();
}

void ThumbnailRail::followCurrentPage() {
  DocumentModel* doc = parts_->doc.data();
  const int page = doc && doc->pdfDocument() ? doc->currentPageIndex() : -1;
  PageListModel* model = parts_->model;
  if (page == model->currentPage) return;
  const int before = model->positionAt(model->currentPage);
  model->currentPage = page;
  const int now = model->positionAt(page);
  for (int row : {before, now})
    if (row >= 0) emit model->dataChanged(model->index(row), model->index(row), {CurrentRole});
  // Navigation brings the row into view, unless the user is scrolling the rail themselves.
  constexpr int handScrollMilliseconds = 1500;
  const bool userScrolling = parts_->list->verticalScrollBar()->isSliderDown() ||
                             (parts_->scrolledByHand.isValid() &&
                              parts_->scrolledByHand.elapsed() < handScrollMilliseconds);
  if (now >= 0 && !userScrolling) parts_->list->scrollTo(model->index(now));
}

void ThumbnailRail::selectionFromList() {
  if (parts_->syncingSelection || !parts_->doc) return;
  QSet<int> pages;
  for (const QModelIndex& index : parts_->list->selectionModel()->selectedIndexes())
    pages.insert(parts_->model->order.value(index.row(), -1));
  pages.remove(-1);
  parts_->syncingSelection = true;
  parts_->doc->setSelection(pages);
  parts_->syncingSelection = false;
  if (pages.size() == 1) parts_->doc->goTo(*pages.begin());
  updateBars();
}

void ThumbnailRail::selectionFromDocument() {
  if (parts_->syncingSelection) return;
  QSet<int> wanted = parts_->doc ? parts_->doc->selection() : QSet<int>();
  QSet<int> shown;
  for (const QModelIndex& index : parts_->list->selectionModel()->selectedIndexes())
    shown.insert(parts_->model->order.value(index.row(), -1));
  if (shown == wanted) return;
  QList<int> positions;
  for (int page : std::as_const(wanted)) {
    const int position = parts_->model->positionAt(page);
    if (position >= 0) positions << position;
  }
  std::sort(positions.begin(), positions.end());
  QItemSelection selection;
  for (qsizetype i = 0; i < positions.size();) {
    qsizetype j = i;
    while (j + 1 < positions.size() && positions[j + 1] == positions[j] + 1) ++j;
    selection.select(parts_->model->index(positions[i]), parts_->model->index(positions[j]));
    i = j + 1;
  }
  parts_->syncingSelection = true;
  parts_->list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  parts_->syncingSelection = false;
}

void ThumbnailRail::updateBars() {
  parts_->cancelOrder->setText(L("Cancelar"));
  parts_->apply->setText(L("Aplicar orden"));
  parts_->clearSelection->setText(L("Quitar selección"));
  parts_->applyBar->setVisible(orderChanged());
  const int selected = parts_->doc ? int(parts_->doc->selection().size()) : 0;
  parts_->selectionCount->setText(L("doc.selection.count", selected));
  parts_->selectionBar->setVisible(selected > 0);
  fitBars();
}

void ThumbnailRail::fitBars() {
  // A bar whose two parts do not fit side by side (long words, a narrow rail) stacks them.
  auto fit = [this](QBoxLayout* row, QWidget* first, QWidget* second) {
    const bool stacked = first->sizeHint().width() + second->sizeHint().width() + 20 + 12 > width();
    const QBoxLayout::Direction direction =
        stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (row->direction() == direction) return;
    row->setDirection(direction);
    row->setAlignment(first, stacked ? Qt::AlignLeading : Qt::Alignment());
    row->setAlignment(second, stacked ? Qt::AlignLeading : Qt::Alignment());
    row->setSpacing(stacked ? 6 : 8);
  };
  fit(parts_->applyRow, parts_->cancelOrder, parts_->apply);
  fit(parts_->selectionRow, parts_->selectionCount, parts_->clearSelection);
}

void ThumbnailRail::showEvent(QShowEvent* event) {
  // Shown again (not a window restored): an order left unapplied is dropped.
  if (!event->spontaneous()) resetOrder();
  QWidget::showEvent(event);
}

void ThumbnailRail::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitBars();
}

void ThumbnailRail::announce(const QString& text) {
  parts_->lastAnnouncement = text;
  Announcer::announce(text, false);
}

void ThumbnailRail::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    QPalette palette = parts_->selectionCount->palette();
    palette.setColor(QPalette::WindowText, TYColor::color(Token::textMuted));
    parts_->selectionCount->setPalette(palette);
  }
  QWidget::changeEvent(event);
}

void ThumbnailRail::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), TYColor::color(Token::surface));
}

}  // namespace tessary

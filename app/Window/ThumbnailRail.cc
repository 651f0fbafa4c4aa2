/*
 * Shows the document's pages as rows that can be reordered, selected and deleted, with two bars
 * below that appear while there is something to apply or clear. State comes in through
 * documentChanged, which reloads the thumbnails on a new document version and then brings
 * selection, current page and bars into step. User actions go the other way: list selection and
 * the buttons call the document, while row moves change just the order kept in the model until it
 * is applied. Rows are positions and the document speaks in page indices, so each crossing between
 * the two goes through the model's order.
 */
#include "Window/ThumbnailRail.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "DesignSystem.h"
#include "Document/ThumbnailCache.h"
#include "Localization/L10n.h"
#include "Platform/Alerts.h"
#include "Platform/Announcer.h"
#include "Tools/ToolChrome.h"
#include "Window/ThumbnailAccessible.h"
#include "Window/ThumbnailListModel.h"
#include "Window/ThumbnailListView.h"

namespace tessary {

namespace {

using namespace thumbnails;

// A text that is a button, in its font and colour token.
class TextButton : public QAbstractButton {
 public:
  // WA_Hover makes Qt repaint the button when the pointer enters or leaves; without it the
  // underline drawn in paintEvent would lag behind. Tab focus alone means a click on the button
  // does not take the keyboard focus away from the list.
  TextButton(QFont font, Token ink, QWidget* parent) : QAbstractButton(parent), ink_(ink) {
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
  }
  // Computed from the current text and font, with 4 pixels spare in width and 2 in height. fitBars
  // relies on this width to decide whether two buttons fit in one row, so it has to follow each
  // change of text.
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 4, metrics.height() + 2};
  }
  // The same as the preferred size, so that a layout short of room does not squeeze the button
  // below its text.
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The colour is looked up at each paint, so a theme change needs a repaint and no stored
    // state.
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

// The two widgets at the ends of a bar's row: the leading one and the trailing one.
using BarEnds = std::pair<QWidget*, QWidget*>;

// Lays out `bar` under the list: a divider over one row, with the widgets `makeEnds` creates in
// the bar at its leading and trailing edges. The row's layout, to fit the bar to the rail.
QBoxLayout* buildBar(QWidget* bar, const std::function<BarEnds(QWidget* bar)>& makeEnds) {
  // The callback runs once, before this function returns, so it may capture locals of the caller
  // by reference. It creates the widgets with `bar` as parent, and `bar` then owns them together
  // with both layouts.
  auto* column = new QVBoxLayout(bar);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new Divider(0, bar));
  auto* row = new QHBoxLayout;
  row->setContentsMargins(10, 10, 10, 10);
  const auto [leading, trailing] = makeEnds(bar);
  row->addWidget(leading);
  row->addStretch();
  row->addWidget(trailing);
  column->addLayout(row);
  return row;
}

// The order of an unchanged document: identity(3) gives 0, 1, 2, and a count of 0 gives an empty
// list.
QList<int> identity(int count) {
  QList<int> order;
  order.reserve(count);
  for (int i = 0; i < count; ++i) order << i;
  return order;
}

}  // namespace

// The cache, timer and clocks belong to this struct, while the raw pointers are to Qt children of
// the rail. The struct is destroyed before those children are, which is why the rail's destructor
// has work to do.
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

  // Version, document and page count of the last load. documentChanged compares them with the
  // document's present state to choose between redrawing a few pages and loading everything; -1
  // stands for nothing loaded yet.
  int loadedVersion = -1;
  // Emptied when that document goes, so a new one at the same address is not taken for it.
  QPointer<platform::PdfDocument> loadedDocument;
  int loadedPageCount = -1;
  // Kept so that the link to the previous document can be cut when another one takes its place;
  // otherwise its repaints would still add to editedPages.
  QMetaObject::Connection repaintConnection;
  // Pages drawn anew since the thumbnails were last brought up to date.
  QSet<int> editedPages;
  // Set while one side of the selection is being written from the other. Both sync methods return
  // at once when they find it set, which stops a change from echoing back and forth between list
  // and document.
  bool syncingSelection = false;
  // When the user last scrolled the rail by hand: the rail then stays where they put it.
  QElapsedTimer scrolledByHand;
};

// The order of the steps matters: the cache exists before the model that refers to it, the model
// is set before the selection model is used, and both bars are built before the first resetOrder,
// because updateBars writes to their widgets without null checks.
ThumbnailRail::ThumbnailRail(DocumentModel* doc, QWidget* parent)
    : QWidget(parent), parts_(std::make_unique<Parts>()) {
  // The initializer of a local static runs once per process, so creating several rails installs
  // the accessibility factory one time.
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

  // The model receives a reference to the cache and the delegate one to the clock. Both live in
  // Parts, so neither may be replaced while the list can still paint.
  parts_->model = new PageListModel(*parts_->cache, this);
  parts_->list = new PageList(this);
  parts_->list->setAccessibleName(L("rail.pageList"));
  parts_->list->setModel(parts_->model);
  parts_->list->setItemDelegate(new RowDelegate(parts_->list, parts_->clock));
  // Lets the view measure one row and assume the rest are alike, which keeps layout cheap with
  // thousands of pages. It holds as long as the delegate gives each row the same size.
  parts_->list->setUniformItemSizes(true);
  parts_->list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  parts_->list->setFrameShape(QFrame::NoFrame);
  parts_->list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  parts_->list->verticalScrollBar()->setSingleStep(24);
  parts_->list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  parts_->list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  parts_->list->setSpacing(0);
  // Neither the viewport nor the list fills its background, so the surface colour painted by the
  // rail's own paintEvent shows behind the rows.
  parts_->list->viewport()->setAutoFillBackground(false);
  parts_->list->setAutoFillBackground(false);
  parts_->list->canDelete = [this] { return parts_->doc && parts_->doc->canDeleteSelection(); };
  parts_->list->onDelete = [this] { confirmDeleteSelection(); };
  column->addWidget(parts_->list, 1);

  // The rows scrolled away let go of their slots; the cache keeps their images a while.
  auto releaseHidden = [this] {
    // The first and last visible rows are found by probing a point near the left edge at the top
    // and bottom of the viewport. If the rows end above the bottom, the lower probe hits nothing
    // and the last row is taken: 5 rows in a viewport with room for 8 give the range 0 to 4.
    const int count = parts_->model->rowCount({});
    if (count == 0) return;
    const QModelIndex top = parts_->list->indexAt(QPoint(4, 0));
    const QModelIndex bottom =
        parts_->list->indexAt(QPoint(4, parts_->list->viewport()->height() - 1));
    parts_->model->release(top.isValid() ? top.row() : 0,
                           bottom.isValid() ? bottom.row() : count - 1);
  };
  connect(parts_->list->verticalScrollBar(), &QScrollBar::valueChanged, this, releaseHidden);
  // The range changes when the list is resized or its row count changes, which alters the visible
  // rows even if the scroll value stays the same.
  connect(parts_->list->verticalScrollBar(), &QScrollBar::rangeChanged, this, releaseHidden);

  // Rows still waiting for their page turn their arc; the timer runs only while some do.
  parts_->spinner.setInterval(80);
  // Each tick walks down from the first visible row, repaints those whose image is still null and
  // stops at the first row below the viewport. The cost therefore follows the rows on screen and
  // not the page count. A tick that finds no waiting row, or no row at all, stops the timer.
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
  parts_->applyRow = buildBar(parts_->applyBar, [this](QWidget* bar) -> BarEnds {
    parts_->cancelOrder = new TextButton(TYFont::system(11), Token::textMuted, bar);
    parts_->apply = new TextButton(TYFont::system(12, QFont::Bold), Token::primaryInk, bar);
    return {parts_->cancelOrder, parts_->apply};
  });
  column->addWidget(parts_->applyBar);
  connect(parts_->cancelOrder, &QAbstractButton::clicked, this, [this] { resetOrder(); });
  connect(parts_->apply, &QAbstractButton::clicked, this, [this] {
    // The order stays until the document's new version replaces it; a failed run keeps it.
    if (parts_->doc) parts_->doc->applyReorder(parts_->model->order);
  });

  parts_->selectionBar = new QWidget(this);
  parts_->selectionRow = buildBar(parts_->selectionBar, [this](QWidget* bar) -> BarEnds {
    parts_->selectionCount = new QLabel(bar);
    parts_->selectionCount->setFont(TYFont::system(11));
    parts_->selectionCount->setTextFormat(Qt::PlainText);
    parts_->clearSelection =
        new TextButton(TYFont::system(11, QFont::Medium), Token::primaryInk, bar);
    return {parts_->selectionCount, parts_->clearSelection};
  });
  column->addWidget(parts_->selectionBar);
  // Clears the selection in the document and leaves the list alone; the rows follow when
  // documentChanged runs for the document's change.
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
  // One handler serves all changes of the document, be it a new version, another page or another
  // selection; documentChanged works out what differs.
  if (doc) connect(doc, &DocumentModel::changed, this, &ThumbnailRail::documentChanged);
  connect(&L10n::shared(), &L10n::languageChanged, this, [this] { updateBars(); });
  // Starting a running timer begins its interval again, so changes arriving less than 80 ms apart
  // would keep putting off the tick. The check lets a running timer go on. A start with nothing
  // waiting costs one tick, after which the timer stops itself.
  connect(parts_->model, &QAbstractItemModel::dataChanged, this, [this] {
    if (!parts_->spinner.isActive()) parts_->spinner.start();
  });
  connect(parts_->model, &QAbstractItemModel::modelReset, this,
          [this] { parts_->spinner.start(); });
  connect(parts_->model, &QAbstractItemModel::layoutChanged, this,
          [this] { parts_->spinner.start(); });

  // Fills the rows, button texts and bar visibility even when there is no document, a case in
  // which documentChanged returns without doing anything.
  resetOrder();
  documentChanged();
  // Qt sends no palette event for the initial colours, so one is passed by hand to give the
  // selection count its muted colour from the start.
  QEvent palette(QEvent::PaletteChange);
  changeEvent(&palette);
}

// Parts, and the cache with it, is destroyed right after this body, but the model and list live on
// until the QWidget base deletes its children. The model has to give up its slots here, while the
// cache still exists, and the timer must not tick in between.
ThumbnailRail::~ThumbnailRail() {
  parts_->spinner.stop();
  parts_->model->releaseAll();
}

const QList<int>& ThumbnailRail::order() const { return parts_->model->order; }

// An order whose length differs from the page count also counts as changed, whatever its contents.
// Without a document the count is 0, so an empty order in its natural sequence counts as
// unchanged.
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
// Asks isHidden and not isVisible, because a bar that is set to show still reports itself as not
// visible while the rail or its window is hidden.
bool ThumbnailRail::applyBarShown() const { return !parts_->applyBar->isHidden(); }
bool ThumbnailRail::selectionBarShown() const { return !parts_->selectionBar->isHidden(); }
QString ThumbnailRail::selectionText() const { return parts_->selectionCount->text(); }
QString ThumbnailRail::lastAnnouncement() const { return parts_->lastAnnouncement; }

// Drops an order that was not applied. The selection is put back afterwards because it is stored
// as pages, whose row positions the new order may have changed; the bars come last since they
// depend on the order.
void ThumbnailRail::resetOrder() {
  const int count =
      parts_->doc && parts_->doc->pdfDocument() ? parts_->doc->pdfDocument()->pageCount() : 0;
  parts_->model->setOrder(identity(count));
  selectionFromDocument();
  updateBars();
}

// `to` is the position the row has after the move, not a gap between rows. With order 0, 1, 2, 3,
// moving row 0 to 2 first leaves 1, 2, 3 and then gives 1, 2, 0, 3; the announcement counts from
// one, so it names page 1 and position 3.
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

// `dropPosition` is a gap counted in the order before the move, from 0 to the row count. Duplicate
// and out-of-range positions are dropped, and sorting comes first because std::unique removes just
// neighbouring duplicates.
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
  // Each moved row above the gap shifts the gap up by one once it is taken out. With order 0, 1,
  // 2, 3, 4, positions 1 and 3 and drop position 4, `before` is 2, the rest is 0, 2, 4, and
  // inserting at 2 gives 0, 2, 1, 3, 4.
  for (int p : positions) {
    moved << order[p];
    if (p < dropPosition) ++before;
  }
  // Removed from the highest position down, so that the positions still to be removed keep
  // pointing at the right rows.
  for (auto p = positions.rbegin(); p != positions.rend(); ++p) order.removeAt(*p);
  const int at = dropPosition - before;
  for (qsizetype i = 0; i < moved.size(); ++i) order.insert(at + i, moved[i]);
  parts_->model->setOrder(std::move(order));
  selectionFromDocument();
  updateBars();
}

// The actions hold the row position from the time the menu was built, and not the page, so the
// menu fits the order as it stands now. Entries that would leave the row where it is are disabled:
// in a list of 5, the row at position 4 cannot go down or to the end.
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

// Button 1, the cancel button, is both the default and the escape choice, so confirming by reflex
// deletes nothing. After the dialog the guarded pointer is read again instead of the local `doc`,
// which may point to a model that has gone.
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
  // Changes of page or selection leave the version as it was and skip this block. When the version
  // is new but there is no document yet, loadedVersion stays as it is, so a later call still does
  // the load.
  if (doc->documentVersion() != parts_->loadedVersion && document) {
    // Worked out before the loaded fields are overwritten below. The page count is compared too,
    // because a document that gained or lost pages needs a full load even if the object is the
    // same.
    const bool sameDocument = document.get() == parts_->loadedDocument.data() &&
                              document->pageCount() == parts_->loadedPageCount;
    parts_->loadedVersion = doc->documentVersion();
    resetOrder();
    if (sameDocument && !parts_->editedPages.isEmpty()) {
      // An edit on the shown document (an annotation): only the pages it drew on again.
      for (int page : std::as_const(parts_->editedPages)) parts_->cache->refresh(page);
    } else {
      // An object that is reloaded keeps its existing connection; connecting again would insert
      // each repainted page twice per signal.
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
    // Whichever branch ran, the noted pages are now dealt with. Leaving them in would make a later
    // version refresh pages that did not change.
    parts_->editedPages.clear();
  }
  selectionFromDocument();
  followCurrentPage();
  updateBars();
}

// The model stores the current page and not its row, so the mark stays with the page when rows
// move. The old row is looked up before the field changes, then the old and new rows are the two
// that get repainted; a position below 0 means there is no such row.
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
  // A held slider counts as scrolling however long it rests. Otherwise the hold lasts 1500 ms from
  // the last scroll by hand: a page change after 800 ms leaves the rail in place, one after 2000
  // ms scrolls to the row. isValid is tested first because elapsed means nothing on a clock that
  // has not been started.
  const bool userScrolling = parts_->list->verticalScrollBar()->isSliderDown() ||
                             (parts_->scrolledByHand.isValid() &&
                              parts_->scrolledByHand.elapsed() < handScrollMilliseconds);
  if (now >= 0 && !userScrolling) parts_->list->scrollTo(model->index(now));
}

// Translates selected rows into pages; a row outside the order yields -1, which is taken out
// again. A selection of exactly one page also navigates there, while an empty or larger one leaves
// the view where it is. That jump comes after the flag is cleared, so changes it causes are synced
// as usual.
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
  // Leaving early when the list already shows the wanted pages avoids rewriting the selection on
  // each change of the document.
  if (shown == wanted) return;
  QList<int> positions;
  for (int page : std::as_const(wanted)) {
    const int position = parts_->model->positionAt(page);
    if (position >= 0) positions << position;
  }
  std::sort(positions.begin(), positions.end());
  QItemSelection selection;
  // Joins neighbouring positions into ranges, so selecting all of a long document makes one range
  // and not thousands. Positions 2, 3, 4, 7 become 2 to 4 and 7 to 7. The sort above is what puts
  // neighbours side by side.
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

// The texts are set here and not in the constructor, so a language change needs no more than this
// call. fitBars has to come last because the widths it compares depend on the new texts.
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
    // 20 is the row's left and right margins of 10 from buildBar, and 12 more is kept between the
    // two parts. Parts 90 and 70 wide need 192: a rail of 192 keeps them side by side, one of 191
    // stacks them.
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
  platform::Announcer::announce(text, false);
}

// The label takes its colour from its palette, unlike the buttons, which look theirs up when
// painting, so the colour has to be written again when the theme changes. The label's palette is
// set and not the rail's, so this does not call itself again.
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

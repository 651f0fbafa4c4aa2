/*
 * Shows a document's outline as a tree with wrapped titles, or a note when it has no entries. The
 * constructor builds both views and calls rebuild, which runs again on each changed signal but
 * does its work only when the document object or its version differs. A click or activation finds
 * the entry through the model and passes it to DocumentModel::goTo. Row heights follow the
 * viewport's width, so the event filter lays the rows out again after a resize.
 */
#include "Window/OutlineRail.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeView>
#include <QVBoxLayout>
#include <vector>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"

namespace tessary {

namespace {

constexpr int kTitleLines = 2;
constexpr qreal kTitleSize = 12;

// The outline as rows of a tree. It holds its own copy of the entries, so a document that
// reads its outline again meanwhile leaves the rows intact; the tree is walked without
// recursion and each entry is reached once, whatever the depth.
class OutlineModel : public QAbstractItemModel {
 public:
  // Flattens the outline into nodes_, with node 0 as a root that has no entry. For A with a child
  // A1, followed by B, the nodes are 1 = A, 2 = B and 3 = A1, the last with parent 1, row 0 and
  // depth 2. The numbers follow the walk, not the reading order; that order is kept by row and
  // children.
  explicit OutlineModel(QList<platform::PdfOutlineItem> outline, QObject* parent)
      : QAbstractItemModel(parent), outline_(std::move(outline)) {
    nodes_.push_back({nullptr, -1, 0, 0, {}});
    struct Pending {
      const QList<platform::PdfOutlineItem>* items;
      int parent;
    };
    std::vector<Pending> pending{{&outline_, 0}};
    while (!pending.empty()) {
      // Copied, because the pop and the pushes below would invalidate a reference into the vector.
      const Pending next = pending.back();
      pending.pop_back();
      const int depth = nodes_[size_t(next.parent)].depth + 1;
      for (qsizetype i = 0; i < next.items->size(); ++i) {
        const platform::PdfOutlineItem* item = &next.items->at(i);
        const int index = int(nodes_.size());
        // This may move the whole table, so nodes refer to each other by number and not by
        // pointer.
        nodes_.push_back({item, next.parent, int(i), depth, {}});
        nodes_[size_t(next.parent)].children.push_back(index);
        if (!item->children.isEmpty()) pending.push_back({&item->children, index});
      }
    }
  }

  // Null for an invalid index, which callers take as nothing to go to.
  const platform::PdfOutlineItem* item(const QModelIndex& index) const {
    return index.isValid() ? nodes_[size_t(index.internalId())].item : nullptr;
  }
  int depth(const QModelIndex& index) const {
    return index.isValid() ? nodes_[size_t(index.internalId())].depth : 0;
  }
  // The root is not counted, so an empty outline gives 0.
  int entryCount() const { return int(nodes_.size()) - 1; }

  QModelIndex index(int row, int column, const QModelIndex& parent) const override {
    const Node& node = nodes_[size_t(parent.isValid() ? parent.internalId() : 0)];
    if (column != 0 || row < 0 || row >= int(node.children.size())) return {};
    // The node's number travels as the index's internal id; every other lookup in the model starts
    // from it.
    return createIndex(row, 0, quintptr(node.children[size_t(row)]));
  }
  QModelIndex parent(const QModelIndex& child) const override {
    if (!child.isValid()) return {};
    const int parentIndex = nodes_[size_t(child.internalId())].parent;
    // Top-level entries have node 0 as parent, and Qt expects an invalid index for that.
    if (parentIndex <= 0) return {};
    return createIndex(nodes_[size_t(parentIndex)].row, 0, quintptr(parentIndex));
  }
  int rowCount(const QModelIndex& parent) const override {
    // By Qt's convention only the first column has children.
    if (parent.column() > 0) return 0;
    return int(nodes_[size_t(parent.isValid() ? parent.internalId() : 0)].children.size());
  }
  int columnCount(const QModelIndex&) const override { return 1; }
  // The tooltip is wrapped in a paragraph so that Qt treats it as rich text and breaks long
  // titles; pre-wrap keeps their own spaces and line breaks.
  QVariant data(const QModelIndex& index, int role) const override {
    const platform::PdfOutlineItem* entry = item(index);
    if (!entry) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return entry->label;
    // Titles are outside text: the tooltip shows them as they are, never as markup.
    if (role == Qt::ToolTipRole && !entry->label.isEmpty())
      return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>")
          .arg(entry->label.toHtmlEscaped());
    return {};
  }

 private:
  // The item is null for the root alone. The parent and children are positions in nodes_, and row
  // is the place among the siblings.
  struct Node {
    const platform::PdfOutlineItem* item;
    int parent;
    int row;
    int depth;
    std::vector<int> children;
  };
  // Holds the entries that nodes_ points into. It must stay unchanged after construction, or those
  // pointers would dangle.
  QList<platform::PdfOutlineItem> outline_;
  std::vector<Node> nodes_;
};

// Titles as plain text, wrapped to two lines, the second shortened when it runs over.
class TitleDelegate : public QStyledItemDelegate {
 public:
  explicit TitleDelegate(QTreeView* tree) : QStyledItemDelegate(tree), tree_(tree) {}

  static QFont titleFont() { return TYFont::system(kTitleSize); }

  // The lines of `text` within `width`: at most two, the last elided.
  static QStringList linesOf(const QString& text, qreal width) {
    QStringList lines;
    const QFont font = titleFont();
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks between words where it can, and inside a word that is wider than the row.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int n = 0; n < kTitleLines; ++n) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(width);
      QString part = text.mid(line.textStart(), line.textLength());
      // Text remains after the last allowed line, so that line is made again from its start to the
      // end of the title and elided. With 60 characters, the first line taking 28 and the second
      // 25, the second ends at 53, and characters 28 to 59 go to elidedText. Eliding only the 25
      // that fit would show no ellipsis.
      if (n == kTitleLines - 1 && line.textStart() + line.textLength() < text.size())
        part =
            QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, int(width));
      lines << part.trimmed();
    }
    layout.endLayout();
    return lines;
  }

  // Used by both sizeHint and paint, so the height reserved matches the lines drawn. The 16 covers
  // the 14 pixels of side insets in paint with 2 to spare. In a viewport 240 wide with an
  // indentation of 14, depth 2 gets 240 - 28 - 16 = 196; at depth 15 only 14 would be left, so the
  // floor of 40 applies. The cast needs an OutlineModel, the only kind rebuild installs.
  qreal textWidth(const QModelIndex& index) const {
    const auto* model = static_cast<const OutlineModel*>(index.model());
    return std::max<qreal>(
        40, tree_->viewport()->width() - tree_->indentation() * model->depth(index) - 16);
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const int lines =
        std::max<int>(1, int(linesOf(index.data().toString(), textWidth(index)).size()));
    // The 10 extra pixels are 5 above the text, from the cell's inset of 1 and the offset of 4 in
    // paint, and 5 below.
    return {int(textWidth(index)), QFontMetrics(titleFont()).lineSpacing() * lines + 10};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF cell = QRectF(option.rect).adjusted(0, 1, -4, -1);
    if (option.state & QStyle::State_MouseOver) {
      painter->setPen(Qt::NoPen);
      painter->setBrush(TYColor::color(TYColor::Token::surface2));
      painter->drawRoundedRect(cell, 6, 6);
    }
    painter->setPen(TYColor::color(TYColor::Token::textDefault));
    painter->setFont(titleFont());
    const QFontMetrics metrics(titleFont());
    const QStringList lines = linesOf(index.data().toString(), textWidth(index));
    qreal y = cell.top() + 4;
    // A title reads in its own direction, whatever the interface's; it stands at the leading
    // edge of the interface.
    QTextOption text(QStyle::visualAlignment(option.direction, Qt::AlignLeading | Qt::AlignTop));
    text.setTextDirection(index.data().toString().isRightToLeft() ? Qt::RightToLeft
                                                                  : Qt::LeftToRight);
    // The lines are already broken; wrapping again would push words out of a rectangle one line
    // high.
    text.setWrapMode(QTextOption::NoWrap);
    for (const QString& line : lines) {
      const QRectF lineRect(cell.left() + 6, y, cell.width() - 10, metrics.lineSpacing());
      painter->drawText(QStyle::visualRect(option.direction, cell.toRect(), lineRect.toRect()),
                        line, text);
      y += metrics.lineSpacing();
    }
    painter->restore();
  }

 private:
  QTreeView* tree_;
};

}  // namespace

struct OutlineRail::Parts {
  QPointer<DocumentModel> doc;
  QStackedLayout* stack = nullptr;
  QTreeView* tree = nullptr;
  QWidget* empty = nullptr;
  QLabel* emptyIcon = nullptr;
  QLabel* emptyText = nullptr;
  // A child of the tree, though rebuild deletes it itself when a new one takes over.
  OutlineModel* model = nullptr;
  // What the tree shows; a change of either rebuilds it.
  const platform::PdfDocument* shownDocument = nullptr;
  // Like shownDocument, kept only for comparison in rebuild.
  int shownVersion = -1;
  // Without a document, rebuild sees null and -1, the initial values above; this flag lets the
  // first call through so the empty note appears.
  bool built = false;
};

OutlineRail::OutlineRail(DocumentModel* doc, QWidget* parent)
    : QWidget(parent), parts_(std::make_unique<Parts>()) {
  parts_->doc = doc;
  parts_->stack = new QStackedLayout(this);
  parts_->stack->setContentsMargins(0, 0, 0, 0);

  parts_->tree = new QTreeView(this);
  parts_->tree->setHeaderHidden(true);
  parts_->tree->setFrameShape(QFrame::NoFrame);
  parts_->tree->setSelectionMode(QAbstractItemView::NoSelection);
  parts_->tree->setFocusPolicy(Qt::StrongFocus);
  // Rows are one or two lines high, so the view must ask for each height.
  parts_->tree->setUniformRowHeights(false);
  parts_->tree->setMouseTracking(true);
  parts_->tree->setIndentation(14);
  parts_->tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  parts_->tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  parts_->tree->setItemDelegate(new TitleDelegate(parts_->tree));
  parts_->tree->viewport()->setAttribute(Qt::WA_Hover);
  // The viewport receives the resize that changes the wrapping width, so it is watched rather than
  // the tree.
  parts_->tree->viewport()->installEventFilter(this);
  parts_->tree->setAccessibleName(L("rail.outline"));
  connect(parts_->tree, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    // The model may be destroyed before the rail; the pointer is then null and the click does
    // nothing.
    if (!parts_->model || !parts_->doc) return;
    if (const platform::PdfOutlineItem* item = parts_->model->item(index)) parts_->doc->goTo(*item);
  });
  // Lets the keyboard follow an entry as well, by activating the current row.
  connect(parts_->tree, &QTreeView::activated, this, [this](const QModelIndex& index) {
    if (!parts_->model || !parts_->doc) return;
    if (const platform::PdfOutlineItem* item = parts_->model->item(index)) parts_->doc->goTo(*item);
  });
  parts_->stack->addWidget(parts_->tree);

  parts_->empty = new QWidget(this);
  auto* column = new QVBoxLayout(parts_->empty);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(10);
  column->addStretch();
  parts_->emptyIcon = new QLabel(parts_->empty);
  parts_->emptyIcon->setAlignment(Qt::AlignCenter);
  parts_->emptyText = new QLabel(parts_->empty);
  parts_->emptyText->setAlignment(Qt::AlignCenter);
  parts_->emptyText->setWordWrap(true);
  parts_->emptyText->setFont(TYFont::system(12));
  parts_->emptyText->setTextFormat(Qt::PlainText);
  column->addWidget(parts_->emptyIcon);
  column->addWidget(parts_->emptyText);
  column->addStretch();
  parts_->stack->addWidget(parts_->empty);

  if (doc) connect(doc, &DocumentModel::changed, this, &OutlineRail::rebuild);
  connect(&L10n::shared(), &L10n::languageChanged, this, [this] {
    parts_->emptyText->setText(L("outline.empty"));
    parts_->tree->setAccessibleName(L("rail.outline"));
  });
  rebuild();
}

OutlineRail::~OutlineRail() = default;

QTreeView* OutlineRail::tree() const { return parts_->tree; }

bool OutlineRail::showsEmptyNote() const { return parts_->stack->currentWidget() == parts_->empty; }

void OutlineRail::rebuild() {
  DocumentModel* doc = parts_->doc.data();
  const platform::PdfDocument* document = doc ? doc->pdfDocument().get() : nullptr;
  const int version = doc ? doc->documentVersion() : -1;
  // A signal that changed neither value stops here, so entries the user closed stay closed and the
  // scroll position is kept.
  if (parts_->built && document == parts_->shownDocument && version == parts_->shownVersion) return;
  parts_->built = true;
  parts_->shownDocument = document;
  parts_->shownVersion = version;

  QList<platform::PdfOutlineItem> outline;
  if (document) outline = document->outline();
  auto* model = new OutlineModel(std::move(outline), parts_->tree);
  parts_->tree->setModel(model);
  // Deleted only after the view has moved to the new model, which setModel does not do itself. The
  // first time this is null and nothing happens.
  delete parts_->model;
  parts_->model = model;
  if (model->entryCount() > 0) {
    // Every rebuild starts with all entries open.
    parts_->tree->expandAll();
    parts_->stack->setCurrentWidget(parts_->tree);
  } else {
    parts_->emptyText->setText(L("outline.empty"));
    parts_->stack->setCurrentWidget(parts_->empty);
  }
  // Sent by hand because Qt reports only later palette changes; the first call, from the
  // constructor, gives the icon, note and tree their colours.
  QEvent palette(QEvent::PaletteChange);
  changeEvent(&palette);
}

bool OutlineRail::eventFilter(QObject* watched, QEvent* event) {
  // Titles wrap to the width: lay the rows out again when it changes.
  if (watched == parts_->tree->viewport() && event->type() == QEvent::Resize)
    parts_->tree->doItemsLayout();
  // The event is passed on, so the viewport still handles its own resize.
  return QWidget::eventFilter(watched, event);
}

// The icon is a finished picture and does not follow the palette, so it is drawn again here. The
// palettes are set on children, so this handler is not entered again for the rail.
void OutlineRail::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    parts_->emptyIcon->setPixmap(TYIcon::pixmap(
        "list.bullet.indent", 26, TYColor::color(TYColor::Token::textSubtle), devicePixelRatioF()));
    QPalette palette = parts_->emptyText->palette();
    palette.setColor(QPalette::WindowText, TYColor::color(TYColor::Token::textMuted));
    parts_->emptyText->setPalette(palette);
    QPalette treePalette = parts_->tree->palette();
    treePalette.setColor(QPalette::Base, TYColor::color(TYColor::Token::surface));
    parts_->tree->setPalette(treePalette);
  }
  QWidget::changeEvent(event);
}

}  // namespace tessary

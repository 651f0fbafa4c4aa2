/*
 * Shows the attachments as a list with check boxes and an extract action per row, and words the
 * notes about what an add or remove did. The model holds the attachments and the checked names,
 * the delegate paints them, and the rows turn clicks and keys into signals using the same geometry
 * the delegate paints with. A toggle does not change the model: the card emits the edited set, and
 * the boxes change once the owner passes a set back through setSelection(). New attachments reset
 * the model, which also makes the rows take a new fixed height.
 */
#include "Tools/Forms/AttachmentViews.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"

namespace tessary {

namespace {

// Pixels. The row height and the row geometry both use verticalPadding, so a change to it moves
// the text and the height together.
constexpr int boxSize = 16;
constexpr int boxGap = 8;
constexpr int actionGap = 8;
constexpr int verticalPadding = 6;
constexpr int minimumRowHeight = 32;

// Measuring and painting both take their fonts from these three, so the rectangles fit the text
// drawn in them.
QFont nameFont() { return TYFont::system(12); }
QFont detailFont() { return TYFont::system(11); }
QFont actionFont() { return TYFont::system(11, QFont::DemiBold); }

// Two text lines with 2 pixels between them, padded above and below. With lines of 15 and 14 that
// is 31 + 12 = 43; the minimum of 32 counts only when the text comes to less than 20. The 2 must
// match the gap in RowGeometry.
int rowHeightFor() {
  const int text = QFontMetrics(nameFont()).height() + 2 + QFontMetrics(detailFont()).height();
  return std::max(minimumRowHeight, text + 2 * verticalPadding);
}

// The pieces of one row, mirrored for right-to-left languages.
struct RowGeometry {
  QRect box, name, detail, action;

  // Everything is laid out left to right first and mirrored within the row at the end. In a row
  // from x = 0 to 299 with an action 50 wide, the box covers 2 to 17, the text starts at 26, the
  // action at 250, and the name gets 250 - 8 - 26 = 216 pixels. Mirrored, the box covers 282 to
  // 297.
  RowGeometry(const QRect& row, Qt::LayoutDirection direction) {
    const QFontMetrics nameMetrics(nameFont());
    const QFontMetrics detailMetrics(detailFont());
    const QFontMetrics actionMetrics(actionFont());
    const int top = row.top() + verticalPadding;
    const int actionWidth = actionMetrics.horizontalAdvance(L("attachments.extract")) + 8;
    // Centred on the name's line, not on the whole row.
    QRect boxRect(row.left() + 2, top + (nameMetrics.height() - boxSize) / 2, boxSize, boxSize);
    // The action sits on the name's line, so the detail line below can take the whole width.
    QRect actionRect(row.right() - actionWidth + 1, row.top(), actionWidth,
                     verticalPadding + nameMetrics.height() + verticalPadding / 2);
    const int textLeft = boxRect.right() + 1 + boxGap;
    // In a very narrow row the action would overlap the text start; the width then stops at 0 and
    // does not go negative.
    QRect nameRect(textLeft, top, std::max(0, actionRect.left() - actionGap - textLeft),
                   nameMetrics.height());
    // QRect::bottom() is the last pixel inside the rectangle, so + 1 steps past the name and + 2
    // is the gap between the lines.
    QRect detailRect(textLeft, nameRect.bottom() + 1 + 2, std::max(0, row.right() - textLeft),
                     detailMetrics.height());
    box = QStyle::visualRect(direction, row, boxRect);
    name = QStyle::visualRect(direction, row, nameRect);
    detail = QStyle::visualRect(direction, row, detailRect);
    action = QStyle::visualRect(direction, row, actionRect);
  }
};

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
                 std::optional<QColor> border = std::nullopt) {
  painter.setPen(border ? QPen(*border, 1) : Qt::NoPen);
  painter.setBrush(fill);
  // A one-pixel pen is centred on the outline. Moving the outline in by half a pixel puts the
  // stroke on whole pixels and keeps it inside the rectangle.
  painter.drawRoundedRect(border ? rect.adjusted(0.5, 0.5, -0.5, -0.5) : rect, radius, radius);
}

// Paints a row entirely by itself, without the style's item drawing. It asks the view for what the
// index does not carry: focus, whether extraction is enabled, and the pixel ratio for the icon.
class RowDelegate : public QStyledItemDelegate {
 public:
  explicit RowDelegate(AttachmentRows* rows) : QStyledItemDelegate(rows), rows_(rows) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), rowHeightFor()};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const RowGeometry geometry(option.rect, option.direction);
    // The highlight marks the row that Space and Enter act on, so it goes away when the list loses
    // the focus.
    const bool focused = rows_->hasFocus() && rows_->currentIndex() == index;
    if (focused)
      fillRounded(*painter, QRectF(option.rect).adjusted(0, 1, 0, -1), 6,
                  tokenColor(ColorToken::primary, 0.12));

    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const QColor tint = tokenColor(ColorToken::primary);
    if (checked) {
      fillRounded(*painter, geometry.box, 4, tint);
      // The box shrunk by 2 on each side is 12 wide, the size the icon is asked for (16 - 4), so
      // it is not scaled.
      painter->drawPixmap(
          geometry.box.adjusted(2, 2, -2, -2),
          TYIcon::pixmap(QStringLiteral("checkmark"), boxSize - 4,
                         tokenColor(ColorToken::primaryForeground), rows_->devicePixelRatioF()));
    } else {
      fillRounded(*painter, geometry.box, 4, tokenColor(ColorToken::surface),
                  tokenColor(ColorToken::borderStrong));
    }

    // AlignLeading follows the layout direction, so the text stays beside the box when the row is
    // mirrored.
    const Qt::Alignment leading = Qt::AlignLeading | Qt::AlignVCenter;
    painter->setPen(tokenColor(ColorToken::textDefault));
    painter->setFont(nameFont());
    // Names are data, shown as they are; the middle goes so that the start and the extension
    // both stay readable.
    painter->drawText(geometry.name, leading,
                      QFontMetrics(nameFont())
                          .elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle,
                                      geometry.name.width()));
    painter->setPen(tokenColor(ColorToken::textMuted));
    painter->setFont(detailFont());
    painter->drawText(geometry.detail, leading,
                      QFontMetrics(detailFont())
                          .elidedText(index.data(AttachmentListModel::detailRole).toString(),
                                      Qt::ElideRight, geometry.detail.width()));

    painter->setPen(
        tokenColor(rows_->isExtractEnabled() ? ColorToken::primaryInk : ColorToken::textMuted));
    painter->setFont(actionFont());
    // The action's rectangle begins at the top of the row to give a larger click target; moving
    // the text down by the padding starts it level with the name.
    painter->drawText(geometry.action.adjusted(0, verticalPadding, 0, 0),
                      Qt::AlignHCenter | Qt::AlignTop, L("attachments.extract"));
    painter->restore();
  }

 private:
  AttachmentRows* rows_;
};

// Plain text, because these lines contain attachment names, and a name with something like <b> in
// it would otherwise be taken for markup.
QLabel* wrappingLabel(const QString& text, ColorToken token) {
  QLabel* label = makeLabel(text, TYFont::system(11), token);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QStringList labelTexts(const QWidget* card) {
  QStringList lines;
  for (const QLabel* label : card->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    lines << label->text();
  return lines;
}

}  // namespace

// The size and the type are left out when unknown, and joining the parts afterwards leaves no
// stray separator. A known size of 0 is still shown. The source is there in every case, so the
// text is never empty; the page is looked at only for attachments that do not come from the names
// source.
QString attachmentDetail(const PdfCoreBridge::Attachment& attachment) {
  QStringList parts;
  if (attachment.size) parts << byteCountText(*attachment.size);
  if (attachment.mimeType && !attachment.mimeType->isEmpty()) parts << *attachment.mimeType;
  if (attachment.source == PdfCoreBridge::Attachment::Source::names)
    parts << L("attachments.sourceNames");
  else if (attachment.page)
    parts << L("attachments.sourceAnnotationPage", *attachment.page);
  else
    parts << L("attachments.sourceAnnotation");
  return parts.join(QStringLiteral(" · "));
}

// ---- the model ----

void AttachmentListModel::setAttachments(QList<PdfCoreBridge::Attachment> attachments) {
  // The checked names stay as they are through the reset. Dropping those that are gone is up to
  // the owner, which passes a new set to setSelection().
  beginResetModel();
  attachments_ = std::move(attachments);
  endResetModel();
}

void AttachmentListModel::setSelection(QSet<QString> selection) {
  if (selection == selection_) return;
  selection_ = std::move(selection);
  // Without rows the last index would be row -1, which is not valid. With rows, the whole range is
  // announced for the check state alone, as nothing else depends on the selection.
  if (!attachments_.isEmpty())
    emit dataChanged(index(0), index(int(attachments_.size()) - 1), {Qt::CheckStateRole});
}

int AttachmentListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: only the root has rows.
  return parent.isValid() ? 0 : int(attachments_.size());
}

QVariant AttachmentListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= attachments_.size()) return {};
  const PdfCoreBridge::Attachment& attachment = attachments_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return attachment.name;
    case detailRole:
      return attachmentDetail(attachment);
    case Qt::ToolTipRole:
      // The whole of what the row may have had to shorten.
      return attachment.name + QLatin1Char('\n') + attachmentDetail(attachment);
    // The extract action is painted and is no widget of its own, so assistive technology learns of
    // it through the row's description.
    case Qt::AccessibleDescriptionRole:
      return attachmentDetail(attachment) + QStringLiteral(". ") +
             L("attachments.extractNamed", attachment.name);
    case Qt::CheckStateRole:
      // Checks go by name, so rows with the same name are checked together and count once in the
      // selection.
      return selection_.contains(attachment.name) ? Qt::Checked : Qt::Unchecked;
    default:
      return {};
  }
}

Qt::ItemFlags AttachmentListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
         Qt::ItemNeverHasChildren;
}

// ---- the rows ----

AttachmentRows::AttachmentRows(AttachmentListModel* model, QWidget* parent)
    : QListView(parent), model_(model) {
  setModel(model);
  setItemDelegate(new RowDelegate(this));
  // One height for every row: the view then lays out thousands of rows without measuring each.
  setUniformItemSizes(true);
  // What is chosen shows in the check boxes, not in the view's selection. The current row still
  // moves with the arrow keys, and the key handling relies on it.
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFrameShape(QFrame::NoFrame);
  // The delegate shortens texts to the width of the row, so there is nothing to scroll to
  // sideways.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  setAutoFillBackground(false);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setAccessibleDescription(L("attachments.keyboardHint"));
  // A fixed height: the card's layout, which wraps its warning to the width, would otherwise
  // squeeze the rows below their hint and show a scroll bar for three of them.
  const auto resized = [this] { setFixedHeight(sizeHint().height()); };
  connect(model, &QAbstractItemModel::modelReset, this, resized);
  connect(model, &QAbstractItemModel::rowsInserted, this, resized);
  connect(model, &QAbstractItemModel::rowsRemoved, this, resized);
  resized();
}

void AttachmentRows::setExtractEnabled(bool enabled) {
  if (extractEnabled_ == enabled) return;
  extractEnabled_ = enabled;
  // The colour of the action is read while painting, so a repaint is enough.
  viewport()->update();
}

int AttachmentRows::rowHeight() const { return rowHeightFor(); }

// In viewport coordinates, from the same geometry the delegate paints with, so the click target
// stays on the drawn word in either layout direction.
QRect AttachmentRows::extractRect(int row) const {
  return RowGeometry(visualRect(model_->index(row)), layoutDirection()).action;
}

// Room for the rows there are, from one up to visibleRows; more than that scroll. Three rows of 43
// ask for 129 plus the frame, and an empty list still asks for one row.
QSize AttachmentRows::sizeHint() const {
  const int rows = std::clamp(model_->rowCount(), 1, visibleRows);
  return {QListView::sizeHint().width(), rows * rowHeight() + 2 * frameWidth()};
}

QSize AttachmentRows::minimumSizeHint() const { return {80, sizeHint().height()}; }

// Emits the state the row should get and changes nothing itself; the box is repainted when the new
// selection reaches the model.
void AttachmentRows::toggle(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  const QString& name = model_->attachments()[row].name;
  emit toggled(name, !model_->selection().contains(name));
}

void AttachmentRows::extract(int row) {
  // The one check of the enabled flag for both Enter and clicks.
  if (!extractEnabled_ || row < 0 || row >= model_->rowCount()) return;
  emit extractRequested(model_->attachments()[row]);
}

void AttachmentRows::keyPressEvent(QKeyEvent* event) {
  const QModelIndex current = currentIndex();
  switch (event->key()) {
    case Qt::Key_Space:
      if (current.isValid()) toggle(current.row());
      // Accepted even without a current row, so the key goes neither to the view's own handling
      // nor to a parent widget.
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (current.isValid()) extract(current.row());
      event->accept();
      return;
    default:
      QListView::keyPressEvent(event);
  }
}

void AttachmentRows::mouseReleaseEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !index.isValid()) {
    QListView::mouseReleaseEvent(event);
    return;
  }
  // The clicked row becomes the current one, so the keyboard carries on from there.
  setCurrentIndex(index);
  // A click on the action never toggles the row, even while extraction is disabled and the click
  // does nothing.
  if (extractRect(index.row()).contains(event->position().toPoint()))
    extract(index.row());
  else
    toggle(index.row());
  event->accept();
}

void AttachmentRows::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange ||
      event->type() == QEvent::PaletteChange) {
    // The height is fixed and otherwise recomputed only when the model's rows change, so it has to
    // be renewed here.
    setFixedHeight(sizeHint().height());
    viewport()->update();
  }
  QListView::changeEvent(event);
}

// ---- the card ----

AttachmentListView::AttachmentListView(QWidget* parent) : FormCard({}, 6, 12, parent) {
  model_ = new AttachmentListModel(this);
  header_ = makeLabel(QString(), TYFont::system(11, QFont::Bold), ColorToken::textMuted);
  rows_ = new AttachmentRows(model_);
  warning_ = new WarningLine(L("attachments.notEncryptedWarning"));
  empty_ = makeLabel(L("attachments.none"), TYFont::system(12), ColorToken::textMuted);
  empty_->setWordWrap(true);
  for (QWidget* piece : {static_cast<QWidget*>(header_), static_cast<QWidget*>(rows_),
                         static_cast<QWidget*>(warning_), static_cast<QWidget*>(empty_)})
    add(piece);
  connect(rows_, &AttachmentRows::toggled, this, [this](const QString& name, bool checked) {
    // Works on a copy and sends out the whole edited set; the model keeps the old one until the
    // owner answers with setSelection().
    QSet<QString> selection = model_->selection();
    if (checked)
      selection.insert(name);
    else
      selection.remove(name);
    emit selectionEdited(selection);
  });
  connect(rows_, &AttachmentRows::extractRequested, this, &AttachmentListView::extractRequested);
  // Starts in the empty state, with the text for no attachments as the only visible piece.
  setAttachments({});
}

void AttachmentListView::setAttachments(const QList<PdfCoreBridge::Attachment>& attachments) {
  const bool any = !attachments.isEmpty();
  // The reset gives the rows their new height before they are shown below.
  model_->setAttachments(attachments);
  const QString legend = L("attachments.foundLegend", qlonglong(attachments.size()));
  header_->setText(legend);
  rows_->setAccessibleName(legend);
  header_->setVisible(any);
  rows_->setVisible(any);
  warning_->setVisible(any);
  empty_->setVisible(!any);
}

// Does not emit selectionEdited, so the owner can call this from its handler of that signal
// without starting a loop.
void AttachmentListView::setSelection(const QSet<QString>& selection) {
  model_->setSelection(selection);
}

// ---- the notes ----

AttachmentAddedNote::AttachmentAddedNote(const PdfCoreBridge::AddAttachmentsReport& report,
                                         QWidget* parent)
    : FormCard({}, 4, 12, parent) {
  add(wrappingLabel(L("attachments.attachedAs", report.attached.join(QStringLiteral(", "))),
                    ColorToken::textDefault));
  // Kept attachments are only counted, not named, and the line is left out when there are none.
  if (!report.kept.isEmpty())
    add(wrappingLabel(L("attachments.keptCount", qlonglong(report.kept.size())),
                      ColorToken::textMuted));
}

QStringList AttachmentAddedNote::lines() const { return labelTexts(this); }

AttachmentRemovedNote::AttachmentRemovedNote(const PdfCoreBridge::RemoveAttachmentsReport& report,
                                             QWidget* parent)
    : FormCard({}, 4, 12, parent) {
  // removedBytes is signed: -300 means the document grew and is shown as 300 with the wording for
  // growth, while 0 takes the wording for removal. The sizes are mentioned only when the document
  // changed.
  if (report.changed) {
    add(wrappingLabel(L("attachments.removedList", report.removed.join(QStringLiteral(", "))),
                      ColorToken::textDefault));
    // Rewriting the document can outweigh what was taken out of it; then say it grew rather
    // than claim a saving.
    add(wrappingLabel(report.removedBytes < 0
                          ? L("attachments.grewBytes", byteCountText(-report.removedBytes))
                          : L("attachments.removedBytes", byteCountText(report.removedBytes)),
                      ColorToken::textMuted));
  } else {
    add(wrappingLabel(L("attachments.nothingRemoved"), ColorToken::textMuted));
  }
  // Outside both branches, so names that were not found are listed whether or not others were
  // removed.
  if (!report.notFound.isEmpty())
    add(wrappingLabel(L("attachments.notFound", report.notFound.join(QStringLiteral(", "))),
                      ColorToken::textMuted));
}

QStringList AttachmentRemovedNote::lines() const { return labelTexts(this); }

}  // namespace tessary

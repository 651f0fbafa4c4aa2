/*
 * Turns a finished split report into a card of labels above a scrolling list of parts. The
 * constructor fills the labels once and hands the parts to SplitPartsModel; PartRowDelegate then
 * asks the model for label, size and oversized flag each time it paints a row. The model has no
 * way to change its parts after construction, so another result needs another view.
 */
#include "Tools/Forms/SplitBySizeReportView.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "Localization/L10n.h"

namespace tessary {

// ---- the rows ----

SplitPartsModel::SplitPartsModel(QList<PdfCoreBridge::SplitPart> parts, QObject* parent)
    : QAbstractListModel(parent), parts_(std::move(parts)) {}

// A valid parent is itself a row, and rows have no children, so only the invisible root reports
// the parts.
int SplitPartsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(parts_.size());
}

// Both ends belong to the part: start 4 and end 4 read as a single page, start 4 and end 9 as a
// range. The numbers go into the text unchanged.
QString SplitPartsModel::labelOf(const PdfCoreBridge::SplitPart& part) {
  return part.start == part.end ? L("splitBySize.partSingle", part.start)
                                : L("splitBySize.partRange", part.start, part.end);
}

QVariant SplitPartsModel::data(const QModelIndex& index, int role) const {
  // An invalid index has row -1, so the validity test must come before the list is accessed.
  if (!index.isValid() || index.row() >= parts_.size()) return {};
  const PdfCoreBridge::SplitPart& part = parts_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
      return labelOf(part);
    case sizeTextRole:
      return byteCountText(part.size);
    case oversizedRole:
      return part.oversized;
    case Qt::AccessibleTextRole:
      // One element a screen reader reads whole: the pages, then the size.
      return labelOf(part) + QStringLiteral(", ") + byteCountText(part.size);
    default:
      return {};
  }
}

namespace {

// A part's pages at the leading edge and its size at the trailing edge, red when it exceeds
// the limit.
class PartRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // Width 0 leaves the width to the list. The height depends on the font alone and ignores the
    // index, which both the uniform row sizes and the constructor's measurement with an empty
    // index rely on.
    return {0, QFontMetrics(TYFont::system(11)).height() + 6};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool oversized = index.data(SplitPartsModel::oversizedRole).toBool();
    const QRect area = option.rect.adjusted(0, 0, -2, 0);
    const QString size = index.data(SplitPartsModel::sizeTextRole).toString();
    const QFont sizeFont = TYFont::system(11, QFont::Normal, TYFont::Design::tabular);
    // Measured with the font it is drawn in, since the label gets only the room that the size
    // leaves over.
    const int sizeWidth = QFontMetrics(sizeFont).horizontalAdvance(size);

    // The list paints its rows with one painter, so the font, pen and antialiasing set here must
    // not carry over to the next row.
    painter->save();
    if (option.state & QStyle::State_HasFocus) {
      painter->setRenderHint(QPainter::Antialiasing);
      painter->setPen(QPen(TYColor::color(ColorToken::primary), 1));
      // A pen 1 wide is centred on its path; the half-unit inset keeps the whole stroke inside the
      // row.
      painter->drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    const Qt::Alignment leading =
        QStyle::visualAlignment(option.direction, Qt::AlignLeft) | Qt::AlignVCenter;
    const Qt::Alignment trailing =
        QStyle::visualAlignment(option.direction, Qt::AlignRight) | Qt::AlignVCenter;
    painter->setFont(sizeFont);
    painter->setPen(TYColor::color(oversized ? ColorToken::dangerFg : ColorToken::textMuted));
    painter->drawText(area.adjusted(4, 0, -4, 0), int(trailing), size);

    const QFont labelFont = TYFont::system(11);
    painter->setFont(labelFont);
    painter->setPen(TYColor::color(oversized ? ColorToken::dangerFg : ColorToken::textDefault));
    // At least 8 between the pages and the size.
    const int labelWidth = std::max(0, area.width() - 8 - sizeWidth - 8);
    // The first 8 subtracted above is the two insets of 4, the second the gap. In a row 200 wide
    // with a size text of 50, area is 198 and the label gets 198 - 8 - 50 - 8 = 132. In a very
    // narrow row the width stops at 0 instead of turning negative.
    const QString label =
        QFontMetrics(labelFont).elidedText(index.data().toString(), Qt::ElideRight, labelWidth);
    painter->drawText(area.adjusted(4, 0, -4, 0), int(leading), label);
    painter->restore();
  }
};

QLabel* wrapped(const QString& text, const QFont& font, ColorToken token) {
  QLabel* label = makeLabel(text, font, token);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// ---- the report ----

SplitBySizeReportView::SplitBySizeReportView(const PdfCoreBridge::SplitBySizeReport& report,
                                             qint64 limitBytes, QWidget* parent)
    : FormCard({}, 6, 12, parent) {
  summary_ = wrapped(L("splitBySize.summary", report.partCount, report.totalPages),
                     TYFont::system(12, QFont::Bold), ColorToken::textDefault);
  add(summary_);
  limitLine_ = wrapped(L("splitBySize.limitLine", byteCountText(limitBytes)), TYFont::system(11),
                       ColorToken::textMuted);
  add(limitLine_);
  // Without such pages both pointers keep their null defaults, so callers of the accessors must
  // check them.
  if (!report.oversizedPages.isEmpty()) {
    QStringList pages;
    for (int page : report.oversizedPages) pages << QString::number(page);
    oversizedWarning_ = wrapped(L("splitBySize.oversizedWarning", pages.join(QStringLiteral(", "))),
                                TYFont::system(12, QFont::Bold), ColorToken::dangerFg);
    add(oversizedWarning_);
    oversizedHint_ = makeHint(L("splitBySize.oversizedHint"));
    add(oversizedHint_);
  }

  // setModel and setItemDelegate take no ownership, so the model is parented to this view and the
  // delegate to the list.
  model_ = new SplitPartsModel(report.parts, this);
  list_ = new QListView;
  list_->setModel(model_);
  list_->setItemDelegate(new PartRowDelegate(list_));
  // Lets the list measure one row and reuse the result, which keeps layout cheap for thousands of
  // parts. It holds only while sizeHint gives the same height for every row.
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setFrameShape(QFrame::NoFrame);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  list_->viewport()->setAutoFillBackground(false);
  list_->setAutoFillBackground(false);
  list_->setAccessibleName(L("splitBySize.partsList"));
  // Tab leaves the list instead of walking its rows.
  list_->setTabKeyNavigation(false);
  const int rowHeight = PartRowDelegate().sizeHint({}, {}).height();
  // Three parts give 3 rows and forty give 12, with the others reached by scrolling. An empty list
  // still gets the height of one row.
  const int rows = std::clamp(int(report.parts.size()), 1, visibleRows);
  list_->setFixedHeight(rows * rowHeight + 2);
  add(list_);
}

}  // namespace tessary

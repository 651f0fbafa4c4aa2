/*
 * Both controls follow one DocumentModel at a time in the same way: setDocument cuts the previous
 * connection, keeps the model in a QPointer, connects its changed signal to a refresh lambda and
 * runs that lambda once. The constructors and a change of language go through setDocument too, so
 * texts and hints have a single source. In the other direction, Return in the zoom field parses
 * the entry, clamps the scale to the view's limits and writes back the percentage the model then
 * reports. A click on the page indicator is handed on to the model.
 */
#include "Window/ZoomControls.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <limits>

#include "DesignSystem.h"
#include "Localization/L10n.h"
#include "Tools/Surfaces.h"

namespace tessary {

// "1,250 %" gives 1250, "-50" gives 50 and "12.5" gives 125, since the point is dropped; "1½" is
// refused because ½ counts as a numeral. Zero is a valid result here, so the caller has to rule it
// out.
std::optional<qint64> parseZoomEntry(const QString& text) {
  // Any numeral counts as part of the number, so that it can be refused below rather than
  // read around; signs, separators and "%" fall away.
  QString kept;
  // Whole code points are tested, because a digit outside the basic plane is two surrogates in a
  // QString, and neither half alone would count as a numeral.
  for (char32_t code : text.toUcs4()) {
    if (QChar::isDigit(code) || QChar::category(code) == QChar::Number_Letter ||
        QChar::category(code) == QChar::Number_Other) {
      kept += QString::fromUcs4(&code, 1);
    }
  }
  if (kept.isEmpty()) return std::nullopt;
  qint64 value = 0;
  for (QChar c : kept) {
    if (c < u'0' || c > u'9') return std::nullopt;
    const int digit = c.unicode() - u'0';
    // Tested before multiplying, since signed overflow is undefined. The maximum ends in 5807:
    // after 922337203685477580 a 7 still fits, while for an 8 the limit drops to
    // 922337203685477579 and the entry is refused.
    if (value > (std::numeric_limits<qint64>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

namespace {

QColor muted() { return TYColor::color(TYColor::Token::textMuted); }

QFont controlFont() { return TYFont::system(11, QFont::Normal, TYFont::Design::tabular); }

// A label that is a button: the text alone, in the muted colour, brighter under the pointer.
class PlainTextButton : public QAbstractButton {
 public:
  explicit PlainTextButton(QWidget* parent) : QAbstractButton(parent) {
    setFont(controlFont());
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint on enter and leave, which the underMouse() tests in paintEvent depend on.
    setAttribute(Qt::WA_Hover);
  }
  // The text that sets the width when it is wider than the one shown.
  void reserveWidthOf(const QString& text) {
    // An unchanged text must not reach updateGeometry(), which makes the parent layout run again.
    if (reserved_ == text) return;
    reserved_ = text;
    updateGeometry();
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    const int width =
        std::max(metrics.horizontalAdvance(text()), metrics.horizontalAdvance(reserved_));
    return {width + 12, metrics.height() + 8};
  }
  // Equal to the hint, so that a tight layout cannot squeeze the button and clip its text.
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isEnabled() && underMouse()) {
      QColor hover = TYColor::color(TYColor::Token::surface);
      painter.setPen(Qt::NoPen);
      painter.setBrush(hover);
      painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 2.5, -0.5, -2.5), 6, 6);
    }
    drawStrongEdge(painter, *this, QRectF(rect()).adjusted(0, 2, 0, -2), 6);
    QColor ink =
        isEnabled() && underMouse() ? TYColor::color(TYColor::Token::textDefault) : muted();
    if (!isEnabled()) ink.setAlphaF(0.5);
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
  }

 private:
  QString reserved_;
};

}  // namespace

// ---- zoom field -----------------------------------------------------------------------------

struct ZoomField::Parts {
  QPointer<DocumentModel> doc;
  QMetaObject::Connection docChanged;
  QLineEdit* field = nullptr;
  QLabel* percent = nullptr;
  // The percentage last written into the field; -1 means none, so the next refresh writes.
  int shownPercent = -1;
};

ZoomField::ZoomField(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {
  auto* row = new QHBoxLayout(this);
  // Room for the edge and the focus ring, which the field without a frame leaves to its box.
  row->setContentsMargins(4, 3, 4, 3);
  row->setSpacing(1);
  parts_->field = new QLineEdit(QStringLiteral("100"), this);
  parts_->field->setFrame(false);
  // Focus events go to the line edit, but this widget draws the ring around it and has to hear of
  // them.
  parts_->field->installEventFilter(this);
  parts_->field->setTextMargins(0, 0, 0, 0);
  parts_->field->setFixedWidth(34);
  parts_->field->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
  parts_->field->setFont(controlFont());
  parts_->field->setAttribute(Qt::WA_MacShowFocusRect, false);
  parts_->percent = new QLabel(QStringLiteral("%"), this);
  parts_->percent->setFont(controlFont());
  row->addWidget(parts_->field, 0, Qt::AlignVCenter);
  row->addWidget(parts_->percent, 0, Qt::AlignVCenter);
  // As wide as the number and its sign, wherever the toolbar has room to spare.
  parts_->percent->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

  connect(parts_->field, &QLineEdit::returnPressed, this, [this] {
    DocumentModel* doc = parts_->doc.data();
    if (!doc) return;
    const std::optional<qint64> value = parseZoomEntry(parts_->field->text());
    // An unreadable entry or a zero skips the scaling and only has its text replaced below.
    if (value && *value > 0) {
      if (platform::PdfView* view = doc->pdfView()) {
        // Automatic scaling goes off first, so the limits read are those of a fixed scale.
        view->setAutoScales(false);
        // "150" becomes 1.5. With limits of 0.25 and 5, "10" would end at 0.25 and "900" at 5.
        double scale = double(*value) / 100.0;
        const double minimum = view->minScaleFactor();
        if (scale <= minimum) scale = minimum;
        view->setScaleFactor(std::min(view->maxScaleFactor(), scale));
        doc->syncZoomPercent();
      }
    }
    // Whatever was typed, the field ends showing the zoom really in effect.
    parts_->shownPercent = doc->zoomPercent();
    // Written directly because refresh skips an unchanged percentage: with 100 in effect and "abc"
    // typed, it would leave "abc" standing.
    parts_->field->setText(QString::number(doc->zoomPercent()));
  });
  connect(&L10n::shared(), &L10n::languageChanged, this,
          [this] { setDocument(parts_->doc.data()); });
  setDocument(nullptr);
}

// Defined here, where Parts is complete, as the unique_ptr needs to delete it.
ZoomField::~ZoomField() = default;

void ZoomField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawStrongEdge(painter, *this, QRectF(rect()), 6);
  if (parts_->field->hasFocus()) drawFocusRing(painter, QRectF(rect()), 6);
}

bool ZoomField::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed: the base class result lets it go on to the field.
  if (watched == parts_->field &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    update();
  return QWidget::eventFilter(watched, event);
}

void ZoomField::setDocument(DocumentModel* doc) {
  // Without this the former model would go on triggering refreshes. On the first call the handle
  // is empty and nothing happens.
  QObject::disconnect(parts_->docChanged);
  parts_->doc = doc;
  auto refresh = [this] {
    DocumentModel* current = parts_->doc.data();
    parts_->field->setEnabled(current && current->pdfDocument());
    // Only a change of the zoom replaces what is typed: other changes of the model leave it.
    const int percent = current ? current->zoomPercent() : 100;
    if (percent != parts_->shownPercent) {
      parts_->shownPercent = percent;
      parts_->field->setText(QString::number(percent));
    }
  };
  // Forces the refresh below to write, so text typed for the former document goes even when both
  // have the same zoom. A change of language also discards a half-typed entry this way.
  parts_->shownPercent = -1;
  if (doc) parts_->docChanged = connect(doc, &DocumentModel::changed, this, refresh);
  refresh();
  const QString hint = L("view.zoomField.hint");
  setToolTip(hint);
  setAccessibleName(hint);
  parts_->field->setAccessibleName(hint);
}

// The colours are copied into the children's palettes, so they have to be set again whenever the
// palette changes. Only the children are modified, not this widget's own palette, which would
// bring the event back here.
void ZoomField::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    QPalette palette = parts_->field->palette();
    palette.setColor(QPalette::Text, muted());
    palette.setColor(QPalette::Base, Qt::transparent);
    parts_->field->setPalette(palette);
    QPalette labelPalette = parts_->percent->palette();
    labelPalette.setColor(QPalette::WindowText, muted());
    parts_->percent->setPalette(labelPalette);
  }
  QWidget::changeEvent(event);
}

void ZoomField::showEvent(QShowEvent* event) {
  // The constructor sets no colours; this made-up event applies them before the field is first
  // seen, and again at each later show.
  QEvent palette(QEvent::PaletteChange);
  changeEvent(&palette);
  QWidget::showEvent(event);
}

// ---- page indicator -------------------------------------------------------------------------

struct PageIndicator::Parts {
  QPointer<DocumentModel> doc;
  QMetaObject::Connection docChanged;
  PlainTextButton* button = nullptr;
};

PageIndicator::PageIndicator(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  parts_->button = new PlainTextButton(this);
  row->addWidget(parts_->button);
  connect(parts_->button, &QAbstractButton::clicked, this, [this] {
    if (DocumentModel* doc = parts_->doc.data()) doc->promptGoToPage();
  });
  connect(&L10n::shared(), &L10n::languageChanged, this,
          [this] { setDocument(parts_->doc.data()); });
  setDocument(nullptr);
}

PageIndicator::~PageIndicator() = default;

void PageIndicator::setDocument(DocumentModel* doc) {
  QObject::disconnect(parts_->docChanged);
  parts_->doc = doc;
  auto refresh = [this] {
    DocumentModel* current = parts_->doc.data();
    // The index counts from 0, so index 2 reads as page 3; without a model the page is 1 and the
    // count 0.
    const int page = current ? current->currentPageIndex() + 1 : 1;
    const int count = current && current->pdfDocument() ? current->pdfDocument()->pageCount() : 0;
    const QString text = L("page.indicator", page, count);
    // The model's signal also reports changes that leave the page alone. On page 3 of 120, the
    // width reserved below is that of page 120 of 120.
    if (parts_->button->text() != text) {
      parts_->button->setText(text);
      parts_->button->setAccessibleName(text);
      // As wide as on the last page, so that turning pages does not lay the toolbar out again.
      parts_->button->reserveWidthOf(L("page.indicator", std::max(count, 1), count));
    }
    // Outside the test above, since a document can come or go, or the language change, while the
    // text stays the same.
    parts_->button->setEnabled(current && current->pdfDocument());
    parts_->button->setToolTip(L("view.goToPage"));
  };
  if (doc) parts_->docChanged = connect(doc, &DocumentModel::changed, this, refresh);
  refresh();
}

QString PageIndicator::text() const { return parts_->button->text(); }

}  // namespace tessary

/*
 * Draws a two-segment switch above a page area and fills that area with a ThumbnailRail or an
 * OutlineRail. A click on a segment goes through the button group to setMode, which leaves the
 * swap to setDocument, where pages are made and dropped. The column's last item is a page or a
 * stretch between calls, and setDocument counts on that when it trades one for the other.
 */
#include "Window/LeftRail.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "DesignSystem.h"
#include "Localization/L10n.h"
#include "Tools/ToolChrome.h"
#include "Window/OutlineRail.h"
#include "Window/ThumbnailRail.h"

namespace tessary {

namespace {

using Token = TYColor::Token;

// One segment of the mode switch; the switch draws its own track behind them.
class Segment : public QAbstractButton {
 public:
  explicit Segment(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    // Has Qt repaint the segment when the pointer enters or leaves, which the underMouse branch of
    // paintEvent depends on.
    setAttribute(Qt::WA_Hover);
    setFont(TYFont::system(12, QFont::Medium));
    // Tab reaches a segment, but a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 20, 24};
  }
  QSize minimumSizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 12, 24};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isChecked()) {
      const QRectF pill = QRectF(rect()).adjusted(2, 2, -2, -2);
      QColor shadow(0, 0, 0, 28);
      painter.setPen(Qt::NoPen);
      painter.setBrush(shadow);
      painter.drawRoundedRect(pill.translated(0, 0.8), 6, 6);
      painter.setBrush(TYColor::color(Token::surface));
      painter.drawRoundedRect(pill, 6, 6);
      // The chosen one stands out by more than its shade where more contrast is asked for.
      drawStrongEdge(painter, *this, pill, 6);
    } else if (underMouse()) {
      QColor hover = TYColor::color(Token::surface);
      hover.setAlphaF(0.5);
      painter.setPen(Qt::NoPen);
      painter.setBrush(hover);
      painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 6, 6);
    }
    if (hasFocus()) drawFocusRing(painter, QRectF(rect()), 7);
    painter.setFont(font());
    painter.setPen(TYColor::color(isChecked() ? Token::textDefault : Token::textMuted));
    // The 8 pixels kept free are fewer than the 12 minimumSizeHint adds, so a title is shortened
    // only when the segment gets less than its minimum.
    const QString shown = QFontMetrics(font()).elidedText(text(), Qt::ElideRight, width() - 8);
    painter.drawText(rect(), Qt::AlignCenter, shown);
  }
};

class ModeSwitch : public QWidget {
 public:
  explicit ModeSwitch(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    thumbnails = new Segment(this);
    outline = new Segment(this);
    row->addWidget(thumbnails);
    row->addWidget(outline);
    group = new QButtonGroup(this);
    // Checking one segment clears the other, and a click on the checked one cannot clear it. The
    // ids 0 and 1 below are what LeftRail maps to its modes.
    group->setExclusive(true);
    group->addButton(thumbnails, 0);
    group->addButton(outline, 1);
    thumbnails->setChecked(true);
    setFixedHeight(28);
  }
  Segment* thumbnails;
  Segment* outline;
  QButtonGroup* group;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(TYColor::color(Token::border), 1));
    painter.setBrush(TYColor::color(Token::surface2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  }
};

}  // namespace

// The widgets here are children of the rail, so Qt deletes them and Parts does not.
struct LeftRail::Parts {
  ModeSwitch* modeSwitch = nullptr;
  QVBoxLayout* column = nullptr;
  QWidget* page = nullptr;
  Mode mode = Mode::thumbnails;
  // The model the page was made for; another one gets a fresh page.
  QUuid pageFor;
  // True after setDocument has run, even for no document; setMode clears it to force a fresh page.
  bool hasPage = false;
};

LeftRail::LeftRail(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {
  parts_->column = new QVBoxLayout(this);
  parts_->column->setContentsMargins(0, 0, 0, 0);
  parts_->column->setSpacing(0);
  auto* switchRow = new QHBoxLayout;
  switchRow->setContentsMargins(10, 8, 10, 8);
  parts_->modeSwitch = new ModeSwitch(this);
  switchRow->addWidget(parts_->modeSwitch);
  parts_->column->addLayout(switchRow);
  parts_->column->addWidget(new Divider(0, this));
  parts_->column->addStretch(1);

  auto retranslate = [this] {
    parts_->modeSwitch->thumbnails->setText(L("rail.thumbnails"));
    parts_->modeSwitch->outline->setText(L("rail.outline"));
    parts_->modeSwitch->setAccessibleName(L("rail.mode"));
    parts_->modeSwitch->thumbnails->setAccessibleName(L("rail.thumbnails"));
    parts_->modeSwitch->outline->setAccessibleName(L("rail.outline"));
  };
  retranslate();
  connect(&L10n::shared(), &L10n::languageChanged, this, retranslate);
  // idClicked comes from clicks only, so the setChecked call in setMode does not lead back here.
  connect(parts_->modeSwitch->group, &QButtonGroup::idClicked, this,
          [this](int id) { setMode(id == 0 ? Mode::thumbnails : Mode::outline); });
  // Replaces the minimum the layout would work out from the titles. At 150, the side margins of 10
  // leave 130 for both segments, so long translations are elided.
  setMinimumWidth(150);
}

LeftRail::~LeftRail() = default;

void LeftRail::setDocument(DocumentModel* doc) {
  const QUuid id = doc ? doc->id() : QUuid();
  // The id matters when the model was destroyed meanwhile: doc_ is then null and equals a null
  // doc, but the stored id still differs from the null one, so the stale page is removed.
  if (parts_->hasPage && doc_.data() == doc && parts_->pageFor == id) return;
  doc_ = doc;
  parts_->pageFor = id;
  parts_->hasPage = true;
  if (parts_->page) {
    parts_->column->removeWidget(parts_->page);
    parts_->page->hide();
    // Deleted later because the call may come from the page's own signal; it is taken out and
    // hidden first, as it lives until the event loop runs.
    parts_->page->deleteLater();
    parts_->page = nullptr;
  }
  QLayoutItem* stretch = parts_->column->itemAt(parts_->column->count() - 1);
  // takeAt hands over the item, so it is deleted here. A stretch left in place would share the
  // height with the page.
  if (stretch && stretch->spacerItem()) delete parts_->column->takeAt(parts_->column->count() - 1);
  if (doc) {
    if (parts_->mode == Mode::thumbnails)
      parts_->page = new ThumbnailRail(doc, this);
    else
      parts_->page = new OutlineRail(doc, this);
    parts_->column->addWidget(parts_->page, 1);
  } else {
    parts_->column->addStretch(1);
  }
}

LeftRail::Mode LeftRail::mode() const { return parts_->mode; }

void LeftRail::setMode(Mode mode) {
  // Done before the early return, so a call from code moves the switch too.
  parts_->modeSwitch->group->button(mode == Mode::thumbnails ? 0 : 1)->setChecked(true);
  if (mode == parts_->mode) return;
  parts_->mode = mode;
  // A page shown again starts afresh, as it does for another document.
  parts_->hasPage = false;
  setDocument(doc_.data());
}

QWidget* LeftRail::page() const { return parts_->page; }

void LeftRail::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), TYColor::color(Token::surface));
}

}  // namespace tessary

#include "Window/AnnotationBar.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Theme.h"
#include "Window/FloatingBar.h"

namespace tessary {

namespace {

using Token = TYColor::Token;

constexpr AnnotationTool kTools[] = {AnnotationTool::highlight, AnnotationTool::underline,
                                     AnnotationTool::strikeOut, AnnotationTool::note,
                                     AnnotationTool::freeText,  AnnotationTool::ink};
constexpr AnnotationColorChoice kColors[] = {
    AnnotationColorChoice::yellow, AnnotationColorChoice::green, AnnotationColorChoice::blue,
    AnnotationColorChoice::pink, AnnotationColorChoice::red};

const char* labelKey(AnnotationTool tool) {
  switch (tool) {
    case AnnotationTool::highlight:
      return LKey("Resaltar");
    case AnnotationTool::underline:
      return LKey("Subrayar");
    case AnnotationTool::strikeOut:
      return LKey("Tachar");
    case AnnotationTool::note:
      return LKey("Nota");
    case AnnotationTool::freeText:
      return LKey("Texto");
    case AnnotationTool::ink:
      return LKey("Dibujar");
  }
  return LKey("Resaltar");
}

QString symbolOf(AnnotationTool tool) {
  switch (tool) {
    case AnnotationTool::highlight:
      return QStringLiteral("highlighter");
    case AnnotationTool::underline:
      return QStringLiteral("underline");
    case AnnotationTool::strikeOut:
      return QStringLiteral("strikethrough");
    case AnnotationTool::note:
      return QStringLiteral("note.text");
    case AnnotationTool::freeText:
      return QStringLiteral("character.textbox");
    case AnnotationTool::ink:
      return QStringLiteral("scribble.variable");
  }
  return {};
}

const char* labelKey(AnnotationColorChoice color) {
  switch (color) {
    case AnnotationColorChoice::yellow:
      return LKey("Amarillo");
    case AnnotationColorChoice::green:
      return LKey("Verde");
    case AnnotationColorChoice::blue:
      return LKey("Azul");
    case AnnotationColorChoice::pink:
      return LKey("Rosa");
    case AnnotationColorChoice::red:
      return LKey("Rojo");
  }
  return LKey("Amarillo");
}

// A tool: its symbol, on a mint rounded square while it is the active one.
class ToolButton : public QAbstractButton {
 public:
  ToolButton(QString symbol, int hitSize, QWidget* parent)
      : QAbstractButton(parent), symbol_(std::move(symbol)) {
    setCheckable(true);
    setFixedSize(hitSize, hitSize - 8);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isChecked()) {
      QPainterPath shape;
      shape.addRoundedRect(QRectF(rect()), 11, 11);
      painter.fillPath(shape, TYColor::color(Token::mint));
    }
    if (hasFocus()) paintFocusRing(painter, QRectF(rect()), 10);
    const int side = 18;
    const QColor tint = TYColor::color(isChecked() ? Token::primary : Token::textDefault);
    const QPixmap icon = TYIcon::pixmap(symbol_, side, tint, devicePixelRatioF());
    painter.drawPixmap(QPoint((width() - side) / 2, (height() - side) / 2), icon);
  }

 private:
  QString symbol_;
};

// A colour: a 20-point disc with a ring, heavier while it is the chosen one.
class Swatch : public QAbstractButton {
 public:
  Swatch(QColor fill, int hitSize, QWidget* parent) : QAbstractButton(parent), fill_(fill) {
    setCheckable(true);
    setFixedSize(hitSize - 8, hitSize - 8);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(QPointF((width() - 20) / 2.0, (height() - 20) / 2.0), QSizeF(20, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawEllipse(disc);
    // The ring lies inside the disc's edge.
    const double ring = isChecked() ? 2.5 : 1;
    painter.setPen(QPen(TYColor::color(isChecked() ? Token::textDefault : Token::border), ring));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    if (hasFocus()) {
      painter.setPen(QPen(TYColor::color(Token::primary), 1.5));
      painter.drawEllipse(disc.adjusted(-4, -4, 4, 4));
    }
  }

 private:
  QColor fill_;
};

// The prominent done button, tinted with the primary colour.
class DoneButton : public QAbstractButton {
 public:
  explicit DoneButton(QWidget* parent) : QAbstractButton(parent) {
    setFont(TYFont::system(13, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return QSize(12 + 14 + 5 + metrics.horizontalAdvance(text()) + 12,
                 std::max(28, metrics.height() + 10));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = TYColor::color(Token::primary);
    if (isDown()) fill = fill.darker(115);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    painter.fillPath(shape, fill);
    if (hasFocus()) {
      painter.setPen(QPen(TYColor::color(Token::primaryInk), 1.5));
      painter.drawPath(shape);
    }
    const QColor ink = TYColor::color(Token::primaryForeground);
    const int side = 14;
    const QFontMetrics metrics(font());
    const int content = side + 5 + metrics.horizontalAdvance(text());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int start = (width() - content) / 2;
    const int iconX = rtl ? width() - start - side : start;
    painter.drawPixmap(QPoint(iconX, (height() - side) / 2),
                       TYIcon::pixmap(QStringLiteral("checkmark"), side, ink, devicePixelRatioF()));
    const QRect textRect = rtl ? QRect(start, 0, content - side - 5, height())
                               : QRect(start + side + 5, 0, content - side - 5, height());
    painter.setPen(ink);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeading, text());
  }
};

void markSelected(QAbstractButton* button, bool selected) {
  if (button->isChecked() != selected) button->setChecked(selected);
}

}  // namespace

AnnotationBar::AnnotationBar(DocumentModel* doc, int hitSize, QWidget* parent)
    // Room above the capsule, and for its shadow (12 of blur, 4 down) on the other sides.
    : FloatingBar({.room = {14, 14, 14, 18},
                   .padding = {12, 7, 12, 7},
                   .spacing = 6,
                   .radius = -1,
                   .shadowOpacity = 0.16,
                   .shadowBlur = 6},
                  parent),
      doc_(doc) {
  QWidget* capsule = panel();
  QHBoxLayout* row = this->row();
  for (AnnotationTool tool : kTools) {
    if (tool == AnnotationTool::note) row->addWidget(new BarRule(24, 2, capsule));
    auto* button = new ToolButton(symbolOf(tool), hitSize, capsule);
    connect(button, &QAbstractButton::clicked, this, [this, tool, button] {
      // The bar shows only what the model holds.
      button->setChecked(doc_ && doc_->activeAnnotationTool() == tool);
      if (doc_) doc_->selectAnnotationTool(tool);
    });
    tools_.append(button);
    row->addWidget(button, 0, Qt::AlignVCenter);
  }
  row->addWidget(new BarRule(24, 2, capsule));
  for (AnnotationColorChoice color : kColors) {
    auto* button = new Swatch(colorOf(color), hitSize, capsule);
    connect(button, &QAbstractButton::clicked, this, [this, color, button] {
      button->setChecked(doc_ && doc_->annotationColor() == color);
      if (doc_) doc_->setAnnotationColor(color);
    });
    swatches_.append(button);
    row->addWidget(button, 0, Qt::AlignVCenter);
  }
  row->addWidget(new BarRule(24, 2, capsule));
  done_ = new DoneButton(capsule);
  connect(done_, &QAbstractButton::clicked, this, [this] {
    if (doc_) doc_->exitAnnotationMode();
  });
  row->addWidget(done_, 0, Qt::AlignVCenter);

  if (doc) connect(doc, &DocumentModel::changed, this, &AnnotationBar::refresh);
  connect(&L10n::shared(), &L10n::languageChanged, this, &AnnotationBar::retranslate);
  retranslate();
  refresh();
}

AnnotationBar::~AnnotationBar() = default;

QAbstractButton* AnnotationBar::toolButton(AnnotationTool tool) const {
  return tools_.value(static_cast<int>(tool));
}

QAbstractButton* AnnotationBar::swatch(AnnotationColorChoice color) const {
  return swatches_.value(static_cast<int>(color));
}

QAbstractButton* AnnotationBar::doneButton() const { return done_; }

void AnnotationBar::refresh() {
  if (!doc_) return;
  for (AnnotationTool tool : kTools)
    markSelected(toolButton(tool), doc_->activeAnnotationTool() == tool);
  for (AnnotationColorChoice color : kColors)
    markSelected(swatch(color), doc_->annotationColor() == color);
}

void AnnotationBar::retranslate() {
  for (AnnotationTool tool : kTools) {
    toolButton(tool)->setToolTip(L(labelKey(tool)));
    toolButton(tool)->setAccessibleName(L(labelKey(tool)));
  }
  for (AnnotationColorChoice color : kColors) {
    swatch(color)->setToolTip(L(labelKey(color)));
    swatch(color)->setAccessibleName(L(labelKey(color)));
  }
  done_->setText(L("Hecho"));
  done_->setToolTip(L("Salir del modo anotación"));
  done_->setAccessibleName(L("Salir del modo anotación"));
  done_->updateGeometry();
}

}  // namespace tessary

/*
 * Builds a floating row of tool buttons, colour swatches and a done button from two constant
 * tables, and keeps it in step with a document model. Clicks go to the model, and the checked
 * marks come back from it: refresh runs on the model's changed signal and marks the active tool
 * and colour. Labels take a separate path through retranslate, at construction and on a language
 * change. Both passes look buttons up by enum value, so the buttons must exist before either runs.
 */
#include "Window/AnnotationBar.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Tools/Surfaces.h"
#include "Window/FloatingBar.h"

namespace tessary {

namespace {

using Token = TYColor::Token;

// The six tools in the bar's order, each with its name and symbol.
struct ToolFace {
  AnnotationTool tool;
  // Kept as a key, so that retranslate can look it up again in the new language.
  const char* key;
  const char* symbol;
};
// A row's position must equal the numeric value of its tool, because toolButton uses that value as
// an index. The same holds for kColors and swatch.
constexpr ToolFace kTools[] = {
    {AnnotationTool::highlight, LKey("Resaltar"), "highlighter"},
    {AnnotationTool::underline, LKey("Subrayar"), "underline"},
    {AnnotationTool::strikeOut, LKey("Tachar"), "strikethrough"},
    {AnnotationTool::note, LKey("Nota"), "note.text"},
    {AnnotationTool::freeText, LKey("Texto"), "character.textbox"},
    {AnnotationTool::ink, LKey("Dibujar"), "scribble.variable"},
};

// The five colours in the bar's order, each with its name.
struct ColorFace {
  AnnotationColorChoice color;
  const char* key;
};
constexpr ColorFace kColors[] = {
    {AnnotationColorChoice::yellow, LKey("Amarillo")},
    {AnnotationColorChoice::green, LKey("Verde")},
    {AnnotationColorChoice::blue, LKey("Azul")},
    {AnnotationColorChoice::pink, LKey("Rosa")},
    {AnnotationColorChoice::red, LKey("Rojo")},
};

// A tool: its symbol, on a mint rounded square while it is the active one.
class ToolButton : public QAbstractButton {
 public:
  ToolButton(QString symbol, int hitSize, QWidget* parent)
      : QAbstractButton(parent), symbol_(std::move(symbol)) {
    setCheckable(true);
    setFixedSize(hitSize, hitSize - 8);
    setCursor(Qt::PointingHandCursor);
    // Tab can focus the button but a click does not, so picking a tool need not take the keyboard
    // from the canvas, where the delete keys act on the selected annotation.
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
    drawStrongEdge(painter, *this, QRectF(rect()), 11);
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
    // A hitSize of 36 gives a 28-point square, which leaves 4 points on each side of the disc.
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
    // Stays off for the focus ring as well, which would otherwise cover the disc and its ring with
    // the fill colour.
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the pen: 1.25 for the 2.5 ring,
    // whose outer edge then meets the disc's.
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
  // Padding, symbol, gap, label, padding: a label 40 wide gives 83. The 14 and the 5 appear again
  // in paintEvent and must change together with these. The height is at least 28, and grows once
  // the font is taller than 18.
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
    // Centres symbol and label as one block. At a width of 83 with a 40-wide label the block is 59
    // and starts at 12: left to right, the symbol is at 12 and the label at 31; right to left, the
    // symbol is at 57 and the label at 12.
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

// setChecked does not emit clicked, so marking a button from refresh does not send the choice back
// to the model.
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
  for (const ToolFace& face : kTools) {
    const AnnotationTool tool = face.tool;
    if (tool == AnnotationTool::note) row->addWidget(new BarRule(24, 2, capsule));
    auto* button = new ToolButton(QString::fromLatin1(face.symbol), hitSize, capsule);
    // A checkable button has already flipped itself when clicked arrives, so a click on the active
    // tool would leave it unmarked. The mark is first put back to the model's current tool; a
    // newly picked one is marked by refresh, once the model signals its change.
    connect(button, &QAbstractButton::clicked, this, [this, tool, button] {
      // The bar shows only what the model holds.
      button->setChecked(doc_ && doc_->activeAnnotationTool() == tool);
      if (doc_) doc_->selectAnnotationTool(tool);
    });
    tools_.append(button);
    row->addWidget(button, 0, Qt::AlignVCenter);
  }
  row->addWidget(new BarRule(24, 2, capsule));
  for (const ColorFace& face : kColors) {
    const AnnotationColorChoice color = face.color;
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

  // Without a model the bar is still built and labelled, but nothing is checked and clicks have no
  // effect.
  if (doc) connect(doc, &DocumentModel::changed, this, &AnnotationBar::refresh);
  connect(&L10n::shared(), &L10n::languageChanged, this, &AnnotationBar::retranslate);
  retranslate();
  refresh();
}

AnnotationBar::~AnnotationBar() = default;

QAbstractButton* AnnotationBar::toolButton(AnnotationTool tool) const {
  // An index outside the list gives null, which refresh and retranslate would dereference, so each
  // tool they pass needs its button here.
  return tools_.value(static_cast<int>(tool));
}

QAbstractButton* AnnotationBar::swatch(AnnotationColorChoice color) const {
  return swatches_.value(static_cast<int>(color));
}

QAbstractButton* AnnotationBar::doneButton() const { return done_; }

void AnnotationBar::refresh() {
  if (!doc_) return;
  for (const ToolFace& face : kTools)
    markSelected(toolButton(face.tool), doc_->activeAnnotationTool() == face.tool);
  for (const ColorFace& face : kColors)
    markSelected(swatch(face.color), doc_->annotationColor() == face.color);
}

void AnnotationBar::retranslate() {
  for (const ToolFace& face : kTools) {
    toolButton(face.tool)->setToolTip(L(face.key));
    toolButton(face.tool)->setAccessibleName(L(face.key));
  }
  for (const ColorFace& face : kColors) {
    swatch(face.color)->setToolTip(L(face.key));
    swatch(face.color)->setAccessibleName(L(face.key));
  }
  done_->setText(L("Hecho"));
  done_->setToolTip(L("Salir del modo anotación"));
  done_->setAccessibleName(L("Salir del modo anotación"));
  // The button's size hint is measured from its label, so the row has to be laid out again for a
  // longer or shorter word.
  done_->updateGeometry();
}

}  // namespace tessary

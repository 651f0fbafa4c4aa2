/*
 * Keeps the colours of labels and other widgets in step with the palette tokens. A tint request
 * finds or makes one RoleTint child on the widget, which remembers a token and an opacity per
 * palette role and writes the colours back after palette change events. Labels made here get plain
 * text, a font and such a tint, while ElidedLabel reads its token at paint time instead.
 */
#include "Tools/TintedText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <map>
#include <utility>

#include "Localization/L10n.h"

namespace tessary {

QColor tokenColor(ColorToken token, qreal opacity) {
  QColor color = TYColor::color(token);
  // The opacity multiplies the token's own alpha: a token of alpha 0.5 asked for at 0.6 comes out
  // at 0.3.
  color.setAlphaF(color.alphaF() * opacity);
  return color;
}

std::function<QColor()> tokenFunction(ColorToken token, qreal opacity) {
  return [token, opacity] { return tokenColor(token, opacity); };
}

namespace {

// Re-applies tokens to palette roles of a widget whenever its palette is replaced.
class RoleTint : public QObject {
 public:
  // The widget is the parent and so deletes this object with itself; widget_ needs no separate
  // cleanup.
  explicit RoleTint(QWidget* widget) : QObject(widget), widget_(widget) {
    widget->installEventFilter(this);
  }
  void set(QPalette::ColorRole role, ColorToken token, qreal opacity) {
    tokens_[role] = {token, opacity};
    apply();
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
      apply();
    return false;
  }

 private:
  void apply() {
    QPalette palette = widget_->palette();
    bool same = true;
    for (const auto& [role, tint] : tokens_)
      same = same && palette.color(role) == tokenColor(tint.first, tint.second);
    // setPalette raises another PaletteChange, which comes back here through the event filter.
    // Returning when the colours already match ends that loop.
    if (same) return;
    for (const auto& [role, tint] : tokens_) {
      const QColor color = tokenColor(tint.first, tint.second);
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color);
    }
    widget_->setPalette(palette);
  }

  QWidget* widget_;
  std::map<QPalette::ColorRole, std::pair<ColorToken, qreal>> tokens_;
};

RoleTint* roleTint(QWidget* widget) {
  // RoleTint declares no Q_OBJECT, so it is found with dynamic_cast. Reusing the one on the widget
  // keeps its roles in one map; two of them could fight over the same role.
  for (QObject* child : widget->children()) {
    if (auto* existing = dynamic_cast<RoleTint*>(child)) return existing;
  }
  return new RoleTint(widget);
}

class HeadingAccessible : public QAccessibleWidget {
 public:
  explicit HeadingAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* headingAccessible(const QString& key, QObject* object) {
  // Qt passes the class name with its namespace. A null answer leaves the object to other
  // factories.
  if (key != QLatin1String("tessary::HeadingLabel")) return nullptr;
  return new HeadingAccessible(static_cast<QLabel*>(object));
}

}  // namespace

HeadingLabel::HeadingLabel(const QString& text, const QFont& font, ColorToken token,
                           QWidget* parent)
    : QLabel(text, parent) {
  static const bool installed = [] {
    QAccessible::installFactory(headingAccessible);
    return true;
  }();
  (void)installed;
  setTextFormat(Qt::PlainText);
  setFont(font);
  tintText(this, token);
}

void tintText(QWidget* widget, ColorToken token, qreal opacity) {
  RoleTint* tint = roleTint(widget);
  tint->set(QPalette::WindowText, token, opacity);
  tint->set(QPalette::Text, token, opacity);
}

void tintRole(QWidget* widget, QPalette::ColorRole role, ColorToken token, qreal opacity) {
  roleTint(widget)->set(role, token, opacity);
}

QString inReadingDirection(const QString& text, Qt::LayoutDirection direction) {
  if (direction != Qt::RightToLeft || text.isEmpty() || text.isRightToLeft()) return text;
  // U+200F is the invisible right-to-left mark; the earlier return leaves out texts that already
  // read that way.
  return QChar(0x200F) + text;
}

QLabel* makeLabel(const QString& text, const QFont& font, ColorToken token, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  tintText(label, token);
  return label;
}

ElidedLabel::ElidedLabel(QString text, QFont font, ColorToken token, QWidget* parent)
    : QWidget(parent), token_(token) {
  setFont(font);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setText(std::move(text));
}

void ElidedLabel::setText(QString text) {
  text_ = std::move(text);
  setAccessibleName(text_);
  setToolTip(text_);
  updateGeometry();
  update();
}

QSize ElidedLabel::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text_), metrics.height()};
}

// Far below sizeHint, so a layout may squeeze the line and paintEvent shortens the text.
QSize ElidedLabel::minimumSizeHint() const { return {24, QFontMetrics(font()).height()}; }

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(tokenColor(token_));
  // Mostly file names: isolated, so that a Latin name keeps its order in a right-to-left line.
  const QString shown = QFontMetrics(font()).elidedText(text_, Qt::ElideMiddle, width());
  // The text is cut before userText gets it, so nothing that call adds can be elided.
  painter.drawText(rect(), int(Qt::AlignVCenter | Qt::AlignLeading), userText(shown));
}

}  // namespace tessary

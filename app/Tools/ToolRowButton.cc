/*
 * Draws one tool's row, handles its keys and describes it to screen readers. A click here changes
 * no state: ToolsPanel listens for it, updates the selected tool, and calls setExpanded on the
 * rows concerned. The mouse, Return and a screen reader's press all end in the same clicked
 * signal, so they follow one path.
 */
#include "Tools/ToolRowButton.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

#include "Theme.h"
#include "Tools/Surfaces.h"

namespace tessary {

ToolRowButton::ToolRowButton(ToolID tool, QWidget* parent) : QAbstractButton(parent), tool_(tool) {
  // Repaints the row as the pointer enters and leaves, which the hover fill in paintEvent relies
  // on.
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
  setMinimumHeight(44);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 6, 16, 6);
  row->setSpacing(12);
  const ToolCategory group = category(tool);
  row->addWidget(new IconDisc(
      QString::fromLatin1(tessary::icon(tool)), 28, symbolPixels(12),
      [group] {
        QColor fill = color(group);
        fill.setAlphaF(0.15);
        return fill;
      },
      [group] { return color(group); }, this));
  title_ = makeLabel(QString(), TYFont::system(13, QFont::Medium), ColorToken::textDefault, this);
  title_->setWordWrap(true);
  title_->setAttribute(Qt::WA_TransparentForMouseEvents);
  title_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
  row->addWidget(title_, 1);
  chevron_ = new SymbolView(QStringLiteral("chevron.forward"), symbolPixels(10),
                            ColorToken::textMuted, this);
  row->addWidget(chevron_);
  // Comes last because it fills title_, which is created empty above.
  retranslate();
}

// The flag is stored before the event goes out, so a reader that asks for the state in response
// gets the new one. In the event both bits are set because they mark what changed, not the new
// values: expanded and collapsed always flip together.
void ToolRowButton::setExpanded(bool expanded) {
  if (expanded_ == expanded) return;
  expanded_ = expanded;
  chevron_->setRotation(expanded ? 90 : 0);
  QAccessible::State changed;
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void ToolRowButton::retranslate() {
  const QString title = L(titleKey(tool_));
  const QString subtitle = L(subtitleKey(tool_));
  // Only the label gets the text arranged for the layout direction, so a change of direction must
  // come back through here. With a line spacing of 16 pixels, the height limit below is 2 * 16 + 2
  // = 34.
  title_->setText(inReadingDirection(title, layoutDirection()));
  // Two lines at most, never cut short of the lines it has.
  title_->setMaximumHeight(2 * title_->fontMetrics().lineSpacing() + 2);
  setText(title);
  setToolTip(subtitle);
  setAccessibleName(title);
  setAccessibleDescription(subtitle);
}

void ToolRowButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LayoutDirectionChange) retranslate();
  QAbstractButton::changeEvent(event);
}

void ToolRowButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      click();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Inside a panel the arrow is used up even on the last row, where focusRowBeside moves
      // nothing; Up on the first row goes to the search field.
      if (auto* panel = findParentPanel()) {
        panel->focusRowBeside(this, event->key() == Qt::Key_Down ? 1 : -1);
        return;
      }
      break;
    default:
      break;
  }
  QAbstractButton::keyPressEvent(event);
}

void ToolRowButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (underMouse() || isDown()) {
    QColor hover = TYColor::color(ColorToken::surface2);
    painter.fillRect(rect(), hover);
  }
  // Where the desktop asks for more contrast each row shows its edge, as every control does.
  if (!hasFocus()) drawStrongEdge(painter, *this, QRectF(rect()).adjusted(4, 2, -4, -2), 8.5);
  // In place of the edge, the ring every control shows, just inside it.
  if (hasFocus()) drawFocusRing(painter, QRectF(rect()).adjusted(3, 1, -3, -1), 9);
}

// Climbs the ancestors because the panel is not the direct parent: a row widget, the list's
// content and the scroll area lie between.
ToolsPanel* ToolRowButton::findParentPanel() const {
  for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
    if (auto* panel = qobject_cast<ToolsPanel*>(widget)) return panel;
  }
  return nullptr;
}

namespace {

class ToolRowAccessible : public QAccessibleWidget {
 public:
  explicit ToolRowAccessible(ToolRowButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = row()->isExpanded();
    state.collapsed = !row()->isExpanded();
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return row()->isExpanded() ? L("Expandido") : L("Colapsado");
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  // Pressing goes through click(), so the panel opens or closes the form as for the mouse.
  void doAction(const QString& action) override {
    if (action == pressAction())
      row()->click();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  ToolRowButton* row() const { return static_cast<ToolRowButton*>(widget()); }
};

QAccessibleInterface* toolRowAccessible(const QString& key, QObject* object) {
  // ToolRowButton has no Q_OBJECT, so Qt knows it by its base class name, which other buttons can
  // share. The dynamic_cast picks out the rows, and null leaves the rest to Qt's other factories.
  if (key == QLatin1String("QAbstractButton")) {
    if (auto* button = dynamic_cast<ToolRowButton*>(object)) return new ToolRowAccessible(button);
  }
  return nullptr;
}

}  // namespace

void installToolRowAccessibility() {
  // Every ToolsPanel calls this when built; the static's initializer runs only the first time.
  static const bool installed = [] {
    QAccessible::installFactory(toolRowAccessible);
    return true;
  }();
  (void)installed;
}

}  // namespace tessary

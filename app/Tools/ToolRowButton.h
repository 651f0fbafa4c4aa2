// The button of a tool's row in the tools panel: its icon disc, title and the chevron that turns
// while its form is open. Main thread.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "Localization/L10n.h"
#include "Theme.h"
#include "Tools/ToolChrome.h"
#include "Tools/ToolsPanel.h"

namespace tessary {

// The row's button: icon disc, title, and the chevron that points down while its form is open.
class ToolRowButton : public QAbstractButton {
 public:
  ToolRowButton(ToolID tool, QWidget* parent) : QAbstractButton(parent), tool_(tool) {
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
    retranslate();
  }

  ToolID tool() const { return tool_; }
  bool isExpanded() const { return expanded_; }
  SymbolView* chevron() const { return chevron_; }

  void setExpanded(bool expanded) {
    if (expanded_ == expanded) return;
    expanded_ = expanded;
    chevron_->setRotation(expanded ? 90 : 0);
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }

  void retranslate() {
    const QString title = L(titleKey(tool_));
    const QString subtitle = L(subtitleKey(tool_));
    title_->setText(inReadingDirection(title, layoutDirection()));
    // Two lines at most, never cut short of the lines it has.
    title_->setMaximumHeight(2 * title_->fontMetrics().lineSpacing() + 2);
    setText(title);
    setToolTip(subtitle);
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LayoutDirectionChange) retranslate();
    QAbstractButton::changeEvent(event);
  }

  // Return opens the row, as a click does; Up and Down walk the listed rows.
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        click();
        return;
      case Qt::Key_Up:
      case Qt::Key_Down:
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

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (underMouse() || isDown()) {
      QColor hover = TYColor::color(ColorToken::surface2);
      painter.fillRect(rect(), hover);
    }
    // Where the desktop asks for more contrast each row shows its edge, as every control does.
    if (const std::optional<QColor> edge = Theme::strongEdge(palette()); edge && !hasFocus()) {
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(QPen(*edge, 1));
      painter.drawRoundedRect(QRectF(rect()).adjusted(4.5, 2.5, -4.5, -2.5), 8, 8);
    }
    if (hasFocus()) {
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(QPen(TYColor::color(ColorToken::primary), 1.5));
      painter.drawRoundedRect(QRectF(rect()).adjusted(4, 2, -4, -2), 8, 8);
    }
  }

 private:
  ToolsPanel* findParentPanel() const {
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
      if (auto* panel = qobject_cast<ToolsPanel*>(widget)) return panel;
    }
    return nullptr;
  }

  ToolID tool_;
  QLabel* title_;
  SymbolView* chevron_;
  bool expanded_ = false;
};

// Lets screen readers hear every tool row as a button that expands; once per process.
void installToolRowAccessibility();

}  // namespace tessary

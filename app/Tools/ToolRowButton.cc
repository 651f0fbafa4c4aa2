#include "Tools/ToolRowButton.h"

#include <QAccessibleWidget>

namespace tessary {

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
  if (key == QLatin1String("QAbstractButton")) {
    if (auto* button = dynamic_cast<ToolRowButton*>(object)) return new ToolRowAccessible(button);
  }
  return nullptr;
}

}  // namespace

void installToolRowAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(toolRowAccessible);
    return true;
  }();
  (void)installed;
}

}  // namespace tessary

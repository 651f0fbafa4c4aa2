#include "Window/WindowContent.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "Tools/ToolChrome.h"

namespace tessary {

namespace {

constexpr const char* kStandalone = "tessaryStandaloneWindow";

QAccessibleInterface* standaloneAccessible(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || !widget->isWindow() || !widget->property(kStandalone).toBool()) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void placeBeforeInTabOrder(const QList<QWidget*>& pieces, QWidget* next) {
  const auto reachable = [](QWidget* widget) { return bool(widget->focusPolicy() & Qt::TabFocus); };
  const auto inPieces = [&pieces](QWidget* widget) {
    return std::any_of(pieces.begin(), pieces.end(), [widget](QWidget* piece) {
      return piece == widget || piece->isAncestorOf(widget);
    });
  };
  // In the order Tab reaches them now, which keeps the pieces' own order among themselves.
  QWidget* window = next->window();
  QList<QWidget*> controls;
  for (QWidget* widget = window->nextInFocusChain(); widget != window;
       widget = widget->nextInFocusChain()) {
    if (!reachable(widget) || !inPieces(widget)) continue;
    // A control whose focus goes to a part of it moves with its parts: moved apart from it,
    // they would tie the chain into a loop.
    const bool partOfOne = std::any_of(controls.begin(), controls.end(), [widget](QWidget* whole) {
      return whole->isAncestorOf(widget) && whole->focusProxy() &&
             whole->isAncestorOf(whole->focusProxy());
    });
    if (!partOfOne) controls << widget;
  }
  if (controls.isEmpty()) return;
  // The control reached just before `next`, outside the pieces and not holding `next`.
  QWidget* previous = next->previousInFocusChain();
  while (previous != next &&
         (!reachable(previous) || inPieces(previous) || previous->isAncestorOf(next)))
    previous = previous->previousInFocusChain();
  if (previous == next) {
    for (qsizetype i = 1; i < controls.size(); ++i)
      QWidget::setTabOrder(controls[i - 1], controls[i]);
    QWidget::setTabOrder(controls.last(), next);
    return;
  }
  for (QWidget* control : controls) {
    QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

void makeStandaloneWindow(QWidget* window) {
  static const bool installed = [] {
    QAccessible::installFactory(standaloneAccessible);
    return true;
  }();
  (void)installed;
  window->setProperty(kStandalone, true);
  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
  }
}

std::optional<std::vector<int>> focusPath(QWidget* root) {
  QWidget* focused = QApplication::focusWidget();
  if (!focused || !root->isAncestorOf(focused)) return std::nullopt;
  std::vector<int> path;
  for (QWidget* at = focused; at != root; at = at->parentWidget()) {
    const QList<QWidget*> siblings =
        at->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    path.insert(path.begin(), int(siblings.indexOf(at)));
  }
  return path;
}

QWidget* followPath(QWidget* root, const std::vector<int>& path) {
  QWidget* at = root;
  for (int index : path) {
    const QList<QWidget*> children = at->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (index < 0 || index >= children.size()) return nullptr;
    at = children[index];
  }
  return at;
}

void replaceWindowContent(QWidget* window, QWidget* content) {
  QLayout* layout = window->layout();
  std::optional<std::vector<int>> focused;
  if (QLayoutItem* old = layout->takeAt(0)) {
    if (QWidget* widget = old->widget()) {
      focused = focusPath(widget);
      widget->hide();
      widget->deleteLater();
    }
    delete old;
  }
  layout->addWidget(content);
  if (window->isVisible()) content->show();
  // The same content made anew: the focus stays on the control it was on.
  if (focused) {
    if (QWidget* again = followPath(content, *focused)) again->setFocus(Qt::OtherFocusReason);
  }
}

QScrollArea* verticalScroller(QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab goes from control to control; the area follows the focus.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  scroll->setWidget(content);
  return scroll;
}

void ChosenFileRow::show(const std::optional<QString>& chosen, QVBoxLayout* column, int index,
                         QWidget* pickButton, std::function<void()> onRemove) {
  if (chosen && (!row || path != *chosen)) {
    delete row;
    row = new SelectedFileRow(*chosen, std::nullopt, std::move(onRemove), column->parentWidget());
    path = *chosen;
    column->insertWidget(index, row);
    row->show();
    // Made after the rest, it would come last in the keyboard's order.
    QWidget::setTabOrder(pickButton, row->removeButton());
  } else if (!chosen && row) {
    // Its remove button may be the one being pressed.
    row->hide();
    row->deleteLater();
    row = nullptr;
  }
}

}  // namespace tessary

/*
 * Speaks a short text by making it the accessible name of a tiny label kept as a direct child of
 * the window. The label is made on first use and found again by its object name. The observer,
 * when set, is handed the text before a window is required, so it also hears what no window can
 * say.
 */
#include "Platform/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace tessary::platform {

namespace {

// Built on first use, so it is ready whenever setObserver is first called.
Announcer::Observer& observer() {
  static Announcer::Observer instance;
  return instance;
}

constexpr const char* kLabelName = "tessary-announcer";

// One per window, kept out of sight and out of the focus chain.
QLabel* announcerLabel(QWidget* window) {
  if (auto* label = window->findChild<QLabel*>(kLabelName, Qt::FindDirectChildrenOnly))
    return label;
  auto* label = new QLabel(window);
  label->setObjectName(kLabelName);
  label->setFocusPolicy(Qt::NoFocus);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setGeometry(0, 0, 1, 1);
  label->lower();
  label->show();
  return label;
}

QWidget* announcingWindow() {
  if (QWidget* key = QApplication::activeWindow()) return key;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowType() == Qt::Window) return widget;
  }
  return nullptr;
}

}  // namespace

void Announcer::announce(const QString& text, bool important, QWidget* origin) {
  if (text.isEmpty()) return;
  QWidget* window = origin ? origin->window() : nullptr;
  if (observer()) {
    // Without a window the application stands in as the target.
    QObject* target = window ? static_cast<QObject*>(window) : qApp;
    observer()({target, text, important ? 90 : 50});
  }
  if (!window) return;
  QLabel* label = announcerLabel(window);
  // The same text twice is still said twice.
  if (label->accessibleName() == text) label->setAccessibleName(QString());
  label->setAccessibleName(text);
  // Ordinary texts rely on the name change alone; the extra event is built only while
  // accessibility is active.
  if (important && QAccessible::isActive()) {
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

void Announcer::announce(const QString& text, bool important) {
  announce(text, important, announcingWindow());
}

void Announcer::setObserver(Observer observer) {
  tessary::platform::observer() = std::move(observer);
}

}  // namespace tessary::platform

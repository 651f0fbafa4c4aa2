#include "Platform/Announcer.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

namespace tessary::platform {

namespace {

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

}  // namespace

void Announcer::announce(const QString& text, bool important, QWidget* origin) {
  if (text.isEmpty()) return;
  if (observer()) observer()(text, important);
  if (!origin || !origin->window()) return;
  QLabel* label = announcerLabel(origin->window());
  // The same text twice is still said twice.
  if (label->accessibleName() == text) label->setAccessibleName(QString());
  label->setAccessibleName(text);
  if (important && QAccessible::isActive()) {
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

void Announcer::setObserver(Observer observer) {
  tessary::platform::observer() = std::move(observer);
}

}  // namespace tessary::platform

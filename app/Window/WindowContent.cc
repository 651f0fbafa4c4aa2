#include "Window/WindowContent.h"

#include <QLayout>
#include <QScrollArea>
#include <QWidget>

namespace tessary {

void replaceWindowContent(QWidget* window, QWidget* content) {
  QLayout* layout = window->layout();
  if (QLayoutItem* old = layout->takeAt(0)) {
    if (QWidget* widget = old->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete old;
  }
  layout->addWidget(content);
  if (window->isVisible()) content->show();
}

QScrollArea* verticalScroller(QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  scroll->setWidget(content);
  return scroll;
}

}  // namespace tessary

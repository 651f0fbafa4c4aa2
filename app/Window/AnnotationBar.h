// The floating bar of annotation mode: the six annotation tools, the five colours and the done
// button, over the top of the canvas. It writes the tab's active tool and colour.
#pragma once

#include <QWidget>

#include "Document/DocumentModel.h"

namespace tessary {

class AnnotationBar : public QWidget {
  Q_OBJECT
 public:
  // `hitSize`: the side of each button's clickable square.
  AnnotationBar(DocumentModel* doc, int hitSize, QWidget* parent = nullptr);
  ~AnnotationBar() override;
};

}  // namespace tessary

// The floating bar of annotation mode: the six annotation tools, the five colours and the done
// button, over the top of the canvas. It writes the tab's active tool and colour.
//
// Its size holds the capsule, the free space above it and the room its shadow falls into; the
// window places it at the top of the document area, centred.
#pragma once

#include <QPointer>

#include "Document/DocumentModel.h"
#include "Window/FloatingBar.h"

class QAbstractButton;

namespace tessary {

class AnnotationBar : public FloatingBar {
  Q_OBJECT
 public:
  // `hitSize`: the side of each button's clickable square.
  AnnotationBar(DocumentModel* doc, int hitSize, QWidget* parent = nullptr);
  ~AnnotationBar() override;

  // The buttons, in order: for the window's keyboard handling and for tests.
  QAbstractButton* toolButton(AnnotationTool tool) const;
  QAbstractButton* swatch(AnnotationColorChoice color) const;
  QAbstractButton* doneButton() const;

 private:
  void refresh();
  void retranslate();

  QPointer<DocumentModel> doc_;
  QList<QAbstractButton*> tools_;
  QList<QAbstractButton*> swatches_;
  QAbstractButton* done_ = nullptr;
};

}  // namespace tessary

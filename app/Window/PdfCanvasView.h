// The canvas of a tab that holds a document: the annotating view bound to the tab's model, in
// one continuous column at first, laid out again whenever the document's content changes. A
// click on a link to a web or mail address asks before handing it to the desktop; other
// addresses do nothing.
#pragma once

#include <QWidget>

#include "Document/DocumentModel.h"

namespace tessary {

class AnnotatingPdfView;

class PdfCanvasView : public QWidget {
  Q_OBJECT
 public:
  explicit PdfCanvasView(DocumentModel* doc, QWidget* parent = nullptr);
  ~PdfCanvasView() override;

  AnnotatingPdfView* pdfView() const;
};

}  // namespace tessary

// The canvas of a tab that holds a document: the annotating view bound to the tab's model, in
// one continuous column at first, laid out again whenever the document's content changes. A
// click on a link to a web or mail address asks before handing it to the desktop; other
// addresses do nothing.
#pragma once

#include <QPointer>
#include <QUrl>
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

  // What a click on a link to `url` does: for http, https and mailto a question, then the
  // desktop's opener on confirmation; nothing for any other address.
  static void askToOpen(const QUrl& url);

 private:
  // Shows the model's document: a new object is installed, one changed in place laid out again.
  void syncView();

  QPointer<DocumentModel> doc_;
  AnnotatingPdfView* view_;
  int laidOutVersion_ = -1;
};

}  // namespace tessary

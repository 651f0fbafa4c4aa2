// The document canvas of a tab: the PDF view with all its viewing behaviour, which, while the
// tab's model is in annotation mode, turns the mouse and the delete keys into annotation edits:
// selecting, moving and deleting annotations, editing the text of notes and free-text boxes,
// placing new notes and boxes, marking up selected text and drawing ink with a live preview.
//
// Every creation or text edit is the model's; moves and deletions are made here, each recorded as
// one undo step with the modified mark. A move or a stroke still under way when the mode ends or
// the document is replaced is finished then, so that nothing is left half-recorded.
#pragma once

#include <QPointer>
#include <memory>
#include <optional>

#include "Document/DocumentModel.h"
#include "Platform/PdfView.h"

namespace tessary {

class InkPreviewOverlay;

class AnnotatingPdfView : public platform::PdfView {
  Q_OBJECT
 public:
  explicit AnnotatingPdfView(QWidget* parent = nullptr);
  ~AnnotatingPdfView() override;

  // The tab's model, held weakly; without one the canvas is a plain PDF view.
  void setDoc(DocumentModel* doc);
  DocumentModel* doc() const { return doc_.data(); }

  // The annotation types that are selected, moved, deleted and edited here.
  static bool isEditable(const platform::PdfAnnotation& annotation);

  // What the canvas holds now; for the window and for tests.
  platform::PdfAnnotationRef selectedAnnotation() const;
  bool isMoving() const;
  bool isStroking() const { return !inkPoints_.isEmpty(); }
  // The stroke preview, once a stroke has begun; hidden between strokes.
  QWidget* inkPreview() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool annotating() const;
  // A live annotation on a page of the shown document, else nothing.
  platform::PdfAnnotationRef live(const std::weak_ptr<platform::PdfAnnotation>& annotation,
                                  const std::weak_ptr<platform::PdfPage>& page) const;
  platform::PdfAnnotationRef editableAt(const platform::PdfPage& page,
                                        const QPointF& pagePoint) const;
  void press(QMouseEvent* event);
  void select(const platform::PdfAnnotationRef& annotation, const platform::PdfPageRef& page);
  void clearSelected();
  void startStroke(const platform::PdfPageRef& page, const QPointF& pagePoint,
                   const QPoint& viewPoint);
  void endStroke();
  // Adds the stroke when it has at least two points, then ends it.
  void finishStroke();
  // Records a move that displaced its annotation as one step; drops one that did not.
  void finishMove();
  void modelChanged();

  QPointer<DocumentModel> doc_;
  platform::PdfDocumentRef watchedDocument_;

  QList<QPointF> inkPoints_;
  std::weak_ptr<platform::PdfPage> inkPage_;
  InkPreviewOverlay* inkPreview_ = nullptr;
  QWidget* focusFrame_ = nullptr;

  std::weak_ptr<platform::PdfAnnotation> selectedAnnotation_;
  std::weak_ptr<platform::PdfPage> selectedPage_;

  std::weak_ptr<platform::PdfAnnotation> moveAnnotation_;
  std::weak_ptr<platform::PdfPage> movePage_;
  QPointF moveLastPagePoint_;
  bool didMoveAnnotation_ = false;
  // The document the move's undo step belongs to: a move is recorded only on it.
  std::weak_ptr<platform::PdfDocument> moveDocument_;
};

}  // namespace tessary

// Annotation editing on the canvas: the gate on annotation mode, presses, drags, releases and the
// delete keys, and the live ink preview.
#include "Window/AnnotatingPdfView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "Localization/L10n.h"
#include "Tools/ToolChrome.h"

namespace tessary {

using platform::PdfAnnotation;
using platform::PdfAnnotationRef;
using platform::PdfPage;
using platform::PdfPageRef;

// The stroke as it is drawn, over the pages, in view coordinates; never takes the mouse.
class InkPreviewOverlay : public QWidget {
 public:
  explicit InkPreviewOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
  }

  QList<QPointF> points;
  QColor strokeColor = colorOf(AnnotationColorChoice::yellow);

 protected:
  void paintEvent(QPaintEvent*) override {
    if (points.size() < 2) return;
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(strokeColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
};

// The keyboard's focus ring around the pages, over them.
class FocusFrame : public QWidget {
 public:
  explicit FocusFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    drawFocusRing(painter, QRectF(rect()), 2);
  }
};

AnnotatingPdfView::AnnotatingPdfView(QWidget* parent) : platform::PdfView(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // The canvas outlives a change of language: its name follows.
  const auto name = [this] { setAccessibleName(L("viewer.pagesArea")); };
  name();
  connect(&L10n::shared(), &L10n::languageChanged, this, name);
}

AnnotatingPdfView::~AnnotatingPdfView() = default;

void AnnotatingPdfView::setDoc(DocumentModel* doc) {
  if (doc_ == doc) return;
  if (doc_) disconnect(doc_, nullptr, this, nullptr);
  doc_ = doc;
  watchedDocument_ = doc ? doc->pdfDocument() : platform::PdfDocumentRef();
  if (doc) connect(doc, &DocumentModel::changed, this, &AnnotatingPdfView::modelChanged);
}

bool AnnotatingPdfView::isEditable(const PdfAnnotation& annotation) {
  switch (annotation.kind()) {
    case PdfAnnotation::Kind::highlight:
    case PdfAnnotation::Kind::underline:
    case PdfAnnotation::Kind::strikeOut:
    case PdfAnnotation::Kind::text:
    case PdfAnnotation::Kind::freeText:
    case PdfAnnotation::Kind::ink:
      return true;
    default:
      return false;
  }
}

PdfAnnotationRef AnnotatingPdfView::selectedAnnotation() const {
  return live(selectedAnnotation_, selectedPage_);
}

bool AnnotatingPdfView::isMoving() const { return bool(live(moveAnnotation_, movePage_)); }

QWidget* AnnotatingPdfView::inkPreview() const { return inkPreview_; }

bool AnnotatingPdfView::annotating() const { return doc_ && doc_->isAnnotating(); }

PdfAnnotationRef AnnotatingPdfView::live(const std::weak_ptr<PdfAnnotation>& annotation,
                                         const std::weak_ptr<PdfPage>& page) const {
  PdfAnnotationRef a = annotation.lock();
  PdfPageRef p = page.lock();
  if (!a || !p || a->page() != p || !document() || p->document() != document()) return {};
  return a;
}

PdfAnnotationRef AnnotatingPdfView::editableAt(const PdfPage& page,
                                               const QPointF& pagePoint) const {
  PdfAnnotationRef hit = page.annotationAt(pagePoint);
  return hit && isEditable(*hit) ? hit : PdfAnnotationRef();
}

void AnnotatingPdfView::select(const PdfAnnotationRef& annotation, const PdfPageRef& page) {
  selectedAnnotation_ = annotation;
  selectedPage_ = page;
  // The delete keys come here.
  setFocus(Qt::MouseFocusReason);
  if (doc_) doc_->setStatusMessage(ToolRunState::success(L("annotate.selected.hint")));
}

void AnnotatingPdfView::clearSelected() {
  selectedAnnotation_.reset();
  selectedPage_.reset();
}

// ---- mouse ----

void AnnotatingPdfView::mousePressEvent(QMouseEvent* event) {
  if (!annotating() || event->button() != Qt::LeftButton) {
    if (event->button() == Qt::LeftButton) clearSelected();
    platform::PdfView::mousePressEvent(event);
    return;
  }
  press(event);
}

void AnnotatingPdfView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!annotating() || event->button() != Qt::LeftButton) {
    platform::PdfView::mouseDoubleClickEvent(event);
    return;
  }
  const QPoint point = event->position().toPoint();
  const PdfPageRef page = pageAt(point, true);
  if (!page) {
    platform::PdfView::mouseDoubleClickEvent(event);
    return;
  }
  // The text of a note or a box is edited; any other editable annotation is pressed again.
  const PdfAnnotationRef hit = editableAt(*page, convertToPage(point, *page));
  if (hit &&
      (hit->kind() == PdfAnnotation::Kind::text || hit->kind() == PdfAnnotation::Kind::freeText)) {
    clearSelected();
    QPointer<DocumentModel> doc = doc_;
    doc->editAnnotationContent(hit, page);
    return;
  }
  press(event);
}

void AnnotatingPdfView::press(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const PdfPageRef page = pageAt(point, true);
  if (!page) {
    platform::PdfView::mousePressEvent(event);
    return;
  }
  const QPointF pagePoint = convertToPage(point, *page);
  if (const PdfAnnotationRef hit = editableAt(*page, pagePoint)) {
    // Whatever the tool, a press on an annotation selects it and arms a move.
    select(hit, page);
    moveAnnotation_ = hit;
    movePage_ = page;
    moveLastPagePoint_ = pagePoint;
    didMoveAnnotation_ = false;
    moveDocument_ = doc_->pdfDocument();
    return;
  }
  clearSelected();
  // Read before a prompt runs the event loop: the model may go meanwhile.
  QPointer<DocumentModel> doc = doc_;
  switch (doc->activeAnnotationTool()) {
    case AnnotationTool::highlight:
    case AnnotationTool::underline:
    case AnnotationTool::strikeOut:
      platform::PdfView::mousePressEvent(event);
      return;
    case AnnotationTool::note: {
      const std::optional<QString> text =
          doc->promptForText(L("Nueva nota"), L("Escribe la nota…"), QString());
      if (text && doc) doc->addNoteAnnotation(*text, pagePoint, page);
      return;
    }
    case AnnotationTool::freeText:
      doc->placeFreeText(pagePoint, page);
      return;
    case AnnotationTool::ink:
      startStroke(page, pagePoint, point);
      return;
  }
}

void AnnotatingPdfView::startStroke(const PdfPageRef& page, const QPointF& pagePoint,
                                    const QPoint& viewPoint) {
  inkPoints_ = {pagePoint};
  inkPage_ = page;
  if (!inkPreview_) {
    // Made once and kept for every later stroke.
    inkPreview_ = new InkPreviewOverlay(viewport());
    inkPreview_->setGeometry(viewport()->rect());
  }
  inkPreview_->strokeColor = colorOf(doc_->annotationColor());
  inkPreview_->points = {QPointF(viewPoint)};
  inkPreview_->update();
  inkPreview_->show();
  inkPreview_->raise();
}

void AnnotatingPdfView::endStroke() {
  inkPoints_.clear();
  inkPage_.reset();
  if (!inkPreview_) return;
  inkPreview_->points.clear();
  inkPreview_->update();
  inkPreview_->hide();
}

void AnnotatingPdfView::mouseMoveEvent(QMouseEvent* event) {
  if (!annotating()) {
    platform::PdfView::mouseMoveEvent(event);
    return;
  }
  if (!(event->buttons() & Qt::LeftButton)) {
    // The release went elsewhere (a dialog took the mouse): the gesture ends here, as a release
    // would have ended it, rather than following a pointer whose button is up.
    if (!moveAnnotation_.expired()) finishMove();
    if (!inkPoints_.isEmpty()) finishStroke();
    platform::PdfView::mouseMoveEvent(event);
    return;
  }
  const QPoint point = event->position().toPoint();
  const PdfPageRef movePage = movePage_.lock();
  if (const PdfAnnotationRef annotation = live(moveAnnotation_, movePage_)) {
    // Followed in its own page's space, also over another page: it stays on its page.
    const QPointF pagePoint = convertToPage(point, *movePage);
    const QPointF delta = pagePoint - moveLastPagePoint_;
    if (delta.x() == 0 && delta.y() == 0) return;
    if (!didMoveAnnotation_) {
      // The document as it was before the move: one step however many drags follow.
      doc_->pushUndoSnapshot();
      didMoveAnnotation_ = true;
    }
    annotation->setBounds(annotation->bounds().translated(delta));
    moveLastPagePoint_ = pagePoint;
    return;
  }
  const PdfPageRef inkPage = inkPage_.lock();
  if (doc_->activeAnnotationTool() == AnnotationTool::ink && inkPage && !inkPoints_.isEmpty() &&
      inkPage->document() == document()) {
    inkPoints_.append(convertToPage(point, *inkPage));
    if (inkPreview_) {
      inkPreview_->points.append(QPointF(point));
      inkPreview_->update();
    }
    return;
  }
  platform::PdfView::mouseMoveEvent(event);
}

void AnnotatingPdfView::mouseReleaseEvent(QMouseEvent* event) {
  if (!annotating() || event->button() != Qt::LeftButton) {
    platform::PdfView::mouseReleaseEvent(event);
    return;
  }
  if (!moveAnnotation_.expired()) {
    finishMove();
    return;
  }
  QPointer<DocumentModel> doc = doc_;
  const AnnotationTool tool = doc->activeAnnotationTool();
  switch (tool) {
    case AnnotationTool::highlight:
    case AnnotationTool::underline:
    case AnnotationTool::strikeOut:
      platform::PdfView::mouseReleaseEvent(event);
      if (doc) doc->applyTextMarkup(doc->activeAnnotationTool());
      return;
    case AnnotationTool::note:
    case AnnotationTool::freeText:
      platform::PdfView::mouseReleaseEvent(event);
      return;
    case AnnotationTool::ink:
      finishStroke();
      return;
  }
}

void AnnotatingPdfView::finishStroke() {
  const PdfPageRef page = inkPage_.lock();
  const QList<QPointF> points = inkPoints_;
  endStroke();
  if (doc_ && page && points.size() >= 2) doc_->addInk(points, page);
}

void AnnotatingPdfView::finishMove() {
  const bool moved = didMoveAnnotation_;
  const bool sameDocument =
      doc_ && !moveDocument_.expired() && moveDocument_.lock() == doc_->pdfDocument();
  moveAnnotation_.reset();
  movePage_.reset();
  moveDocument_.reset();
  didMoveAnnotation_ = false;
  // On a replaced document the move went with the old one: nothing to record.
  if (moved && sameDocument) doc_->bumpAfterAnnotation(L("Anotación movida."));
}

// ---- keys ----

void AnnotatingPdfView::keyPressEvent(QKeyEvent* event) {
  const bool deleteKey = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
  const PdfAnnotationRef annotation = selectedAnnotation();
  if (!annotating() || !deleteKey || !annotation) {
    platform::PdfView::keyPressEvent(event);
    return;
  }
  const PdfPageRef page = selectedPage_.lock();
  doc_->pushUndoSnapshot();
  page->removeAnnotation(annotation);
  clearSelected();
  doc_->bumpAfterAnnotation(L("Anotación eliminada."));
  event->accept();
}

// ---- the model's changes ----

void AnnotatingPdfView::modelChanged() {
  if (!doc_) return;
  const bool replaced = doc_->pdfDocument() != watchedDocument_;
  watchedDocument_ = doc_->pdfDocument();
  // The mode ended or the document was replaced while the button was down: a move under way is
  // recorded now (or dropped with the old document), and a stroke is dropped, rather than left
  // armed for a later release to find.
  if (!doc_->isAnnotating() || replaced) {
    if (!moveAnnotation_.expired() || didMoveAnnotation_) finishMove();
    if (!inkPoints_.isEmpty()) endStroke();
  } else if (!inkPoints_.isEmpty() && doc_->activeAnnotationTool() != AnnotationTool::ink) {
    endStroke();
  }
}

void AnnotatingPdfView::resizeEvent(QResizeEvent* event) {
  platform::PdfView::resizeEvent(event);
  if (inkPreview_) inkPreview_->setGeometry(viewport()->rect());
  if (focusFrame_) focusFrame_->setGeometry(viewport()->rect());
}

void AnnotatingPdfView::focusInEvent(QFocusEvent* event) {
  platform::PdfView::focusInEvent(event);
  if (!focusFrame_) focusFrame_ = new FocusFrame(viewport());
  focusFrame_->setGeometry(viewport()->rect());
  focusFrame_->show();
  focusFrame_->raise();
}

void AnnotatingPdfView::focusOutEvent(QFocusEvent* event) {
  platform::PdfView::focusOutEvent(event);
  if (focusFrame_) focusFrame_->hide();
}

}  // namespace tessary

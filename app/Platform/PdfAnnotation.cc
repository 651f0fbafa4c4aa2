// Annotations of the on-screen document.
#include "Platform/PdfDocumentState.h"

namespace tessary::platform {

PdfAnnotation::PdfAnnotation() : state_(std::make_unique<State>()) {}
PdfAnnotation::~PdfAnnotation() = default;
PdfAnnotationRef PdfInternals::makeAnnotation() { return PdfAnnotationRef(new PdfAnnotation()); }

PdfAnnotationRef PdfAnnotation::create(Kind kind, const QRectF& bounds) {
  auto annotation = PdfInternals::makeAnnotation();
  annotation->state_->kind = kind;
  annotation->state_->bounds = bounds.normalized();
  return annotation;
}

PdfAnnotation::Kind PdfAnnotation::kind() const { return state_->kind; }
QString PdfAnnotation::type() const { return state_->subtype; }
std::shared_ptr<PdfPage> PdfAnnotation::page() const { return state_->page.lock(); }
QRectF PdfAnnotation::bounds() const { return state_->bounds; }
void PdfAnnotation::setBounds(const QRectF& bounds) { state_->bounds = bounds; }
QString PdfAnnotation::contents() const { return state_->contents; }
void PdfAnnotation::setContents(const QString& text) { state_->contents = text; }
QColor PdfAnnotation::color() const { return state_->color; }
void PdfAnnotation::setColor(const QColor& color) { state_->color = color; }
void PdfAnnotation::setFont(double pointSize, const QColor& fontColor) {
  state_->fontSize = pointSize;
  state_->fontColor = fontColor;
}
void PdfAnnotation::setInteriorColor(const QColor& fill) { state_->interior = fill; }
void PdfAnnotation::setBorderWidth(double width) { state_->borderWidth = width; }
void PdfAnnotation::addInkPath(const QList<QPointF>& points) { state_->inkPaths.append(points); }
QList<QList<QPointF>> PdfAnnotation::inkPaths() const { return state_->inkPaths; }
void PdfAnnotation::setMarkupLines(const QList<QRectF>& lineBoxes) {
  state_->markupLines = lineBoxes;
}
PdfAnnotation::WidgetFieldType PdfAnnotation::widgetFieldType() const { return state_->fieldType; }
PdfAction PdfAnnotation::action() const { return state_->action; }

QList<PdfAnnotationRef> PdfPage::annotations() const { return {}; }
void PdfPage::addAnnotation(const PdfAnnotationRef&) {}
void PdfPage::removeAnnotation(const PdfAnnotationRef&) {}
PdfAnnotationRef PdfPage::annotationAt(const QPointF&) const { return nullptr; }

}  // namespace tessary::platform

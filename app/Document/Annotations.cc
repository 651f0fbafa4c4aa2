// Annotation mode and the annotations made on the on-screen document: text markup, notes, free
// text and ink. Each change is one undo step and one viewer-side edit, carried onto the engine's
// bytes when they are next needed.
#include <QLineF>
#include <algorithm>

#include "Document/DocumentModel.h"
#include "Localization/L10n.h"
#include "Platform/Alerts.h"

namespace tessary {

using platform::PdfAnnotation;
using platform::PdfAnnotationRef;

bool isTextMarkup(AnnotationTool tool) {
  return tool == AnnotationTool::highlight || tool == AnnotationTool::underline ||
         tool == AnnotationTool::strikeOut;
}

const char* rawValue(AnnotationTool tool) {
  switch (tool) {
    case AnnotationTool::highlight:
      return "highlight";
    case AnnotationTool::underline:
      return "underline";
    case AnnotationTool::strikeOut:
      return "strikeOut";
    case AnnotationTool::note:
      return "note";
    case AnnotationTool::freeText:
      return "freeText";
    case AnnotationTool::ink:
      return "ink";
  }
  return "highlight";
}

QColor colorOf(AnnotationColorChoice choice) {
  switch (choice) {
    case AnnotationColorChoice::yellow:
      return QColor::fromRgbF(1.0f, 0.85f, 0.2f);
    case AnnotationColorChoice::green:
      return QColor::fromRgbF(0.3f, 0.8f, 0.45f);
    case AnnotationColorChoice::blue:
      return QColor::fromRgbF(0.25f, 0.55f, 0.98f);
    case AnnotationColorChoice::pink:
      return QColor::fromRgbF(0.96f, 0.42f, 0.7f);
    case AnnotationColorChoice::red:
      return QColor::fromRgbF(0.9f, 0.26f, 0.26f);
  }
  return QColor::fromRgbF(1.0f, 0.85f, 0.2f);
}

const char* rawValue(AnnotationColorChoice choice) {
  switch (choice) {
    case AnnotationColorChoice::yellow:
      return "yellow";
    case AnnotationColorChoice::green:
      return "green";
    case AnnotationColorChoice::blue:
      return "blue";
    case AnnotationColorChoice::pink:
      return "pink";
    case AnnotationColorChoice::red:
      return "red";
  }
  return "yellow";
}

namespace {

constexpr double inkLineWidth = 2;
constexpr double noteSide = 24;
constexpr double freeTextWidth = 200;
constexpr double freeTextHeight = 30;
constexpr double freeTextDrop = 22;
constexpr double freeTextPointSize = 15;

struct Markup {
  PdfAnnotation::Kind kind;
  const char* successKey;
};

std::optional<Markup> markupOf(AnnotationTool tool) {
  switch (tool) {
    case AnnotationTool::highlight:
      return Markup{PdfAnnotation::Kind::highlight, LKey("Resaltado aplicado.")};
    case AnnotationTool::underline:
      return Markup{PdfAnnotation::Kind::underline, LKey("Subrayado aplicado.")};
    case AnnotationTool::strikeOut:
      return Markup{PdfAnnotation::Kind::strikeOut, LKey("Tachado aplicado.")};
    default:
      return std::nullopt;
  }
}

// The stroke's own extent, widened by the line so that the drawn edge stays inside; a page-sized
// rectangle would catch every later click on the page.
QRectF inkBounds(const QList<QPointF>& points) {
  double left = points.first().x(), right = left;
  double bottom = points.first().y(), top = bottom;
  for (const QPointF& point : points) {
    left = std::min(left, point.x());
    right = std::max(right, point.x());
    bottom = std::min(bottom, point.y());
    top = std::max(top, point.y());
  }
  return QRectF(left, bottom, right - left, top - bottom)
      .adjusted(-inkLineWidth, -inkLineWidth, inkLineWidth, inkLineWidth);
}

}  // namespace

void DocumentModel::setAnnotationColor(AnnotationColorChoice color) {
  if (annotationColor_ == color) return;
  annotationColor_ = color;
  emitChanged();
}

bool DocumentModel::ownsPage(const platform::PdfPageRef& page) const {
  return page && pdfDocument_ && page->document() == pdfDocument_;
}

// ---- the mode ----

void DocumentModel::enterAnnotationMode() {
  if (!pdfDocument_) return;
  isReadingMode_ = false;
  isAnnotating_ = true;
  activeAnnotationTool_ = AnnotationTool::highlight;
  statusMessage_ = ToolRunState::idle();
  emitChanged();
}

void DocumentModel::exitAnnotationMode() {
  isAnnotating_ = false;
  if (pdfView_) pdfView_->clearSelection();
  statusMessage_ = ToolRunState::idle();
  emitChanged();
}

void DocumentModel::selectAnnotationTool(AnnotationTool tool) {
  if (activeAnnotationTool_ != tool) {
    activeAnnotationTool_ = tool;
    emitChanged();
  }
  // Choosing a markup tool marks up the text already selected.
  if (isTextMarkup(tool) && pdfView_ && !pdfView_->currentSelection().pages().isEmpty())
    applyTextMarkup(tool);
}

// ---- creating ----

void DocumentModel::applyTextMarkup(AnnotationTool tool) {
  const std::optional<Markup> markup = markupOf(tool);
  if (!markup || !pdfView_) return;
  const platform::PdfSelection selection = pdfView_->currentSelection();
  if (selection.isEmpty()) return;
  const QList<platform::PdfSelection> lines = selection.selectionsByLine();
  if (lines.isEmpty()) return;

  // Measured first, so that a selection yielding nothing leaves the history untouched.
  QList<std::pair<platform::PdfPageRef, QRectF>> marks;
  for (const platform::PdfSelection& line : lines) {
    for (const platform::PdfPageRef& page : line.pages()) {
      if (!ownsPage(page)) continue;
      const QRectF bounds = line.bounds(*page);
      if (bounds.width() > 1 && bounds.height() > 1) marks.append({page, bounds});
    }
  }
  pdfView_->clearSelection();
  if (marks.isEmpty()) return;

  pushUndoSnapshot();
  const QColor color = colorOf(annotationColor_);
  for (const auto& [page, bounds] : marks) {
    PdfAnnotationRef annotation = PdfAnnotation::create(markup->kind, bounds);
    annotation->setColor(color);
    annotation->setMarkupLines({bounds});
    page->addAnnotation(annotation);
  }
  bumpAfterAnnotation(L(markup->successKey));
}

void DocumentModel::addInk(const QList<QPointF>& points, const platform::PdfPageRef& page) {
  if (points.size() < 2 || !ownsPage(page)) return;
  pushUndoSnapshot();
  PdfAnnotationRef annotation = PdfAnnotation::create(PdfAnnotation::Kind::ink, inkBounds(points));
  annotation->setColor(colorOf(annotationColor_));
  annotation->setBorderWidth(inkLineWidth);
  annotation->addInkPath(points);
  page->addAnnotation(annotation);
  bumpAfterAnnotation(L("Dibujo añadido."));
}

// A box given as the page is shown (left edge at the point, its top `above` points over it),
// in page space. On an unturned page this is (x, y + above - height, width, height); on a turned
// one the box still stands upright and reads left to right on screen.
QRectF shownBox(const platform::PdfPage& page, const QPointF& point, double above, double width,
                double height) {
  const QPointF shown = page.toDisplay(point, 1);
  const QPointF a = page.fromDisplay(shown + QPointF(0, -above), 1);
  const QPointF b = page.fromDisplay(shown + QPointF(width, height - above), 1);
  return QRectF(a, b).normalized();
}

void DocumentModel::placeFreeText(const QPointF& point, const platform::PdfPageRef& page) {
  if (!ownsPage(page)) return;
  const std::optional<QString> text =
      promptForText(L("Texto libre"), L("Escribe el texto…"), QString());
  // Used as typed: a text of spaces is placed.
  if (!text || text->isEmpty()) return;
  // The prompt ran the event loop: the page may be gone or the document replaced meanwhile.
  if (!ownsPage(page)) return;
  pushUndoSnapshot();
  PdfAnnotationRef annotation = PdfAnnotation::create(
      PdfAnnotation::Kind::freeText,
      shownBox(*page, point, freeTextHeight - freeTextDrop, freeTextWidth, freeTextHeight));
  annotation->setContents(*text);
  annotation->setFont(freeTextPointSize, colorOf(annotationColor_));
  annotation->setInteriorColor(Qt::transparent);
  page->addAnnotation(annotation);
  bumpAfterAnnotation(L("Texto añadido."));
}

void DocumentModel::addNoteAnnotation(const QString& content, const QPointF& point,
                                      const platform::PdfPageRef& page) {
  // The caller asked for the text first; its page may have left the document meanwhile.
  if (!ownsPage(page)) return;
  pushUndoSnapshot();
  PdfAnnotationRef annotation = PdfAnnotation::create(
      PdfAnnotation::Kind::text, shownBox(*page, point, 0, noteSide, noteSide));
  annotation->setColor(colorOf(annotationColor_));
  annotation->setContents(content);
  page->addAnnotation(annotation);
  bumpAfterAnnotation(L("Nota añadida."));
}

void DocumentModel::editAnnotationContent(const PdfAnnotationRef& annotation,
                                          const platform::PdfPageRef& page) {
  const auto isOnPage = [&] { return annotation && ownsPage(page) && annotation->page() == page; };
  if (!isOnPage()) return;
  const bool isFreeText = annotation->kind() == PdfAnnotation::Kind::freeText;
  const std::optional<QString> answer =
      isFreeText ? promptForText(L("Texto libre"), L("Escribe el texto…"), annotation->contents())
                 : promptForText(L("Editar nota"), L("Escribe la nota…"), annotation->contents());
  if (!answer) return;
  // Read again after the prompt: the annotation may have been removed, moved to history by an
  // undo, or edited by another path while the prompt was open.
  if (!isOnPage()) return;
  if (*answer == annotation->contents()) return;
  if (isFreeText && answer->isEmpty()) return;  // a note may be emptied, free text not
  pushUndoSnapshot();
  annotation->setContents(*answer);
  // Taken off and put back so that its appearance is made again from the new text.
  page->removeAnnotation(annotation);
  page->addAnnotation(annotation);
  bumpAfterAnnotation(L("Anotación editada."));
}

std::optional<QString> DocumentModel::promptForText(const QString& title,
                                                    const QString& placeholder,
                                                    const QString& initial) {
  platform::Alert alert;
  alert.message = title;
  alert.buttons = {L("Aceptar"), L("unsaved.alert.cancel")};
  platform::AlertField field;
  field.size = QSize(280, 24);
  field.placeholder = placeholder;
  field.initialText = initial;
  alert.field = field;
  const platform::AlertAnswer answer = platform::Alerts::run(alert);
  if (answer.button != 0) return std::nullopt;
  return answer.text;
}

void DocumentModel::bumpAfterAnnotation(const QString& successText) {
  markChangedByPDFKit();
  ++documentVersion_;
  isModified_ = true;
  statusMessage_ = ToolRunState::success(successText);
  emitChanged();
}

// ---- edits the view makes itself ----

void DocumentModel::annotationWasHit(const PdfAnnotationRef& annotation) {
  markChangedByPDFKit();
  // Text fields count as edits through their typing instead.
  if (annotation && annotation->kind() == PdfAnnotation::Kind::widget &&
      annotation->widgetFieldType() != PdfAnnotation::WidgetFieldType::text && !isModified_) {
    isModified_ = true;
    emitChanged();
  }
}

}  // namespace tessary

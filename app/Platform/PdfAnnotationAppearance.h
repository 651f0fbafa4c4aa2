// Appearance streams of the annotations the application makes, drawn so that every viewer shows
// them as we do: content in page space for a form whose bounding box is the annotation's
// rectangle.
#pragma once

#include <QString>

#include "Platform/PdfiumDocumentCore.h"

namespace tessary::platform {

// The annotation's rectangle as the page shows it: the page-space point of its displayed
// bottom-left corner and the page-space directions of the display's right and up.
struct DisplayFrame {
  QPointF origin, right, up;
  double width = 0, height = 0;
  QPointF map(double x, double y) const { return origin + right * x + up * y; }
};
DisplayFrame displayFrame(const PageGeometry& geometry, const QRectF& rect);
// The frame a line of text is read in: along the longer side of its box, turned the way that
// reads most upright on the displayed page. Text set sideways on a turned page is thus marked
// along its own baseline, not across it.
DisplayFrame readingFrame(const PageGeometry& geometry, const QRectF& line);

// The markup's quadrilaterals, one per line, with their corners in the order readers expect
// (top left, top right, bottom left, bottom right as the line is read).
QList<pdfium::FS_QUADPOINTSF> markupQuads(const PageGeometry& geometry, const QList<QRectF>& lines);

// Content of the normal appearance; empty for kinds that keep the one they have.
QString appearanceContent(const PageGeometry& geometry, const AnnotationState& state);

// The rectangle written for the annotation: ink is held tight around its strokes.
QRectF writtenBounds(const AnnotationState& state);

}  // namespace tessary::platform

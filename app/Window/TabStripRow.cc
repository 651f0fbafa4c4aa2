#include "Window/TabStripRow.h"

namespace tessary::tabs {

QString tabTitle(const DocumentModel& doc) {
  if (!doc.pdfDocument()) return L("Inicio");
  if (!doc.fileURL()) return L("Sin título");
  return doc.displayName();
}

const char* tabIcon(const DocumentModel& doc) {
  return doc.pdfDocument() ? "doc.text" : "house.fill";
}

QFont titleFont(bool active) {
  return TYFont::system(12.5, active ? QFont::DemiBold : QFont::Normal);
}

QPainterPath topShape(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.moveTo(rect.bottomLeft());
  path.lineTo(rect.left(), rect.top() + radius);
  path.arcTo(QRectF(rect.left(), rect.top(), 2 * radius, 2 * radius), 180, -90);
  path.lineTo(rect.right() - radius, rect.top());
  path.arcTo(QRectF(rect.right() - 2 * radius, rect.top(), 2 * radius, 2 * radius), 90, -90);
  path.lineTo(rect.bottomRight());
  path.closeSubpath();
  return path;
}

// A soft shadow of `path`, drawn as a few widening rims of falling opacity.
void drawShadow(QPainter& painter, const QPainterPath& path, qreal opacity, qreal radius,
                QPointF offset) {
  painter.save();
  painter.translate(offset);
  const int steps = std::max(2, int(radius));
  for (int i = steps; i >= 1; --i) {
    QColor shade(0, 0, 0, int(255 * opacity / steps));
    QPen pen(shade, 2.0 * i * radius / steps);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  painter.restore();
}

}  // namespace tessary::tabs

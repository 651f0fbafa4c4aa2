// Where the visual signature goes: one page at reduced size with the signature's rectangle on
// it, moved by dragging or by the arrow keys; and the conversion of that rectangle from the page
// as displayed into the page's own coordinates, which the sign run takes.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QWidget>
#include <optional>

#include "Platform/PdfDocument.h"

namespace tessary {

// Displayed-page coordinates: points from the lower-left corner of the page as shown (its
// rotation applied), y upwards.
struct SignPlacement {
  // The displayed rectangle on a page shown `visibleSize` large and turned by `rotation`
  // degrees clockwise (any whole number: -90 is 270), in the page's user space: the unrotated
  // media box, whose lower-left corner lies at `mediaOrigin`. A media box need not start at
  // (0, 0); without its origin the stamp would land off the place shown.
  static QRectF toPdfSpace(const QRectF& visibleRect, const QSizeF& visibleSize, int rotation,
                           const QPointF& mediaOrigin = {});
  // The rotation brought into 0…359.
  static int normalizedRotation(int rotation);
  // Where a rectangle of `size` may start on a page `visibleSize` large: inside while it fits,
  // at 0 along a side it is longer than.
  static QPointF clampedOrigin(const QPointF& candidate, const QSizeF& size,
                               const QSizeF& visibleSize);
};

class SignPlacementPreview : public QWidget {
  Q_OBJECT
 public:
  // A drag must travel this far before it moves the rectangle, so a click does not.
  static constexpr qreal dragThreshold = 10;

  explicit SignPlacementPreview(QWidget* parent = nullptr);

  // The page shown (none: a placeholder) and its displayed size in points.
  void setPage(platform::PdfPageRef page, const QSizeF& visibleSize);
  // The picture drawn in the rectangle (null: a tinted box).
  void setSignature(const QImage& image);
  // The rectangle in displayed-page coordinates; the form owns it and hears of moves.
  void setSignatureRect(const QRectF& rect);
  const QRectF& signatureRect() const { return rect_; }

  // Points of the page per widget pixel, and where the page is drawn.
  qreal scale() const;
  QRectF pageFrame() const;
  // Where the rectangle is drawn, in widget pixels.
  QRectF signatureFrame() const;
  // The page picture is current for the shown size (it may still be rendering).
  bool hasPageImage() const;
  // Renders made so far; the page is rendered again only for another page or whole size.
  int renderCount() const { return renders_; }

 signals:
  // The user moved the rectangle; its size is unchanged.
  void moved(const QRectF& rect);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // A picture of one page at one whole shown size.
  struct RenderKey {
    platform::PdfPageRef page;
    QSize shown;
    friend bool operator==(const RenderKey&, const RenderKey&) = default;
  };
  std::optional<RenderKey> currentKey() const;
  void renderIfNeeded();
  void moveTo(const QPointF& candidate);

  platform::PdfPageRef page_;
  QSizeF visibleSize_{595.28, 841.89};
  QImage signature_;
  QRectF rect_{60, 60, 180, 60};

  std::optional<QPointF> pressAt_;
  std::optional<QPointF> dragStart_;

  std::optional<RenderKey> renderedKey_;
  QImage rendered_;
  std::optional<RenderKey> renderingKey_;
  int renders_ = 0;
};

}  // namespace tessary

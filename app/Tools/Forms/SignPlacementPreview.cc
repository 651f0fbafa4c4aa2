/*
 * Draws a page with the signature's rectangle on it, lets mouse and keys move that rectangle, and
 * converts it to the page's own coordinates. The rectangle stays in page points with y upwards;
 * `scale`, `pageFrame` and `signatureFrame` derive widget positions from it at each use, so a
 * resize needs no correction of stored values. Drags and arrow keys both end in `moveTo`, which
 * clamps, stores and then emits `moved`. The page picture is rendered in the background, one
 * render at a time, and is drawn only while its key matches the current page and size.
 */
#include "Tools/Forms/SignPlacementPreview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "DesignSystem.h"
#include "Localization/L10n.h"
#include "Platform/Background.h"

namespace tessary {

using ColorToken = TYColor::Token;

// ---- conversion -----------------------------------------------------------------------------

int SignPlacement::normalizedRotation(int rotation) {
  // The remainder keeps the sign of its left side: -90 stays -90 and becomes 270 below, while 450
  // gives 90.
  const int r = rotation % 360;
  return r < 0 ? r + 360 : r;
}

QRectF SignPlacement::toPdfSpace(const QRectF& visibleRect, const QSizeF& visibleSize, int rotation,
                                 const QPointF& mediaOrigin) {
  const QRectF v = visibleRect.normalized();
  const qreal x = v.x(), y = v.y(), w = v.width(), h = v.height();
  // These are the sides as displayed, so after a quarter turn `H` is the width of the unrotated
  // page and `W` its height.
  const qreal W = visibleSize.width(), H = visibleSize.height();
  QRectF page;
  switch (normalizedRotation(rotation)) {
    case 90:
      // On a 612 × 792 page displayed as 792 × 612, the rectangle (60, 60, 180, 60) becomes (492,
      // 60, 60, 180): 612 - 60 - 60 = 492, and the sides swap.
      page = QRectF(H - y - h, x, h, w);
      break;
    case 180:
      // Both axes are reversed and the sides stay: on 612 × 792 the same rectangle lands at (372,
      // 672).
      page = QRectF(W - x - w, H - y - h, w, h);
      break;
    case 270:
      // The counterpart of 90: with a displayed width of 792 the same rectangle becomes (60, 552,
      // 60, 180).
      page = QRectF(y, W - x - w, h, w);
      break;
    default:
      // Also taken by angles that are no multiple of 90, which are treated as unturned.
      page = v;
      break;
  }
  return page.translated(mediaOrigin);
}

QPointF SignPlacement::clampedOrigin(const QPointF& candidate, const QSizeF& size,
                                     const QSizeF& visibleSize) {
  // A 180 × 60 rectangle on a 612 × 792 page may start at up to (432, 732), so a candidate of
  // (700, -5) becomes (432, 0). The inner `max` keeps the upper limit from going negative when the
  // rectangle is larger than the page.
  return {
      std::min(std::max(candidate.x(), 0.0), std::max(visibleSize.width() - size.width(), 0.0)),
      std::min(std::max(candidate.y(), 0.0), std::max(visibleSize.height() - size.height(), 0.0))};
}

// ---- preview --------------------------------------------------------------------------------

SignPlacementPreview::SignPlacementPreview(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(220);
  setMinimumWidth(80);
  setCursor(Qt::OpenHandCursor);
  setAccessibleName(L("sign.previewLabel"));
  setAccessibleDescription(L("sign.previewHint"));
}

void SignPlacementPreview::setPage(platform::PdfPageRef page, const QSizeF& visibleSize) {
  page_ = std::move(page);
  visibleSize_ = visibleSize;
  renderIfNeeded();
  update();
}

void SignPlacementPreview::setSignature(const QImage& image) {
  signature_ = image;
  update();
}

void SignPlacementPreview::setSignatureRect(const QRectF& rect) {
  rect_ = rect;
  update();
}

// Gives widget pixels per page point: a page 792 points high in 220 pixels has a scale of about
// 0.28 if the width allows it. An empty size gives 0, which callers must not divide by.
qreal SignPlacementPreview::scale() const {
  const qreal W = visibleSize_.width(), H = visibleSize_.height();
  if (!(W > 0) || !(H > 0)) return 0;
  return std::min(width() / W, height() / H);
}

QRectF SignPlacementPreview::pageFrame() const {
  const qreal s = scale();
  const QSizeF shown(visibleSize_.width() * s, visibleSize_.height() * s);
  return {QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown};
}

QRectF SignPlacementPreview::signatureFrame() const {
  const qreal s = scale();
  const QRectF page = pageFrame();
  const QRectF r = rect_.normalized();
  // The rectangle counts from the page's bottom edge, the widget from its top.
  return {page.left() + r.x() * s, page.top() + (visibleSize_.height() - (r.y() + r.height())) * s,
          r.width() * s, r.height() * s};
}

std::optional<SignPlacementPreview::RenderKey> SignPlacementPreview::currentKey() const {
  if (!page_) return std::nullopt;
  const QSizeF shown = pageFrame().size();
  // Whole points: a layout that moves by a fraction does not render again.
  const QSize whole(int(shown.width()), int(shown.height()));
  if (whole.isEmpty()) return std::nullopt;
  return RenderKey{page_, whole};
}

bool SignPlacementPreview::hasPageImage() const {
  const auto key = currentKey();
  return key && renderedKey_ == key && !rendered_.isNull();
}

void SignPlacementPreview::renderIfNeeded() {
  const auto key = currentKey();
  // While a render is in progress no second one starts; its completion calls this again, so sizes
  // passed through in between are skipped and the latest one is rendered.
  if (!key || renderedKey_ == key || renderingKey_) return;
  renderingKey_ = key;
  ++renders_;
  // Twice the shown size, so that the picture stays sharp on a dense screen.
  const QSize pixels(key->shown.width() * 2, key->shown.height() * 2);
  platform::PdfPageRef page = key->page;
  platform::Background::run(
      this, [page, pixels] { return page->thumbnail(pixels, platform::PageBox::media); },
      [this](QImage image) {
        // Copied before the reset, and stored as the key of the picture: it names what was
        // rendered, which may no longer be what is wanted.
        const RenderKey done = *renderingKey_;
        renderingKey_.reset();
        rendered_ = std::move(image);
        // Set even when the picture came back null, so a failed render is not repeated endlessly
        // for the same key.
        renderedKey_ = done;
        update();
        // The page or the size changed while it rendered.
        renderIfNeeded();
      });
}

void SignPlacementPreview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  renderIfNeeded();
}

void SignPlacementPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF page = pageFrame();
  if (hasPageImage()) {
    painter.drawImage(page, rendered_);
  } else {
    painter.fillRect(page, TYColor::color(ColorToken::surface2));
  }
  const bool focused = hasFocus();
  const qreal borderWidth = focused ? 2 : 1;
  painter.setPen(
      QPen(TYColor::color(focused ? ColorToken::primary : ColorToken::border), borderWidth));
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on its line, so moving in by half its width keeps the border within the
  // page's frame.
  const qreal inset = borderWidth / 2;
  painter.drawRect(page.adjusted(inset, inset, -inset, -inset));

  // Not clipped: a rectangle reaching past the page shows where it would go.
  const QRectF box = signatureFrame();
  if (!signature_.isNull() && signature_.width() > 0 && signature_.height() > 0) {
    // The picture keeps its proportions and is centred if the box has others.
    const QSizeF fitted = QSizeF(signature_.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    painter.drawImage(target, signature_);
  } else {
    QColor fill = TYColor::color(ColorToken::primary);
    fill.setAlphaF(0.12f);
    painter.fillRect(box, fill);
  }
  QPen dashed(TYColor::color(ColorToken::primary), 1);
  dashed.setDashPattern({4, 4});
  painter.setPen(dashed);
  painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

void SignPlacementPreview::moveTo(const QPointF& candidate) {
  const QRectF r = rect_.normalized();
  const QPointF origin = SignPlacement::clampedOrigin(candidate, r.size(), visibleSize_);
  // At the page's edge a further push changes nothing and emits nothing.
  if (origin == r.topLeft()) return;
  rect_ = QRectF(origin, r.size());
  update();
  emit moved(rect_);
}

void SignPlacementPreview::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  pressAt_ = event->position();
  dragStart_.reset();
  setCursor(Qt::ClosedHandCursor);
}

void SignPlacementPreview::mouseMoveEvent(QMouseEvent* event) {
  if (!pressAt_ || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  const QPointF translation = event->position() - *pressAt_;
  if (!dragStart_) {
    // Movement of (6, 8) pixels has length 10 and starts the drag; anything shorter still counts
    // as a click.
    if (std::hypot(translation.x(), translation.y()) < dragThreshold) return;
    // Recorded once per drag. Positions are computed from here and the press point, not step by
    // step, so after overshooting the edge the rectangle meets the pointer again on the way back.
    dragStart_ = rect_.normalized().topLeft();
  }
  const qreal s = scale();
  if (!(s > 0)) return;
  // Widget y grows downwards, page y upwards.
  moveTo({dragStart_->x() + translation.x() / s, dragStart_->y() - translation.y() / s});
}

void SignPlacementPreview::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  pressAt_.reset();
  dragStart_.reset();
  setCursor(Qt::OpenHandCursor);
}

void SignPlacementPreview::keyPressEvent(QKeyEvent* event) {
  // Steps are in page points, whatever the scale.
  const qreal step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  QPointF delta;
  switch (event->key()) {
    case Qt::Key_Left:
      // Leading and trailing follow the page, which is never mirrored.
      delta = {-step, 0};
      break;
    case Qt::Key_Right:
      delta = {step, 0};
      break;
    case Qt::Key_Up:
      delta = {0, step};
      break;
    case Qt::Key_Down:
      delta = {0, -step};
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  moveTo(rect_.normalized().topLeft() + delta);
}

void SignPlacementPreview::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void SignPlacementPreview::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace tessary

// A line of plain text that gives up its middle rather than push its neighbours out of the
// window; the whole text is its tooltip and what screen readers read.
#pragma once

#include <QLabel>
#include <QPainter>

#include "DesignSystem.h"
#include "Localization/L10n.h"
#include "Tools/ToolChrome.h"

namespace tessary {

// One line of plain text, shortened in its middle to the width it is given.
class MiddleElidedLabel : public QLabel {
 public:
  MiddleElidedLabel(const QFont& font, ColorToken token) {
    setFont(font);
    tintText(this, token);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(40);
  }
  void setFullText(const QString& text) {
    full_ = text;
    setToolTip(text);
    setAccessibleName(text);
    update();
  }
  const QString& fullText() const { return full_; }
  QSize sizeHint() const override {
    return {fontMetrics().horizontalAdvance(full_), fontMetrics().height()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // File names mostly: isolated, so that a Latin name keeps its order in a right-to-left line.
    const QString shown = fontMetrics().elidedText(full_, Qt::ElideMiddle, width());
    painter.drawText(rect(), int(Qt::AlignVCenter | Qt::AlignLeading), userText(shown));
  }

 private:
  QString full_;
};

}  // namespace tessary

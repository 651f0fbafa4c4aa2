// Text and labels in palette colours: the tint that follows appearance changes, labels, headings
// that screen readers can move between, and a line shortened in the middle. Texts are shown as
// given: callers localise them. Main thread.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <functional>

#include "DesignSystem.h"

namespace tessary {

using ColorToken = TYColor::Token;

// The token's colour in the current scheme, at `opacity` of its own alpha.
QColor tokenColor(ColorToken token, qreal opacity = 1.0);
// The same, read each time it is called: for pieces that paint later.
std::function<QColor()> tokenFunction(ColorToken token, qreal opacity = 1.0);

// Keeps the text role of `widget` (WindowText, and Text for editors) in the token's colour,
// now and after every palette change; optionally at `opacity`.
void tintText(QWidget* widget, ColorToken token, qreal opacity = 1.0);
// The same for any one palette role.
void tintRole(QWidget* widget, QPalette::ColorRole role, ColorToken token, qreal opacity = 1.0);
// `text` to be read in `direction`. A label takes the direction of a text from its first letter, so
// a translation that begins with a Latin word ("PDF …") would read left to right and stand at the
// wrong edge of a right-to-left interface; a right-to-left mark in front prevents that.
QString inReadingDirection(const QString& text, Qt::LayoutDirection direction);
// A label in `font` and the token's colour.
QLabel* makeLabel(const QString& text, const QFont& font, ColorToken token,
                  QWidget* parent = nullptr);

// A label that screen readers hear as a heading, by which they let the user move between
// sections.
class HeadingLabel : public QLabel {
  Q_OBJECT
 public:
  HeadingLabel(const QString& text, const QFont& font, ColorToken token, QWidget* parent = nullptr);
};

// One line of text, shortened in the middle when it does not fit; the whole text is its
// accessible name and tooltip.
class ElidedLabel : public QWidget {
  Q_OBJECT
 public:
  ElidedLabel(QString text, QFont font, ColorToken token, QWidget* parent = nullptr);
  void setText(QString text);
  const QString& text() const { return text_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
  ColorToken token_;
};

}  // namespace tessary

// Symbols drawn in palette colours: a symbol alone, a symbol that is a button, and a symbol on a
// filled disc. Colours are read at paint time, so an appearance change repaints them. Main thread.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

#include "Tools/TintedText.h"

namespace tessary {

// The pixel size of a symbol set beside text of `fontSize`: symbols are drawn a little larger
// than the letters' height, as the text they stand in for.
inline int symbolPixels(qreal fontSize) { return qRound(fontSize * 1.2); }

// A symbol drawn in a palette colour, `size` pixels square; optionally turned about its centre.
class SymbolView : public QWidget {
  Q_OBJECT
 public:
  SymbolView(QString symbol, int size, ColorToken tint, QWidget* parent = nullptr);
  void setSymbol(const QString& symbol);
  void setTint(ColorToken tint);
  void setTint(std::function<QColor()> tint);
  void setRotation(qreal degrees);
  qreal rotation() const { return rotation_; }
  const QString& symbol() const { return symbol_; }
  QSize sizeHint() const override { return {size_, size_}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString symbol_;
  int size_;
  std::function<QColor()> tint_;
  qreal rotation_ = 0;
};

// A plain button that is a symbol alone: no bezel, the whole `extent` square reacts to clicks.
class SymbolButton : public QAbstractButton {
  Q_OBJECT
 public:
  SymbolButton(QString symbol, int symbolSize, int extent, ColorToken tint,
               QWidget* parent = nullptr);
  const QString& symbol() const { return symbol_; }
  QSize sizeHint() const override { return {extent_, extent_}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString symbol_;
  int symbolSize_;
  int extent_;
  ColorToken tint_;
};

// A filled circle with a symbol centred on it.
class IconDisc : public QWidget {
  Q_OBJECT
 public:
  IconDisc(QString symbol, int diameter, int symbolSize, std::function<QColor()> fill,
           std::function<QColor()> tint, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {diameter_, diameter_}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString symbol_;
  int diameter_;
  int symbolSize_;
  std::function<QColor()> fill_;
  std::function<QColor()> tint_;
};

}  // namespace tessary

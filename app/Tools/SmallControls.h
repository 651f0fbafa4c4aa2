// The small controls of the option forms: a segmented choice, a wrapping checkbox and a stepper.
// Labels are shown as given: callers localise them. Main thread.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "Tools/Symbols.h"

namespace tessary {

// Equal segments in a strip, one of them filled.
class SegmentedChoice : public QWidget {
  Q_OBJECT
 public:
  explicit SegmentedChoice(const QStringList& labels, QWidget* parent = nullptr);
  void setSelected(int index);
  int selected() const { return selected_; }
  QAbstractButton* segment(int index) const;

 signals:
  // The user pressed segment `index`.
  void chosen(int index);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QList<QAbstractButton*> segments_;
  int selected_ = -1;
};

// A checkbox in the interface's tint. A label longer than the room wraps onto further lines.
class CheckboxRow : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckboxRow(const QString& label, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  bool hitButton(const QPoint&) const override { return true; }
};

// A number chosen by steps: its label (which shows the value) and minus and plus buttons, which
// stop at the ends of the range; the arrow keys step as well.
class Stepper : public QWidget {
  Q_OBJECT
 public:
  // `label` gives the text shown for a value.
  Stepper(int minimum, int maximum, int step, int value, std::function<QString(int)> label,
          QWidget* parent = nullptr);
  int value() const { return value_; }
  void setValue(int value);
  QAbstractButton* minusButton() const { return minus_; }
  QAbstractButton* plusButton() const { return plus_; }
  QLabel* label() const { return label_; }

 signals:
  void valueChanged(int value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent*) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override {
    update();
    QWidget::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    update();
    QWidget::focusOutEvent(event);
  }

 private:
  void refresh();
  void keepValueClearOfEdge();

  int minimum_, maximum_, step_, value_;
  std::function<QString(int)> text_;
  QLabel* label_;
  SymbolButton* minus_;
  SymbolButton* plus_;
};

}  // namespace tessary

// Pieces of the forms that read a report of their document and show it: a boxed notice, a row
// of a label and a value, and a flag or finding row. Any reading form may use them.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include "Tools/FormPieces.h"

namespace tessary {

// A box of the forms holding one muted line: what a report found nothing of.
FormCard* makeNoticeBox(const QString& text);
// The report boxes' caption or legend: 11 bold, muted.
QLabel* makeLegend(const QString& text);

// A label at the leading edge and its value at the trailing edge, wrapping there and
// selectable for copying; heard as one element, "label: value".
class ReportValueRow : public QWidget {
  Q_OBJECT
 public:
  ReportValueRow(const QString& label, const QString& value, QWidget* parent = nullptr);

 private:
  QLabel* value_;
};

// A symbol before a text, heard as the text: a muted note, or a warning in the danger colour.
class ReportFlagRow : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { note, warning, finding };
  ReportFlagRow(const QString& text, Kind kind, QWidget* parent = nullptr);
  Kind kind() const { return kind_; }
  QString text() const { return text_->text(); }

 private:
  Kind kind_;
  QLabel* text_;
};

}  // namespace tessary

// Pieces the option forms share beyond the frame: the report a form reads from its document,
// cards and hints, the warning line, text buttons, the continuous slider with its percentage,
// and what a form says about chosen files it could not read.
//
// Main thread only.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <variant>

#include "DesignSystem.h"
#include "Document/DocumentModel.h"
#include "Tools/ToolChrome.h"

namespace tessary {

// ---- texts ----

// A fraction as a whole percentage in the interface locale ("30 %", "30%", "%30").
QString percentText(double fraction);
// A byte count in decimal multiples (1 kB is 1,000 bytes) in the interface locale.
QString byteCountText(qint64 bytes);
// "name, name" of the files' last path components.
QString fileNamesText(const QStringList& paths);

// ---- the report a form reads ----

// Keeps a reading form's last report of its document and reads it again whenever the document
// has a version the report was not read from: when the form is shown and after every change.
// A read that was overtaken by a change while it ran is dropped and made again, so a report on
// show always belongs to a version the document really had, and the newest one once reading
// settles. A failed read keeps the previous report (the document's status shows the failure).
// At most one read is under way at a time.
class ReportReaderBase : public QObject {
  Q_OBJECT
 public:
  // Which reads show the document as processing; a failure always shows in its status.
  enum class Status {
    quiet,      // none but those the user asks for (readNow)
    firstRead,  // also every read while no report is kept yet
  };
  // Belongs to `form`; reads when the form is shown and, while it is, after changes.
  ReportReaderBase(QWidget* form, DocumentModel* doc, Status status);

  // Reads now unless a read is under way (it is checked when it ends) or no document is open.
  void refresh();
  // A read the user asked for: the same, showing the document as processing.
  void readNow();
  bool isReading() const { return reading_; }
  // The kept report was read from the document as it is now.
  bool isCurrent() const;
  // The version of the document the kept report was read from; -1 before the first.
  int reportVersion() const { return reportVersion_; }

 signals:
  // A read is under way. A quiet one leaves the document's status alone, so what waits for the
  // read (a button) hears of it here.
  void started();
  // A new report is kept.
  void updated();

 protected:
  // Starts the model's read, quiet or not, and hands its result to `finished`; false when the
  // model started nothing (it has no bytes to read).
  virtual bool start(int version, bool quiet) = 0;
  // Called on the main thread when the read of `version` ended.
  void finished(int version, bool succeeded);
  bool eventFilter(QObject* watched, QEvent* event) override;

  QPointer<DocumentModel> doc_;

 private:
  void read(bool asked);
  void documentChanged();

  QPointer<QWidget> form_;
  Status status_;
  bool reading_ = false;
  int reportVersion_ = -1;
  int attemptedVersion_ = -1;
};

template <typename Report>
class ReportReader : public ReportReaderBase {
 public:
  using Read = bool (DocumentModel::*)(bool, DocumentModel::ReportCompletion<Report>);
  ReportReader(QWidget* form, DocumentModel* doc, Read read, Status status = Status::quiet)
      : ReportReaderBase(form, doc, status), read_(read) {}

  const std::optional<Report>& report() const { return report_; }

 protected:
  bool start(int version, bool quiet) override {
    QPointer<ReportReader> self(this);
    return (doc_->*read_)(quiet, [self, version](std::variant<Report, std::exception_ptr> out) {
      if (!self) return;
      const bool succeeded = std::holds_alternative<Report>(out);
      if (succeeded && self->doc_ && self->doc_->documentVersion() == version)
        self->report_ = std::get<Report>(std::move(out));
      self->finished(version, succeeded);
    });
  }

 private:
  Read read_;
  std::optional<Report> report_;
};

// ---- look ----

// The forms' box: a fill of surface2, a one-pixel border, corners of 11; its pieces stacked at
// the leading edge with `spacing` between them, `margin` inside on every side.
class FormCard : public RoundedBox {
  Q_OBJECT
 public:
  FormCard(std::initializer_list<QWidget*> pieces, int spacing = 6, int margin = 12,
           QWidget* parent = nullptr);
  // Appends a piece at the end of the column.
  void add(QWidget* piece);
};

// A caption above a control: 11 regular, muted, on one line.
QLabel* makeCaption(const QString& text);
// A hint: 11 regular, muted, on as many lines as it needs.
QLabel* makeHint(const QString& text);
// A warning line without a box: the warning symbol and the text in the danger colour, wrapping.
class WarningLine : public QWidget {
  Q_OBJECT
 public:
  explicit WarningLine(const QString& text = {}, QWidget* parent = nullptr);
  void setText(const QString& text);
  QString text() const;

 private:
  QLabel* text_;
};

// A plain text button at least 44 high: 12-point text in `ink` while enabled, muted while not.
// The file-choice and "add" buttons of the forms.
class FormTextButton : public QAbstractButton {
  Q_OBJECT
 public:
  FormTextButton(const QString& text, ColorToken ink = ColorToken::primaryInk,
                 QFont::Weight weight = QFont::DemiBold, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void changeEvent(QEvent* event) override;

 private:
  ColorToken ink_;
};

// A secondary push button in the palette: a rounded box on the surface with a border, text in
// the default colour, a primary ring while it has the focus. The plain buttons of the batch
// window beside the styled ones.
class SecondaryButton : public QPushButton {
  Q_OBJECT
 public:
  explicit SecondaryButton(const QString& text, qreal fontSize = 12, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A drop-down list drawn in the palette as the other controls are: a rounded box on the
// surface with a border, the chosen text and a chevron at the trailing edge. The list that
// opens is the style's, in the palette's colours.
class PickerBox : public QComboBox {
  Q_OBJECT
 public:
  explicit PickerBox(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A slider over a continuous range (or whole steps, with `step`), read as a double. Its
// accessible description is the text `valueText` gives for the value; Left/Right and
// PageUp/PageDown move it, as does the mouse.
class ValueSlider : public QSlider {
  Q_OBJECT
 public:
  ValueSlider(double minimum, double maximum, double value, double step = 0,
              QWidget* parent = nullptr);
  double value() const;
  void setValue(double value);
  void setRange(double minimum, double maximum);
  double minimumValue() const { return minimum_; }
  double maximumValue() const { return maximum_; }
  void setValueText(std::function<QString(double)> valueText);

 signals:
  void valueMoved(double value);

 private:
  int toTicks(double value) const;
  void describe();

  double minimum_, maximum_, step_;
  double value_;
  std::function<QString(double)> valueText_;
};

// The opacity of a stamp: the label (`labelKey` with the percentage) above a slider from 0.05
// to 1 whose accessible value reads "30%".
class OpacityControl : public QWidget {
  Q_OBJECT
 public:
  OpacityControl(const char* labelKey, double value, QWidget* parent = nullptr);
  double value() const { return slider_->value(); }
  void setValue(double value) { slider_->setValue(value); }
  ValueSlider* slider() const { return slider_; }
  QLabel* label() const { return label_; }

 signals:
  void valueChanged(double value);

 private:
  void refresh();
  const char* labelKey_;
  QLabel* label_;
  ValueSlider* slider_;
};

// Scrolling the panel past a picker or slider must not change the option under the pointer:
// `control` takes the wheel only once it has the focus (which the wheel does not give it), and
// the panel scrolls otherwise. Every picker and slider of a form is made so.
void takeWheelOnlyWhenFocused(QWidget* control);

// ---- chosen files ----

// When some chosen files could not be read: shows the failure naming them in the document's
// status and returns true, and the form runs nothing. A run that succeeded with part of the
// files would report success for files that were never used.
bool reportUnreadableFiles(DocumentModel* doc, const QStringList& unreadable);

}  // namespace tessary

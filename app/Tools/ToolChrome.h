// The shared widgets of every tool screen: a tool's header, the file drop zone, a chosen file's
// row, a titled options panel, the primary action button with its busy state, the result banner
// that speaks the outcome to screen readers, the announcer and the privacy badge. Also the small
// painted pieces they are made of (icons and discs in palette colours, dividers, rounded boxes),
// which the option forms use as well.
//
// Texts passed in are shown as given: callers localise them. Colours are palette tokens, read at
// paint time, so that an appearance change repaints every piece in its new colours. Main thread.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "DesignSystem.h"
#include "Document/DocumentModel.h"
#include "Tools/ToolCatalogue.h"

class QPainter;
class QTimer;

namespace tessary {

using ColorToken = TYColor::Token;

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

// A one-pixel line in `TYColor::border`, horizontal, indented from the leading edge.
class Divider : public QWidget {
  Q_OBJECT
 public:
  explicit Divider(int leadingIndent = 0, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int indent_;
};

// A rounded box: a fill and, optionally, an inner stroke one pixel wide (dashed when asked).
// Its children are laid out inside it by the layout the caller gives it. A radius of -1 makes a
// capsule.
class RoundedBox : public QWidget {
  Q_OBJECT
 public:
  struct Look {
    ColorToken fill = ColorToken::surface;
    std::optional<ColorToken> stroke;
    qreal radius = 11;
    qreal strokeWidth = 1;
    bool dashed = false;
  };
  explicit RoundedBox(Look look, QWidget* parent = nullptr);
  const Look& look() const { return look_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Look look_;
};

// Icon, title and subtitle of a tool, at the leading edge.
class ToolHeader : public QWidget {
  Q_OBJECT
 public:
  explicit ToolHeader(ToolID tool, QWidget* parent = nullptr);
  QLabel* titleLabel() const { return title_; }
  QLabel* subtitleLabel() const { return subtitle_; }

 private:
  QLabel* title_;
  QLabel* subtitle_;
};

// The large click target that starts choosing a file. It takes no dragged files: a click
// anywhere, the pill included, emits `clicked` once.
class FileDropZone : public QAbstractButton {
  Q_OBJECT
 public:
  FileDropZone(const QString& title, const QString& subtitle, const QString& buttonLabel,
               QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QWidget* content_;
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

// One chosen file: its position badge (when `index` is set, shown 1-based), icon, name on one
// line, its size read afresh at every paint, and a remove button (when `onRemove` is set).
class SelectedFileRow : public RoundedBox {
  Q_OBJECT
 public:
  SelectedFileRow(const QString& path, std::optional<int> index,
                  std::function<void()> onRemove = {}, QWidget* parent = nullptr);
  // The file's size as the row shows it; 0 bytes when it cannot be read.
  static QString humanSize(const QString& path);
  QAbstractButton* removeButton() const { return remove_; }

 private:
  QAbstractButton* remove_ = nullptr;
};

// A titled group of settings.
class OptionsPanel : public RoundedBox {
  Q_OBJECT
 public:
  OptionsPanel(const QString& title, QWidget* content, QWidget* parent = nullptr);
};

// The one prominent action of a screen. It shows the spinner and `processingTitle` while the
// state is processing, and reacts to clicks only when the caller has not disabled it and nothing
// is processing. Only the caller's disable flag fades it. Its font and height follow the
// desktop's text size, from 14 and 44 at the usual size.
class PrimaryActionButton : public QAbstractButton {
  Q_OBJECT
 public:
  PrimaryActionButton(QString title, QString processingTitle, QWidget* parent = nullptr);

  void setState(const ToolRunState& state);
  const ToolRunState& state() const { return state_; }
  // For buttons whose title says what they will do (a count, a mode).
  void setTitle(const QString& title);
  // The caller's own reason not to run (no input chosen, no document).
  void setDisabledByCaller(bool disabled);
  bool isDisabledByCaller() const { return disabledByCaller_; }
  // Shows the document's status from now on, whatever operation set it; none: idle.
  void follow(DocumentModel* doc);

  bool isShowingSpinner() const { return state_.kind() == ToolRunState::Kind::processing; }
  QString shownTitle() const;
  qreal fillOpacity() const { return disabledByCaller_ ? 0.4 : 1.0; }
  // The label's and the fill's colours in the current scheme.
  QColor labelColor() const;
  QColor fillColor() const;
  qreal fontSize() const { return fontSize_; }
  int minHeight() const { return minHeight_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  // Enter presses it as Space does: it is the screen's one action.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refresh();
  QFont labelFont() const;

  QString title_;
  QString processingTitle_;
  ToolRunState state_ = ToolRunState::idle();
  bool disabledByCaller_ = false;
  qreal fontSize_;
  int minHeight_;
  int spinnerAngle_ = 0;
  QTimer* spinnerTimer_;
  QPointer<DocumentModel> followed_;
  QMetaObject::Connection followConnection_;
  // Disabled while it had the focus: where the focus went then (none, when nowhere).
  bool regainFocus_ = false;
  QPointer<QWidget> focusHandedTo_;
};

// Asks the screen reader to speak a text. The desktop's accessibility bridge has no
// announcement request, so the announcement is a name change of an invisible element of the key
// window (else the first window shown, else of the application), which screen readers speak.
class Announcer {
 public:
  struct Announcement {
    QObject* target;  // the window, or the application when there is none
    QString text;
    int priority;  // 90 important, 50 otherwise
  };
  // Nothing for an empty text.
  static void announce(const QString& text, bool important);
  // Hears every announcement as well (tests, and logging); replaced by the next call.
  static void setListener(std::function<void(const Announcement&)> listener);
};

// The outcome of the last run: a success in green, a failure in red, nothing (and no space)
// while idle or processing; one made without a parent shows once it gets one. Each change of state
// after the first shown is announced: failures as important.
class ResultBanner : public QWidget {
  Q_OBJECT
 public:
  explicit ResultBanner(const ToolRunState& state = ToolRunState::idle(),
                        QWidget* parent = nullptr);
  void setState(const ToolRunState& state);
  const ToolRunState& state() const { return state_; }
  // Shows the document's status from now on; the status it has now is not announced.
  void follow(DocumentModel* doc);
  QLabel* textLabel() const { return text_; }
  SymbolView* symbolView() const { return symbol_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void present(const ToolRunState& state);

  ToolRunState state_ = ToolRunState::idle();
  SymbolView* symbol_;
  QLabel* text_;
  QPointer<DocumentModel> followed_;
  QMetaObject::Connection followConnection_;
};

// The capsule that says files are processed on this computer and nothing goes to the network.
class PrivacyBadge : public RoundedBox {
  Q_OBJECT
 public:
  explicit PrivacyBadge(QWidget* parent = nullptr);

 protected:
  // Wrapped, it asks for the height of its lines at the width it got: a layout that places it
  // by its size hint alone would cut the second line.
  void resizeEvent(QResizeEvent* event) override;
};

// Fills a rounded rectangle and, with `border`, strokes a one-pixel line inside its edge.
void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
                 std::optional<QColor> border = std::nullopt);

// The keyboard's focus ring around `shape`: the primary colour on the page's ground, or, on a
// control filled with the primary ink, the control's own text colour just inside its edge, so
// that it shows on both.
void drawFocusRing(QPainter& painter, const QRectF& shape, qreal radius,
                   bool onPrimaryFill = false);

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

  int minimum_, maximum_, step_, value_;
  std::function<QString(int)> text_;
  QLabel* label_;
  SymbolButton* minus_;
  SymbolButton* plus_;
};

}  // namespace tessary

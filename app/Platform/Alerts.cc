#include "Platform/Alerts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBoundaryFinder>

#include "Platform/Desktop.h"

namespace tessary::platform {

namespace {

Alerts::Script& script() {
  static Alerts::Script current;
  return current;
}

// Wide enough for a short question on one line; long texts wrap at this width instead of
// stretching the dialog across the screen.
constexpr int kTextWidth = 380;

// Word wrapping breaks only where the text allows a line to end, and a long file name allows
// it nowhere: such runs get invisible break opportunities after their separators and every few
// letters. A run ends at every break the text already has, so Chinese and Japanese, written
// without spaces, keep their own breaks and the phrases they join stay whole.
QString breakable(const QString& text) {
  constexpr int kLongestRun = 24;
  QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, text);
  QString shown;
  shown.reserve(text.size() + text.size() / 8);
  int run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0) {
      lineBreaks.setPosition(i);
      if (lineBreaks.isAtBoundary()) run = 0;
    }
    const QChar c = text[i];
    shown.append(c);
    if (c.isSpace()) continue;
    ++run;
    const bool nextContinues =
        i + 1 < text.size() && (text[i + 1].isLowSurrogate() || text[i + 1].isMark());
    if (nextContinues || i + 1 == text.size()) continue;
    const bool separator = QStringLiteral("_-./\\").contains(c);
    if ((separator && run >= kLongestRun / 2) || run >= kLongestRun) {
      shown.append(QChar(0x200B));
      run = 0;
    }
  }
  return shown;
}

QLabel* textLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  // Messages carry file names, titles and other outside text: never rich text.
  label->setTextFormat(Qt::PlainText);
  label->setText(breakable(text));
  label->setWordWrap(true);
  label->setFixedWidth(kTextWidth);
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  return label;
}

// A button title shows `&` itself rather than marking a shortcut letter.
QString buttonTitle(const QString& title) { return QString(title).replace('&', "&&"); }

class AlertDialog : public QDialog {
 public:
  AlertDialog(const Alert& alert, QWidget* parent) : QDialog(parent), alert_(alert) {
    setWindowTitle(QGuiApplication::applicationDisplayName());
    // A question to answer, not a window to keep: nothing to minimise or enlarge.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    if (QLabel* icon = iconLabel()) body->addWidget(icon, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(8);
    QLabel* message = textLabel(alert.message, this);
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    texts->addWidget(message);
    if (!alert.informativeText.isEmpty()) texts->addWidget(textLabel(alert.informativeText, this));
    if (alert.field) {
      texts->addWidget(makeField(*alert.field), 0, Qt::AlignLeading);
      // The question names the field for a screen reader.
      message->setBuddy(field_);
      field_->setAccessibleName(alert.message);
    }
    body->addLayout(texts, 1);

    // Trailing edge first: the default button ends the row, as on the desktop's own dialogs,
    // and the row mirrors with the layout direction.
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    for (qsizetype i = alert.buttons.size() - 1; i >= 0; --i) {
      auto* button = new QPushButton(buttonTitle(alert.buttons[i]), this);
      button->setAutoDefault(false);
      if (i == defaultIndex()) button->setDefault(true);
      connect(button, &QPushButton::clicked, this, [this, i] { choose(int(i)); });
      row->addWidget(button);
      buttons_.prepend(button);
    }
    if (alert.ctrlDButton >= 0 && alert.ctrlDButton < alert.buttons.size()) {
      auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
      connect(shortcut, &QShortcut::activated, this, [this] { choose(alert_.ctrlDButton); });
      buttons_[alert.ctrlDButton]->setToolTip(
          QKeySequence(Qt::CTRL | Qt::Key_D).toString(QKeySequence::NativeText));
    }

    if (field_ && alert.field->requiresText && !buttons_.isEmpty()) {
      QPushButton* affirmative = buttons_.first();
      auto follow = [this, affirmative] { affirmative->setEnabled(!field_->text().isEmpty()); };
      connect(field_, &QLineEdit::textChanged, this, follow);
      follow();
    }

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(20);
    layout->addLayout(body);
    layout->addLayout(row);
  }

  AlertAnswer answer() const { return {chosen_, field_ ? field_->text() : QString()}; }
  QLineEdit* field() const { return field_; }
  QPushButton* defaultButton() const { return buttons_.value(defaultIndex()); }
  bool defaultIsTheAffirmative() const { return defaultIndex() == 0; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      const int escape = alert_.escapeButton >= 0 ? alert_.escapeButton : buttons_.size() - 1;
      if (escape >= 0 && escape < buttons_.size()) {
        choose(escape);
        return;
      }
    }
    QDialog::keyPressEvent(event);
  }

 private:
  QLabel* iconLabel() {
    QIcon icon = alert_.style == Alert::Style::warning
                     ? style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                     : QApplication::windowIcon();
    if (icon.isNull()) return nullptr;
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    auto* label = new QLabel(this);
    label->setPixmap(icon.pixmap(QSize(size, size), devicePixelRatio()));
    label->setFixedSize(size, size);
    return label;
  }

  QLineEdit* makeField(const AlertField& spec) {
    field_ = new QLineEdit(this);
    field_->setEchoMode(spec.secure ? QLineEdit::Password : QLineEdit::Normal);
    field_->setPlaceholderText(spec.placeholder);
    field_->setText(spec.initialText);
    field_->setFixedWidth(spec.size.width());
    field_->setMinimumHeight(spec.size.height());
    if (spec.centred) field_->setAlignment(Qt::AlignCenter);
    return field_;
  }

  int defaultIndex() const {
    return alert_.defaultButton >= 0 && alert_.defaultButton < alert_.buttons.size()
               ? alert_.defaultButton
               : 0;
  }

  void choose(int index) {
    chosen_ = index;
    done(QDialog::Accepted);
  }

  const Alert& alert_;
  QList<QPushButton*> buttons_;
  QLineEdit* field_ = nullptr;
  int chosen_ = -1;
};

// The window the alert belongs to, so that it stays above it and is centred on it.
QWidget* ownerWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowType() == Qt::Window) return widget;
  }
  return nullptr;
}

}  // namespace

AlertAnswer Alerts::run(const Alert& alert) {
  if (script()) return script()(alert);
  Desktop::activateApplication();
  AlertDialog dialog(alert, ownerWindow());
  if (dialog.field()) {
    dialog.field()->selectAll();
    dialog.field()->setFocus(Qt::OtherFocusReason);
  } else if (!dialog.defaultIsTheAffirmative() && dialog.defaultButton()) {
    dialog.defaultButton()->setFocus(Qt::OtherFocusReason);
  }
  dialog.exec();
  return dialog.answer();
}

void Alerts::setScript(Script replacement) { script() = std::move(replacement); }

bool Alerts::hasScript() { return bool(script()); }

}  // namespace tessary::platform

// The row controls of the settings window, painted from the palette at paint time.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "Tools/ToolChrome.h"

class QVBoxLayout;

namespace tessary {

// A title over a rounded card that holds the section's controls.
class SettingsSection : public QWidget {
  Q_OBJECT
 public:
  explicit SettingsSection(const QString& title, QWidget* parent = nullptr);
  QVBoxLayout* content() const { return content_; }

 private:
  QVBoxLayout* content_ = nullptr;
};

// A choice among rows: a label, an optional second line and a check mark while selected.
class SelectableRow : public QAbstractButton {
  Q_OBJECT
 public:
  SelectableRow(const QString& label, const QString& sublabel = {}, QWidget* parent = nullptr);
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void nextCheckState() override {}
  void paintEvent(QPaintEvent*) override;

 private:
  QString sublabel_;
  bool selected_ = false;
};

// A push button drawn as a small rounded capsule on the secondary fill.
class CapsuleButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CapsuleButton(const QString& text, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A text button in the accent colour, without a frame.
class TextButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit TextButton(const QString& text, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
};

// One line of text cut at its start when too long, so that the end of a path stays visible.
class HeadElidedLabel : public QWidget {
  Q_OBJECT
 public:
  explicit HeadElidedLabel(QWidget* parent = nullptr);
  void setText(const QString& text);
  QString text() const { return text_; }
  QString shownText() const;
  void setColor(int token);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
  int token_ = 0;
};

// The language drop-down: the current language's own name and chevrons; pressing it lists the
// system entry and every offered language, the current one checked.
class LanguageDropdown : public QAbstractButton {
  Q_OBJECT
 public:
  explicit LanguageDropdown(QWidget* parent = nullptr);
  // The shown choice: a language code, or nothing for the system.
  void setSelection(const std::optional<QString>& code);
  QString currentName() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {120, 44}; }
  // The list while it is open; for tests.
  QMenu* menu() const { return menu_; }

  // The language's own name, or the system entry's text when the code is none or not offered.
  static QString endonymOf(const std::optional<QString>& code);

 signals:
  void chosen(const std::optional<QString>& code);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void openMenu();

  std::optional<QString> selection_;
  QPointer<QMenu> menu_;
};

}  // namespace tessary

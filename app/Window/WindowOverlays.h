// The small floating pieces over a document window's pages: the status toast at the bottom and
// the capsule that leaves reading mode at the top. Both paint themselves from the palette at
// paint time and cast a soft shadow.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include "Document/DocumentModel.h"

class QVariantAnimation;

namespace tessary {

// The outcome of the active tab's last operation: nothing while idle, a spinner while working,
// a tick or a warning with the text otherwise. No timer of its own: it shows while the state
// is not idle.
class StatusToast : public QWidget {
  Q_OBJECT
 public:
  explicit StatusToast(QWidget* parent = nullptr);
  ~StatusToast() override;

  void setState(const ToolRunState& state);
  const ToolRunState& state() const { return state_; }
  // The text shown; empty while idle.
  QString shownText() const;
  // The widest the toast may grow, so that a long text is shortened rather than clipped.
  void setMaximumTextWidth(int width);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString elidedText() const;

  ToolRunState state_ = ToolRunState::idle();
  int maxTextWidth_ = 600;
  QVariantAnimation* spinner_;
};

// "Leave reading mode": an outlined capsule with a close symbol and its text.
class ReadingModeExitCapsule : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ReadingModeExitCapsule(QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
};

}  // namespace tessary

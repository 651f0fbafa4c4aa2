// The one prominent action of a tool screen, with its busy state. Main thread.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>

#include "Document/DocumentModel.h"
#include "Tools/TintedText.h"

class QTimer;

namespace tessary {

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

}  // namespace tessary

// The outcome of a tool's last run, shown and said to screen readers. Main thread.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "Document/DocumentModel.h"
#include "Tools/Symbols.h"

namespace tessary {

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

}  // namespace tessary

// The button of a tool's row in the tools panel: its icon disc, title and the chevron that turns
// while its form is open. Main thread.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QLabel>

#include "Localization/L10n.h"
#include "Tools/ToolChrome.h"
#include "Tools/ToolsPanel.h"

namespace tessary {

// The row's button: icon disc, title, and the chevron that points down while its form is open.
class ToolRowButton : public QAbstractButton {
 public:
  ToolRowButton(ToolID tool, QWidget* parent);

  ToolID tool() const { return tool_; }
  bool isExpanded() const { return expanded_; }
  SymbolView* chevron() const { return chevron_; }

  void setExpanded(bool expanded);
  void retranslate();

 protected:
  void changeEvent(QEvent* event) override;
  // Return opens the row, as a click does; Up and Down walk the listed rows.
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent*) override;

 private:
  ToolsPanel* findParentPanel() const;

  ToolID tool_;
  QLabel* title_;
  SymbolView* chevron_;
  bool expanded_ = false;
};

// Lets screen readers hear every tool row as a button that expands; once per process.
void installToolRowAccessibility();

}  // namespace tessary

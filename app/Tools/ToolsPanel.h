// The tools panel at the right of a document window: the tools by category, the tool search,
// and the option form of the open tool directly under its row, working on the active document.
#pragma once

#include <QPointer>
#include <QWidget>

#include "Document/DocumentModel.h"
#include "Tools/ToolsPanelState.h"

namespace tessary {

class ToolsPanel : public QWidget {
  Q_OBJECT
 public:
  ToolsPanel(DocumentModel* doc, ToolsPanelState* panelState, QWidget* parent = nullptr);
  ~ToolsPanel() override;

  // The active tab changed: forms work on `doc` from now on.
  void setDocument(DocumentModel* doc);
};

}  // namespace tessary

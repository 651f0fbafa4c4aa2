// The tools-panel state of one document window: the tool whose form is open, whether the user
// has folded the panel away, and whether the window's active tab holds a document. The panel,
// the Tools menu, the toolbar and the start page write it; the window keeps `hasDocument`.
#pragma once

#include <QObject>
#include <optional>

#include "Tools/ToolCatalogue.h"

namespace tessary {

class ToolsPanelState : public QObject {
  Q_OBJECT
 public:
  ToolsPanelState() = default;

  const std::optional<ToolID>& selectedTool() const { return selectedTool_; }
  bool isCollapsed() const { return isCollapsed_; }
  bool hasDocument() const { return hasDocument_; }

  // Each setter signals only when the value changes.
  void setSelectedTool(std::optional<ToolID> tool);
  void setCollapsed(bool collapsed);
  void setHasDocument(bool hasDocument);

  // What a menu item for a tool does: opens the tool, then unfolds the panel.
  void openTool(ToolID tool);

 signals:
  void changed();

 private:
  std::optional<ToolID> selectedTool_;
  bool isCollapsed_ = false;
  bool hasDocument_ = false;
};

}  // namespace tessary

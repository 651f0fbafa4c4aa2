/*
 * Each setter stores its value before emitting changed, so listeners read the new state.
 */
#include "Tools/ToolsPanelState.h"

namespace tessary {

void ToolsPanelState::setSelectedTool(std::optional<ToolID> tool) {
  if (selectedTool_ == tool) return;
  selectedTool_ = tool;
  emit changed();
}

void ToolsPanelState::setCollapsed(bool collapsed) {
  if (isCollapsed_ == collapsed) return;
  isCollapsed_ = collapsed;
  emit changed();
}

void ToolsPanelState::setHasDocument(bool hasDocument) {
  if (hasDocument_ == hasDocument) return;
  hasDocument_ = hasDocument;
  emit changed();
}

// From folded with another tool open, changed fires twice, first with the panel still folded.
void ToolsPanelState::openTool(ToolID tool) {
  setSelectedTool(tool);
  setCollapsed(false);
}

}  // namespace tessary

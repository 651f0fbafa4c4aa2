// A document window: its tabs (the workspace) and tools-panel state, and its content: the tab
// strip, the left rail, each tab's canvas or home page, the annotation and find bars, the tools
// panel, the status toast and the toolbar. It takes queued files and torn-off tabs when it
// comes on screen, accepts dropped PDFs and images, and is guarded against closing with unsaved
// changes.
//
// The menu bar belongs to the window (its actions are the window's own, so that their shortcuts
// work in reading mode too); the application installs the builder that makes it.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "Document/WorkspaceModel.h"
#include "Tools/ToolsPanelState.h"

namespace tessary {

class DocumentWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit DocumentWindow(QWidget* parent = nullptr);
  ~DocumentWindow() override;

  WorkspaceModel* workspace() const;
  ToolsPanelState* panelState() const;
  // The active tab's model; never null (a window always has a tab).
  DocumentModel* activeDocument() const;

  // Asks for one PDF and opens it where openSmart puts it; nothing when the panel is cancelled.
  void openFileToActiveOrNew();
  // Starts a tool from the home page: image conversion opens its own window; the others open
  // in the tools panel, asking first for their input files when they need a document.
  void startTool(ToolID tool);

  // Makes the menu bar of every window made after it is set (and of the window it is called
  // with, again, after a language change).
  using MenuBuilder = std::function<void(DocumentWindow& window)>;
  static void setMenuBuilder(MenuBuilder builder);

  // Every open document window, oldest first.
  static QList<DocumentWindow*> all();

 signals:
  // The active tab changed, or something it publishes did.
  void activeDocumentChanged();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessary

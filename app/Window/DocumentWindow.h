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
#include "Window/WindowDetailArea.h"

namespace tessary {

class HomePage;
class LeftRail;
class TabStrip;
class ToolsPanel;
class WindowCloseGuard;
class WindowToolbar;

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
  // A file the desktop asks this window to open: PDFs only, as openSmart puts them; the window
  // becomes the last active one.
  void openFromSystem(const QString& path);
  // Dropped files, in the order dropped: the PDFs open (each already open one is brought
  // forward instead), else the images become one new document. False for an empty drop.
  bool handleDrop(const QStringList& paths);
  // Moves the tab, with its document, history and unsaved changes, into a new window; nothing
  // when it is the window's only tab.
  void tearOff(DocumentModel* tab);

  // The left rail beside the pages; it follows the active tab's document and reading mode.
  bool isLeftRailShown() const;
  // With `animate`, it slides in or out from the window's edge.
  void setLeftRailShown(bool shown, bool animate = false);
  bool isDropTargeted() const;

  // The window's parts, for the menus and for tests.
  WindowToolbar* toolbar() const;
  WindowDetailArea* detailArea() const;
  TabStrip* tabStrip() const;
  ToolsPanel* toolsPanel() const;
  LeftRail* leftRail() const;
  WindowCloseGuard* closeGuard() const;

  // Makes the menu bar of every window made after it is set (and of the window it is called
  // with, again, after a language change).
  using MenuBuilder = std::function<void(DocumentWindow& window)>;
  static void setMenuBuilder(MenuBuilder builder);

  // Every open document window, oldest first.
  static QList<DocumentWindow*> all();

 signals:
  // The active tab changed, or something it publishes did.
  void activeDocumentChanged();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Tab follows what is seen: the toolbar, the tabs, the left rail, the pages with the bars over
  // them, the tools panel, whatever order their pieces were made in.
  bool focusNextPrevChild(bool next) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildContent(const WindowDetailArea::Canvases& kept);
  void rebuildContent();
  void startUp();
  void syncViews();
  void syncOnce();
  void exitCommand();
  void openRecent(const QString& path);
  void setDropTargeted(bool targeted);
  HomePage* makeHomePage();

  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessary

// The menu bar of a document window: File, Edit, View, Tools, Window and Help. Every action is
// also the window's own action with a window-wide shortcut, so that the keys keep working while
// the menu bar and the toolbar are hidden (reading mode). Titles follow the interface language;
// enabled states and checkmarks follow the window's active document, its tabs and its tools
// panel.
//
// Main thread only.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "Document/WorkspaceModel.h"
#include "Tools/ToolsPanelState.h"

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace tessary {

class MenuBar : public QObject {
  Q_OBJECT
 public:
  // Builds the menu bar of `window` for its workspace and tools panel, replacing one installed
  // before. The menu bar belongs to the window and goes with it.
  static MenuBar* install(QMainWindow& window, WorkspaceModel* workspace, ToolsPanelState* panel);
  // The menu bar installed on `window`, if any.
  static MenuBar* of(const QMainWindow& window);

  // The action made for a title key ("tab.new", "view.fitWidth", "tool.merge.title", …).
  QAction* action(const QString& key) const;
  QList<QAction*> actions() const { return actions_; }
  // The Help menu, where the application adds the updater's item.
  QMenu* helpMenu() const;

 private:
  MenuBar(QMainWindow& window, WorkspaceModel* workspace, ToolsPanelState* panel);

  void build();
  void buildFileMenu();
  void buildEditMenu();
  void buildViewMenu();
  void buildToolsMenu();
  void buildWindowMenu();
  void buildHelpMenu();
  void fillRecentMenu();

  QMenu* addMenu(const char* key);
  QAction* add(QMenu* menu, const char* key, const QKeySequence& shortcut,
               std::function<void()> run);
  void retranslate();
  void follow(DocumentModel* doc);
  void refresh();
  // Undo and redo, as the focused field and the document allow them.
  void refreshSteps();

  DocumentModel* doc() const;
  bool hasPdf() const;

  QMainWindow& window_;
  QPointer<WorkspaceModel> workspace_;
  QPointer<ToolsPanelState> panel_;
  QPointer<DocumentModel> followed_;
  QMetaObject::Connection docConnection_;
  QList<QAction*> actions_;
  QHash<QString, QAction*> byKey_;
  QList<QPair<QMenu*, const char*>> menus_;
  QMenu* recentMenu_ = nullptr;
  QActionGroup* displayModes_ = nullptr;
};

}  // namespace tessary

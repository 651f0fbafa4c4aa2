// The keys of a real document window with its menu bar: every action of the window, menus and
// the window's own, has a key no other action shares, and every key fires its action by a real
// key press, also in reading mode when the menu bar, toolbar and tab strip are hidden; and the
// keys that close the utility windows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "AppPreferences.h"
#include "Batch/BatchModel.h"
#include "Batch/BatchPreset.h"
#include "Shell/MenuBar.h"
#include "Shell/SettingsWindow.h"
#include "Shell/ZiveziZidevar.h"
#include "Window/BatchWindow.h"
#include "Window/DocumentWindow.h"
#include "Window/Scenes.h"
#include "Window/WorkspaceRegistry.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

using tessary::DocumentWindow;
using tessary::MenuBar;
using tessary::Scenes;

class WindowShortcuts : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    Scenes::resetForTests();
    // The windows the menus open, so that their items are enabled too.
    for (const char* id : {"tessary-batch", "tessary-certificate-sign", "tessary-image-convert",
                           "tessary-settings", "tessary-about"})
      Scenes::registerScene(id, {[] { return static_cast<QWidget*>(nullptr); }, true, {}});
    DocumentWindow::setMenuBuilder([](DocumentWindow& window) {
      MenuBar::install(window, window.workspace(), window.panelState());
    });
    window = new DocumentWindow;
    window->resize(1100, 700);
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  void TearDown() override {
    delete window;
    DocumentWindow::setMenuBuilder({});
    Scenes::resetForTests();
    tessary::ServiceOpenQueue::shared().drainAll();
    ModelTest::TearDown();
  }

  // Every action of the window that answers a key while the window is active.
  QList<QAction*> keyedActions() const {
    QList<QAction*> keyed;
    for (QAction* action : window->findChildren<QAction*>()) {
      if (action->shortcuts().isEmpty()) continue;
      if (action->shortcutContext() == Qt::WidgetShortcut) continue;
      if (!keyed.contains(action)) keyed << action;
    }
    return keyed;
  }

  DocumentWindow* window = nullptr;
};

TEST_F(WindowShortcuts, NoTwoActionsOfTheWindowShareAKey) {
  std::map<QString, QString> owner;
  const QList<QAction*> keyed = keyedActions();
  ASSERT_GE(keyed.size(), 55);
  for (QAction* action : keyed) {
    for (const QKeySequence& keys : action->shortcuts()) {
      const auto [it, fresh] = owner.emplace(keys.toString(), action->text());
      EXPECT_TRUE(fresh) << keys.toString().toStdString() << ": " << action->text().toStdString()
                         << " and " << it->second.toStdString();
    }
  }
}

TEST_F(WindowShortcuts, EveryKeyFiresItsActionAlsoInReadingMode) {
  window->workspace()->openSmart(write("doc.pdf", fixture::pages_pdf(3)));
  tessary::DocumentModel* doc = window->activeDocument();
  ASSERT_TRUE(doc->pdfDocument());
  // Undo and redo need a step to take, find next and previous need results.
  ASSERT_TRUE(doc->pushUndoSnapshot());
  ASSERT_TRUE(doc->pushUndoSnapshot());
  doc->undo();
  doc->performSearch("page");
  QTRY_VERIFY(!doc->searchResults().isEmpty());

  for (bool reading : {false, true}) {
    SCOPED_TRACE(reading ? "reading mode" : "normal");
    doc->setReadingMode(reading);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->menuBar()->isVisibleTo(window), !reading);
    int pressed = 0;
    for (QAction* action : keyedActions()) {
      if (!action->isEnabled()) {
        ADD_FAILURE() << "disabled: " << action->text().toStdString();
        continue;
      }
      // Whether the key reaches the action; what each action does is tested with its owner.
      QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
      for (const QKeySequence& keys : action->shortcuts()) {
        QSignalSpy fired(action, &QAction::triggered);
        const QKeyCombination combo = keys[0];
        QTest::keyClick(window, combo.key(), combo.keyboardModifiers());
        EXPECT_EQ(fired.size(), 1)
            << keys.toString().toStdString() << " " << action->text().toStdString();
        ++pressed;
      }
    }
    EXPECT_GE(pressed, 56);
  }
}

class UtilityWindowKeys : public doctest::ModelTest {
 protected:
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ModelTest::TearDown();
  }
  tessary::PresetStore presets{
      std::make_unique<QSettings>(folder.filePath("presets.ini"), QSettings::IniFormat)};
  tessary::BatchModel batch;
  tessary::AppPreferences prefs{
      std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat)};
  tessary::ZiveziZidevar updates;
};

// Each window closes from the keyboard, with the focus on a control or with nothing focused,
// and a screen reader hears a window, not a pane.
TEST_F(UtilityWindowKeys, EscapeAndControlWCloseTheWindow) {
  const struct {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> make;
  } windows[] = {
      {"batch", [&] { return std::make_unique<tessary::BatchWindow>(batch, presets); }},
      {"settings", [&] { return std::make_unique<tessary::SettingsWindow>(prefs, updates); }},
  };
  for (const auto& c : windows) {
    std::unique_ptr<QWidget> window = c.make();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_TRUE(accessible) << c.window;
    EXPECT_EQ(accessible->role(), QAccessible::Window) << c.window;
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
      window->show();
      QApplication::setActiveWindow(window.get());
      ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << c.window;
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                      key.key(), key.keyboardModifiers());
      EXPECT_FALSE(window->isVisible())
          << c.window << " " << QKeySequence(key).toString().toStdString();
    }
  }
}

}  // namespace

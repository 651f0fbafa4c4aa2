// The watched-folders pane driven by events: what it shows with no presets, no folders and
// several, the menu of presets with its notes, the switch and the remove button by keyboard
// and mouse, and adding a folder through the folder panel.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "Localization/L10n.h"
#include "Window/WatchedFoldersPane.h"
#include "watched_support.h"

namespace {

using tessary::BatchTool;
using tessary::L;
using tessary::WatchedFoldersPane;

// Owns the store and the pane under test. The pane is made by show() and not by SetUp, so a test
// can first save presets and add folders and then see how the pane opens on them.
class WatchedPaneTest : public watchtest::WatchedTest {
 protected:
  void SetUp() override {
    WatchedTest::SetUp();
    store = makeStore();
  }
  // The pane holds a reference to the store, so it goes first, then the store, and the base
  // fixture with the presets last.
  void TearDown() override {
    pane.reset();
    store.reset();
    WatchedTest::TearDown();
  }
  // Makes the pane on the store and presets as they are now and waits until its window is exposed,
  // since focus and key events need a shown window. The wait uses EXPECT because an ASSERT macro
  // cannot return from a function that has a result.
  WatchedFoldersPane& show() {
    pane = std::make_unique<WatchedFoldersPane>(*store, *presets);
    pane->resize(640, 560);
    pane->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    return *pane;
  }
  // Lets the pane make its pieces again after a change.
  void settleView() { QTest::qWait(20); }

  std::unique_ptr<tessary::WatchedFolderStore> store;
  std::unique_ptr<WatchedFoldersPane> pane;
};

TEST_F(WatchedPaneTest, WithoutPresetsOnlyTheNoteShowsEvenWhenFoldersExist) {
  const auto preset = savePreset("Compress", {BatchTool::compress});
  store->add(makeFolder("in"), preset.id);
  // Removed only after the add, which leaves a stored folder whose preset is gone. That is why a
  // status line shows although there are no rows and no add button.
  presets->remove(preset);
  WatchedFoldersPane& view = show();
  ASSERT_TRUE(view.needsPresetNote());
  EXPECT_EQ(view.needsPresetNote()->text(), L("watch.needsPreset"));
  EXPECT_TRUE(view.rows().isEmpty());
  EXPECT_FALSE(view.addButton());
  ASSERT_TRUE(view.statusLabel());
  EXPECT_EQ(view.statusLabel()->text(), L("watch.presetMissing"));
}

TEST_F(WatchedPaneTest, TheMenuMarksPresetsThatNeedAPasswordOrLoseContent) {
  savePreset("Plain", {BatchTool::compress});
  // A protect step needs a password, so this entry is disabled. It carries the password label
  // alone, although the preset has a second step.
  savePreset("Locked", {BatchTool::protect, BatchTool::flatten});
  savePreset("Sheets", {BatchTool::nUp});
  WatchedFoldersPane& view = show();
  ASSERT_TRUE(view.emptyLabel());
  EXPECT_EQ(view.emptyLabel()->text(), L("watch.empty"));
  EXPECT_FALSE(view.statusLabel());
  ASSERT_TRUE(view.addButton());
  // The entries follow the order in which the presets were saved, and the indexes below rely on
  // that.
  const QList<QAction*> items = view.addButton()->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "Plain");
  EXPECT_TRUE(items[0]->isEnabled());
  EXPECT_EQ(items[1]->text(), L("preset.needsPasswordLabel", QStringLiteral("Locked")));
  EXPECT_FALSE(items[1]->isEnabled());
  EXPECT_EQ(items[2]->text(), L("preset.lossyLabel", QStringLiteral("Sheets")));
  ASSERT_TRUE(view.passwordNote());
  ASSERT_TRUE(view.lossyNote());
  EXPECT_EQ(view.lossyNote()->text(), L("watch.lossyNote"));
}

TEST_F(WatchedPaneTest, ChoosingAPresetAsksForAFolderAndCancellingAddsNothing) {
  const auto preset = savePreset("Plain", {BatchTool::compress});
  WatchedFoldersPane& view = show();
  // The folder panel's answer for the next request; nullopt stands for a cancelled panel.
  pickedFolder = std::nullopt;
  view.addButton()->menu()->actions()[0]->trigger();
  settleView();
  EXPECT_TRUE(store->folders().isEmpty());
  EXPECT_FALSE(store->lastActivity());

  pickedFolder = makeFolder("Scans");
  // The button and its menu are asked for again, as the pane may have replaced its pieces since
  // the first choice.
  view.addButton()->menu()->actions()[0]->trigger();
  settleView();
  ASSERT_EQ(store->folders().size(), 1);
  EXPECT_EQ(store->folders()[0].presetID, preset.id);
  ASSERT_EQ(view.rows().size(), 1);
  EXPECT_EQ(view.rows()[0].name->text(), "Scans");
  EXPECT_EQ(view.rows()[0].subtitle->text(),
            L("watch.rowSubtitle", QStringLiteral("Plain"), L("watch.outputFolderDefault")));
}

TEST_F(WatchedPaneTest, RowsAreWorkedByKeyboardAndMouse) {
  const auto preset = savePreset("Plain", {BatchTool::compress});
  // This preset is removed again once folder d uses it, so the fourth row shows a missing preset
  // with its switch off.
  const auto doomed = savePreset("Doomed", {BatchTool::rotate});
  for (const char* name : {"a", "b", "c"}) store->add(makeFolder(name), preset.id);
  store->add(makeFolder("d"), doomed.id);
  presets->remove(doomed);
  WatchedFoldersPane& view = show();
  ASSERT_EQ(view.rows().size(), 4);
  // Dividers stand between rows only: four rows have three.
  EXPECT_EQ(view.dividerCount(), 3);
  EXPECT_EQ(view.rows()[3].subtitle->text(), L("watch.presetMissingShort"));
  EXPECT_FALSE(view.rows()[3].toggle->isChecked());
  for (const auto& row : view.rows()) {
    EXPECT_FALSE(row.toggle->accessibleName().isEmpty());
    EXPECT_EQ(row.remove->accessibleName(), L("Quitar"));
  }
  // The path in the name tells one row's switch from another's for assistive tools.
  EXPECT_EQ(view.rows()[0].toggle->accessibleName(),
            L("watch.toggle", store->folders()[0].displayPath));

  // Space on the focused switch stops watching; the focus stays on the new switch.
  view.rows()[1].toggle->setFocus(Qt::TabFocusReason);
  // Rows are read from the view again after settleView(), because a change makes new widgets and
  // an older pointer may no longer be valid.
  QTest::keyClick(view.rows()[1].toggle, Qt::Key_Space);
  settleView();
  EXPECT_FALSE(store->folders()[1].isEnabled);
  EXPECT_FALSE(store->isWatching(store->folders()[1].id));
  EXPECT_FALSE(view.rows()[1].toggle->isChecked());
  EXPECT_TRUE(view.rows()[1].toggle->hasFocus());

  // Tab goes on to the row's remove button; Space removes the folder without asking.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), view.rows()[1].remove);
  QTest::keyClick(view.rows()[1].remove, Qt::Key_Space);
  settleView();
  ASSERT_EQ(store->folders().size(), 3);
  EXPECT_TRUE(alerts.isEmpty());

  // Folder b is gone by now, so a, c and d remain. Removing a leaves two rows and one divider.
  QTest::mouseClick(view.rows()[0].remove, Qt::LeftButton);
  settleView();
  EXPECT_EQ(store->folders().size(), 2);
  EXPECT_EQ(view.dividerCount(), 1);
}

}  // namespace

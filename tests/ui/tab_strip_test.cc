// The tab strip under real mouse gestures: clicks, drags along the strip and far from it, the
// close button, the buttons and the menu of all tabs.
#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "Document/WorkspaceModel.h"
#include "Localization/L10n.h"
#include "Window/TabStrip.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::L;
using tessary::TabStrip;
using tessary::WorkspaceModel;
namespace platform = tessary::platform;

// Sends mouse gestures and accessibility actions to a shown tab strip and checks what they did to
// the workspace model or which signals came out. A test fills the workspace through addTab, works
// out a point from the strip's own tab rectangles and sends press, move and release to the row
// widget. The new order is read back with names(), the active tab from ws.activeID(), and
// tear-offs and button presses from signal spies. Points belong to the layout of the moment, so
// they have to be computed again after a tab has moved.
class Strip : public ModelTest {
 protected:
  // The strip is built after the base fixture is ready and must be exposed before a test uses tab
  // rectangles or sends clicks. A failed ASSERT here makes GoogleTest skip the test body.
  void SetUp() override {
    ModelTest::SetUp();
    strip = std::make_unique<TabStrip>(&ws, 40, 30);
    strip->resize(1000, 40);
    strip->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip.get()));
  }
  void TearDown() override {
    // The strip goes first, while the workspace it was built on and the base fixture's setup still
    // exist.
    strip.reset();
    ModelTest::TearDown();
  }
  // Relies on a new tab being appended last. The pointer is borrowed from the workspace, so it
  // must not be used once the tab is closed.
  DocumentModel* addTab(const QString& name) {
    ws.openInNewTab(write(name, fixture::pages_pdf(1)));
    return ws.tabs().last().get();
  }
  QStringList names() const {
    QStringList result;
    // The home tab is recognised by having no PDF document, so its localized title doesn't matter
    // here.
    for (const auto& tab : ws.tabs())
      result << (tab->pdfDocument() ? tab->displayName() : QStringLiteral("home"));
    return result;
  }
  QWidget* row() { return strip->tabRow(); }
  // A tab's frame in the row's coordinates.
  QRect frameOf(const DocumentModel* doc) {
    // tabRect answers in the strip's coordinates while the events go to the row. With the row at x
    // = 80, a tab at strip x = 200 becomes row x = 120.
    return strip->tabRect(doc->id()).translated(-row()->pos());
  }
  QPoint titlePoint(const DocumentModel* doc) {
    const QRect frame = frameOf(doc);
    return {frame.left() + 40, frame.center().y()};
  }
  QPoint closePoint(const DocumentModel* doc) {
    const QRect frame = frameOf(doc);
    // 19 pixels in from the right edge: with right() at 219 the click lands at x = 200.
    return {frame.right() - 7 - 12, frame.center().y()};
  }
  void drag(const QPoint& from, const QPoint& to) {
    QTest::mousePress(row(), Qt::LeftButton, {}, from);
    // Five held moves with equal spacing: from x = 40 to x = 140 they fall on 60, 80, 100, 120 and
    // 140. The last one is exactly the release point.
    for (int step = 1; step <= 5; ++step) moveHeld(from + (to - from) * step / 5);
    QTest::mouseRelease(row(), Qt::LeftButton, {}, to);
  }
  void moveHeld(const QPoint& at) {
    // Built by hand so that the event has no changed button but reports the left one as held, as a
    // move during a drag does. sendEvent delivers it before returning, so the drag state can be
    // checked on the next line.
    QMouseEvent move(QEvent::MouseMove, at, row()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(row(), &move);
  }

  // Declared before strip, so it is also destroyed after it.
  WorkspaceModel ws;
  std::unique_ptr<TabStrip> strip;
};

TEST_F(Strip, AClickActivatesAndASmallWobbleIsStillAClick) {
  DocumentModel* a = addTab("a.pdf");
  DocumentModel* b = addTab("b.pdf");
  EXPECT_EQ(ws.activeID(), b->id());
  QTest::mouseClick(row(), Qt::LeftButton, {}, titlePoint(a));
  EXPECT_EQ(ws.activeID(), a->id());

  // a is active by now, so b becoming active can only come from this press and release with a move
  // of (3, 2) between them.
  const QPoint at = titlePoint(b);
  QTest::mousePress(row(), Qt::LeftButton, {}, at);
  moveHeld(at + QPoint(3, 2));
  EXPECT_FALSE(strip->isDragging());
  QTest::mouseRelease(row(), Qt::LeftButton, {}, at + QPoint(3, 2));
  EXPECT_EQ(ws.activeID(), b->id());
  EXPECT_EQ(names(), (QStringList{"home", "a.pdf", "b.pdf"}));
}

TEST_F(Strip, ADragAlongTheStripReordersWithoutActivating) {
  DocumentModel* a = addTab("a.pdf");
  DocumentModel* b = addTab("b.pdf");
  DocumentModel* c = addTab("c.pdf");
  // Opening a tab activates it, so c would be active here. With b active instead, dragging c shows
  // whether a drag changes the active tab.
  ws.activate(b->id());
  // c dragged left of a's centre: it lands before a, after the home tab.
  drag(titlePoint(c), QPoint(frameOf(a).center().x() - 5, 20));
  EXPECT_EQ(names(), (QStringList{"home", "c.pdf", "a.pdf", "b.pdf"}));
  EXPECT_EQ(ws.activeID(), b->id());

  // Released exactly on another tab's centre: before that tab.
  const QRect bFrame = frameOf(b);
  drag(titlePoint(c), QPoint(bFrame.center().x(), 20));
  // The order was home, c, a, b. Taking c out and putting it before b gives home, a, c, b.
  EXPECT_EQ(names(), (QStringList{"home", "a.pdf", "c.pdf", "b.pdf"}));
  // Far right of everything: the end.
  drag(titlePoint(a), QPoint(row()->width() - 5, 20));
  EXPECT_EQ(names(), (QStringList{"home", "c.pdf", "b.pdf", "a.pdf"}));
  // The home tab moved elsewhere ends up first again.
  drag(titlePoint(ws.tabs()[0].get()), QPoint(row()->width() - 5, 20));
  EXPECT_EQ(names(), (QStringList{"home", "c.pdf", "b.pdf", "a.pdf"}));
}

TEST_F(Strip, FarAboveOrBelowTearsOffAndTheBandEdgesReorder) {
  DocumentModel* a = addTab("a.pdf");
  addTab("b.pdf");
  QSignalSpy tearOffs(strip.get(), &TabStrip::tearOffRequested);
  struct Case {
    int y;
    bool tears;
  };
  // Row heights from -30 to 70 still reorder, both ends included; 71 and -31 are the first that
  // tear off.
  for (const Case& c : {Case{70, false}, Case{-30, false}, Case{71, true}, Case{-31, true}}) {
    SCOPED_TRACE(c.y);
    tearOffs.clear();
    const QPoint from = titlePoint(a);
    QTest::mousePress(row(), Qt::LeftButton, {}, from);
    moveHeld(from + QPoint(0, 10));
    moveHeld(QPoint(from.x(), c.y));
    EXPECT_TRUE(strip->isDragging());
    // What the strip foretells during the drag has to match what the release then does.
    EXPECT_EQ(strip->dragWillTearOff(), c.tears);
    QTest::mouseRelease(row(), Qt::LeftButton, {}, QPoint(from.x(), c.y));
    EXPECT_FALSE(strip->isDragging());
    ASSERT_EQ(tearOffs.count(), c.tears ? 1 : 0);
    if (c.tears) {
      EXPECT_EQ(tearOffs[0][0].value<DocumentModel*>(), a);
    }
    // A tear-off is just a signal: the strip leaves the tab in the workspace for the receiver to
    // move. That also lets the next case drag the same tab again.
    EXPECT_EQ(names(), (QStringList{"home", "a.pdf", "b.pdf"}));
  }
  // The decision is the release point's: out and back in reorders instead.
  tearOffs.clear();
  const QPoint from = titlePoint(a);
  QTest::mousePress(row(), Qt::LeftButton, {}, from);
  moveHeld(QPoint(from.x(), 200));
  EXPECT_TRUE(strip->dragWillTearOff());
  moveHeld(from + QPoint(8, 0));
  QTest::mouseRelease(row(), Qt::LeftButton, {}, from + QPoint(8, 0));
  EXPECT_EQ(tearOffs.count(), 0);
}

TEST_F(Strip, TheCloseButtonAsksAboutUnsavedChangesThroughTheModel) {
  DocumentModel* a = addTab("a.pdf");
  DocumentModel* b = addTab("b.pdf");
  a->addNoteAnnotation("note", {40, 100}, a->pdfDocument()->page(0));
  // Without a change in the document, closing it would ask nothing and the checks below would mean
  // little.
  ASSERT_TRUE(a->isModified());
  ws.activate(b->id());

  // The pointer over an inactive tab shows its close button.
  QTest::mouseMove(row(), titlePoint(a));
  // The reply is set before the click because the question is asked and answered while the click
  // is handled.
  answer = [](const platform::Alert&) { return platform::AlertAnswer{3, {}}; };  // cancel
  QTest::mouseClick(row(), Qt::LeftButton, {}, closePoint(a));
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(names(), (QStringList{"home", "a.pdf", "b.pdf"}));

  answer = [](const platform::Alert&) { return platform::AlertAnswer{2, {}}; };  // discard
  QTest::mouseClick(row(), Qt::LeftButton, {}, closePoint(a));
  // Cancelling kept the document modified, so the second click asks again and the count goes from
  // 1 to 2. Discarding closes the tab, and a must not be used from here on.
  EXPECT_EQ(alerts.size(), 2);
  EXPECT_EQ(names(), (QStringList{"home", "b.pdf"}));

  // Unmodified: closed at once, after hovering to show the button.
  QTest::mouseMove(row(), titlePoint(b));
  QTest::mouseClick(row(), Qt::LeftButton, {}, closePoint(b));
  EXPECT_EQ(names(), QStringList{"home"});
  EXPECT_EQ(alerts.size(), 2);
}

TEST_F(Strip, ButtonsFollowTheActiveDocumentAndTheMenuListsEveryTab) {
  EXPECT_FALSE(strip->homeButton()->isEnabled());  // the home tab is active
  EXPECT_FALSE(strip->undoButton()->isEnabled());
  DocumentModel* a = addTab("a & b.pdf");
  EXPECT_TRUE(strip->homeButton()->isEnabled());
  EXPECT_FALSE(strip->undoButton()->isEnabled());
  a->addNoteAnnotation("note", {40, 100}, a->pdfDocument()->page(0));
  EXPECT_TRUE(strip->undoButton()->isEnabled());

  // Nothing but the spies is connected, so these clicks neither undo the note nor leave the
  // document. The menu checks below depend on both: a is still modified and still active.
  QSignalSpy undo(strip.get(), &TabStrip::undoRequested);
  QSignalSpy home(strip.get(), &TabStrip::goHomeRequested);
  QSignalSpy openFile(strip.get(), &TabStrip::openFileRequested);
  QTest::mouseClick(strip->undoButton(), Qt::LeftButton);
  QTest::mouseClick(strip->homeButton(), Qt::LeftButton);
  QTest::mouseClick(strip->openButton(), Qt::LeftButton);
  EXPECT_EQ(undo.count(), 1);
  EXPECT_EQ(home.count(), 1);
  EXPECT_EQ(openFile.count(), 1);

  // Made without a parent, so the unique_ptr is its sole owner.
  std::unique_ptr<QMenu> menu(strip->allTabsMenu(nullptr));
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), L("Inicio"));
  // A single & in a menu text marks a shortcut key, so the name's & is doubled. The dot stands for
  // the unsaved note.
  EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("a && b.pdf  •"));
  EXPECT_TRUE(menu->actions()[1]->isChecked());
  menu->actions()[0]->trigger();
  EXPECT_EQ(ws.activeID(), ws.tabs()[0]->id());

  // The new-tab button shows the home tab.
  ws.activate(a->id());
  QTest::mouseClick(strip->newTabButton(), Qt::LeftButton);
  EXPECT_EQ(ws.activeID(), ws.tabs()[0]->id());
  // The home tab already there is reused, so the count stays at 2.
  EXPECT_EQ(ws.tabs().size(), 2);
}

TEST_F(Strip, AStripWhoseWorkspaceIsGoneShowsAndDoesNothing) {
  auto gone = std::make_unique<WorkspaceModel>();
  TabStrip orphan(gone.get(), 40, 30);
  orphan.resize(600, 40);
  orphan.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&orphan));
  // Taken while the workspace lives, since the tab's id comes from it. The point is in strip
  // coordinates and is shifted to the row's for the click.
  const QPoint tab = orphan.tabRect(gone->tabs()[0]->id()).center();
  gone.reset();
  orphan.repaint();
  QTest::mouseClick(orphan.tabRow(), Qt::LeftButton, {}, tab - orphan.tabRow()->pos());
  QTest::mouseClick(orphan.newTabButton(), Qt::LeftButton);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(orphan.tabRow())->childCount(), 0);
}

TEST_F(Strip, AssistiveTechnologiesReadEachTabAndActOnIt) {
  DocumentModel* a = addTab("a.pdf");
  DocumentModel* b = addTab("b.pdf");
  a->addNoteAnnotation("note", {40, 100}, a->pdfDocument()->page(0));
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(row());
  ASSERT_TRUE(list);
  // An ASSERT, because the children are dereferenced below. They come in tab order: home, a, b.
  ASSERT_EQ(list->childCount(), 3);
  QAccessibleInterface* home = list->child(0);
  QAccessibleInterface* first = list->child(1);
  QAccessibleInterface* second = list->child(2);
  EXPECT_EQ(home->text(QAccessible::Name), L("Inicio"));
  EXPECT_EQ(first->text(QAccessible::Name), "a.pdf");
  EXPECT_EQ(first->text(QAccessible::Value), L("tab.a11y.modified"));
  EXPECT_EQ(second->text(QAccessible::Value), L("tab.a11y.active"));
  EXPECT_TRUE(second->state().selected);
  EXPECT_FALSE(first->state().selected);

  QAccessibleActionInterface* actions = first->actionInterface();
  ASSERT_TRUE(actions);
  // The close and tear-off actions go by their localized names, and doAction below is called with
  // the same strings.
  EXPECT_EQ(actions->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(),
                                                 L("tab.close"), L("tab.tearOff")}));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(ws.activeID(), a->id());
  EXPECT_EQ(first->text(QAccessible::Value), L("tab.a11y.active") + ", " + L("tab.a11y.modified"));

  QSignalSpy tearOffs(strip.get(), &TabStrip::tearOffRequested);
  // a is the active tab by now, yet the action applies to b, the tab it was called on.
  second->actionInterface()->doAction(L("tab.tearOff"));
  ASSERT_EQ(tearOffs.count(), 1);
  EXPECT_EQ(tearOffs[0][0].value<DocumentModel*>(), b);

  answer = [](const platform::Alert&) { return platform::AlertAnswer{3, {}}; };  // cancel
  actions->doAction(L("tab.close"));
  EXPECT_EQ(alerts.size(), 1);
  // Closing this way asks the same question as the close button, and cancelling keeps the three
  // tabs.
  EXPECT_EQ(ws.tabs().size(), 3);
}

}  // namespace
}  // namespace doctest

// The left rail (thumbnails and outline), the zoom field and the page indicator, driven by real
// events over real documents.
#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTreeView>
#include <QWheelEvent>
#include <memory>

#include "Document/ThumbnailCache.h"
#include "Localization/L10n.h"
#include "Platform/PdfView.h"
#include "Window/LeftRail.h"
#include "Window/OutlineRail.h"
#include "Window/ThumbnailRail.h"
#include "Window/ZoomControls.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::L;
using tessary::LeftRail;
using tessary::OutlineRail;
using tessary::PageIndicator;
using tessary::ThumbnailRail;
using tessary::ZoomField;
namespace platform = tessary::platform;

// Until `done` holds, or a few seconds have passed.
bool waitFor(const std::function<bool()>& done) {
  // At most 400 waits of 10 ms, about four seconds. qWait runs the event loop, so results from
  // other threads can arrive meanwhile. The condition is evaluated once more for the return value,
  // so it must not have side effects.
  for (int i = 0; i < 400 && !done(); ++i) QTest::qWait(10);
  return done();
}

// Tests open a document first and show the rail afterwards; the rail's helpers dereference a
// pointer that is null until showRail() has run.
class Rail : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    view = std::make_unique<platform::PdfView>();
    view->resize(500, 700);
  }
  void TearDown() override {
    // The rail goes before the base class tears down, while the model it watches is still whole.
    // The model and the view follow later, as members.
    rail.reset();
    ModelTest::TearDown();
  }
  void openPages(int count) {
    open(doc, write("doc.pdf", fixture::pages_pdf(count)));
    // Attached once the document is open. Page changes and zoom in the tests below are read
    // through this view, and it stays attached when a test opens another file in the same model.
    doc.attach(view.get());
  }
  void showRail(int height = 700) {
    rail = std::make_unique<ThumbnailRail>(&doc);
    rail->resize(200, height);
    rail->show();
    // Row rectangles are dependable only after the window has been laid out and exposed, and the
    // mouse helpers compute their targets from them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rail.get()));
  }
  QListView& list() { return *rail->list(); }
  // In viewport coordinates, which is also where the mouse events are sent. The point is valid for
  // the present scroll position and order, so compute it anew after either changes.
  QPoint centreOf(int position) {
    return list().visualRect(list().model()->index(position, 0)).center();
  }
  // Indexed by position, with pages counted from zero: {2, 0, 1} means that page 3 is shown first,
  // then pages 1 and 2.
  QList<int> shownOrder() { return rail->order(); }
  QStringList numbers() {
    QStringList shown;
    for (int row = 0; row < list().model()->rowCount(); ++row)
      shown << list().model()->index(row, 0).data().toString();
    return shown;
  }
  // A press on one row and a drag to the upper part of another, with the button held.
  void dragRow(int from, QPoint to) {
    QWidget* port = list().viewport();
    const QPoint start = centreOf(from);
    QTest::mousePress(port, Qt::LeftButton, {}, start);
    // Four even steps: for a target 200 pixels higher, the moves land at -50, -100, -150 and -200.
    // Each carries the left button as held, since a move without it is mere hovering and starts no
    // drag.
    for (int step = 1; step <= 4; ++step) {
      const QPoint at = start + (to - start) * step / 4;
      QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QCoreApplication::sendEvent(port, &move);
    }
    QTest::mouseRelease(port, Qt::LeftButton, {}, to);
  }

  // Members are destroyed in reverse order, so the rail would go before the model and the model
  // before the view it is attached to. Keep this order when adding members.
  std::unique_ptr<platform::PdfView> view;
  DocumentModel doc;
  std::unique_ptr<ThumbnailRail> rail;
};

TEST_F(Rail, RowsNumberThePagesAndADragReordersLocallyUntilCancelled) {
  openPages(5);
  showRail(900);
  EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_FALSE(rail->applyBarShown());
  EXPECT_EQ(list().model()->index(1, 0).data(Qt::AccessibleTextRole).toString(),
            L("rail.pageLabel", 2, 5));

  // Page 3 dragged above the first row.
  dragRow(2, centreOf(0) - QPoint(0, 30));
  // Index 2 is taken out of {0, 1, 2, 3, 4} and put in front; the others keep their order.
  EXPECT_EQ(shownOrder(), (QList<int>{2, 0, 1, 3, 4}));
  EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4", "5"}));  // positions, not pages
  EXPECT_TRUE(rail->applyBarShown());
  EXPECT_EQ(pageLabelOf(*doc.pdfData(), 0), "page 1");  // the document is untouched

  QTest::mouseClick(rail->cancelOrderButton(), Qt::LeftButton);
  EXPECT_EQ(shownOrder(), (QList<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(rail->applyBarShown());

  // Dragged again and applied: the document takes the order, and its new version resets it.
  dragRow(2, centreOf(0) - QPoint(0, 30));
  // Applying finishes after the click, so the version is noted first and compared after settle().
  // Otherwise the checks could read the bytes from before the reordering.
  const int version = doc.documentVersion();
  QTest::mouseClick(rail->applyButton(), Qt::LeftButton);
  settle();
  ASSERT_GT(doc.documentVersion(), version);
  const EngineBytes bytes = *doc.pdfData();
  EXPECT_EQ(pageLabelOf(bytes, 0), "page 3");
  EXPECT_EQ(pageLabelOf(bytes, 1), "page 1");
  EXPECT_EQ(pageLabelOf(bytes, 4), "page 5");
  // The identity order now describes the new document, where index 0 is the former page 3. Keeping
  // {2, 0, 1, 3, 4} would apply the move a second time on screen.
  EXPECT_EQ(shownOrder(), (QList<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(rail->applyBarShown());
}

TEST_F(Rail, SelectedRowsDragTogetherAndAnyNewVersionDropsALocalOrder) {
  openPages(5);
  showRail(900);
  QWidget* port = list().viewport();
  QTest::mouseClick(port, Qt::LeftButton, {}, centreOf(0));
  QTest::mouseClick(port, Qt::LeftButton, Qt::ControlModifier, centreOf(1));
  EXPECT_EQ(doc.selection(), (QSet<int>{0, 1}));
  // Pages 1 and 2 dropped below the last row keep their order.
  dragRow(0, centreOf(4) + QPoint(0, 40));
  // The dragged pair is lifted out as a block, leaving {2, 3, 4}, and is added at the end in its
  // own order.
  EXPECT_EQ(shownOrder(), (QList<int>{2, 3, 4, 0, 1}));
  EXPECT_EQ(doc.selection(), (QSet<int>{0, 1}));  // the selection is by page

  doc.addNoteAnnotation("note", {40, 100}, doc.pdfDocument()->page(3));
  // Checked without settle(): the local order is dropped during the change itself. A note moves no
  // page, yet it drops the order too.
  EXPECT_EQ(shownOrder(), (QList<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(rail->applyBarShown());
}

TEST_F(Rail, TheMoveMenuAndRowMovesAnnounceThePageAndItsPlace) {
  openPages(4);
  showRail();
  struct Entry {
    int position;
    // Dividers are skipped when the states are collected, so each list has four values. The first
    // row can't go up or to the start, the last can't go down or to the end.
    QList<bool> enabled;  // up, down, (divider), start, end
  };
  for (const Entry& entry :
       {Entry{0, {false, true, false, true}}, Entry{3, {true, false, true, false}},
        Entry{1, {true, true, true, true}}}) {
    // Made without a parent, so the test owns the menu and the pointer deletes it.
    std::unique_ptr<QMenu> menu(rail->moveMenu(entry.position, nullptr));
    QList<bool> enabled;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) enabled << action->isEnabled();
    EXPECT_EQ(enabled, entry.enabled) << entry.position;
  }

  std::unique_ptr<QMenu> menu(rail->moveMenu(1, nullptr));
  menu->actions().last()->trigger();  // to the end
  EXPECT_EQ(shownOrder(), (QList<int>{0, 2, 3, 1}));
  // Both numbers count from one: page 2, which was at position 1, is now in fourth place.
  EXPECT_EQ(rail->lastAnnouncement(), L("rail.moved", 2, 4));

  rail->cancelOrderButton()->click();
  // The order goes from {3, 0, 1, 2} to {0, 3, 1, 2} and then {0, 1, 3, 2}. The announcement names
  // page 4 throughout while its place goes from 2 to 3.
  rail->moveRow(3, 0);  // page 4 to the top, then down twice
  rail->moveRow(0, 1);
  EXPECT_EQ(rail->lastAnnouncement(), L("rail.moved", 4, 2));
  rail->moveRow(1, 2);
  EXPECT_EQ(rail->lastAnnouncement(), L("rail.moved", 4, 3));
  EXPECT_EQ(shownOrder(), (QList<int>{0, 1, 3, 2}));

  // From the keyboard: Alt with the arrows, Home and End move the current row.
  rail->cancelOrderButton()->click();
  list().setFocus();
  // The current row has to follow the page it moves. Page 2 goes down to position 2, and the next
  // key, without a new choice of row, must take that same page to the start.
  list().setCurrentIndex(list().model()->index(1, 0));
  QTest::keyClick(&list(), Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(shownOrder(), (QList<int>{0, 2, 1, 3}));
  EXPECT_EQ(rail->lastAnnouncement(), L("rail.moved", 2, 3));
  QTest::keyClick(&list(), Qt::Key_Home, Qt::AltModifier);
  EXPECT_EQ(shownOrder(), (QList<int>{1, 0, 2, 3}));
  QTest::keyClick(&list(), Qt::Key_Up, Qt::AltModifier);  // already first
  QTest::keyClick(&list(), Qt::Key_End, Qt::AltModifier);
  EXPECT_EQ(shownOrder(), (QList<int>{0, 2, 3, 1}));
  // There and back: the order becomes {0, 2, 1, 3} and then {0, 2, 3, 1} again, which is what the
  // accessibility checks below start from.
  rail->moveRow(3, 2);
  rail->moveRow(2, 3);

  // Assistive technologies: each row by its position, with the moves as actions.
  QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(&list());
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->childCount(), 4);
  // This interface is kept across the moves below. It belongs to the page and not to the position,
  // so after the page goes to the start the same pointer reports place 1.
  QAccessibleInterface* third = rows->child(2);
  EXPECT_EQ(third->text(QAccessible::Name), L("rail.pageLabel", 3, 4));
  ASSERT_TRUE(third->actionInterface());
  // The first action is left out with mid(1); the four moves have to follow it in this order.
  EXPECT_EQ(third->actionInterface()->actionNames().mid(1),
            (QStringList{L("rail.moveUp"), L("rail.moveDown"), L("rail.moveToStart"),
                         L("rail.moveToEnd")}));
  third->actionInterface()->doAction(L("rail.moveToStart"));  // page 4 of {0, 2, 3, 1}
  EXPECT_EQ(shownOrder(), (QList<int>{3, 0, 2, 1}));
  EXPECT_EQ(rail->lastAnnouncement(), L("rail.moved", 4, 1));
  EXPECT_EQ(third->text(QAccessible::Name), L("rail.pageLabel", 1, 4));  // it follows its page
  const QString announced = rail->lastAnnouncement();
  third->actionInterface()->doAction(L("rail.moveUp"));  // already first: nothing
  EXPECT_EQ(shownOrder(), (QList<int>{3, 0, 2, 1}));
  EXPECT_EQ(rail->lastAnnouncement(), announced);
  third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(doc.selection(), QSet<int>{3});
  // Puts page 4 back at position 2, turning {3, 0, 2, 1} into {0, 2, 3, 1}, the order expected
  // after the moves that are refused below.
  rail->moveRow(0, 2);

  // Moves that make no sense change and announce nothing.
  const QString before = rail->lastAnnouncement();
  // The three refusals: a target before the first row, one past the last (positions end at 3), and
  // a row moved onto itself.
  rail->moveRow(0, -1);
  rail->moveRow(3, 4);
  rail->moveRow(2, 2);
  EXPECT_EQ(shownOrder(), (QList<int>{0, 2, 3, 1}));
  EXPECT_EQ(rail->lastAnnouncement(), before);
}

TEST_F(Rail, SelectingOneRowShowsItsPageAndTheBarCountsAndClears) {
  openPages(6);
  showRail(1000);
  rail->moveRow(5, 0);  // a local order: row 0 shows page 6
  QWidget* port = list().viewport();
  QTest::mouseClick(port, Qt::LeftButton, {}, centreOf(0));
  EXPECT_EQ(doc.selection(), QSet<int>{5});
  EXPECT_EQ(doc.currentPageIndex(), 5);
  EXPECT_TRUE(rail->selectionBarShown());
  EXPECT_EQ(rail->selectionText(), L("doc.selection.count", 1));

  QTest::mouseClick(port, Qt::LeftButton, Qt::ShiftModifier, centreOf(2));
  // The range covers positions 0 to 2, which hold pages 6, 1 and 2 in the local order {5, 0, 1, 2,
  // 3, 4}. Reading rows as page indexes would give {0, 1, 2} instead.
  EXPECT_EQ(doc.selection(), (QSet<int>{5, 0, 1}));
  EXPECT_EQ(doc.currentPageIndex(), 5);  // two or more pages move nothing
  EXPECT_EQ(rail->selectionText(), L("doc.selection.count", 3));

  QTest::mouseClick(rail->clearSelectionButton(), Qt::LeftButton);
  EXPECT_TRUE(doc.selection().isEmpty());
  // The model's selection and the list's own are separate states, and clearing has to reach both
  // or the rows would stay highlighted.
  EXPECT_TRUE(list().selectionModel()->selectedIndexes().isEmpty());
  EXPECT_FALSE(rail->selectionBarShown());
}

TEST_F(Rail, DeleteAsksFirstAndIsOfferedOnlyWhenAPageWouldRemain) {
  openPages(3);
  showRail();
  list().setFocus();
  QWidget* port = list().viewport();

  QTest::keyClick(&list(), Qt::Key_Delete);  // nothing selected
  QTest::keyClick(&list(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(doc.selection().size(), 3);
  QTest::keyClick(&list(), Qt::Key_Delete);  // every page selected
  // Covers both Delete presses above, with nothing selected and with all three pages selected:
  // neither may even ask.
  EXPECT_TRUE(alerts.isEmpty());

  // A plain click replaces the selection of all pages with this one row, which makes deleting
  // possible again.
  QTest::mouseClick(port, Qt::LeftButton, {}, centreOf(1));
  answer = [](const platform::Alert&) { return platform::AlertAnswer{1, {}}; };  // cancel
  QTest::keyClick(&list(), Qt::Key_Delete);
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].message, L("¿Borrar las páginas seleccionadas?"));
  EXPECT_EQ(alerts[0].informativeText, L("doc.scope.selectedPages", 1));
  EXPECT_EQ(alerts[0].defaultButton, 1);  // Return does not delete
  EXPECT_EQ(doc.pdfDocument()->pageCount(), 3);

  answer = [](const platform::Alert&) { return platform::AlertAnswer{0, {}}; };
  QTest::keyClick(&list(), Qt::Key_Backspace);
  settle();
  EXPECT_EQ(doc.pdfDocument()->pageCount(), 2);
  EXPECT_EQ(numbers(), (QStringList{"1", "2"}));
  // Page 2 was the one selected, so the second of the two remaining pages is the former page 3.
  EXPECT_EQ(pageLabelOf(*doc.settledData(), 1), "page 3");
}

TEST_F(Rail, OnlyRowsOnScreenHoldSlotsAndAnAnnotationRepaintsItsRowAlone) {
  openPages(2415);
  showRail(600);
  // Qt::UserRole + 1 carries the thumbnail, a null image until it has been rendered.
  ASSERT_TRUE(waitFor([&] {
    return !list().model()->index(0, 0).data(Qt::UserRole + 1).value<QImage>().isNull();
  }));
  const int onScreen = rail->cache().liveSlotCount();
  EXPECT_GE(onScreen, 3);
  EXPECT_LE(onScreen, 10);

  // Scrolled far down: the rows scrolled past let go of their slots.
  list().verticalScrollBar()->setValue(list().verticalScrollBar()->maximum() / 2);
  QTest::qWait(20);
  // A loose bound, since the exact count depends on layout. With 4 rows on screen it allows 16
  // slots, far from the thousands that would pile up if rows passed on the way kept theirs.
  EXPECT_LE(rail->cache().liveSlotCount(), 2 * onScreen + 8);
  list().verticalScrollBar()->setValue(0);
  ASSERT_TRUE(waitFor([&] {
    return !list().model()->index(1, 0).data(Qt::UserRole + 1).value<QImage>().isNull();
  }));
  // Lets renders still under way finish before the spies exist; a late thumbnail for another row
  // would otherwise be counted as a change caused by the note.
  QTest::qWait(50);

  // A note on page 2: the model announces a change of row 2 and of no other row.
  QSignalSpy changes(list().model(), &QAbstractItemModel::dataChanged);
  QSignalSpy resets(list().model(), &QAbstractItemModel::modelReset);
  QSignalSpy layouts(list().model(), &QAbstractItemModel::layoutChanged);
  const QImage before = list().model()->index(1, 0).data(Qt::UserRole + 1).value<QImage>();
  doc.addNoteAnnotation("note", {40, 100}, doc.pdfDocument()->page(1));
  ASSERT_TRUE(waitFor([&] { return !changes.isEmpty(); }));
  // The first change ends the wait above, so this further pause gives unwanted changes to other
  // rows time to show up.
  QTest::qWait(100);
  EXPECT_EQ(resets.count(), 0);
  EXPECT_EQ(layouts.count(), 0);
  for (const auto& change : changes) {
    // Arguments 0 and 1 are the corners of the changed range. Both must be row 1, or a range that
    // spans neighbouring rows would pass unnoticed.
    EXPECT_EQ(change.at(0).toModelIndex().row(), 1);
    EXPECT_EQ(change.at(1).toModelIndex().row(), 1);
  }
  // QImage compares pixels, so the row must have received a different picture and not just a
  // signal.
  EXPECT_NE(list().model()->index(1, 0).data(Qt::UserRole + 1).value<QImage>(), before);
}

// The row of the page read is marked and brought into view when the reader moves, but the rail
// stays where the user scrolled it.
TEST_F(Rail, TheCurrentPagesRowIsMarkedAndFollowsNavigationButNotTheUsersOwnScrolling) {
  openPages(60);
  showRail(600);
  const auto marked = [&] {
    QList<int> rows;
    for (int row = 0; row < list().model()->rowCount(); ++row)
      if (list().model()->index(row, 0).data(Qt::UserRole + 3).toBool()) rows << row;
    return rows;
  };
  const auto inView = [&](int row) {
    // A row counts as in view when any part of it is visible.
    return list().viewport()->rect().intersects(list().visualRect(list().model()->index(row, 0)));
  };
  EXPECT_EQ(marked(), QList<int>{0});
  doc.goToPageNumber(40);
  // Page numbers count from one and rows from zero, so page 40 is row 39.
  EXPECT_EQ(marked(), QList<int>{39});
  EXPECT_TRUE(inView(39));
  EXPECT_FALSE(inView(0));
  doc.goToFirstPage();
  EXPECT_EQ(marked(), QList<int>{0});
  EXPECT_TRUE(inView(0));

  // The user scrolls the rail: navigation marks the row but leaves the rail where it is.
  QWheelEvent wheel(QPointF(50, 50), list().viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                    QPoint(0, -120 * 5), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(list().viewport(), &wheel);
  const int scrolled = list().verticalScrollBar()->value();
  // If the wheel had moved nothing, the comparison at the end would also hold for a rail that had
  // never been scrolled, and would prove little.
  ASSERT_GT(scrolled, 0);
  doc.goToPageNumber(55);
  EXPECT_EQ(marked(), QList<int>{54});
  EXPECT_EQ(list().verticalScrollBar()->value(), scrolled);
}

TEST_F(Rail, AnEncryptedDocumentStillShowsItsThumbnails) {
  answerPasswords({"user"});
  open(doc, writeEncrypted("locked.pdf", 3));
  showRail();
  EXPECT_TRUE(waitFor([&] {
    return !list().model()->index(2, 0).data(Qt::UserRole + 1).value<QImage>().isNull();
  }));
}

// ---- the left rail and the outline ------------------------------------------------------------

// An outline whose siblings loop (the third entry leads back to the first) and whose second
// entry names its own ancestor as its child.
std::string cyclicOutline() {
  // Objects are numbered by their place in this list, starting at 1, so "One", "Two" and "Three"
  // are objects 5, 6 and 7. Inserting a line shifts every reference after it.
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] >>",
      "<< /Type /Outlines /First 5 0 R /Last 7 0 R /Count 3 >>",
      "<< /Title (One) /Parent 4 0 R /Next 6 0 R /Dest [3 0 R /Fit] >>",
      "<< /Title (Two) /Parent 4 0 R /Prev 5 0 R /Next 7 0 R /First 5 0 R /Last 5 0 R >>",
      "<< /Title (Three) /Parent 4 0 R /Prev 6 0 R /Next 5 0 R >>",
  });
}

// Lists what a user could see: children of a collapsed entry are left out, and each level adds two
// blanks, so A under an expanded "Chapter" comes out as "  A".
QStringList shownEntries(QTreeView& tree, const QModelIndex& parent = {}) {
  QStringList entries;
  for (int row = 0; row < tree.model()->rowCount(parent); ++row) {
    const QModelIndex index = tree.model()->index(row, 0, parent);
    entries << index.data().toString();
    if (tree.isExpanded(index)) {
      for (const QString& child : shownEntries(tree, index)) entries << "  " + child;
    }
  }
  return entries;
}

TEST_F(Rail, ACyclicOutlineShowsEachEntryOnce) {
  open(doc, write("loop.pdf", cyclicOutline()));
  OutlineRail outline(&doc);
  outline.resize(220, 400);
  outline.show();
  ASSERT_FALSE(outline.showsEmptyNote());
  // "One" is reached again through the /Next of "Three" and the /First of "Two". Neither may add a
  // row, so "Two" has no child here.
  EXPECT_EQ(shownEntries(*outline.tree()), (QStringList{"One", "Two", "Three"}));
}

TEST_F(Rail, TheOutlineStartsExpandedAfterEveryChangeAndATitleGoesToItsPage) {
  const std::string outlined = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /Outlines 5 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] >>",
      "<< /Type /Outlines /First 6 0 R /Last 8 0 R /Count 3 >>",
      "<< /Title (Chapter) /Parent 5 0 R /Next 7 0 R /First 9 0 R /Last 10 0 R /Dest [3 0 R "
      "/Fit] >>",
      "<< /Title () /Parent 5 0 R /Prev 6 0 R /Next 8 0 R >>",
      "<< /Title (<b>Last</b> & final) /Parent 5 0 R /Prev 7 0 R /Dest [4 0 R /Fit] >>",
      "<< /Title (A) /Parent 6 0 R /Next 10 0 R /Dest [4 0 R /Fit] >>",
      "<< /Title (B) /Parent 6 0 R /Prev 9 0 R >>",
  });
  // Attaches the view by way of a throwaway document; the outlined file then replaces it in the
  // same model, and clicks on titles can move the page.
  openPages(1);
  open(doc, write("outlined.pdf", outlined));
  view->show();
  LeftRail left;
  left.resize(240, 500);
  left.show();
  left.setDocument(&doc);
  left.setMode(LeftRail::Mode::outline);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&left));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  auto* outline = qobject_cast<OutlineRail*>(left.page());
  ASSERT_TRUE(outline);
  QTreeView& tree = *outline->tree();
  EXPECT_EQ(shownEntries(tree), (QStringList{"Chapter", "  A", "  B", "", "<b>Last</b> & final"}));
  // Its tooltip shows a title as it is.
  QTextDocument tip;
  // The tooltip is parsed as rich text and read back as plain text. The tags survive that only if
  // they were escaped; otherwise the title would come back as "Last & final".
  tip.setHtml(tree.model()->index(2, 0).data(Qt::ToolTipRole).toString());
  EXPECT_EQ(tip.toPlainText(), "<b>Last</b> & final");

  // A click on a title goes there; an entry without a destination goes nowhere.
  doc.goTo(0);
  const QModelIndex last = tree.model()->index(2, 0);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(last).center());
  EXPECT_EQ(doc.currentPageIndex(), 1);
  // This is the entry with the empty title and no /Dest. The reader is on page index 1 from the
  // click before, so falling back to the first page would show.
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                    tree.visualRect(tree.model()->index(1, 0)).center());
  EXPECT_EQ(doc.currentPageIndex(), 1);

  tree.collapse(tree.model()->index(0, 0));
  EXPECT_EQ(shownEntries(tree).size(), 3);
  doc.runRotate(90);
  settle();
  // Fetched again after the rotation instead of reusing the earlier pointer, so the check reads
  // the page the rail holds now. All five entries count, the collapsed chapter having opened
  // again.
  outline = qobject_cast<OutlineRail*>(left.page());
  EXPECT_EQ(shownEntries(*outline->tree()).size(), 5);

  // Another tab's model shows its own outline (here: none), in the same mode.
  DocumentModel plain;
  open(plain, write("plain.pdf", fixture::pages_pdf(2)));
  left.setDocument(&plain);
  EXPECT_EQ(left.mode(), LeftRail::Mode::outline);
  outline = qobject_cast<OutlineRail*>(left.page());
  ASSERT_TRUE(outline);
  EXPECT_TRUE(outline->showsEmptyNote());
  // The second model is declared after the rail and so is destroyed before it; the rail has to let
  // go of it first.
  left.setDocument(nullptr);
  EXPECT_EQ(left.page(), nullptr);
}

TEST_F(Rail, TheThumbnailPageIsMadeAfreshForAnotherModelOrAfterTheOutline) {
  openPages(4);
  LeftRail left;
  left.resize(240, 600);
  left.show();
  left.setDocument(&doc);
  auto* first = qobject_cast<ThumbnailRail*>(left.page());
  ASSERT_TRUE(first);
  first->moveRow(3, 0);
  EXPECT_TRUE(first->orderChanged());
  left.setDocument(&doc);  // the same model: the same page
  EXPECT_EQ(left.page(), first);
  left.setMode(LeftRail::Mode::outline);
  left.setMode(LeftRail::Mode::thumbnails);
  auto* again = qobject_cast<ThumbnailRail*>(left.page());
  ASSERT_TRUE(again);
  // The lost local order shows that the page is new. Comparing pointers would not, since a new
  // widget may be given the address of the deleted one.
  EXPECT_FALSE(again->orderChanged());
}

// ---- zoom field and page indicator -------------------------------------------------------------

TEST_F(Rail, TheZoomFieldCommitsWithReturnWithinTheViewsLimits) {
  openPages(12);
  view->show();
  ZoomField zoom;
  zoom.setDocument(&doc);
  zoom.show();
  auto* field = zoom.findChild<QLineEdit*>();
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->isEnabled());
  EXPECT_EQ(field->text(), QString::number(doc.zoomPercent()));

  // Taken from the view rather than written as numbers, so the cases at either end stay right if
  // the limits change.
  const double minimum = view->minScaleFactor();
  const double maximum = view->maxScaleFactor();
  struct Case {
    const char* typed;
    double scale;  // -1: unchanged
  };
  // Signs, blanks, points and percent signs are dropped and the digits read as a whole percentage:
  // "-50" gives 50% and "1.5" gives 15%. Zero, no digits at all, a number too large to hold and
  // numerals of another script leave the zoom alone.
  const Case cases[] = {
      {"150", 1.5},
      {"150%", 1.5},
      {" 150 ", 1.5},
      {"-50", 0.5},
      {"1.5", 0.15},
      {"0", -1},
      {"abc", -1},
      {"", -1},
      {"99999999999999999999", -1},
      {"٣٠٠", -1},
      {"100000", maximum},
      {"1", minimum},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case starts from 100%, so an "unchanged" result can't be confused with the zoom the
    // previous case left behind.
    view->setScaleFactor(1.0);
    const double before = view->scaleFactor();
    field->setFocus();
    field->selectAll();
    const QString typed = QString::fromUtf8(c.typed);
    // Key clicks type Latin-1 only; other numerals are put in as an input method would.
    if (typed.toLatin1() == QByteArray(c.typed))
      QTest::keyClicks(field, typed);
    else
      field->insert(typed);
    QTest::keyClick(field, Qt::Key_Return);
    const double expected = c.scale < 0 ? before : std::clamp(c.scale, minimum, maximum);
    EXPECT_NEAR(view->scaleFactor(), expected, 1e-9);
    // Holds for refused input as well: after Return the field shows the zoom in force and not what
    // was typed.
    EXPECT_EQ(field->text(), QString::number(doc.zoomPercent()));
    if (c.scale >= 0) {
      // A zoom that was typed must switch off automatic fitting, or the next resize would override
      // it.
      EXPECT_FALSE(view->autoScales());
    }
  }

  // Zooming elsewhere replaces what is typed; leaving the field without Return applies nothing.
  field->setText("321");
  view->setScaleFactor(2.0);
  EXPECT_EQ(field->text(), "200");
  field->setText("50");
  field->clearFocus();
  EXPECT_DOUBLE_EQ(view->scaleFactor(), 2.0);

  DocumentModel empty;
  zoom.setDocument(&empty);
  EXPECT_FALSE(field->isEnabled());
}

TEST_F(Rail, ThePageIndicatorTellsThePageAndAsksWhereToGo) {
  PageIndicator indicator;
  DocumentModel empty;
  indicator.setDocument(&empty);
  indicator.show();
  auto* button = indicator.findChild<QAbstractButton*>();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->isEnabled());
  // Without a document the indicator reads page 1 of 0, and its disabled button asks nothing when
  // clicked.
  EXPECT_EQ(indicator.text(), L("page.indicator", 1, 0));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(alerts.isEmpty());

  openPages(12);
  view->show();
  indicator.setDocument(&doc);
  doc.goTo(2);
  EXPECT_EQ(indicator.text(), L("page.indicator", 3, 12));
  EXPECT_EQ(button->accessibleName(), indicator.text());
  // Stands for choosing the first button with "7" typed in. Pages are typed from one, so the
  // reader ends at index 6.
  answer = [](const platform::Alert&) { return platform::AlertAnswer{0, "7"}; };
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(doc.currentPageIndex(), 6);
  EXPECT_EQ(indicator.text(), L("page.indicator", 7, 12));
}

}  // namespace
}  // namespace doctest

// The tabs of one window: where opened files go, the home tab, closing, moving, tearing off and
// the unsaved-changes summary.
#include <QCoreApplication>

#include "Document/WorkspaceModel.h"
#include "Localization/L10n.h"
#include "model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::L;
using tessary::WorkspaceModel;
namespace platform = tessary::platform;

class Workspace : public ModelTest {
 protected:
  void TearDown() override {
    WorkspaceModel::setFocusExisting({});
    ModelTest::TearDown();
  }
  QString pdf(const QString& name) { return write(name, fixture::pages_pdf(1)); }
  // Opens a file into a new tab; the test fails when no tab is added.
  DocumentModel* addTab(WorkspaceModel& ws, const QString& name) {
    const qsizetype before = ws.tabs().size();
    ws.openInNewTab(pdf(name));
    EXPECT_EQ(ws.tabs().size(), before + 1) << name.toStdString();
    return ws.tabs().last().get();
  }
  static QStringList names(const WorkspaceModel& ws) {
    QStringList result;
    for (const WorkspaceModel::Tab& tab : ws.tabs())
      result << (tab->pdfDocument() ? tab->displayName() : QStringLiteral("home"));
    return result;
  }
  static void modify(DocumentModel* doc) {
    doc->addNoteAnnotation("note", {40, 100}, doc->pdfDocument()->page(0));
    ASSERT_TRUE(doc->isModified());
  }
  void choose(int button) {
    answer = [button](const platform::Alert&) { return platform::AlertAnswer{button, {}}; };
  }
  static void turn() { QCoreApplication::processEvents(); }
  // Counts the workspace's change notifications.
  struct Notices {
    explicit Notices(WorkspaceModel& ws) {
      QObject::connect(&ws, &WorkspaceModel::changed, &context, [this] { ++count; });
    }
    QObject context;
    int count = 0;
  };
};

TEST_F(Workspace, StartsWithOneActiveEmptyTab) {
  WorkspaceModel ws;
  ASSERT_EQ(ws.tabs().size(), 1);
  EXPECT_EQ(ws.activeID(), ws.tabs()[0]->id());
  EXPECT_EQ(ws.active(), ws.tabs()[0].get());
  EXPECT_TRUE(ws.isSingleEmptyTab());
  EXPECT_FALSE(ws.anyModified());
  EXPECT_EQ(ws.hostWindow(), nullptr);
}

TEST_F(Workspace, OpenSmartFillsTheEmptyActiveTabThenAppends) {
  WorkspaceModel ws;
  const QUuid home = ws.tabs()[0]->id();
  ws.openSmart(pdf("a.pdf"));
  ASSERT_EQ(ws.tabs().size(), 1);
  EXPECT_EQ(ws.tabs()[0]->id(), home);
  EXPECT_EQ(names(ws), QStringList{"a.pdf"});
  EXPECT_FALSE(ws.isSingleEmptyTab());

  ws.openSmart(pdf("b.pdf"));
  EXPECT_EQ(names(ws), (QStringList{"a.pdf", "b.pdf"}));
  EXPECT_EQ(ws.activeIndex(), 1);
}

TEST_F(Workspace, AFileOpenElsewhereIsBroughtForwardInstead) {
  WorkspaceModel ws;
  addTab(ws, "a.pdf");
  QStringList asked;
  WorkspaceModel::setFocusExisting([&](const QString& path) {
    asked << path;
    return true;
  });
  const QString b = pdf("b.pdf");
  ws.openSmart(b);
  EXPECT_EQ(asked, QStringList{b});
  EXPECT_EQ(names(ws), (QStringList{"home", "a.pdf"}));
  EXPECT_EQ(ws.activeIndex(), 1);
}

TEST_F(Workspace, AFileThatDoesNotOpenLeavesTheTabsAndSaysSoOnTheActiveTab) {
  WorkspaceModel ws;
  DocumentModel* a = addTab(ws, "a.pdf");
  const QString broken = write("broken.pdf", "%PDF-1.4 not really");
  ws.openInNewTab(broken);
  EXPECT_EQ(names(ws), (QStringList{"home", "a.pdf"}));
  EXPECT_EQ(ws.active(), a);
  // The active tab is another document's: the failure says which file it is about.
  EXPECT_EQ(a->statusMessage(), ToolRunState::failure(L("doc.open.notPdf", "broken.pdf")));

  // A cancelled password question opens nothing, asks once and is no failure.
  ws.activate(ws.tabs()[0]->id());
  const qsizetype before = alerts.size();
  ws.openInNewTab(writeEncrypted("locked.pdf", 1));  // the prompt is cancelled
  EXPECT_EQ(alerts.size(), before + 1);
  EXPECT_EQ(ws.tabs().size(), 2);
  EXPECT_EQ(ws.activeIndex(), 0);
  EXPECT_EQ(ws.active()->statusMessage(), ToolRunState::idle());
}

TEST_F(Workspace, NewTabReshowsTheHomeTabAtTheLeftEnd) {
  WorkspaceModel ws;
  ws.openSmart(pdf("a.pdf"));  // fills the home tab: [A]
  addTab(ws, "b.pdf");         // [A, B]
  DocumentModel* made = ws.newTab();
  EXPECT_EQ(names(ws), (QStringList{"home", "a.pdf", "b.pdf"}));
  EXPECT_EQ(ws.active(), made);
  ws.activate(ws.tabs()[2]->id());
  EXPECT_EQ(ws.newTab(), made);
  EXPECT_EQ(ws.tabs().size(), 3);
  EXPECT_EQ(ws.activeIndex(), 0);
}

TEST_F(Workspace, ClosingChoosesTheNeighbourAndNeverLeavesTheWindowEmpty) {
  WorkspaceModel ws;
  DocumentModel* a = addTab(ws, "a.pdf");
  DocumentModel* b = addTab(ws, "b.pdf");
  addTab(ws, "c.pdf");
  // Not active: the active tab stays.
  ws.closeTab(a);
  EXPECT_EQ(names(ws), (QStringList{"home", "b.pdf", "c.pdf"}));
  EXPECT_EQ(ws.activeIndex(), 2);
  // Active and last: the new last tab.
  ws.closeTab(ws.active());
  EXPECT_EQ(names(ws), (QStringList{"home", "b.pdf"}));
  EXPECT_EQ(ws.active(), b);
  // Active in the middle: the one that takes its place.
  addTab(ws, "d.pdf");
  ws.activate(b->id());
  ws.closeTab(b);
  EXPECT_EQ(names(ws), (QStringList{"home", "d.pdf"}));
  EXPECT_EQ(ws.activeIndex(), 1);
  ws.closeTab(ws.active());
  EXPECT_EQ(names(ws), QStringList{"home"});
  EXPECT_EQ(ws.activeIndex(), 0);
  // The last tab gives way to a fresh one.
  const QUuid home = ws.tabs()[0]->id();
  ws.closeTab(ws.active());
  ASSERT_EQ(ws.tabs().size(), 1);
  EXPECT_NE(ws.tabs()[0]->id(), home);
  EXPECT_EQ(ws.activeID(), ws.tabs()[0]->id());
  EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(Workspace, ClosingAModifiedTabAsksFirst) {
  WorkspaceModel ws;
  DocumentModel* a = addTab(ws, "a.pdf");
  modify(a);
  ws.activate(ws.tabs()[0]->id());
  choose(3);  // cancel
  ws.closeTab(a);
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].buttons.size(), 4);  // no new-window choice here
  EXPECT_EQ(names(ws), (QStringList{"home", "a.pdf"}));
  EXPECT_EQ(ws.activeIndex(), 0);
  choose(2);  // do not save
  ws.closeTab(a);
  EXPECT_EQ(names(ws), QStringList{"home"});

  // A tab that is not this window's is not asked about.
  DocumentModel stranger;
  ws.closeTab(&stranger);
  EXPECT_EQ(alerts.size(), 2);
}

TEST_F(Workspace, ATabDroppedDuringItsQuestionIsNotTouchedAfterwards) {
  WorkspaceModel ws;
  DocumentModel* a = addTab(ws, "a.pdf");
  modify(a);
  answer = [&](const platform::Alert&) {
    ws.detach(a);  // torn off and let go while the question is open
    return platform::AlertAnswer{0, {}};
  };
  const QString path = *a->fileURL();
  ws.closeTab(a);
  EXPECT_EQ(names(ws), QStringList{"home"});
  EXPECT_EQ(alerts.size(), 1);
  EXPECT_EQ(annotationCountOf(bytesOf(read(path).toStdString()), 0), 1);  // saved all the same
}

TEST_F(Workspace, MovesKeepTheHomeTabFirstAndPublishOnlyRealChanges) {
  WorkspaceModel ws;
  const QUuid home = ws.tabs()[0]->id();
  const QUuid a = addTab(ws, "a.pdf")->id();
  addTab(ws, "b.pdf");
  const QUuid c = addTab(ws, "c.pdf")->id();
  const QUuid active = ws.activeID();
  Notices notices(ws);
  ws.moveTab(home, 2);
  ws.moveTab(a, 1);
  ws.moveTab(QUuid::createUuid(), 0);
  EXPECT_EQ(notices.count, 0);

  struct Case {
    QUuid id;
    int target;
    QStringList order;
  };
  for (const Case& move : {Case{c, 0, {"home", "c.pdf", "a.pdf", "b.pdf"}},
                           Case{c, 99, {"home", "a.pdf", "b.pdf", "c.pdf"}},
                           Case{c, -5, {"home", "c.pdf", "a.pdf", "b.pdf"}},
                           Case{a, 3, {"home", "c.pdf", "b.pdf", "a.pdf"}}}) {
    ws.moveTab(move.id, move.target);
    EXPECT_EQ(names(ws), move.order) << move.target;
  }
  EXPECT_EQ(notices.count, 4);
  EXPECT_EQ(ws.activeID(), active);
}

TEST_F(Workspace, NextAndPreviousWrapAround) {
  WorkspaceModel ws;
  ws.nextTab();
  ws.prevTab();
  EXPECT_EQ(ws.activeIndex(), 0);
  addTab(ws, "a.pdf");
  addTab(ws, "b.pdf");
  ws.nextTab();
  EXPECT_EQ(ws.activeIndex(), 0);
  ws.prevTab();
  EXPECT_EQ(ws.activeIndex(), 2);
  ws.prevTab();
  EXPECT_EQ(ws.activeIndex(), 1);
  ws.activate(QUuid::createUuid());  // unknown: nothing changes
  EXPECT_EQ(ws.activeIndex(), 1);
}

TEST_F(Workspace, TearOffAndAdoptionMoveAModelWithItsChanges) {
  WorkspaceModel from;
  DocumentModel* a = addTab(from, "a.pdf");
  modify(a);
  turn();
  EXPECT_TRUE(from.anyModified());

  WorkspaceModel::Tab torn = from.detach(a);
  ASSERT_EQ(torn.get(), a);
  EXPECT_TRUE(torn->isModified());
  EXPECT_TRUE(torn->pdfDocument());
  EXPECT_EQ(names(from), QStringList{"home"});
  EXPECT_FALSE(from.anyModified());

  // Into a window holding only its home tab: the home tab gives way.
  WorkspaceModel fresh;
  fresh.adopt(torn);
  ASSERT_EQ(fresh.tabs().size(), 1);
  EXPECT_EQ(fresh.active(), a);
  EXPECT_TRUE(fresh.anyModified());
  fresh.adopt(torn);  // already here: only activated
  EXPECT_EQ(fresh.tabs().size(), 1);

  // Into [home, B]: appended and active.
  WorkspaceModel other;
  addTab(other, "b.pdf");
  other.adopt(fresh.detach(a));
  EXPECT_EQ(names(other), (QStringList{"home", "b.pdf", "a.pdf"}));
  EXPECT_EQ(other.active(), a);
  EXPECT_EQ(fresh.tabs().size(), 1);
  EXPECT_NE(fresh.tabs()[0].get(), a);

  // A model that is not in the window changes nothing.
  DocumentModel stranger;
  const QList<WorkspaceModel::Tab> before = other.tabs();
  EXPECT_EQ(other.detach(&stranger), nullptr);
  EXPECT_EQ(other.tabs(), before);
}

TEST_F(Workspace, AnyModifiedFollowsTheTabsOnALaterTurn) {
  WorkspaceModel ws;
  DocumentModel* a = addTab(ws, "a.pdf");
  DocumentModel* b = addTab(ws, "b.pdf");
  modify(a);
  modify(b);
  EXPECT_FALSE(ws.anyModified());
  turn();
  EXPECT_TRUE(ws.anyModified());

  choose(2);
  ws.closeTab(b);  // without saving
  EXPECT_TRUE(ws.anyModified());
  Notices notices(ws);
  a->save();
  EXPECT_FALSE(a->isModified());
  EXPECT_TRUE(ws.anyModified());
  turn();
  EXPECT_FALSE(ws.anyModified());
  EXPECT_EQ(notices.count, 1);
  turn();
  EXPECT_EQ(notices.count, 1);
}

TEST_F(Workspace, AWorkspaceThatIsGoneHearsNothing) {
  auto ws = std::make_unique<WorkspaceModel>();
  DocumentModel* a = addTab(*ws, "a.pdf");
  WorkspaceModel::Tab kept = ws->detach(a);
  ws->adopt(kept);
  ws.reset();
  modify(kept.get());
  turn();  // a pending recomputation for a workspace that has gone must not run
  EXPECT_TRUE(kept->isModified());
}

}  // namespace
}  // namespace doctest

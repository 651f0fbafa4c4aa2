// The guard between a document window and its close button.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

#include "Document/WindowCloseGuard.h"
#include "model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::WindowCloseGuard;
using tessary::WorkspaceModel;
namespace platform = tessary::platform;

// A window with close handling of its own, as the application's windows have.
class Window : public QWidget {
 public:
  Window() { setWindowTitle("doc[*]"); }
  bool refuse = false;
  int closeEvents = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closeEvents;
    if (refuse) event->ignore();
  }
};

class CloseGuard : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    guard.install(&window);
    window.show();
  }
  DocumentModel* addModifiedTab(const QString& name) {
    ws.openInNewTab(write(name, fixture::pages_pdf(1)));
    DocumentModel* doc = ws.tabs().last().get();
    doc->addNoteAnnotation("note", {40, 100}, doc->pdfDocument()->page(0));
    EXPECT_TRUE(doc->isModified());
    return doc;
  }
  // Answers the questions with these buttons, in order; the titles asked are kept.
  void answerWith(QList<int> buttons) {
    answer = [buttons](const platform::Alert&) mutable {
      return platform::AlertAnswer{buttons.isEmpty() ? -1 : buttons.takeFirst(), {}};
    };
  }
  QStringList asked() const {
    QStringList titles;
    for (const platform::Alert& alert : alerts) titles << alert.message;
    return titles;
  }
  // The workspace's summary and then the mark each take a turn of the event loop.
  static void turn() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  WorkspaceModel ws;
  Window window;
  WindowCloseGuard guard{&ws};
};

TEST_F(CloseGuard, InstallingTellsTheWorkspaceItsWindowOnce) {
  EXPECT_EQ(ws.hostWindow(), &window);
  EXPECT_EQ(guard.installedWindow(), &window);
  guard.install(&window);
  Window other;
  guard.install(&other);
  EXPECT_EQ(ws.hostWindow(), &other);
  // The window it left is no longer guarded.
  addModifiedTab("a.pdf");
  turn();
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(CloseGuard, WithoutChangesTheWindowItselfDecides) {
  window.refuse = true;
  EXPECT_FALSE(window.close());
  window.refuse = false;
  EXPECT_TRUE(window.close());
  EXPECT_EQ(window.closeEvents, 2);
  EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(CloseGuard, AsksInTabOrderAndStopsAtTheFirstCancel) {
  DocumentModel* a = addModifiedTab("a.pdf");
  DocumentModel* b = addModifiedTab("b.pdf");
  turn();
  ASSERT_TRUE(ws.anyModified());
  EXPECT_TRUE(window.isWindowModified());

  answerWith({3});  // cancel a, the first though b is active
  EXPECT_FALSE(window.close());
  EXPECT_EQ(asked().size(), 1);
  EXPECT_TRUE(asked()[0].contains("a.pdf"));
  EXPECT_EQ(window.closeEvents, 0);

  alerts.clear();
  answerWith({2, 3});  // do not save a, then cancel b: nothing is discarded yet
  EXPECT_FALSE(window.close());
  ASSERT_EQ(asked().size(), 2);
  EXPECT_TRUE(asked()[1].contains("b.pdf"));
  EXPECT_TRUE(a->isModified() && b->isModified());
  turn();
  EXPECT_TRUE(window.isWindowModified());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(CloseGuard, AFailedSaveKeepsTheWindowOpen) {
  addModifiedTab("a.pdf");
  DocumentModel* untitled = ws.newTab();
  untitled->openData(bytesOf(fixture::pages_pdf(1)), std::nullopt, true);
  ws.moveTab(untitled->id(), 99);
  turn();
  answerWith({2, 0});  // do not save a; save the untitled one, whose save panel is cancelled
  EXPECT_FALSE(window.close());
  EXPECT_EQ(asked().size(), 2);
  EXPECT_EQ(savePanels.size(), 1);
}

TEST_F(CloseGuard, SavingEveryTabClosesTheWindowAndTheMarkFollows) {
  DocumentModel* a = addModifiedTab("a.pdf");
  addModifiedTab("b.pdf");
  turn();
  a->save();
  turn();
  EXPECT_TRUE(window.isWindowModified());  // b still has changes
  answerWith({0});
  EXPECT_TRUE(window.close());
  EXPECT_EQ(asked().size(), 1);
  EXPECT_EQ(window.closeEvents, 1);
  turn();
  EXPECT_FALSE(ws.anyModified());
  EXPECT_FALSE(window.isWindowModified());
}

TEST_F(CloseGuard, AGuardWhoseWorkspaceIsGoneNeverBlocks) {
  auto gone = std::make_unique<WorkspaceModel>();
  Window other;
  WindowCloseGuard orphan(gone.get());
  orphan.install(&other);
  other.show();
  gone->openInNewTab(write("a.pdf", fixture::pages_pdf(1)));
  DocumentModel* doc = gone->tabs().last().get();
  doc->addNoteAnnotation("note", {40, 100}, doc->pdfDocument()->page(0));
  turn();
  gone.reset();
  turn();
  EXPECT_TRUE(other.close());
  EXPECT_TRUE(alerts.isEmpty());
}

}  // namespace
}  // namespace doctest

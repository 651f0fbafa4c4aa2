// When the program ends: a running batch is asked about first, then each modified document in
// the order it was opened, and the first refusal keeps everything; closing the last window ends
// the program unless something still works without one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "Shell/QuitPolicy.h"
#include "Window/DocumentWindow.h"
#include "Window/Scenes.h"
#include "app/gui_application.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

using tessary::DocumentModel;
using tessary::QuitPolicy;
using tessary::platform::Alert;
using tessary::platform::AlertAnswer;

class QuitPolicyTest : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    guiApplication();
    QuitPolicy::resetForTests();
  }
  void TearDown() override {
    QuitPolicy::resetForTests();
    ModelTest::TearDown();
  }
  void modify(DocumentModel& model, const char* name) {
    open(model, write(name, fixture::pages_pdf(1)));
    model.addNoteAnnotation("note", {40, 100}, model.pdfDocument()->page(0));
    ASSERT_TRUE(model.isModified());
  }
};

TEST_F(QuitPolicyTest, NothingToAskAboutQuitsAtOnce) {
  EXPECT_TRUE(QuitPolicy::confirmQuit());
  EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(QuitPolicyTest, ARunningBatchIsAskedAboutFirstAndItsCancelAsksNothingMore) {
  DocumentModel doc;
  modify(doc, "a.pdf");
  QuitPolicy::setBatchRunning([] { return true; });
  answer = [](const Alert&) { return AlertAnswer{0, {}}; };  // "Cancelar"
  EXPECT_FALSE(QuitPolicy::confirmQuit());
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].message, tessary::L("quit.batchRunning.title"));
  EXPECT_EQ(alerts[0].buttons,
            (QStringList{tessary::L("Cancelar"), tessary::L("quit.batchRunning.quit")}));

  // Quitting anyway goes on to the documents.
  alerts.clear();
  answer = [](const Alert& alert) {
    return AlertAnswer{alert.buttons.size() == 2 ? 1 : 2, {}};  // quit; then don't save
  };
  EXPECT_TRUE(QuitPolicy::confirmQuit());
  ASSERT_EQ(alerts.size(), 2);
  EXPECT_EQ(alerts[1].message, tessary::L("unsaved.alert.title", doc.displayName()));
}

TEST_F(QuitPolicyTest, ModifiedDocumentsAreAskedInOpeningOrderUntilTheFirstRefusal) {
  DocumentModel first, second;
  modify(first, "first.pdf");
  modify(second, "second.pdf");
  // Not saved, then cancelled.
  answer = [this](const Alert&) { return AlertAnswer{alerts.size() == 1 ? 2 : 3, {}}; };
  EXPECT_FALSE(QuitPolicy::confirmQuit());
  ASSERT_EQ(alerts.size(), 2);
  EXPECT_EQ(alerts[0].message, tessary::L("unsaved.alert.title", first.displayName()));
  EXPECT_EQ(alerts[1].message, tessary::L("unsaved.alert.title", second.displayName()));

  // The first one cancelled: the second is never asked.
  alerts.clear();
  answer = [](const Alert& alert) { return AlertAnswer{int(alert.buttons.size()) - 1, {}}; };
  EXPECT_FALSE(QuitPolicy::confirmQuit());
  EXPECT_EQ(alerts.size(), 1);
  EXPECT_TRUE(first.isModified());
  EXPECT_TRUE(second.isModified());
}

// Qt's own quit closes every window; the windows must not ask what quitting already asked.
TEST_F(QuitPolicyTest, QuittingAsksAboutEachDocumentOnceAsItsWindowsClose) {
  tessary::Scenes::resetForTests();
  QList<QPointer<tessary::DocumentWindow>> windows;
  for (const char* name : {"one.pdf", "two.pdf"}) {
    auto* window = new tessary::DocumentWindow;
    window->show();
    window->workspace()->openSmart(write(name, fixture::pages_pdf(1)));
    DocumentModel* doc = window->activeDocument();
    doc->addNoteAnnotation("note", {40, 100}, doc->pdfDocument()->page(0));
    ASSERT_TRUE(doc->isModified());
    windows << window;
  }
  answer = [](const Alert&) { return AlertAnswer{2, {}}; };  // don't save
  QTimer::singleShot(0, [] { QuitPolicy::requestQuit(); });
  // Should the quit not end the loop, this does, and the windows are still there to show it.
  QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(alerts.size(), 2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const auto& window : windows) EXPECT_FALSE(window && window->isVisible());
  for (const auto& window : windows) delete window.data();

  // A window closed by hand afterwards asks again.
  auto* later = new tessary::DocumentWindow;
  later->show();
  later->workspace()->openSmart(write("later.pdf", fixture::pages_pdf(1)));
  DocumentModel* doc = later->activeDocument();
  doc->addNoteAnnotation("note", {40, 100}, doc->pdfDocument()->page(0));
  alerts.clear();
  answer = [](const Alert& alert) { return AlertAnswer{int(alert.buttons.size()) - 1, {}}; };
  EXPECT_FALSE(later->close());
  EXPECT_EQ(alerts.size(), 1);
  answer = [](const Alert&) { return AlertAnswer{2, {}}; };
  EXPECT_TRUE(later->close());
}

TEST_F(QuitPolicyTest, TheLastWindowClosedEndsTheProgramUnlessWorkGoesOn) {
  int quits = 0;
  QuitPolicy::setQuitAction([&] { ++quits; });
  QuitPolicy::quitWhenTheLastWindowCloses();
  bool watching = true;
  QuitPolicy::keepRunningWhile("watched folders", [&] { return watching; });

  QWidget first, second;
  first.show();
  second.show();
  first.close();
  QCoreApplication::processEvents();
  EXPECT_EQ(quits, 0);  // another window is open
  second.close();
  QCoreApplication::processEvents();
  EXPECT_EQ(quits, 0);  // a watched folder keeps the program running
  EXPECT_FALSE(QuitPolicy::anyWindowOpen());

  // Once nothing holds, the next check ends it; so does the last window closing.
  watching = false;
  EXPECT_TRUE(QuitPolicy::quitIfIdle());
  EXPECT_EQ(quits, 1);
  first.show();
  first.close();
  QCoreApplication::processEvents();
  EXPECT_EQ(quits, 2);

  // A reason registered again replaces the earlier one; a forgotten one holds nothing.
  QuitPolicy::keepRunningWhile("batch", [] { return true; });
  EXPECT_TRUE(QuitPolicy::anyReasonHolds());
  QuitPolicy::keepRunningWhile("batch", [] { return false; });
  EXPECT_FALSE(QuitPolicy::anyReasonHolds());
  QuitPolicy::keepRunningWhile("service", [] { return true; });
  QuitPolicy::forget("service");
  EXPECT_FALSE(QuitPolicy::anyReasonHolds());
}

TEST_F(QuitPolicyTest, WatchedFoldersAreAskedAboutAfterABatchAndTheirCancelKeepsRunning) {
  QuitPolicy::setFoldersWatched([] { return 2; });
  answer = [](const Alert&) { return AlertAnswer{0, {}}; };  // "Cancelar"
  EXPECT_FALSE(QuitPolicy::confirmQuit());
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].message, tessary::L("quit.watching.title"));
  EXPECT_EQ(alerts[0].informativeText, tessary::L("quit.watching.message", 2));
  answer = [](const Alert&) { return AlertAnswer{1, {}}; };
  EXPECT_TRUE(QuitPolicy::confirmQuit());

  alerts.clear();
  QuitPolicy::setFoldersWatched([] { return 0; });
  EXPECT_TRUE(QuitPolicy::confirmQuit());
  EXPECT_TRUE(alerts.isEmpty());
}

}  // namespace

// Where requests from outside a window go in the program: files to the window that shows them
// or was active last, a new window when there is none; a plain start brings a window forward or
// opens one when none is left (the program may run on without windows).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QUrl>

#include "Localization/L10n.h"
#include "Shell/OpenRouter.h"
#include "Shell/ServiceProvider.h"
#include "Window/DocumentWindow.h"
#include "Window/Scenes.h"
#include "Window/WorkspaceRegistry.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

using tessary::DocumentWindow;
using tessary::OpenRouter;
using tessary::Scenes;

class OpenRouting : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    Scenes::resetForTests();
    Scenes::registerScene("tessary-main", {[] {
                                             auto* window = new DocumentWindow;
                                             window->setAttribute(Qt::WA_DeleteOnClose);
                                             return static_cast<QWidget*>(window);
                                           },
                                           false, QSize(1100, 700)});
  }
  void TearDown() override {
    for (DocumentWindow* window : DocumentWindow::all()) delete window;
    tessary::ServiceOpenQueue::shared().drainAll();
    Scenes::resetForTests();
    ModelTest::TearDown();
  }
  static QStringList filesOf(DocumentWindow* window) {
    QStringList files;
    for (const auto& tab : window->workspace()->tabs())
      if (tab->fileURL()) files << *tab->fileURL();
    return files;
  }
};

TEST_F(OpenRouting, FilesOpenInANewWindowWhenNoneIsOpenThenInTheLastActiveOne) {
  const QString a = write("a.pdf", fixture::pages_pdf(1));
  const QString b = write("b.pdf", fixture::pages_pdf(2));
  ASSERT_TRUE(DocumentWindow::all().isEmpty());
  OpenRouter::toWindows({a});
  ASSERT_EQ(DocumentWindow::all().size(), 1);
  DocumentWindow* window = DocumentWindow::all().first();
  QTRY_COMPARE(filesOf(window), QStringList{a});
  EXPECT_TRUE(tessary::ServiceOpenQueue::shared().isEmpty());

  // A window exists: the files go to it; one it already shows only comes forward.
  OpenRouter::toWindows({b, a});
  EXPECT_EQ(DocumentWindow::all().size(), 1);
  EXPECT_EQ(filesOf(window), (QStringList{a, b}));
  EXPECT_EQ(*window->activeDocument()->fileURL(), a);
}

TEST_F(OpenRouting, APlainStartBringsAWindowForwardOrOpensOne) {
  OpenRouter::toWindows({});
  ASSERT_EQ(DocumentWindow::all().size(), 1);
  OpenRouter::toWindows({});
  EXPECT_EQ(DocumentWindow::all().size(), 1);

  // The last window closed while the program runs on: the next start opens a fresh window.
  DocumentWindow::all().first()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(DocumentWindow::all().isEmpty());
  OpenRouter::toWindows({});
  EXPECT_EQ(DocumentWindow::all().size(), 1);
}

// The file manager's "open" request: the PDFs go where any other file from outside goes; with
// no document window, one opens for them (a program started for the request shows no other).
TEST_F(OpenRouting, TheOpenRequestKeepsThePdfsAndOpensAWindowWhenNoneIsOpen) {
  const QString a = write("a.pdf", fixture::pages_pdf(1));
  const QString notes = write("notes.txt", "text");
  OpenRouter::shared().setDeliver(OpenRouter::toWindows);
  auto& provider = tessary::ServiceProvider::shared();
  EXPECT_EQ(provider.openInApp(
                {QUrl::fromLocalFile(notes).toString(), QUrl::fromLocalFile(a).toString()}),
            std::nullopt);
  QTRY_COMPARE(DocumentWindow::all().size(), 1);
  QTRY_COMPARE(filesOf(DocumentWindow::all().first()), QStringList{a});
  EXPECT_EQ(provider.openInApp({QUrl::fromLocalFile(notes).toString()}),
            tessary::L("service.noPdf"));
  OpenRouter::shared().setDeliver({});
}

}  // namespace

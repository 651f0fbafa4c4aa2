// What the document window's tests share: a window over real files, its toolbar buttons, what
// it shows, and files dropped on it.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "Document/WindowCloseGuard.h"
#include "Localization/L10n.h"
#include "Services/ServiceOutput.h"
#include "Shell/AboutWindow.h"
#include "Shell/SettingsWindow.h"
#include "Theme.h"
#include "Tools/ToolsPanel.h"
#include "Window/AnnotatingPdfView.h"
#include "Window/AnnotationBar.h"
#include "Window/BatchWindow.h"
#include "Window/CertificateSignWindow.h"
#include "Window/DocumentWindow.h"
#include "Window/HomePage.h"
#include "Window/ImageConvertWindow.h"
#include "Window/LeftRail.h"
#include "Window/Scenes.h"
#include "Window/SearchBar.h"
#include "Window/TabStrip.h"
#include "Window/WindowDetailArea.h"
#include "Window/WindowOverlays.h"
#include "Window/WindowToolbar.h"
#include "Window/WorkspaceRegistry.h"
#include "document/model_support.h"
#include "support/image_fixtures.h"
#include "support/pdf_builder.h"

namespace doctest {

using tessary::DetachedTabHandoff;
using tessary::DocumentWindow;
using tessary::FileSystemCalls;
using tessary::HomePage;
using tessary::L;
using tessary::PdfCanvasView;
using tessary::ReadingModeExitCapsule;
using tessary::ServiceOpenQueue;
using tessary::ToolID;
using tessary::WorkspaceModel;
using tessary::WorkspaceRegistry;
namespace platform = tessary::platform;

// Windows made in a test stay the fixture's to delete: TearDown finds them through
// DocumentWindow::all(), so a test must not delete them itself.
class Window : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // Tests register scenes of their own, so the registrations are reset before each one.
    tessary::Scenes::resetForTests();
  }
  void TearDown() override {
    // Going by all() also catches windows a test gained without makeWindow, such as one made by
    // tearing off a tab.
    for (DocumentWindow* window : DocumentWindow::all()) delete window;
    ServiceOpenQueue::shared().drainAll();
    // The handoff is shared between tests, so it is emptied one entry at a time until takeFirst
    // gives nothing; a tab left in it could otherwise reach the next test.
    while (DetachedTabHandoff::shared().takeFirst()) {
    }
    ModelTest::TearDown();
  }

  DocumentWindow* makeWindow() {
    auto* window = new DocumentWindow;
    window->show();
    activate(window);
    return window;
  }
  static void activate(DocumentWindow* window) {
    window->activateWindow();
    // activateWindow only asks the window system. Setting Qt's active window directly gives the
    // focus checks a focusWidget() to look at, and the events run next let the window react before
    // the caller goes on.
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
  }
  QString pdf(const QString& name, int pages = 1) { return write(name, fixture::pages_pdf(pages)); }

  // The toolbar's button for an action, in the bar itself or in one of its groups.
  static QWidget* button(DocumentWindow* window, QAction* action) {
    // The search is recursive, so buttons nested in groups are found. Look the button up again
    // after a language change, since the toolbar may have been rebuilt.
    for (QToolButton* button : window->toolbar()->findChildren<QToolButton*>())
      if (button->defaultAction() == action) return button;
    return nullptr;
  }
  static void click(QWidget* widget) {
    // A failed assertion returns from this helper only; the calling test carries on.
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
  }
  static bool shown(const QWidget* widget) {
    // Relative to its window, so the answer does not depend on the window itself being on screen.
    // A null widget counts as not shown.
    return widget && widget->isVisibleTo(widget->window());
  }

  // What the window shows, for one look at all its columns and bars.
  struct Chrome {
    // Tests fill these by position, so their order matters: {true, true, false, false, false,
    // true} is the tab strip and toolbar over the home page.
    bool tabStrip, toolbar, leftRail, toolsPanel, exitCapsule, home;
    friend bool operator==(const Chrome&, const Chrome&) = default;
  };
  static Chrome chrome(DocumentWindow* window) {
    tessary::WindowDetailArea* detail = window->detailArea();
    return {
        shown(window->tabStrip()),    shown(window->toolbar()),
        shown(window->leftRail()),    shown(window->toolsPanel()),
        shown(detail->exitCapsule()), qobject_cast<HomePage*>(detail->currentLayer()) != nullptr};
  }

  static void drop(DocumentWindow* window, const QStringList& paths) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    const QPoint centre = window->rect().center();
    // The enter event comes first because it is what marks the window as a drop target; the drop
    // then has to clear that mark. Both are sent synchronously, so the mime data on the stack
    // outlives them.
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(window->isDropTargeted());
    QDropEvent dropped(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
    EXPECT_FALSE(window->isDropTargeted());
  }
  // Names come in tab order, with "home" for a tab that has no file: a.pdf followed by a new tab
  // gives {"a.pdf", "home"}.
  static QStringList files(WorkspaceModel* workspace) {
    QStringList names;
    for (const WorkspaceModel::Tab& tab : workspace->tabs())
      names << (tab->fileURL() ? QFileInfo(*tab->fileURL()).fileName() : QString("home"));
    return names;
  }
};

}  // namespace doctest

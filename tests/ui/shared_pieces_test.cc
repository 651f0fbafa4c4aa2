// The pieces every window shares: the scenes by identifier, the tools-panel state and the theme.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QWidget>

#include "Theme.h"
#include "Tools/ToolsPanelState.h"
#include "Window/Scenes.h"
#include "app/gui_application.h"

namespace {

using tessary::Scenes;
using tessary::ToolID;
using tessary::ToolsPanelState;

// The scene registry is static and outlives a test, so it is emptied both before and after each
// one; a scene registered in one test is not there to be opened in the next.
class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because a QWidget cannot be built without a running QApplication.
    guiApplication();
    Scenes::resetForTests();
  }
  void TearDown() override { Scenes::resetForTests(); }
};

TEST_F(ScenesTest, SingleInstanceScenesComeForwardAndOthersOpenAgain) {
  // Counts the factory calls, which tells a reused window from a new one. Both factories hold it
  // by reference, so these scenes must not be opened after the test body returns.
  int made = 0;
  Scenes::registerScene("one", {[&] {
                                  ++made;
                                  auto* window = new QWidget;
                                  window->setAttribute(Qt::WA_DeleteOnClose);
                                  return window;
                                },
                                true, QSize(520, 660)});
  // The flag is false here, so each open has to call the factory again; the empty size leaves the
  // scene without a default of its own.
  Scenes::registerScene("many", {[&] {
                                   ++made;
                                   auto* window = new QWidget;
                                   window->setAttribute(Qt::WA_DeleteOnClose);
                                   return window;
                                 },
                                 false,
                                 {}});
  QWidget* first = Scenes::open("one");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  // The factory sets no size, so 520 by 660 can only come from the registration.
  EXPECT_EQ(first->size(), QSize(520, 660));
  EXPECT_EQ(Scenes::open("one"), first);
  EXPECT_EQ(made, 1);

  QWidget* a = Scenes::open("many");
  QWidget* b = Scenes::open("many");
  EXPECT_NE(a, b);
  // One call for "one" and two for "many" make 3.
  EXPECT_EQ(made, 3);

  // Closed and gone: the next open makes a new one.
  first->close();
  // WA_DeleteOnClose deletes through a deferred event, and no event loop runs here to deliver it.
  // Without this line the closed window would still exist at the next lookup.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Scenes::openWindow("one"), nullptr);
  QWidget* again = Scenes::open("one");
  EXPECT_NE(again, nullptr);
  // 3 plus the reopened window is 4, which also shows that the openWindow lookup above made
  // nothing.
  EXPECT_EQ(made, 4);
  EXPECT_EQ(Scenes::open("unknown"), nullptr);
  // The first window is already deleted, so its pointer is left out of this list.
  for (QWidget* window : {again, a, b}) window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window of its own kind opens over the window it was asked from, wholly on that screen.
TEST_F(ScenesTest, ASingleInstanceWindowOpensOverTheActiveWindowAndOnTheScreen) {
  Scenes::registerScene("big", {[] {
                                  auto* window = new QWidget;
                                  window->setAttribute(Qt::WA_DeleteOnClose);
                                  return window;
                                },
                                true, QSize(600, 5000)});
  QWidget from;
  const QRect area = from.screen()->availableGeometry();
  // The source window's middle lies about 80 pixels from the right edge. A window 600 wide centred
  // there would reach some 220 pixels past the screen, so it has to be pushed back left.
  from.setGeometry(area.right() - 150, area.bottom() - 150, 140, 140);
  from.show();
  from.activateWindow();
  // Sets the active window inside Qt directly, so the test does not depend on a window manager
  // granting the activation.
  QApplication::setActiveWindow(&from);

  QWidget* window = Scenes::open("big");
  ASSERT_NE(window, nullptr);
  EXPECT_LE(window->height(), area.height());
  // pos() includes the window frame but size() does not, so 32 pixels of height are added before
  // the check against the screen.
  const QRect frame(window->pos(), window->size() + QSize(0, 32));
  EXPECT_TRUE(area.contains(frame))
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  // As near the middle of the window it came from as the screen allows.
  EXPECT_EQ(frame.right(), area.right());
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window of which there may be many (a document window) fits too, however large its default
// and minimum sizes, and so does the next one, opened from it.
TEST_F(ScenesTest, EveryWindowOfAManyWindowSceneOpensWhollyOnAScreenSmallerThanIt) {
  QWidget probe;
  const QRect area = probe.screen()->availableGeometry();
  const QSize tooLarge = area.size() + QSize(300, 200);
  Scenes::registerScene("documents", {[tooLarge] {
                                        auto* window = new QWidget;
                                        window->setAttribute(Qt::WA_DeleteOnClose);
                                        // The minimum is still 200 wider and 100 taller than the
                                        // free area. Shrinking the window alone would stop at that
                                        // minimum, so fitting it means lowering the minimum too.
                                        window->setMinimumSize(tooLarge - QSize(100, 100));
                                        return window;
                                      },
                                      false, tooLarge});
  QList<QWidget*> opened;
  for (int i = 0; i < 3; ++i) {
    QWidget* window = Scenes::open("documents");
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    // Makes this window the one the next pass opens from, so a position that drifts from window to
    // window would show up as leaving the screen.
    QApplication::setActiveWindow(window);
    const QRect frame(window->pos(), window->size() + QSize(0, 32));
    EXPECT_TRUE(area.contains(frame)) << i << ": " << frame.x() << "," << frame.y() << " "
                                      << frame.width() << "x" << frame.height();
    opened << window;
  }
  for (QWidget* window : opened) window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ToolsPanelStateTest, SignalsOnlyRealChangesAndOpeningAToolUnfoldsThePanel) {
  ToolsPanelState state;
  // Connected before the first setter, or early signals would be missed.
  QSignalSpy changes(&state, &ToolsPanelState::changed);
  EXPECT_FALSE(state.selectedTool());
  EXPECT_FALSE(state.isCollapsed());
  EXPECT_FALSE(state.hasDocument());
  state.setCollapsed(true);
  state.setCollapsed(true);
  state.setHasDocument(false);
  // Only the first fold counts: the second repeats it, and setHasDocument(false) matches the
  // starting value.
  EXPECT_EQ(changes.count(), 1);
  state.openTool(ToolID::compress);
  EXPECT_EQ(state.selectedTool(), ToolID::compress);
  EXPECT_FALSE(state.isCollapsed());
  // Opening the tool changes two things, the selection and the fold, and each signals once: 1 + 2
  // = 3.
  EXPECT_EQ(changes.count(), 3);
}

TEST(ThemeTest, PalettesComeFromTheTokensOfEachScheme) {
  using tessary::Appearance;
  using tessary::ColorScheme;
  using tessary::TYColor;
  using Token = TYColor::Token;
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    const ColorScheme scheme{appearance, tessary::Contrast::standard};
    const QPalette palette = tessary::Theme::paletteFor(scheme);
    EXPECT_EQ(palette.color(QPalette::Window), TYColor::resolve(Token::pageBackground, scheme));
    EXPECT_EQ(palette.color(QPalette::Base), TYColor::resolve(Token::surface, scheme));
    EXPECT_EQ(palette.color(QPalette::Text), TYColor::resolve(Token::textDefault, scheme));
    EXPECT_EQ(palette.color(QPalette::Highlight), TYColor::resolve(Token::primary, scheme));
    // Disabled text stays readable but clearly weaker than the text.
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::Text),
              palette.color(QPalette::Active, QPalette::Text));
  }
  // The loop compares each palette with its own scheme's tokens, so it would still pass if light
  // and dark resolved to the same colours. This comparison rules that out for the window
  // background.
  EXPECT_NE(tessary::Theme::paletteFor({Appearance::dark, tessary::Contrast::standard})
                .color(QPalette::Window)
                .lightness(),
            tessary::Theme::paletteFor({Appearance::light, tessary::Contrast::standard})
                .color(QPalette::Window)
                .lightness());
}

}  // namespace

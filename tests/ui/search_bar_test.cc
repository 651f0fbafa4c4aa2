// The find bar bound to a tab's model: typing searches, Return and the buttons step through the
// matches, Escape and close hide it, the counter and what it announces.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "DesignSystem.h"
#include "Localization/L10n.h"
#include "Platform/Announcer.h"
#include "Platform/Background.h"
#include "Theme.h"
#include "Window/PdfCanvasView.h"
#include "Window/SearchBar.h"
#include "document/model_support.h"
#include "document/text_documents.h"

namespace {

using doctest::ModelTest;
using tessary::DocumentModel;
using tessary::L;
using tessary::PdfCanvasView;
using tessary::SearchBar;
using tessary::platform::Background;

// How long the model waits after the last key before it searches.
constexpr int kSearchDelay = 250;

// Binds a canvas and a find bar to one model holding five matches, with a clock the tests move by
// hand. The canvas and the bar are plain pointers because the window is their parent. Members are
// destroyed in reverse order, so the window and its children go before the model they watch, and
// the clock goes last.
class SearchBarTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
    // The observer is shared by the program and captures this fixture, so TearDown must replace it
    // before the fixture is destroyed.
    tessary::platform::Announcer::setObserver(
        [this](const tessary::platform::Announcer::Announcement& said) {
          announced.append(said.text);
        });
    // "fox" five times over two pages.
    model.openData(fixture::textPdf({{"the fox and the fox", "a fox"}, {"fox again, fox"}}),
                   std::nullopt, false);
    window.resize(700, 600);
    canvas = new PdfCanvasView(&model, &window);
    canvas->setGeometry(0, 0, 700, 600);
    // The model already shows its search when the bar is built, so the bar starts out visible and
    // no test has to open it.
    model.showSearch();
    bar = new SearchBar(&model, &window);
    bar->adjustSize();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void TearDown() override {
    tessary::platform::Announcer::setObserver({});
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }
  // Adds to what the field holds, so the query to wait for is the field's whole text. The clock
  // may move only once the model has that query. A failed ASSERT in here leaves this helper, not
  // the test that called it.
  void type(const QString& text) {
    QTest::keyClicks(bar->field(), text);
    ASSERT_TRUE(fixture::waitUntil([&] { return model.searchQuery() == bar->field()->text(); }));
    settleSearch();
  }
  // The model searches a moment after the last key: the delay runs out, the find ends, and no
  // other start waits.
  void settleSearch() {
    clock.advance(kSearchDelay);
    ASSERT_TRUE(fixture::waitUntil([&] { return !model.isSearching(); }));
    EXPECT_EQ(clock.waiting(), 0);
    doctest::settle();
    QCoreApplication::processEvents();
  }
  QString counter() const { return bar->counter()->text(); }

  Background::ManualClock clock;
  DocumentModel model;
  QWidget window;
  PdfCanvasView* canvas = nullptr;
  SearchBar* bar = nullptr;
  QStringList announced;
};

TEST_F(SearchBarTest, AnEmptyQueryShowsNothingAndNavigatesNowhere) {
  EXPECT_EQ(window.focusWidget(), bar->field()) << "the field takes the keyboard";
  EXPECT_EQ(counter(), QString());
  // The counter has no text to read out yet, so its accessible name falls back to the placeholder.
  EXPECT_EQ(bar->counter()->accessibleName(), L("search.placeholder"));
  EXPECT_EQ(bar->field()->placeholderText(), L("search.placeholder"));
  EXPECT_FALSE(bar->previousButton()->isEnabled());
  EXPECT_FALSE(bar->nextButton()->isEnabled());
  EXPECT_EQ(bar->nextButton()->toolTip(), L("search.findNext"));
  EXPECT_EQ(bar->closeButton()->accessibleName(), L("Cerrar"));
}

TEST_F(SearchBarTest, TypingSearchesAndReturnAndTheButtonsStepWithWrapping) {
  type("fox");
  // Two matches in the first line, one in the second and two on the second page.
  ASSERT_EQ(model.searchResults().size(), 5);
  EXPECT_EQ(counter(), L("search.counter", 1, 5));
  EXPECT_EQ(bar->counter()->accessibleName(), counter());
  EXPECT_TRUE(bar->nextButton()->isEnabled());
  EXPECT_EQ(announced, QStringList{L("search.counter", 1, 5)});

  QTest::keyClick(bar->field(), Qt::Key_Return);
  EXPECT_EQ(counter(), L("search.counter", 2, 5));
  // Return went to match 2, so three clicks reach 5. The fourth wraps to 1, and Previous from
  // there wraps back to 5.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(bar->nextButton(), Qt::LeftButton);
  EXPECT_EQ(counter(), L("search.counter", 5, 5));
  QTest::mouseClick(bar->nextButton(), Qt::LeftButton);
  EXPECT_EQ(counter(), L("search.counter", 1, 5));
  QTest::mouseClick(bar->previousButton(), Qt::LeftButton);
  EXPECT_EQ(counter(), L("search.counter", 5, 5));

  // A longer count widens the bar towards the leading side; its trailing edge stays.
  const int trailing = bar->geometry().right();
  // The text is set on the label directly, since only the layout is tested here and no document
  // with that many matches is needed.
  bar->counter()->setText(L("search.counter", 12345, 67890));
  EXPECT_TRUE(fixture::waitUntil(
      [&] { return bar->counter()->width() >= bar->counter()->sizeHint().width(); }, 2));
  EXPECT_EQ(bar->geometry().right(), trailing);
  QTest::mouseClick(bar->nextButton(), Qt::LeftButton);

  // No match: said once, since the count changed; a second query without matches is not.
  QTest::keyClicks(bar->field(), "zz");
  // The clock has not moved since "zz" was typed, so the old matches must go before the new search
  // starts.
  ASSERT_TRUE(fixture::waitUntil([&] { return model.searchResults().isEmpty(); }));
  settleSearch();
  EXPECT_EQ(counter(), L("search.noResults"));
  EXPECT_FALSE(bar->nextButton()->isEnabled());
  // The field now holds "foxzzq", a different query with the same result.
  type("q");
  EXPECT_EQ(counter(), L("search.noResults"));
  // Return and the six button clicks added nothing to this list: a step changes the counter but is
  // not announced, only a new count is.
  EXPECT_EQ(announced, QStringList({L("search.counter", 1, 5), L("search.noResults")}));
}

TEST_F(SearchBarTest, ANewQuerySaysItIsSearchingAndNeverShowsTheOldCount) {
  type("fox");
  ASSERT_EQ(counter(), L("search.counter", 1, 5));
  QTest::keyClicks(bar->field(), "x");
  // The query is now "foxx" and its delay is still running, yet the old "1 of 5" has to be gone
  // already.
  EXPECT_EQ(counter(), L("search.searching", 0));
  EXPECT_FALSE(bar->nextButton()->isEnabled());
  QTest::keyClick(bar->field(), Qt::Key_Return);
  // Return on a query that has not been searched yet selects no match; -1 stands for none.
  EXPECT_EQ(model.currentSearchIndex(), -1);
  clock.advance(kSearchDelay);
  ASSERT_TRUE(fixture::waitUntil([&] { return !model.isSearching(); }));
  EXPECT_EQ(counter(), L("search.noResults"));
  // The searching text appears in the counter only and is not announced.
  EXPECT_EQ(announced, QStringList({L("search.counter", 1, 5), L("search.noResults")}));
}

TEST_F(SearchBarTest, EscapeAndCloseHideTheBarAndKeepTheQuery) {
  type("fox");
  ASSERT_FALSE(model.searchResults().isEmpty());
  QTest::keyClick(bar->field(), Qt::Key_Escape);
  EXPECT_FALSE(model.isSearchVisible());
  // Hiding drops the matches and the current index but not the query, which is what lets the next
  // showing search again.
  EXPECT_TRUE(model.searchResults().isEmpty());
  EXPECT_EQ(model.currentSearchIndex(), -1);
  EXPECT_EQ(model.searchQuery(), "fox");

  // Shown again: the same query runs, and the keyboard is back in the field.
  window.setFocus();
  model.showSearch();
  // The focus was moved to the window just before, so finding it in the field shows that
  // showSearch() brought it back.
  EXPECT_EQ(window.focusWidget(), bar->field());
  clock.advance(kSearchDelay);
  // The matches were empty after Escape, so five of them can only come from a new search.
  ASSERT_TRUE(fixture::waitUntil([&] { return model.searchResults().size() == 5; }));
  QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
  EXPECT_FALSE(model.isSearchVisible());
  EXPECT_EQ(bar->field()->text(), "fox");
}

}  // namespace

namespace {

TEST_F(SearchBarTest, TheCounterTakesTheMutedColourOfANewAppearance) {
  using tessary::AppPreferences;
  using Token = tessary::TYColor::Token;
  AppPreferences& preferences = AppPreferences::shared();
  // The appearance mode and the application's palette are shared with the tests that follow, so
  // both are remembered here and put back at the end.
  const auto mode = preferences.appearanceMode();
  const QPalette palette = QApplication::palette();
  QList<QColor> shown;
  for (auto next : {AppPreferences::AppearanceMode::dark, AppPreferences::AppearanceMode::light}) {
    preferences.setAppearanceMode(next);
    // What the theme does on an appearance change.
    QApplication::setPalette(
        tessary::Theme::paletteFor(tessary::TYColor::currentScheme(preferences)));
    QCoreApplication::processEvents();
    shown.append(bar->counter()->palette().color(QPalette::WindowText));
    EXPECT_EQ(shown.last(), tessary::TYColor::color(Token::textMuted));
  }
  ASSERT_EQ(shown.size(), 2);
  // The check in the loop would also hold if neither the label nor the token followed the mode, so
  // the two colours must differ as well.
  EXPECT_NE(shown[0], shown[1]);
  preferences.setAppearanceMode(mode);
  QApplication::setPalette(palette);
}

}  // namespace

#include <gtest/gtest.h>

#include "Platform/Background.h"
#include "text_documents.h"

namespace {

using tessary::platform::Background;
using tessary::platform::PdfSelection;

// How long the model waits after the last change of the query before it searches.
constexpr int kSearchDelay = 250;

// Three pages holding "word" four times in all, once accented.
const QList<QList<QByteArray>> wordPages = {
    {"a word here", "no match"}, {"Word and WORD"}, {"the last word", "caf\351 society"}};

QList<int> pagesOf(const QList<PdfSelection>& matches) {
  QList<int> pages;
  for (const PdfSelection& match : matches)
    for (const auto& page : match.pages()) pages.append(page->index());
  return pages;
}

bool searchSettled(const tessary::DocumentModel& model) {
  return !model.pdfDocument() || !model.pdfDocument()->isFinding();
}

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shown = std::make_unique<fixture::ShownDocument>(fixture::textPdf(wordPages));
    countFinds();
  }
  void countFinds() {
    QObject::connect(shown->model->pdfDocument().get(), &tessary::platform::PdfDocument::findEnded,
                     [this] { ++finds; });
  }
  // Lets the delay run out and waits for the find it starts. Then nothing is left that could
  // start another: no start waits and no find runs.
  void settle(int expectedFinds) {
    clock.advance(kSearchDelay);
    ASSERT_TRUE(fixture::waitUntil([&] { return finds >= expectedFinds; }));
    EXPECT_EQ(clock.waiting(), 0);
    ASSERT_TRUE(searchSettled(*shown->model));
  }
  // Lets every delay run out: what has not started by then never will.
  void runOutTheDelay() {
    clock.advance(10 * kSearchDelay);
    EXPECT_EQ(clock.waiting(), 0);
    EXPECT_TRUE(searchSettled(*shown->model));
  }

  Background::ManualClock clock;
  std::unique_ptr<fixture::ShownDocument> shown;
  int finds = 0;
};

TEST_F(SearchTest, TypingWithinTheDelayStartsOneFindForTheLastText) {
  tessary::DocumentModel& model = *shown->model;
  model.showSearch();
  model.performSearch(QStringLiteral("w"));
  clock.advance(kSearchDelay - 1);
  model.performSearch(QStringLiteral("wo"));
  clock.advance(kSearchDelay - 1);
  model.performSearch(QStringLiteral("WOR"));
  EXPECT_EQ(model.searchQuery(), QStringLiteral("WOR"));
  // Nothing starts at once, nor while the keys come within the delay of each other.
  EXPECT_FALSE(model.pdfDocument()->isFinding());
  EXPECT_TRUE(model.searchResults().isEmpty());
  EXPECT_EQ(clock.waiting(), 1) << "one start waits, for the last text";
  clock.advance(kSearchDelay - 1);
  EXPECT_FALSE(model.pdfDocument()->isFinding());
  clock.advance(1);
  EXPECT_TRUE(model.pdfDocument()->isFinding()) << "the find starts when the delay has passed";

  settle(1);
  EXPECT_EQ(finds, 1);
  // Letter case is ignored, accents are not.
  ASSERT_EQ(model.searchResults().size(), 4);
  EXPECT_EQ(pagesOf(model.searchResults()), QList<int>({0, 1, 1, 2}));
  for (const PdfSelection& match : model.searchResults())
    EXPECT_EQ(match.string().toLower(), QStringLiteral("wor"));
  EXPECT_EQ(model.currentSearchIndex(), 0);
  EXPECT_EQ(shown->view->highlightedSelections(), model.searchResults());
  EXPECT_EQ(shown->view->currentSelection(), model.searchResults()[0]);

  model.performSearch(QStringLiteral("cafe"));
  settle(2);
  EXPECT_TRUE(model.searchResults().isEmpty());
  EXPECT_EQ(model.currentSearchIndex(), -1);
  EXPECT_TRUE(shown->view->highlightedSelections().isEmpty());
  EXPECT_TRUE(shown->view->currentSelection().isEmpty());
}

TEST_F(SearchTest, NextAndPreviousWrapAround) {
  tessary::DocumentModel& model = *shown->model;
  // Without results they do nothing.
  model.nextResult();
  model.prevResult();
  EXPECT_EQ(model.currentSearchIndex(), -1);

  model.showSearch();
  model.performSearch(QStringLiteral("word"));
  settle(1);
  ASSERT_EQ(model.searchResults().size(), 4);

  const QList<int> forwards = {1, 2, 3, 0, 1};
  for (int expected : forwards) {
    model.nextResult();
    EXPECT_EQ(model.currentSearchIndex(), expected);
    EXPECT_EQ(shown->view->currentSelection(), model.searchResults()[expected]);
  }
  const QList<int> backwards = {0, 3, 2};
  for (int expected : backwards) {
    model.prevResult();
    EXPECT_EQ(model.currentSearchIndex(), expected);
    EXPECT_EQ(shown->view->currentSelection(), model.searchResults()[expected]);
  }
}

// Nothing of an older find is ever shown or stepped to, and "no results" waits for the end.
TEST_F(SearchTest, AChangedQueryDropsTheOldResultsAtOnceAndAFindSaysItRuns) {
  tessary::DocumentModel& model = *shown->model;
  struct Seen {
    bool searching;
    qsizetype results;
  };
  QList<Seen> seen;
  QObject::connect(&model, &tessary::DocumentModel::changed, [&] {
    seen.append({model.isSearching(), model.searchResults().size()});
  });
  model.showSearch();
  model.performSearch(QStringLiteral("word"));
  EXPECT_TRUE(model.isSearching());
  settle(1);
  ASSERT_EQ(model.searchResults().size(), 4);
  EXPECT_FALSE(model.isSearching());
  model.nextResult();

  model.performSearch(QStringLiteral("last"));
  EXPECT_TRUE(model.isSearching());
  EXPECT_EQ(model.searchFoundSoFar(), 0);
  EXPECT_TRUE(model.searchResults().isEmpty());
  EXPECT_EQ(model.currentSearchIndex(), -1);
  EXPECT_TRUE(shown->view->highlightedSelections().isEmpty());
  EXPECT_TRUE(shown->view->currentSelection().isEmpty());
  model.nextResult();  // Return at this moment goes nowhere
  EXPECT_EQ(model.currentSearchIndex(), -1);
  EXPECT_TRUE(shown->view->currentSelection().isEmpty());
  settle(2);
  ASSERT_EQ(model.searchResults().size(), 1);
  EXPECT_EQ(pagesOf(model.searchResults()), QList<int>({2}));
  EXPECT_FALSE(model.isSearching());
  // Never "searching" beside results, never results beside another query's find.
  for (const Seen& state : seen) EXPECT_FALSE(state.searching && state.results > 0);

  // A find stopped by a new query reports nothing of its own.
  model.performSearch(QStringLiteral("word"));
  settle(3);
  model.performSearch(QStringLiteral("society"));
  clock.advance(kSearchDelay);
  ASSERT_TRUE(fixture::waitUntil([&] { return model.pdfDocument()->isFinding(); }));
  model.performSearch(QStringLiteral("caf"));
  clock.advance(kSearchDelay);
  ASSERT_TRUE(fixture::waitUntil([&] { return !model.isSearching(); }));
  runOutTheDelay();
  EXPECT_EQ(model.searchResults().size(), 1);
  EXPECT_EQ(model.searchResults()[0].string().toLower(), QStringLiteral("caf"));
}

TEST_F(SearchTest, AnEmptyQueryAndClosingClearAtOnce) {
  tessary::DocumentModel& model = *shown->model;
  model.showSearch();
  model.performSearch(QStringLiteral("word"));
  settle(1);
  ASSERT_FALSE(model.searchResults().isEmpty());

  model.performSearch(QString());
  EXPECT_TRUE(model.searchResults().isEmpty());
  EXPECT_FALSE(model.isSearching());
  runOutTheDelay();
  EXPECT_EQ(model.currentSearchIndex(), -1);
  EXPECT_TRUE(shown->view->highlightedSelections().isEmpty());
  EXPECT_EQ(finds, 1);

  // Closing the bar while a start waits: nothing comes of it.
  model.performSearch(QStringLiteral("word"));
  model.setSearchVisible(false);
  model.clearSearchHighlights();
  runOutTheDelay();
  EXPECT_EQ(finds, 1);
  EXPECT_TRUE(model.searchResults().isEmpty());
  EXPECT_TRUE(shown->view->highlightedSelections().isEmpty());
}

TEST_F(SearchTest, NewContentRepeatsTheShownSearchAndClearsAHiddenOne) {
  tessary::DocumentModel& model = *shown->model;
  model.showSearch();
  model.performSearch(QStringLiteral("word"));
  settle(1);
  ASSERT_EQ(model.searchResults().size(), 4);

  // An annotation then undone: the restored document is searched again.
  model.addNoteAnnotation(QStringLiteral("n"), {10, 100}, shown->page(0));
  const auto before = model.pdfDocument();
  model.undo();
  ASSERT_NE(model.pdfDocument(), before);
  countFinds();
  settle(2);
  ASSERT_EQ(model.searchResults().size(), 4);
  for (const auto& page : model.searchResults()[0].pages())
    EXPECT_EQ(page->document(), model.pdfDocument());

  // Another document while the bar is shown: its own matches.
  model.openData(fixture::textPdf({{"one word only"}}), std::nullopt, false);
  countFinds();
  settle(3);
  EXPECT_EQ(model.searchResults().size(), 1);

  // With the bar hidden, new content clears the search.
  model.setSearchVisible(false);
  model.openData(fixture::textPdf(wordPages), std::nullopt, false);
  countFinds();
  runOutTheDelay();
  EXPECT_EQ(finds, 3);
  EXPECT_TRUE(model.searchResults().isEmpty());
  EXPECT_TRUE(shown->view->highlightedSelections().isEmpty());

  // Showing it again repeats the last query.
  model.showSearch();
  settle(4);
  EXPECT_EQ(model.searchResults().size(), 4);
}

TEST(SearchWithoutDocument, ShowingTheSearchDoesNothing) {
  Background::ManualClock clock;
  tessary::DocumentModel model;
  model.showSearch();
  EXPECT_FALSE(model.isSearchVisible());
  model.performSearch(QStringLiteral("x"));
  clock.advance(10 * kSearchDelay);
  EXPECT_EQ(clock.waiting(), 0);
  EXPECT_TRUE(model.searchResults().isEmpty());
  EXPECT_EQ(model.currentSearchIndex(), -1);
}

}  // namespace

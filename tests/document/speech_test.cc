/*
 * Toggles and stops speech on a model shown in a view, and checks the status message and the
 * speaking and paused flags after each step. With no words selected, an open document is read in
 * the background: the status is processing first, and turns to success or failure while the event
 * loop runs. Selected words are spoken at once. So the tests wait on the background route before
 * they check its outcome, but read the flags directly after a pause, resume or stop.
 */
#include <gtest/gtest.h>

#include "Localization/L10n.h"
#include "speech_service.h"
#include "text_documents.h"

namespace {

using tessary::L;
using tessary::ToolRunState;

// Pages of sentences, long enough to be still under way while a test acts on it.
tessary::EngineBytes longDocument() {
  // 4 pages of 15 lines make 60 sentences. The last baseline of a page is at 350 - 14 * 20 = 70,
  // so no line falls off the page.
  QList<QList<QByteArray>> pages;
  for (int page = 0; page < 4; ++page) {
    QList<QByteArray> lines;
    for (int line = 0; line < 15; ++line) lines.append("This sentence is read aloud slowly.");
    pages.append(lines);
  }
  return fixture::textPdf(pages);
}

// Holds for success and failure alike, and also before a run has begun. It ends a wait only; the
// outcome has to be checked after it.
bool extracted(const tessary::DocumentModel& model) {
  return model.statusMessage().kind() != ToolRunState::Kind::processing;
}

class SpeechTest : public ::testing::Test {
 protected:
  void SetUp() override { usePrivateSpeechService(); }
};

TEST_F(SpeechTest, ToggleStartsPausesAndResumesAndStopEndsAtOnce) {
  fixture::ShownDocument shown(longDocument());
  tessary::DocumentModel& model = *shown.model;

  // No selection: the whole document, read from its bytes in the background.
  model.toggleSpeech();
  EXPECT_EQ(model.statusMessage(), ToolRunState::processing());
  EXPECT_FALSE(model.isSpeaking());
  ASSERT_TRUE(fixture::waitUntil([&] { return extracted(model); }));
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("speak.started")));
  EXPECT_TRUE(model.isSpeaking());
  EXPECT_FALSE(model.isSpeechPaused());
  // The condition never holds, so this just runs the event loop for 0.3 seconds. The false it
  // returns is expected and ignored.
  fixture::waitUntil([] { return false; }, 0.3);  // under way

  model.toggleSpeech();
  EXPECT_TRUE(model.isSpeaking());
  EXPECT_TRUE(model.isSpeechPaused());
  fixture::waitUntil([] { return false; }, 0.3);
  EXPECT_TRUE(model.isSpeaking());  // a pause is no end

  model.toggleSpeech();
  EXPECT_TRUE(model.isSpeaking());
  EXPECT_FALSE(model.isSpeechPaused());

  // Pauses once more, so that the stop is tried from the paused state and has both flags to clear.
  model.toggleSpeech();
  ASSERT_TRUE(model.isSpeechPaused());
  model.stopSpeech();
  EXPECT_FALSE(model.isSpeaking());
  EXPECT_FALSE(model.isSpeechPaused());
  // The service's late word of the stopped reading changes nothing.
  fixture::waitUntil([] { return false; }, 0.5);
  EXPECT_FALSE(model.isSpeaking());
}

TEST_F(SpeechTest, ASelectionIsReadAsItStandsAndReadingToTheEndClearsTheFlags) {
  fixture::ShownDocument shown(fixture::textPdf({{"Good morning."}}));
  tessary::DocumentModel& model = *shown.model;
  const tessary::platform::PdfPageRef page = shown.page(0);

  // A selection of blanks reads the document instead: the background route.
  ASSERT_EQ(page->selection(4, 1).string(), QStringLiteral(" "));
  // Index 4 of "Good morning." is the space between the words.
  shown.view->setCurrentSelection(page->selection(4, 1), false);
  model.toggleSpeech();
  EXPECT_EQ(model.statusMessage(), ToolRunState::processing());
  ASSERT_TRUE(fixture::waitUntil([&] { return extracted(model); }));
  model.stopSpeech();

  // Words are spoken at once, without reading the document.
  shown.view->setCurrentSelection(page->selection(0, 4), false);
  model.toggleSpeech();
  EXPECT_TRUE(model.isSpeaking());
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("speak.started")));
  // The reading must end by itself here, in real time, so the limit is 60 seconds instead of the
  // default 10.
  ASSERT_TRUE(fixture::waitUntil([&] { return !model.isSpeaking(); }, 60));
  EXPECT_FALSE(model.isSpeechPaused());
  // The status stays until another operation replaces it.
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("speak.started")));
}

TEST_F(SpeechTest, NothingToReadIsAFailureThatLeavesTheFlags) {
  {
    // No document is open, so the failure is there as soon as the call returns, without a
    // processing state.
    tessary::DocumentModel empty;
    empty.toggleSpeech();
    EXPECT_EQ(empty.statusMessage(), ToolRunState::failure(L("speak.noText")));
    EXPECT_FALSE(empty.isSpeaking());
  }
  // A page without text, as a scan is.
  fixture::ShownDocument shown(fixture::textPdf({{}}));
  shown.model->toggleSpeech();
  EXPECT_EQ(shown.model->statusMessage(), ToolRunState::processing());
  ASSERT_TRUE(fixture::waitUntil([&] { return extracted(*shown.model); }));
  EXPECT_EQ(shown.model->statusMessage(), ToolRunState::failure(L("speak.noText")));
  EXPECT_FALSE(shown.model->isSpeaking());
}

TEST_F(SpeechTest, AProtectedDocumentIsReadWithThePasswordItWasOpenedWith) {
  const tessary::EngineBytes locked =
      fixture::protectedPdf(fixture::textPdf({{"Secret words to read."}}), QStringLiteral("pw"));
  std::unique_ptr<fixture::ShownDocument> shown;
  {
    auto alerts = fixture::ScriptedAlerts::typing(QStringLiteral("pw"));
    // The password prompt comes up during this construction, while the typing script is alive. The
    // block then ends that script before the next one is set, because its destructor clears
    // whatever script is installed.
    shown = std::make_unique<fixture::ShownDocument>(locked);
  }
  tessary::DocumentModel& model = *shown->model;
  ASSERT_TRUE(model.pdfDocument());
  ASSERT_TRUE(model.pdfDocument()->isEncrypted());

  auto noMorePrompts = fixture::ScriptedAlerts::cancelling();
  model.toggleSpeech();
  ASSERT_TRUE(fixture::waitUntil([&] { return extracted(model); }));
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("speak.started")));
  EXPECT_TRUE(model.isSpeaking());
  // The cancelling script records each alert it answers, so an empty list shows that the reading
  // asked for no password.
  EXPECT_TRUE(noMorePrompts->asked().isEmpty());
  model.stopSpeech();
}

}  // namespace

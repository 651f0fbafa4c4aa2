#include "Platform/Speech.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "app/gui_application.h"
#include "modal.h"
#include "speech_service.h"

using tessary::platform::SpeechSynthesizer;

namespace {

// Long enough to be still under way while the test acts on it.
QString longText() {
  QString text;
  for (int i = 0; i < 150; ++i) text += QStringLiteral("This sentence is read aloud slowly. ");
  return text;
}

class SpeechTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    usePrivateSpeechService();
    guiApplication();
  }

  // Waits for the end of the utterance under way.
  static bool finishes(SpeechSynthesizer& speech, QSignalSpy& finished, int count = 1) {
    return waitUntil([&] { return finished.count() >= count && !speech.isSpeaking(); }, 60000);
  }
};

TEST_F(SpeechTest, KnowsWhichLanguagesHaveAVoice) {
  SpeechSynthesizer speech;
  for (const char* language : {"en", "de", "de_DE", "pt-BR", "de-AT", "es"}) {
    EXPECT_TRUE(speech.hasVoice(language)) << language;
  }
  for (const char* language : {"", "xx", "tlh", "C"}) {
    EXPECT_FALSE(speech.hasVoice(language)) << language;
  }
}

TEST_F(SpeechTest, SpeaksToTheEndInTheLanguageOrTheDefaultVoice) {
  SpeechSynthesizer speech;
  QSignalSpy finished(&speech, &SpeechSynthesizer::finished);
  for (const char* language : {"en", "de", "xx"}) {
    finished.clear();
    speech.speak(QStringLiteral("Guten Tag. Good morning."), language);
    EXPECT_TRUE(speech.isSpeaking());
    ASSERT_TRUE(finishes(speech, finished)) << language;
    EXPECT_EQ(finished.count(), 1) << language;
  }
  // Nothing to say still ends.
  finished.clear();
  speech.speak(QStringLiteral(" \n "), "en");
  ASSERT_TRUE(finishes(speech, finished));
}

TEST_F(SpeechTest, PausesResumesAndStops) {
  SpeechSynthesizer speech;
  QSignalSpy finished(&speech, &SpeechSynthesizer::finished);
  auto underWay = [] { waitUntil([] { return false; }, 300); };

  speech.speak(longText(), "en");
  underWay();
  speech.pause();
  EXPECT_TRUE(speech.isPaused());
  EXPECT_TRUE(speech.isSpeaking());
  underWay();
  EXPECT_EQ(finished.count(), 0);
  speech.resume();
  EXPECT_FALSE(speech.isPaused());
  ASSERT_TRUE(finishes(speech, finished));  // on to the end

  speech.speak(longText(), "en");
  underWay();
  speech.stop();
  EXPECT_FALSE(speech.isSpeaking());
  EXPECT_EQ(finished.count(), 2);
  // The service's late word of the dropped sentence is not a second end.
  waitUntil([] { return false; }, 500);
  EXPECT_EQ(finished.count(), 2);

  // Stopping while paused ends at once too, and leaves the service free for what comes next.
  speech.speak(longText(), "en");
  underWay();
  speech.pause();
  speech.stop();
  EXPECT_EQ(finished.count(), 3);
  EXPECT_FALSE(speech.isSpeaking());
  EXPECT_FALSE(speech.isPaused());
  speech.speak(QStringLiteral("Again."), "en");
  EXPECT_TRUE(finishes(speech, finished, 4));
}

TEST_F(SpeechTest, ANewUtteranceEndsTheOneUnderWay) {
  SpeechSynthesizer speech;
  QSignalSpy finished(&speech, &SpeechSynthesizer::finished);
  speech.speak(longText(), "en");
  waitUntil([] { return false; }, 300);
  speech.speak(QStringLiteral("Short."), "en");
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(speech.isSpeaking());
  ASSERT_TRUE(finishes(speech, finished, 2));
  waitUntil([] { return false; }, 300);
  EXPECT_EQ(finished.count(), 2);
}

TEST_F(SpeechTest, OneSynthesizerSpeaksAtATime) {
  SpeechSynthesizer first, second;
  QSignalSpy firstFinished(&first, &SpeechSynthesizer::finished);
  QSignalSpy secondFinished(&second, &SpeechSynthesizer::finished);
  first.speak(longText(), "en");
  waitUntil([] { return false; }, 300);
  second.speak(QStringLiteral("Second document."), "en");
  EXPECT_EQ(firstFinished.count(), 1);
  EXPECT_FALSE(first.isSpeaking());
  ASSERT_TRUE(finishes(second, secondFinished));
  EXPECT_EQ(firstFinished.count(), 1);
}

}  // namespace

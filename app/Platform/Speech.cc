#include "Platform/Speech.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextBoundaryFinder>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>
#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace tessary::platform {

// The text is handed to the engine one sentence at a time. Pausing stops the sentence being
// spoken and resuming speaks it again from its start: the speech service's own pause holds the
// speech of every program on the desktop, a screen reader's too, and outlasts the utterance.
//
// The engine reports its state asynchronously and, after a stop, may still report the end of
// the sentence it was told to drop. A sentence's end therefore counts only once the engine has
// reported that sentence begun.
//
// Connecting to the speech service takes seconds (it lists every voice), so one engine serves
// the whole program, made on a thread of its own the first time a synthesizer is made; what is
// asked before it is ready waits for it. It speaks for one synthesizer at a time.
struct SpeechSynthesizer::State {
  bool active = false;   // speak() called, finished() not yet emitted
  bool started = false;  // the engine has begun the current sentence
  bool paused = false;
  QString text;
  QString language;
  bool waitingForEngine = false;  // speak() came before the engine was ready
  qsizetype sentenceStart = 0;    // of the sentence being spoken, in `text`
  qsizetype sentenceEnd = 0;
  quint64 utterance = 0;  // counts speak() calls
  QMetaObject::Connection engineState;
};

namespace {

// "pt-BR", "pt_BR" and "pt" as a locale; nothing for what names no language.
std::optional<QLocale> requestedLocale(const QString& language) {
  QString name = language.trimmed();
  name.replace('-', '_');
  if (name.isEmpty()) return std::nullopt;
  const QLocale locale(name);
  if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
    return std::nullopt;
  }
  return locale;
}

bool namesTerritory(const QString& language) {
  return language.contains('-') || language.contains('_');
}

// The installed locale with a voice for the language: its own territory's when there is one,
// else another of the same language (a German voice for Austrian German).
std::optional<QLocale> voiceLocaleFor(const QTextToSpeech& engine, const QString& language) {
  const std::optional<QLocale> wanted = requestedLocale(language);
  if (!wanted) return std::nullopt;
  std::optional<QLocale> sameLanguage;
  for (const QLocale& available : engine.availableLocales()) {
    if (available.language() != wanted->language()) continue;
    if (!namesTerritory(language) || available.territory() == wanted->territory()) return available;
    if (!sameLanguage) sameLanguage = available;
  }
  return sameLanguage;
}

// A sentence longer than this is spoken in parts that end between words.
constexpr qsizetype kLongestPart = 600;

// The end of the part of `text` that starts at `start`: its sentence's end, or a word's end
// within kLongestPart. Looks only at a window of the text, so that reading a long document
// costs no more per sentence than a short one.
qsizetype partEnd(const QString& text, qsizetype start) {
  const qsizetype window = std::min<qsizetype>(text.size() - start, kLongestPart);
  if (window <= 0) return text.size();
  const QStringView view = QStringView(text).mid(start, window);
  QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, view.data(), view.size());
  sentences.setPosition(0);
  const qsizetype sentenceEnd = sentences.toNextBoundary();
  if (sentenceEnd > 0 && (sentenceEnd < window || start + window == text.size())) {
    return start + sentenceEnd;
  }
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, view.data(), view.size());
  words.setPosition(window);
  const qsizetype wordEnd = words.toPreviousBoundary();
  qsizetype end = wordEnd > 0 ? wordEnd : window;
  if (end < window && view[end].isLowSurrogate()) --end;  // one word of 600 letters: cut anyway
  return start + end;
}

struct SharedEngine {
  QTextToSpeech* engine = nullptr;
  QLocale defaultLocale;
  QVoice defaultVoice;
};

// The synthesizer whose utterance is under way, also while it waits for the engine.
QPointer<SpeechSynthesizer>& speakingNow() {
  static QPointer<SpeechSynthesizer> current;
  return current;
}

std::shared_future<SharedEngine*>& engineFuture() {
  static std::shared_future<SharedEngine*> future;
  return future;
}

// Set once the application object has gone; a thread still making the engine then stops.
std::atomic<bool>& applicationEnded() {
  static std::atomic<bool> ended{false};
  return ended;
}

SharedEngine*& madeEngine() {
  static SharedEngine* made = nullptr;
  return made;
}

// Starts making the engine unless that has begun; `ready` runs on the main thread once it is.
void whenEngineReady(QObject* receiver, std::function<void(SharedEngine&)> ready) {
  static QList<std::pair<QPointer<QObject>, std::function<void(SharedEngine&)>>> waiting;
  if (applicationEnded().load()) return;
  if (SharedEngine* made = madeEngine()) {
    ready(*made);
    return;
  }
  if (!QCoreApplication::instance()) return;  // the application has gone, and the engine with it
  waiting.append({receiver, std::move(ready)});
  if (engineFuture().valid()) return;

  auto promise = std::make_shared<std::promise<SharedEngine*>>();
  engineFuture() = promise->get_future().share();
  // The program ends without closing the connection to the speech service, and without waiting
  // for a thread still opening it: both wait on the service, which may never answer (closing
  // joins the service library's own thread), and the program must end all the same. The
  // system closes the connection with the process.
  qAddPostRoutine([] {
    applicationEnded().store(true);
    waiting.clear();
  });
  QThread* mainThread = QCoreApplication::instance()->thread();
  std::thread([promise, mainThread] {
    auto* shared = new SharedEngine;
    shared->engine = new QTextToSpeech;
    shared->defaultLocale = shared->engine->locale();
    shared->defaultVoice = shared->engine->voice();
    if (applicationEnded().load()) return;
    shared->engine->moveToThread(mainThread);
    promise->set_value(shared);
    QMetaObject::invokeMethod(
        shared->engine,
        [shared] {
          madeEngine() = shared;
          for (auto& [receiver, ready] : std::exchange(waiting, {})) {
            if (receiver) ready(*shared);
          }
        },
        Qt::QueuedConnection);
  }).detach();
}

// The engine, waiting for it to be made when it is not yet; nothing once the application has
// gone. Main thread.
SharedEngine* engineNow() {
  if (applicationEnded().load()) return nullptr;
  if (SharedEngine* made = madeEngine()) return made;
  whenEngineReady(nullptr, [](SharedEngine&) {});
  return engineFuture().valid() ? engineFuture().get() : nullptr;
}

}  // namespace

SpeechSynthesizer::SpeechSynthesizer(QObject* parent)
    : QObject(parent), state_(std::make_unique<State>()) {
  whenEngineReady(this, [this](SharedEngine& shared) {
    state_->engineState = connect(shared.engine, &QTextToSpeech::stateChanged, this,
                                  [this](QTextToSpeech::State now) {
                                    if (speakingNow() == this) engineStateChanged(int(now));
                                  });
    if (state_->waitingForEngine) {
      state_->waitingForEngine = false;
      startUtterance();
    }
  });
}

SpeechSynthesizer::~SpeechSynthesizer() {
  const QSignalBlocker quiet(this);
  stop();
}

bool SpeechSynthesizer::hasVoice(const QString& language) const {
  const SharedEngine* shared = engineNow();
  return shared && voiceLocaleFor(*shared->engine, language).has_value();
}

void SpeechSynthesizer::speak(const QString& text, const QString& language) {
  stop();
  if (speakingNow() && speakingNow() != this) speakingNow()->stop();
  speakingNow() = this;
  State& state = *state_;
  state.active = true;
  state.paused = false;
  state.text = text;
  state.language = language;
  state.sentenceStart = state.sentenceEnd = 0;
  ++state.utterance;
  if (!state.engineState) {
    state.waitingForEngine = true;
    return;
  }
  startUtterance();
}

// Takes the engine over, in the utterance's voice, and starts on the first sentence.
void SpeechSynthesizer::startUtterance() {
  State& state = *state_;
  if (!state.active) return;
  SharedEngine* shared = engineNow();
  if (!shared) return;
  if (std::optional<QLocale> locale = voiceLocaleFor(*shared->engine, state.language)) {
    shared->engine->setLocale(*locale);
  } else {
    shared->engine->setLocale(shared->defaultLocale);
    shared->engine->setVoice(shared->defaultVoice);
  }
  if (!state.paused) speakNextSentence();
}

void SpeechSynthesizer::engineStateChanged(int now) {
  State& state = *state_;
  if (!state.active || state.paused) return;
  switch (QTextToSpeech::State(now)) {
    case QTextToSpeech::Speaking:
      state.started = true;
      break;
    case QTextToSpeech::Ready:
      if (state.started) speakNextSentence();
      break;
    case QTextToSpeech::Error:
      end();
      break;
    case QTextToSpeech::Paused:
      break;
  }
}

// Hands the sentence after the current one to the engine, skipping those with nothing to say,
// or ends the utterance after the last.
void SpeechSynthesizer::speakNextSentence() {
  State& state = *state_;
  for (;;) {
    if (state.sentenceEnd >= state.text.size()) {
      // The engine reports nothing for text without words; end from the event loop, as the
      // engine would.
      const quint64 utterance = state.utterance;
      QMetaObject::invokeMethod(
          this,
          [this, utterance] {
            if (state_->active && state_->utterance == utterance) end();
          },
          Qt::QueuedConnection);
      state.started = false;
      state.text.clear();
      state.sentenceStart = state.sentenceEnd = 0;
      return;
    }
    state.sentenceStart = state.sentenceEnd;
    state.sentenceEnd = partEnd(state.text, state.sentenceStart);
    if (!QStringView(state.text)
             .mid(state.sentenceStart, state.sentenceEnd - state.sentenceStart)
             .trimmed()
             .isEmpty()) {
      break;
    }
  }
  speakCurrentSentence();
}

void SpeechSynthesizer::speakCurrentSentence() {
  State& state = *state_;
  state.started = false;
  if (SharedEngine* shared = engineNow()) {
    shared->engine->say(
        state.text.mid(state.sentenceStart, state.sentenceEnd - state.sentenceStart));
  }
}

void SpeechSynthesizer::end() {
  State& state = *state_;
  if (!state.active) return;
  state.active = state.started = state.paused = state.waitingForEngine = false;
  state.text.clear();
  if (speakingNow() == this) speakingNow() = nullptr;
  emit finished();
}

void SpeechSynthesizer::pause() {
  State& state = *state_;
  if (!state.active || state.paused) return;
  state.paused = true;
  state.started = false;
  if (SharedEngine* shared = state.waitingForEngine ? nullptr : engineNow()) shared->engine->stop();
}

void SpeechSynthesizer::resume() {
  State& state = *state_;
  if (!state.active || !state.paused) return;
  state.paused = false;
  if (state.waitingForEngine) return;  // starts when the engine is ready
  if (state.text.isEmpty()) {
    end();  // paused after the last sentence
    return;
  }
  if (state.sentenceEnd == 0) {
    speakNextSentence();
  } else {
    speakCurrentSentence();
  }
}

void SpeechSynthesizer::stop() {
  State& state = *state_;
  if (!state.active) return;
  if (!state.paused && !state.waitingForEngine) {
    if (SharedEngine* shared = engineNow()) shared->engine->stop();
  }
  end();
}

bool SpeechSynthesizer::isSpeaking() const { return state_->active; }

bool SpeechSynthesizer::isPaused() const { return state_->paused; }

}  // namespace tessary::platform

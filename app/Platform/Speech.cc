#include "Platform/Speech.h"

#include <QLocale>
#include <QSignalBlocker>
#include <QTextToSpeech>
#include <QVoice>
#include <optional>

namespace tessary::platform {

// The engine reports its state asynchronously and, after a stop, may still report the end of
// the utterance it was told to drop. An utterance therefore counts as under way from speak()
// until finished() has been emitted for it, and an end is taken as its own only once the engine
// has reported it speaking.
struct SpeechSynthesizer::State {
  QTextToSpeech* engine = nullptr;
  QLocale defaultLocale;
  QVoice defaultVoice;
  bool active = false;   // speak() called, finished() not yet emitted
  bool started = false;  // the engine has begun this utterance
  bool paused = false;
  quint64 utterance = 0;  // counts speak() calls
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

}  // namespace

SpeechSynthesizer::SpeechSynthesizer(QObject* parent)
    : QObject(parent), state_(std::make_unique<State>()) {
  state_->engine = new QTextToSpeech(this);
  state_->defaultLocale = state_->engine->locale();
  state_->defaultVoice = state_->engine->voice();
  connect(state_->engine, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State now) {
    State& state = *state_;
    if (!state.active) return;
    switch (now) {
      case QTextToSpeech::Speaking:
        state.started = true;
        break;
      case QTextToSpeech::Ready:
        if (!state.started) break;  // the end of an utterance stopped earlier
        [[fallthrough]];
      case QTextToSpeech::Error:
        state.active = state.started = state.paused = false;
        emit finished();
        break;
      case QTextToSpeech::Paused:
        break;
    }
  });
}

SpeechSynthesizer::~SpeechSynthesizer() {
  const QSignalBlocker quiet(this);
  stop();
}

bool SpeechSynthesizer::hasVoice(const QString& language) const {
  return voiceLocaleFor(*state_->engine, language).has_value();
}

void SpeechSynthesizer::speak(const QString& text, const QString& language) {
  stop();
  State& state = *state_;
  if (std::optional<QLocale> locale = voiceLocaleFor(*state.engine, language)) {
    state.engine->setLocale(*locale);
  } else {
    state.engine->setLocale(state.defaultLocale);
    state.engine->setVoice(state.defaultVoice);
  }
  state.active = true;
  state.started = state.paused = false;
  const quint64 utterance = ++state.utterance;
  if (text.trimmed().isEmpty()) {
    // The engine says nothing and reports nothing for it; end it as it would.
    QMetaObject::invokeMethod(
        this,
        [this, utterance] {
          if (!state_->active || state_->utterance != utterance) return;
          state_->active = false;
          emit finished();
        },
        Qt::QueuedConnection);
    return;
  }
  state.engine->say(text);
}

void SpeechSynthesizer::pause() {
  if (!state_->active || state_->paused) return;
  // The speech service stops at its next index mark, which it places between sentences.
  state_->engine->pause();
  state_->paused = true;
}

void SpeechSynthesizer::resume() {
  if (!state_->active || !state_->paused) return;
  state_->engine->resume();
  state_->paused = false;
}

void SpeechSynthesizer::stop() {
  State& state = *state_;
  if (!state.active) return;
  // The service's pause holds every later utterance too until it is resumed, cancelled or not.
  if (state.paused) state.engine->resume();
  state.active = state.started = state.paused = false;
  state.engine->stop();
  emit finished();
}

bool SpeechSynthesizer::isSpeaking() const { return state_->active; }

bool SpeechSynthesizer::isPaused() const { return state_->paused; }

}  // namespace tessary::platform

// Reading text aloud with the desktop's speech service.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace tessary::platform {

class SpeechSynthesizer : public QObject {
  Q_OBJECT
 public:
  explicit SpeechSynthesizer(QObject* parent = nullptr);
  ~SpeechSynthesizer() override;

  // Whether a voice for the language ("de", "pt-BR", "de_DE") is installed.
  bool hasVoice(const QString& language) const;
  // Speaks `text` in the language's voice when there is one, else the default voice; what is
  // being spoken is stopped first.
  void speak(const QString& text, const QString& language);
  // Stops at once; resume() speaks the interrupted sentence again from its start.
  void pause();
  void resume();
  void stop();
  bool isSpeaking() const;
  bool isPaused() const;

 signals:
  // The utterance ended, by reaching its end or by stop().
  void finished();

 private:
  void startUtterance();
  void engineStateChanged(int state);
  void speakNextSentence();
  void speakCurrentSentence();
  void end();

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tessary::platform

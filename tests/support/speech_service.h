// A speech service of the test's own: speech-dispatcher with espeak-ng, spawned on demand in a
// fresh home and runtime folder, writing its audio to a null output. Make one before the first
// speech object of the process and keep it until the last one is gone.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <optional>

class PrivateSpeechService {
 public:
  PrivateSpeechService();
  // Ends the speech service that was spawned for it and puts the environment back.
  ~PrivateSpeechService();
  PrivateSpeechService(const PrivateSpeechService&) = delete;
  PrivateSpeechService& operator=(const PrivateSpeechService&) = delete;

  // The folder that stands in for the user's home.
  QString home() const;

 private:
  QTemporaryDir root_;
  std::map<QByteArray, std::optional<QByteArray>> savedEnvironment_;
};

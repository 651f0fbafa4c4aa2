// A speech service of the test's own: speech-dispatcher with espeak-ng, spawned on demand in a
// fresh home and runtime folder, writing its audio to a null output.
//
// The program's speech engine is made once and kept until the application object goes, so the
// service has to be in place before the first speech object is made and stay to the end: call
// usePrivateSpeechService() first, in every test that speaks (it sets up once per process).
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <optional>

void usePrivateSpeechService();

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

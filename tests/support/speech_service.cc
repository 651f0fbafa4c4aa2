#include "speech_service.h"

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

void writeFile(const QString& path, const QByteArray& contents) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(contents);
}

}  // namespace

PrivateSpeechService::PrivateSpeechService() {
  const QString home = root_.path() + "/home";
  const QString runtime = root_.path() + "/run";
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The service reads its user configuration in place of the system's: espeak-ng alone, sound
  // through libao, whose own configuration sends it nowhere. An orphaned service ends itself.
  writeFile(home + "/.config/speech-dispatcher/speechd.conf",
            "LogLevel 1\n"
            "Timeout 5\n"
            "AudioOutputMethod \"libao\"\n"
            "DefaultModule espeak-ng\n"
            "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n");
  writeFile(home + "/.libao", "default_driver=null\n");

  const std::map<QByteArray, std::optional<QByteArray>> environment = {
      {"HOME", QFile::encodeName(home)},
      {"XDG_RUNTIME_DIR", QFile::encodeName(runtime)},
      {"XDG_CONFIG_HOME", QFile::encodeName(home + "/.config")},
      {"XDG_DATA_HOME", QFile::encodeName(home + "/.local/share")},
      {"XDG_CACHE_HOME", QFile::encodeName(home + "/.cache")},
      {"SPEECHD_ADDRESS", std::nullopt},
      {"SPEECHD_CMD", std::nullopt},
  };
  for (const auto& [name, value] : environment) {
    savedEnvironment_[name] = qEnvironmentVariableIsSet(name.constData())
                                  ? std::optional(qgetenv(name.constData()))
                                  : std::nullopt;
    if (value) {
      qputenv(name.constData(), *value);
    } else {
      qunsetenv(name.constData());
    }
  }
}

PrivateSpeechService::~PrivateSpeechService() {
  const QDir pids(root_.path() + "/run/speech-dispatcher/pid");
  for (const QFileInfo& entry : pids.entryInfoList({"*.pid"}, QDir::Files)) {
    QFile pidFile(entry.absoluteFilePath());
    if (!pidFile.open(QIODevice::ReadOnly)) continue;
    bool ok = false;
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toInt(&ok));
    if (ok && pid > 0) {
      ::kill(pid, SIGTERM);
      // It removes its pid file on the way out; give it a moment before its folder goes.
      for (int i = 0; i < 50 && QFile::exists(pidFile.fileName()); ++i) QThread::msleep(20);
    }
  }
  for (const auto& [name, value] : savedEnvironment_) {
    if (value) {
      qputenv(name.constData(), *value);
    } else {
      qunsetenv(name.constData());
    }
  }
}

void usePrivateSpeechService() {
  // Ended at exit, after the application object and with it the engine.
  static PrivateSpeechService service;
}

QString PrivateSpeechService::home() const { return root_.path() + "/home"; }

#if defined(__SANITIZE_ADDRESS__)
// The speech client library reads the service's list of voices (some two thousand lines) with
// strstr over the rest of the list, which the sanitizer's check of every call makes quadratic:
// minutes for one connection. The variables of ASAN_OPTIONS still apply on top of this.
extern "C" const char* __asan_default_options() { return "intercept_strstr=0"; }
#endif

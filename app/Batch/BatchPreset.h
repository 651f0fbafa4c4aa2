// Presets: named chains of batch steps, and the one store that keeps them in the settings.
//
// The store keeps the list as one JSON document under a fixed key. Stored entries it cannot
// read (written by a later version, or damaged) are kept as they were and written back with
// every save, so a save never destroys what it did not understand.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <memory>
#include <optional>

#include "Batch/BatchTool.h"

class QSettings;

namespace tessary {

struct BatchPreset {
  QUuid id = QUuid::createUuid();
  QString name;
  QList<BatchStep> steps;

  // Some step protects its output.
  bool requiresPassword() const;
  // The first step's text, or the default text when there is no step.
  QString watermarkText() const;
  // What outputs get appended to their base name: one step's own suffix, else "-" and the slug
  // of the name, else the generic "processed" suffix.
  QString suffix() const;
  // A copy whose protect steps carry `password`.
  BatchPreset withPassword(const QString& password) const;

  // Lower-case ASCII letters and digits of the folded name, runs of anything else as one "-".
  static QString slug(const QString& name);

  friend bool operator==(const BatchPreset&, const BatchPreset&) = default;

  QJsonObject toJson() const;
  // Nothing when the object cannot be read as a preset.
  static std::optional<BatchPreset> fromJson(const QJsonValue& value);
};

size_t qHash(const BatchPreset& preset, size_t seed = 0);

// Main thread only.
class PresetStore : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* defaultsKey = "tessary.redorivi.batchPresets";
  // Where stored bytes that were not a list of presets at all are put aside before the first
  // save replaces them.
  static constexpr const char* unreadableKey = "tessary.redorivi.batchPresets.unreadable";

  // Reads the list from `settings`, which the store keeps.
  explicit PresetStore(std::unique_ptr<QSettings> settings, QObject* parent = nullptr);
  ~PresetStore() override;

  // The store in the user's settings file.
  static PresetStore& shared();

  // In the order they were first saved.
  const QList<BatchPreset>& presets() const { return presets_; }
  std::optional<BatchPreset> preset(const QUuid& id) const;

  // Replaces the preset with the same identifier in place, or appends it; writes the list and
  // then signals presetDidChange. Returns `preset`.
  BatchPreset save(const BatchPreset& preset);
  // Removes every preset with that identifier, writes the list, signals presetDidChange.
  void remove(const BatchPreset& preset);

  // `basedOn` trimmed (the untitled name when empty), or with " 2" … " 99" when taken.
  QString availableName(const QString& basedOn) const;

 signals:
  // After a save or removal has been written: the watched folders restart what uses it.
  void presetDidChange(const QUuid& id);
  // The list changed.
  void changed();

 private:
  void load();
  void persist();

  std::unique_ptr<QSettings> settings_;
  QList<BatchPreset> presets_;
  // Stored entries that could not be read, written back after the presets.
  QJsonArray unreadable_;
  // The stored value was no list of presets: put it aside before the next write.
  std::optional<QByteArray> unreadableDocument_;
};

}  // namespace tessary

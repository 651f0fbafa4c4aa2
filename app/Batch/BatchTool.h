// The operations a batch step can apply, and one configured step.
//
// A step carries the options of every tool, so that switching its tool and back restores what
// was set; only the options of its own tool take part in processing. Its stored form is a JSON
// object that never holds the password.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>
#include <cstdint>
#include <optional>

namespace tessary {

// In the order the step's tool picker lists them.
enum class BatchTool {
  compress,
  rotate,
  stripMetadata,
  watermark,
  pageNumbers,
  protect,
  sanitize,
  removeAnnotations,
  flatten,
  nUp,
  scalePages,
};

class BatchTools {
 public:
  BatchTools() = delete;

  static const QList<BatchTool>& all();
  // The stored identifier ("pdf-info" for the metadata step), compared case-sensitively.
  static QString rawValue(BatchTool tool);
  static std::optional<BatchTool> fromRawValue(const QString& raw);
  static const char* titleKey(BatchTool tool);
  static const char* suffixKey(BatchTool tool);
  // Looked up on every call, so they follow a change of the interface language.
  static QString title(BatchTool tool);
  static QString suffix(BatchTool tool);
};

struct BatchStep {
  // A new identifier, `tool` and every option at its default.
  explicit BatchStep(BatchTool tool);

  QUuid id;
  BatchTool tool;
  int32_t rotationAngle = 90;
  QString watermarkText;
  // Filled only for the length of a run; never stored.
  QString password;
  bool keepAttachments = true;
  bool removeComments = true;
  bool removeMarks = true;
  bool removeStamps = false;
  bool removeLinks = false;
  bool flattenForms = true;
  bool flattenAnnotations = true;
  uint32_t nUpLayout = 2;
  // An engine page-size preset ("a4"), any letter case; empty matches the first page.
  QString pageSize;
  bool stretch = false;

  friend bool operator==(const BatchStep&, const BatchStep&) = default;

  // Every option but the password.
  QJsonObject toJson() const;
  // Nothing when "tool" is missing or unknown, a value has the wrong type or is out of range.
  static std::optional<BatchStep> fromJson(const QJsonValue& value);
};

size_t qHash(const BatchStep& step, size_t seed = 0);

// The "id" of a stored object: a null identifier when absent or null, nothing when it is not
// a UUID in the 36-character form.
std::optional<QUuid> readId(const QJsonObject& object);

}  // namespace tessary

/*
 * Ties each batch tool to its stored identifier and its localization keys, and converts configured
 * steps to and from JSON. One table, kTools, serves the lookups in both directions: by position
 * for a tool, by search for an identifier. BatchStep::fromJson() starts from a default step and
 * lets small typed readers overwrite the fields whose keys are present, so older or shorter
 * objects still load, while one bad value rejects the whole step. The hash at the end covers the
 * same fields as the step's equality.
 */
#include "Batch/BatchTool.h"

#include <QHash>
#include <QJsonDocument>
#include <cmath>
#include <limits>

#include "Localization/L10n.h"

namespace tessary {

namespace {

struct ToolEntry {
  BatchTool tool;
  // Written by toJson() and matched by fromJson(): changing one makes steps stored under the
  // former identifier fail to load.
  const char* raw;
  const char* titleKey;
  const char* suffixKey;
};

// In the order of the enumeration.
constexpr ToolEntry kTools[] = {
    {BatchTool::compress, "compress", LKey("tool.compress.title"),
     LKey("service.suffix.compressed")},
    {BatchTool::rotate, "rotate", LKey("tool.rotate.title"), LKey("suffix.rotated")},
    {BatchTool::stripMetadata, "pdf-info", LKey("pdfInfo.cta"), LKey("suffix.noMetadata")},
    {BatchTool::watermark, "watermark", LKey("tool.watermark.title"), LKey("suffix.watermark")},
    {BatchTool::pageNumbers, "page-numbers", LKey("tool.page-numbers.title"),
     LKey("suffix.numbered")},
    {BatchTool::protect, "protect", LKey("tool.protect.title"), LKey("suffix.protected")},
    {BatchTool::sanitize, "sanitize", LKey("tool.sanitize.title"), LKey("suffix.sanitized")},
    {BatchTool::removeAnnotations, "remove-annotations", LKey("tool.remove-annotations.title"),
     LKey("suffix.noAnnotations")},
    {BatchTool::flatten, "flatten", LKey("tool.flatten.title"), LKey("suffix.flattened")},
    {BatchTool::nUp, "n-up", LKey("tool.n-up.title"), LKey("suffix.nUp")},
    {BatchTool::scalePages, "scale-pages", LKey("tool.scale-pages.title"), LKey("suffix.resized")},
};

// The enumerator's value is the row number, so a tool added or moved in the enumeration needs the
// same change in kTools. For example nUp has value 9 and must be the tenth row.
const ToolEntry& entryOf(BatchTool tool) { return kTools[static_cast<int>(tool)]; }

QString defaultWatermarkText() { return L("watermark.defaultText"); }

// Each reader leaves `out` alone when the key is absent or null, and fails on a value of
// another type or out of the field's range.
bool readBool(const QJsonObject& object, const char* key, bool& out) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined() || value.isNull()) return true;
  if (!value.isBool()) return false;
  out = value.toBool();
  return true;
}

bool readString(const QJsonObject& object, const char* key, QString& out) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined() || value.isNull()) return true;
  if (!value.isString()) return false;
  out = value.toString();
  return true;
}

template <typename Integer>
bool readInteger(const QJsonObject& object, const char* key, Integer& out) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined() || value.isNull()) return true;
  if (!value.isDouble()) return false;
  const double number = value.toDouble();
  // JSON numbers arrive as doubles, so 90 and 90.0 are the same and pass, while 90.5 is refused
  // rather than rounded.
  if (!std::isfinite(number) || std::trunc(number) != number) return false;
  // The range is checked before the cast because converting an out-of-range double to an integer
  // is undefined behaviour. For uint32_t, -1 fails and 3000000000 passes; for int32_t the latter
  // fails. The comparison is exact for these 32-bit types, whose limits a double holds precisely;
  // the maximum of a 64-bit type would be rounded up.
  if (number < double(std::numeric_limits<Integer>::min()) ||
      number > double(std::numeric_limits<Integer>::max())) {
    return false;
  }
  out = static_cast<Integer>(number);
  return true;
}

}  // namespace

std::optional<QUuid> readId(const QJsonObject& object) {
  const QJsonValue value = object.value(QLatin1String("id"));
  // Three outcomes are kept apart: a null identifier means none was stored and the caller may
  // choose one, an empty optional means the stored value is bad.
  if (value.isUndefined() || value.isNull()) return QUuid();
  if (!value.isString()) return std::nullopt;
  // Only the bare 36-character form, in either case.
  const QString text = value.toString();
  // QUuid::fromString() also accepts the form in braces, which is 38 characters long, so the
  // length is tested first. Text that does not parse comes back null and is refused below instead
  // of passing for an absent identifier.
  const QUuid id = text.size() == 36 ? QUuid::fromString(text) : QUuid();
  if (id.isNull()) return std::nullopt;
  return id;
}

const QList<BatchTool>& BatchTools::all() {
  static const QList<BatchTool> tools = [] {
    QList<BatchTool> list;
    for (const ToolEntry& entry : kTools) list.append(entry.tool);
    return list;
  }();
  return tools;
}

QString BatchTools::rawValue(BatchTool tool) { return QString::fromLatin1(entryOf(tool).raw); }

std::optional<BatchTool> BatchTools::fromRawValue(const QString& raw) {
  for (const ToolEntry& entry : kTools) {
    if (raw == QLatin1String(entry.raw)) return entry.tool;
  }
  return std::nullopt;
}

const char* BatchTools::titleKey(BatchTool tool) { return entryOf(tool).titleKey; }
const char* BatchTools::suffixKey(BatchTool tool) { return entryOf(tool).suffixKey; }
QString BatchTools::title(BatchTool tool) { return L(titleKey(tool)); }
QString BatchTools::suffix(BatchTool tool) { return L(suffixKey(tool)); }

// The default watermark text is looked up once, here, and then stays with the step even if the
// interface language changes. Since each new step gets its own identifier, which equality
// compares, two fresh steps for the same tool are not equal.
BatchStep::BatchStep(BatchTool tool)
    : id(QUuid::createUuid()), tool(tool), watermarkText(defaultWatermarkText()) {}

QJsonObject BatchStep::toJson() const {
  QJsonObject object;
  // The bare form without braces is the one readId() accepts.
  object.insert("id", id.toString(QUuid::WithoutBraces).toUpper());
  object.insert("tool", BatchTools::rawValue(tool));
  object.insert("rotationAngle", rotationAngle);
  object.insert("watermarkText", watermarkText);
  object.insert("keepAttachments", keepAttachments);
  object.insert("removeComments", removeComments);
  object.insert("removeMarks", removeMarks);
  object.insert("removeStamps", removeStamps);
  object.insert("removeLinks", removeLinks);
  object.insert("flattenForms", flattenForms);
  object.insert("flattenAnnotations", flattenAnnotations);
  // QJsonValue has no constructor for unsigned integers, and the conversion would be ambiguous;
  // qint64 holds every uint32_t value.
  object.insert("nUpLayout", qint64(nUpLayout));
  object.insert("pageSize", pageSize);
  object.insert("stretch", stretch);
  return object;
}

std::optional<BatchStep> BatchStep::fromJson(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  const QJsonValue toolValue = object.value("tool");
  if (!toolValue.isString()) return std::nullopt;
  const std::optional<BatchTool> tool = BatchTools::fromRawValue(toolValue.toString());
  if (!tool) return std::nullopt;

  // Begins with the defaults, which remain for absent keys: {"tool":"rotate"} gives a step with
  // angle 90 and a new identifier. A key renamed in toJson() alone would therefore go unnoticed
  // and load as its default.
  BatchStep step(*tool);
  if (std::optional<QUuid> id = readId(object); !id) {
    return std::nullopt;
  } else if (!id->isNull()) {
    step.id = *id;
  }
  // Stops at the first bad value. Fields read before it may already be changed, but the step is
  // local and is discarded whole.
  const bool read = readInteger(object, "rotationAngle", step.rotationAngle) &&
                    readString(object, "watermarkText", step.watermarkText) &&
                    readBool(object, "keepAttachments", step.keepAttachments) &&
                    readBool(object, "removeComments", step.removeComments) &&
                    readBool(object, "removeMarks", step.removeMarks) &&
                    readBool(object, "removeStamps", step.removeStamps) &&
                    readBool(object, "removeLinks", step.removeLinks) &&
                    readBool(object, "flattenForms", step.flattenForms) &&
                    readBool(object, "flattenAnnotations", step.flattenAnnotations) &&
                    readInteger(object, "nUpLayout", step.nUpLayout) &&
                    readString(object, "pageSize", step.pageSize) &&
                    readBool(object, "stretch", step.stretch);
  if (!read) return std::nullopt;
  return step;
}

size_t qHash(const BatchStep& step, size_t seed) {
  // Takes in the identifier, the password and the options of other tools, as the defaulted
  // operator== does. Equality picks up a new field by itself, whereas this list has to be extended
  // by hand; hashing a field that equality ignored would break hash lookups.
  return qHashMulti(seed, step.id, BatchTools::rawValue(step.tool), step.rotationAngle,
                    step.watermarkText, step.password, step.keepAttachments, step.removeComments,
                    step.removeMarks, step.removeStamps, step.removeLinks, step.flattenForms,
                    step.flattenAnnotations, step.nUpLayout, step.pageSize, step.stretch);
}

}  // namespace tessary

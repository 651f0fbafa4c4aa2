/*
 * Converts presets to and from JSON, derives the ending of output names from them, and keeps the
 * list in QSettings. load() sorts each stored element into presets_ or, if fromJson() rejects it,
 * into unreadable_; persist() writes both back. save() and remove() change the list in memory,
 * persist it and only then signal, so a receiver finds the new state already written. A stored
 * value that is no JSON array at all is held until the first write, which moves it to another key.
 */
#include "Batch/BatchPreset.h"

#include <QHash>
#include <QJsonDocument>
#include <QSettings>
#include <QTextBoundaryFinder>

#include "Localization/L10n.h"

namespace tessary {

namespace {

constexpr int kLastNameNumber = 99;

QString defaultWatermarkText() { return L("watermark.defaultText"); }

// Case, diacritics and character width folded away.
QString folded(const QString& text) {
  QList<uint> kept;
  // Compatibility decomposition splits "é" into "e" and an accent, which is dropped as a
  // nonspacing mark, and turns full-width "Ａ" into "A". Working on whole code points keeps
  // characters beyond 16 bits from being examined as surrogate halves.
  for (uint code : text.normalized(QString::NormalizationForm_KD).toUcs4()) {
    if (QChar::category(char32_t(code)) != QChar::Mark_NonSpacing) kept.append(code);
  }
  const QString stripped =
      QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
  return stripped.normalized(QString::NormalizationForm_C).toCaseFolded().toLower();
}

// Composed and decomposed forms of "é" are the same name, but case counts: "Report" and "report"
// differ.
bool sameName(const QString& a, const QString& b) {
  return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

}  // namespace

bool BatchPreset::requiresPassword() const {
  return std::any_of(steps.begin(), steps.end(),
                     [](const BatchStep& step) { return step.tool == BatchTool::protect; });
}

QString BatchPreset::watermarkText() const {
  // Reads the first step whatever its tool is, so it need not be a watermark step.
  return steps.isEmpty() ? defaultWatermarkText() : steps.first().watermarkText;
}

QString BatchPreset::suffix() const {
  if (steps.isEmpty()) return QString();
  if (steps.size() == 1) return BatchTools::suffix(steps.first().tool);
  // With two or more steps, the name "Año fiscal 2" gives "-ano-fiscal-2". A name without any
  // ASCII letter or digit after folding has an empty slug and gets the generic suffix.
  const QString nameSlug = slug(name);
  if (nameSlug.isEmpty()) return L("suffix.processed");
  return '-' + nameSlug;
}

BatchPreset BatchPreset::withPassword(const QString& password) const {
  BatchPreset copy = *this;
  for (BatchStep& step : copy.steps) {
    if (step.tool == BatchTool::protect) step.password = password;
  }
  return copy;
}

QString BatchPreset::slug(const QString& name) {
  const QString text = folded(name);
  QString out;
  // A separator is only noted here and written before the next kept character, so the result never
  // ends in "-"; the check on `out` below prevents a leading one. " Q1 -- Report!" becomes
  // "q1-report".
  bool separatorPending = false;
  // Stepping by grapheme drops a character as a whole: a digit with an enclosing keycap mark is
  // longer than one unit and acts as a separator, instead of leaving its digit behind.
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = graphemes.toNextBoundary();
    if (end < 0) end = text.size();
    const QStringView character = QStringView(text).mid(start, end - start);
    const QChar first = character.at(0);
    // The limit of 128 is needed because isLetter() and isDigit() also accept other scripts.
    const bool asciiAlphanumeric =
        character.size() == 1 && first.unicode() < 128 && (first.isLetter() || first.isDigit());
    if (asciiAlphanumeric) {
      if (separatorPending) out.append('-');
      separatorPending = false;
      out.append(character.at(0));
    } else if (!out.isEmpty()) {
      separatorPending = true;
    }
    start = end;
  }
  return out;
}

QJsonObject BatchPreset::toJson() const {
  QJsonObject object;
  object.insert("id", id.toString(QUuid::WithoutBraces).toUpper());
  object.insert("name", name);
  QJsonArray stepArray;
  for (const BatchStep& step : steps) stepArray.append(step.toJson());
  object.insert("steps", stepArray);
  // The single-tool form, for readers that know no chains.
  object.insert("tool",
                BatchTools::rawValue(steps.isEmpty() ? BatchTool::compress : steps.first().tool));
  // A preset without steps is written as compress at 90 with an empty "steps" array, so fromJson()
  // reads it back through the single-tool form.
  object.insert("rotationAngle", steps.isEmpty() ? 90 : steps.first().rotationAngle);
  object.insert("watermarkText", watermarkText());
  return object;
}

std::optional<BatchPreset> BatchPreset::fromJson(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  BatchPreset preset;
  const std::optional<QUuid> id = readId(object);
  if (!id) return std::nullopt;
  // A null identifier leaves the fresh one that `preset` was created with.
  if (!id->isNull()) preset.id = *id;

  const QJsonValue name = object.value("name");
  // A missing or null name leaves the name empty; any other type rejects the preset.
  if (name.isString()) {
    preset.name = name.toString();
  } else if (!name.isUndefined() && !name.isNull()) {
    return std::nullopt;
  }

  const QJsonValue steps = object.value("steps");
  if (!steps.isUndefined() && !steps.isNull() && !steps.isArray()) return std::nullopt;
  if (steps.isArray() && !steps.toArray().isEmpty()) {
    for (const QJsonValue& element : steps.toArray()) {
      std::optional<BatchStep> step = BatchStep::fromJson(element);
      // One unreadable step rejects the whole preset, so a chain never loads with a step silently
      // left out. load() then keeps the original element.
      if (!step) return std::nullopt;
      preset.steps.append(*step);
    }
    return preset;
  }

  // The single-tool form: "tool" with its angle and text.
  QJsonObject single;
  // Only keys that are present are copied, so an absent option reaches BatchStep::fromJson() as
  // absent.
  for (const char* key : {"tool", "rotationAngle", "watermarkText"}) {
    if (object.contains(QLatin1String(key))) single.insert(key, object.value(QLatin1String(key)));
  }
  std::optional<BatchStep> step = BatchStep::fromJson(single);
  if (!step) return std::nullopt;
  preset.steps.append(*step);
  return preset;
}

// Covers the identifier, the name and the steps in order, the same fields operator== compares, so
// equal presets hash alike.
size_t qHash(const BatchPreset& preset, size_t seed) {
  seed = qHashMulti(seed, preset.id, preset.name);
  for (const BatchStep& step : preset.steps) seed = qHash(step, seed);
  return seed;
}

// ---- the store ---------------------------------------------------------------------------

PresetStore::PresetStore(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
  load();
}

PresetStore::~PresetStore() = default;

PresetStore& PresetStore::shared() {
  // Never destroyed, and no write waits for its destructor, since persist() syncs each time.
  static PresetStore* store = new PresetStore(std::make_unique<QSettings>("Tessary", "Tessary"));
  return *store;
}

std::optional<BatchPreset> PresetStore::preset(const QUuid& id) const {
  for (const BatchPreset& preset : presets_) {
    if (preset.id == id) return preset;
  }
  return std::nullopt;
}

BatchPreset PresetStore::save(const BatchPreset& preset) {
  auto found = std::find_if(presets_.begin(), presets_.end(),
                            [&](const BatchPreset& kept) { return kept.id == preset.id; });
  if (found != presets_.end()) {
    *found = preset;
  } else {
    presets_.append(preset);
  }
  persist();
  emit changed();
  emit presetDidChange(preset.id);
  return preset;
}

void PresetStore::remove(const BatchPreset& preset) {
  // Copied first because `preset` may refer to an element of presets_, which the removal destroys.
  // The signals below are sent even if nothing matched.
  const QUuid id = preset.id;
  presets_.removeIf([&](const BatchPreset& kept) { return kept.id == id; });
  persist();
  emit changed();
  emit presetDidChange(id);
}

QString PresetStore::availableName(const QString& basedOn) const {
  QString base = basedOn.trimmed();
  if (base.isEmpty()) base = L("preset.untitled");
  auto taken = [this](const QString& candidate) {
    return std::any_of(presets_.begin(), presets_.end(),
                       [&](const BatchPreset& preset) { return sameName(preset.name, candidate); });
  };
  if (!taken(base)) return base;
  // With "Report" and "Report 2" taken, the result is "Report 3". A number already in the name is
  // not counted up: a taken "Report 2" becomes "Report 2 2".
  for (int n = 2; n <= kLastNameNumber; ++n) {
    const QString candidate = base + ' ' + QString::number(n);
    if (!taken(candidate)) return candidate;
  }
  // With 2 to 99 all taken, the base comes back as it is, so the result can be a name already in
  // use.
  return base;
}

void PresetStore::load() {
  presets_.clear();
  unreadable_ = QJsonArray();
  unreadableDocument_.reset();
  const QVariant stored = settings_->value(QLatin1String(defaultsKey));
  if (!stored.isValid()) return;
  QJsonParseError error;
  // Only a byte array is parsed, the type persist() writes. Any other type yields an empty
  // document and takes the branch below.
  const QJsonDocument document = stored.typeId() == QMetaType::QByteArray
                                     ? QJsonDocument::fromJson(stored.toByteArray(), &error)
                                     : QJsonDocument();
  if (!document.isArray()) {
    // Loading changes nothing in the settings: the old value stays under its key until the first
    // persist().
    unreadableDocument_ = stored.typeId() == QMetaType::QByteArray ? stored.toByteArray()
                                                                   : stored.toString().toUtf8();
    return;
  }
  for (const QJsonValue& element : document.array()) {
    if (std::optional<BatchPreset> preset = BatchPreset::fromJson(element)) {
      presets_.append(*preset);
    } else {
      unreadable_.append(element);
    }
  }
}

void PresetStore::persist() {
  // This must precede the write to defaultsKey below, which replaces the old value.
  if (unreadableDocument_) {
    // Put aside under the first free key, never over an earlier one.
    QString key = QLatin1String(unreadableKey);
    // If the plain key and the one ending in ".2" exist, ".3" is used.
    for (int n = 2; settings_->contains(key); ++n) {
      key = QLatin1String(unreadableKey) + '.' + QString::number(n);
    }
    settings_->setValue(key, *unreadableDocument_);
    // Cleared so that later saves do not put the same bytes aside again.
    unreadableDocument_.reset();
  }
  QJsonArray array;
  for (const BatchPreset& preset : presets_) array.append(preset.toJson());
  // Unreadable entries move behind the presets: a stored A, unreadable, B is written back as A, B,
  // unreadable.
  for (const QJsonValue& element : unreadable_) array.append(element);
  settings_->setValue(QLatin1String(defaultsKey),
                      QJsonDocument(array).toJson(QJsonDocument::Compact));
  // Writes the settings out now, before the callers signal, instead of leaving it to the event
  // loop.
  settings_->sync();
}

}  // namespace tessary

/*
 * Reads every setting into a member once, in the constructor. After that the getters answer from
 * memory, while a setter updates its member and then calls store(), which writes the value and
 * emits changed(). Keys and defaults for both directions come from one table, looked up by
 * enumerator. Form values take a separate path: they go straight to the QSettings object under the
 * caller's own key, bypass the table and are announced by formValueChanged().
 */
#include "AppPreferences.h"

#include <QLocale>
#include <QSettings>
#include <QVariant>
#include <array>

#include "Platform/FilePath.h"

namespace tessary {

namespace {

using Setting = AppPreferences::Setting;

struct SettingEntry {
  Setting setting;
  const char* key;
  QVariant defaultValue;  // null: nothing stored means none
};

const std::array<SettingEntry, 7>& settingTable() {
  // Built on the first call, so no QVariant or QString is made during static initialization. A new
  // setting needs a row and a larger array size: a size without its row compiles, but leaves an
  // entry with a null key.
  static const std::array<SettingEntry, 7> table{{
      {Setting::languageOverride, "app.languageOverride", QVariant()},
      {Setting::appearanceMode, "app.appearanceMode", QStringLiteral("system")},
      {Setting::outputMode, "app.outputMode", QStringLiteral("alwaysAsk")},
      {Setting::outputFolder, "app.outputFolder", QString()},
      {Setting::openResultOnFinish, "app.openResultOnFinish", true},
      {Setting::defaultDisplayMode, "app.defaultDisplayMode",
       int(AppPreferences::DisplayMode::singlePageContinuous)},
      {Setting::defaultDisplaysAsBook, "app.defaultDisplaysAsBook", false},
  }};
  return table;
}

const SettingEntry& entryOf(Setting setting) {
  for (const SettingEntry& entry : settingTable()) {
    if (entry.setting == setting) return entry;
  }
  // Reaching this is undefined behaviour in release builds, so every Setting enumerator must have
  // a row in the table.
  Q_UNREACHABLE();
}

// The texts the enumerations are stored as, in declaration order.
constexpr std::array<const char*, 3> kAppearanceNames{"system", "light", "dark"};
constexpr std::array<const char*, 2> kOutputModeNames{"alwaysAsk", "fixedFolder"};

// The index of the matching name becomes the enumerator, so "dark" at index 2 gives
// AppearanceMode::dark. The match is exact: "Dark" or an unknown text gives the fallback.
template <typename Enum, size_t N>
Enum enumFromText(const QString& text, const std::array<const char*, N>& names, Enum fallback) {
  for (size_t i = 0; i < N; ++i) {
    if (text == QLatin1String(names[i])) return Enum(i);
  }
  return fallback;
}

}  // namespace

AppPreferences::AppPreferences(std::unique_ptr<QSettings> store) : settings_(std::move(store)) {
  auto read = [this](Setting setting) {
    const SettingEntry& entry = entryOf(setting);
    return settings_->value(entry.key, entry.defaultValue);
  };
  const QVariant language = read(Setting::languageOverride);
  // Stored empty text counts as no override, the same rule setLanguageOverride() applies.
  if (!language.isNull() && !language.toString().isEmpty()) languageOverride_ = language.toString();
  appearanceMode_ = enumFromText(read(Setting::appearanceMode).toString(), kAppearanceNames,
                                 AppearanceMode::system);
  outputMode_ =
      enumFromText(read(Setting::outputMode).toString(), kOutputModeNames, OutputMode::alwaysAsk);
  // A folder whose name is not UTF-8 is kept as its bytes (see setOutputFolder).
  const QVariant folder = read(Setting::outputFolder);
  outputFolder_ = folder.typeId() == QMetaType::QByteArray
                      ? platform::pathFromNative(folder.toByteArray())
                      : folder.toString();
  openResultOnFinish_ = read(Setting::openResultOnFinish).toBool();
  // Text that is no number converts to 0, which would pass for singlePage; the flag tells the two
  // apart.
  bool isNumber = false;
  const int mode = read(Setting::defaultDisplayMode).toInt(&isNumber);
  // A stored 7 is out of range and gives the table's default, singlePageContinuous. The upper
  // bound names the last enumerator, so a mode added after it must move the bound too.
  defaultDisplayMode_ =
      isNumber && mode >= 0 && mode <= int(DisplayMode::twoUpContinuous)
          ? DisplayMode(mode)
          : DisplayMode(entryOf(Setting::defaultDisplayMode).defaultValue.toInt());
  defaultDisplaysAsBook_ = read(Setting::defaultDisplaysAsBook).toBool();
}

AppPreferences::~AppPreferences() = default;

AppPreferences& AppPreferences::shared() {
  static AppPreferences preferences(std::make_unique<QSettings>("Tessary", "Tessary"));
  return preferences;
}

const char* AppPreferences::keyOf(Setting setting) { return entryOf(setting).key; }

// A null value removes the key, so the next start reads the table's default again. The setters
// change their member before calling this, so a slot on changed() already gets the new value from
// the getter.
void AppPreferences::store(Setting setting, const QVariant& value) {
  const char* key = keyOf(setting);
  if (value.isNull()) {
    settings_->remove(key);
  } else {
    settings_->setValue(key, value);
  }
  emit changed(setting);
}

void AppPreferences::setLanguageOverride(const std::optional<QString>& code) {
  // An empty code means none, as a missing key does.
  const QString wanted = code.value_or(QString());
  // No override and an empty code compare equal here, so going from one to the other writes and
  // signals nothing.
  if (wanted == languageOverride_.value_or(QString())) return;
  if (wanted.isEmpty()) {
    languageOverride_.reset();
  } else {
    languageOverride_ = wanted;
  }
  store(Setting::languageOverride, wanted.isEmpty() ? QVariant() : QVariant(wanted));
}

QString AppPreferences::effectiveLanguage() const {
  if (languageOverride_) return *languageOverride_;
  // Keeps the part before the underscore: "pt_BR" becomes "pt".
  return QLocale().name().section('_', 0, 0);
}

Qt::LayoutDirection AppPreferences::effectiveLayoutDirection() const {
  return QLocale(effectiveLanguage()).textDirection();
}

void AppPreferences::setAppearanceMode(AppearanceMode mode) {
  if (mode == appearanceMode_) return;
  appearanceMode_ = mode;
  // The enumerator is the array index, so a new mode needs its name at the same position.
  store(Setting::appearanceMode, QString::fromLatin1(kAppearanceNames[size_t(mode)]));
}

void AppPreferences::setOutputMode(OutputMode mode) {
  if (mode == outputMode_) return;
  outputMode_ = mode;
  store(Setting::outputMode, QString::fromLatin1(kOutputModeNames[size_t(mode)]));
}

void AppPreferences::setOutputFolder(const QString& path) {
  if (path == outputFolder_) return;
  outputFolder_ = path;
  // Text where the name is text; its bytes where it is not, which text in the settings would lose.
  const QByteArray native = platform::nativePath(path);
  // Decoding replaces invalid UTF-8, so such a name does not survive the round trip: a lone byte
  // 0xE9 comes back as EF BF BD. That path is stored as bytes, and the constructor recognizes it
  // by the stored type.
  const bool isText = QString::fromUtf8(native).toUtf8() == native;
  store(Setting::outputFolder,
        path.isEmpty() ? QVariant() : (isText ? QVariant(path) : QVariant(native)));
}

void AppPreferences::chooseFixedOutputFolder(const QString& path) {
  // The folder goes first, so a slot reacting to the new output mode already finds the new folder.
  setOutputFolder(path);
  setOutputMode(OutputMode::fixedFolder);
}

void AppPreferences::setOpenResultOnFinish(bool open) {
  // With no comparison, even a value equal to the default gets written under its key, and
  // changed() is emitted on each call.
  openResultOnFinish_ = open;
  store(Setting::openResultOnFinish, open);
}

void AppPreferences::setDefaultDisplayMode(DisplayMode mode) {
  if (mode == defaultDisplayMode_) return;
  defaultDisplayMode_ = mode;
  store(Setting::defaultDisplayMode, int(mode));
}

void AppPreferences::setDefaultDisplaysAsBook(bool asBook) {
  if (asBook == defaultDisplaysAsBook_) return;
  defaultDisplaysAsBook_ = asBook;
  store(Setting::defaultDisplaysAsBook, asBook);
}

QVariant AppPreferences::formValue(const QString& key, const QVariant& fallback) const {
  return settings_->value(key, fallback);
}

void AppPreferences::setFormValue(const QString& key, const QVariant& value) {
  // A key never written is always stored, whatever the value. An equal value stops here, so a form
  // that answers the signal by writing the same value back starts no loop.
  if (settings_->contains(key) && settings_->value(key) == value) return;
  settings_->setValue(key, value);
  emit formValueChanged(key);
}

}  // namespace tessary

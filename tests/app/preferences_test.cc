/*
 * Checks how AppPreferences keeps its settings in an INI file: the defaults, the stored form, the
 * change signal and the handling of bad values. The fixture gives each test its own temporary
 * folder, and every helper goes through the same file path in it. Tests act through the
 * preferences object, then look at the file through a separate QSettings or a second
 * AppPreferences. That way a value that lives only in the first object's memory does not pass for
 * a stored one.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "AppPreferences.h"
#include "Platform/FilePath.h"

using tessary::AppPreferences;
using Setting = AppPreferences::Setting;

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  QString file() const { return folder_.filePath("settings.ini"); }
  // Each call builds a new object over the same file, so calling it again within a test stands for
  // a restart of the program. The preferences object takes ownership of its QSettings.
  std::unique_ptr<AppPreferences> open() const {
    return std::make_unique<AppPreferences>(
        std::make_unique<QSettings>(file(), QSettings::IniFormat));
  }
  // QSettings objects on one file share their pending changes within a process, so this also sees
  // what a still living preferences object has just set. Values read back from INI text may arrive
  // as strings, hence the toInt() where a number is compared.
  QVariant stored(Setting setting) const {
    return QSettings(file(), QSettings::IniFormat).value(AppPreferences::keyOf(setting));
  }
  // Tells a missing key from one that holds the default, which the getters of AppPreferences
  // cannot show.
  bool isStored(Setting setting) const {
    return QSettings(file(), QSettings::IniFormat).contains(AppPreferences::keyOf(setting));
  }

 private:
  QTemporaryDir folder_;
};

// Kept by hand: the loops below cover a new setting only once it is listed here.
const std::vector<Setting> kEverySetting{
    Setting::languageOverride,      Setting::appearanceMode,     Setting::outputMode,
    Setting::outputFolder,          Setting::openResultOnFinish, Setting::defaultDisplayMode,
    Setting::defaultDisplaysAsBook,
};

TEST_F(PreferencesTest, DefaultsWhenNothingIsStored) {
  auto preferences = open();
  EXPECT_EQ(preferences->languageOverride(), std::nullopt);
  EXPECT_EQ(preferences->appearanceMode(), AppPreferences::AppearanceMode::system);
  EXPECT_EQ(preferences->outputMode(), AppPreferences::OutputMode::alwaysAsk);
  EXPECT_EQ(preferences->outputFolder(), QString());
  EXPECT_TRUE(preferences->openResultOnFinish());
  EXPECT_EQ(preferences->defaultDisplayMode(), AppPreferences::DisplayMode::singlePageContinuous);
  EXPECT_FALSE(preferences->defaultDisplaysAsBook());

  std::set<std::string> keys;
  for (Setting setting : kEverySetting) {
    const std::string key = AppPreferences::keyOf(setting);
    // With a start position of 0, rfind can match only at the beginning, so 0 means the prefix is
    // there and npos that it is not.
    EXPECT_EQ(key.rfind("app.", 0), 0u) << key;
    keys.insert(key);
  }
  // The set drops duplicates, so two settings sharing a key would make it smaller than the list.
  EXPECT_EQ(keys.size(), kEverySetting.size());
}

TEST_F(PreferencesTest, EverySettingSurvivesAReopenInItsStoredForm) {
  {
    auto preferences = open();
    preferences->setLanguageOverride(QStringLiteral("ar"));
    preferences->setAppearanceMode(AppPreferences::AppearanceMode::dark);
    // One call sets both the mode and the folder; both are checked below.
    preferences->chooseFixedOutputFolder(QStringLiteral("/srv/results"));
    preferences->setOpenResultOnFinish(false);
    preferences->setDefaultDisplayMode(AppPreferences::DisplayMode::twoUpContinuous);
    preferences->setDefaultDisplaysAsBook(true);
  }
  EXPECT_EQ(stored(Setting::languageOverride), "ar");
  EXPECT_EQ(stored(Setting::appearanceMode), "dark");
  EXPECT_EQ(stored(Setting::outputMode), "fixedFolder");
  // The display mode is stored as a number, unlike the modes above, so renumbering the enum would
  // change the meaning of files already written.
  EXPECT_EQ(stored(Setting::defaultDisplayMode).toInt(), 3);

  auto reopened = open();
  EXPECT_EQ(reopened->languageOverride(), QStringLiteral("ar"));
  EXPECT_EQ(reopened->effectiveLayoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(reopened->appearanceMode(), AppPreferences::AppearanceMode::dark);
  EXPECT_EQ(reopened->outputMode(), AppPreferences::OutputMode::fixedFolder);
  EXPECT_EQ(reopened->outputFolder(), QStringLiteral("/srv/results"));
  EXPECT_FALSE(reopened->openResultOnFinish());
  EXPECT_EQ(reopened->defaultDisplayMode(), AppPreferences::DisplayMode::twoUpContinuous);
  EXPECT_TRUE(reopened->defaultDisplaysAsBook());

  // A folder whose name is not UTF-8 comes back with its own bytes.
  const QString latin = tessary::platform::pathFromNative("/srv/r\xe9sultats");
  reopened->setOutputFolder(latin);
  EXPECT_EQ(open()->outputFolder(), latin);
}

TEST_F(PreferencesTest, OnlyChangesAreStoredAndAnnounced) {
  auto preferences = open();
  std::vector<Setting> announced;
  // Without a receiver object the lambda runs inside the emitting call, so the list can be read
  // right after a setter, with no event loop.
  QObject::connect(preferences.get(), &AppPreferences::changed,
                   [&](Setting setting) { announced.push_back(setting); });

  preferences->setAppearanceMode(AppPreferences::AppearanceMode::system);
  preferences->setOutputMode(AppPreferences::OutputMode::alwaysAsk);
  preferences->setDefaultDisplayMode(AppPreferences::DisplayMode::singlePageContinuous);
  preferences->setDefaultDisplaysAsBook(false);
  preferences->setLanguageOverride(std::nullopt);
  EXPECT_TRUE(announced.empty());
  for (Setting setting : kEverySetting) EXPECT_FALSE(isStored(setting));

  // Whether to open results is stored even when it repeats the default.
  preferences->setOpenResultOnFinish(true);
  EXPECT_TRUE(isStored(Setting::openResultOnFinish));

  preferences->setLanguageOverride(QStringLiteral("es"));
  EXPECT_EQ(preferences->effectiveLayoutDirection(), Qt::LeftToRight);
  EXPECT_TRUE(isStored(Setting::languageOverride));
  preferences->setLanguageOverride(std::nullopt);  // back to the system: the key goes
  EXPECT_FALSE(isStored(Setting::languageOverride));
  // Setting "es" and clearing it announce once each; the five setters that repeated defaults add
  // nothing.
  EXPECT_EQ(announced, (std::vector<Setting>{Setting::openResultOnFinish, Setting::languageOverride,
                                             Setting::languageOverride}));
}

TEST_F(PreferencesTest, UnreadableStoredValuesGiveTheDefaults) {
  {
    // Written past the setters, to plant values they would not produce; the block ends before
    // open() so that the values are in the file.
    QSettings settings(file(), QSettings::IniFormat);
    settings.setValue(AppPreferences::keyOf(Setting::appearanceMode), "purple");
    settings.setValue(AppPreferences::keyOf(Setting::outputMode), "");
    settings.setValue(AppPreferences::keyOf(Setting::defaultDisplayMode), 9);
    settings.setValue(AppPreferences::keyOf(Setting::languageOverride), "");
  }
  auto preferences = open();
  EXPECT_EQ(preferences->appearanceMode(), AppPreferences::AppearanceMode::system);
  EXPECT_EQ(preferences->outputMode(), AppPreferences::OutputMode::alwaysAsk);
  EXPECT_EQ(preferences->defaultDisplayMode(), AppPreferences::DisplayMode::singlePageContinuous);
  EXPECT_EQ(preferences->languageOverride(), std::nullopt);
}

}  // namespace

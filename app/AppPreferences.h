// The user's settings, kept under keys beginning "app.".
//
// Every setting's key and default live in one table (AppPreferences.cc). Values are read once
// when the object is made; a setter stores only a value that differs from the one held, except
// `openResultOnFinish`, which is stored on every assignment.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace tessary {

class AppPreferences : public QObject {
  Q_OBJECT

 public:
  enum class Setting {
    languageOverride,
    appearanceMode,
    outputMode,
    outputFolder,
    openResultOnFinish,
    defaultDisplayMode,
    defaultDisplaysAsBook,
  };
  enum class AppearanceMode { system, light, dark };
  enum class OutputMode { alwaysAsk, fixedFolder };
  // Raw values are stored; keep them when adding modes.
  enum class DisplayMode {
    singlePage = 0,
    singlePageContinuous = 1,
    twoUp = 2,
    twoUpContinuous = 3
  };

  // Reads and writes `store`, which the object keeps.
  explicit AppPreferences(std::unique_ptr<QSettings> store);
  ~AppPreferences() override;

  // The application's preferences in the user's settings file; main thread only.
  static AppPreferences& shared();

  static const char* keyOf(Setting setting);

  // A language code, or nothing to follow the system.
  std::optional<QString> languageOverride() const { return languageOverride_; }
  void setLanguageOverride(const std::optional<QString>& code);
  // The override, else the system's language.
  QString effectiveLanguage() const;
  // Right to left when the effective language is written that way.
  Qt::LayoutDirection effectiveLayoutDirection() const;

  AppearanceMode appearanceMode() const { return appearanceMode_; }
  void setAppearanceMode(AppearanceMode mode);

  OutputMode outputMode() const { return outputMode_; }
  void setOutputMode(OutputMode mode);
  // The folder results go to in fixed-folder mode; empty when none was chosen.
  QString outputFolder() const { return outputFolder_; }
  void setOutputFolder(const QString& path);
  // Makes `path` the fixed output folder and switches to it.
  void chooseFixedOutputFolder(const QString& path);

  bool openResultOnFinish() const { return openResultOnFinish_; }
  void setOpenResultOnFinish(bool open);

  DisplayMode defaultDisplayMode() const { return defaultDisplayMode_; }
  void setDefaultDisplayMode(DisplayMode mode);
  bool defaultDisplaysAsBook() const { return defaultDisplaysAsBook_; }
  void setDefaultDisplaysAsBook(bool asBook);

  // What the tools' option forms keep between uses, each under its own key ("compressImages.dpi"):
  // the same in every window and after a restart. `fallback` when the key was never written.
  QVariant formValue(const QString& key, const QVariant& fallback) const;
  void setFormValue(const QString& key, const QVariant& value);

 signals:
  void changed(tessary::AppPreferences::Setting setting);
  // A form value was written; the forms of other windows show it.
  void formValueChanged(const QString& key);

 private:
  void store(Setting setting, const QVariant& value);

  std::unique_ptr<QSettings> settings_;
  std::optional<QString> languageOverride_;
  AppearanceMode appearanceMode_;
  OutputMode outputMode_;
  QString outputFolder_;
  bool openResultOnFinish_;
  DisplayMode defaultDisplayMode_;
  bool defaultDisplaysAsBook_;
};

}  // namespace tessary

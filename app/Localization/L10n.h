// The interface texts: lookup in the compiled string tables, the in-app language and its live
// change.
//
// A key is an English dotted key ("save.failed") or a Spanish source text used as key
// ("Guardar"). Texts mark their arguments %1, %2, … in the order given; "%%" is a percent
// sign. The first integer argument is the count that chooses the plural form. A later count
// %N chooses forms of its own when the tables hold the phrase "KEY/%N": its forms (chosen by
// that count) then stand in the text's %N, so that "%1 files done · %2" can read "3 files done
// · 1 failed" in every language's grammar.
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <optional>
#include <variant>

namespace tessary {

class AppPreferences;

// Marks a literal as a string-table key that is looked up later, so that the table check
// finds it.
constexpr const char* LKey(const char* key) { return key; }

// One argument of a text: a number (formatted in the interface locale) or a text.
using LArg = std::variant<qlonglong, QString>;

class L10n : public QObject {
  Q_OBJECT

 public:
  struct Language {
    const char* code;
    const char* endonym;
  };
  // The offered interface languages, in menu order.
  static const std::vector<Language>& supportedLanguages();

  // The process-wide instance; lookups are safe from any thread.
  static L10n& shared();

  // Chooses the interface language: a code, or nothing to follow the system. Loads its table,
  // tells the engine the effective language and signals the change when it differs.
  void setLanguageOverride(const std::optional<QString>& code);
  // Applies the preferences' override now and on every later change of it.
  void follow(AppPreferences& preferences);

  std::optional<QString> languageOverride() const;
  // The override, else the first supported system language, else "en".
  QString effectiveLanguage() const;
  QLocale locale() const;

  // The key's text in the effective language, else in English, else the key itself; `count`
  // chooses among plural forms.
  QString text(const char* key, int count = -1) const;
  // As `text`, but nothing when neither the effective language nor English has the key.
  std::optional<QString> textIfAny(const char* key, int count = -1) const;
  // The key's own entry in one language's table, without falling back; nothing when absent.
  static std::optional<QString> entry(const QString& language, const char* key, int count = -1);

  // Fills %1, %2, … of `format` with `args` in one pass; numbers in `locale`. In a
  // right-to-left locale each text argument is isolated (see `isolated`).
  static QString format(const QString& format, std::initializer_list<LArg> args,
                        const QLocale& locale);

 signals:
  // After the effective language changed; every window retranslates itself.
  void languageChanged(const QString& code);

 private:
  L10n();
  ~L10n() override;
  struct State;
  std::unique_ptr<State> state_;
};

QString lookUp(const char* key, std::initializer_list<LArg> args);

// `text` as a unit that takes its own direction from its first strong letter, whatever the line
// around it: a Latin "Informe: Año 2024!" in an Arabic line keeps its "!" at its end. Isolating
// twice changes nothing.
QString isolated(const QString& text);
// Text the user named (a file, a preset), isolated when the interface reads right to left, for
// places that show it without `L`.
QString userText(const QString& text);

inline LArg toLArg(const QString& text) { return text; }
inline LArg toLArg(const char* text) { return QString::fromUtf8(text); }
template <typename Integer>
requires std::is_integral_v<Integer> LArg toLArg(Integer number) { return qlonglong(number); }

// The key's text in the interface language, filled with `args`. Never fails.
template <typename... Args>
QString L(const char* key, const Args&... args) {
  return lookUp(key, {toLArg(args)...});
}

}  // namespace tessary

#include "L10n.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMutex>
#include <QTranslator>
#include <algorithm>
#include <limits>
#include <map>

#include "AppPreferences.h"
#include "PdfCoreBridge.h"

namespace tessary {

namespace {

// The context every message of the tables belongs to.
constexpr const char* kContext = "L";

// A language's texts are kept in one catalogue per area of the program ("tessary_de",
// "window_de", …), so that each area's texts can be worked on alone.
std::vector<std::unique_ptr<QTranslator>> loadTables(const QString& code) {
  std::vector<std::unique_ptr<QTranslator>> tables;
  const QStringList names =
      QDir(QStringLiteral(":/i18n"))
          .entryList({QStringLiteral("*_%1.qm").arg(code)}, QDir::Files, QDir::Name);
  for (const QString& name : names) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/") + name)) tables.push_back(std::move(translator));
  }
  return tables;
}

bool isSupported(const QString& code) {
  for (const auto& language : L10n::supportedLanguages())
    if (code == QLatin1String(language.code)) return true;
  return false;
}

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
constexpr QChar kWordJoiner(0x2060);

enum class JapaneseLetter { other, kanji, katakana, hiragana };

JapaneseLetter japaneseLetter(QChar c) {
  // The middle dot U+30FB separates words and is not part of one.
  if (c == QChar(0x30FB)) return JapaneseLetter::other;
  if ((c >= QChar(0x30A0) && c <= QChar(0x30FF)) || (c >= QChar(0x31F0) && c <= QChar(0x31FF)))
    return JapaneseLetter::katakana;
  if (c >= QChar(0x3041) && c <= QChar(0x309F)) return JapaneseLetter::hiragana;
  if (c.script() == QChar::Script_Han || c == QChar(0x3005)) return JapaneseLetter::kanji;
  return JapaneseLetter::other;
}

// Japanese has no spaces, so any two characters may part at a line end: a sentence could end
// on a line of its own "す。", a word like "リンク" or "保存" split in two. Lines break between
// phrases instead: a phrase is a run of kanji and katakana with the kana that follow it
// ("保存されません", "リンクは"), so a line may end only where kana meet the next kanji or
// katakana, or beside punctuation, spaces and Latin text.
QString keepPhrasesTogether(const QString& text) {
  QString result;
  result.reserve(text.size() + text.size() / 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0) {
      const JapaneseLetter before = japaneseLetter(text[i - 1]), here = japaneseLetter(text[i]);
      const bool phraseStarts =
          before == JapaneseLetter::hiragana && here != JapaneseLetter::hiragana;
      if (before != JapaneseLetter::other && here != JapaneseLetter::other && !phraseStarts)
        result += kWordJoiner;
    }
    result += text[i];
  }
  return result;
}

// Texts that may wrap onto a second line: sentences and longer captions. Short ones are names
// and titles, which may become a preset's name.
bool mayWrap(const QString& text) { return text.contains(QChar(0x3002)) || text.size() >= 12; }

// Texts that become part of a file name or of a document's content, used exactly as written.
bool isVerbatim(const char* key) {
  const QLatin1String name(key);
  return name.startsWith(QLatin1String("suffix.")) || name.contains(QLatin1String(".suffix.")) ||
         name == QLatin1String("service.merge.filename") ||
         name == QLatin1String("watermark.defaultText");
}

// "pt-BR" and "pt_BR" both give "pt".
QString primaryTag(const QString& code) {
  return code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// Fills %1, %2, … of `format` with `values`; where `phrases` holds a text for an argument, that
// text stands in its place as the table wrote it (it is ours, not the user's: never isolated).
QString fill(const QString& format, const std::vector<LArg>& values,
             const std::vector<std::optional<QString>>& phrases, const QLocale& locale) {
  const bool rightToLeft = locale.textDirection() == Qt::RightToLeft;
  QString result;
  result.reserve(format.size());
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c != QLatin1Char('%') || i + 1 == format.size()) {
      result += c;
      continue;
    }
    const QChar next = format[i + 1];
    if (next == QLatin1Char('%')) {
      result += c;
      ++i;
      continue;
    }
    // One or two digits: %1 to %99.
    qsizetype end = i + 1;
    int number = 0;
    while (end < format.size() && end < i + 3 && format[end].isDigit()) {
      number = number * 10 + format[end].digitValue();
      ++end;
    }
    if (number < 1 || size_t(number) > values.size()) {
      result += c;  // Not ours to fill: kept as written.
      continue;
    }
    const size_t index = size_t(number) - 1;
    const LArg& value = values[index];
    if (index < phrases.size() && phrases[index])
      result += *phrases[index];
    else if (const auto* integer = std::get_if<qlonglong>(&value))
      result += locale.toString(*integer);
    else if (rightToLeft)
      result += isolated(std::get<QString>(value));
    else
      result += std::get<QString>(value);
    i = end - 1;
  }
  return result;
}

}  // namespace

struct L10n::State {
  mutable QMutex mutex;
  std::optional<QString> override;
  QString effective;
  // Tables are loaded on first use and kept; there are few and they are small.
  mutable std::map<QString, std::vector<std::unique_ptr<QTranslator>>> tables;
  // Qt's own texts (standard buttons and dialogs) in the interface language.
  std::unique_ptr<QTranslator> qtTexts;

  const std::vector<std::unique_ptr<QTranslator>>& table(const QString& code) const {
    auto found = tables.find(code);
    if (found == tables.end()) found = tables.emplace(code, loadTables(code)).first;
    return found->second;
  }
};

const std::vector<L10n::Language>& L10n::supportedLanguages() {
  static const std::vector<Language> languages{
      {"es", "Español"},  {"en", "English"},   {"fr", "Français"},   {"de", "Deutsch"},
      {"it", "Italiano"}, {"pt", "Português"}, {"nl", "Nederlands"}, {"pl", "Polski"},
      {"tr", "Türkçe"},   {"ru", "Русский"},   {"ja", "日本語"},     {"ko", "한국어"},
      {"zh", "中文"},     {"ar", "العربية"},
  };
  return languages;
}

L10n& L10n::shared() {
  static L10n* instance = new L10n;  // Never destroyed: worker threads may look up at exit.
  return *instance;
}

L10n::L10n() : state_(std::make_unique<State>()) { state_->effective = effectiveLanguage(); }

L10n::~L10n() = default;

std::optional<QString> L10n::languageOverride() const {
  QMutexLocker lock(&state_->mutex);
  return state_->override;
}

QString L10n::effectiveLanguage() const {
  std::optional<QString> chosen = languageOverride();
  if (chosen) return *chosen;
  for (const QString& code : QLocale::system().uiLanguages()) {
    if (isSupported(primaryTag(code))) return primaryTag(code);
  }
  return QStringLiteral("en");
}

QLocale L10n::locale() const {
  std::optional<QString> chosen = languageOverride();
  return chosen ? QLocale(*chosen) : QLocale();
}

void L10n::setLanguageOverride(const std::optional<QString>& code) {
  QString before;
  {
    QMutexLocker lock(&state_->mutex);
    if (state_->override == code) return;
    state_->override = code;
    before = state_->effective;
  }
  QString now = effectiveLanguage();
  {
    QMutexLocker lock(&state_->mutex);
    state_->effective = now;
  }
  // The engine picks fonts for Han text by this language.
  PdfCoreBridge::setTextLanguage(now);
  if (auto* app = QCoreApplication::instance()) {
    if (state_->qtTexts) app->removeTranslator(state_->qtTexts.get());
    state_->qtTexts = std::make_unique<QTranslator>();
    if (state_->qtTexts->load(QStringLiteral("qtbase_") + now,
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      app->installTranslator(state_->qtTexts.get());
    } else {
      state_->qtTexts.reset();
    }
  }
  if (now != before) emit languageChanged(now);
}

void L10n::follow(AppPreferences& preferences) {
  setLanguageOverride(preferences.languageOverride());
  connect(&preferences, &AppPreferences::changed, this,
          [this, prefs = &preferences](AppPreferences::Setting setting) {
            if (setting == AppPreferences::Setting::languageOverride)
              setLanguageOverride(prefs->languageOverride());
          });
}

std::optional<QString> L10n::entry(const QString& language, const char* key, int count) {
  L10n& self = shared();
  QMutexLocker lock(&self.state_->mutex);
  for (const auto& table : self.state_->table(language)) {
    QString found = table->translate(kContext, key, nullptr, count);
    // A text without plural forms has one translation, which a count past the first form
    // would miss: "Page 3 of 12" is not a plural.
    if (found.isEmpty() && count >= 0) found = table->translate(kContext, key, nullptr, -1);
    if (!found.isEmpty()) return found;
  }
  return std::nullopt;
}

std::optional<QString> L10n::textIfAny(const char* key, int count) const {
  const QString language = effectiveLanguage();
  if (auto found = entry(language, key, count)) {
    if (language == QLatin1String("ja") && mayWrap(*found) && !isVerbatim(key))
      return keepPhrasesTogether(*found);
    return *found;
  }
  return entry(QStringLiteral("en"), key, count);
}

QString L10n::text(const char* key, int count) const {
  return textIfAny(key, count).value_or(QString::fromUtf8(key));
}

QString L10n::format(const QString& format, std::initializer_list<LArg> args,
                     const QLocale& locale) {
  return fill(format, std::vector<LArg>(args), {}, locale);
}

QString isolated(const QString& text) {
  if (text.isEmpty() ||
      (text.startsWith(kFirstStrongIsolate) && text.endsWith(kPopDirectionalIsolate)))
    return text;
  return kFirstStrongIsolate + text + kPopDirectionalIsolate;
}

QString userText(const QString& text) {
  return L10n::shared().locale().textDirection() == Qt::RightToLeft ? isolated(text) : text;
}

namespace {

// Plural rules read magnitudes; -1 would mean "no count".
int pluralCount(qlonglong number) {
  return int(std::min<qlonglong>(qAbs(number), std::numeric_limits<int>::max()));
}

}  // namespace

QString lookUp(const char* key, std::initializer_list<LArg> args) {
  L10n& l10n = L10n::shared();
  const std::vector<LArg> values(args);
  std::vector<std::optional<QString>> phrases(values.size());
  int count = -1;
  for (size_t index = 0; index < values.size(); ++index) {
    const auto* integer = std::get_if<qlonglong>(&values[index]);
    if (!integer) continue;
    if (count < 0) {
      count = pluralCount(*integer);
      continue;
    }
    // A later count with forms of its own: its phrase, filled, stands in its place.
    const QByteArray phraseKey = QByteArray(key) + "/%" + QByteArray::number(qulonglong(index + 1));
    if (auto phrase = l10n.textIfAny(phraseKey.constData(), pluralCount(*integer)))
      phrases[index] = fill(*phrase, values, {}, l10n.locale());
  }
  const QString text = l10n.text(key, count);
  if (values.empty()) return text;
  return fill(text, values, phrases, l10n.locale());
}

}  // namespace tessary

#include "Localization/L10n.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>

#include "AppPreferences.h"
#include "PdfCoreBridge.h"
#include "gui_application.h"

using tessary::AppPreferences;
using tessary::L;
using tessary::L10n;

namespace {

// ---- the tables as written ------------------------------------------------------------------

struct Message {
  bool finished = false;
  bool numerus = false;
  QStringList forms;
};

struct Catalogue {
  QString language;
  std::map<QString, Message> messages;
};

Catalogue readCatalogue(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  Catalogue catalogue;
  QXmlStreamReader xml(&file);
  QString source;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == u"TS") {
        catalogue.language = xml.attributes().value("language").toString();
      } else if (xml.name() == u"message") {
        message = {};
        message.numerus = xml.attributes().value("numerus") == u"yes";
      } else if (xml.name() == u"source") {
        source = xml.readElementText();
      } else if (xml.name() == u"translation") {
        message.finished = xml.attributes().value("type").isEmpty();
        if (!message.numerus) message.forms = {xml.readElementText()};
      } else if (xml.name() == u"numerusform") {
        message.forms << xml.readElementText();
      }
    } else if (xml.isEndElement() && xml.name() == u"message") {
      catalogue.messages[source] = message;
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return catalogue;
}

std::set<QString> placeholders(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("%(\\d+)"));
  std::set<QString> found;
  for (const auto& match : pattern.globalMatch(QString(text).replace("%%", "")))
    found.insert(match.captured(0));
  return found;
}

// Every key the application's sources look up: L("…") and D("…") calls and LKey("…") marks.
std::set<QString> keysInSources() {
  static const QRegularExpression call(
      QStringLiteral(R"(\b(?:L|LKey|D)\(\s*"((?:[^"\\]|\\.)*)\")"));
  std::set<QString> keys;
  QDirIterator files(QStringLiteral(TESSARY_APP_SOURCE_DIR), {"*.cc", "*.h"}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(file.readAll());
    for (const auto& match : call.globalMatch(text)) keys.insert(match.captured(1));
  }
  return keys;
}

std::string show(const QString& text) { return text.toStdString(); }

// Each language's table: its catalogues merged.
std::map<QString, Catalogue> readTables() {
  std::map<QString, Catalogue> catalogues;
  for (const auto& language : L10n::supportedLanguages()) {
    const QString code = QString::fromLatin1(language.code);
    // One catalogue per area of the program; together they are the language's table, and a
    // key belongs to one area only, or which text wins would depend on the load order.
    const QDir folder(QStringLiteral(TESSARY_APP_SOURCE_DIR) + "/Localization/translations");
    const QStringList areas = folder.entryList({"*_" + code + ".ts"}, QDir::Files, QDir::Name);
    EXPECT_TRUE(areas.contains("tessary_" + code + ".ts")) << show(code);
    Catalogue& merged = catalogues[code];
    merged.language = code;
    for (const QString& area : areas) {
      Catalogue catalogue = readCatalogue(folder.filePath(area));
      EXPECT_EQ(catalogue.language, code) << show(area);
      for (auto& [key, message] : catalogue.messages) {
        EXPECT_TRUE(merged.messages.emplace(key, message).second)
            << show(key) << " is in two catalogues of " << show(code);
      }
    }
  }
  return catalogues;
}

TEST(StringTables, CoverEveryLanguageAndEveryKeyWithMatchingPlaceholders) {
  std::map<QString, Catalogue> catalogues = readTables();
  ASSERT_EQ(catalogues.size(), 14u);
  const Catalogue& spanish = catalogues["es"];

  const std::set<QString> used = keysInSources();
  // The scan itself must see the bridge's keys, or this test would check nothing.
  EXPECT_TRUE(used.count("engine.error.wrongPassword"));
  EXPECT_TRUE(used.count("attachments.fallbackFileName"));
  for (const QString& key : used) {
    if (!spanish.messages.count(key)) ADD_FAILURE() << "es lacks " << show(key);
  }

  // Plural forms each language's rules choose among (Qt Linguist's rules, as compiled).
  const std::map<QString, qsizetype> pluralForms{
      {"es", 2}, {"en", 2}, {"fr", 2}, {"de", 2}, {"it", 2}, {"pt", 2}, {"nl", 2},
      {"pl", 3}, {"ru", 3}, {"tr", 1}, {"ja", 1}, {"ko", 1}, {"zh", 1}, {"ar", 6},
  };
  // A dotted key copied as its own text, or another desktop's key names, are not translations.
  static const QRegularExpression foreignDesktop(QString::fromUtf8("⌘|\\bCmd\\b|Finder|macOS"));
  for (const auto& [code, catalogue] : catalogues) {
    // The same keys in every table, so each language is laid out in full.
    std::set<QString> keys, spanishKeys;
    for (const auto& entry : catalogue.messages) keys.insert(entry.first);
    for (const auto& entry : spanish.messages) spanishKeys.insert(entry.first);
    EXPECT_EQ(keys, spanishKeys) << show(code);

    for (const auto& [key, message] : catalogue.messages) {
      auto source = spanish.messages.find(key);
      if (source == spanish.messages.end()) continue;
      EXPECT_EQ(message.numerus, source->second.numerus) << show(code) << " " << show(key);
      // Every language is finished, so no text falls back to English.
      EXPECT_TRUE(message.finished) << show(code) << " " << show(key);
      const qsizetype forms = message.numerus ? pluralForms.at(code) : 1;
      EXPECT_EQ(message.forms.size(), forms) << show(code) << " " << show(key);
      const auto expected = placeholders(source->second.forms.value(0));
      for (qsizetype index = 0; index < message.forms.size(); ++index) {
        const QString& form = message.forms[index];
        EXPECT_FALSE(form.trimmed().isEmpty()) << show(code) << " " << show(key);
        // Arabic's zero, one and two forms each stand for one number, which the words say
        // ("نتيجتان", two results): they may leave out the count, and only the count.
        auto found = placeholders(form);
        if (message.numerus && code == "ar" && index <= 2 && found.size() + 1 == expected.size() &&
            std::includes(expected.begin(), expected.end(), found.begin(), found.end()))
          found = expected;
        EXPECT_EQ(found, expected) << show(code) << " " << show(key) << ": " << show(form);
        if (key.contains('.') && !key.contains(' ')) {
          EXPECT_NE(form, key) << show(code) << " " << show(key);
        }
        EXPECT_FALSE(form.contains(foreignDesktop)) << show(code) << " " << show(key);
      }
    }
  }
}

// A later count %N of a text chooses its own forms from the phrase "KEY/%N", which stands in
// the text's %N. The phrase belongs to a text that holds %N in every form, and names that count
// alone.
TEST(StringTables, APhraseForALaterCountBelongsToItsText) {
  const std::map<QString, Catalogue> tables = readTables();
  const Catalogue& spanish = tables.at("es");
  static const QRegularExpression phraseKey(QStringLiteral("^(.+)/(%[2-9])$"));
  int phrases = 0;
  for (const auto& [key, phrase] : spanish.messages) {
    const QRegularExpressionMatch match = phraseKey.match(key);
    if (!match.hasMatch()) continue;
    ++phrases;
    const QString placeholder = match.captured(2);
    EXPECT_TRUE(phrase.numerus) << show(key);
    const auto text = spanish.messages.find(match.captured(1));
    ASSERT_NE(text, spanish.messages.end()) << show(key);
    for (const QString& form : text->second.forms)
      EXPECT_TRUE(form.contains(placeholder)) << show(key) << ": " << show(form);
    EXPECT_EQ(placeholders(phrase.forms.value(0)), std::set<QString>{placeholder}) << show(key);
  }
  // The file counts of a batch, the sheets of n-up, the parts of a split, the flattened items,
  // the sizes before and after compressing, the page counts of an overlay.
  EXPECT_GE(phrases, 8);
}

// A menu text as read: without the "&" that marks its access key ("&&" is an ampersand).
QString withoutAccessKey(QString text) {
  return text.replace("&&", QChar(0x1)).remove('&').replace(QChar(0x1), '&');
}

TEST(StringTables, KeepToEachLanguagesGlossary) {
  const std::map<QString, Catalogue> tables = readTables();
  QFile file(QStringLiteral(TESSARY_APP_SOURCE_DIR) + "/Localization/glossary.tsv");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  int rules = 0;
  std::set<QString> languages;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    const QStringList columns = line.split('\t');
    ASSERT_EQ(columns.size(), 4) << show(line);
    const QString& language = columns[0];
    const QString& term = columns[1];
    const auto table = tables.find(language);
    ASSERT_NE(table, tables.end()) << show(line);
    ++rules;
    languages.insert(language);
    for (const QString& key : columns[2].split('|', Qt::SkipEmptyParts)) {
      const auto message = table->second.messages.find(key);
      ASSERT_NE(message, table->second.messages.end()) << show(language) << " " << show(key);
      for (const QString& form : message->second.forms)
        EXPECT_TRUE(withoutAccessKey(form).contains(term, Qt::CaseInsensitive))
            << show(language) << " " << show(key) << " should say " << show(term) << ": "
            << show(form);
    }
    // Words are whole words, except in scripts written without spaces.
    const bool spaced = language != "ja" && language != "ko" && language != "zh";
    for (const QString& avoided : columns[3].split('|', Qt::SkipEmptyParts)) {
      const QString word = QRegularExpression::escape(avoided);
      const QRegularExpression pattern(
          spaced ? "(?<![\\p{L}\\p{N}])" + word + "(?![\\p{L}\\p{N}])" : word,
          QRegularExpression::UseUnicodePropertiesOption);
      ASSERT_TRUE(pattern.isValid()) << show(avoided);
      for (const auto& [key, message] : table->second.messages)
        for (const QString& form : message.forms)
          EXPECT_FALSE(withoutAccessKey(form).contains(pattern))
              << show(language) << " " << show(key) << " uses " << show(avoided) << " in place of "
              << show(term) << ": " << show(form);
    }
  }
  // Every language but the source has its edit commands and terms listed.
  EXPECT_EQ(languages.size(), 13u);
  EXPECT_GT(rules, 50);
}

// ---- lookup and the live change ----------------------------------------------------------------

class L10nTest : public ::testing::Test {
 protected:
  void TearDown() override { L10n::shared().setLanguageOverride(std::nullopt); }
};

TEST_F(L10nTest, LooksUpInTheOverrideLanguageWithEnglishThenTheKeyAsFallback) {
  L10n& l10n = L10n::shared();
  l10n.setLanguageOverride(QStringLiteral("es"));
  EXPECT_EQ(l10n.effectiveLanguage(), "es");
  EXPECT_EQ(L("engine.error.wrongPassword"), QStringLiteral("La contraseña no es correcta."));
  EXPECT_EQ(tessary::PdfCoreError::ffi(5, "x").description(), L("engine.error.wrongPassword"));
  EXPECT_EQ(L("save.failed", QStringLiteral("informe.pdf")),
            QStringLiteral("No se pudo guardar «informe.pdf»."));

  l10n.setLanguageOverride(QStringLiteral("en"));
  EXPECT_EQ(L("engine.error.wrongPassword"), QStringLiteral("The password is not correct."));
  EXPECT_EQ(tessary::PdfCoreError::invalidUTF8().description(),
            QStringLiteral("Internal error in the PDF engine."));

  l10n.setLanguageOverride(QStringLiteral("ja"));
  EXPECT_EQ(L("engine.error.wrongPassword").remove(QChar(0x2060)),
            QString::fromUtf8("パスワードが正しくありません。"));
  // Kana runs of a sentence are joined against line breaks (U+2060), invisibly.
  EXPECT_EQ(L("save.failed", QStringLiteral("a.pdf")).remove(QChar(0x2060)),
            QString::fromUtf8("「a.pdf」を保存できませんでした。"));

  // A language without a table answers in English.
  l10n.setLanguageOverride(QStringLiteral("sv"));
  EXPECT_EQ(L("engine.error.wrongPassword"), QStringLiteral("The password is not correct."));
  EXPECT_FALSE(L10n::entry("sv", "engine.error.wrongPassword"));

  EXPECT_EQ(L("no.such.key"), QStringLiteral("no.such.key"));
  EXPECT_EQ(L("Texto sin entrada %1", 3), QStringLiteral("Texto sin entrada 3"));
}

TEST_F(L10nTest, CountsChoosePluralFormsAndNumbersFollowTheLocale) {
  struct Case {
    const char* language;
    long long count;
    const char* text;
  };
  const Case cases[] = {
      {"en", 1, "1 match"},
      {"en", 0, "0 matches"},
      {"en", 2, "2 matches"},
      {"en", 12345, "12,345 matches"},
      {"es", 1, "1 coincidencia"},
      {"es", 3, "3 coincidencias"},
      {"es", 12345, "12.345 coincidencias"},
      // French and Portuguese count zero as singular.
      {"fr", 0, "0 occurrence"},
      {"fr", 2, "2 occurrences"},
      {"pt", 0, "0 correspondência"},
      {"de", 12345, "12.345 Treffer"},
      {"ru", 1, "1 совпадение"},
      {"ru", 3, "3 совпадения"},
      {"ru", 11, "11 совпадений"},
      {"ru", 21, "21 совпадение"},
      {"ru", 25, "25 совпадений"},
      {"pl", 1, "1 dopasowanie"},
      {"pl", 22, "22 dopasowania"},
      {"pl", 12, "12 dopasowań"},
      {"pl", 21, "21 dopasowań"},
      {"tr", 5, "5 eşleşme"},
      {"ja", 3, "3 件一致"},
      {"ko", 3, "일치 항목 3개"},
      {"zh", 3, "3 个匹配项"},
  };
  for (const Case& c : cases) {
    L10n::shared().setLanguageOverride(QString::fromLatin1(c.language));
    EXPECT_EQ(L("search.matchCount", c.count), QString::fromUtf8(c.text))
        << c.language << " " << c.count;
  }

  // A text without plural forms whose first argument is a number reads the same for any number.
  for (const char* language : {"de", "ru", "ar"}) {
    L10n::shared().setLanguageOverride(QString::fromLatin1(language));
    const QString one = L10n::entry(QString::fromLatin1(language), "rail.moved").value_or("");
    ASSERT_FALSE(one.isEmpty()) << language;
    for (long long count : {1LL, 3LL, 11LL, 102LL})
      EXPECT_EQ(L("rail.moved", count, 2),
                L10n::format(one, {count, qlonglong(2)}, L10n::shared().locale()))
          << language << " " << count;
  }

  // Arabic has six forms: zero, one, two, few (3–10), many (11–99) and the rest; the number
  // is written in the locale's digits, but not beside the words for one and two.
  const std::pair<long long, const char*> arabic[] = {
      {0, "٠ نتيجة"},   {1, "نتيجة واحدة"}, {2, "نتيجتان"},
      {3, "٣ نتائج"},   {10, "١٠ نتائج"},   {11, "١١ نتيجةً"},
      {99, "٩٩ نتيجةً"}, {100, "١٠٠ نتيجة"}, {103, "١٠٣ نتائج"},
  };
  L10n::shared().setLanguageOverride(QStringLiteral("ar"));
  for (const auto& [count, text] : arabic)
    EXPECT_EQ(L("search.matchCount", count), QString::fromUtf8(text)) << count;
}

TEST_F(L10nTest, EachCountOfATextChoosesItsOwnForms) {
  struct Case {
    const char* language;
    const char* key;
    long long first, second;
    const char* text;
  };
  const Case cases[] = {
      // Arabic's six forms for each count, the numbers in its own digits.
      {"ar", "batch.done", 0, 0, "لم يكتمل أي ملف · لم يفشل أي ملف"},
      {"ar", "batch.done", 1, 2, "اكتمل ملف واحد · فشل ملفان"},
      {"ar", "batch.done", 2, 3, "اكتمل ملفان · فشلت ٣ ملفات"},
      {"ar", "batch.done", 3, 11, "اكتملت ٣ ملفات · فشل ١١ ملفًا"},
      {"ar", "batch.done", 11, 100, "اكتمل ١١ ملفًا · فشل ١٠٠ ملف"},
      {"ar", "batch.done", 100, 1, "اكتمل ١٠٠ ملف · فشل ملف واحد"},
      {"ar", "nUp.sheetsPreview", 2415, 1208, "٢٬٤١٥ صفحة ← ١٬٢٠٨ أوراق"},
      {"ar", "nUp.sheetsPreview", 3, 2, "٣ صفحات ← ورقتان"},
      // Polish and Russian: one, few (2–4 but not 12–14) and many, zero among the many.
      {"pl", "batch.done", 0, 3, "0 plików gotowych · 3 nieudane"},
      {"pl", "batch.done", 1, 11, "1 plik gotowy · 11 nieudanych"},
      {"pl", "batch.done", 2, 1, "2 pliki gotowe · 1 nieudany"},
      {"pl", "batch.done", 100, 22, "100 plików gotowych · 22 nieudane"},
      {"pl", "nUp.sheetsPreview", 3, 2, "3 strony → 2 arkusze"},
      {"pl", "nUp.sheetsPreview", 100, 25, "100 stron → 25 arkuszy"},
      {"ru", "batch.done", 1, 2, "1 файл готов · 2 с ошибками"},
      {"ru", "batch.done", 3, 1, "3 файла готово · 1 с ошибкой"},
      {"ru", "batch.done", 11, 21, "11 файлов готово · 21 с ошибкой"},
      {"ru", "nUp.sheetsPreview", 21, 11, "21 страница → 11 листов"},
      {"ru", "nUp.sheetsPreview", 2, 1, "2 страницы → 1 лист"},
      {"ru", "nUp.sheetsPreview", 100, 3, "100 страниц → 3 листа"},
      // No plural forms: one text for every count.
      {"ja", "batch.done", 3, 11, "完了 3 件・失敗 11 件"},
      {"ja", "nUp.sheetsPreview", 100, 0, "100 ページ → 0 枚"},
      {"en", "nUp.sheetsPreview", 2, 1, "2 pages → 1 sheet"},
      {"en", "splitBySize.summary", 1, 2, "1 part · 2 pages in all"},
      {"de", "flatten.success", 1, 3, "Reduziert: 1 Formularfeld und 3 Anmerkungen."},
      {"ru", "doc.compress.success", 900, 21, "PDF сжат: с 900 до 21 байта."},
      // The Spanish keeps its own wording, a label before the later count.
      {"es", "nUp.sheetsPreview", 4, 1, "4 páginas → hojas: 1"},
      {"es", "batch.done", 1, 0, "1 archivo listo · 0 con errores"},
  };
  for (const Case& c : cases) {
    L10n::shared().setLanguageOverride(QString::fromLatin1(c.language));
    EXPECT_EQ(L(c.key, c.first, c.second).remove(QChar(0x2060)), QString::fromUtf8(c.text))
        << c.language << " " << c.key << " " << c.first << " " << c.second;
  }

  // Three counts, each with its own forms: pages overlaid, pages of the document, pages of the
  // overlay.
  const std::pair<const char*, const char*> overlay[] = {
      {"ru", "Наложение получила только 1 из 21 страницы; в PDF наложения 3 страницы."},
      {"ar", "لم يُطبَّق التراكب إلا على صفحة واحدة من ٢١ صفحة؛ عدد صفحات ملف التراكب: ٣."},
      {"en", "Only 1 of 21 pages received the overlay; the overlay PDF has 3 pages."},
      {"es", "Solo 1 de las 21 páginas recibió la superposición; páginas del PDF superpuesto: 3."},
  };
  for (const auto& [language, text] : overlay) {
    L10n::shared().setLanguageOverride(QString::fromLatin1(language));
    EXPECT_EQ(L("overlay.pageMismatch", 1, 21, 3), QString::fromUtf8(text)) << language;
  }
}

// Where each character lands on a line laid out right to left.
std::vector<qreal> visualX(const QString& line) {
  QTextLayout layout(line, QFont());
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine text = layout.createLine();
  layout.endLayout();
  // The middle of each character: halfway between its two edges.
  std::vector<qreal> x;
  for (qsizetype i = 0; i < line.size(); ++i)
    x.push_back(
        (text.cursorToX(int(i), QTextLine::Leading) + text.cursorToX(int(i), QTextLine::Trailing)) /
        2);
  return x;
}

TEST_F(L10nTest, NamesTheUserGaveKeepTheirOrderInARightToLeftLine) {
  guiApplication();
  const QString preset = QString::fromUtf8("Informe: Año 2024!");
  // Laid out bare, right to left, the final "!" is drawn at the left of the name. (Its second
  // letter is the one compared: the first sits against the isolating mark, whose edges Qt
  // reports as the letter's.)
  const std::vector<qreal> bare = visualX(preset);
  EXPECT_LT(bare[size_t(preset.size() - 1)], bare[1]);

  L10n::shared().setLanguageOverride(QStringLiteral("ar"));
  for (const QString& line : {L("watch.rowSubtitle", preset, QStringLiteral("out")),
                              L("watch.needsPassword", preset), tessary::userText(preset)}) {
    const qsizetype start = line.indexOf(preset);
    ASSERT_GE(start, 0) << show(line);
    const std::vector<qreal> x = visualX(line);
    // "n" at the left of the name, "!" at its right, as in a left-to-right line.
    EXPECT_GT(x[size_t(start + preset.size() - 1)], x[size_t(start + 1)]) << show(line);
  }
  // Numbers are the locale's own and need no isolating; isolating twice adds nothing.
  EXPECT_EQ(L("rail.moved", 3, 2),
            L10n::format(*L10n::entry("ar", "rail.moved"), {3LL, 2LL}, L10n::shared().locale()));
  EXPECT_EQ(tessary::isolated(tessary::isolated(preset)), tessary::isolated(preset));

  // A left-to-right interface shows the name as given.
  L10n::shared().setLanguageOverride(QStringLiteral("es"));
  EXPECT_EQ(tessary::userText(preset), preset);
  EXPECT_EQ(L("save.failed", preset),
            QString::fromUtf8("No se pudo guardar «Informe: Año 2024!»."));
}

TEST_F(L10nTest, JapaneseLinesBreakBetweenPhrasesOnly) {
  L10n& l10n = L10n::shared();
  l10n.setLanguageOverride(QStringLiteral("ja"));
  static const QRegularExpression joiner(QString(QChar(0x2060)));
  for (const char* key : {"watch.body", "save.failed", "batch.passwordBody",
                          "common.rebuildWarning", "watch.cardSubtitle"}) {
    const QString shown = L(key, QStringLiteral("a.pdf"));
    const QString table =
        L10n::format(*L10n::entry("ja", key), {QStringLiteral("a.pdf")}, l10n.locale());
    // The same text to read, only joined.
    EXPECT_EQ(QString(shown).remove(joiner), table) << key;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
    const auto letter = [](QChar c) {
      const QChar::Script script = c.script();
      return script == QChar::Script_Han || script == QChar::Script_Katakana ||
                     script == QChar::Script_Hiragana
                 ? script
                 : QChar::Script_Common;
    };
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < shown.size();
         at = breaks.toNextBoundary()) {
      // A line may end only where kana meet the next phrase: never inside "リン|ク",
      // "保|存" or "ま|す。".
      const QChar::Script before = letter(shown[at - 1]), after = letter(shown[at]);
      const bool phraseStarts = before == QChar::Script_Hiragana && after != QChar::Script_Hiragana;
      if (before != QChar::Script_Common && after != QChar::Script_Common) {
        EXPECT_TRUE(phraseStarts) << key << " breaks at " << at;
      }
    }
  }
  // Names, file-name parts and texts put into documents stay exactly as the table has them.
  for (const char* key : {"tool.flatten.title", "suffix.noMetadata", "service.merge.filename"})
    EXPECT_EQ(L(key), *L10n::entry("ja", key)) << key;
}

TEST(L10nFormat, FillsPlaceholdersInOnePass) {
  const QLocale english(QLocale::English);
  struct Case {
    const char* format;
    std::initializer_list<tessary::LArg> args;
    const char* result;
  };
  const Case cases[] = {
      // An argument that looks like a placeholder stays as given.
      {"%1 and %2", {QStringLiteral("%2"), QStringLiteral("b")}, "%2 and b"},
      {"%2 before %1", {QStringLiteral("a"), QStringLiteral("b")}, "b before a"},
      {"100%% of %1", {qlonglong(1000)}, "100% of 1,000"},
      {"%1 %3", {QStringLiteral("a")}, "a %3"},
      {"trailing %", {QStringLiteral("a")}, "trailing %"},
      {"%10!", {1ll, 2ll, 3ll, 4ll, 5ll, 6ll, 7ll, 8ll, 9ll, QStringLiteral("ten")}, "ten!"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(L10n::format(QString::fromUtf8(c.format), c.args, english),
              QString::fromUtf8(c.result))
        << c.format;
}

TEST_F(L10nTest, ALanguageChangeIsSignalledOnceAndFollowsThePreferences) {
  L10n& l10n = L10n::shared();
  l10n.setLanguageOverride(QStringLiteral("es"));
  QStringList signalled;
  QObject receiver;
  QObject::connect(&l10n, &L10n::languageChanged, &receiver,
                   [&](const QString& code) { signalled << code; });

  l10n.setLanguageOverride(QStringLiteral("es"));
  EXPECT_TRUE(signalled.isEmpty());
  l10n.setLanguageOverride(QStringLiteral("en"));
  EXPECT_EQ(signalled, QStringList{"en"});

  QTemporaryDir folder;
  AppPreferences preferences(
      std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat));
  preferences.setLanguageOverride(QStringLiteral("es"));
  l10n.follow(preferences);
  EXPECT_EQ(l10n.languageOverride(), QStringLiteral("es"));
  EXPECT_EQ(L("engine.error.wrongPassword"), QStringLiteral("La contraseña no es correcta."));

  preferences.setLanguageOverride(QStringLiteral("en"));
  EXPECT_EQ(l10n.languageOverride(), QStringLiteral("en"));
  EXPECT_EQ(signalled, (QStringList{"en", "es", "en"}));
  EXPECT_EQ(L("engine.error.wrongPassword"), QStringLiteral("The password is not correct."));

  preferences.setLanguageOverride(std::nullopt);
  EXPECT_FALSE(l10n.languageOverride());
}

}  // namespace

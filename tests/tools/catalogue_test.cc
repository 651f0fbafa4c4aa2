/*
 * Pins the tool catalogue down to exact values: ids, keys, categories, icons, colours, the order
 * of each list and the hashes. The panel test builds one expected table and derives the search
 * list and the start page from it, so the three lists are checked against each other. The search
 * tests first use titles and locales of their own, then go through every supported language by way
 * of the shared L10n object. Adding, moving or renaming a tool means changing the counts and
 * tables here as well.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "Icons.h"
#include "Localization/L10n.h"
#include "Tools/ToolCatalogue.h"

using tessary::L10n;
using tessary::ToolCategory;
using tessary::ToolID;
using tessary::ToolSection;
using Token = tessary::TYColor::Token;

namespace {

std::string show(const QString& text) { return text.toStdString(); }

// Turns tools into their string ids in the same order, so that lists can be compared with readable
// literals.
std::vector<QString> ids(const std::vector<ToolID>& tools) {
  std::vector<QString> result;
  for (const ToolID tool : tools) result.push_back(tessary::rawValue(tool));
  return result;
}

// Checks the mapping in both directions: each tool's id must lead back to that tool, and strings
// that merely resemble an id must lead to none.
TEST(ToolCatalogue, StringIdsRoundTripExactlyAndNothingElseNamesATool) {
  const auto tools = tessary::allTools();
  ASSERT_EQ(tools.size(), 26u);
  std::set<QString> seen;
  for (const ToolID tool : tools) {
    const QString id = tessary::rawValue(tool);
    // insert() reports false for a value already present, so two tools sharing an id fail here.
    EXPECT_TRUE(seen.insert(id).second) << show(id);
    EXPECT_EQ(tessary::toolFromRawValue(id), tool) << show(id);
    // Lower-case words joined by hyphens, and the keys built from the id itself.
    EXPECT_EQ(id, id.toLower()) << show(id);
    EXPECT_FALSE(id.contains(' ') || id.startsWith('-') || id.endsWith('-')) << show(id);
    EXPECT_EQ(QString::fromLatin1(tessary::titleKey(tool)), "tool." + id + ".title");
    EXPECT_EQ(QString::fromLatin1(tessary::subtitleKey(tool)), "tool." + id + ".subtitle");
  }
  EXPECT_EQ(tessary::toolFromRawValue(u"split-by-size"), ToolID::splitBySize);
  EXPECT_EQ(tessary::toolFromRawValue(u"n-up"), ToolID::nUp);
  EXPECT_STREQ(tessary::titleKey(ToolID::nUp), "tool.n-up.title");
  EXPECT_STREQ(tessary::subtitleKey(ToolID::nUp), "tool.n-up.subtitle");
  // Near misses: case names, other capitals, blanks or a line break at the ends, the empty string
  // and a key prefix. The lookup has to compare exactly, without trimming or folding.
  for (const char16_t* other : {u"splitBySize", u"Split-by-size", u"SPLIT", u" merge", u"merge ",
                                u"imagesToPdf", u"nUp", u"", u"merge\n", u"tool.merge"}) {
    EXPECT_FALSE(tessary::toolFromRawValue(other)) << show(QString::fromUtf16(other));
  }
}

// Fixes both ends of the declaration order, then compares a sample of tools with literal ids,
// categories and icons.
TEST(ToolCatalogue, DeclarationOrderCategoriesAndIcons) {
  const auto tools = tessary::allTools();
  const std::vector<ToolID> head{tools.begin(), tools.begin() + 4};
  const std::vector<ToolID> tail{tools.end() - 3, tools.end()};
  EXPECT_EQ(head, (std::vector{ToolID::merge, ToolID::split, ToolID::rotate, ToolID::reorder}));
  EXPECT_EQ(tail, (std::vector{ToolID::addAttachments, ToolID::sign, ToolID::imageConvert}));

  struct Case {
    ToolID tool;
    const char* id;
    ToolCategory category;
    const char* icon;
  };
  // Only a sample; a tool left out is still covered by the icon loop and by the totals per
  // category.
  const Case cases[] = {
      {ToolID::merge, "merge", ToolCategory::organize, "square.stack.3d.up"},
      {ToolID::rotate, "rotate", ToolCategory::edit, "rotate.right"},
      {ToolID::imagesToPdf, "images-to-pdf", ToolCategory::convert, "photo.on.rectangle"},
      {ToolID::headerFooter, "header-footer", ToolCategory::edit, "text.alignleft"},
      {ToolID::compress, "compress", ToolCategory::organize, "arrow.down.right.and.arrow.up.left"},
      {ToolID::scalePages, "scale-pages", ToolCategory::edit, "arrow.up.left.and.arrow.down.right"},
      {ToolID::pdfInfo, "pdf-info", ToolCategory::secure, "info.circle"},
      {ToolID::removeAnnotations, "remove-annotations", ToolCategory::edit, "text.badge.minus"},
      {ToolID::flatten, "flatten", ToolCategory::secure, "square.stack.3d.down.right"},
      {ToolID::splitBySize, "split-by-size", ToolCategory::organize, "scalemass"},
      {ToolID::addAttachments, "add-attachments", ToolCategory::secure, "paperclip"},
      {ToolID::sign, "sign", ToolCategory::edit, "signature"},
      {ToolID::imageConvert, "image-convert", ToolCategory::convert, "photo.on.rectangle.angled"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tessary::rawValue(c.tool), QString::fromLatin1(c.id));
    EXPECT_EQ(tessary::category(c.tool), c.category) << c.id;
    EXPECT_STREQ(tessary::icon(c.tool), c.icon) << c.id;
  }
  // Every tool's symbol is drawn by the interface's icon set.
  for (const ToolID tool : tools)
    EXPECT_TRUE(tessary::TYIcon::has(tessary::icon(tool))) << tessary::icon(tool);
  // Every tool belongs to a section of its own category, image conversion to convert.
  std::map<ToolCategory, int> perCategory;
  // The totals add up to all tools: 7 + 4 + 9 + 6 = 26. Convert has 4 here but 3 in the panel,
  // since image conversion is counted too.
  for (const ToolID tool : tools) ++perCategory[tessary::category(tool)];
  EXPECT_EQ(perCategory, (std::map<ToolCategory, int>{{ToolCategory::organize, 7},
                                                      {ToolCategory::convert, 4},
                                                      {ToolCategory::edit, 9},
                                                      {ToolCategory::secure, 6}}));
}

TEST(ToolCatalogue, CategoriesHaveExactRawValuesTitleKeysAndPaletteColours) {
  const auto categories = tessary::allToolCategories();
  const std::vector<ToolCategory> order{categories.begin(), categories.end()};
  EXPECT_EQ(order, (std::vector{ToolCategory::organize, ToolCategory::convert, ToolCategory::edit,
                                ToolCategory::secure}));
  // Needs an entry for each category: at() throws for one that is absent, which fails the test.
  const std::map<ToolCategory, Token> colours{{ToolCategory::organize, Token::catOrganize},
                                              {ToolCategory::convert, Token::catConvert},
                                              {ToolCategory::edit, Token::catEdit},
                                              {ToolCategory::secure, Token::catSecure}};
  for (const ToolCategory category : categories) {
    const QString raw = tessary::rawValue(category);
    EXPECT_EQ(tessary::toolCategoryFromRawValue(raw), category);
    EXPECT_EQ(QString::fromLatin1(tessary::titleKey(category)), "category." + raw);
    EXPECT_EQ(tessary::colorToken(category), colours.at(category));
  }
  EXPECT_EQ(tessary::rawValue(ToolCategory::secure), "secure");
  // The category lookup is as strict as the one for tools: no folding of case, no trimming, no
  // plural and no key prefix.
  for (const char16_t* other : {u"Organize", u"convert ", u"", u"edits", u"category.edit"})
    EXPECT_FALSE(tessary::toolCategoryFromRawValue(other)) << show(QString::fromUtf16(other));
  // A tool's accent is its category's colour, also for image conversion outside the sections.
  EXPECT_EQ(tessary::colorToken(tessary::category(ToolID::imageConvert)), Token::catConvert);
}

// Compares the three lists the interface shows. Image conversion is what sets them apart: absent
// from the panel, last in the search list, and at the end of the convert section on the start
// page.
TEST(ToolCatalogue, PanelSectionsSearchListAndStartPage) {
  const auto& sections = tessary::panelSections();
  // An assertion that stops the test, because the loop below uses the section index on the four
  // expected rows.
  ASSERT_EQ(sections.size(), 4u);
  const std::vector<std::vector<QString>> expected{
      {"merge", "split", "split-by-size", "reorder", "bookmarks", "compress", "n-up"},
      {"images-to-pdf", "pdf-to-images", "extract-text"},
      {"rotate", "crop", "page-numbers", "header-footer", "watermark", "remove-annotations",
       "scale-pages", "overlay", "sign"},
      {"protect", "unlock", "pdf-info", "sanitize", "flatten", "add-attachments"},
  };
  std::vector<ToolID> concatenated;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // Sections follow the order of the categories, so one index serves both lists.
    EXPECT_EQ(sections[i].category, tessary::allToolCategories()[i]);
    EXPECT_EQ(ids(sections[i].tools), expected[i]) << i;
    for (const ToolID tool : sections[i].tools)
      EXPECT_EQ(tessary::category(tool), sections[i].category) << show(tessary::rawValue(tool));
    // Collects the panel's tools in display order; the search list is compared with this further
    // down.
    concatenated.insert(concatenated.end(), sections[i].tools.begin(), sections[i].tools.end());
  }
  ASSERT_EQ(concatenated.size(), 25u);
  // The set drops duplicates, so an equal size shows that no tool sits in two sections: 7 + 3 + 9
  // + 6 = 25.
  EXPECT_EQ(std::set<ToolID>(concatenated.begin(), concatenated.end()).size(), 25u);
  EXPECT_EQ(std::count(concatenated.begin(), concatenated.end(), ToolID::imageConvert), 0);

  const auto& search = tessary::searchableTools();
  ASSERT_EQ(search.size(), 26u);
  // All but the last entry must equal the panel's order, which leaves the final place to image
  // conversion.
  EXPECT_EQ(std::vector<ToolID>(search.begin(), search.end() - 1), concatenated);
  EXPECT_EQ(search.back(), ToolID::imageConvert);
  EXPECT_EQ(std::set<ToolID>(search.begin(), search.end()).size(), 26u);

  const auto& start = tessary::startPageSections();
  ASSERT_EQ(start.size(), 4u);
  for (std::size_t i = 0; i < start.size(); ++i) {
    std::vector<QString> want = expected[i];
    // The start page differs from the panel in this one entry, so convert is expected to hold four
    // tools there and the other sections stay the same.
    if (start[i].category == ToolCategory::convert) want.push_back("image-convert");
    EXPECT_EQ(ids(start[i].tools), want) << i;
  }
}

// The hash of an enum value must equal that of its string id under the same seed; the 7 is passed
// to both sides so that the seed is seen to take part.
TEST(ToolCatalogue, HashingFollowsTheStringId) {
  EXPECT_EQ(qHash(ToolID::nUp, 7), qHash(QStringLiteral("n-up"), 7));
  EXPECT_EQ(qHash(ToolCategory::edit, 7), qHash(QStringLiteral("edit"), 7));
  // Qt's set uses qHash. All 26 tools have to survive insertion as separate elements.
  QSet<ToolID> tools;
  for (const ToolID tool : tessary::allTools()) tools.insert(tool);
  EXPECT_EQ(tools.size(), 26);
  // The standard container goes through std::hash instead. Its begin and end come from two calls,
  // which must therefore refer to the same storage.
  std::unordered_set<ToolCategory> categories(tessary::allToolCategories().begin(),
                                              tessary::allToolCategories().end());
  EXPECT_EQ(categories.size(), 4u);
}

// ---- search ----

TEST(ToolSearch, MatchesTitlesIgnoringCaseAndAccentsInSearchOrder) {
  // Titles of our own, so that the cases do not depend on any table's wording.
  const std::map<ToolID, QString> titles{
      {ToolID::imagesToPdf, QString::fromUtf8("Imágenes a PDF")},
      {ToolID::pdfToImages, QString::fromUtf8("PDF a imágenes")},
      {ToolID::imageConvert, QString::fromUtf8("Convertir imágenes")},
      {ToolID::merge, QString::fromUtf8("Unir PDF")},
      {ToolID::crop, QString::fromUtf8("Recortar página")},
      {ToolID::split, QString::fromUtf8("Dividir")},
  };
  // A tool without a title above falls back to its id, so queries in this test must not occur in
  // those ids by accident. The tools whose ids are searched for below do have titles.
  const auto titleOf = [&](ToolID tool) {
    auto found = titles.find(tool);
    return found == titles.end() ? tessary::rawValue(tool) : found->second;
  };
  const QLocale spanish(QLocale::Spanish, QLocale::Spain);
  const auto search = [&](const QString& query) {
    return ids(tessary::filterTools(query, titleOf, spanish));
  };
  using Ids = std::vector<QString>;
  // Image conversion is last, after the sections' tools, although it is first by title here.
  EXPECT_EQ(search("IMAGENES"), (Ids{"images-to-pdf", "pdf-to-images", "image-convert"}));
  // Accents are dropped from the query as well as from the title, so both spellings give the same
  // list.
  EXPECT_EQ(search(QString::fromUtf8("imágenes")), search("imagenes"));
  // A stray accent in the query, padding and line breaks around it, a match mid-title.
  EXPECT_EQ(search(QString::fromUtf8("  pagína\n")), Ids{"crop"});
  // Matches inside "Imágenes a PDF" but not "PDF a imágenes": the words have to appear in the
  // order typed.
  EXPECT_EQ(search("a pdf"), Ids{"images-to-pdf"});
  // A blank inside the query must meet a blank in the title.
  EXPECT_EQ(search("unirpdf"), Ids{});
  EXPECT_EQ(search("zzz"), Ids{});
  // Blanks only are no search at all.
  EXPECT_EQ(search(" \t\n "), Ids{});
  // Only titles count: not string ids standing for the title, not subtitles, not case names.
  EXPECT_EQ(search("images-to"), Ids{});
  // The case name differs from the id tried above, and neither occurs in the title "Imágenes a
  // PDF".
  EXPECT_EQ(search("imagesToPdf"), Ids{});
}

TEST(ToolSearch, FoldsCombiningAccentsAndTurkishI) {
  const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
  EXPECT_EQ(tessary::foldForSearch(QString::fromUtf8("İMZA"), turkish),
            tessary::foldForSearch(QString::fromUtf8("imza"), turkish));
  EXPECT_EQ(tessary::foldForSearch(QString::fromUtf8("IŞIK"), turkish), QString::fromUtf8("ısık"));
  // Precomposed and combining forms of one letter are the same letter.
  const QLocale french(QLocale::French, QLocale::France);
  // The first letter is a single code point, the last an e followed by a combining acute; both end
  // up as a plain e.
  EXPECT_EQ(tessary::foldForSearch(QString::fromUtf8("Éte\u0301"), french), "ete");
}

// For tests that switch the language. The override lives in an object shared by the whole process,
// so it is cleared after each test, also when an assertion has ended it early; otherwise later
// tests would run in the wrong language.
class LocalizedToolSearch : public ::testing::Test {
 protected:
  void TearDown() override { L10n::shared().setLanguageOverride(std::nullopt); }
};

// Runs with the real translations: under each language every tool needs a title of its own, and
// typing that title must find the tool.
TEST_F(LocalizedToolSearch, EveryLanguageTitlesEachToolAndSearchFindsItByItsTitle) {
  for (const auto& language : L10n::supportedLanguages()) {
    L10n::shared().setLanguageOverride(QString::fromLatin1(language.code));
    std::set<QString> titles;
    for (const ToolID tool : tessary::allTools()) {
      const QString title = tessary::localizedTitle(tool);
      // A title equal to its key counts as a missing translation.
      EXPECT_NE(title, QString::fromLatin1(tessary::titleKey(tool))) << language.code;
      // Titles must be unique within a language; the set is made anew for each one, so two
      // languages may share a word.
      EXPECT_TRUE(titles.insert(title).second) << language.code << " " << show(title);
      const auto found = tessary::filterTools(title);
      // Only asks that the tool is among the results, since its title may also be part of another
      // tool's longer title.
      EXPECT_NE(std::find(found.begin(), found.end(), tool), found.end())
          << language.code << " " << show(title);
    }
    for (const ToolCategory category : tessary::allToolCategories())
      EXPECT_NE(tessary::L(tessary::titleKey(category)),
                QString::fromLatin1(tessary::titleKey(category)))
          << language.code;
  }
  // The real Spanish titles: both image tools of the sections, then image conversion last.
  L10n::shared().setLanguageOverride(QStringLiteral("es"));
  EXPECT_EQ(ids(tessary::filterTools(QStringLiteral("IMAGENES"))),
            (std::vector<QString>{"images-to-pdf", "pdf-to-images", "image-convert"}));
}

}  // namespace

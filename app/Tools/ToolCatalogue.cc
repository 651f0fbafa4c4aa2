/*
 * Answers questions about tools and categories from two constant tables, and builds the orderings
 * in which tools are shown and searched. Lookups by enum value index a table directly, so row
 * order must equal enum order; lookups by string id scan the rows. The panel's sections are
 * written by hand, and the start page's sections and the search order are derived from them.
 * Search folds the query and each title in the same way and then looks for one inside the other.
 */
#include "ToolCatalogue.h"

#include <QChar>

#include "Localization/L10n.h"

namespace tessary {
namespace {

// One tool's fixed data. The strings are literals, so the pointers stay valid for the whole run
// and may be handed out by icon, titleKey and subtitleKey without copying.
struct ToolEntry {
  ToolID tool;
  const char* rawValue;
  ToolCategory category;
  const char* icon;
  const char* titleKey;
  const char* subtitleKey;
};

// One row per tool, in declaration order; the keys are written out so that the string-table
// check sees every one of them.
constexpr ToolEntry toolTable[] = {
    {ToolID::merge, "merge", ToolCategory::organize, "square.stack.3d.up", LKey("tool.merge.title"),
     LKey("tool.merge.subtitle")},
    {ToolID::split, "split", ToolCategory::organize, "square.split.2x1", LKey("tool.split.title"),
     LKey("tool.split.subtitle")},
    {ToolID::rotate, "rotate", ToolCategory::edit, "rotate.right", LKey("tool.rotate.title"),
     LKey("tool.rotate.subtitle")},
    {ToolID::reorder, "reorder", ToolCategory::organize, "arrow.up.arrow.down",
     LKey("tool.reorder.title"), LKey("tool.reorder.subtitle")},
    {ToolID::crop, "crop", ToolCategory::edit, "crop", LKey("tool.crop.title"),
     LKey("tool.crop.subtitle")},
    {ToolID::imagesToPdf, "images-to-pdf", ToolCategory::convert, "photo.on.rectangle",
     LKey("tool.images-to-pdf.title"), LKey("tool.images-to-pdf.subtitle")},
    {ToolID::pdfToImages, "pdf-to-images", ToolCategory::convert, "photo.stack",
     LKey("tool.pdf-to-images.title"), LKey("tool.pdf-to-images.subtitle")},
    {ToolID::extractText, "extract-text", ToolCategory::convert, "text.viewfinder",
     LKey("tool.extract-text.title"), LKey("tool.extract-text.subtitle")},
    {ToolID::pageNumbers, "page-numbers", ToolCategory::edit, "number",
     LKey("tool.page-numbers.title"), LKey("tool.page-numbers.subtitle")},
    {ToolID::headerFooter, "header-footer", ToolCategory::edit, "text.alignleft",
     LKey("tool.header-footer.title"), LKey("tool.header-footer.subtitle")},
    {ToolID::watermark, "watermark", ToolCategory::edit, "drop", LKey("tool.watermark.title"),
     LKey("tool.watermark.subtitle")},
    {ToolID::bookmarks, "bookmarks", ToolCategory::organize, "bookmark",
     LKey("tool.bookmarks.title"), LKey("tool.bookmarks.subtitle")},
    {ToolID::protect, "protect", ToolCategory::secure, "lock.shield", LKey("tool.protect.title"),
     LKey("tool.protect.subtitle")},
    {ToolID::unlock, "unlock", ToolCategory::secure, "lock.open", LKey("tool.unlock.title"),
     LKey("tool.unlock.subtitle")},
    {ToolID::compress, "compress", ToolCategory::organize, "arrow.down.right.and.arrow.up.left",
     LKey("tool.compress.title"), LKey("tool.compress.subtitle")},
    {ToolID::pdfInfo, "pdf-info", ToolCategory::secure, "info.circle", LKey("tool.pdf-info.title"),
     LKey("tool.pdf-info.subtitle")},
    {ToolID::sanitize, "sanitize", ToolCategory::secure, "checkmark.shield",
     LKey("tool.sanitize.title"), LKey("tool.sanitize.subtitle")},
    {ToolID::removeAnnotations, "remove-annotations", ToolCategory::edit, "text.badge.minus",
     LKey("tool.remove-annotations.title"), LKey("tool.remove-annotations.subtitle")},
    {ToolID::scalePages, "scale-pages", ToolCategory::edit, "arrow.up.left.and.arrow.down.right",
     LKey("tool.scale-pages.title"), LKey("tool.scale-pages.subtitle")},
    {ToolID::nUp, "n-up", ToolCategory::organize, "square.grid.2x2", LKey("tool.n-up.title"),
     LKey("tool.n-up.subtitle")},
    {ToolID::overlay, "overlay", ToolCategory::edit, "square.on.square", LKey("tool.overlay.title"),
     LKey("tool.overlay.subtitle")},
    {ToolID::flatten, "flatten", ToolCategory::secure, "square.stack.3d.down.right",
     LKey("tool.flatten.title"), LKey("tool.flatten.subtitle")},
    {ToolID::splitBySize, "split-by-size", ToolCategory::organize, "scalemass",
     LKey("tool.split-by-size.title"), LKey("tool.split-by-size.subtitle")},
    {ToolID::addAttachments, "add-attachments", ToolCategory::secure, "paperclip",
     LKey("tool.add-attachments.title"), LKey("tool.add-attachments.subtitle")},
    {ToolID::sign, "sign", ToolCategory::edit, "signature", LKey("tool.sign.title"),
     LKey("tool.sign.subtitle")},
    {ToolID::imageConvert, "image-convert", ToolCategory::convert, "photo.on.rectangle.angled",
     LKey("tool.image-convert.title"), LKey("tool.image-convert.subtitle")},
};
// toolCount is a constant of its own, not taken from the enum. A new tool needs its enumerator,
// the raised count and its row together; these checks compare the table with the count and the row
// order, and neither of them looks at where the enum ends.
static_assert(std::size(toolTable) == toolCount);

// Compares each row's position with its enum value at compile time: rotate is the third
// enumerator, value 2, so its row must be toolTable[2]. A row out of place stops the build instead
// of giving one tool another's title.
constexpr bool tableFollowsDeclarationOrder() {
  for (std::size_t i = 0; i < std::size(toolTable); ++i)
    if (static_cast<std::size_t>(toolTable[i].tool) != i) return false;
  return true;
}
static_assert(tableFollowsDeclarationOrder());

struct CategoryEntry {
  ToolCategory category;
  const char* rawValue;
  const char* titleKey;
  TYColor::Token color;
};

// Rows must stand in the order of the enum, because entry() takes the category's value as the
// index. The assertion below counts the rows but does not look at their order.
constexpr CategoryEntry categoryTable[] = {
    {ToolCategory::organize, "organize", LKey("category.organize"), TYColor::Token::catOrganize},
    {ToolCategory::convert, "convert", LKey("category.convert"), TYColor::Token::catConvert},
    {ToolCategory::edit, "edit", LKey("category.edit"), TYColor::Token::catEdit},
    {ToolCategory::secure, "secure", LKey("category.secure"), TYColor::Token::catSecure},
};
static_assert(std::size(categoryTable) == toolCategoryCount);

// Built at compile time from the table, so it cannot drift from it. It has static storage, which
// lets allTools() return a span that stays valid.
constexpr auto toolList = [] {
  std::array<ToolID, toolCount> list{};
  for (std::size_t i = 0; i < toolCount; ++i) list[i] = toolTable[i].tool;
  return list;
}();

constexpr std::array<ToolCategory, toolCategoryCount> categoryList{
    ToolCategory::organize, ToolCategory::convert, ToolCategory::edit, ToolCategory::secure};

// The index is not range-checked: the argument must be a declared enumerator, not a number cast to
// ToolID. Text from outside goes through toolFromRawValue first, which gives no value for unknown
// ids.
const ToolEntry& entry(ToolID tool) { return toolTable[static_cast<std::size_t>(tool)]; }
const CategoryEntry& entry(ToolCategory category) {
  return categoryTable[static_cast<std::size_t>(category)];
}

}  // namespace

std::span<const ToolCategory, toolCategoryCount> allToolCategories() { return categoryList; }

QString rawValue(ToolCategory category) { return QString::fromLatin1(entry(category).rawValue); }

std::optional<ToolCategory> toolCategoryFromRawValue(QStringView raw) {
  // The text is compared as it stands, without trimming or case folding, so "Edit" and " edit"
  // both fall through to nullopt.
  for (const auto& row : categoryTable)
    if (raw == QLatin1StringView(row.rawValue)) return row.category;
  return std::nullopt;
}

const char* titleKey(ToolCategory category) { return entry(category).titleKey; }
TYColor::Token colorToken(ToolCategory category) { return entry(category).color; }
// Looked up on each call, so callers that keep the returned QColor keep the colour of that moment;
// those that must follow the scheme keep the token.
QColor color(ToolCategory category) { return TYColor::color(colorToken(category)); }

std::span<const ToolID, toolCount> allTools() { return toolList; }

QString rawValue(ToolID tool) { return QString::fromLatin1(entry(tool).rawValue); }

// The reverse of rawValue(ToolID). The ids differ from one another, so the first equal row is the
// only one; "split-by-size" does not stop at "split", because whole strings are compared.
std::optional<ToolID> toolFromRawValue(QStringView raw) {
  for (const auto& row : toolTable)
    if (raw == QLatin1StringView(row.rawValue)) return row.tool;
  return std::nullopt;
}

ToolCategory category(ToolID tool) { return entry(tool).category; }
const char* icon(ToolID tool) { return entry(tool).icon; }
const char* titleKey(ToolID tool) { return entry(tool).titleKey; }
const char* subtitleKey(ToolID tool) { return entry(tool).subtitleKey; }
QString localizedTitle(ToolID tool) { return L(titleKey(tool)); }

const std::vector<ToolSection>& panelSections() {
  // Made on the first call and kept, so the returned reference stays valid. Each tool must be
  // listed under the category its toolTable row names, and no assertion compares the two. A tool
  // missing here is missing from the panel, and from the start page and search unless they add it
  // themselves, as they do for imageConvert. The sections hold 7, 3, 9 and 6 tools.
  static const std::vector<ToolSection> sections{
      {ToolCategory::organize,
       {ToolID::merge, ToolID::split, ToolID::splitBySize, ToolID::reorder, ToolID::bookmarks,
        ToolID::compress, ToolID::nUp}},
      {ToolCategory::convert, {ToolID::imagesToPdf, ToolID::pdfToImages, ToolID::extractText}},
      {ToolCategory::edit,
       {ToolID::rotate, ToolID::crop, ToolID::pageNumbers, ToolID::headerFooter, ToolID::watermark,
        ToolID::removeAnnotations, ToolID::scalePages, ToolID::overlay, ToolID::sign}},
      {ToolCategory::secure,
       {ToolID::protect, ToolID::unlock, ToolID::pdfInfo, ToolID::sanitize, ToolID::flatten,
        ToolID::addAttachments}},
  };
  return sections;
}

const std::vector<ToolSection>& startPageSections() {
  static const std::vector<ToolSection> sections = [] {
    // A copy, so that adding to it leaves the panel's own list alone. Its convert section grows
    // from 3 tools to 4.
    std::vector<ToolSection> result = panelSections();
    for (auto& section : result)
      if (section.category == ToolCategory::convert) section.tools.push_back(ToolID::imageConvert);
    return result;
  }();
  return sections;
}

const std::vector<ToolID>& searchableTools() {
  // Image conversion has a window of its own; the panel reaches it only through search.
  static const std::vector<ToolID> tools = [] {
    std::vector<ToolID> result;
    for (const auto& section : panelSections())
      result.insert(result.end(), section.tools.begin(), section.tools.end());
    // Comes after the last section, so it is the last hit of a search that also matches panel
    // tools: 25 tools, then this one.
    result.push_back(ToolID::imageConvert);
    return result;
  }();
  return tools;
}

QString foldForSearch(const QString& text, const QLocale& locale) {
  // Letter case goes first, in the locale's own rules (Turkish dotted and dotless i); accents
  // then come apart from their letters under canonical decomposition and are dropped.
  const QString decomposed = locale.toLower(text).normalized(QString::NormalizationForm_D);
  QString kept;
  kept.reserve(decomposed.size());
  for (const QChar c : decomposed) {
    const auto kind = c.category();
    // "É" has become "e" and a combining acute by now, and the acute is dropped. Spacing marks are
    // kept, since in some scripts they are vowel signs that tell words apart.
    if (kind == QChar::Mark_NonSpacing || kind == QChar::Mark_Enclosing) continue;
    kept.append(c);
  }
  // Folding evens out what lower case leaves different, such as the two small sigmas of Greek.
  // Form C then joins what was taken apart but not dropped: a Hangul syllable is one character
  // again and matches as a whole.
  return kept.toCaseFolded().normalized(QString::NormalizationForm_C);
}

std::vector<ToolID> filterTools(const QString& query, const std::function<QString(ToolID)>& titleOf,
                                const QLocale& locale) {
  const QString trimmed = query.trimmed();
  if (trimmed.isEmpty()) return {};
  // Query and titles must be folded in one locale; with two, the Turkish i rules could keep equal
  // words apart. The query is folded once, the titles on each call, so a changed interface
  // language needs no cache to be cleared.
  const QString needle = foldForSearch(trimmed, locale);
  std::vector<ToolID> found;
  // Walking the list in order and appending keeps the hits in that order, with no ranking by how
  // well a title fits. titleOf is called once for each tool and must not be an empty function.
  for (const ToolID tool : searchableTools())
    if (foldForSearch(titleOf(tool), locale).contains(needle)) found.push_back(tool);
  return found;
}

}  // namespace tessary

// The closed list of the application's tools and the four categories that group them: each
// tool's stable string id, category, icon and text keys, the panel's sections and the order of
// search results. Every place that shows, opens or names a tool identifies it by a `ToolID`.
#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "DesignSystem.h"

namespace tessary {

enum class ToolCategory { organize, convert, edit, secure };

// Declaration order is the order of `allTools()`; it is not the order the panel shows.
enum class ToolID {
  merge,
  split,
  rotate,
  reorder,
  crop,
  imagesToPdf,
  pdfToImages,
  extractText,
  pageNumbers,
  headerFooter,
  watermark,
  bookmarks,
  protect,
  unlock,
  compress,
  pdfInfo,
  sanitize,
  removeAnnotations,
  scalePages,
  nUp,
  overlay,
  flatten,
  splitBySize,
  addAttachments,
  sign,
  imageConvert,
};

inline constexpr std::size_t toolCount = 26;
inline constexpr std::size_t toolCategoryCount = 4;

// ---- categories ----

// The four categories in their order: organize, convert, edit, secure.
std::span<const ToolCategory, toolCategoryCount> allToolCategories();
// "organize", "convert", "edit" or "secure".
QString rawValue(ToolCategory category);
// Exact, case-sensitive; any other text gives no category.
std::optional<ToolCategory> toolCategoryFromRawValue(QStringView raw);
// "category." + raw value, for `L`.
const char* titleKey(ToolCategory category);
// The category's palette colour, also the accent of each of its tools.
TYColor::Token colorToken(ToolCategory category);
QColor color(ToolCategory category);

// ---- tools ----

// All 26 tools in declaration order.
std::span<const ToolID, toolCount> allTools();
// The string id: lower-case words joined by hyphens ("split-by-size").
QString rawValue(ToolID tool);
// Exact, case-sensitive comparison with the 26 string ids: case names ("splitBySize"), other
// letter case and surrounding blanks give no tool.
std::optional<ToolID> toolFromRawValue(QStringView raw);
ToolCategory category(ToolID tool);
// The symbol name of the tool's icon.
const char* icon(ToolID tool);
// "tool." + string id + ".title" / ".subtitle", for `L`.
const char* titleKey(ToolID tool);
const char* subtitleKey(ToolID tool);
// The tool's title in the interface language.
QString localizedTitle(ToolID tool);

// ---- orderings ----

struct ToolSection {
  ToolCategory category;
  std::vector<ToolID> tools;
};

// The tools panel's sections when no search is entered: 25 tools, image conversion in none.
const std::vector<ToolSection>& panelSections();
// The start page's sections: the panel's, with image conversion last in convert.
const std::vector<ToolSection>& startPageSections();
// The order of search results: the panel's sections in order, then image conversion.
const std::vector<ToolID>& searchableTools();

// The query and titles as search compares them: no letter case, no accents, in `locale`.
QString foldForSearch(const QString& text, const QLocale& locale);
// The tools of `searchableTools()` whose title contains the query, trimmed and folded, as a
// contiguous run, in that order. Only titles are searched. An empty trimmed query matches
// nothing: the panel shows its sections instead.
std::vector<ToolID> filterTools(const QString& query,
                                const std::function<QString(ToolID)>& titleOf = localizedTitle,
                                const QLocale& locale = QLocale());

// Hashing feeds the string id (the raw value) into the hasher.
inline size_t qHash(ToolID tool, size_t seed = 0) { return ::qHash(rawValue(tool), seed); }
inline size_t qHash(ToolCategory category, size_t seed = 0) {
  return ::qHash(rawValue(category), seed);
}

}  // namespace tessary

template <>
struct std::hash<tessary::ToolID> {
  size_t operator()(tessary::ToolID tool) const noexcept { return tessary::qHash(tool); }
};
template <>
struct std::hash<tessary::ToolCategory> {
  size_t operator()(tessary::ToolCategory category) const noexcept {
    return tessary::qHash(category);
  }
};

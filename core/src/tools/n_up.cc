/*
 * Puts several pages on each sheet, scaled to fit the cells of a grid. plan_n_up does the
 * arithmetic from page sizes and options alone, without touching a document. n_up carries the plan
 * out: it embeds the pages as forms, makes empty sheets, draws each form at its placement and
 * saves the sheets in place of the pages. Slots count from the top left, row by row, while PDF
 * coordinates start at the bottom left, so the plan turns rows upside down.
 */
#include "tools/n_up.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "error.h"
#include "form_xobject.h"
#include "pdfutil/content.h"
#include "pdfutil/document.h"
#include "pdfutil/numbers.h"
#include "pdfutil/page_tree.h"
#include "tools/rebuild.h"

namespace pdfcore::tools::n_up {

using error::PdfCoreError;
using pdfutil::format_real;

namespace {

// The finiteness test is needed besides the comparison, because NaN < 0 is false and would pass.
void require_zero_or_more(const char* name, float value) {
  if (!std::isfinite(value) || value < 0)
    throw PdfCoreError::invalid_argument(
        fmt::format("{} debe ser cero o más (llegó {})", name, format_real(value)));
}

// Zero is refused too: the page sizes checked here become divisors in the scale.
void require_positive(std::string_view name, float value) {
  if (!std::isfinite(value) || value <= 0)
    throw PdfCoreError::invalid_argument(
        fmt::format("{} debe ser un número positivo (llegó {})", name, format_real(value)));
}

PageSize size_of(QPDFObjectHandle page) {
  auto geometry = form_xobject::page_geometry(page);
  return {geometry.width, geometry.height, geometry.rotation};
}

QPDFObjectHandle real_array(std::initializer_list<float> values) {
  QPDFObjectHandle array = QPDFObjectHandle::newArray();
  for (float value : values) array.appendItem(pdfutil::real_operand(value));
  return array;
}

// A sheet with the keys every new page starts with; drawing on it adds the rest.
QPDFObjectHandle new_sheet(QPDF& document, QPDFObjectHandle parent, float width, float height) {
  QPDFObjectHandle sheet = QPDFObjectHandle::newDictionary();
  sheet.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
  sheet.replaceKey("/Parent", parent);
  QPDFObjectHandle media_box = real_array({width, height});
  // Both zeros go in at the front, giving [0 0 width height].
  media_box.insertItem(0, QPDFObjectHandle::newInteger(0));
  media_box.insertItem(0, QPDFObjectHandle::newInteger(0));
  sheet.replaceKey("/MediaBox", media_box);
  // Each sheet has its own dictionary, so form names may repeat from sheet to sheet.
  sheet.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
  return document.makeIndirectObject(sheet);
}

// Outlines the placed page, not its cell. The stroke is centred on the edge, so half of line_width
// falls outside the page. q and Q keep the grey and the width from later drawing.
pdfutil::ContentOperations frame_ops(const NUpPlacement& placed, float line_width) {
  using pdfutil::real_operand;
  return {
      {"q", {}},
      {"G", {real_operand(0.55f)}},
      {"w", {real_operand(line_width)}},
      {"re",
       {real_operand(placed.x), real_operand(placed.y), real_operand(placed.placed_width),
        real_operand(placed.placed_height)}},
      {"S", {}},
      {"Q", {}},
  };
}

}  // namespace

// Returns columns first, then rows. Two pages stand one above the other on a portrait sheet and
// side by side on a landscape one.
std::pair<uint32_t, uint32_t> n_up_grid(uint32_t pages_per_sheet, SheetOrientation orientation) {
  const bool landscape = orientation == SheetOrientation::Landscape;
  switch (pages_per_sheet) {
    case 2:
      return landscape ? std::pair{2u, 1u} : std::pair{1u, 2u};
    case 4:
      return {2, 2};
    case 6:
      return landscape ? std::pair{3u, 2u} : std::pair{2u, 3u};
    case 9:
      return {3, 3};
    default:
      throw PdfCoreError::invalid_argument(fmt::format(
          "disposición no admitida: {} páginas por hoja (válidas: 2, 4, 6, 9)", pages_per_sheet));
  }
}

NUpPlan plan_n_up(std::span<const PageSize> pages, const NUpOptions& options) {
  if (pages.empty())
    throw PdfCoreError::invalid_argument("el documento no tiene páginas que combinar");
  auto [columns, rows] = n_up_grid(options.pages_per_sheet, options.orientation);
  require_zero_or_more("el margen", options.margin);
  require_zero_or_more("la separación", options.gutter);
  require_zero_or_more("el grosor de la línea", options.border_width);

  // Without a given size the first page sets it. Only the two lengths count, and the orientation
  // decides which is the width: 595 by 842 in landscape becomes 842 by 595.
  auto [given_width, given_height] =
      options.sheet_size.value_or(std::pair{pages[0].width, pages[0].height});
  require_positive("el ancho de la hoja", given_width);
  require_positive("el alto de la hoja", given_height);
  const float shorter = std::min(given_width, given_height);
  const float longer = std::max(given_width, given_height);
  const bool landscape = options.orientation == SheetOrientation::Landscape;

  NUpPlan plan;
  plan.sheet_width = landscape ? longer : shorter;
  plan.sheet_height = landscape ? shorter : longer;
  plan.columns = columns;
  plan.rows = rows;
  const float margin = options.margin, gutter = options.gutter;
  // There is one gutter fewer than columns. With 2 columns on a sheet 842 wide, margin 20 and
  // gutter 10, a cell is (842 - 40 - 10) / 2 = 396 wide.
  plan.cell_width = (plan.sheet_width - 2 * margin - gutter * static_cast<float>(columns - 1)) /
                    static_cast<float>(columns);
  plan.cell_height = (plan.sheet_height - 2 * margin - gutter * static_cast<float>(rows - 1)) /
                     static_cast<float>(rows);
  // Written as negations so that a NaN cell refuses too.
  if (!(plan.cell_width > 0) || !(plan.cell_height > 0))
    throw PdfCoreError::invalid_argument(
        "el margen y la separación no dejan sitio para las páginas en la hoja");

  const size_t per_sheet = size_t{columns} * rows;
  plan.placements.reserve(pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    const PageSize& page = pages[i];
    require_positive(fmt::format("el ancho de la página {}", i + 1), page.width);
    require_positive(fmt::format("el alto de la página {}", i + 1), page.height);
    NUpPlacement placed;
    placed.page = i;
    // With 4 pages per sheet, page index 5 goes to sheet 1, slot 1, which is column 1 of row 0.
    placed.sheet = i / per_sheet;
    placed.slot = i % per_sheet;
    // The smaller ratio keeps the proportions and fits both sides. It may exceed 1, so small pages
    // are enlarged. A 595 by 842 page in a 396 by 555 cell gets min(0.666, 0.659), about 0.659.
    placed.scale = std::min(plan.cell_width / page.width, plan.cell_height / page.height);
    placed.placed_width = page.width * placed.scale;
    placed.placed_height = page.height * placed.scale;
    const auto column = static_cast<float>(placed.slot % columns);
    const auto row = static_cast<float>(placed.slot / columns);
    // Half of the cell's unused width goes on each side, which centres the page.
    placed.x = margin + column * (plan.cell_width + gutter) +
               (plan.cell_width - placed.placed_width) * 0.5f;
    // Row 0 is the top one. On a sheet 842 high with margin 20, gutter 10 and 2 rows of 396, the
    // cells start at 842 - 20 - 396 = 426 and at 822 - 406 - 396 = 20, exactly the margin.
    placed.y = (plan.sheet_height - margin) - row * (plan.cell_height + gutter) - plan.cell_height +
               (plan.cell_height - placed.placed_height) * 0.5f;
    plan.placements.push_back(placed);
  }
  // Rounds up: 5 pages at 4 per sheet need (5 + 3) / 4 = 2 sheets.
  plan.sheets = (pages.size() + per_sheet - 1) / per_sheet;
  return plan;
}

// Measures pages just as n_up does, so plan_n_up on these sizes gives the plan n_up would follow.
std::vector<PageSize> read_page_boxes(std::string_view input) {
  auto document = pdfutil::load_document(input);
  std::vector<PageSize> sizes;
  for (auto& page : pdfutil::get_pages_or_err(*document)) sizes.push_back(size_of(page));
  return sizes;
}

Bytes n_up(std::string_view input, const NUpOptions& options) {
  auto document = pdfutil::load_document(input);
  pdfutil::PageMap pages = pdfutil::get_pages_or_err(*document);
  std::vector<PageSize> sizes;
  sizes.reserve(pages.size());
  for (auto& page : pages) sizes.push_back(size_of(page));
  // Planned before anything is added to the document, so unusable options throw first.
  const NUpPlan plan = plan_n_up(sizes, options);

  // Indexed by page, like placed.page. An entry may be empty; its slot then stays blank but still
  // gets a frame when borders are on.
  std::vector<std::optional<form_xobject::EmbeddedForm>> forms;
  forms.reserve(pages.size());
  for (auto& page : pages)
    forms.push_back(form_xobject::embed_page_same_doc(*document, page, std::nullopt, true));

  // The sheets need a parent before the new tree exists; save_subset receives the same handle.
  QPDFObjectHandle tree = pdfutil::tree_placeholder(*document);
  std::vector<QPDFObjectHandle> sheets;
  sheets.reserve(plan.sheets);
  for (size_t s = 0; s < plan.sheets; ++s)
    sheets.push_back(new_sheet(*document, tree, plan.sheet_width, plan.sheet_height));

  for (const NUpPlacement& placed : plan.placements) {
    QPDFObjectHandle sheet = sheets[placed.sheet];
    if (const auto& form = forms[placed.page]) {
      // A slot occurs once per sheet, so the name is unique among that sheet's forms.
      form_xobject::place_form(*document, sheet, form->id, fmt::format("PdfCoreNUp{}", placed.slot),
                               {placed.x, placed.y, placed.scale, placed.scale}, std::nullopt);
    }
    // Comes after the form, so the frame lies on top of the page's content.
    if (options.border)
      pdfutil::append_page_operations(*document, sheet, frame_ops(placed, options.border_width));
  }
  return rebuild::save_subset(*document, pages, sheets, tree);
}

}  // namespace pdfcore::tools::n_up

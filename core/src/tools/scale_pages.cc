/*
 * Reports the page sizes of a PDF and redraws its pages at a chosen size. For scaling, the target
 * is resolved to two sides in points; if the pages already have them, the input comes back as it
 * is. Otherwise each page is turned into a form XObject in the same document and placed, scaled
 * and centred, on a new page. Sizes are compared shorter side with shorter and longer with longer,
 * so orientation never counts as a difference, and each new page keeps the orientation of its
 * source.
 */
#include "tools/scale_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "error.h"
#include "pdfutil/content.h"
#include "pdfutil/document.h"
#include "pdfutil/numbers.h"
#include "pdfutil/page_tree.h"
#include "pdfutil/text.h"
#include "tools/pdf_info.h"
#include "tools/rebuild.h"

namespace pdfcore::tools::scale_pages {

using error::PdfCoreError;
using form_xobject::PageGeometry;
using pdfutil::format_real;

namespace {

// In points and inclusive: how far a page may be from a preset to bear its name, from the first
// page before sizes count as mixed, and from the target before scaling is needed.
constexpr float kPresetTolerance = 2;
constexpr float kMixedTolerance = 1;
constexpr float kUniformTolerance = 0.5f;

// To hundredths, halves away from zero, in single precision as the sizes are.
float hundredths(float value) {
  const float scaled = value * 100.0f;
  if (!std::isfinite(scaled)) return value;  // so large that it has no hundredths
  // The constant is the float just below one half. Adding a full 0.5 to a value a hair under the
  // midpoint would round up in the addition itself. With 595.276, 59527.6 becomes about 59528.1,
  // is cut to 59528 and gives 595.28.
  return std::trunc(scaled + std::copysign(0.49999997f, scaled)) / 100.0f;
}

std::string preset_ids() {
  std::string ids;
  for (const auto& preset : PAGE_PRESETS) {
    if (!ids.empty()) ids += ", ";
    ids += preset.id;
  }
  return ids;
}

std::pair<float, float> resolve_target(const ScaleTarget& target, const PageGeometry& first) {
  std::pair<float, float> size;
  if (const auto* preset = std::get_if<Preset>(&target)) {
    auto found = preset_size(preset->id);
    if (!found)
      throw PdfCoreError::invalid_argument(
          fmt::format("tamaño de página desconocido: {} (válidos: {})", pdfutil::quoted(preset->id),
                      preset_ids()));
    size = *found;
  } else if (std::holds_alternative<MatchFirst>(target)) {
    size = {first.width, first.height};
  } else {
    const auto& custom = std::get<Custom>(target);
    size = {custom.width, custom.height};
  }
  // Checked whatever the source: a first page too wide for a float is no size either.
  auto usable = [](float side) { return std::isfinite(side) && side > 0; };
  // Zero, negative, infinite and NaN sides are all refused here, before they can reach a /MediaBox
  // or a scale factor.
  if (!usable(size.first) || !usable(size.second))
    throw PdfCoreError::invalid_argument(fmt::format("tamaño de página inválido: {} x {} puntos",
                                                     format_real(size.first),
                                                     format_real(size.second)));
  return size;
}

bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

QPDFObjectHandle new_page(QPDF& document, QPDFObjectHandle parent, float width, float height) {
  QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
  page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
  page.replaceKey("/Parent", parent);
  page.replaceKey(
      "/MediaBox",
      QPDFObjectHandle::newArray({QPDFObjectHandle::newInteger(0), QPDFObjectHandle::newInteger(0),
                                  pdfutil::real_operand(width), pdfutil::real_operand(height)}));
  // A /Resources of its own, even an empty one, keeps the page from inheriting its parent's.
  page.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
  return document.makeIndirectObject(page);
}

// Without stretch, the smaller factor is used for both axes and the spare room is split evenly. A
// 200 x 400 form on a 600 x 800 page has factors 3 and 2, so it is scaled by 2 and moved 100 to
// the right; with stretch it keeps 3 and 2 and no offset.
form_xobject::Placement fitted(const form_xobject::EmbeddedForm& form, float width, float height,
                               bool stretch) {
  auto usable = [](float side) { return std::isfinite(side) && side > 0; };
  // Avoids a division by zero; such a form gets the default placement.
  if (!usable(form.width) || !usable(form.height)) return {};
  float sx = width / form.width, sy = height / form.height;
  if (!stretch) sx = sy = std::min(sx, sy);
  return {(width - form.width * sx) * 0.5f, (height - form.height * sy) * 0.5f, sx, sy};
}

}  // namespace

std::optional<std::pair<float, float>> preset_size(std::string_view id) {
  for (const auto& preset : PAGE_PRESETS)
    if (preset.id == id) return std::pair{preset.width, preset.height};
  return std::nullopt;
}

// The shorter side is compared with the preset's width, so presets have to be stored upright.
// Landscape pages match as well, and the first match in table order wins.
std::optional<std::string_view> match_page_preset(float width, float height) {
  const float shorter = std::min(width, height), longer = std::max(width, height);
  for (const auto& preset : PAGE_PRESETS)
    if (near(shorter, preset.width, kPresetTolerance) &&
        near(longer, preset.height, kPresetTolerance))
      return preset.id;
  return std::nullopt;
}

PageDimensions dimensions_of(uint32_t page, const PageGeometry& geometry) {
  PageDimensions dimensions;
  dimensions.page = page;
  dimensions.width = hundredths(geometry.width);
  dimensions.height = hundredths(geometry.height);
  dimensions.rotation = geometry.rotation;
  // The preset and the orientation are taken from the rounded sides, so they agree with the
  // numbers reported. A square page is not landscape.
  if (auto preset = match_page_preset(dimensions.width, dimensions.height))
    dimensions.preset = std::string(*preset);
  dimensions.landscape = dimensions.width > dimensions.height;
  return dimensions;
}

DocumentPageSizes read_page_sizes(std::string_view input) {
  auto document = pdfutil::load_document(input);
  pdfutil::PageMap pages = pdfutil::get_pages_or_err(*document);
  DocumentPageSizes sizes;
  sizes.pages.reserve(pages.size());
  for (size_t i = 0; i < pages.size(); ++i)
    sizes.pages.push_back(
        dimensions_of(static_cast<uint32_t>(i + 1), form_xobject::page_geometry(pages[i])));

  const PageDimensions& first = sizes.pages.front();
  const float first_short = std::min(first.width, first.height);
  const float first_long = std::max(first.width, first.height);
  // Each page is compared with the first, not with its neighbour. A 595 x 842 page and an 842 x
  // 595 page are not mixed.
  sizes.mixed = std::any_of(sizes.pages.begin(), sizes.pages.end(), [&](const PageDimensions& p) {
    return !near(std::min(p.width, p.height), first_short, kMixedTolerance) ||
           !near(std::max(p.width, p.height), first_long, kMixedTolerance);
  });
  return sizes;
}

std::string DocumentPageSizes::to_json() const {
  using pdf_info::json_field_bool;
  using pdf_info::json_field_num;
  std::string out = "{\"pages\":[";
  for (size_t i = 0; i < pages.size(); ++i) {
    const PageDimensions& page = pages[i];
    if (i > 0) out += ',';
    out += '{';
    // Only this field follows the opening brace directly, hence the true; the later ones need a
    // comma before them.
    json_field_num(out, "page", true, page.page);
    json_field_num(out, "width", false, page.width);
    json_field_num(out, "height", false, page.height);
    json_field_num(out, "rotation", false, page.rotation);
    out += ",\"preset\":";
    if (page.preset) {
      pdf_info::json_string(out, *page.preset);
    } else {
      out += "null";
    }
    json_field_bool(out, "landscape", page.landscape);
    out += '}';
  }
  out += ']';
  json_field_bool(out, "mixed", mixed);
  out += '}';
  return out;
}

Bytes scale_pages(std::string_view input, const ScaleTarget& target, bool stretch) {
  auto document = pdfutil::load_document(input);
  pdfutil::PageMap pages = pdfutil::get_pages_or_err(*document);
  std::vector<PageGeometry> geometries;
  geometries.reserve(pages.size());
  for (auto& page : pages) geometries.push_back(form_xobject::page_geometry(page));

  auto [target_width, target_height] = resolve_target(target, geometries.front());
  const float shorter = std::min(target_width, target_height);
  const float longer = std::max(target_width, target_height);
  // Stretch plays no part here: pages within half a point of the target are left alone either way.
  const bool uniform =
      std::all_of(geometries.begin(), geometries.end(), [&](const PageGeometry& page) {
        return near(std::min(page.width, page.height), shorter, kUniformTolerance) &&
               near(std::max(page.width, page.height), longer, kUniformTolerance);
      });
  if (uniform) return Bytes(input);

  // An entry stays empty when a page yields no form; that page still gets its new sheet, left
  // blank, so the page count holds.
  std::vector<std::optional<form_xobject::EmbeddedForm>> forms;
  forms.reserve(pages.size());
  for (auto& page : pages)
    forms.push_back(form_xobject::embed_page_same_doc(*document, page, std::nullopt, true));

  QPDFObjectHandle tree = pdfutil::tree_placeholder(*document);
  std::vector<QPDFObjectHandle> resized;
  resized.reserve(pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    // With a target of 595 x 842, a 1000 x 700 page gets an 842 x 595 sheet. A square page gets an
    // upright one.
    const bool wide = geometries[i].width > geometries[i].height;
    const float width = wide ? longer : shorter, height = wide ? shorter : longer;
    QPDFObjectHandle page = new_page(*document, tree, width, height);
    if (const auto& form = forms[i])
      form_xobject::place_form(*document, page, form->id, "PdfCoreScaled",
                               fitted(*form, width, height, stretch), std::nullopt);
    resized.push_back(page);
  }
  // `tree` has to be the same object the new pages name as their /Parent.
  return rebuild::save_subset(*document, pages, resized, tree);
}

}  // namespace pdfcore::tools::scale_pages

/*
 * Sets the /CropBox of the selected pages, and on request their /MediaBox, to one rectangle. The
 * rectangle is checked first, then the change is tried on the file as written. If that gives
 * nothing, the document is loaded through the PDF library and the same boxes are set there. Both
 * ways format the coordinates alike.
 */
#include <fmt/format.h>

#include <cmath>
#include <unordered_set>

#include "error.h"
#include "pdfutil/as_written.h"
#include "pdfutil/budget.h"
#include "pdfutil/numbers.h"
#include "pdfutil/objgen.h"
#include "pdfutil/raw_file.h"
#include "pdfutil/writer.h"
#include "tools/page_tools.h"

namespace pdfcore::tools::crop {

using error::PdfCoreError;
using pdfutil::format_real;

namespace {

// A new array on each call, so that no two boxes share one object.
QPDFObjectHandle box_array(const Rect& rect) {
  QPDFObjectHandle array = QPDFObjectHandle::newArray();
  for (float value : {rect.llx, rect.lly, rect.urx, rect.ury})
    array.appendItem(QPDFObjectHandle::newReal(format_real(value)));
  return array;
}

std::string box_text(const Rect& rect) {
  return fmt::format("[{} {} {} {}]", format_real(rect.llx), format_real(rect.lly),
                     format_real(rect.urx), format_real(rect.ury));
}

// The boxes set on a file read as written; nothing for a file left to the PDF library.
std::optional<Bytes> crop_as_written(std::string_view input, const Rect& rect,
                                     const pdfutil::PageSelection& selection, bool also_media_box) {
  auto file = pdfutil::RawFile::open(input, 0, pdfutil::RawFile::Reading::Texts);
  auto pages = file ? file->pages() : std::nullopt;
  if (!pages) return std::nullopt;
  const std::string box = box_text(rect);
  std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash> done;
  std::vector<std::pair<QPDFObjGen, pdfutil::Template>> changed;
  for (uint32_t number : pdfutil::selected_page_numbers(pages->size(), selection)) {
    QPDFObjGen page = (*pages)[number - 1];
    // A page object that comes up again in the selection is changed once; a second entry for it
    // would be redundant.
    if (!done.insert(page).second) continue;
    std::string text(*file->text(page));
    for (const char* key : {"/CropBox", "/MediaBox"}) {
      if (key == std::string_view("/MediaBox") && !also_media_box) break;
      // Read again on each turn, because writing /CropBox has changed the text that the earlier
      // entries described.
      auto entries = pdfutil::raw_entries(text);
      if (!entries) return std::nullopt;
      text = pdfutil::raw_with_entry(text, *entries, key, box);
    }
    auto made = file->make(text);
    if (!made) return std::nullopt;
    changed.emplace_back(page, std::move(*made));
  }
  // Changes are only gathered until here, so giving up on one page leaves nothing half done for
  // the library to take over.
  return pdfutil::raw_save(*file, std::move(changed));
}

}  // namespace

Bytes crop(std::string_view input, Rect rect, const pdfutil::PageSelection& pages,
           bool also_media_box) {
  const std::string shown =
      fmt::format("({}, {}, {}, {})", format_real(rect.llx), format_real(rect.lly),
                  format_real(rect.urx), format_real(rect.ury));
  // The negated test also refuses NaN, for which every comparison is false, and a box without
  // area, such as llx and urx both 100.
  if (!(rect.llx < rect.urx && rect.lly < rect.ury))
    throw PdfCoreError::invalid_argument(
        fmt::format("rectángulo de crop inválido: {} — se requiere llx < urx y lly < ury", shown));
  // A PDF number cannot say infinity.
  if (!std::isfinite(rect.llx) || !std::isfinite(rect.lly) || !std::isfinite(rect.urx) ||
      !std::isfinite(rect.ury))
    throw PdfCoreError::invalid_argument(
        fmt::format("rectángulo de crop inválido: {} — las coordenadas deben ser finitas", shown));

  if (auto written =
          pdfutil::as_written([&] { return crop_as_written(input, rect, pages, also_media_box); }))
    return std::move(*written);
  auto document = pdfutil::load_document(input);
  auto page_map = pdfutil::get_pages_or_err(*document);
  for (auto& page : pdfutil::resolve_selected_pages(page_map, pages)) {
    pdfutil::page_dict_or_err(page);
    // Set on the page itself, where it takes precedence over a box inherited from the page tree
    // and leaves other pages alone.
    page.replaceKey("/CropBox", box_array(rect));
    if (also_media_box) page.replaceKey("/MediaBox", box_array(rect));
  }
  return pdfutil::standard_save(*document);
}

}  // namespace pdfcore::tools::crop

#include <fmt/format.h>

#include <unordered_map>

#include "error.h"
#include "pdfutil/as_written.h"
#include "pdfutil/objgen.h"
#include "pdfutil/raw_file.h"
#include "pdfutil/writer.h"
#include "tools/page_tools.h"

namespace pdfcore::tools::rotate {

using error::PdfCoreError;

namespace {

// The page's rotation as the file says it, when that is a plain integer on the page or an
// ancestor (or nothing at all): what else it may say is left to the PDF library to resolve.
std::optional<int> stored_rotation(const pdfutil::RawFile& file, QPDFObjGen page) {
  QPDFObjGen node = page;
  for (int level = 0; level < 64; ++level) {
    auto text = file.text(node);
    auto entries = text ? pdfutil::raw_entries(*text) : std::nullopt;
    if (!entries) return std::nullopt;
    std::optional<QPDFObjGen> parent;
    for (auto& entry : *entries) {
      if (entry.key == "/Rotate") {
        auto value = pdfutil::raw_integer(entry.value);
        if (!value) {
          if (entry.value.empty() || entry.value[0] != '-') return std::nullopt;
          value = pdfutil::raw_integer(entry.value.substr(1));
          if (!value) return std::nullopt;
          *value = -*value;
        }
        return pdfutil::rotation_of_integer(*value);
      }
      if (entry.key == "/Parent" && !(parent = pdfutil::raw_reference(entry.value)))
        return std::nullopt;
    }
    if (!parent) return 0;
    node = *parent;
  }
  return 0;
}

// Turning the pages of a file read as written; nothing for a file left to the PDF library.
std::optional<Bytes> rotate_as_written(std::string_view input, long long step,
                                       const pdfutil::PageSelection& selection) {
  // Every object is written, so all are read at once; none is held as a template longer
  // than its writing takes.
  auto file = pdfutil::RawFile::open(input, 0, pdfutil::RawFile::Reading::Texts);
  auto pages = file ? file->pages() : std::nullopt;
  if (!pages) return std::nullopt;
  std::unordered_map<QPDFObjGen, long long, pdfutil::ObjGenHash> turned;
  std::vector<QPDFObjGen> order;
  for (uint32_t number : pdfutil::selected_page_numbers(pages->size(), selection)) {
    QPDFObjGen page = (*pages)[number - 1];
    auto known = turned.find(page);
    long long base = 0;
    if (known != turned.end()) {
      base = known->second;
    } else {
      auto stored = stored_rotation(*file, page);
      if (!stored) return std::nullopt;
      base = *stored;
      order.push_back(page);
    }
    turned[page] = (base + step) % 360;
  }
  std::vector<std::pair<QPDFObjGen, pdfutil::Template>> changed;
  for (QPDFObjGen page : order) {
    std::string_view text = *file->text(page);
    std::string value = std::to_string(turned[page]);
    auto made =
        file->make(pdfutil::raw_with_entry(text, *pdfutil::raw_entries(text), "/Rotate", value));
    if (!made) return std::nullopt;
    changed.emplace_back(page, std::move(*made));
  }
  return pdfutil::raw_save(*file, std::move(changed));
}

}  // namespace

Bytes rotate(std::string_view input, int32_t angle, const pdfutil::PageSelection& pages) {
  if (angle % 90 != 0)
    throw PdfCoreError::invalid_argument(
        fmt::format("angle debe ser múltiplo de 90 (recibido {})", angle));
  const long long step = ((angle % 360) + 360) % 360;

  if (auto written = pdfutil::as_written([&] { return rotate_as_written(input, step, pages); }))
    return std::move(*written);
  auto document = pdfutil::load_document(input);
  auto page_map = pdfutil::get_pages_or_err(*document);
  for (auto& page : pdfutil::resolve_selected_pages(page_map, pages)) {
    pdfutil::page_dict_or_err(page);
    long long turned = (pdfutil::page_rotate(page) + step) % 360;
    page.replaceKey("/Rotate", QPDFObjectHandle::newInteger(turned));
  }
  return pdfutil::standard_save(*document);
}

}  // namespace pdfcore::tools::rotate

#include <fmt/format.h>

#include <cmath>

#include "error.h"
#include "pdfutil/numbers.h"
#include "pdfutil/writer.h"
#include "tools/page_tools.h"

namespace pdfcore::tools::crop {

using error::PdfCoreError;
using pdfutil::format_real;

namespace {

QPDFObjectHandle box_array(const Rect& rect) {
  QPDFObjectHandle array = QPDFObjectHandle::newArray();
  for (float value : {rect.llx, rect.lly, rect.urx, rect.ury})
    array.appendItem(QPDFObjectHandle::newReal(format_real(value)));
  return array;
}

}  // namespace

Bytes crop(std::string_view input, Rect rect, const pdfutil::PageSelection& pages,
           bool also_media_box) {
  const std::string shown =
      fmt::format("({}, {}, {}, {})", format_real(rect.llx), format_real(rect.lly),
                  format_real(rect.urx), format_real(rect.ury));
  if (!(rect.llx < rect.urx && rect.lly < rect.ury))
    throw PdfCoreError::invalid_argument(
        fmt::format("rectángulo de crop inválido: {} — se requiere llx < urx y lly < ury", shown));
  // A PDF number cannot say infinity.
  if (!std::isfinite(rect.llx) || !std::isfinite(rect.lly) || !std::isfinite(rect.urx) ||
      !std::isfinite(rect.ury))
    throw PdfCoreError::invalid_argument(
        fmt::format("rectángulo de crop inválido: {} — las coordenadas deben ser finitas", shown));

  auto document = pdfutil::load_document(input);
  auto page_map = pdfutil::get_pages_or_err(*document);
  for (auto& page : pdfutil::resolve_selected_pages(page_map, pages)) {
    pdfutil::page_dict_or_err(page);
    page.replaceKey("/CropBox", box_array(rect));
    if (also_media_box) page.replaceKey("/MediaBox", box_array(rect));
  }
  return pdfutil::standard_save(*document);
}

}  // namespace pdfcore::tools::crop

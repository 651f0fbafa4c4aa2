#include <fmt/format.h>

#include "error.h"
#include "pdfutil/writer.h"
#include "tools/page_tools.h"

namespace pdfcore::tools::rotate {

using error::PdfCoreError;

Bytes rotate(std::string_view input, int32_t angle, const pdfutil::PageSelection& pages) {
  if (angle % 90 != 0)
    throw PdfCoreError::invalid_argument(
        fmt::format("angle debe ser múltiplo de 90 (recibido {})", angle));
  const long long step = ((angle % 360) + 360) % 360;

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

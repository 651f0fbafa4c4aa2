#include "tools/sign.h"

#include <fmt/format.h>

#include <cmath>

#include "error.h"
#include "image_xobject.h"
#include "pdfutil/content.h"
#include "pdfutil/document.h"
#include "pdfutil/writer.h"

namespace pdfcore::tools::sign {

using error::PdfCoreError;
using pdfutil::real_operand;

Bytes sign(std::string_view input, std::string_view image, const Placement& placement) {
  if (!(placement.width > 0) || !(placement.height > 0))
    throw PdfCoreError::invalid_argument("width y height de la firma deben ser > 0");
  // A PDF number cannot say infinity.
  if (!std::isfinite(placement.x) || !std::isfinite(placement.y) ||
      !std::isfinite(placement.width) || !std::isfinite(placement.height))
    throw PdfCoreError::invalid_argument("la posición de la firma tiene coordenadas no finitas");

  auto document = pdfutil::load_document(input);
  auto pages = pdfutil::get_pages_or_err(*document);
  if (placement.page == 0 || placement.page > pages.size())
    throw PdfCoreError::invalid_argument(
        fmt::format("la página {} no existe en el PDF (tiene {})", placement.page, pages.size()));
  QPDFObjectHandle page = pdfutil::page_dict_or_err(pages[placement.page - 1]);

  auto embedded = image_xobject::embed_image(*document, image);
  std::string name = image_xobject::unique_xobject_name(*document, page.getObjGen(), "PdfCoreSign");
  // A photo shot sideways is stored as shot; the matrix turns it upright in the rectangle.
  const bool turned = embedded.orientation >= 5;
  auto shown =
      image_xobject::upright(embedded.orientation, turned ? placement.height : placement.width,
                             turned ? placement.width : placement.height);
  auto& m = shown.matrix;

  pdfutil::ensure_own_resources(page);
  pdfutil::add_xobject_resource(page, document->getObject(embedded.id), name);
  pdfutil::append_page_operations(
      *document, page,
      {{"q", {}},
       {"cm",
        {real_operand(m[0]), real_operand(m[1]), real_operand(m[2]), real_operand(m[3]),
         real_operand(m[4] + placement.x), real_operand(m[5] + placement.y)}},
       {"Do", {pdfutil::name_operand(name)}},
       {"Q", {}}});
  return pdfutil::standard_save(*document);
}

}  // namespace pdfcore::tools::sign

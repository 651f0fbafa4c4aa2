#include "tools/sign.h"

#include <fmt/format.h>

#include <array>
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
  // The page is shown turned by its /Rotate: the image is drawn turned back by as much, so
  // that it stands upright in the rectangle as the page is seen. Shown upright, its sides are
  // the rectangle's, exchanged on a quarter turn.
  const int rotation = pdfutil::page_rotate(page);
  const bool quarter = rotation == 90 || rotation == 270;
  const float shown_width = quarter ? placement.height : placement.width;
  const float shown_height = quarter ? placement.width : placement.height;
  // A photo shot sideways is stored as shot; its matrix turns it upright in the shown box.
  const bool turned = embedded.orientation >= 5;
  auto upright = image_xobject::upright(embedded.orientation, turned ? shown_height : shown_width,
                                        turned ? shown_width : shown_height);
  // From the shown box to the page: turned with the page, onto the rectangle.
  const float x = placement.x, y = placement.y, w = placement.width, h = placement.height;
  std::array<float, 6> onto{1, 0, 0, 1, x, y};
  if (rotation == 90) onto = {0, 1, -1, 0, x + w, y};
  if (rotation == 180) onto = {-1, 0, 0, -1, x + w, y + h};
  if (rotation == 270) onto = {0, -1, 1, 0, x, y + h};
  const auto& a = upright.matrix;
  const std::array<float, 6> m{
      a[0] * onto[0] + a[1] * onto[2],           a[0] * onto[1] + a[1] * onto[3],
      a[2] * onto[0] + a[3] * onto[2],           a[2] * onto[1] + a[3] * onto[3],
      a[4] * onto[0] + a[5] * onto[2] + onto[4], a[4] * onto[1] + a[5] * onto[3] + onto[5]};

  pdfutil::ensure_own_resources(page);
  pdfutil::add_xobject_resource(page, document->getObject(embedded.id), name);
  pdfutil::append_page_operations(*document, page,
                                  {{"q", {}},
                                   {"cm",
                                    {real_operand(m[0]), real_operand(m[1]), real_operand(m[2]),
                                     real_operand(m[3]), real_operand(m[4]), real_operand(m[5])}},
                                   {"Do", {pdfutil::name_operand(name)}},
                                   {"Q", {}}});
  return pdfutil::standard_save(*document);
}

}  // namespace pdfcore::tools::sign

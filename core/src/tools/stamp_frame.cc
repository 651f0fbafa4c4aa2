/*
 * Computes the upright coordinate frame in which stamps are laid out and maps drawing operations
 * from it back to page space. An unturned page uses its visible box directly and needs no matrix;
 * a turned one gets a box starting at the origin plus a matrix that place() puts in front of the
 * operations.
 */
#include "tools/stamp_frame.h"

#include <fmt/format.h>

#include <cmath>

#include "form_xobject.h"
#include "pdfutil/numbers.h"

namespace pdfcore::tools {

using error::PdfCoreError;

StampFrame stamp_frame(QPDFObjectHandle page) {
  return stamp_frame(form_xobject::page_geometry(page));
}

StampFrame stamp_frame(const form_xobject::PageGeometry& geometry) {
  const auto [x0, y0, x1, y1] = geometry.visible_box;
  StampFrame frame;
  if (geometry.rotation == 0) {
    frame.box = geometry.visible_box;
    return frame;
  }
  frame.box = {0, 0, geometry.width, geometry.height};
  // The page is shown turned clockwise: the frame is turned back counter-clockwise onto it.
  switch (geometry.rotation) {
    case 90:
      // Frame point (x, y) lands on (x1 - y, y0 + x). On a 612 by 792 box at the origin, frame
      // corner (0, 0) goes to (612, 0), the corner displayed at the lower left.
      frame.to_page = {0, 1, -1, 0, x1, y0};
      break;
    case 180:
      frame.to_page = {-1, 0, 0, -1, x1, y1};
      break;
    default:  // 270
      frame.to_page = {0, -1, 1, 0, x0, y1};
      break;
  }
  return frame;
}

pdfutil::ContentOperations StampFrame::place(pdfutil::ContentOperations operations) const {
  // Operations for an unturned page come back without the q/Q pair, so their graphics state is not
  // isolated here.
  if (!to_page) return operations;
  pdfutil::ContentOperations placed;
  placed.reserve(operations.size() + 3);
  placed.push_back({"q", {}});
  pdfutil::ContentOperation matrix{"cm", {}};
  for (float value : *to_page) matrix.operands.push_back(pdfutil::real_operand(value));
  placed.push_back(std::move(matrix));
  for (auto& operation : operations) placed.push_back(std::move(operation));
  placed.push_back({"Q", {}});
  return placed;
}

void check_font_size(float font_size) {
  // The negated test also rejects NaN, which compares false; positive infinity passes it and is
  // caught next.
  if (!(font_size > 0)) throw PdfCoreError::invalid_argument("font_size debe ser > 0");
  if (!std::isfinite(font_size))
    throw PdfCoreError::invalid_argument(
        fmt::format("font_size debe ser finito (recibido {})", pdfutil::format_real(font_size)));
}

}  // namespace pdfcore::tools

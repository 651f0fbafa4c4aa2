// Where stamps go: the page as it is displayed, its visible box turned by its
// /Rotate, so that a stamp is seen upright and inside what the reader shows.
#pragma once

#include <optional>
#include <qpdf/QPDFObjectHandle.hh>
#include <string_view>

#include "error.h"
#include "form_xobject.h"
#include "pdfutil/content.h"
#include "pdfutil/document.h"

namespace pdfcore::tools {

struct StampFrame {
  // The displayed page in the frame's coordinates: the visible box itself on
  // a page that is not turned, else [0 0 width height] as displayed.
  pdfutil::Box box;
  // Frame to page space for a turned page: a b c d e f.
  std::optional<std::array<float, 6>> to_page;

  float left() const { return box[0]; }
  float bottom() const { return box[1]; }
  float right() const { return box[2]; }
  float top() const { return box[3]; }

  // The operations as drawn in the frame.
  pdfutil::ContentOperations place(pdfutil::ContentOperations operations) const;
};

StampFrame stamp_frame(QPDFObjectHandle page);
StampFrame stamp_frame(const form_xobject::PageGeometry& geometry);

// The shared argument check: "font_size debe ser > 0", and finite.
void check_font_size(float font_size);

}  // namespace pdfcore::tools

// Rasterising SVG files with one embedded font and nothing from outside.
#pragma once

#include <string_view>

#include "codec/raster.h"

namespace pdfcore::codec {

// RGBA pixels at `scale` pixels per user unit (1 when not finite or not
// positive). Linked files and addresses are never read; embedded images over
// the pixel cap are left undrawn. Throws PdfCoreError.
Raster rasterize_svg(std::string_view svg, float scale);

}  // namespace pdfcore::codec

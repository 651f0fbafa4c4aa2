// Appearances for annotations that readers and printers would otherwise each draw their own
// way, or leave out.
#pragma once

#include <string_view>

#include "bytes.h"

namespace pdfcore::tools::appearances {

// Every ink annotation and note shown on screen whose normal appearance is not a stream gets
// one drawn from its own entries (strokes, colour, line width; a note as the icon it
// names, in its colour), as the viewer draws them. Without any such annotation the input comes back
// unchanged. An encrypted input is refused.
Bytes draw_missing(std::string_view input);

}  // namespace pdfcore::tools::appearances

// Saving a document whose pages were gathered under a new page tree.
#pragma once

#include <qpdf/QPDF.hh>

#include <vector>

#include "bytes.h"
#include "pdfutil/page_tree.h"

namespace pdfcore::tools::rebuild {

// A new catalog over `kept` (in order) that carries only the optional-content
// configuration of the old one, so that hidden layers stay hidden.
Bytes save_with_new_catalog(QPDF& document, const std::vector<QPDFObjectHandle>& all_pages,
                            const std::vector<QPDFObjectHandle>& kept);

// Writes from `catalog` with the trailer's /Info and /ID and the fate of `tree`.
Bytes save_rebuilt(QPDF& document, QPDFObjectHandle catalog, const pdfutil::RebuiltTree& tree);

}  // namespace pdfcore::tools::rebuild

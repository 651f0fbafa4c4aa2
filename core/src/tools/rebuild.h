// Saving a document whose pages were gathered under a new page tree.
#pragma once

#include <memory>
#include <qpdf/QPDF.hh>
#include <vector>

#include "bytes.h"
#include "pdfutil/document.h"
#include "pdfutil/page_tree.h"

namespace pdfcore::tools::rebuild {

// Writes `kept` (leaf pages whose /Parent is `placeholder`) under a new page
// tree and a new catalog that carries only the optional-content configuration
// of the old one, so that hidden layers stay hidden. Other pages and the old
// tree and catalog are not written; references to them become null.
Bytes save_subset(QPDF& document, const pdfutil::PageMap& all_pages,
                  const std::vector<QPDFObjectHandle>& kept, QPDFObjectHandle placeholder,
                  pdfutil::TemplateCache* cache = nullptr);
// The same with the document's pages gathered once, for many subsets of one document.
Bytes save_subset(QPDF& document, std::shared_ptr<const pdfutil::RebuiltTree::PageSet> all_pages,
                  const std::vector<QPDFObjectHandle>& kept, QPDFObjectHandle placeholder,
                  pdfutil::TemplateCache* cache = nullptr);

// Writes from the document's own catalog, whose /Pages is `placeholder`,
// with a new page tree over `kept`; `tree` says what else becomes of objects.
Bytes save_with_own_catalog(QPDF& document, const std::vector<QPDFObjectHandle>& kept,
                            QPDFObjectHandle placeholder, const pdfutil::RebuiltTree& tree);

}  // namespace pdfcore::tools::rebuild

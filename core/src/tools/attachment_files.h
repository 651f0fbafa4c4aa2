// Finding a loaded document's attachments, for the attachment tools and the information report.
#pragma once

#include <qpdf/QPDF.hh>
#include <string>
#include <utility>
#include <vector>

#include "pdfutil/document.h"
#include "tools/attachments.h"

namespace pdfcore::tools::add_attachments {

inline constexpr uint8_t kTreeDepth = 32;
inline constexpr size_t kTreeEntries = 4096;

struct FoundAttachment {
  Attachment info;
  QPDFObjectHandle filespec;    // as stored: a reference, a dictionary or a string
  std::string key;              // the name-tree key, for source Names
  QPDFObjectHandle annotation;  // for source Annotation: the /Annots entry
  size_t annotation_index = 0;  // its place in the page's /Annots
};

struct EmbeddedFiles {
  QPDFObjectHandle root;  // the /EmbeddedFiles tree, or an uninitialised handle
  std::vector<std::pair<std::string, QPDFObjectHandle>> entries;  // key bytes, value as stored
  std::vector<FoundAttachment> attachments;
  bool complete = true;  // false when the walk was cut short by its limits
};

EmbeddedFiles embedded_files(QPDF& document, size_t max_entries = kTreeEntries);
std::vector<FoundAttachment> annotation_attachments(const pdfutil::PageMap& pages);

// The embedded file stream of a file specification, or an uninitialised handle.
QPDFObjectHandle embedded_stream(QPDFObjectHandle filespec);

}  // namespace pdfcore::tools::add_attachments

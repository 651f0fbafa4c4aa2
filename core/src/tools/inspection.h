// The inspection tools: document information, metadata removal, text, outline and
// carrying a viewer's edits back onto the document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bytes.h"
#include "pdfutil/document.h"

namespace pdfcore::tools {

namespace pdf_info {

struct PageSize {
  uint32_t page = 0;
  double width = 0;
  double height = 0;
  int rotation = 0;
};

struct Metadata {
  std::optional<std::string> title, author, subject, keywords, creator, producer;
  std::optional<std::string> creation_date, modification_date;
};

struct PdfInfo {
  std::string version;
  uint32_t page_count = 0;
  uint64_t file_size = 0;
  bool encrypted = false;
  bool has_xmp_metadata = false;
  uint32_t form_field_count = 0;
  bool has_javascript = false;
  bool has_open_action = false;
  uint32_t annotation_count = 0;
  std::vector<PageSize> page_sizes;
  std::vector<std::string> attachments;
  Metadata metadata;
  std::string to_json() const;
};

// A file that needs a password is described from what can be read without it: its
// structure, never its enciphered strings.
PdfInfo inspect_pdf(std::string_view input);

enum class MetadataField : uint8_t {
  Title = 0,
  Author = 1,
  Subject = 2,
  Keywords = 3,
  Creator = 4,
  Producer = 5,
  Dates = 6,
  AnnotationAuthors = 7,
};
std::optional<MetadataField> parse_metadata_field(std::string_view token);

// No list: the seven information-dictionary fields.
Bytes strip_metadata(std::string_view input,
                     const std::optional<std::vector<MetadataField>>& fields, bool strip_xmp);

}  // namespace pdf_info

namespace extract_text {
Bytes extract_text(std::string_view input, const pdfutil::PageSelection& pages);
}

namespace bookmarks {
struct Bookmark {
  std::string title;
  uint32_t page = 0;
};
Bytes bookmarks(std::string_view input, const std::vector<Bookmark>& entries);
}  // namespace bookmarks

namespace carry_annotations {
Bytes carry_annotations(std::string_view original, std::string_view edited);
}

}  // namespace pdfcore::tools

// The attachment tools: files embedded in the document's name tree or in
// FileAttachment annotations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bytes.h"

namespace pdfcore::tools::add_attachments {

struct AttachmentInput {
  std::string name;
  std::string bytes;
  std::optional<std::string> mime_type;  // none: guessed from the name's extension
  std::optional<std::string> description;
};

struct AddAttachmentsResult {
  Bytes bytes;
  std::vector<std::string> attached;  // the names the new files got
  std::vector<std::string> kept;      // the attachments the document already had
  uint64_t added_bytes = 0;           // contents of the new files
  std::string to_json() const;
};

inline constexpr uint64_t kMaxTotalBytes = 52'428'800;
inline constexpr size_t kMaxCount = 20;

AddAttachmentsResult add_attachments(std::string_view input, std::vector<AttachmentInput> files,
                                     uint64_t max_total_bytes, size_t max_count);

enum class Source { Names, Annotation };

struct Attachment {
  std::string name;
  std::optional<uint64_t> size;
  std::optional<std::string> mime_type;
  std::optional<std::string> description;
  Source source = Source::Names;
  std::optional<uint32_t> page;  // of an annotation, 1-based
};

std::vector<Attachment> list_attachments(std::string_view input);
std::string attachments_to_json(const std::vector<Attachment>& attachments);

// The contents with every filter undone; nothing when no attachment has that name.
std::optional<Bytes> extract_attachment(std::string_view input, const std::string& name);

struct RemoveAttachmentsResult {
  Bytes bytes;
  std::vector<std::string> removed;
  std::vector<std::string> not_found;
  std::vector<std::string> remaining;
  int64_t removed_bytes = 0;  // input length minus output length
  bool changed = false;
  std::string to_json() const;
};

RemoveAttachmentsResult remove_attachments(std::string_view input,
                                           const std::vector<std::string>& names);

}  // namespace pdfcore::tools::add_attachments

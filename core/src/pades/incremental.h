// The incremental update that adds a signature field to a document, leaving
// every byte before it as it was so that earlier signatures stay valid.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <qpdf/QPDF.hh>
#include <string>
#include <string_view>

namespace pdfcore::pades {

struct SignatureField {
  std::optional<std::string> field_name;
  std::optional<std::string> reason;
  std::optional<std::string> location;
  std::optional<std::string> contact_info;
  std::optional<std::string> signer_name;
  QPDFObjectHandle page;
  std::optional<std::array<float, 4>> rect;  // x, y, width, height; absent: invisible
  int64_t signing_time = 0;                  // Unix seconds
  size_t contents_size = 0;                  // bytes of CMS the gap holds
};

struct PreparedUpdate {
  std::string document;  // the input followed by the update
  std::array<uint64_t, 4> byte_range{};
  size_t gap_offset = 0;   // first hexadecimal digit of /Contents
  std::string field_name;  // as written, unique in the document
};

// `input` is what `document` was loaded from.
PreparedUpdate append_signature_field(std::string_view input, QPDF& document,
                                      const SignatureField& field);

}  // namespace pdfcore::pades

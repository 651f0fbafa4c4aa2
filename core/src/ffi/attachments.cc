// Entry points of the attachment tools.
#include "tools/attachments.h"

#include <fmt/format.h>

#include "error.h"
#include "ffi/args.h"
#include "ffi/frame.h"
#include "pdfutil/text.h"

using namespace pdfcore;
using namespace pdfcore::ffi;
namespace attach = pdfcore::tools::add_attachments;

extern "C" {

PDFCORE_API PdfBuffer pdfcore_add_attachments(
    const uint8_t* input, size_t input_len, const uint8_t* const* names, const size_t* name_lens,
    const uint8_t* const* files, const size_t* file_lens, const uint8_t* const* mime_types,
    const size_t* mime_type_lens, const uint8_t* const* descriptions,
    const size_t* description_lens, size_t count, PdfBuffer* report) {
  // The body runs on another thread yet captures the parameters by reference; this holds because
  // guarded returns after that thread has been joined.
  auto outcome = guarded([&] {
    if (!input) throw PdfCoreError::invalid_argument("input es NULL");
    if (count == 0) throw PdfCoreError::invalid_argument("count == 0: no hay nada que adjuntar");
    // mime_types and descriptions are left out of this check because they are optional: given()
    // reads a missing column as no value.
    if (!names || !name_lens || !files || !file_lens)
      throw PdfCoreError::invalid_argument("names, name_lens, files o file_lens es NULL");
    auto document = document_arg(input, input_len);
    // With 8-byte elements, 2^60 entries would take 2^63 bytes, one more than INT64_MAX. The test
    // has to come before the spans and the reserve that use count.
    if (count >= (size_t{1} << 60))
      throw PdfCoreError::invalid_argument(fmt::format("longitud fuera de rango: {}", count));
    auto lengths = raw_sizes(file_lens, count);
    // The loop dereferences this optional without testing it, relying on the NULL and zero-count
    // checks above.
    auto name_texts = strings_from_raw(names, name_lens, count, "names");
    auto mime_texts = strings_from_raw(mime_types, mime_type_lens, count, "mime_types");
    auto description_texts =
        strings_from_raw(descriptions, description_lens, count, "descriptions");
    // Folds two cases into nullopt: the whole column is missing, or row i holds an empty string.
    // With descriptions {"a", ""}, row 0 gets "a" and row 1 gets no description.
    auto given = [](const std::optional<std::vector<std::string>>& column,
                    size_t i) -> std::optional<std::string> {
      if (!column || (*column)[i].empty()) return std::nullopt;
      return (*column)[i];
    };
    std::vector<attach::AttachmentInput> rows;
    rows.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      attach::AttachmentInput row;
      // An empty file is a valid row: at length 0 the pointer is not looked at, so files[i] may be
      // NULL and row.bytes stays empty.
      if (lengths[i] > 0) {
        if (!files[i])
          throw PdfCoreError::invalid_argument(fmt::format("files[{}] es NULL con len > 0", i));
        check_length(lengths[i]);
        row.bytes.assign(reinterpret_cast<const char*>(files[i]), lengths[i]);
      }
      row.name = (*name_texts)[i];
      row.mime_type = given(mime_texts, i);
      row.description = given(description_texts, i);
      rows.push_back(std::move(row));
    }
    return attach::add_attachments(document, std::move(rows), attach::kMaxTotalBytes,
                                   attach::kMaxCount);
  });
  return finish_with_report(std::move(outcome), report,
                            [](auto& value) { return value.to_json(); });
}

PDFCORE_API PdfBuffer pdfcore_list_attachments(const uint8_t* input, size_t input_len) {
  return finish(guarded([&] {
    return Bytes(
        attach::attachments_to_json(attach::list_attachments(document_arg(input, input_len))));
  }));
}

PDFCORE_API PdfBuffer pdfcore_extract_attachment(const uint8_t* input, size_t input_len,
                                                 const uint8_t* name, size_t name_len) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    std::string wanted = bytes_to_string(name, name_len, "name");
    if (wanted.empty()) throw PdfCoreError::invalid_argument("name está vacío");
    auto contents = attach::extract_attachment(document, wanted);
    // A name that is not found becomes an error rather than an empty result, so a caller can tell
    // it from an attachment of zero bytes, which succeeds with length 0.
    if (!contents)
      throw PdfCoreError::invalid_argument(
          fmt::format("el PDF no lleva ningún adjunto llamado {}", pdfutil::quoted(wanted)));
    return std::move(*contents);
  }));
}

PDFCORE_API PdfBuffer pdfcore_remove_attachments(const uint8_t* input, size_t input_len,
                                                 const uint8_t* const* names,
                                                 const size_t* name_lens, size_t count,
                                                 PdfBuffer* report) {
  auto outcome = guarded([&] {
    auto document = document_arg(input, input_len);
    auto wanted = strings_from_raw(names, name_lens, count, "names");
    // A missing names column reaches the tool as an empty list; unlike adding, this entry point
    // makes no zero-count check of its own.
    return attach::remove_attachments(document, wanted.value_or(std::vector<std::string>{}));
  });
  return finish_with_report(std::move(outcome), report,
                            [](auto& value) { return value.to_json(); });
}

}  // extern "C"

// Entry points of the cleanup tools: active content, annotations, flattening.
#include <initializer_list>
#include <string>
#include <utility>

#include "error.h"
#include "ffi/args.h"
#include "ffi/frame.h"
#include "tools/appearances.h"
#include "tools/flatten.h"
#include "tools/pdf_info.h"
#include "tools/remove_annotations.h"
#include "tools/sanitize.h"

using namespace pdfcore;
using namespace pdfcore::ffi;

namespace {

// Builds one flat JSON object with the keys in the order of the list; an empty list gives "{}".
// The first flag is true for the opening pair alone, which lets json_field_num handle the
// separator.
Bytes counts_json(std::initializer_list<std::pair<const char*, uint32_t>> counters) {
  std::string out = "{";
  bool first = true;
  for (auto& [key, value] : counters) {
    tools::pdf_info::json_field_num(out, key, first, value);
    first = false;
  }
  return Bytes(out + "}");
}

// The key strings are what readers of the JSON look up, so renaming a struct field is harmless but
// changing a literal here is not. The total is copied from the struct, not added up here, so a new
// counter must also be included where total is computed.
Bytes active_content_json(const tools::sanitize::ActiveContentCounts& c) {
  return counts_json({{"javaScript", c.java_script},
                      {"openAction", c.open_action},
                      {"pageActions", c.page_actions},
                      {"annotationActions", c.annotation_actions},
                      {"launch", c.launch},
                      {"submit", c.submit},
                      {"embeddedFiles", c.embedded_files},
                      {"xfa", c.xfa},
                      {"other", c.other},
                      {"executable", c.executable},
                      {"total", c.total}});
}

Bytes annotation_counts_json(const tools::remove_annotations::AnnotationCounts& c) {
  return counts_json({{"comments", c.comments},
                      {"marks", c.marks},
                      {"stamps", c.stamps},
                      {"links", c.links},
                      {"widgets", c.widgets},
                      {"popups", c.popups},
                      {"other", c.other},
                      {"total", c.total}});
}

}  // namespace

extern "C" {

PDFCORE_API PdfBuffer pdfcore_sanitize(const uint8_t* input, size_t input_len,
                                       int32_t keep_attachments) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    // Any non-zero flag counts as true. Just the bytes member is moved out; the rest of the result
    // ends with the temporary.
    return tools::sanitize::sanitize(document, keep_attachments != 0).bytes;
  }));
}

PDFCORE_API PdfBuffer pdfcore_inspect_active_content(const uint8_t* input, size_t input_len) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    // Runs the cleaning pass itself and keeps nothing but its counts, so the caller gets figures
    // and no rewritten document.
    return active_content_json(tools::sanitize::clean(document, false).counts);
  }));
}

// The four switches are independent, and any non-zero value turns one on. Widgets, popups and the
// "other" group show up in the counts of pdfcore_count_annotations but have no switch here.
PDFCORE_API PdfBuffer pdfcore_remove_annotations(const uint8_t* input, size_t input_len,
                                                 int32_t comments, int32_t marks, int32_t stamps,
                                                 int32_t links) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    return tools::remove_annotations::remove_annotations(document, comments != 0, marks != 0,
                                                         stamps != 0, links != 0);
  }));
}

PDFCORE_API PdfBuffer pdfcore_draw_missing_appearances(const uint8_t* input, size_t input_len) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    return tools::appearances::draw_missing(document);
  }));
}

PDFCORE_API PdfBuffer pdfcore_count_annotations(const uint8_t* input, size_t input_len) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    return annotation_counts_json(tools::remove_annotations::count_annotations(document));
  }));
}

PDFCORE_API PdfBuffer pdfcore_flatten(const uint8_t* input, size_t input_len, int32_t forms,
                                      int32_t annotations, PdfBuffer* report) {
  // The outcome is kept in a variable instead of going straight to finish, because two buffers are
  // made from it: the document from value.bytes and the report from value.summary.
  auto outcome = guarded([&] {
    auto document = document_arg(input, input_len);
    return tools::flatten::flatten(document, forms != 0, annotations != 0);
  });
  // A report pointer of NULL skips the report and leaves the result unchanged. Otherwise the
  // report is a separate buffer that the caller frees on its own, also when the call fails.
  return finish_with_report(std::move(outcome), report,
                            [](auto& value) { return value.summary.to_json(); });
}

// Gives counts without a flattened document, and takes no forms or annotations switch, so the JSON
// does not depend on the choices a later pdfcore_flatten call makes.
PDFCORE_API PdfBuffer pdfcore_count_flatten_targets(const uint8_t* input, size_t input_len) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    return Bytes(tools::flatten::count_flatten_targets(document).to_json());
  }));
}

}  // extern "C"

// Entry points of the size and compression tools.
#include "error.h"
#include "ffi/args.h"
#include "ffi/frame.h"
#include "tools/page_tools.h"

using namespace pdfcore;
using namespace pdfcore::ffi;

extern "C" {

PDFCORE_API PdfBuffer pdfcore_compress(const uint8_t* input, size_t input_len) {
  return finish(guarded([&] { return tools::compress::compress(document_arg(input, input_len)); }));
}

PDFCORE_API PdfBufferList pdfcore_split_by_size(const uint8_t* input, size_t input_len,
                                                uint64_t max_bytes, PdfBuffer* report) {
  auto outcome = guarded([&] {
    return tools::split_by_size::split_by_size(document_arg(input, input_len), max_bytes);
  });
  if (outcome.value) {
    write_report(report, outcome.value->to_json());
    std::vector<Bytes> parts;
    parts.reserve(outcome.value->parts.size());
    for (auto& part : outcome.value->parts) parts.push_back(std::move(part.bytes));
    return ok_buffer_list(std::move(parts));
  }
  if (outcome.error) {
    write_report(report, *outcome.error);
    return err_buffer_list(*outcome.error);
  }
  write_fault_report(report);
  return err_buffer_list();
}

}  // extern "C"

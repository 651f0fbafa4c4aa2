// The call frame every entry point runs in, and the result records.
#pragma once

#include <pdfcore.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bytes.h"
#include "error.h"

namespace pdfcore::ffi {

using error::PdfCoreError;

// The outcome of a body: its value, its error, or neither (an internal fault).
template <class T>
struct Outcome {
  std::optional<T> value;
  std::optional<PdfCoreError> error;
};

namespace detail {
// Runs job on a fresh "pdfcore" thread with a 64 MiB stack; false when none could start.
bool run_on_worker(const std::function<void()>& job);
// Runs body under the call's decompression budget and turns failures into an error.
void run_body(const std::function<void()>& body, std::optional<PdfCoreError>& error, bool& done);
}  // namespace detail

// Runs body on its own worker thread under the per-call decompression budget.
template <class Body>
auto guarded(Body&& body) -> Outcome<decltype(body())> {
  using T = decltype(body());
  Outcome<T> slot;
  bool taken = false;
  bool done = false;
  std::function<void()> job = [&] {
    taken = true;
    detail::run_body([&] { slot.value.emplace(body()); }, slot.error, done);
    if (slot.error) slot.value.reset();
  };
  if (!detail::run_on_worker(job) && !taken) job();
  if (!done) {
    slot.value.reset();
    slot.error.reset();
  }
  return slot;
}

PdfBuffer ok_buffer(Bytes bytes);
PdfBuffer err_buffer(const PdfCoreError& error);
PdfBuffer err_buffer();  // internal fault
PdfBuffer finish(Outcome<Bytes>&& outcome);
PdfBufferList ok_buffer_list(std::vector<Bytes> items);
PdfBufferList err_buffer_list(const PdfCoreError& error);
PdfBufferList err_buffer_list();  // internal fault
void write_report(PdfBuffer* out, const std::string& json);
void write_report(PdfBuffer* out, const PdfCoreError& error);
void write_fault_report(PdfBuffer* out);

// For entry points with a report: the value's bytes as the result and `json(value)` in the
// report; an error or a fault goes into both.
template <class Result, class Json>
PdfBuffer finish_with_report(Outcome<Result>&& outcome, PdfBuffer* report, Json json) {
  if (outcome.value) {
    write_report(report, json(*outcome.value));
    return ok_buffer(std::move(outcome.value->bytes));
  }
  if (outcome.error) {
    write_report(report, *outcome.error);
    return err_buffer(*outcome.error);
  }
  write_fault_report(report);
  return err_buffer();
}

// For entry points that return an integer: the value, or the negated status.
int32_t finish_int(Outcome<int32_t>&& outcome);

}  // namespace pdfcore::ffi

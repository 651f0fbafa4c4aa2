/*
 * Runs the body of an entry point on a fresh thread and turns its outcome into the records C
 * callers receive. guarded hands a job to run_on_worker; on that thread run_body applies the
 * decompression budget and sorts failures, and after the join finish or its siblings build the
 * record. Status 0 means success, 99 an internal fault, and other values come from PdfCoreError. A
 * record owns its data and message until the matching free function is called.
 */
#include "ffi/frame.h"

#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <qpdf/QPDFExc.hh>

#include "pdfutil/budget.h"

namespace pdfcore::ffi {

namespace {

constexpr size_t kWorkerStack = 64u << 20;
const char* const kFaultText = "panic dentro de pdfcore, capturado en la frontera FFI";
const char* const kNulText = "pdfcore: mensaje de error inválido (NUL embebido)";
// Lets an empty success carry a non-null pointer. It must not be read or freed;
// pdfcore_buffer_free skips it because its length is 0.
uint8_t* const kEmptyPlaceholder = reinterpret_cast<uint8_t*>(1);

char* copy_message(const std::string& text) {
  // A C reader would stop at an embedded NUL, so such a text is replaced whole.
  const std::string& shown = text.find('\0') == std::string::npos ? text : std::string(kNulText);
  char* out = static_cast<char*>(std::malloc(shown.size() + 1));
  if (!out) return nullptr;
  std::memcpy(out, shown.c_str(), shown.size() + 1);
  return out;
}

void* worker_main(void* job) {
  pthread_setname_np(pthread_self(), "pdfcore");
  (*static_cast<const std::function<void()>*>(job))();
  return nullptr;
}

PdfBuffer fault_record() { return {nullptr, 0, 99, copy_message(kFaultText)}; }

}  // namespace

namespace detail {

bool run_on_worker(const std::function<void()>& job) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_attr_setstacksize(&attr, kWorkerStack);
  pthread_t thread;
  bool started =
      pthread_create(&thread, &attr, worker_main, const_cast<std::function<void()>*>(&job)) == 0;
  pthread_attr_destroy(&attr);
  // The job refers to locals of guarded, so the thread must end before this returns.
  if (started) pthread_join(thread, nullptr);
  return started;
}

void run_body(const std::function<void()>& body, std::optional<PdfCoreError>& error, bool& done) {
  pdfutil::with_decompression_budget(pdfutil::kCallBudget, [&] {
    try {
      body();
      done = true;
    } catch (const PdfCoreError& failure) {
      error = failure;
      done = true;
    } catch (const QPDFExc& failure) {
      // QPDFExc derives from std::runtime_error, so this handler has to stand before the general
      // one.
      error = PdfCoreError::from(failure);
      done = true;
    } catch (const std::runtime_error& failure) {
      error = PdfCoreError::from(failure);
      done = true;
    } catch (...) {
      // An internal fault: no outcome.
    }
    // Decoders hit by a limit may have been silenced by the PDF library.
    if (done) {
      // Overrides even a body that finished: output made after a silenced decoder limit could be
      // incomplete, so it is reported as an error.
      if (auto limit = pdfutil::decode_limit_failure())
        error = PdfCoreError::limit_exceeded(*limit);
    }
  });
}

}  // namespace detail

PdfBuffer ok_buffer(Bytes bytes) {
  size_t size = bytes.size();
  if (size == 0) return {kEmptyPlaceholder, 0, 0, nullptr};
  return {bytes.release(), size, 0, nullptr};
}

PdfBuffer err_buffer(const PdfCoreError& error) {
  return {nullptr, 0, error.status(), copy_message(error.display())};
}

PdfBuffer err_buffer() { return fault_record(); }

PdfBuffer finish(Outcome<Bytes>&& outcome) {
  if (outcome.value) return ok_buffer(std::move(*outcome.value));
  if (outcome.error) return err_buffer(*outcome.error);
  return err_buffer();
}

PdfBufferList ok_buffer_list(std::vector<Bytes> items) {
  if (items.empty()) return {nullptr, 0, 0, nullptr};
  // On failure here the vector still owns the items and releases them.
  auto* records = static_cast<PdfBuffer*>(std::malloc(items.size() * sizeof(PdfBuffer)));
  if (!records) return err_buffer_list();
  for (size_t i = 0; i < items.size(); ++i) records[i] = ok_buffer(std::move(items[i]));
  return {records, items.size(), 0, nullptr};
}

PdfBufferList err_buffer_list(const PdfCoreError& error) {
  return {nullptr, 0, error.status(), copy_message(error.display())};
}

PdfBufferList err_buffer_list() { return {nullptr, 0, 99, copy_message(kFaultText)}; }

void write_report(PdfBuffer* out, const std::string& json) {
  if (out) *out = ok_buffer(Bytes(json));
}

void write_report(PdfBuffer* out, const PdfCoreError& error) {
  if (out) *out = err_buffer(error);
}

void write_fault_report(PdfBuffer* out) {
  if (out) *out = fault_record();
}

// A fault gives -99, matching status 99 in the buffers.
int32_t finish_int(Outcome<int32_t>&& outcome) {
  if (outcome.value) return *outcome.value;
  if (outcome.error) return -outcome.error->status();
  return -99;
}

}  // namespace pdfcore::ffi

extern "C" {

PDFCORE_API void pdfcore_buffer_free(PdfBuffer buffer) {
  if (buffer.data && buffer.len) std::free(buffer.data);
  if (buffer.error_message) std::free(buffer.error_message);
}

PDFCORE_API void pdfcore_buffer_list_free(PdfBufferList list) {
  // Item buffers go first, since freeing the array loses their pointers.
  if (list.items && list.count) {
    for (size_t i = 0; i < list.count; ++i) pdfcore_buffer_free(list.items[i]);
    std::free(list.items);
  }
  if (list.error_message) std::free(list.error_message);
}

PDFCORE_API const char* pdfcore_version(void) {
  static const std::string version = "0.1.0";
  return version.c_str();
}

}  // extern "C"

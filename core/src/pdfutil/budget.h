// Limits on what decoding stream filters may produce within one engine call.
//
// The PDF library swallows exceptions thrown while it decodes, so a limit
// that is hit is also recorded in the call's budget ("sticky"); callers test
// it on every way out, success included (decode_limit_failure).
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>

namespace pdfcore::pdfutil {

inline constexpr uint64_t kPerStreamCap = 256ull << 20;
inline constexpr uint64_t kCallBudget = 1ull << 30;

// One call's decoding allowance, shared by every thread that works for the call.
class Budget {
 public:
  // charged false: only the per-stream cap applies (threads a tool starts).
  Budget(uint64_t limit, bool charged) : remaining_(limit), charged_(charged) {}

  bool charged() const { return charged_; }
  uint64_t remaining() const { return remaining_.load(); }
  // The largest output one decoding stage may produce now.
  uint64_t stage_cap() const;
  // Takes n bytes from the allowance; on failure records and throws the limit error.
  void charge(uint64_t n);
  // Records a limit error and throws it.
  [[noreturn]] void fail(uint64_t limit);
  // Returns n bytes taken earlier in this call.
  void give_back(uint64_t n);

  std::optional<std::string> failure() const;

 private:
  std::atomic<uint64_t> remaining_;
  bool charged_;
  mutable std::mutex mutex_;
  std::optional<std::string> failure_;
};

// The budget this thread decodes under, or null.
Budget* current_budget();

// Makes `budget` this thread's budget until the scope ends.
class BudgetScope {
 public:
  explicit BudgetScope(Budget* budget);
  ~BudgetScope();
  BudgetScope(const BudgetScope&) = delete;
  BudgetScope& operator=(const BudgetScope&) = delete;

 private:
  Budget* saved_;
};

template <class Body>
auto with_decompression_budget(uint64_t limit, Body&& body) {
  Budget budget(limit, true);
  BudgetScope scope(&budget);
  return body();
}

// Runs a way of doing a job that may give up (return nothing) for another way that decodes the
// same streams again. What it decoded before giving up is given back to the call's budget, so
// that no stream counts twice; a limit it passes still fails.
template <class Attempt>
auto tentatively(Attempt&& attempt) {
  Budget* budget = current_budget();
  const uint64_t before = budget ? budget->remaining() : 0;
  auto result = attempt();
  if (!result && budget && !budget->failure() && budget->remaining() < before)
    budget->give_back(before - budget->remaining());
  return result;
}

// A limit passed by decoding outside the PDF library (what PDFium was kept from reading): the
// same error as the library's own.
[[noreturn]] void fail_decode_limit(uint64_t limit);

// The limit text recorded in this thread's budget, if any.
std::optional<std::string> decode_limit_failure();

// Installs the engine's own decoders in the PDF library (once per process).
void register_stream_filters();

// A stream's content with every general-purpose filter undone, within the limits.
// Image codecs (DCT, JPX, CCITT, JBIG2) are refused.
std::string decompressed_content(QPDFObjectHandle stream);

// The decoders, for callers that have raw bytes at hand. `parms` may be null.
std::string flate_decode(std::string_view input, QPDFObjectHandle parms);
std::string lzw_decode(std::string_view input, QPDFObjectHandle parms);
std::string ascii85_decode(std::string_view input);
std::string ascii_hex_decode(std::string_view input);
std::string run_length_decode(std::string_view input);

}  // namespace pdfcore::pdfutil

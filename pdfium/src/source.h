// The bytes PDFium reads a document from, screened on the way: a stream whose decoding would pass
// the limits reaches PDFium as data that decodes to nothing, and each refusal is counted, so that
// the caller can tell that what PDFium produced is incomplete.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "syntax.h"
#include "tessary/pdfium.h"
#include "work.h"

namespace tessary::pdfium {

class Source {
 public:
  // `password` is the one PDFium opens the document with.
  Source(std::string_view bytes, const Limits& limits, std::string_view password = {});
  // What FPDF_LoadCustomDocument reads through; valid as long as this source.
  FPDF_FILEACCESS* access() { return &access_; }
  uint64_t refusals() const { return refusals_; }
  uint64_t refused_limit() const { return refused_limit_; }
  uint64_t refused_operations() const { return refused_operations_; }
  // Starts the decoding budget of one page: what PDFium reads from now on is charged to it.
  void begin_page();
  // Whether PDFium can count the document's pages in bounded time, as it does on loading it.
  bool admits_document();
  // Whether the page's drawing stays within the operation limit; a refusal is counted if not.
  bool admits_page(int index);

 private:
  static int read(void* self, unsigned long position, unsigned char* buffer, unsigned long size);
  void screen(size_t position, unsigned char* buffer, size_t size);
  // Decides on the stream whose data PDFium starts to read at `start`.
  // A stream whose data PDFium reads from its first byte, and what decoding it makes.
  struct Stream {
    bool filtered = false;
    std::string_view data;  // as in the file, encrypted or not
    syntax::Header header;
    syntax::Value dictionary;
    uint64_t bound = 0;                // the most its filters can make
    std::optional<uint64_t> produced;  // what they do make, once measured
  };
  void judge(size_t start, size_t size, Stream& stream);
  // Charges one read of the stream to the page's budget; false when it does not fit.
  bool charge(Stream& stream);
  uint64_t exact(Stream& stream);
  decode::Outcome measure(const Stream& stream);
  syntax::Objects& objects();

  std::string_view bytes_;
  std::string password_;
  Limits limits_;
  FPDF_FILEACCESS access_{};
  std::unordered_map<size_t, Stream> judged_;  // every read start looked at
  std::map<size_t, size_t> refused_;           // data start -> end, those PDFium must not decode
  uint64_t refusals_ = 0;
  uint64_t refused_limit_ = 0;
  uint64_t refused_operations_ = 0;
  std::vector<Stream*> window_;  // charged by their bounds since the page began
  uint64_t window_charged_ = 0;
  bool window_exact_ = false;  // charging what the streams make, measured
  std::map<int, bool> page_verdicts_;
  // Streams kept from PDFium by a page's budget, which PDFium may have cached as read: a later
  // page drawing with one lacks it too.
  std::set<uint32_t> budget_refused_;
  work::PageWork::Measured measured_;
  std::unique_ptr<syntax::Objects> objects_;
  std::unique_ptr<work::PageWork> work_;
};

// Whether the document's form fields can be gone through in bounded time: a field tree that
// shares its kids can make a full walk take longer than the universe has.
bool form_fields_walkable(std::string_view bytes, std::string_view password = {});

}  // namespace tessary::pdfium

// The bytes PDFium reads a document from, screened on the way: a stream whose decoding would pass
// the limits reaches PDFium as data that decodes to nothing, and each refusal is counted, so that
// the caller can tell that what PDFium produced is incomplete.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "syntax.h"
#include "tessary/pdfium.h"

namespace tessary::pdfium {

class Source {
 public:
  Source(std::string_view bytes, const Limits& limits);
  // What FPDF_LoadCustomDocument reads through; valid as long as this source.
  FPDF_FILEACCESS* access() { return &access_; }
  uint64_t refusals() const { return refusals_; }
  uint64_t refused_limit() const { return refused_limit_; }

 private:
  static int read(void* self, unsigned long position, unsigned char* buffer, unsigned long size);
  void screen(size_t position, unsigned char* buffer, size_t size);
  // Decides on the stream whose data PDFium starts to read at `start`.
  void judge(size_t start, size_t size);
  syntax::Objects& objects();

  std::string_view bytes_;
  Limits limits_;
  FPDF_FILEACCESS access_{};
  std::unordered_set<size_t> judged_;  // every read start looked at
  std::map<size_t, size_t> refused_;   // data start -> end, those PDFium must not decode
  uint64_t refusals_ = 0;
  uint64_t refused_limit_ = 0;
  std::unique_ptr<syntax::Objects> objects_;
};

// Whether the document's form fields can be gone through in bounded time: a field tree that
// shares its kids can make a full walk take longer than the universe has.
bool form_fields_walkable(std::string_view bytes);

}  // namespace tessary::pdfium

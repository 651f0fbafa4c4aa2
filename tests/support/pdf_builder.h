// Readable PDF fixtures: objects as lines of PDF, offsets and the table generated.
#pragma once

#include <pdfcore.h>

#include <memory>
#include <qpdf/QPDF.hh>
#include <string>
#include <vector>

#include "pdfutil/document.h"

namespace fixture {

// Object i + 1 is objects[i]. `trailer` holds the entries besides /Size.
std::string build_pdf(const std::vector<std::string>& objects,
                      const std::string& trailer = "/Root 1 0 R",
                      const std::string& version = "1.4");

// A stream object body with its /Length filled in.
std::string stream(const std::string& dict_entries, const std::string& data);

// zlib-compressed data.
std::string deflate(const std::string& data);

// zlib data that inflates to `prefix` and then `zeros` zero bytes. Repeated blocks make a
// gigabyte cost a millisecond to build.
std::string zero_bomb(const std::string& prefix, uint64_t zeros);

// Three pages saying "First page", "Second page" and "Third page"; the second page's content
// goes on with a stream of zeros inflating to `zeros` bytes.
std::string middle_bomb_pdf(uint64_t zeros);

// Three pages saying "First page", "Second page" and "Third page"; the second page also draws a
// form ten times that draws the next form ten times, `levels` forms deep: 10^levels drawings of
// the last, a filled square. The first page's dictionary takes `first_page_entries` too; the
// first form is object 11.
std::string form_fan_out_pdf(int levels, const std::string& first_page_entries = "");

// A one-page document drawing "Shared fields" whose form's field tree lists each kid twice,
// `depth` levels deep: 2^depth paths through a few dozen objects. The leaf is a text field with
// `leaf_entries` besides its name, type and value; the dictionary of level `damaged`, if any,
// has a stray byte where it should close.
std::string shared_fields_pdf(int depth, const std::string& leaf_entries = "", int damaged = -1);

// Catalog 1, page tree 2 and one page 3 with `page_entries` (besides /Type
// and /Parent); `more` become objects 4, 5, ...
std::string one_page_pdf(const std::string& page_entries,
                         const std::vector<std::string>& more = {});

// A document of `count` pages, each drawing its number, sized 200 x 300.
std::string pages_pdf(int count);

// The same file encrypted with AES-256 (user and owner passwords).
std::string encrypt(const std::string& pdf, const std::string& user, const std::string& owner);

// A document read by the engine, with the bytes it reads from.
struct Loaded {
  std::unique_ptr<std::string> bytes;
  pdfcore::pdfutil::LoadedDocument document;
  QPDF& operator*() const { return *document; }
  QPDF* operator->() const { return document.get(); }
  QPDFObjectHandle page(int index) const;  // 0-based
};
Loaded load(const std::string& pdf);

// The engine's standard save of a document.
std::string saved(QPDF& document);

// The document as the PDF library writes it itself, its objects packed in object streams.
std::string packed_by_library(QPDF& document);

// A stream's data with its filters undone, read by the PDF library.
std::string stream_text(QPDFObjectHandle stream);

// An outside reading of a result, for inspection.
std::unique_ptr<QPDF> open(const std::string& pdf, const char* password = nullptr);

// A C result taken over: status, message and bytes.
struct Result {
  int32_t status = 0;
  std::string message;
  std::string bytes;
};
Result take(PdfBuffer buffer);

// The bytes of a buffer, for the C calls.
inline const uint8_t* ptr(const std::string& bytes) {
  return reinterpret_cast<const uint8_t*>(bytes.data());
}

// Every object's text and decoded stream data (image data as stored), one object a line, to
// show that something left the file.
std::string everything_in(const std::string& pdf);

// Text drawn by page i's content (decoded), for telling pages apart.
std::string page_text(QPDF& document, int index);

}  // namespace fixture

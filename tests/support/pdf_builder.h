// Readable PDF fixtures: objects as lines of PDF, offsets and the table generated.
#pragma once

#include <pdfcore.h>
#include <qpdf/QPDF.hh>

#include <memory>
#include <string>
#include <vector>

namespace fixture {

// Object i + 1 is objects[i]. `trailer` holds the entries besides /Size.
std::string build_pdf(const std::vector<std::string>& objects,
                      const std::string& trailer = "/Root 1 0 R",
                      const std::string& version = "1.4");

// A stream object body with its /Length filled in.
std::string stream(const std::string& dict_entries, const std::string& data);

// zlib-compressed data.
std::string deflate(const std::string& data);

// A document of `count` pages, each drawing its number, sized 200 x 300.
std::string pages_pdf(int count);

// The same file encrypted with AES-256 (user and owner passwords).
std::string encrypt(const std::string& pdf, const std::string& user, const std::string& owner);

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

// Text drawn by page i's content (decoded), for telling pages apart.
std::string page_text(QPDF& document, int index);

}  // namespace fixture

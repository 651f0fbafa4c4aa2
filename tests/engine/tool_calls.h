// The page tools' C entry points as calls, for the tests of what they write.
#pragma once

#include <pdfcore.h>

#include <string>
#include <vector>

#include "support/pdf_builder.h"

namespace tool_calls {

using fixture::ptr;
using fixture::take;

// Hands PDF bytes, given as pointer and length, to the pdfcore_* page tools and turns each
// returned buffer into a fixture::Result with take; an empty page list is passed with a count of
// zero.
inline fixture::Result rotate(const std::string& pdf, int angle, std::vector<uint32_t> pages = {}) {
  return take(pdfcore_rotate(ptr(pdf), pdf.size(), angle, pages.data(), pages.size()));
}

inline fixture::Result split(const std::string& pdf, uint32_t from, uint32_t to) {
  return take(pdfcore_split(ptr(pdf), pdf.size(), from, to));
}

inline fixture::Result merge(const std::vector<std::string>& pdfs) {
  std::vector<const uint8_t*> inputs;
  std::vector<size_t> lens;
  for (auto& pdf : pdfs) {
    // These pointers look into the strings of pdfs and share their order with lens, so pdfs has to
    // stay unchanged until the call returns.
    inputs.push_back(ptr(pdf));
    lens.push_back(pdf.size());
  }
  return take(pdfcore_merge(inputs.data(), lens.data(), pdfs.size()));
}

inline fixture::Result delete_pages(const std::string& pdf, std::vector<uint32_t> pages) {
  return take(pdfcore_delete_pages(ptr(pdf), pdf.size(), pages.data(), pages.size()));
}

}  // namespace tool_calls

// Which pages of a document PDFium is kept from reading whole, asked page by page.
#pragma once

#include <gtest/gtest.h>
#include <tessary/pdfium.h>

#include <string>
#include <vector>

namespace fixture {

// Loads each page, and its text, of the document opened with `password` under `limits`: which
// of them were refused something. The pages `ahead`, if any, are judged ahead of loading.
inline std::vector<bool> refused_pages(const std::string& pdf,
                                       const tessary::pdfium::Limits& limits = {},
                                       const char* password = nullptr,
                                       const std::vector<int>& ahead = {}) {
  namespace pdfium = tessary::pdfium;
  const pdfium::Api* api = pdfium::bind(pdfium::default_path()).api;
  if (!api) {
    ADD_FAILURE() << "PDFium is not bound";
    return {};
  }
  pdfium::Lock lock(*api);
  unsigned long error = 0;
  auto document =
      pdfium::Document::open(lock, pdf, error, password, pdfium::Document::Form::fill, limits);
  if (!document) {
    ADD_FAILURE() << "PDFium cannot open it: " << error;
    return {};
  }
  if (!ahead.empty()) document->judge_ahead(lock, ahead);
  std::vector<bool> refused;
  for (int index = 0; index < document->page_count(lock); ++index) {
    uint64_t before = document->refusals(lock);
    auto page = pdfium::Page::load(lock, *document, index);
    if (page) pdfium::TextPage::load(lock, *page);
    refused.push_back(document->refusals(lock) != before);
  }
  return refused;
}

}  // namespace fixture

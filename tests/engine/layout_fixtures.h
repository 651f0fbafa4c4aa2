// Documents of plainly painted pages and readers of what the layout tools drew.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <qpdf/QPDF.hh>
#include <sstream>
#include <string>
#include <vector>

#include "support/pdf_builder.h"

namespace fixture {

struct PaintedPage {
  std::string entries;                 // besides /Type, /Parent and /Contents
  std::optional<std::string> content;  // none: the page has no /Contents
};

// Catalog 1 (with `catalog_entries`), page tree 2, then page i as object
// 3 + 2i and its content as 4 + 2i; `more` follow from 3 + 2 x pages.
inline std::string painted_pdf(const std::vector<PaintedPage>& pages,
                               const std::string& catalog_entries = "",
                               const std::vector<std::string>& more = {},
                               const std::string& trailer = "/Root 1 0 R") {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R " + catalog_entries + " >>",
                                      ""};
  std::string kids;
  for (size_t i = 0; i < pages.size(); ++i) {
    const size_t number = 3 + 2 * i;
    kids += std::to_string(number) + " 0 R ";
    std::string contents =
        pages[i].content ? " /Contents " + std::to_string(number + 1) + " 0 R" : "";
    objects.push_back("<< /Type /Page /Parent 2 0 R " + pages[i].entries + contents + " >>");
    objects.push_back(pages[i].content ? stream("", *pages[i].content) : "null");
  }
  objects[1] =
      "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
  objects.insert(objects.end(), more.begin(), more.end());
  return build_pdf(objects, trailer);
}

// A filled rectangle in an RGB colour given as "r g b".
inline std::string fill(const std::string& rgb, float x, float y, float width, float height) {
  std::ostringstream out;
  out << rgb << " rg " << x << ' ' << y << ' ' << width << ' ' << height << " re f";
  return out.str();
}

// The six operands of the first cm in the content.
inline std::vector<float> cm_operands(const std::string& content) {
  std::istringstream in(content);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    if (word == "cm" && words.size() >= 6) {
      std::vector<float> numbers;
      for (size_t i = words.size() - 6; i < words.size(); ++i)
        numbers.push_back(std::stof(words[i]));
      return numbers;
    }
    words.push_back(word);
  }
  return {};
}

// The pages of a result; the document stays open for the rest of the run.
inline std::vector<QPDFObjectHandle> result_pages(const std::string& pdf) {
  static std::vector<std::unique_ptr<QPDF>> documents;
  documents.push_back(open(pdf));
  return documents.back()->getAllPages();
}

// The decoded content streams of a page, in order.
inline std::vector<std::string> content_texts(QPDFObjectHandle page) {
  std::vector<std::string> texts;
  QPDFObjectHandle contents = page.getKey("/Contents");
  if (contents.isStream()) return {stream_text(contents)};
  if (contents.isArray())
    for (auto& item : contents.aitems()) texts.push_back(stream_text(item));
  return texts;
}

}  // namespace fixture

// Stamping a file read as written: the stamped pages and their resources are rewritten as
// text, everything else is copied as the file has it, and the new objects (fonts, forms,
// graphics states, content) are made in a small document of their own and written beside.
#pragma once

#include <memory>
#include <optional>
#include <qpdf/QPDF.hh>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bytes.h"
#include "pdfutil/content.h"
#include "pdfutil/objgen.h"
#include "pdfutil/raw_file.h"
#include "pdfutil/raw_resources.h"
#include "pdfutil/writer.h"
#include "tools/stamp_frame.h"

namespace pdfcore::tools {

class StampedFile {
 public:
  // Nothing for a file left to the PDF library, or one of whose chosen pages is; what stamping
  // needs of the chosen pages is read side by side.
  static std::unique_ptr<StampedFile> open(std::string_view input,
                                           const pdfutil::PageSelection& selection);
  ~StampedFile();

  size_t page_count() const { return pages_.size(); }
  // The selection's pages in its order, repeats kept, with their numbers.
  const std::vector<QPDFObjGen>& chosen() const { return chosen_; }
  const std::vector<uint32_t>& chosen_numbers() const { return chosen_numbers_; }

  // unused_resource_prefix of the file.
  std::string unused_prefix(std::string_view tag) const;
  // Where the new objects are made.
  QPDF& objects() { return *objects_; }

  const StampFrame& frame(QPDFObjGen page) const { return pages_at_.at(page).frame; }
  // /Resources/<category>/<name> of the page = the new object; false when the page's
  // resources are left to the PDF library.
  bool add_resource(QPDFObjGen page, std::string_view category, std::string_view name,
                    QPDFObjGen object);
  // As append_page_operations: after the page's content, which is enclosed in q/Q when it
  // could leave its state behind. Failure: Write "no se pudo añadir contenido a la página: {}".
  void append(QPDFObjGen page, const pdfutil::ContentOperations& operations);

  // Nothing when a page cannot be written as text after all.
  std::optional<Bytes> save();

 private:
  struct Page {
    pdfutil::RawNode node;
    std::string resources;              // its own, as text
    std::vector<std::string> contents;  // references, as text
    pdfutil::GraphicsBalance balance;
    std::string drawn;  // kept for a page stamped more than once
    bool repeated = false;
    bool stamped = false;
    StampFrame frame;
  };
  struct Made {
    std::optional<QPDFObjGen> object;  // in the small document
    std::shared_ptr<const pdfutil::Template> written;
  };
  StampedFile();
  bool prepare();
  // "n 0 R" standing for a new object until it is written.
  std::string reference_to(QPDFObjGen object);
  std::string new_stream(std::string data);

  std::unique_ptr<pdfutil::RawFile> file_;
  std::unique_ptr<QPDF> objects_;
  std::vector<QPDFObjGen> pages_;
  std::vector<QPDFObjGen> chosen_;
  std::vector<uint32_t> chosen_numbers_;
  std::unordered_map<QPDFObjGen, Page, pdfutil::ObjGenHash> pages_at_;
  std::vector<Made> made_;
  std::unordered_map<QPDFObjGen, size_t, pdfutil::ObjGenHash> made_of_;
  std::unordered_map<std::string, std::string> openings_;
};

}  // namespace pdfcore::tools

// Saving a loaded document with new objects, and with entries of its own objects pointing
// at them or at objects of other loaded documents.
//
// Adding an object to a loaded document makes the PDF library read every object first, so
// new objects are handed to the writer as templates, and an object that must point at one
// is written anew in place of the old one (every reference to the old one then leads to it).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <qpdf/QPDF.hh>
#include <string>
#include <vector>

#include "bytes.h"
#include "pdfutil/writer.h"

namespace pdfcore::pdfutil {

class DocumentEdit {
 public:
  // Source 0 is the document that is saved; the others lend it objects.
  explicit DocumentEdit(std::vector<QPDF*> sources);

  // A key for an object defined later, so that new objects can point at each other.
  ObjectKey reserve();
  void define(ObjectKey key, Template object);
  ObjectKey add(Template object);

  // `holder`, an indirect dictionary of source 0, is written with `key` referring to `value`,
  // or holding a value of a source as it is stored there, or without `key`.
  void set_entry(QPDFObjectHandle holder, const std::string& key, ObjectKey value);
  void set_entry(QPDFObjectHandle holder, const std::string& key, uint32_t source,
                 QPDFObjectHandle value);
  void remove_entry(QPDFObjectHandle holder, const std::string& key);
  bool edits(QPDFObjectHandle holder) const;

  // References to `from` are written as references to `to`.
  void alias(ObjectKey from, ObjectKey to) { aliases_.emplace_back(from, to); }
  void set_fate(std::function<Fate(uint32_t source, QPDFObjectHandle object)> fate) {
    fate_ = std::move(fate);
  }

  // The standard save of source 0, from its trailer's /Root, /Info and /ID.
  Bytes save();

 private:
  struct Entry {
    std::optional<ObjectKey> key;
    uint32_t source = 0;
    QPDFObjectHandle value;  // uninitialised with no key: the entry is removed
  };
  struct Holder {
    QPDFObjectHandle object;
    std::map<std::string, Entry> entries;
  };
  Holder& holder_of(QPDFObjectHandle object);

  std::vector<QPDF*> sources_;
  std::vector<std::optional<Template>> objects_;
  std::vector<Holder> holders_;
  std::vector<std::pair<ObjectKey, ObjectKey>> aliases_;
  std::function<Fate(uint32_t, QPDFObjectHandle)> fate_;
};

}  // namespace pdfcore::pdfutil

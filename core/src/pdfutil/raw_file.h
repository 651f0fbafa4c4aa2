// Reading a file's objects as text, without the PDF library's object model.
//
// A tool that changes a few objects of a long file copies the others as written: only the
// cross-reference data, the object streams (decoded under the call's budget) and the few
// dictionaries a tool looks into are read. Files this reader cannot take as they stand
// (damaged, needing repair, encrypted, unusual in any way that matters) are refused, and the
// tool goes the ordinary way through the PDF library.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <qpdf/QPDFObjGen.hh>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pdfutil/document.h"
#include "pdfutil/writer.h"

namespace pdfcore::pdfutil {

// One entry of a dictionary as written: its key (decoded, with the slash) and its value's text.
struct RawEntry {
  std::string key;
  std::string_view value;
  size_t begin = 0;  // the entry's span (key and value) in the dictionary's text
  size_t end = 0;
};

// The entries of a dictionary's text; nothing when it is not one dictionary, repeats a key or
// nests too deeply.
std::optional<std::vector<RawEntry>> raw_entries(std::string_view dictionary);

// The value's text as a reference, a non-negative integer or a name (decoded, with the slash).
std::optional<QPDFObjGen> raw_reference(std::string_view value);
std::optional<long long> raw_integer(std::string_view value);
std::optional<std::string> raw_name(std::string_view value);
// The references of an array's text; nothing when it holds anything else.
std::optional<std::vector<QPDFObjGen>> raw_reference_array(std::string_view value);

// A dictionary's text with `key` set to `value` (already PDF text).
std::string raw_with_entry(std::string_view dictionary, const std::vector<RawEntry>& entries,
                           std::string_view key, std::string_view value);

class RawFile {
 public:
  // How much is read when the file is opened.
  enum class Reading {
    Eager,     // every object, side by side, and each made a template kept for the file's life
    Texts,     // every object, side by side; templates are made anew each time one is asked for
    OnDemand,  // nothing: each object (and its object stream) when first asked for, on one
               // thread; templates as for Texts
  };
  // Nothing when the file is not one this reader takes; a decoding limit passed throws.
  // Its objects' references are to objects of writer source `source`. Read on demand, an
  // object that cannot be read or made throws NotPlain from whatever asked (text, object,
  // pages); read as texts, a template that cannot be made does.
  static std::unique_ptr<RawFile> open(std::string_view bytes, uint32_t source, Reading reading);
  static std::unique_ptr<RawFile> open(std::string_view bytes, uint32_t source = 0,
                                       bool eager = true) {
    return open(bytes, source, eager ? Reading::Eager : Reading::OnDemand);
  }
  struct NotPlain {};

  // Whether the file holds the object, and not as null.
  bool holds(QPDFObjGen og) const;
  // The template of an object: null for one the file does not hold, or holds as null. Unless
  // read eagerly, the file keeps no template: each call makes it anew.
  std::shared_ptr<const Template> object(QPDFObjGen og) const;
  // The text of a non-stream object, or nothing.
  std::optional<std::string_view> text(QPDFObjGen og) const;
  // A stream's dictionary text and its data as stored, or nothing.
  struct Stream {
    std::string_view dictionary;
    std::string_view data;
  };
  std::optional<Stream> stream(QPDFObjGen og) const;
  // The text of every object the file holds (a stream's dictionary), in no set order.
  std::vector<std::string_view> texts() const;
  // A template made from the text of a non-stream object (one the tool has changed).
  std::optional<Template> make(std::string_view text) const;
  uint32_t source() const { return source_; }
  // Every object the file holds, null ones aside.
  std::vector<QPDFObjGen> ids() const;
  // Lets go of the decoded object streams of a file read eagerly, for a tool that has read
  // every text it needs: text() then answers nothing for objects that were in them, while
  // object() answers as before.
  void forget_stream_texts();

  // From the newest trailer.
  std::optional<QPDFObjGen> root() const { return root_; }
  // Indirect, or the text of a direct dictionary.
  std::optional<QPDFObjGen> info() const { return info_; }
  std::optional<std::string> direct_info() const { return direct_info_; }
  // The first /ID string as written, or empty.
  const std::string& first_id() const { return first_id_; }
  const std::string& version() const { return version_; }
  size_t object_count() const { return defined_; }

  // The catalog's /Pages.
  std::optional<QPDFObjGen> page_tree() const;
  // The pages in page-tree order, the way the PDF library's walk finds them; nothing when the
  // tree holds anything this reader would have to guess at. Never empty.
  std::optional<std::vector<QPDFObjGen>> pages() const;

  struct Slot;
  ~RawFile();

 private:
  RawFile();
  bool read_xref(std::string_view bytes);
  bool read_objects(std::string_view bytes);
  // The pieces of reading, shared by both ways: an object's text (and for a stream, its
  // /Length as written and where its data starts), a stream's data, an object stream's
  // members, and the kind an object read turns out to have.
  // Given `dictionary`, a dictionary's entries are read into it on the same walk (nothing there
  // for any other value, or when that walk cannot give them).
  bool read_plain(size_t n, std::string_view* length, size_t* stream_at,
                  std::optional<std::vector<RawEntry>>* dictionary = nullptr) const;
  bool read_stream_data(size_t n, std::string_view length, size_t stream_at) const;
  bool unpack(uint32_t n, std::string& content) const;
  bool settle(Slot& slot) const;
  // The objects of `ids` that are dictionaries in the file's text read side by side, their
  // entries into `entries` (by place in `ids`); the rest left to load().
  void read_ahead(std::span<const QPDFObjGen> ids,
                  std::vector<std::optional<std::vector<RawEntry>>>& entries) const;
  // Object n read, when it is not yet; throws NotPlain when it cannot be.
  void load(size_t n, std::optional<std::vector<RawEntry>>* dictionary = nullptr) const;
  std::shared_ptr<const Template> build(const Slot& slot) const;

  std::string_view bytes_;
  mutable std::vector<Slot> slots_;  // by object number
  // Read eagerly: each object's template, by object number, kept for the file's life.
  mutable std::vector<std::shared_ptr<const Template>> made_;
  mutable std::deque<std::string> decoded_;  // object streams' contents
  std::optional<QPDFObjGen> root_, info_;
  std::optional<std::string> direct_info_;
  std::string first_id_;
  std::string version_;
  size_t defined_ = 0;
  uint32_t source_ = 0;
  Reading reading_ = Reading::Eager;
  bool stream_texts_gone_ = false;
};

// A template's text and references added to another's.
void append_template(Template& into, const Template& piece);

// A page's text as a leaf page under `parent`: /Resources, /Rotate, /MediaBox and /CropBox that
// it inherits made its own, as the library's leaf copy makes them; nothing when that would
// need what this reader leaves to the library.
std::optional<std::string> raw_leaf_page(const RawFile& file, QPDFObjGen page, QPDFObjGen parent);

// The /Type of a dictionary object, or "".
std::string raw_type(const RawFile& file, QPDFObjGen og);
// Whether it is one of `types`; most objects answer without being read into entries.
bool raw_type_among(const RawFile& file, QPDFObjGen og,
                    std::initializer_list<std::string_view> types);

// Writes through `writer` from `root`, with the file's /Info and /ID.
Bytes raw_write(Writer& writer, const RawFile& file, ObjectKey root, const std::string& version);

// Writes a file read as text, with `changed` objects in place of their originals (keyed by
// object id, source 0), the way the standard save writes it.
Bytes raw_save(const RawFile& file, std::vector<std::pair<QPDFObjGen, Template>> changed,
               const Encryption* encryption = nullptr, const std::string* version = nullptr);

}  // namespace pdfcore::pdfutil

// The engine's PDF writer.
//
// It writes only what the trailer reaches, renumbers densely from 1, packs
// every non-stream object into object streams of at most 100 objects and ends
// with a cross-reference stream. Stream data is copied as stored. Objects may
// come from several loaded documents at once and from templates made here
// (a new page tree over pages of several inputs).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <string>
#include <unordered_map>
#include <vector>

#include "bytes.h"
#include "pdfutil/encryption.h"
#include "pdfutil/objgen.h"

namespace pdfcore::pdfutil {

class RawFile;

struct ObjectKey {
  uint32_t source = 0;
  QPDFObjGen og;
  bool operator==(const ObjectKey& other) const { return source == other.source && og == other.og; }
};

struct ObjectKeyHash {
  size_t operator()(const ObjectKey& key) const {
    return (static_cast<size_t>(key.source) << 48) ^
           (static_cast<size_t>(static_cast<uint32_t>(key.og.getObj())) << 16) ^
           static_cast<size_t>(key.og.getGen());
  }
};

// An object's text with its references cut out, so that it can be written
// under any numbering.
struct Template {
  struct Slot {
    uint32_t at;    // offset in text
    ObjectKey key;  // the object referred to
    bool element;   // a whole array element (may be left out)
  };
  std::string text;  // for a stream: its dictionary without /Length
  std::vector<Slot> slots;
  // Strings of a stream dictionary, which an encrypted file must encrypt one by one.
  struct String {
    uint32_t at;
    uint32_t length;
    std::string value;
  };
  std::vector<String> strings;
  bool stream = false;
  bool has_filter = false;
  std::shared_ptr<Buffer> data;  // raw stream data
};

// Templates of one loaded document, for writing it several times (split by size).
class TemplateCache {
 public:
  std::shared_ptr<const Template> find(QPDFObjGen og) const;
  void add(QPDFObjGen og, std::shared_ptr<const Template> object);

 private:
  std::unordered_map<QPDFObjGen, std::shared_ptr<const Template>, ObjGenHash> templates_;
};

// What becomes of an object when a reference to it is first met.
enum class Fate {
  Keep,
  Null,  // written as null
  Omit,  // left out of arrays, null elsewhere
};

// Serialises a direct value (an indirect one as a reference) into `out`.
void append_value(Template& out, uint32_t source, QPDFObjectHandle value, bool element);
// The template of an indirect object.
std::shared_ptr<const Template> make_template(uint32_t source, QPDFObjectHandle object);

class Writer {
 public:
  explicit Writer(std::vector<QPDF*> sources);
  // The objects of files read as text, source i being files[i].
  explicit Writer(std::vector<const RawFile*> files);
  // What becomes of those files' objects (all are kept without one).
  void set_raw_fate(std::function<Fate(ObjectKey)> fate) { raw_fate_ = std::move(fate); }
  // An object of those files written as `object` in its place.
  void replace(ObjectKey key, std::shared_ptr<const Template> object) {
    replaced_[key] = std::move(object);
  }

  void set_fate(std::function<Fate(uint32_t source, QPDFObjectHandle object)> fate) {
    fate_ = std::move(fate);
  }
  // References to `from` are written as references to `to`.
  void alias(ObjectKey from, ObjectKey to) { aliases_[from] = to; }
  // An object made here; the key it gets can be referred to and aliased to.
  ObjectKey add_synthetic(Template object);
  void use_cache(uint32_t source, TemplateCache* cache) { caches_[source] = cache; }
  // Streams without /Filter are deflated at level 9 when that saves 20 bytes or more.
  void compress_plain_streams(bool on) { compress_plain_ = on; }
  // Encrypts every string and stream and writes the /Encrypt dictionary; null for none.
  void encrypt(const Encryption* encryption) { encryption_ = encryption; }

  // The whole file. `info` (of the first source, direct or not) and `id` may be null handles.
  Bytes write(ObjectKey root, QPDFObjectHandle info, QPDFObjectHandle id,
              const std::string& version);
  // The same with the information dictionary's key and the first /ID string as PDF text
  // (empty for a fresh one).
  Bytes write(ObjectKey root, std::optional<ObjectKey> info, const std::string& first_id,
              const std::string& version);

 private:
  struct Part;
  Fate decide(const ObjectKey& key, QPDFObjectHandle object) const;
  ObjectKey final_key(ObjectKey key) const;

  std::vector<QPDF*> sources_;
  std::vector<const RawFile*> raw_;
  std::function<Fate(ObjectKey)> raw_fate_;
  std::unordered_map<ObjectKey, std::shared_ptr<const Template>, ObjectKeyHash> replaced_;
  std::vector<std::shared_ptr<const Template>> synthetic_;
  std::unordered_map<ObjectKey, ObjectKey, ObjectKeyHash> aliases_;
  std::unordered_map<uint32_t, TemplateCache*> caches_;
  std::function<Fate(uint32_t, QPDFObjectHandle)> fate_;
  bool compress_plain_ = false;
  const Encryption* encryption_ = nullptr;
};

// The version a rewritten document is saved with: the input's, at least 1.5 (1.7 encrypted).
std::string save_version(QPDF& document);
std::string save_version(const std::string& version, bool encrypted = false);

// The standard save of one document: from its trailer's /Root and /Info. An
// encrypted save is at least version 1.7.
Bytes standard_save(QPDF& document, bool compress_plain_streams = false,
                    const Encryption* encryption = nullptr);

}  // namespace pdfcore::pdfutil

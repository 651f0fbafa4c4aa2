// Just enough PDF syntax to look at a document before PDFium does: objects parsed from raw bytes,
// found where PDFium finds them, through the cross-reference sections or, where those cannot be
// followed, by scanning for their headers, so that PDFium's own caches are not needed to judge
// what PDFium is about to read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessary::pdfium::security {
class Key;
}

namespace tessary::pdfium::syntax {

struct Entry;

struct Value {
  enum class Kind { null, boolean, number, name, string, array, dictionary, reference, keyword };
  Kind kind = Kind::null;
  double number = 0;
  std::string text;  // names (escapes undone), strings, keywords
  std::vector<Value> items;
  std::vector<Entry> entries;  // a dictionary's, in their order
  uint32_t object = 0;         // a reference's object number

  bool is(Kind k) const { return kind == k; }
  // The entry under `key` of a dictionary (the last, when it is given twice), or null.
  const Value* find(std::string_view key) const;
};

struct Entry {
  std::string key;
  Value value;
};

// Parses one object at `at`; `at` moves past it. Nothing on a syntax error.
std::optional<Value> parse(std::string_view bytes, size_t& at);

bool is_space(char c);
bool is_delimiter(char c);
// Neither white space nor a delimiter: part of a number, keyword or name.
bool is_regular(char c);

// Skips white space and comments from `at`.
size_t skip_space(std::string_view bytes, size_t at);

// An object header "N G obj".
struct Header {
  uint32_t number = 0;
  uint32_t generation = 0;
};

// The objects of a file by number, from the cross-reference sections (the newest wins) or, when
// they cannot be followed, from their "N G obj" headers outside stream data (the last wins), and
// from object streams, read when first needed. Streams inside object streams cannot exist, so a
// stream is always one of the headed objects. An encrypted document's streams are read
// decrypted with the key `password` (user or owner, empty for none) gives.
class Objects {
 public:
  explicit Objects(std::string_view bytes, std::string_view password = {});
  ~Objects();
  // The object's value, or nothing when it cannot be found or parsed.
  const Value* get(uint32_t number);
  // The object's value parsed afresh and not kept, for what is looked at once: what `get` has
  // kept already is copied.
  std::optional<Value> read(uint32_t number);
  // The raw data of a stream object, or nothing when the object is no stream.
  std::optional<std::string_view> stream_data(uint32_t number);
  // The data of a stream as PDFium reads it, decrypted into `storage` when it has to be.
  std::optional<std::string_view> plain_stream_data(uint32_t number, std::string& storage);
  // The raw `data` of the stream headed `header` with `dictionary`, decrypted likewise.
  std::string_view plain(std::string_view data, const Value& dictionary, const Header& header,
                         std::string& storage);
  // Whether the document is encrypted with a key this reading cannot find, so that its streams
  // cannot be judged.
  bool sealed();
  // The object's value and every earlier definition of it in the file: a reader that trusts a
  // cross-reference table may take any of them.
  std::vector<Value> every_definition(uint32_t number);
  // A reference followed (a few steps); anything else as it is.
  const Value* resolve(const Value& value);
  // The stream dictionary with its /Filter and /DecodeParms made direct, for the decoders.
  Value with_direct_filters(Value dictionary);
  std::string_view bytes() const { return bytes_; }
  // Lets go of every value parsed so far, keeping where the objects are: pointers that `get`
  // gave no longer hold.
  void forget_values();
  // The document catalog named by the last trailer or cross-reference stream.
  const Value* catalog();
  // Every definition of that catalog that is a dictionary, the newest first: a reader that
  // trusts a damaged cross-reference table may take any of them.
  std::vector<Value> catalogs();

 private:
  std::optional<Value> parse_object(uint32_t number);
  const Value* find_catalog();
  void index_headers();
  bool read_cross_references();
  bool read_table(size_t& at, std::optional<size_t>& next, std::optional<size_t>& hybrid);
  bool read_stream_section(size_t at, std::optional<size_t>& next);
  // Notes that a section lists `number`; false when a newer one already did.
  bool newly_listed(uint32_t number);
  void define(uint32_t number, size_t value_start);
  // An object the newest section that lists it says is at `offset`: found there, or missing.
  void place(uint32_t number, size_t offset);
  void scan_headers();
  std::optional<uint32_t> trailer_root();
  void index_object_streams();
  // Decodes object stream `number` once and notes the objects it holds.
  void unpack(uint32_t number);
  // The decoded data of object stream `number`, with its dictionary in `dictionary`.
  std::optional<std::string> decode_object_stream(uint32_t number, Value& dictionary);
  // Object stream `number` decoded, decoding it again when it is no longer held; valid until
  // the next call.
  std::string_view object_stream(uint32_t number);
  // Holds a decoded object stream as the one used last, letting go of the one used longest ago
  // beyond those kept; valid until the next call.
  std::string_view hold_decoded(uint32_t number, std::string data);
  const security::Key* key();
  std::string_view bytes_;
  std::string password_;
  bool key_sought_ = false;
  bool encrypted_ = false;
  std::unique_ptr<security::Key> key_;
  bool headers_indexed_ = false;
  bool streams_indexed_ = false;
  // The tables below hold an entry or more for every object of the file, hundreds of thousands
  // in a long one: their nodes come from one pool, let go of at once.
  std::pmr::monotonic_buffer_resource pool_;
  std::pmr::map<uint32_t, size_t> offsets_{&pool_};  // where each headed object's value starts
  // Every other headed start of an object defined more than once: few files have any.
  std::pmr::map<uint32_t, std::pmr::vector<size_t>> earlier_{&pool_};
  // (object stream's number, offset in it)
  std::pmr::map<uint32_t, std::pair<size_t, size_t>> packed_{&pool_};
  // What the cross-reference sections say, the newest first, when they can be followed: the
  // trailer, and the object stream each packed object is in.
  std::optional<Value> trailer_;
  std::pmr::map<uint32_t, uint32_t> packed_in_{&pool_};
  // What reading the sections takes and nothing after it, let go of once they are read.
  struct Sections {
    std::pmr::monotonic_buffer_resource pool;
    std::pmr::set<uint32_t> listed{&pool};          // the numbers a newer section already defined
    std::pmr::map<uint32_t, size_t> in_use{&pool};  // where the newest section says each is
  };
  std::unique_ptr<Sections> sections_;
  std::list<std::pair<uint32_t, std::string>> decoded_;  // the object streams used last, first
  size_t streams_decoded_ = 0;
  std::set<uint32_t> unpacked_streams_;  // the object streams decoded or tried
  std::map<uint32_t, std::unique_ptr<Value>> parsed_;
  std::optional<const Value*> catalog_;  // once found: every page asks for it
};

// Whether a stream dictionary's /Filter or /DecodeParms refers to other objects.
bool has_indirect_filters(const Value& dictionary);

// A stream whose data starts at `data_start`: its dictionary, when the bytes before it are a
// stream object's header, and that header in `header`.
std::optional<Value> stream_dictionary(std::string_view bytes, size_t data_start,
                                       Header* header = nullptr);

}  // namespace tessary::pdfium::syntax

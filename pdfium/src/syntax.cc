#include "syntax.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <functional>

#include "decode.h"
#include "security.h"
#include "syntax_reading.h"

namespace tessary::pdfium::syntax {

using reading::data_after;
using reading::header_at;
using reading::header_before;
using reading::whole_number;

namespace {

constexpr int kDeepest = 64;  // nesting of arrays and dictionaries

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parse_into(std::string_view bytes, size_t& at, Value& out, int depth);
bool parse_item(std::string_view bytes, size_t& at, Value& out, int depth);

std::string regular_token(std::string_view bytes, size_t& at) {
  size_t start = at;
  while (at < bytes.size() && is_regular(bytes[at])) ++at;
  return std::string(bytes.substr(start, at - start));
}

// Where the word PDFium reads at `at` ends: a name, a number or keyword, "<<" or ">>", or one
// delimiter.
size_t word_end(std::string_view bytes, size_t at) {
  if (at >= bytes.size()) return at;
  const char c = bytes[at];
  if ((c == '<' || c == '>') && at + 1 < bytes.size() && bytes[at + 1] == c) return at + 2;
  if (c != '/' && !is_regular(c)) return at + 1;
  for (++at; at < bytes.size() && is_regular(bytes[at]);) ++at;
  return at;
}

bool parse_name(std::string_view bytes, size_t& at, Value& out) {
  ++at;  // '/'
  out.kind = Value::Kind::name;
  while (at < bytes.size() && is_regular(bytes[at])) {
    char c = bytes[at++];
    if (c == '#' && at + 1 < bytes.size() && hex_value(bytes[at]) >= 0 &&
        hex_value(bytes[at + 1]) >= 0) {
      c = static_cast<char>(hex_value(bytes[at]) << 4 | hex_value(bytes[at + 1]));
      at += 2;
    }
    out.text += c;
  }
  return true;
}

// The character after a backslash in a literal string, at `at`: binary strings such as the
// encryption dictionary's hashes are written with octal escapes.
void escape(std::string_view bytes, size_t& at, std::string& text) {
  char c = bytes[at++];
  switch (c) {
    case 'n':
      text += '\n';
      return;
    case 'r':
      text += '\r';
      return;
    case 't':
      text += '\t';
      return;
    case 'b':
      text += '\b';
      return;
    case 'f':
      text += '\f';
      return;
    case '\r':
      if (at < bytes.size() && bytes[at] == '\n') ++at;
      return;
    case '\n':
      return;
    default:
      break;
  }
  if (c < '0' || c > '7') {
    text += c;
    return;
  }
  int value = c - '0';
  for (int digits = 1; digits < 3 && at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '7';
       ++digits)
    value = value * 8 + (bytes[at++] - '0');
  text += static_cast<char>(value & 0xFF);
}

bool parse_literal(std::string_view bytes, size_t& at, Value& out) {
  ++at;  // '('
  out.kind = Value::Kind::string;
  int open = 1;
  while (at < bytes.size()) {
    char c = bytes[at++];
    if (c == '\\') {
      if (at < bytes.size()) escape(bytes, at, out.text);
    } else if (c == '(') {
      ++open;
      out.text += c;
    } else if (c == ')') {
      if (--open == 0) return true;
      out.text += c;
    } else {
      out.text += c;
    }
  }
  return false;
}

bool parse_hex(std::string_view bytes, size_t& at, Value& out) {
  ++at;  // '<'
  out.kind = Value::Kind::string;
  int half = -1;
  while (at < bytes.size()) {
    char c = bytes[at++];
    if (c == '>') {
      if (half >= 0) out.text += static_cast<char>(half << 4);
      return true;
    }
    int digit = hex_value(c);
    if (digit < 0) continue;
    if (half < 0) {
      half = digit;
    } else {
      out.text += static_cast<char>(half << 4 | digit);
      half = -1;
    }
  }
  return false;
}

bool parse_number_or_reference(std::string_view bytes, size_t& at, Value& out) {
  size_t start = at;
  std::string token = regular_token(bytes, at);
  // "N G R" is a reference.
  size_t probe = start;
  if (auto number = whole_number(bytes, probe)) {
    size_t after = skip_space(bytes, probe);
    size_t generation_end = after;
    if (whole_number(bytes, generation_end)) {
      size_t r = skip_space(bytes, generation_end);
      if (r < bytes.size() && bytes[r] == 'R' &&
          (r + 1 == bytes.size() || !is_regular(bytes[r + 1]))) {
        out.kind = Value::Kind::reference;
        out.object = *number;
        at = r + 1;
        return true;
      }
    }
  }
  out.kind = Value::Kind::number;
  double value = 0;
  auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() && token != "-" && token != "." && token != "+")
    out.number = 0;  // a damaged number reads as 0, as lenient readers take it
  else
    out.number = value;
  (void)end;
  return true;
}

bool parse_into(std::string_view bytes, size_t& at, Value& out, int depth) {
  at = skip_space(bytes, at);
  if (at >= bytes.size() || depth > kDeepest) return false;
  char c = bytes[at];
  if (c == '/') return parse_name(bytes, at, out);
  if (c == '(') return parse_literal(bytes, at, out);
  if (c == '<' && at + 1 < bytes.size() && bytes[at + 1] == '<') {
    at += 2;
    out.kind = Value::Kind::dictionary;
    for (;;) {
      at = skip_space(bytes, at);
      if (at + 1 < bytes.size() && bytes[at] == '>' && bytes[at + 1] == '>') {
        at += 2;
        return true;
      }
      if (at >= bytes.size()) return false;
      // As PDFium reads a damaged dictionary: what cannot be a key is passed over a word at a
      // time, so that a name inside it may start an entry, and the object's end ends the
      // dictionary too.
      if (bytes.substr(at, 6) == "endobj") return true;
      if (bytes[at] != '/') {
        at = word_end(bytes, at);
        continue;
      }
      Value key;
      parse_name(bytes, at, key);
      Value value;
      // A value that is no object drops its key; the rest of the dictionary stays.
      if (!parse_item(bytes, at, value, depth + 1)) {
        if (at >= bytes.size()) return false;
        continue;
      }
      if (!key.text.empty()) out.entries.push_back(Entry{std::move(key.text), std::move(value)});
    }
  }
  if (c == '<') return parse_hex(bytes, at, out);
  if (c == '[') {
    ++at;
    out.kind = Value::Kind::array;
    for (;;) {
      at = skip_space(bytes, at);
      if (at < bytes.size() && bytes[at] == ']') {
        ++at;
        return true;
      }
      // The first word that is no object ends the array.
      Value item;
      if (!parse_item(bytes, at, item, depth + 1)) return at < bytes.size();
      out.items.push_back(std::move(item));
    }
  }
  // PDFium takes a word for a number only when each of its bytes can be in one: "1\xDD" is a
  // word that is no object, and ends an array it stands in.
  auto numeric = [](char b) { return (b >= '0' && b <= '9') || b == '-' || b == '+' || b == '.'; };
  if (numeric(c)) {
    size_t end = at;
    while (end < bytes.size() && is_regular(bytes[end]) && numeric(bytes[end])) ++end;
    if (end == bytes.size() || !is_regular(bytes[end]))
      return parse_number_or_reference(bytes, at, out);
  }
  if (!is_regular(c)) return false;
  std::string word = regular_token(bytes, at);
  if (word == "true" || word == "false") {
    out.kind = Value::Kind::boolean;
    out.number = word == "true";
  } else if (word == "null") {
    out.kind = Value::Kind::null;
  } else {
    out.kind = Value::Kind::keyword;
    out.text = std::move(word);
  }
  return true;
}

// One element of an array or value of a dictionary. A word that is no object (a keyword, a stray
// delimiter) is read past, except ">>", which still closes the dictionary around it.
bool parse_item(std::string_view bytes, size_t& at, Value& out, int depth) {
  at = skip_space(bytes, at);
  const size_t from = at;
  if (parse_into(bytes, at, out, depth) && !out.is(Value::Kind::keyword)) return true;
  if (at == from && bytes.substr(at, 2) != ">>") at = word_end(bytes, at);
  return false;
}

}  // namespace

namespace {

// Each byte's class, looked up rather than compared: content is scanned a byte at a time, and a
// hostile stream can hold hundreds of megabytes.
enum : uint8_t { kRegular = 0, kSpace = 1, kDelimiter = 2 };
constexpr std::array<uint8_t, 256> kClasses = [] {
  std::array<uint8_t, 256> classes{};
  // PDFium takes 0xFF for white space too.
  for (char c : std::string_view(" \n\r\t\f\0\xFF", 7))
    classes[static_cast<unsigned char>(c)] = kSpace;
  for (char c : std::string_view("()<>[]{}/%")) classes[static_cast<unsigned char>(c)] = kDelimiter;
  return classes;
}();

uint8_t class_of(char c) { return kClasses[static_cast<unsigned char>(c)]; }

}  // namespace

bool is_space(char c) { return class_of(c) == kSpace; }
bool is_delimiter(char c) { return class_of(c) == kDelimiter; }
bool is_regular(char c) { return class_of(c) == kRegular; }

const Value* Value::find(std::string_view key) const {
  // A key given twice means what PDFium reads it as: the later value.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    if (entry->key == key) return &entry->value;
  return nullptr;
}

size_t skip_space(std::string_view bytes, size_t at) {
  while (at < bytes.size()) {
    // A long run of zeros or spaces, the stuff of a stream that inflates far, goes eight bytes
    // at a time.
    for (uint64_t word; bytes.size() - at >= 8; at += 8) {
      std::memcpy(&word, bytes.data() + at, 8);
      if (word != 0 && word != 0x2020202020202020) break;
    }
    if (at >= bytes.size()) break;
    if (is_space(bytes[at])) {
      ++at;
    } else if (bytes[at] == '%') {
      while (at < bytes.size() && bytes[at] != '\n' && bytes[at] != '\r') ++at;
    } else {
      break;
    }
  }
  return at;
}

std::optional<Value> parse(std::string_view bytes, size_t& at) {
  Value value;
  if (!parse_into(bytes, at, value, 0)) return std::nullopt;
  return value;
}

std::optional<Value> stream_dictionary(std::string_view bytes, size_t data_start, Header* header) {
  if (data_start == 0 || data_start > bytes.size()) return std::nullopt;
  char eol = bytes[data_start - 1];
  if (eol != '\n' && eol != '\r') return std::nullopt;
  // A reader skips whatever follows "stream" up to the end of the line.
  constexpr std::string_view kKeyword = "stream";
  size_t from = data_start > 256 ? data_start - 256 : 0;
  std::string_view line = bytes.substr(from, data_start - 1 - from);
  size_t keyword = line.rfind(kKeyword);
  if (keyword == std::string_view::npos) return std::nullopt;
  size_t keyword_at = from + keyword;
  if (keyword_at > 0 && is_regular(bytes[keyword_at - 1])) return std::nullopt;  // "endstream"
  // Only the line's end may separate the keyword from the data.
  size_t tail = keyword_at + kKeyword.size();
  std::string_view gap = bytes.substr(tail, data_start - tail);
  size_t eol_length = gap.size() >= 2 && gap[gap.size() - 2] == '\r' && gap.back() == '\n' ? 2 : 1;
  if (gap.find_first_of("\r\n") != gap.size() - eol_length) return std::nullopt;
  // The dictionary before it starts after the nearest object header.
  size_t limit = keyword_at > (256u << 10) ? keyword_at - (256u << 10) : 0;
  size_t search = keyword_at;
  for (int tries = 0; tries < 16; ++tries) {
    std::string_view before = bytes.substr(limit, search - limit);
    size_t obj = before.rfind("obj");
    if (obj == std::string_view::npos) return std::nullopt;
    obj += limit;
    search = obj;
    if (!header_before(bytes, obj)) continue;
    size_t at = obj + 3;
    auto value = parse(bytes, at);
    if (!value || !value->is(Value::Kind::dictionary)) continue;
    if (skip_space(bytes, at) != keyword_at) continue;
    if (header) *header = header_at(bytes, obj).value_or(Header{});
    return value;
  }
  return std::nullopt;
}

Objects::Objects(std::string_view bytes, std::string_view password)
    : bytes_(bytes), password_(password) {}

Objects::~Objects() = default;

const security::Key* Objects::key() {
  if (key_sought_) return key_.get();
  key_sought_ = true;
  if (!headers_indexed_) index_headers();
  // The encryption dictionary and the file identifier of the newest trailer; neither may be in
  // an object stream, nor are their strings encrypted.
  // A reference followed to the object headed with its number; encryption dictionaries are
  // never packed, so no object stream (and no key) is needed to read one.
  auto headed_value = [&](std::optional<Value> value) -> std::optional<Value> {
    if (!value || !value->is(Value::Kind::reference)) return value;
    auto headed = offsets_.find(value->object);
    if (headed == offsets_.end()) return std::nullopt;
    size_t from = headed->second;
    return parse(bytes_, from);
  };
  auto last_value = [&](std::string_view key, Value::Kind kind) -> std::optional<Value> {
    // Searched forwards with skips, since a document without the key is read to its end.
    std::vector<size_t> found;
    const std::boyer_moore_horspool_searcher searcher(key.begin(), key.end());
    for (auto it = bytes_.begin();;) {
      it = std::search(it, bytes_.end(), searcher);
      if (it == bytes_.end()) break;
      found.push_back(static_cast<size_t>(it - bytes_.begin()));
      ++it;
    }
    for (auto at_found = found.rbegin(); at_found != found.rend(); ++at_found) {
      const size_t at = *at_found;
      size_t after = at + key.size();
      if (after < bytes_.size() && is_regular(bytes_[after])) continue;
      auto value = headed_value(parse(bytes_, after));
      if (value && value->is(kind)) return value;
    }
    return std::nullopt;
  };
  // The trailer names them where the cross-reference sections can be followed.
  auto from_trailer = [&](std::string_view key, Value::Kind kind) -> std::optional<Value> {
    const Value* value = trailer_->find(key.substr(1));
    if (!value) return std::nullopt;
    auto found = headed_value(*value);
    if (found && found->is(kind)) return found;
    return std::nullopt;
  };
  auto named = [&](std::string_view key, Value::Kind kind) {
    return trailer_ ? from_trailer(key, kind) : last_value(key, kind);
  };
  auto encryption = named("/Encrypt", Value::Kind::dictionary);
  if (!encryption) return nullptr;
  encrypted_ = true;
  auto ids = named("/ID", Value::Kind::array);
  std::string id = ids && !ids->items.empty() && ids->items[0].is(Value::Kind::string)
                       ? ids->items[0].text
                       : std::string();
  if (auto found = security::Key::find(*encryption, id, password_))
    key_ = std::make_unique<security::Key>(std::move(*found));
  return key_.get();
}

bool Objects::sealed() {
  const security::Key* found = key();
  return encrypted_ && !found;
}

std::string_view Objects::plain(std::string_view data, const Value& dictionary,
                                const Header& header, std::string& storage) {
  const security::Key* found = key();
  if (!found || !found->streams_encrypted()) return data;
  // Cross-reference streams are never encrypted, nor the metadata stream when the document
  // says so.
  const Value* type = dictionary.find("Type");
  if (type && type->is(Value::Kind::name) &&
      (type->text == "XRef" || (type->text == "Metadata" && !found->metadata_encrypted())))
    return data;
  // PDFium decrypts every other stream with the document's stream filter, whatever crypt filter
  // the stream itself names (Identity included), and then passes over that /Crypt filter.
  storage = found->stream(data, header.number, header.generation);
  return storage;
}

std::optional<std::string_view> Objects::plain_stream_data(uint32_t number, std::string& storage) {
  auto data = stream_data(number);
  if (!data || !key()) return data;
  auto header = header_at(bytes_, offsets_[number] - 3);
  return plain(*data, *get(number), header.value_or(Header{number, 0}), storage);
}

std::optional<Value> Objects::parse_object(uint32_t number) {
  if (!headers_indexed_) index_headers();
  // Where the cross-reference sections say which object stream holds an object, only that
  // stream is decoded: opening a long document reads a few of them, not all.
  if (auto holder = packed_in_.find(number);
      holder != packed_in_.end() && !unpacked_streams_.count(holder->second))
    unpack(holder->second);
  if (auto packed = packed_.find(number); packed != packed_.end()) {
    size_t at = packed->second.second;
    return parse(object_stream(static_cast<uint32_t>(packed->second.first)), at);
  }
  if (auto headed = offsets_.find(number); headed != offsets_.end()) {
    size_t at = headed->second;
    return parse(bytes_, at);
  }
  if (trailer_ || streams_indexed_) return std::nullopt;
  index_object_streams();
  return parse_object(number);
}

const Value* Objects::get(uint32_t number) {
  if (auto found = parsed_.find(number); found != parsed_.end()) return found->second.get();
  std::optional<Value> value = parse_object(number);
  auto& slot = parsed_[number];
  if (value) slot = std::make_unique<Value>(std::move(*value));
  return slot.get();
}

std::optional<Value> Objects::read(uint32_t number) {
  if (auto found = parsed_.find(number); found != parsed_.end())
    return found->second ? std::optional<Value>(*found->second) : std::nullopt;
  return parse_object(number);
}

std::optional<std::string_view> Objects::stream_data(uint32_t number) {
  const Value* value = get(number);
  if (!value || !value->is(Value::Kind::dictionary) || packed_.count(number)) return std::nullopt;
  auto headed = offsets_.find(number);
  if (headed == offsets_.end()) return std::nullopt;
  size_t at = headed->second;
  if (!parse(bytes_, at)) return std::nullopt;
  // PDFium follows a /Length that refers to its number.
  const Value* length = value->find("Length");
  if (length && length->is(Value::Kind::reference)) length = get(length->object);
  return data_after(bytes_, at, length);
}

namespace {

bool has_reference(const Value& value) {
  if (value.is(Value::Kind::reference)) return true;
  return std::any_of(value.items.begin(), value.items.end(), has_reference);
}

bool filter_entry(std::string_view key) { return key == "Filter" || key == "DecodeParms"; }

}  // namespace

bool has_indirect_filters(const Value& dictionary) {
  return std::any_of(dictionary.entries.begin(), dictionary.entries.end(), [](const Entry& entry) {
    return filter_entry(entry.key) && has_reference(entry.value);
  });
}

Value Objects::with_direct_filters(Value dictionary) {
  for (auto& [key, value] : dictionary.entries) {
    if (!filter_entry(key) || !has_reference(value)) continue;
    if (const Value* direct = resolve(value)) value = *direct;
    for (Value& item : value.items)
      if (const Value* direct = resolve(item)) item = *direct;
  }
  return dictionary;
}

std::vector<Value> Objects::every_definition(uint32_t number) {
  std::vector<Value> all;
  if (const Value* current = get(number)) all.push_back(*current);
  auto found = earlier_.find(number);
  if (found == earlier_.end()) return all;
  for (size_t offset : found->second) {
    if (offset == offsets_[number]) continue;
    size_t at = offset;
    if (auto value = parse(bytes_, at)) all.push_back(std::move(*value));
  }
  return all;
}

const Value* Objects::resolve(const Value& value) {
  const Value* current = &value;
  for (int step = 0; current && current->is(Value::Kind::reference); ++step) {
    if (step == 8) return nullptr;
    current = get(current->object);
  }
  return current;
}

// The catalog the trailer names, when the cross-reference sections can be followed.
std::optional<uint32_t> Objects::trailer_root() {
  if (!headers_indexed_) index_headers();
  const Value* root = trailer_ ? trailer_->find("Root") : nullptr;
  if (!root || !root->is(Value::Kind::reference)) return std::nullopt;
  return root->object;
}

void Objects::forget_values() {
  parsed_.clear();
  catalog_.reset();
}

const Value* Objects::catalog() {
  if (!catalog_) catalog_ = find_catalog();
  return *catalog_;
}

const Value* Objects::find_catalog() {
  if (auto root = trailer_root()) {
    const Value* named = get(*root);
    const Value* catalog = named ? resolve(*named) : nullptr;
    return catalog && catalog->is(Value::Kind::dictionary) ? catalog : nullptr;
  }
  // The last /Root in the file names the catalog of the newest revision.
  for (size_t at = bytes_.rfind("/Root"); at != std::string_view::npos;
       at = at == 0 ? std::string_view::npos : bytes_.rfind("/Root", at - 1)) {
    size_t after = at + 5;
    if (after < bytes_.size() && is_regular(bytes_[after])) continue;
    auto root = parse(bytes_, after);
    if (!root || !root->is(Value::Kind::reference)) continue;
    const Value* named = get(root->object);
    const Value* catalog = named ? resolve(*named) : nullptr;
    if (catalog && catalog->is(Value::Kind::dictionary)) return catalog;
  }
  return nullptr;
}

std::vector<Value> Objects::catalogs() {
  std::vector<Value> all;
  if (auto root = trailer_root()) {
    for (Value& definition : every_definition(*root))
      if (definition.is(Value::Kind::dictionary)) all.push_back(std::move(definition));
    return all;
  }
  for (size_t at = bytes_.rfind("/Root"); at != std::string_view::npos && all.empty();
       at = at == 0 ? std::string_view::npos : bytes_.rfind("/Root", at - 1)) {
    size_t after = at + 5;
    if (after < bytes_.size() && is_regular(bytes_[after])) continue;
    auto root = parse(bytes_, after);
    if (!root || !root->is(Value::Kind::reference)) continue;
    for (Value& definition : every_definition(root->object))
      if (definition.is(Value::Kind::dictionary)) all.push_back(std::move(definition));
  }
  return all;
}

}  // namespace tessary::pdfium::syntax

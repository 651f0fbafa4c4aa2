// Finding a file's objects where PDFium finds them: through its cross-reference tables and
// streams and the object streams they name, or by a scan of its object headers where those cannot
// be followed.
#include <algorithm>
#include <cstring>
#include <limits>

#include "decode.h"
#include "security.h"
#include "syntax.h"
#include "syntax_reading.h"

namespace tessary::pdfium::syntax {

using reading::data_after;
using reading::data_by_keyword;
using reading::data_by_length;
using reading::data_start;
using reading::header_at;
using reading::header_before;
using reading::whole_number;

void Objects::index_headers() {
  headers_indexed_ = true;
  sections_ = std::make_unique<Sections>();
  const bool followed = read_cross_references();
  sections_.reset();
  // PDFium also rebuilds the table when the catalog the trailer names is not a dictionary
  // there, one the sections do not list say.
  if (followed) {
    const Value* root = trailer_ ? trailer_->find("Root") : nullptr;
    const Value* catalog = root && root->is(Value::Kind::reference) ? get(root->object) : nullptr;
    if (catalog && catalog->is(Value::Kind::dictionary)) return;
  }
  // As PDFium rebuilds a table it cannot follow, with what was read through it forgotten.
  offsets_.clear();
  earlier_.clear();
  packed_.clear();
  packed_in_.clear();
  trailer_.reset();
  decoded_.clear();
  streams_decoded_ = 0;
  unpacked_streams_.clear();
  parsed_.clear();
  catalog_.reset();
  key_sought_ = encrypted_ = false;
  key_.reset();
  scan_headers();
}

namespace {

// Where the value of the object headed "N G obj" at `at` starts, when that is its header.
std::optional<size_t> value_after_header(std::string_view bytes, size_t at, uint32_t number) {
  at = skip_space(bytes, at);
  auto found = whole_number(bytes, at);
  if (!found || *found != number) return std::nullopt;
  at = skip_space(bytes, at);
  if (!whole_number(bytes, at)) return std::nullopt;
  at = skip_space(bytes, at);
  if (bytes.substr(at, 3) != "obj" || (at + 3 < bytes.size() && is_regular(bytes[at + 3])))
    return std::nullopt;
  return at + 3;
}

// The integer a text starts with as PDFium reads one: an optional sign, then digits up to the
// first other byte, held at the type's limit when it overflows.
template <class Integer>
Integer leading_integer(std::string_view text) {
  size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++at;
  Integer value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    const int digit = text[at] - '0';
    if (value > (std::numeric_limits<Integer>::max() - digit) / 10)
      return negative && std::numeric_limits<Integer>::is_signed
                 ? std::numeric_limits<Integer>::min()
                 : std::numeric_limits<Integer>::max();
    value = static_cast<Integer>(value * 10 + digit);
  }
  return negative ? static_cast<Integer>(-value) : value;
}

// A word between a table's subsections as PDFium reads it: a number when it is made of digits,
// signs and points alone, of the digits it starts with; the word is passed over either way.
std::optional<uint32_t> table_number(std::string_view bytes, size_t& at) {
  size_t end = at;
  while (end < bytes.size() && is_regular(bytes[end])) ++end;
  const std::string_view word = bytes.substr(at, end - at);
  at = end;
  if (word.empty() || word.find_first_not_of("0123456789+-.") != std::string_view::npos)
    return std::nullopt;
  return leading_integer<uint32_t>(word);
}

constexpr size_t kMostSections = 1024;            // of a /Prev chain
constexpr uint64_t kObjectStreamCap = 64u << 20;  // a packed object stream we decode
constexpr size_t kObjectStreamsRead = 4096;
// Decoded object streams held at once: a page's objects come from a few of them, and holding
// every one would hold most of a long file decoded.
constexpr size_t kObjectStreamsKept = 16;
constexpr uint64_t kCrossReferenceCap = 64u << 20;

// The PNG row filters undone, rows of `columns` bytes each after their filter byte.
std::optional<std::string> unpredicted(std::string_view data, size_t columns) {
  if (columns == 0 || columns > (1u << 20)) return std::nullopt;
  std::string out;
  std::string previous(columns, '\0');
  for (size_t at = 0; at + 1 + columns <= data.size(); at += columns + 1) {
    const auto type = static_cast<unsigned char>(data[at]);
    std::string row(data.substr(at + 1, columns));
    for (size_t i = 0; i < columns; ++i) {
      const int left = i > 0 ? static_cast<unsigned char>(row[i - 1]) : 0;
      const int up = static_cast<unsigned char>(previous[i]);
      const int corner = i > 0 ? static_cast<unsigned char>(previous[i - 1]) : 0;
      int add = 0;
      switch (type) {
        case 1:
          add = left;
          break;
        case 2:
          add = up;
          break;
        case 3:
          add = (left + up) / 2;
          break;
        case 4: {
          const int guess = left + up - corner;
          const int to_left = std::abs(guess - left), to_up = std::abs(guess - up),
                    to_corner = std::abs(guess - corner);
          add = to_left <= to_up && to_left <= to_corner ? left : to_up <= to_corner ? up : corner;
          break;
        }
        default:
          break;
      }
      row[i] = static_cast<char>(static_cast<unsigned char>(row[i]) + add);
    }
    out += row;
    previous = std::move(row);
  }
  return out;
}

}  // namespace

void Objects::place(uint32_t number, size_t offset) {
  sections_->in_use.try_emplace(sections_->in_use.end(), number, offset);
  // PDFium trusts the table past its first entry: an object not where its entry says is missing,
  // not sought elsewhere.
  if (auto value = value_after_header(bytes_, offset, number))
    define(number, *value);
  else
    newly_listed(number);
}

// The sections list their objects in rising order, the newest section first: each table is
// filled at its end, where the newest section's entries go, in constant time.
bool Objects::newly_listed(uint32_t number) {
  auto& listed = sections_->listed;
  const size_t before = listed.size();
  listed.insert(listed.end(), number);
  return listed.size() != before;
}

void Objects::define(uint32_t number, size_t value_start) {
  if (newly_listed(number))
    offsets_.emplace_hint(offsets_.end(), number, value_start);
  else
    earlier_[number].push_back(value_start);
}

bool Objects::read_cross_references() {
  const size_t keyword = bytes_.rfind("startxref");
  if (keyword == std::string_view::npos) return false;
  size_t at = skip_space(bytes_, keyword + 9);
  auto start = whole_number(bytes_, at);
  if (!start || *start >= bytes_.size()) return false;
  std::set<size_t> seen;
  std::optional<size_t> next = *start;
  while (next) {
    if (!seen.insert(*next).second) break;  // a /Prev chain that comes back
    if (seen.size() > kMostSections) return false;
    size_t section = skip_space(bytes_, *next);
    next.reset();
    if (bytes_.substr(section, 4) == "xref") {
      std::optional<size_t> hybrid;
      section += 4;
      if (!read_table(section, next, hybrid)) return false;
      // A table's hidden cross-reference stream comes before its /Prev.
      std::optional<size_t> unused;
      if (hybrid && !read_stream_section(*hybrid, unused)) return false;
    } else if (!read_stream_section(section, next)) {
      return false;
    }
  }
  if (!trailer_) return false;
  // Of a file whose newest section is a table, PDFium checks that the object of the lowest number
  // the sections place somewhere is there, by the number its header starts with; where it is not,
  // it rebuilds the whole table. It trusts a cross-reference stream unchecked.
  if (bytes_.substr(skip_space(bytes_, *start), 4) != "xref") return true;
  for (auto [number, offset] : sections_->in_use) {
    if (offset == 0) continue;
    size_t word = skip_space(bytes_, offset);
    auto found = whole_number(bytes_, word);
    return found && *found == number;
  }
  return true;
}

bool Objects::read_table(size_t& at, std::optional<size_t>& next, std::optional<size_t>& hybrid) {
  // As PDFium reads a table: each subsection's two numbers, then its entries as records of
  // exactly 20 bytes, an entry free when its 18th byte is "f" and in use otherwise, at the
  // offset and of the generation its digits start with.
  constexpr size_t kRecord = 20;
  size_t entries = 0;
  for (;;) {
    at = skip_space(bytes_, at);
    size_t word = at;
    auto first = table_number(bytes_, word);
    if (!first) break;
    at = skip_space(bytes_, word);
    const uint32_t count = table_number(bytes_, at).value_or(0);
    at = skip_space(bytes_, at);
    entries += count;
    if (entries > bytes_.size() / kRecord || bytes_.size() - at < size_t{count} * kRecord)
      return false;
    for (uint32_t i = 0; i < count; ++i, at += kRecord) {
      const std::string_view record = bytes_.substr(at, kRecord);
      if (record[17] == 'f') {
        newly_listed(*first + i);  // freed in this revision
        continue;
      }
      const auto offset = leading_integer<int64_t>(record);
      if (offset == 0 &&
          record.substr(0, 10).find_first_not_of("0123456789") != std::string_view::npos)
        return false;
      const auto generation = leading_integer<int32_t>(record.substr(11));
      if (offset == 0 && generation == 0 && sections_->listed.count(*first + i) == 0) continue;
      if (offset < 0 || static_cast<uint64_t>(offset) >= bytes_.size())
        newly_listed(*first + i);  // listed where nothing is
      else
        place(*first + i, static_cast<size_t>(offset));
    }
  }
  if (bytes_.substr(at, 7) != "trailer" || (at + 7 < bytes_.size() && is_regular(bytes_[at + 7])))
    return false;
  at += 7;
  auto trailer = parse(bytes_, at);
  if (!trailer || !trailer->is(Value::Kind::dictionary)) return false;
  auto offset_in = [&](const char* key) -> std::optional<size_t> {
    const Value* value = trailer->find(key);
    if (!value || !value->is(Value::Kind::number) || value->number < 0 ||
        value->number >= static_cast<double>(bytes_.size()))
      return std::nullopt;
    return static_cast<size_t>(value->number);
  };
  next = offset_in("Prev");
  hybrid = offset_in("XRefStm");
  if (!trailer_) trailer_ = std::move(*trailer);
  return true;
}

bool Objects::read_stream_section(size_t at, std::optional<size_t>& next) {
  size_t pos = skip_space(bytes_, at);
  auto number = whole_number(bytes_, pos);
  if (!number) return false;
  auto value_start = value_after_header(bytes_, at, *number);
  if (!value_start) return false;
  size_t after = *value_start;
  auto dictionary = parse(bytes_, after);
  if (!dictionary || !dictionary->is(Value::Kind::dictionary)) return false;
  const Value* type = dictionary->find("Type");
  if (!type || !type->is(Value::Kind::name) || type->text != "XRef") return false;
  // PDFium reads the section before any object can be looked up: only a direct length holds.
  auto raw = data_after(bytes_, after, dictionary->find("Length"));
  if (!raw) return false;
  auto data = decode::decoded(*raw, *dictionary, kCrossReferenceCap);
  if (!data) return false;
  const Value* widths = dictionary->find("W");
  if (!widths || !widths->is(Value::Kind::array) || widths->items.size() < 3) return false;
  size_t w[3];
  size_t row = 0;
  for (size_t i = 0; i < 3; ++i) {
    const Value& width = widths->items[i];
    if (!width.is(Value::Kind::number) || width.number < 0 || width.number > 8) return false;
    w[i] = static_cast<size_t>(width.number);
    row += w[i];
  }
  if (row == 0) return false;
  const Value* parms = dictionary->find("DecodeParms");
  const Value* predictor =
      parms && parms->is(Value::Kind::dictionary) ? parms->find("Predictor") : nullptr;
  if (predictor && predictor->is(Value::Kind::number) && predictor->number >= 10) {
    const Value* columns = parms->find("Columns");
    auto undone =
        unpredicted(*data, columns && columns->is(Value::Kind::number) && columns->number > 0
                               ? static_cast<size_t>(columns->number)
                               : 1);
    if (!undone) return false;
    data = std::move(undone);
  }
  std::vector<std::pair<double, double>> ranges;
  const Value* index = dictionary->find("Index");
  const Value* size = dictionary->find("Size");
  if (index && index->is(Value::Kind::array)) {
    for (size_t i = 0; i + 1 < index->items.size(); i += 2)
      ranges.emplace_back(index->items[i].number, index->items[i + 1].number);
  } else if (size && size->is(Value::Kind::number)) {
    ranges.emplace_back(0, size->number);
  }
  auto field = [&](size_t& from, size_t width, uint64_t otherwise) {
    if (width == 0) return otherwise;
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
      value = value << 8 | static_cast<unsigned char>((*data)[from++]);
    return value;
  };
  size_t from = 0;
  for (auto [first, count] : ranges) {
    if (first < 0 || count < 0 || first + count > UINT32_MAX) return false;
    for (double n = first; n < first + count; ++n) {
      if (from + row > data->size()) break;
      const uint64_t kind = field(from, w[0], 1);
      const uint64_t one = field(from, w[1], 0);
      field(from, w[2], 0);
      const auto object = static_cast<uint32_t>(n);
      if (kind == 1) {
        place(object, static_cast<size_t>(std::min<uint64_t>(one, bytes_.size())));
      } else if (kind == 2) {
        if (newly_listed(object))
          packed_in_.emplace_hint(packed_in_.end(), object, static_cast<uint32_t>(one));
      } else if (kind == 0) {
        newly_listed(object);
      }
    }
  }
  const Value* previous = dictionary->find("Prev");
  if (previous && previous->is(Value::Kind::number) && previous->number >= 0 &&
      previous->number < static_cast<double>(bytes_.size()))
    next = static_cast<size_t>(previous->number);
  if (!trailer_) trailer_ = std::move(*dictionary);
  return true;
}

void Objects::scan_headers() {
  size_t unended = bytes_.size();
  for (size_t at = bytes_.find("obj"); at != std::string_view::npos;
       at = bytes_.find("obj", at + 3)) {
    auto header = header_before(bytes_, at);
    if (!header) continue;
    auto [defined, fresh] = offsets_.try_emplace(header->first, at + 3);
    if (!fresh) earlier_[header->first].push_back(std::exchange(defined->second, at + 3));
    // A stream's data is passed over as PDFium reads it when it rebuilds a table: headers
    // inside it, a whole other document say, are not objects.
    size_t after = at + 3;
    auto value = parse(bytes_, after);
    if (!value || !value->is(Value::Kind::dictionary)) continue;
    auto start = data_start(bytes_, after);
    if (!start) continue;
    // No object can be looked up yet, so only a direct length holds. A stream PDFium cannot
    // read is scanned through; once no keyword ends one, none ends any after it.
    auto data = data_by_length(bytes_, *start, value->find("Length"));
    if (!data && *start < unended) data = data_by_keyword(bytes_, *start);
    if (!data) {
      unended = std::min(unended, *start);
      continue;
    }
    at = static_cast<size_t>(data->data() - bytes_.data()) + data->size();
  }
}

void Objects::index_object_streams() {
  streams_indexed_ = true;
  std::vector<uint32_t> numbers;
  for (auto& [number, offset] : offsets_) numbers.push_back(number);
  for (uint32_t number : numbers) unpack(number);
}

std::optional<std::string> Objects::decode_object_stream(uint32_t number, Value& dictionary) {
  auto headed = offsets_.find(number);
  if (headed == offsets_.end()) return std::nullopt;
  size_t at = headed->second;
  auto parsed = parse(bytes_, at);
  if (!parsed || !parsed->is(Value::Kind::dictionary)) return std::nullopt;
  const Value* type = parsed->find("Type");
  if (!type || !type->is(Value::Kind::name) || type->text != "ObjStm") return std::nullopt;
  // A length is followed only to an object outside object streams: finding one inside them may
  // need this very stream.
  const Value* length = parsed->find("Length");
  std::optional<Value> plain_length;
  if (length && length->is(Value::Kind::reference) && !packed_in_.count(length->object))
    if (auto headed_length = offsets_.find(length->object); headed_length != offsets_.end()) {
      size_t from = headed_length->second;
      plain_length = parse(bytes_, from);
      length = plain_length ? &*plain_length : nullptr;
    }
  auto raw = data_after(bytes_, at, length);
  if (!raw) return std::nullopt;
  std::string decrypted;
  auto header = header_at(bytes_, headed->second - 3);
  auto data = decode::decoded(plain(*raw, *parsed, header.value_or(Header{number, 0}), decrypted),
                              *parsed, kObjectStreamCap);
  dictionary = std::move(*parsed);
  return data;
}

std::string_view Objects::object_stream(uint32_t number) {
  auto found = std::find_if(decoded_.begin(), decoded_.end(),
                            [&](const auto& stream) { return stream.first == number; });
  if (found != decoded_.end()) {
    decoded_.splice(decoded_.begin(), decoded_, found);
    return decoded_.front().second;
  }
  Value dictionary;
  auto data = decode_object_stream(number, dictionary);
  return data ? hold_decoded(number, std::move(*data)) : std::string_view();
}

std::string_view Objects::hold_decoded(uint32_t number, std::string data) {
  decoded_.emplace_front(number, std::move(data));
  if (decoded_.size() > kObjectStreamsKept) decoded_.pop_back();
  return decoded_.front().second;
}

void Objects::unpack(uint32_t number) {
  if (!unpacked_streams_.insert(number).second || streams_decoded_ >= kObjectStreamsRead) return;
  Value dictionary;
  auto data = decode_object_stream(number, dictionary);
  if (!data) return;
  const Value* first = dictionary.find("First");
  const Value* count = dictionary.find("N");
  if (!first || !first->is(Value::Kind::number) || !count || !count->is(Value::Kind::number))
    return;
  ++streams_decoded_;
  const size_t headed = offsets_.find(number)->second;
  std::string_view packed = hold_decoded(number, std::move(*data));
  size_t base = static_cast<size_t>(std::max(0.0, first->number));
  size_t pos = 0;
  for (double n = 0; n < count->number; ++n) {
    pos = skip_space(packed, pos);
    auto member = whole_number(packed, pos);
    pos = skip_space(packed, pos);
    auto offset = whole_number(packed, pos);
    if (!member || !offset) break;
    if (trailer_) {
      // The cross-reference sections say which stream holds each object.
      auto holder = packed_in_.find(*member);
      if (holder == packed_in_.end() || holder->second != number) continue;
    } else {
      // A headed definition later in the file than this stream replaces the packed one.
      auto later = offsets_.find(*member);
      if (later != offsets_.end() && later->second > headed) continue;
    }
    packed_[*member] = {number, base + *offset};
  }
}

}  // namespace tessary::pdfium::syntax

#include "pdfutil/raw_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <deque>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <tuple>
#include <unordered_set>

#include "error.h"
#include "pdfutil/budget.h"
#include "pdfutil/objgen.h"
#include "pdfutil/parallel.h"
#include "pdfutil/raw_slot.h"
#include "pdfutil/raw_syntax.h"

namespace pdfcore::pdfutil {

using error::PdfCoreError;
using namespace raw;

static std::optional<std::string> sorted_dictionary(std::string_view text);

namespace {

// Object numbers far beyond what a file of its size can hold mean a damaged table.
constexpr uint64_t kMostObjects = 1u << 24;

// "n g obj" at `offset` (after any space), for object `og`; the position after it.
std::optional<size_t> object_header(std::string_view bytes, size_t offset, QPDFObjGen og) {
  Lexer lex(bytes, offset);
  Token number = lex.next();
  Token generation = lex.next();
  Token keyword = lex.next();
  if (number.kind != Tok::Integer || generation.kind != Tok::Integer ||
      !is_word(bytes, keyword, "obj") || number.value != og.getObj() ||
      generation.value != og.getGen())
    return std::nullopt;
  return keyword.end;
}

// The data of a stream whose "stream" keyword ends at `at`: the end-of-line after the keyword,
// `length` bytes, then "endstream".
std::optional<std::string_view> stream_data(std::string_view bytes, size_t at, uint64_t length) {
  if (at < bytes.size() && bytes[at] == '\r') ++at;
  if (at >= bytes.size() || bytes[at] != '\n') return std::nullopt;
  ++at;
  if (length > bytes.size() - at) return std::nullopt;
  Lexer lex(bytes, at + static_cast<size_t>(length));
  if (!is_word(bytes, lex.next(), "endstream")) return std::nullopt;
  return bytes.substr(at, static_cast<size_t>(length));
}

// Decoding parameters given in the file's text, for the engine's decoders.
std::optional<QPDFObjectHandle> parameters(const std::vector<RawEntry>& entries) {
  auto parms = entry_value(entries, "/DecodeParms");
  if (!parms) return QPDFObjectHandle();
  auto dict = direct_dictionary(*parms);
  if (!dict) return std::nullopt;
  Scan scan;
  if (!whole_value(*dict, &scan) || !scan.references.empty()) return std::nullopt;
  try {
    return QPDFObjectHandle::parse(std::string(*dict));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A stream's data decoded, when it is plain or Flate encoded.
std::optional<std::string> decoded_data(const std::vector<RawEntry>& entries,
                                        std::string_view data) {
  auto filter = entry_value(entries, "/Filter");
  auto parms = parameters(entries);
  if (!parms) return std::nullopt;
  if (!filter) return std::string(data);
  std::optional<std::string> name = raw_name(*filter);
  if (!name) {
    // A one-element array is the same filter.
    std::string_view array = *filter;
    if (array.size() < 2 || array.front() != '[' || array.back() != ']') return std::nullopt;
    name = raw_name(trimmed(array.substr(1, array.size() - 2)));
  }
  if (name != "/FlateDecode") return std::nullopt;
  return flate_decode(data, *parms);
}

struct Reader {
  std::string_view bytes;

  // "oooooooooo ggggg n" at `at`, followed by a space or an end of line.
  std::optional<std::tuple<uint64_t, long long, bool>> fixed_entry(size_t at) const {
    if (at + 19 > bytes.size() || bytes[at + 10] != ' ' || bytes[at + 16] != ' ') return {};
    char kind = bytes[at + 17];
    if ((kind != 'n' && kind != 'f') ||
        kClasses[static_cast<unsigned char>(at + 18 < bytes.size() ? bytes[at + 18] : 'x')] !=
            kSpace)
      return {};
    // Read for each of a long file's objects: straight over the bytes, checked once.
    const char* entry = bytes.data() + at;
    bool good = true;
    auto digits = [&](size_t from, size_t count) {
      uint64_t value = 0;
      for (size_t k = from; k < from + count; ++k) {
        auto digit = static_cast<unsigned>(static_cast<unsigned char>(entry[k])) - '0';
        good &= digit <= 9;
        value = value * 10 + digit;
      }
      return value;
    };
    uint64_t offset = digits(0, 10);
    uint64_t generation = digits(11, 5);
    if (!good || generation > 65535) return {};
    return std::make_tuple(offset, static_cast<long long>(generation), kind == 'n');
  }

  // Skips a classic table; false when it is not one.
  bool table(size_t at, std::vector<RawFile::Slot>& slots, std::vector<bool>& set,
             std::optional<std::vector<RawEntry>>& trailer, std::string_view& trailer_text) {
    Lexer lex(bytes, at);
    if (!is_word(bytes, lex.next(), "xref")) return false;
    while (true) {
      Token first = lex.next();
      if (is_word(bytes, first, "trailer")) break;
      Token count = lex.next();
      if (first.kind != Tok::Integer || count.kind != Tok::Integer) return false;
      if (static_cast<uint64_t>(first.value) + static_cast<uint64_t>(count.value) > kMostObjects)
        return false;
      auto end = static_cast<size_t>(first.value + count.value);
      if (end > set.size()) {
        set.resize(end);
        slots.resize(end);
      }
      for (long long i = 0; i < count.value; ++i) {
        uint64_t offset = 0;
        long long generation = 0;
        bool used = false;
        // Entries are written 20 bytes each; the lexer reads any other spacing.
        size_t at_entry = lex.at();
        while (at_entry < bytes.size() &&
               kClasses[static_cast<unsigned char>(bytes[at_entry])] == kSpace)
          ++at_entry;
        if (auto fixed = fixed_entry(at_entry)) {
          std::tie(offset, generation, used) = *fixed;
          lex = Lexer(bytes, at_entry + 18);
        } else {
          Token given_offset = lex.next();
          Token given_generation = lex.next();
          Token kind = lex.next();
          if (given_offset.kind != Tok::Integer || given_generation.kind != Tok::Integer ||
              given_generation.value > 65535)
            return false;
          used = is_word(bytes, kind, "n");
          if (!used && !is_word(bytes, kind, "f")) return false;
          offset = static_cast<uint64_t>(given_offset.value);
          generation = given_generation.value;
        }
        auto number = static_cast<size_t>(first.value + i);
        if (number == 0 && used) return false;
        if (set[number]) continue;
        set[number] = true;
        if (used) {
          slots[number].kind = RawFile::Slot::Plain;
          slots[number].generation = static_cast<uint16_t>(generation);
          slots[number].offset = offset;
        }
      }
    }
    size_t start = lex.at();
    Lexer dict(bytes, start);
    if (!walk_value(dict, nullptr)) return false;
    trailer_text = trimmed(bytes.substr(start, dict.at() - start));
    trailer = raw_entries(trailer_text);
    return trailer.has_value();
  }

  // Reads a cross-reference stream; false when it is not one this reader takes.
  bool stream(size_t at, std::vector<RawFile::Slot>& slots, std::vector<bool>& set,
              std::optional<std::vector<RawEntry>>& trailer, std::string_view& trailer_text) {
    Lexer lex(bytes, at);
    Token number = lex.next();
    Token generation = lex.next();
    if (number.kind != Tok::Integer || generation.kind != Tok::Integer ||
        !is_word(bytes, lex.next(), "obj"))
      return false;
    size_t start = lex.at();
    if (!walk_value(lex, nullptr)) return false;
    trailer_text = trimmed(bytes.substr(start, lex.at() - start));
    trailer = raw_entries(trailer_text);
    if (!trailer || !is_word(bytes, lex.next(), "stream")) return false;
    if (raw_name(entry_value(*trailer, "/Type").value_or("")) != "/XRef") return false;
    auto length = raw_integer(entry_value(*trailer, "/Length").value_or(""));
    if (!length) return false;
    auto data = stream_data(bytes, lex.at(), static_cast<uint64_t>(*length));
    if (!data) return false;
    auto decoded = decoded_data(*trailer, *data);
    if (!decoded) return false;

    auto widths = raw_integers(entry_value(*trailer, "/W").value_or(""));
    if (!widths || widths->size() != 3) return false;
    size_t row = 0;
    for (long long w : *widths) {
      if (w > 8) return false;
      row += static_cast<size_t>(w);
    }
    auto size = raw_integer(entry_value(*trailer, "/Size").value_or(""));
    if (!size || static_cast<uint64_t>(*size) > kMostObjects || row == 0) return false;
    std::vector<long long> index{0, *size};
    if (auto given = entry_value(*trailer, "/Index")) {
      auto numbers = raw_integers(*given);
      if (!numbers || numbers->size() % 2 != 0) return false;
      index = *numbers;
    }
    size_t pos = 0;
    auto field = [&](long long width, uint64_t fallback) {
      if (width == 0) return fallback;
      uint64_t value = 0;
      for (long long k = 0; k < width; ++k)
        value = value << 8 | static_cast<unsigned char>((*decoded)[pos++]);
      return value;
    };
    for (size_t s = 0; s < index.size(); s += 2) {
      if (static_cast<uint64_t>(index[s]) + static_cast<uint64_t>(index[s + 1]) > kMostObjects)
        return false;
      for (long long i = 0; i < index[s + 1]; ++i) {
        if (pos + row > decoded->size()) return false;
        uint64_t type = field((*widths)[0], 1);
        uint64_t second = field((*widths)[1], 0);
        uint64_t third = field((*widths)[2], 0);
        auto n = static_cast<size_t>(index[s] + i);
        if (n >= set.size()) {
          set.resize(n + 1);
          slots.resize(n + 1);
        }
        if (set[n]) continue;
        set[n] = true;
        RawFile::Slot& slot = slots[n];
        if (type == 1) {
          if (n == 0 || third > 65535) return false;
          slot.kind = RawFile::Slot::Plain;
          slot.offset = second;
          slot.generation = static_cast<uint16_t>(third);
        } else if (type == 2) {
          if (n == 0 || second == 0 || second > INT_MAX) return false;
          slot.kind = RawFile::Slot::InStream;
          slot.stream = static_cast<uint32_t>(second);
        } else if (type != 0) {
          return false;
        }
      }
    }
    return true;
  }

  static std::optional<std::vector<long long>> raw_integers(std::string_view value) {
    if (value.size() < 2 || value.front() != '[' || value.back() != ']') return std::nullopt;
    std::vector<long long> numbers;
    Lexer lex(value.substr(1, value.size() - 2), 0);
    for (Token token = lex.next(); token.kind != Tok::End; token = lex.next()) {
      if (token.kind != Tok::Integer) return std::nullopt;
      numbers.push_back(token.value);
    }
    return numbers;
  }
};

}  // namespace

RawFile::RawFile() = default;
RawFile::~RawFile() = default;

std::unique_ptr<RawFile> RawFile::open(std::string_view bytes, uint32_t source, Reading reading) {
  std::unique_ptr<RawFile> file(new RawFile);
  file->source_ = source;
  file->reading_ = reading;
  try {
    if (!file->read_xref(bytes) || !file->read_objects(bytes)) return nullptr;
  } catch (const PdfCoreError&) {
    throw;
  } catch (const std::exception&) {
    if (auto limit = decode_limit_failure()) throw PdfCoreError::limit_exceeded(*limit);
    return nullptr;
  }
  if (auto limit = decode_limit_failure()) throw PdfCoreError::limit_exceeded(*limit);
  return file;
}

bool RawFile::read_xref(std::string_view bytes) {
  // The header at the very start: the PDF library allows some bytes before it, and reads
  // offsets from there.
  if (bytes.substr(0, 5) != "%PDF-") return false;
  size_t v = 5;
  while (v < bytes.size() && v < 16 &&
         (std::isdigit(static_cast<unsigned char>(bytes[v])) || bytes[v] == '.'))
    ++v;
  version_ = std::string(bytes.substr(5, v - 5));
  if (version_.size() != 3 || !std::isdigit(static_cast<unsigned char>(version_[0])) ||
      version_[1] != '.' || !std::isdigit(static_cast<unsigned char>(version_[2])))
    return false;
  if (v >= bytes.size() || kClasses[static_cast<unsigned char>(bytes[v])] != kSpace) return false;

  size_t tail = bytes.size() > 1024 ? bytes.size() - 1024 : 0;
  size_t found = bytes.rfind("startxref");
  if (found == std::string_view::npos || found < tail) return false;
  Lexer lex(bytes, found + 9);
  Token offset = lex.next();
  if (offset.kind != Tok::Integer) return false;

  Reader reader{bytes};
  std::vector<bool> set;
  std::unordered_set<uint64_t> visited;
  std::optional<std::vector<RawEntry>> newest;
  std::string_view newest_text;
  auto at = static_cast<uint64_t>(offset.value);
  while (true) {
    if (at >= bytes.size() || !visited.insert(at).second) return false;
    std::optional<std::vector<RawEntry>> trailer;
    std::string_view trailer_text;
    Lexer probe(bytes, static_cast<size_t>(at));
    if (is_word(bytes, probe.next(), "xref")) {
      if (!reader.table(static_cast<size_t>(at), slots_, set, trailer, trailer_text)) return false;
      // Hybrid files keep some objects in a stream the table only points at.
      if (entry_value(*trailer, "/XRefStm")) return false;
    } else if (!reader.stream(static_cast<size_t>(at), slots_, set, trailer, trailer_text)) {
      return false;
    }
    if (!newest) {
      newest = trailer;
      newest_text = trailer_text;
    }
    auto previous = entry_value(*trailer, "/Prev");
    if (!previous) break;
    auto prev = raw_integer(*previous);
    if (!prev) return false;
    at = static_cast<uint64_t>(*prev);
  }

  const auto& trailer = *newest;
  if (entry_value(trailer, "/Encrypt")) return false;
  auto root = entry_value(trailer, "/Root");
  if (!root || !(root_ = raw_reference(*root))) return false;
  if (auto info = entry_value(trailer, "/Info")) {
    if (auto indirect = raw_reference(*info)) {
      info_ = indirect;
    } else if (direct_dictionary(*info)) {
      direct_info_ = std::string(*info);
    } else if (!raw_integer(*info) && *info != "null") {
      return false;
    }
  }
  if (auto id = entry_value(trailer, "/ID")) {
    if (raw_reference(*id)) return false;
    if (id->size() >= 2 && id->front() == '[') {
      Lexer items(*id, 1);
      Token first = items.next();
      if (first.kind == Tok::String) {
        std::string_view token = id->substr(first.begin, first.end - first.begin);
        if (!decoded_string(token).empty()) first_id_ = std::string(token);
      }
    }
  }
  return true;
}

bool RawFile::read_plain(size_t n, std::string_view* length, size_t* stream_at,
                         std::optional<std::vector<RawEntry>>* dictionary) const {
  Slot& slot = slots_[n];
  if (slot.offset >= bytes_.size()) return false;
  auto start = object_header(bytes_, static_cast<size_t>(slot.offset),
                             QPDFObjGen(static_cast<int>(n), slot.generation));
  if (!start) return false;
  Lexer lex(bytes_, *start);
  // A dictionary asked for (or a stream's) is read into its entries on the one walk over it.
  std::optional<std::vector<RawEntry>> entries;
  size_t begin = *start;
  while (begin < bytes_.size() && kClasses[static_cast<unsigned char>(bytes_[begin])] == kSpace)
    ++begin;
  if (dictionary && bytes_.substr(begin, 2) == "<<") {
    entries = read_entries(lex, begin, 1);
    if (!entries) lex = Lexer(bytes_, *start);
  }
  if (!entries && !walk_value(lex, nullptr)) return false;
  slot.text = trimmed(bytes_.substr(*start, lex.at() - *start));
  if (entries && slot.text.data() != bytes_.data() + begin) entries.reset();  // a comment first
  Token after = lex.next();
  if (is_word(bytes_, after, "stream")) {
    if (!entries) entries = raw_entries(slot.text);
    if (!entries) return false;
    auto given = entry_value(*entries, "/Length");
    if (!given) return false;
    slot.kind = Slot::Stream;
    *length = *given;
    *stream_at = after.end;
    if (dictionary) *dictionary = std::move(entries);
    return true;
  }
  if (!is_word(bytes_, after, "endobj")) return false;
  if (dictionary) *dictionary = std::move(entries);
  return true;
}

bool RawFile::read_stream_data(size_t n, std::string_view length, size_t stream_at) const {
  std::optional<long long> value = raw_integer(length);
  if (!value) {
    // A length given as an object of its own, outside any object stream.
    auto reference = raw_reference(length);
    if (!reference || static_cast<size_t>(reference->getObj()) >= slots_.size()) return false;
    auto target = static_cast<size_t>(reference->getObj());
    if (reading_ == Reading::OnDemand && slots_[target].kind == Slot::Plain) load(target);
    const Slot& slot = slots_[target];
    if (slot.kind != Slot::Plain || slot.generation != reference->getGen()) return false;
    value = raw_integer(slot.text);
  }
  if (!value) return false;
  auto data = stream_data(bytes_, stream_at, static_cast<uint64_t>(*value));
  if (!data) return false;
  slots_[n].data = *data;
  return true;
}

bool RawFile::unpack(uint32_t n, std::string& content) const {
  if (n >= slots_.size() || slots_[n].kind != Slot::Stream || slots_[n].generation != 0)
    return false;
  auto entries = raw_entries(slots_[n].text);
  if (!entries || raw_name(entry_value(*entries, "/Type").value_or("")) != "/ObjStm") return false;
  auto count = raw_integer(entry_value(*entries, "/N").value_or(""));
  auto given_first = raw_integer(entry_value(*entries, "/First").value_or(""));
  if (!count || !given_first) return false;
  auto decoded = decoded_data(*entries, slots_[n].data);
  if (!decoded || static_cast<uint64_t>(*given_first) > decoded->size()) return false;
  content = std::move(*decoded);
  // Decoding reserves ahead of what it finds: what stays is held for the whole call.
  content.shrink_to_fit();

  auto first = static_cast<size_t>(*given_first);
  std::string_view text = content;
  Lexer header(text.substr(0, first), 0);
  std::vector<std::pair<long long, size_t>> members;
  for (long long k = 0; k < *count; ++k) {
    Token number = header.next();
    Token offset = header.next();
    if (number.kind != Tok::Integer || offset.kind != Tok::Integer ||
        static_cast<uint64_t>(offset.value) > text.size() - first)
      return false;
    members.emplace_back(number.value, first + static_cast<size_t>(offset.value));
  }
  for (size_t k = 0; k < members.size(); ++k) {
    size_t begin = members[k].second;
    size_t end = k + 1 < members.size() ? members[k + 1].second : text.size();
    if (end < begin) return false;
    auto number = static_cast<size_t>(members[k].first);
    if (number == 0 || number >= slots_.size()) continue;
    Slot& slot = slots_[number];
    if (slot.kind != Slot::InStream || slot.stream != n || !slot.text.empty()) continue;
    std::string_view member = trimmed(text.substr(begin, end - begin));
    if (member.empty()) return false;
    slot.text = member;
  }
  return true;
}

bool RawFile::settle(Slot& slot) const {
  if (slot.kind == Slot::Missing) return true;
  if (slot.text.empty()) return false;  // listed in an object stream that does not hold it
  if (slot.kind != Slot::Stream && slot.text == "null") slot.kind = Slot::Null;
  return true;
}

void RawFile::load(size_t n, std::optional<std::vector<RawEntry>>* dictionary) const {
  Slot& slot = slots_[n];
  if (slot.ready) return;
  // A length or object stream that leads back to itself.
  if (slot.busy) throw NotPlain();
  slot.busy = true;
  bool read = true;
  if (slot.kind == Slot::Plain) {
    std::string_view length;
    size_t stream_at = 0;
    read = read_plain(n, &length, &stream_at, dictionary) &&
           (slot.kind != Slot::Stream || read_stream_data(n, length, stream_at));
  } else if (slot.kind == Slot::InStream) {
    read = false;
    if (slot.stream < slots_.size()) {
      load(slot.stream);
      Slot& holder = slots_[slot.stream];
      if (!holder.unpacked) {
        std::string content;
        try {
          read = unpack(slot.stream, content);
        } catch (const PdfCoreError&) {
          throw;
        } catch (const std::exception&) {
          read = false;
        }
        if (auto limit = decode_limit_failure()) throw PdfCoreError::limit_exceeded(*limit);
        if (!read) throw NotPlain();
        holder.unpacked = true;
        decoded_.push_back(std::move(content));
      }
      read = true;
    }
  }
  if (!read || !settle(slot)) throw NotPlain();
  slot.busy = false;
  slot.ready = true;
}

bool RawFile::read_objects(std::string_view bytes) {
  bytes_ = bytes;
  const bool on_demand = reading_ == Reading::OnDemand;
  std::vector<uint32_t> plain;
  std::vector<uint32_t> streams_used;
  for (size_t n = 0; n < slots_.size(); ++n) {
    Slot& slot = slots_[n];
    if (slot.kind == Slot::Missing) {
      slot.ready = true;
      continue;
    }
    ++defined_;
    if (on_demand) continue;
    if (slot.kind == Slot::Plain) plain.push_back(static_cast<uint32_t>(n));
    if (slot.kind == Slot::InStream) streams_used.push_back(slot.stream);
  }
  // Read on demand: each object when a tool first asks for it.
  if (on_demand) return true;

  std::sort(streams_used.begin(), streams_used.end());
  streams_used.erase(std::unique(streams_used.begin(), streams_used.end()), streams_used.end());

  // Streams first: object streams hold the rest, and lengths may be objects of either kind.
  std::vector<std::string_view> lengths(slots_.size());
  std::vector<size_t> stream_at(slots_.size(), 0);
  std::vector<char> good(plain.size(), 0);
  parallel_for((plain.size() + 255) / 256, [&](size_t chunk) {
    for (size_t k = chunk * 256; k < std::min(plain.size(), chunk * 256 + 256); ++k) {
      uint32_t n = plain[k];
      if (!read_plain(n, &lengths[n], &stream_at[n])) return;
      good[k] = 1;
    }
  });
  if (std::find(good.begin(), good.end(), 0) != good.end()) return false;
  for (uint32_t n : plain)
    if (slots_[n].kind == Slot::Stream && !read_stream_data(n, lengths[n], stream_at[n]))
      return false;

  // Object streams, decoded side by side under the call's budget.
  decoded_.resize(streams_used.size());
  std::vector<char> opened(streams_used.size(), 0);
  parallel_for(streams_used.size(), [&](size_t i) {
    if (!unpack(streams_used[i], decoded_[i])) return;
    opened[i] = 1;
  });
  if (std::find(opened.begin(), opened.end(), 0) != opened.end()) return false;
  for (uint32_t n : streams_used) slots_[n].unpacked = true;

  // Which objects are null; templates for every object side by side.
  for (auto& slot : slots_) {
    if (!settle(slot)) return false;
    slot.ready = true;
  }
  if (reading_ == Reading::Texts) return true;
  made_.resize(slots_.size());
  std::vector<char> made(slots_.size(), 1);
  parallel_for((slots_.size() + 255) / 256, [&](size_t chunk) {
    for (size_t n = chunk * 256; n < std::min(slots_.size(), chunk * 256 + 256); ++n) {
      Slot& slot = slots_[n];
      if (slot.kind == Slot::Missing || slot.kind == Slot::Null) continue;
      made_[n] = build(slot);
      made[n] = made_[n] != nullptr;
    }
  });
  return std::find(made.begin(), made.end(), 0) == made.end();
}

std::shared_ptr<const Template> RawFile::build(const Slot& slot) const {
  if (slot.kind != Slot::Stream) {
    std::optional<Template> made;
    if (direct_dictionary(slot.text)) {
      // Reading the entries to sort them checks the text as a whole walk over it would.
      auto sorted = sorted_dictionary(slot.text);
      if (sorted && !sorted->empty()) made = template_of_value(source_, *sorted);
    } else {
      made = template_of_value(source_, slot.text);
    }
    return made ? std::make_shared<const Template>(std::move(*made)) : nullptr;
  }
  Scan scan;
  if (!whole_value(slot.text, &scan)) return nullptr;
  auto entries = raw_entries(slot.text);
  if (!entries) return nullptr;
  std::vector<Span> removed;
  for (auto& entry : *entries)
    if (entry.key == "/Length" || entry.value == "null")
      removed.push_back({entry.begin, entry.end});
  removed.push_back({slot.text.size() - 2, slot.text.size()});
  auto filter = entry_value(*entries, "/Filter");
  if (filter && raw_reference(*filter)) return nullptr;
  auto t = std::make_shared<Template>(make_template_of(source_, slot.text, scan, true, removed));
  t->has_filter = filter && (raw_name(*filter) ||
                             (filter->front() == '[' && trimmed(filter->substr(1)) != "]"));
  t->data = std::make_shared<Buffer>(
      reinterpret_cast<unsigned char*>(const_cast<char*>(slot.data.data())), slot.data.size());
  return t;
}

std::shared_ptr<const Template> RawFile::object(QPDFObjGen og) const {
  auto n = static_cast<size_t>(og.getObj());
  if (og.getObj() <= 0 || n >= slots_.size()) return nullptr;
  const Slot& slot = slots_[n];
  if (slot.generation != og.getGen() || slot.kind == Slot::Missing) return nullptr;
  load(n);
  if (slot.kind == Slot::Null) return nullptr;
  if (reading_ != Reading::Eager) {
    auto made = build(slot);
    if (!made) throw NotPlain();
    return made;
  }
  auto& made = made_[n];
  if (!made) {
    made = build(slot);
    if (!made) throw NotPlain();
  }
  return made;
}

bool RawFile::holds(QPDFObjGen og) const {
  auto n = static_cast<size_t>(og.getObj());
  if (og.getObj() <= 0 || n >= slots_.size()) return false;
  const Slot& slot = slots_[n];
  if (slot.generation != og.getGen() || slot.kind == Slot::Missing) return false;
  load(n);
  return slot.kind != Slot::Null;
}

std::vector<QPDFObjGen> RawFile::ids() const {
  std::vector<QPDFObjGen> ids;
  ids.reserve(defined_);
  for (size_t n = 1; n < slots_.size(); ++n) {
    if (slots_[n].kind == Slot::Missing) continue;
    load(n);
    if (slots_[n].kind != Slot::Null)
      ids.emplace_back(static_cast<int>(n), static_cast<int>(slots_[n].generation));
  }
  return ids;
}

void RawFile::forget_stream_texts() {
  if (reading_ != Reading::Eager) return;  // templates yet to be made need them
  stream_texts_gone_ = true;
  for (auto& slot : slots_)
    if (slot.kind == Slot::InStream) slot.text = {};
  std::deque<std::string>().swap(decoded_);
}

std::optional<std::string_view> RawFile::text(QPDFObjGen og) const {
  auto n = static_cast<size_t>(og.getObj());
  if (og.getObj() <= 0 || n >= slots_.size()) return std::nullopt;
  const Slot& slot = slots_[n];
  if (slot.generation != og.getGen() || slot.kind == Slot::Missing) return std::nullopt;
  load(n);
  if (slot.kind == Slot::Null || slot.kind == Slot::Stream) return std::nullopt;
  if (slot.kind == Slot::InStream && stream_texts_gone_) return std::nullopt;
  return slot.text;
}

static std::optional<std::string> sorted_dictionary(std::string_view text) {
  if (!direct_dictionary(text)) return std::nullopt;
  // A key given twice means its last value to the library: empty, so that the file is left
  // to it.
  auto entries = raw_entries(text);
  if (!entries) return std::string();
  std::sort(entries->begin(), entries->end(),
            [](const RawEntry& a, const RawEntry& b) { return a.key < b.key; });
  std::string out = "<<";
  for (auto& entry : *entries) {
    if (entry.value == "null") continue;
    out += text.substr(entry.begin, entry.value.data() - text.data() - entry.begin);
    auto nested = sorted_dictionary(entry.value);
    if (nested && nested->empty()) return nested;
    out += nested ? std::string_view(*nested) : entry.value;
    out += ' ';
  }
  out += ">>";
  return out;
}

std::optional<Template> RawFile::make(std::string_view text) const {
  return template_of_value(source_, text);
}

}  // namespace pdfcore::pdfutil

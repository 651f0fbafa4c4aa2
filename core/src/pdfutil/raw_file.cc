#include "pdfutil/raw_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <unordered_set>

#include "error.h"
#include "pdfutil/budget.h"
#include "pdfutil/objgen.h"
#include "pdfutil/parallel.h"

namespace pdfcore::pdfutil {

using error::PdfCoreError;

static std::optional<std::string> sorted_dictionary(std::string_view text);

struct RawFile::Slot {
  enum Kind : uint8_t { Missing, Plain, Stream, Null, InStream };
  Kind kind = Missing;
  uint16_t generation = 0;
  uint32_t stream = 0;    // InStream: the object stream's number
  uint64_t offset = 0;    // Plain or Stream before reading: where "n g obj" starts
  std::string_view text;  // the value; a stream's dictionary
  std::string_view data;  // a stream's data as stored
  mutable std::shared_ptr<const Template> made;
};

namespace {

// Nesting beyond this is left to the PDF library, which has its own rules for it.
constexpr size_t kDeepest = 64;
// Object numbers far beyond what a file of its size can hold mean a damaged table.
constexpr uint64_t kMostObjects = 1u << 24;

enum CharClass : unsigned char { kRegular, kSpace, kDelimiter };

constexpr std::array<unsigned char, 256> kClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (char c : {'\0', '\t', '\n', '\f', '\r', ' '})
    classes[static_cast<unsigned char>(c)] = kSpace;
  for (char c : std::string_view("()<>[]{}/%")) classes[static_cast<unsigned char>(c)] = kDelimiter;
  return classes;
}();

int hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class Tok {
  End,
  DictOpen,
  DictClose,
  ArrayOpen,
  ArrayClose,
  Name,
  Integer,  // unsigned decimal digits only
  Number,
  String,
  Word,
  Bad
};

struct Token {
  Tok kind = Tok::End;
  size_t begin = 0;
  size_t end = 0;
  long long value = 0;  // Integer
};

struct Span {
  size_t begin;
  size_t end;
};

class Lexer {
 public:
  Lexer(std::string_view text, size_t at, std::vector<Span>* comments = nullptr)
      : text_(text), at_(at), comments_(comments) {}

  size_t at() const { return at_; }
  std::string_view text() const { return text_; }
  // A position to come back to, with the comments met since forgotten.
  std::pair<size_t, size_t> mark() const { return {at_, comments_ ? comments_->size() : 0}; }
  void reset(std::pair<size_t, size_t> mark) {
    at_ = mark.first;
    if (comments_) comments_->resize(mark.second);
  }

  Token next() {
    skip_space();
    Token token;
    token.begin = at_;
    if (at_ >= text_.size()) {
      token.end = at_;
      return token;
    }
    unsigned char c = byte(at_);
    if (c == '<' && peek(1) == '<') {
      at_ += 2;
      token.kind = Tok::DictOpen;
    } else if (c == '>' && peek(1) == '>') {
      at_ += 2;
      token.kind = Tok::DictClose;
    } else if (c == '<') {
      token.kind = hex_string() ? Tok::String : Tok::Bad;
    } else if (c == '(') {
      token.kind = literal_string() ? Tok::String : Tok::Bad;
    } else if (c == '[' || c == ']') {
      ++at_;
      token.kind = c == '[' ? Tok::ArrayOpen : Tok::ArrayClose;
    } else if (c == '/') {
      ++at_;
      regular();
      token.kind = Tok::Name;
    } else if (kClasses[c] == kDelimiter) {
      ++at_;
      token.kind = Tok::Bad;
    } else {
      regular();
      token.kind = classify(text_.substr(token.begin, at_ - token.begin), token.value);
    }
    token.end = at_;
    return token;
  }

 private:
  unsigned char byte(size_t at) const { return static_cast<unsigned char>(text_[at]); }
  int peek(size_t ahead) const {
    return at_ + ahead < text_.size() ? static_cast<int>(byte(at_ + ahead)) : -1;
  }

  void regular() {
    while (at_ < text_.size() && kClasses[byte(at_)] == kRegular) ++at_;
  }

  void skip_space() {
    while (at_ < text_.size()) {
      unsigned char c = byte(at_);
      if (kClasses[c] == kSpace) {
        ++at_;
      } else if (c == '%') {
        size_t start = at_;
        while (at_ < text_.size() && byte(at_) != '\n' && byte(at_) != '\r') ++at_;
        if (comments_) comments_->push_back({start, at_});
      } else {
        break;
      }
    }
  }

  bool hex_string() {
    for (++at_; at_ < text_.size(); ++at_) {
      unsigned char c = byte(at_);
      if (c == '>') {
        ++at_;
        return true;
      }
      if (hex_value(c) < 0 && kClasses[c] != kSpace) return false;
    }
    return false;
  }

  bool literal_string() {
    int depth = 0;
    while (at_ < text_.size()) {
      unsigned char c = byte(at_++);
      if (c == '\\') {
        ++at_;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')' && --depth == 0) {
        return true;
      }
    }
    return false;
  }

  static Tok classify(std::string_view word, long long& value) {
    bool digits = !word.empty() && word.size() <= 18;
    for (char ch : word) digits = digits && ch >= '0' && ch <= '9';
    if (digits) {
      value = 0;
      for (char ch : word) value = value * 10 + (ch - '0');
      return Tok::Integer;
    }
    size_t i = word[0] == '+' || word[0] == '-' ? 1 : 0;
    size_t figures = 0, points = 0;
    for (; i < word.size(); ++i) {
      if (word[i] >= '0' && word[i] <= '9') {
        ++figures;
      } else if (word[i] == '.') {
        ++points;
      } else {
        figures = 0;
        break;
      }
    }
    if (figures > 0 && points <= 1) return Tok::Number;
    return Tok::Word;
  }

  std::string_view text_;
  size_t at_;
  std::vector<Span>* comments_;
};

bool is_word(std::string_view text, const Token& token, std::string_view word) {
  return token.kind == Tok::Word && text.substr(token.begin, token.end - token.begin) == word;
}

std::string decoded_name(std::string_view written) {
  std::string name;
  name.reserve(written.size());
  for (size_t i = 0; i < written.size(); ++i) {
    if (written[i] == '#' && i + 2 < written.size() &&
        hex_value(static_cast<unsigned char>(written[i + 1])) >= 0 &&
        hex_value(static_cast<unsigned char>(written[i + 2])) >= 0) {
      name += static_cast<char>(hex_value(static_cast<unsigned char>(written[i + 1])) << 4 |
                                hex_value(static_cast<unsigned char>(written[i + 2])));
      i += 2;
    } else {
      name += written[i];
    }
  }
  return name;
}

// The bytes a string token stands for.
std::string decoded_string(std::string_view token) {
  std::string out;
  if (token.front() == '<') {
    int high = -1;
    for (unsigned char c : token.substr(1, token.size() - 2)) {
      int v = hex_value(c);
      if (v < 0) continue;
      if (high < 0) {
        high = v;
      } else {
        out += static_cast<char>(high << 4 | v);
        high = -1;
      }
    }
    if (high >= 0) out += static_cast<char>(high << 4);
    return out;
  }
  std::string_view body = token.substr(1, token.size() - 2);
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    if (c == '\r') {
      out += '\n';
      if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
    } else if (c != '\\') {
      out += c;
    } else if (++i < body.size()) {
      char e = body[i];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case '\r':
          if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
          break;
        case '\n':
          break;
        default:
          if (e >= '0' && e <= '7') {
            int v = 0;
            for (int k = 0; k < 3 && i < body.size() && body[i] >= '0' && body[i] <= '7'; ++k)
              v = v * 8 + (body[i++] - '0');
            --i;
            out += static_cast<char>(v & 0xFF);
          } else {
            out += e;
          }
      }
    }
  }
  return out;
}

// What walking one value met.
struct Scan {
  struct Reference {
    size_t begin, end;
    QPDFObjGen og;
    bool element;
  };
  std::vector<Reference> references;
  std::vector<Span> strings;
  std::vector<Span> comments;
};

// Walks the value that starts at the lexer's position: false for anything but plain values
// (bad tokens, unbalanced containers, a dictionary key that is not a name, keywords that do
// not belong in a value, references to object 0 or beyond the numbers a file can have).
bool walk_value(Lexer& lex, Scan* scan) {
  struct Frame {
    bool dict;
    bool key_next;
  };
  std::vector<Frame> stack;
  std::string_view text = lex.text();
  while (true) {
    Token token = lex.next();
    if (!stack.empty() && stack.back().dict && stack.back().key_next) {
      if (token.kind == Tok::DictClose) {
        stack.pop_back();
      } else if (token.kind == Tok::Name) {
        stack.back().key_next = false;
        continue;
      } else {
        return false;
      }
    } else {
      switch (token.kind) {
        case Tok::Integer: {
          auto mark = lex.mark();
          Token generation = lex.next();
          Token r = generation.kind == Tok::Integer ? lex.next() : Token{};
          if (is_word(text, r, "R")) {
            if (token.value <= 0 || token.value > INT_MAX || generation.value > 65535) return false;
            if (scan)
              scan->references.push_back(
                  {token.begin, r.end,
                   QPDFObjGen(static_cast<int>(token.value), static_cast<int>(generation.value)),
                   !stack.empty() && !stack.back().dict});
          } else {
            lex.reset(mark);
          }
          break;
        }
        case Tok::Number:
        case Tok::Name:
          break;
        case Tok::String:
          if (scan) scan->strings.push_back({token.begin, token.end});
          break;
        case Tok::Word:
          if (!is_word(text, token, "true") && !is_word(text, token, "false") &&
              !is_word(text, token, "null"))
            return false;
          break;
        case Tok::DictOpen:
        case Tok::ArrayOpen:
          if (stack.size() >= kDeepest) return false;
          stack.push_back({token.kind == Tok::DictOpen, true});
          continue;
        case Tok::ArrayClose:
          if (stack.empty() || stack.back().dict) return false;
          stack.pop_back();
          break;
        default:
          return false;
      }
    }
    // A value is complete.
    if (stack.empty()) return true;
    if (stack.back().dict) stack.back().key_next = true;
  }
}

// The end of the one value `text` holds, when nothing but space and comments follows it.
bool whole_value(std::string_view text, Scan* scan) {
  Lexer lex(text, 0, scan ? &scan->comments : nullptr);
  if (!walk_value(lex, scan)) return false;
  return lex.next().kind == Tok::End;
}

std::string_view trimmed(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && kClasses[static_cast<unsigned char>(text[begin])] == kSpace) ++begin;
  while (end > begin && kClasses[static_cast<unsigned char>(text[end - 1])] == kSpace) --end;
  return text.substr(begin, end - begin);
}

bool regular_byte(char c) { return kClasses[static_cast<unsigned char>(c)] == kRegular; }

// A template of `text` with the spans in `removed` left out, written token by token with no
// more space than the syntax needs.
Template make_template_of(uint32_t source, std::string_view text, const Scan& scan, bool stream,
                          const std::vector<Span>& removed) {
  Template t;
  t.stream = stream;
  t.text.reserve(text.size());
  // A reference's text, like an empty name's "/", takes a space before what follows it.
  bool open_end = false;
  auto separate = [&](char first) {
    bool regular_before = open_end || (!t.text.empty() && regular_byte(t.text.back()));
    if (regular_before && regular_byte(first)) t.text += ' ';
    open_end = false;
  };
  size_t next_reference = 0;
  size_t next_removed = 0;
  Lexer lex(text, 0);
  for (Token token = lex.next(); token.kind != Tok::End; token = lex.next()) {
    while (next_removed < removed.size() && removed[next_removed].end <= token.begin)
      ++next_removed;
    if (next_removed < removed.size() && removed[next_removed].begin <= token.begin) {
      lex = Lexer(text, removed[next_removed].end);
      continue;
    }
    while (next_reference < scan.references.size() &&
           scan.references[next_reference].begin < token.begin)
      ++next_reference;
    if (next_reference < scan.references.size() &&
        scan.references[next_reference].begin == token.begin) {
      const auto& reference = scan.references[next_reference];
      separate('0');
      t.slots.push_back(
          {static_cast<uint32_t>(t.text.size()), {source, reference.og}, reference.element});
      open_end = true;
      lex = Lexer(text, reference.end);
      continue;
    }
    std::string_view written = text.substr(token.begin, token.end - token.begin);
    separate(written.front());
    if (written == "/") open_end = true;
    if (stream && token.kind == Tok::String)
      t.strings.push_back({static_cast<uint32_t>(t.text.size()),
                           static_cast<uint32_t>(written.size()), decoded_string(written)});
    t.text += written;
  }
  return t;
}

std::optional<size_t> find_entry(const std::vector<RawEntry>& entries, std::string_view key) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].key == key) return i;
  return std::nullopt;
}

std::optional<std::string_view> entry_value(const std::vector<RawEntry>& entries,
                                            std::string_view key) {
  auto found = find_entry(entries, key);
  if (!found) return std::nullopt;
  return entries[*found].value;
}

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

std::optional<std::string_view> direct_dictionary(std::string_view value) {
  if (value.size() >= 2 && value.substr(0, 2) == "<<") return value;
  return std::nullopt;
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
      for (long long i = 0; i < count.value; ++i) {
        Token offset = lex.next();
        Token generation = lex.next();
        Token kind = lex.next();
        if (offset.kind != Tok::Integer || generation.kind != Tok::Integer ||
            generation.value > 65535)
          return false;
        bool used = is_word(bytes, kind, "n");
        if (!used && !is_word(bytes, kind, "f")) return false;
        auto number = static_cast<size_t>(first.value + i);
        if (number == 0 && used) return false;
        if (number >= set.size()) {
          set.resize(number + 1);
          slots.resize(number + 1);
        }
        if (set[number]) continue;
        set[number] = true;
        if (used) {
          slots[number].kind = RawFile::Slot::Plain;
          slots[number].generation = static_cast<uint16_t>(generation.value);
          slots[number].offset = static_cast<uint64_t>(offset.value);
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

std::optional<std::vector<RawEntry>> raw_entries(std::string_view dictionary) {
  Lexer lex(dictionary, 0);
  if (lex.next().kind != Tok::DictOpen) return std::nullopt;
  std::vector<RawEntry> entries;
  std::unordered_set<std::string> keys;
  while (true) {
    Token key = lex.next();
    if (key.kind == Tok::DictClose) break;
    if (key.kind != Tok::Name) return std::nullopt;
    size_t start = lex.at();
    if (!walk_value(lex, nullptr)) return std::nullopt;
    RawEntry entry;
    entry.key = decoded_name(dictionary.substr(key.begin, key.end - key.begin));
    entry.value = trimmed(dictionary.substr(start, lex.at() - start));
    entry.begin = key.begin;
    entry.end = lex.at();
    if (!keys.insert(entry.key).second) return std::nullopt;
    entries.push_back(std::move(entry));
  }
  if (lex.next().kind != Tok::End) return std::nullopt;
  return entries;
}

std::optional<QPDFObjGen> raw_reference(std::string_view value) {
  Scan scan;
  if (!whole_value(value, &scan) || scan.references.size() != 1 || scan.references[0].begin != 0 ||
      scan.references[0].end != value.size())
    return std::nullopt;
  return scan.references[0].og;
}

std::optional<long long> raw_integer(std::string_view value) {
  Lexer lex(value, 0);
  Token token = lex.next();
  if (token.kind != Tok::Integer || lex.next().kind != Tok::End) return std::nullopt;
  return token.value;
}

std::optional<std::string> raw_name(std::string_view value) {
  Lexer lex(value, 0);
  Token token = lex.next();
  if (token.kind != Tok::Name || lex.next().kind != Tok::End) return std::nullopt;
  return decoded_name(value.substr(token.begin, token.end - token.begin));
}

std::optional<std::vector<QPDFObjGen>> raw_reference_array(std::string_view value) {
  if (value.size() < 2 || value.front() != '[') return std::nullopt;
  Scan scan;
  if (!whole_value(value, &scan) || !scan.strings.empty()) return std::nullopt;
  // Only references and the space between them.
  Lexer lex(value, 1);
  std::vector<QPDFObjGen> ids;
  for (auto& reference : scan.references) {
    Token token = lex.next();
    if (token.begin != reference.begin) return std::nullopt;
    lex = Lexer(value, reference.end);
    ids.push_back(reference.og);
  }
  if (lex.next().kind != Tok::ArrayClose) return std::nullopt;
  return ids;
}

std::string raw_with_entry(std::string_view dictionary, const std::vector<RawEntry>& entries,
                           std::string_view key, std::string_view value) {
  std::string out;
  out.reserve(dictionary.size() + key.size() + value.size() + 2);
  auto found = find_entry(entries, key);
  Lexer lex(dictionary, 0);
  walk_value(lex, nullptr);
  std::string_view body = dictionary.substr(0, lex.at() - 2);  // without the closing ">>"

  if (found) {
    out.append(body, 0, entries[*found].begin);
    out.append(body, entries[*found].end, std::string_view::npos);
  } else {
    out = body;
  }
  out += key;
  out += ' ';
  out += value;
  out += ">>";
  return out;
}

RawFile::RawFile() = default;
RawFile::~RawFile() = default;

std::unique_ptr<RawFile> RawFile::open(std::string_view bytes, uint32_t source, bool eager) {
  std::unique_ptr<RawFile> file(new RawFile);
  file->source_ = source;
  file->eager_ = eager;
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

bool RawFile::read_objects(std::string_view bytes) {
  // Streams first: object streams hold the rest, and lengths may be objects of either kind.
  std::vector<uint32_t> plain;
  std::vector<uint32_t> streams_used;
  for (size_t n = 0; n < slots_.size(); ++n) {
    Slot& slot = slots_[n];
    if (slot.kind == Slot::Plain) plain.push_back(static_cast<uint32_t>(n));
    if (slot.kind == Slot::InStream) streams_used.push_back(slot.stream);
    if (slot.kind != Slot::Missing) ++defined_;
  }
  std::sort(streams_used.begin(), streams_used.end());
  streams_used.erase(std::unique(streams_used.begin(), streams_used.end()), streams_used.end());

  // Plain objects: their text, and for streams the dictionary's /Length as written.
  std::vector<std::optional<std::string_view>> lengths(slots_.size());
  std::vector<size_t> stream_at(slots_.size(), 0);
  std::vector<char> good(plain.size(), 0);
  parallel_for((plain.size() + 255) / 256, [&](size_t chunk) {
    for (size_t k = chunk * 256; k < std::min(plain.size(), chunk * 256 + 256); ++k) {
      uint32_t n = plain[k];
      Slot& slot = slots_[n];
      if (slot.offset >= bytes.size()) return;
      auto start = object_header(bytes, static_cast<size_t>(slot.offset),
                                 QPDFObjGen(static_cast<int>(n), slot.generation));
      if (!start) return;
      Lexer lex(bytes, *start);
      if (!walk_value(lex, nullptr)) return;
      slot.text = trimmed(bytes.substr(*start, lex.at() - *start));
      Token after = lex.next();
      if (is_word(bytes, after, "stream")) {
        auto entries = raw_entries(slot.text);
        if (!entries) return;
        auto length = entry_value(*entries, "/Length");
        if (!length) return;
        slot.kind = Slot::Stream;
        lengths[n] = *length;
        stream_at[n] = after.end;
      } else if (!is_word(bytes, after, "endobj")) {
        return;
      }
      good[k] = 1;
    }
  });
  if (std::find(good.begin(), good.end(), 0) != good.end()) return false;

  auto integer_object = [&](std::string_view value) -> std::optional<long long> {
    if (auto direct = raw_integer(value)) return direct;
    auto reference = raw_reference(value);
    if (!reference || static_cast<size_t>(reference->getObj()) >= slots_.size()) return {};
    const Slot& target = slots_[static_cast<size_t>(reference->getObj())];
    if (target.kind != Slot::Plain || target.generation != reference->getGen()) return {};
    return raw_integer(target.text);
  };
  for (uint32_t n : plain) {
    Slot& slot = slots_[n];
    if (slot.kind != Slot::Stream) continue;
    auto length = integer_object(*lengths[n]);
    if (!length) return false;
    auto data = stream_data(bytes, stream_at[n], static_cast<uint64_t>(*length));
    if (!data) return false;
    slot.data = *data;
  }

  // Object streams, decoded side by side under the call's budget.
  decoded_.resize(streams_used.size());
  std::vector<char> opened(streams_used.size(), 0);
  parallel_for(streams_used.size(), [&](size_t i) {
    uint32_t n = streams_used[i];
    if (n >= slots_.size() || slots_[n].kind != Slot::Stream || slots_[n].generation != 0) return;
    auto entries = raw_entries(slots_[n].text);
    if (!entries || raw_name(entry_value(*entries, "/Type").value_or("")) != "/ObjStm") return;
    auto count = raw_integer(entry_value(*entries, "/N").value_or(""));
    auto first = raw_integer(entry_value(*entries, "/First").value_or(""));
    if (!count || !first) return;
    auto decoded = decoded_data(*entries, slots_[n].data);
    if (!decoded || static_cast<uint64_t>(*first) > decoded->size()) return;
    decoded_[i] = std::move(*decoded);
    opened[i] = 1;
  });
  if (std::find(opened.begin(), opened.end(), 0) != opened.end()) return false;
  std::vector<char> read(streams_used.size(), 0);
  parallel_for((streams_used.size() + 7) / 8, [&](size_t chunk) {
    for (size_t i = chunk * 8; i < std::min(streams_used.size(), chunk * 8 + 8); ++i) {
      uint32_t n = streams_used[i];
      auto entries = raw_entries(slots_[n].text);
      auto count = raw_integer(entry_value(*entries, "/N").value_or(""));
      auto first = static_cast<size_t>(*raw_integer(entry_value(*entries, "/First").value_or("")));
      std::string_view content = decoded_[i];
      Lexer header(content.substr(0, first), 0);
      std::vector<std::pair<long long, size_t>> members;
      for (long long k = 0; k < *count; ++k) {
        Token number = header.next();
        Token offset = header.next();
        if (number.kind != Tok::Integer || offset.kind != Tok::Integer ||
            static_cast<uint64_t>(offset.value) > content.size() - first)
          return;
        members.emplace_back(number.value, first + static_cast<size_t>(offset.value));
      }
      for (size_t k = 0; k < members.size(); ++k) {
        size_t begin = members[k].second;
        size_t end = k + 1 < members.size() ? members[k + 1].second : content.size();
        if (end < begin) return;
        auto number = static_cast<size_t>(members[k].first);
        if (number == 0 || number >= slots_.size()) continue;
        Slot& slot = slots_[number];
        if (slot.kind != Slot::InStream || slot.stream != n || !slot.text.empty()) continue;
        std::string_view text = trimmed(content.substr(begin, end - begin));
        if (text.empty()) return;
        slot.text = text;
      }
      read[i] = 1;
    }
  });
  if (std::find(read.begin(), read.end(), 0) != read.end()) return false;

  // Which objects are null; for a whole-file tool, templates for every object side by side.
  for (auto& slot : slots_) {
    if (slot.kind == Slot::Missing) continue;
    if (slot.text.empty()) return false;  // listed in an object stream that does not hold it
    if (slot.kind != Slot::Stream && slot.text == "null") slot.kind = Slot::Null;
  }
  if (!eager_) return true;
  std::vector<char> made(slots_.size(), 1);
  parallel_for((slots_.size() + 255) / 256, [&](size_t chunk) {
    for (size_t n = chunk * 256; n < std::min(slots_.size(), chunk * 256 + 256); ++n) {
      Slot& slot = slots_[n];
      if (slot.kind == Slot::Missing || slot.kind == Slot::Null) continue;
      slot.made = build(slot);
      made[n] = slot.made != nullptr;
    }
  });
  return std::find(made.begin(), made.end(), 0) == made.end();
}

std::shared_ptr<const Template> RawFile::build(const Slot& slot) const {
  Scan scan;
  if (!whole_value(slot.text, &scan)) return nullptr;
  std::vector<Span> removed;
  auto t = std::make_shared<Template>();
  if (slot.kind == Slot::Stream) {
    auto entries = raw_entries(slot.text);
    if (!entries) return nullptr;
    for (auto& entry : *entries)
      if (entry.key == "/Length" || entry.value == "null")
        removed.push_back({entry.begin, entry.end});
    removed.push_back({slot.text.size() - 2, slot.text.size()});
    auto filter = entry_value(*entries, "/Filter");
    if (filter && raw_reference(*filter)) return nullptr;
    *t = make_template_of(source_, slot.text, scan, true, removed);
    t->has_filter = filter && (raw_name(*filter) ||
                               (filter->front() == '[' && trimmed(filter->substr(1)) != "]"));
    t->data = std::make_shared<Buffer>(
        reinterpret_cast<unsigned char*>(const_cast<char*>(slot.data.data())), slot.data.size());
  } else if (auto sorted = sorted_dictionary(slot.text)) {
    Scan again;
    whole_value(*sorted, &again);
    *t = make_template_of(source_, *sorted, again, false, removed);
  } else {
    *t = make_template_of(source_, slot.text, scan, false, removed);
  }
  return t;
}

std::shared_ptr<const Template> RawFile::object(QPDFObjGen og) const {
  auto n = static_cast<size_t>(og.getObj());
  if (og.getObj() <= 0 || n >= slots_.size()) return nullptr;
  const Slot& slot = slots_[n];
  if (slot.generation != og.getGen() || slot.kind == Slot::Missing || slot.kind == Slot::Null)
    return nullptr;
  if (!slot.made) {
    slot.made = build(slot);
    if (!slot.made) throw NotPlain();
  }
  return slot.made;
}

std::optional<std::string_view> RawFile::text(QPDFObjGen og) const {
  auto n = static_cast<size_t>(og.getObj());
  if (og.getObj() <= 0 || n >= slots_.size()) return std::nullopt;
  const Slot& slot = slots_[n];
  if (slot.generation != og.getGen() || slot.kind == Slot::Missing || slot.kind == Slot::Null ||
      slot.kind == Slot::Stream)
    return std::nullopt;
  return slot.text;
}

static std::optional<std::string> sorted_dictionary(std::string_view text) {
  if (!direct_dictionary(text)) return std::nullopt;
  auto entries = raw_entries(text);
  if (!entries) return std::nullopt;
  std::sort(entries->begin(), entries->end(),
            [](const RawEntry& a, const RawEntry& b) { return a.key < b.key; });
  std::string out = "<<";
  for (auto& entry : *entries) {
    if (entry.value == "null") continue;
    out += text.substr(entry.begin, entry.value.data() - text.data() - entry.begin);
    auto nested = sorted_dictionary(entry.value);
    out += nested ? std::string_view(*nested) : entry.value;
    out += ' ';
  }
  out += ">>";
  return out;
}

std::optional<Template> RawFile::make(std::string_view text) const {
  Scan scan;
  if (!whole_value(text, &scan)) return std::nullopt;
  return make_template_of(source_, text, scan, false, {});
}

std::optional<std::vector<QPDFObjGen>> RawFile::pages() const {
  auto catalog = root_ ? text(*root_) : std::nullopt;
  auto catalog_entries = catalog ? raw_entries(*catalog) : std::nullopt;
  if (!catalog_entries) return std::nullopt;
  auto tree = raw_reference(entry_value(*catalog_entries, "/Pages").value_or(""));
  if (!tree) return std::nullopt;

  const size_t visit_limit = defined_ + 1;
  size_t visits = 0;
  std::unordered_set<QPDFObjGen, ObjGenHash> nodes{*tree};
  std::vector<QPDFObjGen> pages;
  bool plain = true;
  // Mirrors the walk over the PDF library's objects: a kid that is no dictionary is skipped,
  // anything that walk would have to resolve or refuse is left to it.
  auto kids_of = [&](const std::vector<RawEntry>& entries) -> std::vector<QPDFObjGen> {
    auto kids = entry_value(entries, "/Kids");
    if (!kids) return {};
    auto ids = raw_reference_array(*kids);
    if (!ids) plain = false;
    return ids.value_or(std::vector<QPDFObjGen>{});
  };
  std::function<void(QPDFObjGen, int)> kid = [&](QPDFObjGen og, int depth) {
    if (!plain || ++visits > visit_limit) {
      plain = false;
      return;
    }
    auto n = static_cast<size_t>(og.getObj());
    if (n >= slots_.size() || slots_[n].kind == Slot::Missing ||
        slots_[n].generation != og.getGen())
      return;  // a reference to nothing
    if (slots_[n].kind == Slot::Null) {
      plain = false;
      return;
    }
    if (slots_[n].kind == Slot::Stream || !direct_dictionary(slots_[n].text)) return;
    auto entries = raw_entries(slots_[n].text);
    if (!entries) {
      plain = false;
      return;
    }
    bool node = false;
    if (auto type = entry_value(*entries, "/Type")) {
      auto name = raw_name(*type);
      if (!name) {
        plain = false;
        return;
      }
      if (*name == "/Pages") node = true;
      if (*name != "/Pages" && *name != "/Page") {
        auto kids = entry_value(*entries, "/Kids");
        if (kids && kids->front() != '[') plain = false;
        node = kids && kids->front() == '[';
      }
    } else if (auto kids = entry_value(*entries, "/Kids")) {
      if (kids->front() != '[') plain = false;
      node = kids->front() == '[';
    }
    if (!node) {
      pages.push_back(og);
    } else if (depth < 255 && nodes.insert(og).second) {
      for (auto& item : kids_of(*entries)) kid(item, depth + 1);
    }
  };
  auto root_text = text(*tree);
  auto root_entries = root_text ? raw_entries(*root_text) : std::nullopt;
  if (!root_entries) return std::nullopt;
  for (auto& item : kids_of(*root_entries)) kid(item, 1);
  if (!plain || pages.empty()) return std::nullopt;
  return pages;
}

Bytes raw_write(Writer& writer, const RawFile& file, ObjectKey root, const std::string& version) {
  std::optional<ObjectKey> info;
  if (auto indirect = file.info()) {
    if (auto text = file.text(*indirect); text && direct_dictionary(*text))
      info = {file.source(), *indirect};
  } else if (auto direct = file.direct_info()) {
    if (auto made = file.make(*direct)) info = writer.add_synthetic(std::move(*made));
  }
  try {
    return writer.write(root, info, file.first_id(), version);
  } catch (const std::exception& failure) {
    throw PdfCoreError::write(failure.what());
  }
}

Bytes raw_save(const RawFile& file, std::vector<std::pair<QPDFObjGen, Template>> changed,
               const Encryption* encryption, const std::string* version) {
  Writer writer({&file});
  writer.encrypt(encryption);
  for (auto& [og, object] : changed)
    writer.replace({0, og}, std::make_shared<const Template>(std::move(object)));
  return raw_write(writer, file, {0, *file.root()},
                   version ? *version : save_version(file.version()));
}

void append_template(Template& into, const Template& piece) {
  auto at = static_cast<uint32_t>(into.text.size());
  for (auto slot : piece.slots) {
    slot.at += at;
    into.slots.push_back(slot);
  }
  into.text += piece.text;
}

std::optional<QPDFObjGen> RawFile::page_tree() const {
  auto catalog = root_ ? text(*root_) : std::nullopt;
  auto entries = catalog ? raw_entries(*catalog) : std::nullopt;
  if (!entries) return std::nullopt;
  return raw_reference(entry_value(*entries, "/Pages").value_or(""));
}

std::string raw_type(const RawFile& file, QPDFObjGen og) {
  auto text = file.text(og);
  if (!text || !direct_dictionary(*text)) return "";
  // Most dictionaries say their type early; reading every entry of each is not needed to
  // find it.
  auto entries = raw_entries(*text);
  if (!entries) return "";
  auto type = entry_value(*entries, "/Type");
  if (!type) return "";
  if (auto reference = raw_reference(*type)) {
    auto target = file.text(*reference);
    return target ? raw_name(*target).value_or("") : "";
  }
  return raw_name(*type).value_or("");
}

namespace {

enum class BoxKind { Usable, Unusable, Unknown };

// A box as the library's reader takes it: four direct numbers a float holds, whose sides a
// float holds too.
BoxKind raw_box(std::string_view value) {
  if (value.empty() || value.front() != '[')
    return raw_reference(value) ? BoxKind::Unknown : BoxKind::Unusable;
  Scan scan;
  if (!whole_value(value, &scan)) return BoxKind::Unknown;
  if (!scan.references.empty()) return BoxKind::Unknown;
  Lexer lex(value, 1);
  std::vector<float> numbers;
  for (Token token = lex.next(); token.kind != Tok::ArrayClose; token = lex.next()) {
    if (token.kind != Tok::Integer && token.kind != Tok::Number) return BoxKind::Unusable;
    numbers.push_back(std::strtof(
        std::string(value.substr(token.begin, token.end - token.begin)).c_str(), nullptr));
  }
  if (numbers.size() != 4) return BoxKind::Unusable;
  for (float n : numbers)
    if (!std::isfinite(n)) return BoxKind::Unusable;
  if (!std::isfinite(numbers[2] - numbers[0]) || !std::isfinite(numbers[3] - numbers[1]))
    return BoxKind::Unusable;
  return BoxKind::Usable;
}

}  // namespace

std::optional<std::string> raw_leaf_page(const RawFile& file, QPDFObjGen page, QPDFObjGen parent) {
  constexpr int kLevels = 64;
  // The page and its ancestors, as far as the library's lookups would go.
  std::vector<std::pair<std::string_view, std::vector<RawEntry>>> chain;
  std::optional<QPDFObjGen> node = page;
  while (node && chain.size() < kLevels + 1) {
    auto text = file.text(*node);
    if (!text) {
      if (chain.empty()) return std::nullopt;
      break;  // a parent that is no dictionary ends every lookup
    }
    auto entries = raw_entries(*text);
    if (!entries) return std::nullopt;
    for (auto& entry : *entries)
      if (entry.value == "null") return std::nullopt;
    node.reset();
    if (auto up = entry_value(*entries, "/Parent")) {
      if (!(node = raw_reference(*up))) return std::nullopt;
    }
    chain.emplace_back(*text, std::move(*entries));
  }
  auto [text, entries] = chain.front();
  std::string out(text);
  auto set = [&](std::string_view key, std::string_view value) {
    auto current = raw_entries(out);
    if (!current) return false;
    out = raw_with_entry(out, *current, key, value);
    return true;
  };
  for (const char* key : {"/Resources", "/Rotate"}) {
    if (entry_value(entries, key)) continue;
    for (size_t level = 1; level < chain.size() && level <= kLevels; ++level) {
      if (auto value = entry_value(chain[level].second, key)) {
        if (!set(key, *value)) return std::nullopt;
        break;
      }
    }
  }
  for (const char* key : {"/MediaBox", "/CropBox"}) {
    auto own = entry_value(entries, key);
    BoxKind kind = own ? raw_box(*own) : BoxKind::Unusable;
    if (kind == BoxKind::Unknown) return std::nullopt;
    if (kind == BoxKind::Usable) continue;
    for (size_t level = 1; level < chain.size() && level < kLevels; ++level) {
      auto value = entry_value(chain[level].second, key);
      BoxKind found = value ? raw_box(*value) : BoxKind::Unusable;
      if (found == BoxKind::Unknown) return std::nullopt;
      if (found == BoxKind::Usable) {
        if (!set(key, *value)) return std::nullopt;
        break;
      }
    }
  }
  if (!set("/Parent",
           std::to_string(parent.getObj()) + " " + std::to_string(parent.getGen()) + " R"))
    return std::nullopt;
  return out;
}

}  // namespace pdfcore::pdfutil

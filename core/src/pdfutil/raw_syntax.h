// The text-level pieces of the raw file reader: a lexer over file text, walking one value, and
// templates cut from a value's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <qpdf/QPDFObjGen.hh>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pdfutil/characters.h"
#include "pdfutil/raw_file.h"

namespace pdfcore::pdfutil::raw {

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

  void regular() { at_ = regular_end(text_, at_); }

  void skip_space() {
    at_ = space_end(text_, at_, [this](size_t begin, size_t end) {
      if (comments_) comments_->push_back({begin, end});
    });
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

  bool literal_string() { return skip_literal_string(text_, at_); }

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

inline bool is_word(std::string_view text, const Token& token, std::string_view word) {
  return token.kind == Tok::Word && text.substr(token.begin, token.end - token.begin) == word;
}

// The bytes a string token stands for.
std::string decoded_string(std::string_view token);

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
bool walk_value(Lexer& lex, Scan* scan);

// The entries of the dictionary at the lexer's position, with `depth` containers open around
// it, and the lexer after it; their spans from `base`. Nothing when it is not one dictionary,
// repeats a key or nests too deeply.
std::optional<std::vector<RawEntry>> read_entries(Lexer& lex, size_t base, size_t depth);

// The end of the one value `text` holds, when nothing but space and comments follows it.
bool whole_value(std::string_view text, Scan* scan);

inline std::string_view trimmed(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && kClasses[static_cast<unsigned char>(text[begin])] == kSpace) ++begin;
  while (end > begin && kClasses[static_cast<unsigned char>(text[end - 1])] == kSpace) --end;
  return text.substr(begin, end - begin);
}

// The template of the one value `text` holds (not a stream's dictionary), made on the walk
// that checks it as whole_value does: what make_template_of makes of it with nothing left out.
std::optional<Template> template_of_value(uint32_t source, std::string_view text);

// A template of `text` with the spans in `removed` left out, written token by token with no
// more space than the syntax needs.
Template make_template_of(uint32_t source, std::string_view text, const Scan& scan, bool stream,
                          const std::vector<Span>& removed);

std::optional<size_t> find_entry(const std::vector<RawEntry>& entries, std::string_view key);
std::optional<std::string_view> entry_value(const std::vector<RawEntry>& entries,
                                            std::string_view key);

inline std::optional<std::string_view> direct_dictionary(std::string_view value) {
  if (value.size() >= 2 && value.substr(0, 2) == "<<") return value;
  return std::nullopt;
}

}  // namespace pdfcore::pdfutil::raw

/*
 * Turns the text of PDF values into checked structure without building objects, answering nothing
 * or false for what it does not take as plain syntax. One walk over the lexer's tokens underlies
 * it: the same loop checks nesting, notes references and strings in a Scan, and can write a
 * Template as it goes. Dictionary reading runs that walk once per value and keeps byte spans,
 * which the later edit of an entry cuts by. The functions after the raw namespace wrap these
 * pieces for callers that hold one value's text. Spans and scans are offsets, so they fit only the
 * text they were made from.
 */
#include "pdfutil/raw_syntax.h"

#include <climits>
#include <tuple>
#include <unordered_set>

namespace pdfcore::pdfutil {

namespace raw {

namespace {

// Nesting beyond this is left to the PDF library, which has its own rules for it.
constexpr size_t kDeepest = 64;

bool regular_byte(char c) { return kClasses[static_cast<unsigned char>(c)] == kRegular; }

// Stops at the first byte that is not space, so a comment is not skipped here and sends the caller
// back to the lexer.
size_t space_from(std::string_view text, size_t at) {
  while (at < text.size() && kClasses[static_cast<unsigned char>(text[at])] == kSpace) ++at;
  return at;
}

// An unsigned integer after space from `at`, read straight from the bytes as the lexer would
// read it; nothing for anything else (a comment before it among it), which the lexer then reads.
std::optional<Token> quick_integer(std::string_view text, size_t at) {
  size_t begin = space_from(text, at);
  // At least one space is required, since `at` is the end of the token before.
  if (begin == at) return std::nullopt;
  size_t end = begin;
  long long value = 0;
  // Eighteen digits cannot overflow a long long. A nineteenth is left standing and, being a
  // regular byte, makes the next test refuse the number.
  while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - begin < 18)
    value = value * 10 + (text[end++] - '0');
  // Refuses a longer word that only starts with digits: "12" before "]" is taken, "12.5" and "12a"
  // are not.
  if (end == begin || (end < text.size() && regular_byte(text[end]))) return std::nullopt;
  return Token{Tok::Integer, begin, end, value};
}

// The generation and "R" of a reference whose number ends at `at`, read the same way. Most of
// what a tool walks is references.
std::optional<std::pair<Token, Token>> quick_reference(std::string_view text, size_t at) {
  auto generation = quick_integer(text, at);
  if (!generation) return std::nullopt;
  size_t r = space_from(text, generation->end);
  // The byte after "R" must end the word, so "0 R/B" and "0 R]" pass while "0 Rx" does not.
  if (r == generation->end || r >= text.size() || text[r] != 'R' ||
      (r + 1 < text.size() && regular_byte(text[r + 1])))
    return std::nullopt;
  return std::make_pair(*generation, Token{Tok::Word, r, r + 1, 0});
}

// A whole reference after space from `at`.
std::optional<std::tuple<Token, Token, Token>> quick_reference_after(std::string_view text,
                                                                     size_t at) {
  auto number = quick_integer(text, at);
  auto rest = number ? quick_reference(text, number->end) : std::nullopt;
  if (!rest) return std::nullopt;
  return std::make_tuple(*number, rest->first, rest->second);
}

}  // namespace

// Needs a whole string token with both its delimiters: the first byte picks the hex or the literal
// form, and the outer bytes are dropped unread.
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
    // An odd last digit counts as if a 0 followed it: <414> gives the bytes 0x41 and 0x40.
    if (high >= 0) out += static_cast<char>(high << 4);
    return out;
  }
  std::string_view body = token.substr(1, token.size() - 2);
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    // A bare line end inside a string reads as one line feed, whether it is stored as CR or as CR
    // LF.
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
        // A backslash before a line end continues the string on the next line, so neither is
        // written; CR LF goes as a pair.
        case '\r':
          if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
          break;
        case '\n':
          break;
        default:
          if (e >= '0' && e <= '7') {
            int v = 0;
            // At most three octal digits belong to the escape: \0534 is "+" followed by the digit
            // 4. The value can reach 511, of which the low eight bits are kept.
            for (int k = 0; k < 3 && i < body.size() && body[i] >= '0' && body[i] <= '7'; ++k)
              v = v * 8 + (body[i++] - '0');
            // The digit loop stops one past its last digit, and the outer loop steps forward
            // again.
            --i;
            out += static_cast<char>(v & 0xFF);
          } else {
            // Any other escaped byte stands for itself, as in \( or \\.
            out += e;
          }
      }
    }
  }
  return out;
}

namespace {

// Writes tokens of `text` into a template one after another, with no more space than the syntax
// needs.
struct Writing {
  Template& t;
  uint32_t source;
  std::string_view text;
  // A reference's text, like an empty name's "/", takes a space before what follows it.
  bool open_end = false;

  void separate(char first) {
    // A reference leaves no bytes in the template's text, so its last byte cannot show that a
    // number or word may not follow directly; `open_end` carries that.
    bool regular_before = open_end || (!t.text.empty() && regular_byte(t.text.back()));
    if (regular_before && regular_byte(first)) t.text += ' ';
    open_end = false;
  }
  // Where in the template the token is written.
  size_t token(const Token& token) {
    std::string_view written = text.substr(token.begin, token.end - token.begin);
    separate(written.front());
    // A lone "/" ends in a delimiter, yet a regular byte written right after it would become part
    // of the name.
    if (written == "/") open_end = true;
    size_t at = t.text.size();
    t.text += written;
    return at;
  }
  void reference(QPDFObjGen og, bool element) {
    // A reference's text will start with a digit, so it is spaced as one. For [1 0 R 2 0 R] the
    // text becomes "[ ]" with slots at 1 and 2.
    separate('0');
    t.slots.push_back({static_cast<uint32_t>(t.text.size()), {source, og}, element});
    open_end = true;
  }
};

// `depth` containers are already open around the value; `writing`, if any, is given every token.
bool walk_value_within(Lexer& lex, Scan* scan, size_t depth, Writing* writing = nullptr) {
  // `key_next` tells whether a dictionary expects a key or a value; it has no meaning for an
  // array.
  struct Frame {
    bool dict;
    bool key_next;
  };
  // Walked for every object a tool reaches: the open containers are held without allocating.
  struct Stack {
    Frame frames[kDeepest];
    size_t count = 0;
    bool empty() const { return count == 0; }
    size_t size() const { return count; }
    Frame& back() { return frames[count - 1]; }
    // Unchecked: the depth test made before each push is what keeps `count` within the array.
    void push_back(Frame frame) { frames[count++] = frame; }
    void pop_back() { --count; }
  } stack;
  std::string_view text = lex.text();
  while (true) {
    Token token = lex.next();
    if (!stack.empty() && stack.back().dict && stack.back().key_next) {
      if (token.kind == Tok::DictClose) {
        if (writing) writing->token(token);
        stack.pop_back();
      } else if (token.kind == Tok::Name) {
        if (writing) writing->token(token);
        // With a value now due, a ">>" straight after a key reaches the switch and fails there.
        stack.back().key_next = false;
        continue;
      } else {
        return false;
      }
    } else {
      switch (token.kind) {
        case Tok::Integer: {
          // An integer may be a number or the start of a reference, which only the next two tokens
          // tell. The mark also holds the comment count, so comments met while looking ahead are
          // not recorded twice.
          auto mark = lex.mark();
          Token generation, r;
          if (auto quick = quick_reference(text, mark.first)) {
            std::tie(generation, r) = *quick;
            lex.reset({r.end, mark.second});
          } else {
            // The slower way still finds references with comments between their parts.
            generation = lex.next();
            r = generation.kind == Tok::Integer ? lex.next() : Token{};
          }
          if (is_word(text, r, "R")) {
            const bool element = !stack.empty() && !stack.back().dict;
            // A reference from its number to its "R": false for numbers no file can have.
            auto take = [&](const Token& number, const Token& generation_of, const Token& word) {
              // These bounds also make the casts to int below lossless.
              if (number.value <= 0 || number.value > INT_MAX || generation_of.value > 65535)
                return false;
              QPDFObjGen og(static_cast<int>(number.value), static_cast<int>(generation_of.value));
              if (scan) scan->references.push_back({number.begin, word.end, og, element});
              if (writing) writing->reference(og, element);
              return true;
            };
            if (!take(token, generation, r)) return false;
            if (element) {
              // The references after it in the array (a page's annotations, a node's kids),
              // read the same way without the lexer; anything else is left to it.
              while (auto next = quick_reference_after(text, lex.at())) {
                auto [number, generation_of, word] = *next;
                if (!take(number, generation_of, word)) return false;
                lex.reset({word.end, lex.mark().second});
              }
            }
          } else {
            // Not a reference: go back to just after this integer. In [1 2 3] each number is
            // looked at afresh this way.
            lex.reset(mark);
            if (writing) writing->token(token);
          }
          break;
        }
        case Tok::Number:
        case Tok::Name:
          if (writing) writing->token(token);
          break;
        case Tok::String:
          if (scan) scan->strings.push_back({token.begin, token.end});
          if (writing) writing->token(token);
          break;
        case Tok::Word:
          // Words such as "endobj" or a stray "R" end the walk with false.
          if (!is_word(text, token, "true") && !is_word(text, token, "false") &&
              !is_word(text, token, "null"))
            return false;
          if (writing) writing->token(token);
          break;
        case Tok::DictOpen:
        case Tok::ArrayOpen:
          // Containers the caller has open count too, so a value read from inside others meets the
          // same limit.
          if (depth + stack.size() >= kDeepest) return false;
          if (writing) writing->token(token);
          stack.push_back({token.kind == Tok::DictOpen, true});
          continue;
        case Tok::ArrayClose:
          // A "]" must close an array that is the innermost open container.
          if (stack.empty() || stack.back().dict) return false;
          if (writing) writing->token(token);
          stack.pop_back();
          break;
        // Reached by the end of the text, a bad token, or a ">>" where a value is due.
        default:
          return false;
      }
    }
    // A value is complete.
    if (stack.empty()) return true;
    // Closing a nested container also lands here, so the dictionary around it goes on to its next
    // key.
    if (stack.back().dict) stack.back().key_next = true;
  }
}

}  // namespace

bool walk_value(Lexer& lex, Scan* scan) { return walk_value_within(lex, scan, 0); }

// `base` is a position in the lexer's text at or before the dictionary. Each span runs from its
// key to the end of its value: "<</A 5/B 6>>" with base 0 gives 2 to 6 and 6 to 10.
std::optional<std::vector<RawEntry>> read_entries(Lexer& lex, size_t base, size_t depth) {
  if (lex.next().kind != Tok::DictOpen) return std::nullopt;
  std::string_view text = lex.text();
  std::vector<RawEntry> entries;
  entries.reserve(8);
  std::unordered_set<std::string> keys;  // for a long dictionary; a short one is searched
  while (true) {
    Token key = lex.next();
    if (key.kind == Tok::DictClose) break;
    if (key.kind != Tok::Name) return std::nullopt;
    size_t start = lex.at();
    if (!walk_value_within(lex, nullptr, depth)) return std::nullopt;
    RawEntry entry;
    std::string_view written = text.substr(key.begin, key.end - key.begin);
    // Keys keep their leading "/" and are held decoded, so two spellings of one name count as a
    // repeat.
    entry.key =
        written.find('#') == std::string_view::npos ? std::string(written) : decoded_name(written);
    entry.value = trimmed(text.substr(start, lex.at() - start));
    entry.begin = key.begin - base;
    entry.end = lex.at() - base;
    entries.push_back(std::move(entry));
    // A key given twice.
    constexpr size_t kShort = 16;
    const std::string& added = entries.back().key;
    if (entries.size() <= kShort) {
      for (size_t i = 0; i + 1 < entries.size(); ++i)
        if (entries[i].key == added) return std::nullopt;
    } else {
      // The seventeenth entry first puts the sixteen before it into the set; from then on one
      // insert does the check.
      if (keys.empty())
        for (size_t i = 0; i + 1 < entries.size(); ++i) keys.insert(entries[i].key);
      if (!keys.insert(added).second) return std::nullopt;
    }
  }
  return entries;
}

// Checking and writing share one walk, so a failure can come with the template half written; it is
// then dropped.
std::optional<Template> template_of_value(uint32_t source, std::string_view text) {
  Template t;
  t.text.reserve(text.size());
  Writing writing{t, source, text};
  Lexer lex(text, 0);
  if (!walk_value_within(lex, nullptr, 0, &writing) || lex.next().kind != Tok::End)
    return std::nullopt;
  return t;
}

// On false, `scan` may already hold what was met before the failure. Reading on to the end also
// records comments that follow the value.
bool whole_value(std::string_view text, Scan* scan) {
  Lexer lex(text, 0, scan ? &scan->comments : nullptr);
  if (!walk_value(lex, scan)) return false;
  return lex.next().kind == Tok::End;
}

// Expects `scan` to come from this same text and `removed` to be in ascending order without
// overlaps, as both are followed by cursors that only move forward. The syntax is not checked
// again here, and comments drop out because the lexer passes over them.
Template make_template_of(uint32_t source, std::string_view text, const Scan& scan, bool stream,
                          const std::vector<Span>& removed) {
  Template t;
  t.stream = stream;
  t.text.reserve(text.size());
  Writing writing{t, source, text};
  size_t next_reference = 0;
  size_t next_removed = 0;
  Lexer lex(text, 0);
  for (Token token = lex.next(); token.kind != Tok::End; token = lex.next()) {
    while (next_removed < removed.size() && removed[next_removed].end <= token.begin)
      ++next_removed;
    // The token starts inside a removed span, so reading resumes at the span's end.
    if (next_removed < removed.size() && removed[next_removed].begin <= token.begin) {
      lex = Lexer(text, removed[next_removed].end);
      continue;
    }
    // Passes over references that lay in removed spans.
    while (next_reference < scan.references.size() &&
           scan.references[next_reference].begin < token.begin)
      ++next_reference;
    if (next_reference < scan.references.size() &&
        scan.references[next_reference].begin == token.begin) {
      const auto& reference = scan.references[next_reference];
      writing.reference(reference.og, reference.element);
      lex = Lexer(text, reference.end);
      continue;
    }
    size_t at = writing.token(token);
    // Only a stream's dictionary has its strings noted, with their place in the template and their
    // decoded bytes. The place is taken after any separating space, so it points at the string
    // itself.
    if (stream && token.kind == Tok::String) {
      std::string_view written = text.substr(token.begin, token.end - token.begin);
      t.strings.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(written.size()),
                           decoded_string(written)});
    }
  }
  return t;
}

// Compares with decoded keys, so `key` is given with its "/" and without escapes.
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

}  // namespace raw

using namespace raw;

std::optional<std::vector<RawEntry>> raw_entries(std::string_view dictionary) {
  Lexer lex(dictionary, 0);
  auto entries = read_entries(lex, 0, 0);
  if (!entries || lex.next().kind != Tok::End) return std::nullopt;
  return entries;
}

// The reference must fill the text exactly: "5 0 R" is taken, but "[5 0 R]" or one with space
// around it is not.
std::optional<QPDFObjGen> raw_reference(std::string_view value) {
  Scan scan;
  if (!whole_value(value, &scan) || scan.references.size() != 1 || scan.references[0].begin != 0 ||
      scan.references[0].end != value.size())
    return std::nullopt;
  return scan.references[0].og;
}

// Signed numbers answer nothing, as the lexer classes them as Number, and so does "1 0 R", where
// more tokens follow.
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
  // This pass proves that the text is one well-formed array; the second pass below checks what
  // lies between the references.
  if (!whole_value(value, &scan) || !scan.strings.empty()) return std::nullopt;
  // Only references and the space between them.
  Lexer lex(value, 1);
  std::vector<QPDFObjGen> ids;
  for (auto& reference : scan.references) {
    Token token = lex.next();
    // Any other element shows up as a token at the wrong place: in [7 1 0 R] the first token is at
    // 1 and the reference at 3. An empty array gives an empty list.
    if (token.begin != reference.begin) return std::nullopt;
    lex = Lexer(value, reference.end);
    ids.push_back(reference.og);
  }
  if (lex.next().kind != Tok::ArrayClose) return std::nullopt;
  return ids;
}

// `entries` must have been read from this same `dictionary`, with spans counted from its start.
// The entry ends up last, whether replaced or new: setting /A to 7 in "<</A 5/B 6>>" gives "<</B
// 6/A 7>>". `key` is both matched against decoded keys and written as given.
std::string raw_with_entry(std::string_view dictionary, const std::vector<RawEntry>& entries,
                           std::string_view key, std::string_view value) {
  std::string out;
  out.reserve(dictionary.size() + key.size() + value.size() + 2);
  auto found = find_entry(entries, key);
  Lexer lex(dictionary, 0);
  // The result is not looked at, since the caller's entries already imply a valid dictionary; the
  // walk only finds where it closes, and anything after that is left out.
  walk_value(lex, nullptr);
  std::string_view body = dictionary.substr(0, lex.at() - 2);  // without the closing ">>"

  if (found) {
    out.append(body, 0, entries[*found].begin);
    out.append(body, entries[*found].end, std::string_view::npos);
  } else {
    out = body;
  }
  // No space is needed before the key, because its "/" ends whatever token came before.
  out += key;
  out += ' ';
  out += value;
  out += ">>";
  return out;
}

}  // namespace pdfcore::pdfutil

// The byte classes of PDF syntax, the scanning over them and the #xx escapes of names, for the
// engine's own scanners of file text.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pdfcore::pdfutil {

enum CharClass : unsigned char { kRegular, kSpace, kDelimiter };

inline constexpr std::array<unsigned char, 256> kClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (char c : {'\0', '\t', '\n', '\f', '\r', ' '})
    classes[static_cast<unsigned char>(c)] = kSpace;
  for (char c : std::string_view("()<>[]{}/%")) classes[static_cast<unsigned char>(c)] = kDelimiter;
  return classes;
}();

inline int hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Where the run of regular bytes from `at` ends.
inline size_t regular_end(std::string_view text, size_t at) {
  while (at < text.size() && kClasses[static_cast<unsigned char>(text[at])] == kRegular) ++at;
  return at;
}

// Where the white space and comments from `at` end; `comment(begin, end)` hears of each comment.
template <class Comment>
size_t space_end(std::string_view text, size_t at, Comment comment) {
  while (at < text.size()) {
    auto c = static_cast<unsigned char>(text[at]);
    if (kClasses[c] == kSpace) {
      ++at;
    } else if (c == '%') {
      size_t start = at;
      while (at < text.size() && text[at] != '\n' && text[at] != '\r') ++at;
      comment(start, at);
    } else {
      break;
    }
  }
  return at;
}

// Moves `at` from a literal string's "(" past its closing ")"; false when it never closes (then
// `at` may stand one past the text after a final backslash).
inline bool skip_literal_string(std::string_view text, size_t& at) {
  int depth = 0;
  while (at < text.size()) {
    auto c = static_cast<unsigned char>(text[at++]);
    if (c == '\\') {
      ++at;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      return true;
    }
  }
  return false;
}

// A name as written, with its #xx escapes undone.
inline std::string decoded_name(std::string_view written) {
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

}  // namespace pdfcore::pdfutil

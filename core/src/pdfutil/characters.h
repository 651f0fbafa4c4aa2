// The byte classes of PDF syntax and the #xx escapes of names, for the engine's own scanners
// of file text.
#pragma once

#include <array>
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

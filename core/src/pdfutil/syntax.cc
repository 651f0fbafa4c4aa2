/*
 * Writes PDF names and whole values as text. The shared walk in the header handles arrays and
 * dictionaries, while the leaves given here supply references and scalars.
 */
#include "pdfutil/syntax.h"

#include <cstring>

namespace pdfcore::pdfutil {

namespace {

bool is_regular(unsigned char ch) {
  return ch >= 0x21 && ch <= 0x7e && !std::strchr("()<>[]{}/%#", ch);
}

struct ObjectLeaves {
  static void reference(std::string& out, QPDFObjectHandle value, bool) {
    out += value.getObjGen().unparse(' ');
    out += " R";
  }
  static void scalar(std::string& out, QPDFObjectHandle value) {
    switch (value.getTypeCode()) {
      case ::ot_name:
        append_name(out, value.getName());
        return;
      case ::ot_stream:
        out += "null";  // a stream is always indirect
        return;
      default:
        out += value.unparse();  // numbers, strings, booleans and null
    }
  }
};

}  // namespace

void append_name(std::string& out, std::string_view name) {
  static const char* digits = "0123456789ABCDEF";
  out += '/';
  // Starts past the leading slash, which is already written; an empty name gives a bare "/". "/A
  // B" becomes "/A#20B".
  for (size_t i = name.empty() ? 0 : 1; i < name.size(); ++i) {
    auto ch = static_cast<unsigned char>(name[i]);
    if (is_regular(ch)) {
      out += static_cast<char>(ch);
    } else {
      out += '#';
      out += digits[ch >> 4];
      out += digits[ch & 15];
    }
  }
}

std::string name_text(std::string_view name) {
  std::string out;
  append_name(out, name);
  return out;
}

std::string object_text(QPDFObjectHandle value) {
  std::string out;
  // Going through append_member makes an indirect value come out as its reference, such as "5 0
  // R", not as its contents.
  append_member(out, value, ObjectLeaves{}, DictionaryForm{true, "", false}, false);
  return out;
}

}  // namespace pdfcore::pdfutil

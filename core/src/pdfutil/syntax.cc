#include "pdfutil/syntax.h"

#include <cstring>

namespace pdfcore::pdfutil {

namespace {

bool is_regular(unsigned char ch) {
  return ch >= 0x21 && ch <= 0x7e && !std::strchr("()<>[]{}/%#", ch);
}

void append_object(std::string& out, QPDFObjectHandle value) {
  if (value.isIndirect()) {
    out += value.getObjGen().unparse(' ');
    out += " R";
    return;
  }
  switch (value.getTypeCode()) {
    case ::ot_name:
      append_name(out, value.getName());
      return;
    case ::ot_array: {
      out += '[';
      bool first = true;
      for (auto& item : value.aitems()) {
        if (!first) out += ' ';
        first = false;
        append_object(out, item);
      }
      out += ']';
      return;
    }
    case ::ot_dictionary:
      out += "<<";
      for (auto& [key, item] : value.ditems()) {
        if (!item.isIndirect() && item.isNull()) continue;
        append_name(out, key);
        out += ' ';
        append_object(out, item);
      }
      out += ">>";
      return;
    case ::ot_stream:
      out += "null";  // a stream is always indirect
      return;
    default:
      out += value.unparse();  // numbers, strings, booleans and null
  }
}

}  // namespace

void append_name(std::string& out, std::string_view name) {
  static const char* digits = "0123456789ABCDEF";
  out += '/';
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
  append_object(out, value);
  return out;
}

}  // namespace pdfcore::pdfutil

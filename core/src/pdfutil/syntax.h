// Names and objects as PDF text that every reader reads back as the same value.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <string_view>

namespace pdfcore::pdfutil {

// A name, given as the PDF library holds it (decoded, with its leading slash). Every byte
// after the slash outside 0x21-0x7E, every delimiter and '#' itself is written #xx: the
// library's own text leaves a '#' followed by two hex digits bare, which reads back as
// another name.
void append_name(std::string& out, std::string_view name);
std::string name_text(std::string_view name);

// A value as PDF text: indirect objects as "n g R", a direct dictionary without its null
// entries.
std::string object_text(QPDFObjectHandle value);

// ---- the walk that object, template and content-stream text share

// The form of a dictionary's entries, which object and content-stream text write differently.
struct DictionaryForm {
  bool drop_null_entries;  // a direct null entry means the same as no entry
  std::string_view after_entry;
  // A space only between two tokens that would otherwise run together: the form in which the
  // text of objects read from a file is kept, so that an object reads the same either way.
  bool tight;
};

// Whether a value's text begins or ends with a byte that runs into a neighbouring token (an
// indirect value is written as a reference, or as null).
inline bool starts_regular(QPDFObjectHandle value) {
  if (value.isIndirect()) return true;
  switch (value.getTypeCode()) {
    case ::ot_array:
    case ::ot_dictionary:
    case ::ot_name:
    case ::ot_string:
      return false;
    default:
      return true;
  }
}
inline bool ends_regular(QPDFObjectHandle value) {
  if (value.isIndirect()) return true;
  switch (value.getTypeCode()) {
    case ::ot_array:
    case ::ot_dictionary:
    case ::ot_string:
      return false;
    default:
      return true;
  }
}

template <class Leaves>
void append_member(std::string& out, QPDFObjectHandle value, const Leaves& leaves,
                   const DictionaryForm& form, bool element);

// `value` as PDF text, opened even when it is indirect: arrays and dictionaries are walked level
// by level; `leaves.reference(out, member, element)` writes each indirect member (`element`: a
// whole array element) and `leaves.scalar(out, value)` every other value.
template <class Leaves>
void append_contents(std::string& out, QPDFObjectHandle value, const Leaves& leaves,
                     const DictionaryForm& form) {
  switch (value.getTypeCode()) {
    case ::ot_array: {
      out += '[';
      bool first = true;
      bool open_end = false;
      for (auto& item : value.aitems()) {
        if (!first && (!form.tight || (open_end && starts_regular(item)))) out += ' ';
        first = false;
        open_end = ends_regular(item);
        append_member(out, item, leaves, form, true);
      }
      out += ']';
      return;
    }
    case ::ot_dictionary:
      out += "<<";
      for (auto& [key, item] : value.ditems()) {
        if (form.drop_null_entries && !item.isIndirect() && item.isNull()) continue;
        append_name(out, key);
        if (!form.tight || starts_regular(item)) out += ' ';
        append_member(out, item, leaves, form, false);
        out += form.after_entry;
      }
      out += ">>";
      return;
    default:
      leaves.scalar(out, value);
  }
}

// The same for a value that stands inside another: an indirect one is a reference.
template <class Leaves>
void append_member(std::string& out, QPDFObjectHandle value, const Leaves& leaves,
                   const DictionaryForm& form, bool element) {
  if (value.isIndirect()) {
    leaves.reference(out, value, element);
  } else {
    append_contents(out, value, leaves, form);
  }
}

}  // namespace pdfcore::pdfutil

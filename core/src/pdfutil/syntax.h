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

}  // namespace pdfcore::pdfutil

// PDF text strings, dates and quoted names, as the reports and messages show them.
#pragma once

#include <optional>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <string_view>

namespace pdfcore::pdfutil {

// The text of a PDF text string (UTF-16 with a byte-order mark, UTF-8 with one, or
// PDFDocEncoding) as valid UTF-8; nothing when the object is not a string.
std::optional<std::string> text_of(QPDFObjectHandle string);

// Invalid sequences replaced by U+FFFD, so that a report is always valid UTF-8.
std::string repaired_utf8(std::string_view bytes);

// A PDF string object holding `utf8`: PDFDocEncoding when it can, else UTF-16BE.
QPDFObjectHandle text_string(const std::string& utf8);

// A PDF date ("D:YYYYMMDDHHmmSSOHH'mm'") as YYYY-MM-DDTHH:MM:SS followed by "Z" or a
// +HH:MM offset, without a zone when the date gives none; nothing when it is no date.
std::optional<std::string> iso_date(std::string_view pdf_date);

// The text in double quotes, with backslash escapes, as error messages show names.
std::string quoted(std::string_view text);

}  // namespace pdfcore::pdfutil

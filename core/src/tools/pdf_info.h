// JSON text for the engine's reports: one object or array, no spaces, fixed member order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pdfutil/text.h"

namespace pdfcore::tools::pdf_info {

using pdfutil::json_string;
void json_field_num(std::string& out, std::string_view key, bool first, double value);
void json_field_bool(std::string& out, std::string_view key, bool value);
// The key and the text as a string, or null when there is none.
void json_field_text(std::string& out, std::string_view key, bool first,
                     const std::optional<std::string>& value);

}  // namespace pdfcore::tools::pdf_info

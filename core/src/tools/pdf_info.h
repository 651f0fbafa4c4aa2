// JSON text for the engine's reports: one object or array, no spaces, fixed member order.
#pragma once

#include <string>
#include <string_view>

namespace pdfcore::tools::pdf_info {

void json_string(std::string& out, std::string_view text);
void json_field_num(std::string& out, std::string_view key, bool first, double value);
void json_field_bool(std::string& out, std::string_view key, bool value);

}  // namespace pdfcore::tools::pdf_info

/*
 * Appends single `"key":value` members to JSON text whose braces the caller writes. Where a
 * `first` flag is taken it holds back the leading comma; the boolean writer puts a comma each
 * time, so it cannot open an object.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "pdfutil/numbers.h"
#include "tools/pdf_info.h"

namespace pdfcore::tools::pdf_info {

void json_field_num(std::string& out, std::string_view key, bool first, double value) {
  if (!first) out += ',';
  json_string(out, key);
  out += ':';
  // JSON has no word for these: the nearest number it can say.
  if (std::isnan(value)) value = 0;
  value =
      std::clamp(value, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
  // Below 2^53 a whole double converts exactly to long long, so 3.0 prints as 3 and -0.0 as 0,
  // while 2.5 goes to format_double.
  if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
    out += fmt::format("{}", static_cast<long long>(value));
  } else {
    out += pdfutil::format_double(value);
  }
}

void json_field_bool(std::string& out, std::string_view key, bool value) {
  out += ',';
  json_string(out, key);
  out += value ? ":true" : ":false";
}

void json_field_text(std::string& out, std::string_view key, bool first,
                     const std::optional<std::string>& value) {
  if (!first) out += ',';
  json_string(out, key);
  out += ':';
  if (value) {
    json_string(out, *value);
  } else {
    out += "null";
  }
}

}  // namespace pdfcore::tools::pdf_info

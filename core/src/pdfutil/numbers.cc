#include "pdfutil/numbers.h"

#include <charconv>
#include <cmath>

namespace pdfcore::pdfutil {

namespace {

template <class T>
std::string format(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  if (value == 0) return "0";
  char text[400];
  auto [end, status] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return status == std::errc() ? std::string(text, end) : std::string("0");
}

}  // namespace

std::string format_real(float value) { return format(value); }
std::string format_double(double value) { return format(value); }

}  // namespace pdfcore::pdfutil

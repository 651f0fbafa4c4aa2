// Locale-independent number text for content streams, objects and messages.
#pragma once

#include <string>

namespace pdfcore::pdfutil {

// Shortest decimal that reads back as the same 32-bit float, never with an
// exponent, without ".0" for whole values; NaN, inf and -inf for the rest.
std::string format_real(float value);

// The same for doubles (reports).
std::string format_double(double value);

}  // namespace pdfcore::pdfutil

// Running a tool's way through a file read as written, before the way through the PDF library.
#pragma once

#include <optional>

#include "pdfutil/budget.h"
#include "pdfutil/raw_file.h"

namespace pdfcore::pdfutil {

// The attempt's result, or nothing when it gives up: also when an object it reaches is one the
// reader leaves to the PDF library. What it decoded then goes back to the call's budget, since
// the other way decodes the same streams again.
template <class Attempt>
auto as_written(Attempt&& attempt) {
  return tentatively([&]() -> decltype(attempt()) {
    try {
      return attempt();
    } catch (const RawFile::NotPlain&) {
      return std::nullopt;
    }
  });
}

}  // namespace pdfcore::pdfutil

// The general-purpose stream filters, run as a pipeline that stops as soon as a stage passes its
// limit, so that judging a stream costs little memory however far it would inflate.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "syntax.h"

namespace tessary::pdfium::decode {

struct Outcome {
  uint64_t produced = 0;  // bytes out of the last stage run, up to the cap
  bool over_cap = false;  // some stage would pass the cap
};

// Runs the stream's general-purpose filters (Flate, LZW, RunLength, ASCIIHex, ASCII85) in order
// over `data`, stopping before the first other filter, discarding what they produce. A stage
// that would produce more than `cap` bytes stops the run. Damaged data ends a stage without
// failing, as a reader that recovers what it can would.
Outcome measure(std::string_view data, const syntax::Value& dictionary, uint64_t cap);

// The most the general-purpose filters can make of `size` bytes, however the data is made: a
// stream that cannot pass a limit need not be measured against it.
uint64_t most_produced(uint64_t size, const syntax::Value& dictionary);

// The same stages, handing what they produce to `each` piece by piece until it returns false;
// false when a stage would pass `cap` or a filter is not a general-purpose one. `outcome` tells
// which, and what the stages made.
bool decode_into(std::string_view data, const syntax::Value& dictionary, uint64_t cap,
                 const std::function<bool(std::string_view)>& each, Outcome& outcome);

// The same stages, keeping what they produce; nothing when a stage would pass `cap` or a filter
// is not a general-purpose one.
std::optional<std::string> decoded(std::string_view data, const syntax::Value& dictionary,
                                   uint64_t cap);

}  // namespace tessary::pdfium::decode

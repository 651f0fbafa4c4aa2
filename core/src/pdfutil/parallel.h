// Runs independent pieces of one call's work side by side.
#pragma once

#include <cstddef>
#include <functional>

namespace pdfcore::pdfutil {

// Calls work(i) for i in [0, count) on up to `threads` threads, each decoding
// under the calling thread's budget; rethrows the first failure.
void parallel_for(size_t count, const std::function<void(size_t)>& work, size_t threads = 8);

}  // namespace pdfcore::pdfutil

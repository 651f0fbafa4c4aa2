// Refusing files whose objects depend on each other too deeply to be read.
//
// The PDF library resolves a stream's /Length, and an object stream's own
// entries, while it parses them, by recursion: a file in which each stream's
// length is held by the next stream, 100,000 deep, exhausts any stack. No
// honest file chains more than a few such objects.
#pragma once

#include <qpdf/QPDF.hh>
#include <string_view>

namespace pdfcore::pdfutil {

inline constexpr int kDeepestChain = 64;

// The parse error when reading some object would make the library read more
// than kDeepestChain others first, one inside the other. `bytes` is the file
// the document was opened from; nothing is resolved.
void check_chain_depth(QPDF& document, std::string_view bytes);

}  // namespace pdfcore::pdfutil

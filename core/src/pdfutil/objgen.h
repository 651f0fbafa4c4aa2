// Hashing object ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <qpdf/QPDFObjGen.hh>

namespace pdfcore::pdfutil {

struct ObjGenHash {
  size_t operator()(const QPDFObjGen& og) const noexcept {
    return static_cast<size_t>(static_cast<uint32_t>(og.getObj())) << 16 ^
           static_cast<size_t>(og.getGen());
  }
};

}  // namespace pdfcore::pdfutil

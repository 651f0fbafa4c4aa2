// Hashing object ids.
#pragma once

#include <qpdf/QPDFObjGen.hh>

#include <cstddef>
#include <cstdint>

namespace pdfcore::pdfutil {

struct ObjGenHash {
  size_t operator()(const QPDFObjGen& og) const noexcept {
    return static_cast<size_t>(static_cast<uint32_t>(og.getObj())) << 16 ^
           static_cast<size_t>(og.getGen());
  }
};

}  // namespace pdfcore::pdfutil

#include "pdfutil/flate.h"

#include <libdeflate.h>

#include <memory>

namespace pdfcore::pdfutil {

std::optional<std::string> deflate_bytes(std::string_view data, int level) {
  std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
      libdeflate_alloc_compressor(level), libdeflate_free_compressor);
  if (!compressor) return std::nullopt;
  std::string out(libdeflate_zlib_compress_bound(compressor.get(), data.size()), '\0');
  size_t size =
      libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.data(), out.size());
  if (size == 0) return std::nullopt;
  out.resize(size);
  return out;
}

QPDFObjectHandle new_flate_stream(QPDF& document, std::string_view data) {
  QPDFObjectHandle stream = document.newStream();
  if (auto deflated = deflate_bytes(data)) {
    stream.replaceStreamData(*deflated, QPDFObjectHandle::newName("/FlateDecode"),
                             QPDFObjectHandle::newNull());
  } else {
    stream.replaceStreamData(std::string(data), QPDFObjectHandle::newNull(),
                             QPDFObjectHandle::newNull());
  }
  return stream;
}

}  // namespace pdfcore::pdfutil

/*
 * Holds engine or Qt memory as a pointer, a size and a shared owner that frees it on the last
 * release.
 */
#include "Services/EngineBytes.h"

namespace tessary {

EngineBytes EngineBytes::adopt(PdfBuffer buffer) {
  EngineBytes bytes;
  buffer.error_message = nullptr;  // the caller keeps and releases the message, if any
  if (buffer.data && buffer.len) {
    bytes.data_ = buffer.data;
    bytes.size_ = buffer.len;
    // The deleter captures the whole buffer because the free call takes the struct, not the bare
    // pointer.
    bytes.owner_ = std::shared_ptr<const void>(
        buffer.data, [buffer](const void*) { pdfcore_buffer_free(buffer); });
  }
  return bytes;
}

EngineBytes EngineBytes::fromByteArray(QByteArray array) {
  EngineBytes bytes;
  auto owned = std::make_shared<const QByteArray>(std::move(array));
  bytes.data_ = reinterpret_cast<const uint8_t*>(owned->constData());
  bytes.size_ = static_cast<size_t>(owned->size());
  bytes.owner_ = owned;
  return bytes;
}

// Copies nothing, so the array is valid only while some owner of data_ is alive.
QByteArray EngineBytes::unsafeRawArray() const {
  return QByteArray::fromRawData(reinterpret_cast<const char*>(data_), qsizetype(size_));
}

}  // namespace tessary

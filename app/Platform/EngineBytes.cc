/*
 * Wraps engine buffers, engine lists and Qt byte arrays in one form: a pointer, a length and a
 * shared owner. Copies share the owner, so the pointer stays valid until the last copy is gone and
 * the owner's deleter runs.
 */
#include "Platform/EngineBytes.h"

namespace tessary {

EngineBytes EngineBytes::adopt(PdfBuffer buffer) {
  EngineBytes bytes;
  buffer.error_message = nullptr;  // the caller keeps and releases the message, if any
  if (buffer.data && buffer.len) {
    bytes.data_ = buffer.data;
    bytes.size_ = buffer.len;
    // The deleter keeps its own copy of the struct, since the engine frees by the whole buffer and
    // not by its data pointer.
    bytes.owner_ = std::shared_ptr<const void>(
        buffer.data, [buffer](const void*) { pdfcore_buffer_free(buffer); });
  }
  return bytes;
}

QList<EngineBytes> EngineBytes::adoptList(PdfBufferList list) {
  list.error_message = nullptr;  // as with adopt: the message stays the caller's
  // The deleter also runs for a list without items, in that case at the end of this function.
  auto owner = std::shared_ptr<const void>(list.items,
                                           [list](const void*) { pdfcore_buffer_list_free(list); });
  QList<EngineBytes> items;
  items.reserve(qsizetype(list.count));
  for (size_t i = 0; i < list.count; ++i) {
    EngineBytes bytes;
    if (list.items[i].len > 0) {
      bytes.data_ = list.items[i].data;
      bytes.size_ = list.items[i].len;
      bytes.owner_ = owner;
    }
    items.push_back(std::move(bytes));
  }
  return items;
}

EngineBytes EngineBytes::fromByteArray(QByteArray array) {
  EngineBytes bytes;
  auto owned = std::make_shared<const QByteArray>(std::move(array));
  // Taken after the move, so the pointer is into the array that the owner keeps.
  bytes.data_ = reinterpret_cast<const uint8_t*>(owned->constData());
  bytes.size_ = static_cast<size_t>(owned->size());
  bytes.owner_ = owned;
  return bytes;
}

QByteArray EngineBytes::unsafeRawArray() const {
  // Makes no copy, and promises no terminating zero.
  return QByteArray::fromRawData(reinterpret_cast<const char*>(data_), qsizetype(size_));
}

}  // namespace tessary

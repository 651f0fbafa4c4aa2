// Immutable document bytes shared between the engine, the models and the views.
//
// Bytes the engine hands out stay where the engine put them and are released
// through the engine when the last holder lets go; nothing is copied to be
// passed on.
#pragma once

#include <pdfcore.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <memory>

namespace tessary {

class EngineBytes {
 public:
  EngineBytes() = default;
  // Takes over a successful engine result (its data, never its message).
  static EngineBytes adopt(PdfBuffer buffer);
  // Takes over a successful engine list: each item shares the list, which goes back to
  // the engine as a whole when the last item is dropped.
  static QList<EngineBytes> adoptList(PdfBufferList list);
  // Shares Qt-owned bytes (read from a file, say).
  static EngineBytes fromByteArray(QByteArray bytes);

  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  bool isEmpty() const { return size_ == 0; }
  QByteArrayView view() const { return {reinterpret_cast<const char*>(data_), qsizetype(size_)}; }
  // A QByteArray over the same memory; valid while this object (or a copy) lives.
  QByteArray unsafeRawArray() const;

  friend bool operator==(const EngineBytes& a, const EngineBytes& b) {
    return a.view() == b.view();
  }

 private:
  std::shared_ptr<const void> owner_;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace tessary

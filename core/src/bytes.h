// A growable byte buffer whose memory can be handed to a C caller as it is.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

namespace pdfcore {

class Bytes {
 public:
  Bytes() = default;
  explicit Bytes(std::string_view text) { append(text); }
  Bytes(Bytes&& other) noexcept
      : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
  }
  Bytes& operator=(Bytes&& other) noexcept {
    if (this != &other) {
      std::free(data_);
      data_ = other.data_;
      size_ = other.size_;
      capacity_ = other.capacity_;
      other.data_ = nullptr;
      other.size_ = other.capacity_ = 0;
    }
    return *this;
  }
  Bytes(const Bytes&) = delete;
  Bytes& operator=(const Bytes&) = delete;
  ~Bytes() { std::free(data_); }

  void reserve(size_t wanted) {
    if (wanted <= capacity_) return;
    void* grown = std::realloc(data_, wanted);
    if (!grown) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = wanted;
  }
  void append(const char* data, size_t size) {
    if (size == 0) return;
    if (size_ + size > capacity_) reserve(std::max(size_ + size, capacity_ * 2));
    std::memcpy(data_ + size_, data, size);
    size_ += size;
  }
  void append(std::string_view text) { append(text.data(), text.size()); }
  // `size` more bytes, left for the caller to fill: their offset.
  size_t extend(size_t size) {
    if (size_ + size > capacity_) reserve(std::max(size_ + size, capacity_ * 2));
    size_ += size;
    return size_ - size;
  }
  Bytes& operator+=(std::string_view text) {
    append(text);
    return *this;
  }
  Bytes& operator+=(char ch) {
    append(&ch, 1);
    return *this;
  }

  // Drops the bytes from `size` on.
  void truncate(size_t size) { size_ = std::min(size, size_); }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return data_; }
  char* data() { return data_; }
  std::string_view view() const { return {data_, size_}; }
  std::string str() const { return std::string(view()); }

  // The bytes, shrunk to their length, now owned by the caller (free()); null when empty.
  uint8_t* release() {
    char* out = data_;
    if (out && size_ < capacity_) {
      if (void* shrunk = std::realloc(out, size_)) out = static_cast<char*>(shrunk);
    }
    data_ = nullptr;
    size_ = capacity_ = 0;
    return reinterpret_cast<uint8_t*>(out);
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace pdfcore

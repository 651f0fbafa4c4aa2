// The standard security handler, far enough to read an encrypted document's streams as PDFium
// will: the file key from the empty or given password, and RC4 or AES over each stream's data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "syntax.h"

namespace tessary::pdfium::security {

class Key {
 public:
  enum class Cipher { none, rc4, aes };
  // The key of a document whose encryption dictionary is `encryption` and whose first file
  // identifier is `id`, opened with `password` (user or owner); nothing when the handler is not
  // the standard one, the password opens nothing, or the scheme is unknown.
  static std::optional<Key> find(const syntax::Value& encryption, std::string_view id,
                                 std::string_view password);
  // The stream's data as PDFium decrypts it: object `number`, generation `generation`.
  std::string stream(std::string_view data, uint32_t number, uint32_t generation) const;
  // Whether streams are encrypted at all (a document may leave them plain).
  bool streams_encrypted() const { return streams_ != Cipher::none; }

 private:
  std::string file_key_;
  Cipher streams_ = Cipher::none;
  bool per_object_ = true;  // revisions before 5 derive a key for each object
};

}  // namespace tessary::pdfium::security

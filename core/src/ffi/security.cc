// Entry points of password protection and the visible signature image.
#include "tools/security.h"

#include "error.h"
#include "ffi/args.h"
#include "ffi/frame.h"
#include "tools/sign.h"

using namespace pdfcore;
using namespace pdfcore::ffi;

extern "C" {

PDFCORE_API PdfBuffer pdfcore_protect(const uint8_t* input, size_t input_len,
                                      const uint8_t* user_password, size_t user_password_len,
                                      const uint8_t* owner_password, size_t owner_password_len) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    std::string user = bytes_to_string(user_password, user_password_len, "user_password");
    std::string owner = bytes_to_string(owner_password, owner_password_len, "owner_password");
    std::optional<std::string> owner_given;
    if (!owner.empty()) owner_given = std::move(owner);
    return tools::protect::protect(document, user, owner_given);
  }));
}

PDFCORE_API PdfBuffer pdfcore_unlock(const uint8_t* input, size_t input_len,
                                     const uint8_t* password, size_t password_len) {
  return finish(guarded([&] {
    auto document = document_arg(input, input_len);
    return tools::unlock::unlock(document, bytes_to_string(password, password_len, "password"));
  }));
}

PDFCORE_API int32_t pdfcore_password_opens_as_user(const uint8_t* input, size_t input_len,
                                                   const uint8_t* password, size_t password_len) {
  return finish_int(guarded([&]() -> int32_t {
    auto document = document_arg(input, input_len);
    std::string text = bytes_to_string(password, password_len, "password");
    return tools::unlock::opens_as_user(document, text) ? 1 : 0;
  }));
}

PDFCORE_API PdfBuffer pdfcore_sign(const uint8_t* input, size_t input_len, const uint8_t* signature,
                                   size_t signature_len, uint32_t page, float x, float y,
                                   float width, float height) {
  return finish(guarded([&] {
    if (!input) throw PdfCoreError::invalid_argument("input es NULL");
    if (!signature || signature_len == 0)
      throw PdfCoreError::invalid_argument("signature es NULL o está vacía");
    check_length(input_len);
    check_length(signature_len);
    std::string_view document(reinterpret_cast<const char*>(input), input_len);
    std::string_view image(reinterpret_cast<const char*>(signature), signature_len);
    return tools::sign::sign(document, image, {page, x, y, width, height});
  }));
}

}  // extern "C"

// Password protection: adding it and taking it away.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bytes.h"

namespace pdfcore::tools {

namespace protect {
// AES-256; an absent or empty owner password is the user password.
Bytes protect(std::string_view input, const std::string& user_password,
              const std::optional<std::string>& owner_password);
}  // namespace protect

namespace unlock {
// The document saved without encryption; `password` may be either password.
Bytes unlock(std::string_view input, const std::string& password);
// True when `password` is the user password, false when it is only the owner's.
bool opens_as_user(std::string_view input, const std::string& password);
}  // namespace unlock

}  // namespace pdfcore::tools

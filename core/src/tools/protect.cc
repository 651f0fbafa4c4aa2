#include "error.h"
#include "pdfutil/document.h"
#include "pdfutil/encryption.h"
#include "pdfutil/writer.h"
#include "tools/security.h"

namespace pdfcore::tools::protect {

using error::Kind;
using error::PdfCoreError;

namespace {

PdfCoreError already_protected() {
  return PdfCoreError::encrypted("el PDF de entrada ya está protegido con contraseña");
}

// AES-256 came with extension level 8 of PDF 1.7; readers of 1.7 look for it.
void declare_aes256(QPDF& document) {
  QPDFObjectHandle root = document.getRoot();
  QPDFObjectHandle extensions = root.getKey("/Extensions");
  extensions =
      extensions.isDictionary() ? extensions.shallowCopy() : QPDFObjectHandle::newDictionary();
  extensions.replaceKey("/ADBE",
                        QPDFObjectHandle::parse("<< /BaseVersion /1.7 /ExtensionLevel 8 >>"));
  root.replaceKey("/Extensions", extensions);
}

}  // namespace

Bytes protect(std::string_view input, const std::string& user_password,
              const std::optional<std::string>& owner_password) {
  if (user_password.empty())
    throw PdfCoreError::invalid_argument("user_password no puede estar vacía");
  const std::string& owner =
      owner_password && !owner_password->empty() ? *owner_password : user_password;

  pdfutil::LoadedDocument document;
  try {
    document = pdfutil::load_document(input);
  } catch (const PdfCoreError& failure) {
    if (failure.kind() == Kind::Encrypted) throw already_protected();
    throw;
  }
  if (pdfutil::is_encrypted(*document)) throw already_protected();
  pdfutil::get_pages_or_err(*document);

  pdfutil::Encryption encryption = pdfutil::aes256_encryption(user_password, owner);
  declare_aes256(*document);
  return pdfutil::standard_save(*document, false, &encryption);
}

}  // namespace pdfcore::tools::protect

#include "error.h"
#include "pdfutil/document.h"
#include "pdfutil/encryption.h"
#include "pdfutil/writer.h"
#include "tools/security.h"

namespace pdfcore::tools::unlock {

using error::PdfCoreError;

namespace {

pdfutil::LoadedDocument open_protected(std::string_view input, const std::string& password) {
  auto document = pdfutil::load_document_with_password(input, password);
  if (!pdfutil::is_encrypted(*document))
    throw PdfCoreError::invalid_argument("el PDF de entrada no está protegido con contraseña");
  return document;
}

}  // namespace

Bytes unlock(std::string_view input, const std::string& password) {
  auto document = open_protected(input, password);
  pdfutil::get_pages_or_err(*document);
  // Strings and streams are read decrypted and the /Encrypt entry of the
  // trailer is not carried over, so the save is in the clear.
  return pdfutil::standard_save(*document);
}

bool opens_as_user(std::string_view input, const std::string& password) {
  pdfutil::LoadedDocument document;
  try {
    document = open_protected(input, password);
  } catch (const error::PdfCoreError& failure) {
    // A file whose user password is empty opens for anyone: any other text
    // is then simply not the user password.
    if (failure.kind() != error::Kind::WrongPassword || password.empty()) throw;
    open_protected(input, "");
    return false;
  }
  if (!document->userPasswordMatched()) return false;
  if (password.empty()) return true;
  // The owner password of such a file also matches the (empty) user password.
  try {
    pdfutil::load_document_with_password(input, "");
  } catch (const PdfCoreError&) {
    return true;
  }
  return false;
}

}  // namespace pdfcore::tools::unlock

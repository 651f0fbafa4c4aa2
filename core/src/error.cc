/*
 * Builds the display text of an error and maps its kind to a numeric status. The text is composed
 * once, at construction, so what() can return a stored string without allocating.
 */
#include "error.h"

#include "pdfutil/budget.h"

namespace pdfcore::error {

namespace {

std::string display_of(Kind kind, const std::string& payload) {
  switch (kind) {
    case Kind::Parse:
      return "error de parseo PDF: " + payload;
    case Kind::InvalidArgument:
      return "argumento inválido: " + payload;
    case Kind::Write:
      return "error al escribir PDF: " + payload;
    case Kind::Encrypted:
      return "PDF cifrado: " + payload;
    case Kind::WrongPassword:
      return "contraseña incorrecta";
    case Kind::LimitExceeded:
      return "límite superado: " + payload;
  }
  // Reached only by a value outside the enumerators, which shows its bare payload.
  return payload;
}

}  // namespace

// Members are initialised in declaration order, so display_of reads kind_ and payload_ after they
// are set.
PdfCoreError::PdfCoreError(Kind kind, std::string payload)
    : kind_(kind), payload_(std::move(payload)), display_(display_of(kind_, payload_)) {}

// The numbers do not follow the enumerator order, so they are spelled out rather than cast.
int32_t status_of(Kind kind) {
  switch (kind) {
    case Kind::Parse:
      return 2;
    case Kind::InvalidArgument:
      return 1;
    case Kind::Write:
      return 3;
    case Kind::Encrypted:
      return 4;
    case Kind::WrongPassword:
      return 5;
    case Kind::LimitExceeded:
      return 6;
  }
  return 99;
}

int32_t PdfCoreError::status() const { return status_of(kind_); }

PdfCoreError PdfCoreError::encrypted_input() {
  return encrypted("el PDF de entrada está cifrado: desbloquéalo primero (usa `unlock`)");
}

PdfCoreError PdfCoreError::from(const std::exception& failure) {
  // A reported decoding limit wins over the exception's own type.
  if (auto limit = pdfutil::decode_limit_failure()) return limit_exceeded(*limit);
  if (auto* own = dynamic_cast<const PdfCoreError*>(&failure)) return *own;
  return parse(failure.what());
}

}  // namespace pdfcore::error

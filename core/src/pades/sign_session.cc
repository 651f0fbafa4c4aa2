/*
 * Runs a signature in two halves around an external signer, holding the state between them in
 * SignSession. begin validates the parameters, appends the signature field and hashes the document
 * on both sides of the gap. The stage then enforces the order: tbs issues the attributes built on
 * that hash, set_signature accepts the value made over them, and finish wraps both in a CMS and
 * writes it into the gap as hexadecimal. The gap's size is fixed in begin, so a CMS that does not
 * fit calls for a new session with a larger contents_size.
 */
#include <fmt/format.h>

#include <cmath>
#include <ctime>

#include "error.h"
#include "pades/incremental.h"
#include "pades/pades.h"
#include "pdfutil/document.h"

namespace pdfcore::pades {

using error::Kind;
using error::PdfCoreError;

namespace {

PdfCoreError encrypted_document() {
  return PdfCoreError::encrypted(
      "no se puede firmar un PDF cifrado: desbloquéalo primero (usa `unlock`)");
}

PdfCoreError finished() {
  return PdfCoreError::invalid_argument("la sesión de firma ya está terminada");
}

// Checks what can be judged without parsing anything; whether the page exists is left to begin,
// which knows the page count. The rectangle is examined only with a page, since it is ignored
// otherwise.
void check_params(std::string_view document, const SignParams& params) {
  if (document.empty()) throw PdfCoreError::invalid_argument("el PDF de entrada está vacío");
  if (params.cert_der.empty())
    throw PdfCoreError::invalid_argument(
        "falta el certificado del firmante: sin él no se pueden generar los atributos que se "
        "firman");
  if (params.contents_size != 0 &&
      (params.contents_size < kMinContentsSize || params.contents_size > kMaxContentsSize))
    throw PdfCoreError::invalid_argument(
        fmt::format("contents_size fuera de rango: {} (debe estar entre {} y {})",
                    params.contents_size, kMinContentsSize, kMaxContentsSize));
  if (params.page && *params.page == 0)
    throw PdfCoreError::invalid_argument("la página es 1-indexed: 0 no es una página válida");
  if (params.page) {
    for (float value : params.rect)
      if (!std::isfinite(value))
        throw PdfCoreError::invalid_argument(
            "el rectángulo de la firma tiene coordenadas no finitas");
  }
}

// The signer's certificate must come first: tbs and signed_data take the front entry as the
// signer.
std::vector<Certificate> decode_certificates(const SignParams& params) {
  std::vector<Certificate> certificates;
  certificates.push_back(decode_certificate(params.cert_der, "el certificado del firmante"));
  for (size_t i = 0; i < params.chain_der.size(); ++i)
    certificates.push_back(decode_certificate(
        params.chain_der[i], fmt::format("el certificado {} de la cadena", i + 1)));
  return certificates;
}

// Encryption shows up in two ways: loading fails with the Encrypted kind, or it succeeds and the
// document still reports itself as encrypted. Both end in the same message, and other failures
// pass through unchanged.
std::unique_ptr<QPDF> load_unencrypted(std::string_view document) {
  std::unique_ptr<QPDF> loaded;
  try {
    loaded = pdfutil::load_document(document);
  } catch (const PdfCoreError& failure) {
    if (failure.kind() == Kind::Encrypted) throw encrypted_document();
    throw;
  }
  if (pdfutil::is_encrypted(*loaded)) throw encrypted_document();
  return loaded;
}

std::string hex_upper(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  // The bytes must be unsigned, because a negative char would index outside the digit table.
  for (unsigned char ch : bytes) {
    out += digits[ch >> 4];
    out += digits[ch & 15];
  }
  return out;
}

}  // namespace

SignSession SignSession::begin(std::string_view document, const SignParams& params) {
  check_params(document, params);
  std::vector<Certificate> certificates = decode_certificates(params);

  auto loaded = load_unencrypted(document);
  auto pages = pdfutil::get_pages_or_err(*loaded);
  const uint32_t page = params.page.value_or(1);
  if (page > pages.size())
    throw PdfCoreError::invalid_argument(
        fmt::format("la página {} no existe en el PDF (tiene {})", page, pages.size()));

  SignatureField field;
  field.field_name = params.field_name;
  field.reason = params.reason;
  field.location = params.location;
  field.contact_info = params.contact_info;
  field.signer_name = params.signer_name;
  field.page = pdfutil::page_dict_or_err(pages[page - 1]);
  // The field gets a rectangle only along with an explicit page; otherwise the widget on page 1
  // stays invisible.
  if (params.page) field.rect = params.rect;
  field.signing_time = params.signing_time != 0 ? params.signing_time : std::time(nullptr);
  field.contents_size = params.contents_size != 0 ? params.contents_size : kDefaultContentsSize;
  // `loaded` has to be alive here, because field.page is a handle into it.
  PreparedUpdate prepared = append_signature_field(document, *loaded, field);

  SignSession session;
  session.document_ = std::move(prepared.document);
  session.byte_range_ = prepared.byte_range;
  session.gap_offset_ = prepared.gap_offset;
  session.contents_size_ = field.contents_size;
  std::string_view signed_bytes = session.document_;
  // Hashes the two ranges before and after the gap, so filling the gap later leaves this digest
  // valid.
  session.digest_ = sha256({signed_bytes.substr(0, session.byte_range_[1]),
                            signed_bytes.substr(session.byte_range_[2], session.byte_range_[3])});
  session.certificates_ = std::move(certificates);
  session.algorithm_ = params.algorithm;
  return session;
}

const std::string& SignSession::tbs() {
  if (stage_ == Stage::Finished) throw finished();
  // The attributes are built on the first call and kept, so later calls return the same bytes and
  // do not move the stage back.
  if (stage_ == Stage::Prepared) {
    signed_attributes_ = signed_attributes(digest_, certificates_.front());
    stage_ = Stage::TbsIssued;
  }
  return signed_attributes_;
}

void SignSession::set_signature(std::string_view signature) {
  if (stage_ == Stage::Prepared)
    throw PdfCoreError::invalid_argument(
        "hay que pedir el TBS con `tbs()` antes de entregar la firma: si no, no se sabe qué se "
        "ha firmado");
  // The stages TbsIssued and Signed both pass, which lets a second value replace the first until
  // finish succeeds.
  if (stage_ == Stage::Finished) throw finished();
  if (signature.empty()) throw PdfCoreError::invalid_argument("la firma entregada está vacía");
  signature_ = std::string(signature);
  stage_ = Stage::Signed;
}

Bytes SignSession::finish() {
  if (stage_ != Stage::Signed)
    throw PdfCoreError::invalid_argument(
        "no se puede terminar la firma: falta entregar la firma de la plataforma con "
        "`set_signature`");
  std::string cms = signed_data(signed_attributes_, signature_,
                                algorithm_ == SignatureAlgorithm::EcdsaSha256, certificates_);
  if (cms.size() > contents_size_) {
    // The stage stays Signed and the document is untouched. The suggestion adds 1024 bytes of
    // slack: a CMS of 20000 bytes in a gap of 16384 asks for 21024.
    needed_contents_size_ = cms.size() + 1024;
    throw PdfCoreError::invalid_argument(fmt::format(
        "el CMS ocupa {} bytes y solo se reservaron {}: repite la firma con contents_size >= {}",
        cms.size(), contents_size_, needed_contents_size_));
  }
  std::string hex = hex_upper(cms);
  // Replaces exactly as many digits as it writes, so the file keeps its length and the unused
  // zeros remain as padding. A CMS of 6000 bytes fills 12000 of the 32768 default digits.
  document_.replace(gap_offset_, hex.size(), hex);
  stage_ = Stage::Finished;
  return Bytes(document_);
}

}  // namespace pdfcore::pades

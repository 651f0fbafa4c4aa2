// Entry points of the signing session: begin, tbs, set_signature, finish, free.
#include <fmt/format.h>

#include <cstring>
#include <memory>

#include "error.h"
#include "ffi/args.h"
#include "ffi/frame.h"
#include "pades/pades.h"

using namespace pdfcore;
using namespace pdfcore::ffi;

struct PdfSignSession {
  pades::SignSession session;
};

namespace pdfcore::ffi {

namespace {

[[noreturn]] void out_of_range(uint64_t length) {
  throw PdfCoreError::invalid_argument(fmt::format("longitud fuera de rango: {}", length));
}

std::string copy_bytes(const uint8_t* data, size_t length) {
  return std::string(reinterpret_cast<const char*>(data), length);
}

// Absent for NULL and for text that is not UTF-8: a label is not worth failing the signature.
std::optional<std::string> optional_text(const char* text) {
  if (!text) return std::nullopt;
  try {
    return bytes_to_string(reinterpret_cast<const uint8_t*>(text), std::strlen(text), "texto");
  } catch (const PdfCoreError&) {
    return std::nullopt;
  }
}

PdfSignSession& session_arg(PdfSignSession* session) {
  if (!session) throw PdfCoreError::invalid_argument("session es NULL");
  return *session;
}

}  // namespace

pades::SignParams build_sign_params(const PdfSignRequest& request) {
  pades::SignParams params;
  if (!request.cert_der || request.cert_len == 0)
    throw PdfCoreError::invalid_argument(
        "cert_der es NULL o está vacío: sin el certificado no se pueden generar los atributos que "
        "se firman");
  if (request.cert_len > kMaxLength) out_of_range(request.cert_len);
  params.cert_der = copy_bytes(request.cert_der, request.cert_len);

  if (request.chain_count > 0) {
    if (!request.chain_der || !request.chain_lens)
      throw PdfCoreError::invalid_argument("chain_count > 0 pero chain_der o chain_lens es NULL");
    if (request.chain_count >= (size_t{1} << 60)) out_of_range(request.chain_count);
    for (size_t n = 1; n <= request.chain_count; ++n) {
      const uint8_t* der = request.chain_der[n - 1];
      size_t length = request.chain_lens[n - 1];
      if (!der || length == 0)
        throw PdfCoreError::invalid_argument(
            fmt::format("el certificado {} de la cadena es NULL o está vacío", n));
      if (length > kMaxLength) out_of_range(length);
      params.chain_der.push_back(copy_bytes(der, length));
    }
  }

  if (request.algorithm != 0 && request.algorithm != 1)
    throw PdfCoreError::invalid_argument(fmt::format(
        "algorithm fuera de rango (0=RSA PKCS#1 v1.5+SHA-256, 1=ECDSA+SHA-256, recibido {})",
        request.algorithm));
  params.algorithm = request.algorithm == 0 ? pades::SignatureAlgorithm::RsaPkcs1Sha256
                                            : pades::SignatureAlgorithm::EcdsaSha256;
  if (request.page != 0) params.page = request.page;
  params.rect = {request.rect_x, request.rect_y, request.rect_width, request.rect_height};
  params.contents_size = request.contents_size;
  params.signing_time = request.signing_time;
  params.reason = optional_text(request.reason);
  params.location = optional_text(request.location);
  params.contact_info = optional_text(request.contact_info);
  params.signer_name = optional_text(request.signer_name);
  params.field_name = optional_text(request.field_name);
  return params;
}

}  // namespace pdfcore::ffi

extern "C" {

PDFCORE_API PdfSignSession* pdfcore_sign_begin(const uint8_t* input, size_t input_len,
                                               const PdfSignRequest* params, PdfBuffer* error_out) {
  auto outcome = guarded([&] {
    if (!input || input_len == 0)
      throw PdfCoreError::invalid_argument("input es NULL o está vacío");
    if (!params) throw PdfCoreError::invalid_argument("params es NULL");
    check_length(input_len);
    pades::SignParams sign_params = build_sign_params(*params);
    std::string_view document(reinterpret_cast<const char*>(input), input_len);
    return std::make_unique<PdfSignSession>(
        PdfSignSession{pades::SignSession::begin(document, sign_params)});
  });
  if (outcome.value) {
    if (error_out) *error_out = {nullptr, 0, 0, nullptr};
    return outcome.value->release();
  }
  if (error_out) *error_out = outcome.error ? err_buffer(*outcome.error) : err_buffer();
  return nullptr;
}

PDFCORE_API PdfBuffer pdfcore_sign_tbs(PdfSignSession* session) {
  return finish(guarded([&] { return Bytes(session_arg(session).session.tbs()); }));
}

PDFCORE_API PdfBuffer pdfcore_sign_set_signature(PdfSignSession* session, const uint8_t* signature,
                                                 size_t signature_len) {
  auto outcome = guarded([&] {
    PdfSignSession& owned = session_arg(session);
    if (!signature || signature_len == 0)
      throw PdfCoreError::invalid_argument("signature es NULL o está vacía");
    check_length(signature_len);
    owned.session.set_signature({reinterpret_cast<const char*>(signature), signature_len});
    return true;
  });
  if (outcome.value) return {nullptr, 0, 0, nullptr};
  return outcome.error ? err_buffer(*outcome.error) : err_buffer();
}

PDFCORE_API PdfBuffer pdfcore_sign_finish(PdfSignSession* session) {
  return finish(guarded([&] { return session_arg(session).session.finish(); }));
}

PDFCORE_API size_t pdfcore_sign_contents_needed(const PdfSignSession* session) {
  return session ? session->session.needed_contents_size() : 0;
}

PDFCORE_API void pdfcore_sign_free(PdfSignSession* session) {
  if (!session) return;
  guarded([&] {
    delete session;
    return true;
  });
}

}  // extern "C"

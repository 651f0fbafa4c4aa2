/*
 * Turns a signing request into the C record the engine reads, and drives one engine session from
 * begin to the signed document. The copy of the request lives only for the begin call, while the
 * engine's handle lives as long as the session object. Steps that return an engine buffer pass it
 * through one helper, which either throws the engine's error or takes the bytes over. The caller
 * runs the steps in order on one session: fetch the bytes to sign, set the signature made over
 * them, then finish.
 */
#include "Signing/PadesSignSession.h"

#include <cstdlib>
#include <cstring>

#include "Localization/L10n.h"
#include "PdfCoreBridge.h"

namespace tessary {

// Any other number, such as 2 or -1, gives nothing instead of being cast to an enum value that no
// later switch or comparison expects.
std::optional<PadesAlgorithm> padesAlgorithmFromRaw(int32_t raw) {
  switch (raw) {
    case 0:
      return PadesAlgorithm::rsaPkcs1Sha256;
    case 1:
      return PadesAlgorithm::ecdsaSha256;
    default:
      return std::nullopt;
  }
}

// ---- the C copy of a request -----------------------------------------------------------------

void* NativeSignRequest::allocate(size_t size) {
  void* block = std::malloc(size);
  // Each block is recorded here, so the destructor can release them all and the helpers below can
  // hand out plain pointers.
  if (block) buffers_.push_back(block);
  return block;
}

// An allocation that fails leaves the pointer null: the engine then refuses a missing
// certificate or chain entry with its own message and treats a missing text as absent.
const uint8_t* NativeSignRequest::bytes(const QByteArray& bytes) {
  if (bytes.isEmpty()) return nullptr;
  void* block = allocate(size_t(bytes.size()));
  if (block) std::memcpy(block, bytes.constData(), size_t(bytes.size()));
  return static_cast<const uint8_t*>(block);
}

// Absent and empty texts both become null: the engine would keep an empty text as present.
const char* NativeSignRequest::string(const std::optional<QString>& text) {
  if (!text || text->isEmpty()) return nullptr;
  const QByteArray utf8 = text->toUtf8();
  char* block = static_cast<char*>(allocate(size_t(utf8.size()) + 1));
  // The extra byte is the terminating zero that QByteArray keeps after its contents: "abc" has 3
  // bytes and fills a block of 4.
  if (block) std::memcpy(block, utf8.constData(), size_t(utf8.size()) + 1);
  return block;
}

NativeSignRequest::NativeSignRequest(const PadesSignRequest& request) {
  record_.cert_der = bytes(request.certificateDER);
  record_.cert_len = size_t(request.certificateDER.size());
  if (!request.chainDER.isEmpty()) {
    const size_t count = size_t(request.chainDER.size());
    // Two parallel arrays: entry i of the first points to a certificate's DER, entry i of the
    // second gives its length.
    auto* pointers = static_cast<const uint8_t**>(allocate(count * sizeof(const uint8_t*)));
    auto* lengths = static_cast<size_t*>(allocate(count * sizeof(size_t)));
    if (pointers && lengths) {
      for (size_t i = 0; i < count; ++i) {
        pointers[i] = bytes(request.chainDER[qsizetype(i)]);
        lengths[i] = size_t(request.chainDER[qsizetype(i)].size());
      }
      record_.chain_der = pointers;
      record_.chain_lens = lengths;
    }
    record_.chain_count = count;
  }
  record_.reason = string(request.reason);
  record_.location = string(request.location);
  record_.contact_info = string(request.contactInfo);
  record_.signer_name = string(request.signerName);
  record_.field_name = string(request.fieldName);
  record_.page = request.page;
  record_.rect_x = request.rectX;
  record_.rect_y = request.rectY;
  record_.rect_width = request.rectWidth;
  record_.rect_height = request.rectHeight;
  record_.contents_size = size_t(request.contentsSize);
  // Whole seconds, truncated toward zero on both sides of 1970.
  record_.signing_time = request.signingTime ? request.signingTime->toMSecsSinceEpoch() / 1000 : 0;
  record_.algorithm = int32_t(request.algorithm);
}

NativeSignRequest::~NativeSignRequest() {
  for (void* block : buffers_) std::free(block);
}

// ---- the session -----------------------------------------------------------------------------

namespace {

// Copies the message into the error but leaves the buffer alone; the caller still has to free it.
PdfCoreError engineError(const PdfBuffer& buffer) {
  const QString message =
      buffer.error_message ? QString::fromUtf8(buffer.error_message) : L("certSign.error.unknown");
  return PdfCoreError::ffi(buffer.error_code, message);
}

// A failure throws after the buffer went back to the engine; a success is taken over as is.
EngineBytes consume(PdfBuffer buffer) {
  if (buffer.error_code != 0) {
    // Must be built before the free, because the message text belongs to the buffer.
    PdfCoreError error = engineError(buffer);
    pdfcore_buffer_free(buffer);
    throw error;
  }
  // A success without bytes also goes back to the engine and becomes an empty result, so a null
  // pointer is never adopted.
  if (!buffer.data || buffer.len == 0) {
    pdfcore_buffer_free(buffer);
    return {};
  }
  return EngineBytes::adopt(buffer);
}

}  // namespace

PadesSignSession::PadesSignSession(const EngineBytes& pdf, const PadesSignRequest& request) {
  if (request.certificateDER.isEmpty())
    throw PdfCoreError::ffi(1, L("certSign.error.noCertificate"));
  // Stays alive until the constructor ends, which keeps the pointers inside the record valid for
  // the whole begin call.
  const NativeSignRequest native(request);
  PdfBuffer error{};
  session_ = pdfcore_sign_begin(pdf.data(), pdf.size(), &native.record(), &error);
  if (!session_) {
    // The destructor does not run when a constructor throws, so the error buffer is released here;
    // there is no handle to free in this case.
    PdfCoreError failure = engineError(error);
    pdfcore_buffer_free(error);
    throw failure;
  }
  pdfcore_buffer_free(error);
}

PadesSignSession::~PadesSignSession() { pdfcore_sign_free(session_); }

QByteArray PadesSignSession::tbs() {
  // The QByteArray made from this is a deep copy, so the result does not depend on `bytes`, which
  // goes away at the return.
  const EngineBytes bytes = consume(pdfcore_sign_tbs(session_));
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

void PadesSignSession::setSignature(const QByteArray& signature) {
  if (signature.isEmpty()) throw PdfCoreError::ffi(1, L("certSign.error.emptySignature"));
  // The returned bytes are dropped; the call goes through consume for its throw when the engine
  // reports an error.
  consume(pdfcore_sign_set_signature(session_, reinterpret_cast<const uint8_t*>(signature.data()),
                                     size_t(signature.size())));
}

EngineBytes PadesSignSession::finish() { return consume(pdfcore_sign_finish(session_)); }

qsizetype PadesSignSession::neededContentsSize() const {
  // Reads from the handle, which survives a throw from finish, so the size can be asked for until
  // the session is destroyed.
  return static_cast<qsizetype>(pdfcore_sign_contents_needed(session_));
}

}  // namespace tessary

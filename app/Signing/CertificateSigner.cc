#include "Signing/CertificateSigner.h"

#include <algorithm>
#include <optional>

#include "PdfCoreBridge.h"
#include "Signing/OpenSslSupport.h"

namespace tessary {

namespace {

constexpr qsizetype engineDefaultContentsSize = 16384;

// Fails with `signatureMismatch` unless the certificate's public key accepts the signature
// with the algorithm that made it, so that a wrong signature never reaches a document.
void checkSignature(const SigningIdentity& identity, const QByteArray& tbs,
                    const QByteArray& signature) {
  if (!openssl::verifyWithCertificate(identity.certificateDER, tbs, signature, identity.algorithm))
    throw SigningIdentityError::signatureMismatch();
}

// One attempt. `roomAsked` is set when the engine refused for want of room for the signature:
// to the size it named, or to 0 when it named none.
EngineBytes signOnce(const EngineBytes& pdf, const SigningIdentity& identity,
                     const PadesSignRequest& request, std::optional<qsizetype>& roomAsked) {
  roomAsked.reset();
  std::optional<PadesSignSession> session;
  try {
    session.emplace(pdf, request);
  } catch (const PdfCoreError& error) {
    if (error.kind() == PdfCoreError::Kind::ffi &&
        CertificateSigner::roomOutOfRange(request.contentsSize))
      roomAsked = 0;
    throw;
  }
  const QByteArray tbs = session->tbs();
  const QByteArray signature = identity.sign(tbs);
  checkSignature(identity, tbs, signature);
  session->setSignature(signature);
  try {
    return session->finish();
  } catch (const PdfCoreError&) {
    if (const qsizetype needed = session->neededContentsSize(); needed > 0) roomAsked = needed;
    throw;
  }
}

}  // namespace

bool CertificateSigner::roomOutOfRange(qsizetype contentsSize) {
  return contentsSize != 0 &&
         (contentsSize < PDFCORE_SIGN_CONTENTS_MIN || contentsSize > PDFCORE_SIGN_CONTENTS_MAX);
}

qsizetype CertificateSigner::retrySize(qsizetype contentsSize, qsizetype neededByEngine) {
  const qsizetype doubled = 2 * (contentsSize == 0 ? engineDefaultContentsSize : contentsSize);
  // A chain larger than twice the first room would fail again on doubling alone.
  return std::max(doubled, neededByEngine);
}

EngineBytes CertificateSigner::sign(const EngineBytes& pdf, const SigningIdentity& identity,
                                    const std::optional<PadesSignRequest>& request) {
  PadesSignRequest completed = request.value_or(PadesSignRequest{});
  completed.certificateDER = identity.certificateDER;
  completed.chainDER = identity.chainDER;
  completed.algorithm = identity.algorithm;
  if (!completed.signerName) completed.signerName = identity.subject;
  std::optional<qsizetype> roomAsked;
  try {
    return signOnce(pdf, identity, completed, roomAsked);
  } catch (const PdfCoreError&) {
    if (!roomAsked) throw;
    PadesSignRequest larger = completed;
    larger.contentsSize = retrySize(completed.contentsSize, *roomAsked);
    return signOnce(pdf, identity, larger, roomAsked);
  }
}

}  // namespace tessary

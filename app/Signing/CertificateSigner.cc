#include "Signing/CertificateSigner.h"

#include <QRegularExpression>
#include <algorithm>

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

EngineBytes signOnce(const EngineBytes& pdf, const SigningIdentity& identity,
                     const PadesSignRequest& request) {
  PadesSignSession session(pdf, request);
  const QByteArray tbs = session.tbs();
  const QByteArray signature = identity.sign(tbs);
  checkSignature(identity, tbs, signature);
  session.setSignature(signature);
  return session.finish();
}

}  // namespace

bool CertificateSigner::needsMoreRoom(const QString& message) {
  const QString lower = message.toLower();
  return lower.contains(QLatin1String("contents_size")) ||
         lower.contains(QLatin1String("contents size"));
}

qsizetype CertificateSigner::retrySize(qsizetype contentsSize, const QString& message) {
  const qsizetype doubled = 2 * (contentsSize == 0 ? engineDefaultContentsSize : contentsSize);
  // The engine names the size it needs ("contents_size >= N"); a chain larger than twice the
  // first room would fail again on doubling alone.
  static const QRegularExpression hint(QStringLiteral("contents_size\\s*>=\\s*(\\d+)"));
  const QRegularExpressionMatch match = hint.match(message);
  bool ok = false;
  const qsizetype needed = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
  return ok ? std::max(doubled, needed) : doubled;
}

EngineBytes CertificateSigner::sign(const EngineBytes& pdf, const SigningIdentity& identity,
                                    const std::optional<PadesSignRequest>& request) {
  PadesSignRequest completed = request.value_or(PadesSignRequest{});
  completed.certificateDER = identity.certificateDER;
  completed.chainDER = identity.chainDER;
  completed.algorithm = identity.algorithm;
  if (!completed.signerName) completed.signerName = identity.subject;
  try {
    return signOnce(pdf, identity, completed);
  } catch (const PdfCoreError& error) {
    if (error.kind() != PdfCoreError::Kind::ffi || !needsMoreRoom(error.message())) throw;
    PadesSignRequest larger = completed;
    larger.contentsSize = retrySize(completed.contentsSize, error.message());
    return signOnce(pdf, identity, larger);
  }
}

}  // namespace tessary

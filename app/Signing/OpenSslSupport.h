// What the signing code needs of OpenSSL: certificates read from DER, PKCS#12 files (legacy
// RC2 and 3DES ones through the legacy provider, in a library context of our own so that the
// rest of the process never gets the old ciphers), keys held in memory and the check of a
// signature against a certificate.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "Signing/SigningIdentity.h"

namespace tessary::openssl {

// The fields of a certificate that an identity shows.
struct CertificateFacts {
  std::optional<QString> subject;  // common name, else e-mail, organisation, unit, first part
  std::optional<QString> issuer;   // the issuer's common name, else its first component
  std::optional<QDateTime> notAfter;
};
// Nothing when `der` is not an X.509 certificate.
std::optional<CertificateFacts> certificateFacts(const QByteArray& der);

// The hexadecimal SHA-256 of `bytes`, upper case.
QString sha256Hex(const QByteArray& bytes);

// Whether `signature` over `message` verifies with the public key of the certificate `der`.
bool verifyWithCertificate(const QByteArray& der, const QByteArray& message,
                           const QByteArray& signature, PadesAlgorithm algorithm);

// One identity of a PKCS#12 file: its certificate, the chain the file holds for it (leaf
// excluded, in issuer order) and its key, in memory.
struct Pkcs12Identity {
  QByteArray certificateDER;
  QList<QByteArray> chainDER;
  std::shared_ptr<const SigningKey> key;
};
enum class Pkcs12Failure { badPassphrase, unreadable };
struct Pkcs12Contents {
  std::optional<Pkcs12Failure> failure;
  QList<Pkcs12Identity> identities;  // in the file's order of keys
};
Pkcs12Contents readPkcs12(const QByteArray& pkcs12, const QString& passphrase);

}  // namespace tessary::openssl

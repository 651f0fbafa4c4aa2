// A signing identity: a certificate with the private key that belongs to it, and where it was
// found. The key stays where it lives (in memory for a file read this run, in the user's NSS
// database, or rebuilt from a remembered file in the keyring) and only signs.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "Signing/PadesSignSession.h"

namespace tessary {

enum class SigningIdentitySource {
  importedFile,   // read from a PKCS#12 file for the current run
  appKeychain,    // remembered by this application; only these can be forgotten
  loginKeychain,  // the user's own, from their NSS database; read-only here
};
// "importedFile", "appKeychain", "loginKeychain".
QString rawValue(SigningIdentitySource source);
std::optional<SigningIdentitySource> signingIdentitySourceFromRaw(const QString& raw);

// Failures of identities, of the identity store and of the signer (engine failures are
// PdfCoreError).
class SigningIdentityError : public std::exception {
 public:
  enum class Kind {
    keychain,              // a key or keyring operation failed: `status` and an interface text
    signatureFailed,       // the key refused to sign: `text` is the reason
    badPassphrase,         // the PKCS#12 file does not open with that passphrase
    noIdentityInFile,      // no usable certificate with its key (also: a run without one)
    unsupportedAlgorithm,  // the key cannot make the chosen kind of signature
    signatureMismatch,     // the signature does not verify against the certificate
  };

  // `text` is already in the interface language.
  static SigningIdentityError keychain(int32_t status, const QString& text);
  // An empty reason reads as L("certSign.error.unknown").
  static SigningIdentityError signatureFailed(const QString& reason);
  static SigningIdentityError badPassphrase();
  static SigningIdentityError noIdentityInFile();
  static SigningIdentityError unsupportedAlgorithm();
  static SigningIdentityError signatureMismatch();

  Kind kind() const { return kind_; }
  int32_t status() const { return status_; }
  const QString& text() const { return text_; }
  // The text shown to the user, in the interface language at the time of asking.
  QString errorDescription() const;
  const char* what() const noexcept override;

 private:
  SigningIdentityError(Kind kind, int32_t status, QString text);

  Kind kind_;
  int32_t status_;
  QString text_;
  mutable QByteArray what_;
};

// A private key where it lives; signs messages with SHA-256. Thread-safe.
class SigningKey {
 public:
  virtual ~SigningKey() = default;
  // Nothing when the key is of a kind no signature here can be made with.
  virtual std::optional<PadesAlgorithm> algorithm() const = 0;
  // The signature over `message` (the key hashes it): for RSA the PKCS#1 v1.5 value, for ECDSA
  // the DER-encoded (r, s). Throws SigningIdentityError.
  virtual QByteArray sign(const QByteArray& message, PadesAlgorithm algorithm) const = 0;
};

// An immutable value; may be passed between threads.
struct SigningIdentity {
  QString id;       // SHA-256 of the certificate's DER, 64 upper-case hexadecimal digits
  QString subject;  // the certificate's short name; L("certSign.unknownSubject") when it has none
  std::optional<QString> issuer;     // the issuer's common name, else its first name component
  std::optional<QDateTime> expires;  // the certificate's end of validity (UTC)
  QByteArray certificateDER;
  QList<QByteArray> chainDER;  // further chain certificates in order, without the own one
  PadesAlgorithm algorithm = PadesAlgorithm::rsaPkcs1Sha256;
  SigningIdentitySource source = SigningIdentitySource::importedFile;
  std::shared_ptr<const SigningKey> key;

  // The signature value over `message` with this identity's algorithm. Throws
  // SigningIdentityError: `keychain` without a key, `unsupportedAlgorithm`, `signatureFailed`.
  QByteArray sign(const QByteArray& message) const;

  // The same certificate seen through two sources gives two different values.
  friend bool operator==(const SigningIdentity& a, const SigningIdentity& b) {
    return a.id == b.id && a.source == b.source;
  }
};

}  // namespace tessary

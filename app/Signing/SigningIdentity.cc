/*
 * Converts identity sources to and from their text names, builds the signing errors with their
 * user texts, and checks an identity before its key signs. The error factories fill in a kind, a
 * status and a text, and the sentence for the user is put together only when asked for. Signing
 * itself is left to the key.
 */
#include "Signing/SigningIdentity.h"

#include "Localization/L10n.h"

namespace tessary {

QString rawValue(SigningIdentitySource source) {
  switch (source) {
    case SigningIdentitySource::importedFile:
      return QStringLiteral("importedFile");
    case SigningIdentitySource::appKeychain:
      return QStringLiteral("appKeychain");
    case SigningIdentitySource::loginKeychain:
      return QStringLiteral("loginKeychain");
  }
  // Only a value cast from outside the enumeration gets here; it yields a null string.
  return {};
}

std::optional<SigningIdentitySource> signingIdentitySourceFromRaw(const QString& raw) {
  // Compares against the names from rawValue, so both directions share one spelling. The match is
  // case-sensitive: "ImportedFile" gives nothing. A new source must be added to this list as well.
  for (auto source : {SigningIdentitySource::importedFile, SigningIdentitySource::appKeychain,
                      SigningIdentitySource::loginKeychain}) {
    if (rawValue(source) == raw) return source;
  }
  return std::nullopt;
}

SigningIdentityError::SigningIdentityError(Kind kind, int32_t status, QString text)
    : kind_(kind), status_(status), text_(std::move(text)) {}

SigningIdentityError SigningIdentityError::keychain(int32_t status, const QString& text) {
  return {Kind::keychain, status, text};
}
SigningIdentityError SigningIdentityError::signatureFailed(const QString& reason) {
  return {Kind::signatureFailed, 0, reason.isEmpty() ? L("certSign.error.unknown") : reason};
}
SigningIdentityError SigningIdentityError::badPassphrase() { return {Kind::badPassphrase, 0, {}}; }
SigningIdentityError SigningIdentityError::noIdentityInFile() {
  return {Kind::noIdentityInFile, 0, {}};
}
SigningIdentityError SigningIdentityError::unsupportedAlgorithm() {
  return {Kind::unsupportedAlgorithm, 0, {}};
}
SigningIdentityError SigningIdentityError::signatureMismatch() {
  return {Kind::signatureMismatch, 0, {}};
}

QString SigningIdentityError::errorDescription() const {
  switch (kind_) {
    case Kind::keychain:
      return L("certSign.error.withStatus", text_, QString::number(status_));
    case Kind::signatureFailed:
      return L("certSign.error.signatureFailed", text_);
    case Kind::badPassphrase:
      return L("certSign.error.badPassphrase");
    case Kind::noIdentityInFile:
      return L("certSign.error.noIdentityInFile");
    case Kind::unsupportedAlgorithm:
      return L("certSign.error.unsupportedAlgorithm");
    case Kind::signatureMismatch:
      return L("certSign.error.signatureMismatch");
  }
  return {};
}

const char* SigningIdentityError::what() const noexcept {
  // The returned pointer must outlive the call, so the UTF-8 text is kept in the object. It stays
  // as first built, while errorDescription follows a later change of language.
  if (what_.isEmpty()) what_ = errorDescription().toUtf8();
  return what_.constData();
}

QByteArray SigningIdentity::sign(const QByteArray& message) const {
  if (!key) throw SigningIdentityError::keychain(0, L("certSign.error.noPrivateKey"));
  // A key without a usable algorithm returns an empty optional, which is unequal to any value and
  // so is refused here too.
  if (key->algorithm() != algorithm) throw SigningIdentityError::unsupportedAlgorithm();
  return key->sign(message, algorithm);
}

}  // namespace tessary

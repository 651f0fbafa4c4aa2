// Which signing identities the user can choose, and the ones the application keeps.
//
// Identities come from three places: the user's own NSS database (~/.pki/nssdb, where
// browsers and other programs keep them; read, never written), PKCS#12 files opened with their
// passphrase (read into memory only, never placed in any store for a run), and PKCS#12 files
// the user asked the application to remember, kept with their passphrase as one item each in
// the desktop's Secret Service. Nothing secret is ever written to a file or to the settings;
// the settings hold only the fingerprints the application owns ("certSign.ownedFingerprints").
//
// Every call is synchronous and may wait on the keyring (an unlock prompt, a slow service):
// call it off the main thread. The calls may be made from any thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include "Signing/SigningIdentity.h"

namespace tessary {

class SigningIdentityStore {
 public:
  SigningIdentityStore() = delete;

  // The identities able to sign: the NSS database's (source `loginKeychain`, or `appKeychain`
  // when owned), then the remembered ones not already among them (`appKeychain`). Never fails:
  // what cannot be read is left out.
  static QList<SigningIdentity> availableIdentities();

  // The identities of a PKCS#12 file (legacy RC2 and 3DES files too), in file order, with
  // source `importedFile`; never empty. Throws SigningIdentityError: `badPassphrase`,
  // `keychain` with "certSign.error.importFailed", or `noIdentityInFile`.
  static QList<SigningIdentity> importPKCS12(const QByteArray& pkcs12, const QString& passphrase);

  // Remembers an imported identity: its file and passphrase go into one keyring item and its
  // fingerprint into the owned set. Nothing is stored when the user's NSS database already holds
  // that certificate. A second call for the same certificate replaces the item's contents.
  // Throws SigningIdentityError `keychain` with "certSign.error.persistFailed" when the keyring
  // refuses or is missing; signing from the file is unaffected by that.
  static void persist(const SigningIdentity& identity, const QByteArray& pkcs12,
                      const QString& passphrase);

  // Forgets an identity the application keeps. Returns false when it keeps none with that
  // fingerprint (nothing happens), true once its keyring item is gone and ownership dropped.
  // When the keyring refuses the deletion the identity stays owned and stored, and
  // SigningIdentityError `keychain` with "certSign.error.forgetFailed" is thrown.
  static bool forget(const SigningIdentity& identity);

  // The fingerprints of every identity in the user's NSS database.
  static QSet<QString> keychainIdentityFingerprints();

  // SHA-256 of `der` as 64 upper-case hexadecimal digits.
  static QString fingerprint(const QByteArray& der);
};

}  // namespace tessary

// The two stores of keys outside the program: the user's NSS database (read-only) and the
// Secret Service, where remembered PKCS#12 files are kept. Blocking calls, any thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "Signing/SigningIdentity.h"

namespace tessary::keystores {

// ---- the user's NSS database --------------------------------------------------------------

// A certificate of the database whose private key is there too.
struct NssIdentity {
  QByteArray certificateDER;
  QList<QByteArray> chainDER;  // as far as the database can build it, leaf excluded
  std::shared_ptr<const SigningKey> key;
};
// The identities of ~/.pki/nssdb (as HOME says now), in the database's order; empty when there
// is no database or it cannot be opened. Keys behind a database password are left out.
QList<NssIdentity> nssIdentities();
// The certificates of the database that have their private key there, as DER.
QList<QByteArray> nssIdentityCertificates();

// ---- remembered files in the Secret Service ------------------------------------------------

struct KeyringFailure {
  int32_t code = 0;
  QString message;
};
struct RememberedFile {
  QByteArray pkcs12;
  QString passphrase;
};

// Stores (or replaces) the item of `fingerprint`; a failure when there is no keyring.
std::optional<KeyringFailure> storeRemembered(const QString& fingerprint, const QString& label,
                                              const RememberedFile& file);
// The fingerprints of every remembered item, in the keyring's order; empty without a keyring.
QList<QString> rememberedFingerprints();
// The file kept for `fingerprint`, when there is one and it can be read.
std::optional<RememberedFile> rememberedFile(const QString& fingerprint);
// Deletes the item of `fingerprint`; no item counts as deleted.
std::optional<KeyringFailure> deleteRemembered(const QString& fingerprint);

// The item's contents: the file's bytes and the passphrase, as a CBOR map.
QByteArray encodeRemembered(const RememberedFile& file);
std::optional<RememberedFile> decodeRemembered(const QByteArray& bytes);

}  // namespace tessary::keystores

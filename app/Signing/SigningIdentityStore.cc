/*
 * Gathers the identities that can sign from the user's NSS database and from remembered PKCS#12
 * files, and imports, remembers and forgets such files. Entries from these sources pass through
 * one builder, which drops what could not sign. The settings hold a set of fingerprints marking
 * what the application owns, while files and passphrases sit in the keyring. Both remembering and
 * forgetting change the keyring first and the mark second, so a refusal by the keyring leaves the
 * mark as it was.
 */
#include "Signing/SigningIdentityStore.h"

#include <QMutex>
#include <QSettings>
#include <QStringList>
#include <algorithm>

#include "Localization/L10n.h"
#include "Signing/OpenSslSupport.h"
#include "Signing/UserKeyStores.h"

namespace tessary {

namespace {

constexpr const char* ownedKey = "certSign.ownedFingerprints";

// Read-modify-write of the owned set from several threads goes through this lock; each access
// uses its own settings object, as the settings allow across threads.
QMutex& ownedLock() {
  static QMutex lock;
  return lock;
}

QSet<QString> readOwned() {
  QSettings settings(QStringLiteral("Tessary"), QStringLiteral("Tessary"));
  settings.sync();  // another process (a second window's program) may have written it
  const QStringList list = settings.value(QLatin1String(ownedKey)).toStringList();
  // A setting that was never written gives an empty list and so an empty set.
  return QSet<QString>(list.begin(), list.end());
}

// Sorted, so that the same set is always written the same way.
void writeOwned(const QSet<QString>& owned) {
  QStringList list(owned.begin(), owned.end());
  list.sort();
  QSettings settings(QStringLiteral("Tessary"), QStringLiteral("Tessary"));
  settings.setValue(QLatin1String(ownedKey), list);
  settings.sync();
}

void changeOwned(const QString& fingerprint, bool owned) {
  // Held across both the read and the write. If two threads added A and B to an empty set without
  // it, both could read the empty set and the later write would lose the other's entry.
  QMutexLocker locker(&ownedLock());
  QSet<QString> set = readOwned();
  if (owned)
    set.insert(fingerprint);
  else
    set.remove(fingerprint);
  writeOwned(set);
}

// Gives nothing when the certificate is empty, the key is missing, the key's kind has no algorithm
// here, or the DER does not parse. Callers skip such an entry and go on with the rest.
std::optional<SigningIdentity> makeIdentity(const QByteArray& der, const QList<QByteArray>& chain,
                                            std::shared_ptr<const SigningKey> key,
                                            SigningIdentitySource source) {
  if (der.isEmpty() || !key) return std::nullopt;
  const std::optional<PadesAlgorithm> algorithm = key->algorithm();
  if (!algorithm) return std::nullopt;
  const std::optional<openssl::CertificateFacts> facts = openssl::certificateFacts(der);
  if (!facts) return std::nullopt;
  SigningIdentity identity;
  identity.id = SigningIdentityStore::fingerprint(der);
  identity.subject = facts->subject.value_or(L("certSign.unknownSubject"));
  identity.issuer = facts->issuer;
  identity.expires = facts->notAfter;
  identity.certificateDER = der;
  identity.chainDER = chain;
  identity.algorithm = *algorithm;
  identity.source = source;
  // Comes after the last use of `key`, since the parameter is empty once moved from.
  identity.key = std::move(key);
  return identity;
}

QString itemLabel(const SigningIdentity& identity) {
  return QStringLiteral("Tessary \u2014 ") + identity.subject;
}

// The remembered identities, rebuilt from their files; an item that no longer opens is left
// out without a word.
QList<SigningIdentity> rememberedIdentities() {
  QList<SigningIdentity> identities;
  for (const QString& fingerprint : keystores::rememberedFingerprints()) {
    const std::optional<keystores::RememberedFile> file = keystores::rememberedFile(fingerprint);
    if (!file) continue;
    const openssl::Pkcs12Contents contents = openssl::readPkcs12(file->pkcs12, file->passphrase);
    if (contents.failure || contents.identities.isEmpty()) continue;
    const openssl::Pkcs12Identity& first = contents.identities.first();
    if (auto identity = makeIdentity(first.certificateDER, first.chainDER, first.key,
                                     SigningIdentitySource::appKeychain))
      identities.append(*identity);
  }
  return identities;
}

}  // namespace

QString SigningIdentityStore::fingerprint(const QByteArray& der) { return openssl::sha256Hex(der); }

QList<SigningIdentity> SigningIdentityStore::availableIdentities() {
  QList<SigningIdentity> identities;
  // The owned set is copied under the lock and the lock released at once, so the slower NSS and
  // keyring reads below do not hold up other threads.
  const QSet<QString> owned = [] {
    QMutexLocker locker(&ownedLock());
    return readOwned();
  }();
  QSet<QString> listed;
  for (const keystores::NssIdentity& nss : keystores::nssIdentities()) {
    const QString id = fingerprint(nss.certificateDER);
    // A certificate found in NSS whose fingerprint is also owned counts as the application's,
    // which is the source it would have as a remembered file.
    const auto source = owned.contains(id) ? SigningIdentitySource::appKeychain
                                           : SigningIdentitySource::loginKeychain;
    if (auto identity = makeIdentity(nss.certificateDER, nss.chainDER, nss.key, source)) {
      identities.append(*identity);
      // Noted only once the entry is in the list. If an NSS entry could not be built, a remembered
      // file with the same certificate can still take its place below.
      listed.insert(identity->id);
    }
  }
  for (const SigningIdentity& remembered : rememberedIdentities()) {
    if (!listed.contains(remembered.id)) identities.append(remembered);
  }
  return identities;
}

QList<SigningIdentity> SigningIdentityStore::importPKCS12(const QByteArray& pkcs12,
                                                          const QString& passphrase) {
  const openssl::Pkcs12Contents contents = openssl::readPkcs12(pkcs12, passphrase);
  // An empty optional is unequal to badPassphrase, so a file that was read passes both this check
  // and the next.
  if (contents.failure == openssl::Pkcs12Failure::badPassphrase)
    throw SigningIdentityError::badPassphrase();
  if (contents.failure) throw SigningIdentityError::keychain(0, L("certSign.error.importFailed"));
  QList<SigningIdentity> identities;
  for (const openssl::Pkcs12Identity& item : contents.identities) {
    if (auto identity = makeIdentity(item.certificateDER, item.chainDER, item.key,
                                     SigningIdentitySource::importedFile))
      identities.append(*identity);
  }
  // A file can open and still end here, for example when its only key is of a kind without an
  // algorithm.
  if (identities.isEmpty()) throw SigningIdentityError::noIdentityInFile();
  return identities;
}

void SigningIdentityStore::persist(const SigningIdentity& identity, const QByteArray& pkcs12,
                                   const QString& passphrase) {
  // The user's own database already offers this certificate: keeping a copy would list it twice.
  if (keychainIdentityFingerprints().contains(identity.id)) return;
  // The throw below comes before changeOwned, so a store that fails adds no fingerprint to the
  // owned set.
  const std::optional<keystores::KeyringFailure> failure =
      keystores::storeRemembered(identity.id, itemLabel(identity), {pkcs12, passphrase});
  if (failure)
    throw SigningIdentityError::keychain(failure->code, L("certSign.error.persistFailed"));
  changeOwned(identity.id, true);
}

bool SigningIdentityStore::forget(const SigningIdentity& identity) {
  {
    // The inner braces release the lock before changeOwned takes it again. The mutex is not
    // recursive, so holding it until then would block this thread for good.
    QMutexLocker locker(&ownedLock());
    if (!readOwned().contains(identity.id)) return false;
  }
  // Ownership goes only once the item is gone, so that a refused deletion can be tried again
  // and the key is never left behind unlisted.
  if (const auto failure = keystores::deleteRemembered(identity.id))
    throw SigningIdentityError::keychain(failure->code, L("certSign.error.forgetFailed"));
  changeOwned(identity.id, false);
  return true;
}

QSet<QString> SigningIdentityStore::keychainIdentityFingerprints() {
  QSet<QString> fingerprints;
  // Uses the listing that returns certificates alone, so no chains are built and no keys kept just
  // to compare fingerprints.
  for (const QByteArray& der : keystores::nssIdentityCertificates())
    fingerprints.insert(fingerprint(der));
  return fingerprints;
}

}  // namespace tessary

/*
 * Reads signing identities from the user's NSS database and keeps remembered PKCS#12 files in the
 * desktop's Secret Service. On the NSS side one shared object opens the database, and a common
 * walk passes each certificate that has a findable private key to a visitor, which then owns the
 * key. On the keyring side an item is found by a fixed service name and the certificate's
 * fingerprint, and its secret is a CBOR map of file and passphrase. Listings and lookups come back
 * empty when a store cannot be read, while storing and deleting hand the failure back.
 */
#include "Signing/UserKeyStores.h"

#include <cert.h>
#include <cryptohi.h>
#include <keyhi.h>
#include <libsecret/secret.h>
#include <nss.h>
#include <pk11pub.h>
#include <prerror.h>
#include <secmod.h>

#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace tessary::keystores {

// ---- NSS --------------------------------------------------------------------------------------

namespace {

// NSS without a database of its own; the user's database is opened beside it, read-only, and
// kept open for the life of the process, since its keys stay in use by the identities listed.
class NssDatabases {
 public:
  static NssDatabases& shared() {
    // Built on first use; the language guarantees that one thread runs the constructor while
    // others wait.
    static NssDatabases databases;
    return databases;
  }

  // The slot of the database in `directory`, opened on first use; null when there is none.
  PK11SlotInfo* slot(const QString& directory) {
    // Covers the lookup and the opening together, so two threads asking for the same directory
    // cannot both open it.
    QMutexLocker locker(&lock_);
    // Without a context NSS did not start, and every directory then counts as having no database.
    if (!context_) return nullptr;
    if (auto found = slots_.constFind(directory); found != slots_.constEnd()) return *found;
    PK11SlotInfo* opened = nullptr;
    // cert9.db belongs to the SQLite format that the `sql:` prefix below selects, so a directory
    // holding only the older format counts as having no database.
    if (QFileInfo::exists(directory + QLatin1String("/cert9.db"))) {
      // For the first database in /home/u/.pki/nssdb this gives configdir='sql:/home/u/.pki/nssdb'
      // tokenDescription='Tessary user 0' flags=readOnly. The number is the count of slots already
      // open; entries are never removed, so no two open slots share a description.
      const QByteArray spec = "configdir='sql:" + QFile::encodeName(directory) +
                              "' tokenDescription='Tessary user " +
                              QByteArray::number(slots_.size()) + "' flags=readOnly";
      opened = SECMOD_OpenUserDB(spec.constData());
    }
    // A directory without a database is asked again next time: the user may make one.
    if (opened) slots_.insert(directory, opened);
    return opened;
  }

 private:
  NssDatabases() {
    // The empty directories and the flags start NSS without a certificate database, a module
    // database or a search for the root module. A context of its own leaves other code in the
    // process free to initialise NSS for itself.
    context_ = NSS_InitContext("", "", "", "", nullptr,
                               NSS_INIT_READONLY | NSS_INIT_NOCERTDB | NSS_INIT_NOMODDB |
                                   NSS_INIT_NOROOTINIT | NSS_INIT_OPTIMIZESPACE);
  }

  QMutex lock_;
  NSSInitContext* context_ = nullptr;
  // Keyed by directory and filled only with slots that opened, so a hit in the lookup is never
  // null. Guarded by `lock_`.
  QHash<QString, PK11SlotInfo*> slots_;
};

QString userDatabaseDirectory() { return QDir::homePath() + QLatin1String("/.pki/nssdb"); }

// Makes a deep copy, so the result stays valid after NSS frees the item.
QByteArray bytesOf(const SECItem& item) {
  return QByteArray(reinterpret_cast<const char*>(item.data), qsizetype(item.len));
}

// Takes over the private key it is given and destroys it with itself. It is shared through a
// shared_ptr and must not be copied, since a copy would destroy the same key again.
class NssKey final : public SigningKey {
 public:
  explicit NssKey(SECKEYPrivateKey* key) : key_(key) {}
  ~NssKey() override { SECKEY_DestroyPrivateKey(key_); }

  std::optional<PadesAlgorithm> algorithm() const override {
    switch (SECKEY_GetPrivateKeyType(key_)) {
      case rsaKey:
        return PadesAlgorithm::rsaPkcs1Sha256;
      case ecKey:
        return PadesAlgorithm::ecdsaSha256;
      // Other kinds, such as DSA, have no signature algorithm here; the identity builder then
      // leaves the certificate out.
      default:
        return std::nullopt;
    }
  }

  QByteArray sign(const QByteArray& message, PadesAlgorithm chosen) const override {
    // The choice of tag below treats whatever is not ECDSA as RSA, so a key of another kind has to
    // be turned away first.
    if (algorithm() != chosen) throw SigningIdentityError::unsupportedAlgorithm();
    const SECOidTag tag = chosen == PadesAlgorithm::ecdsaSha256
                              ? SEC_OID_ANSIX962_ECDSA_SHA256_SIGNATURE
                              : SEC_OID_PKCS1_SHA256_WITH_RSA_ENCRYPTION;
    SECItem signature = {siBuffer, nullptr, 0};
    // ECDSA values come back DER-encoded, as the signature container wants them.
    if (SEC_SignData(&signature, reinterpret_cast<const unsigned char*>(message.constData()),
                     int(message.size()), key_, tag) != SECSuccess) {
      // Fetched right after the failure, because a later NSS or NSPR call on this thread could
      // overwrite the error code. A code without a text gives the general message.
      const char* reason = PORT_ErrorToString(PORT_GetError());
      throw SigningIdentityError::signatureFailed(reason ? QString::fromUtf8(reason) : QString());
    }
    QByteArray bytes = bytesOf(signature);
    // PR_FALSE frees the data that SEC_SignData allocated but not the SECItem itself, which lives
    // on the stack.
    SECITEM_FreeItem(&signature, PR_FALSE);
    return bytes;
  }

 private:
  SECKEYPrivateKey* key_;
};

// The database's certificates from `leaf` up by issuer, leaf excluded. The verdict does not
// matter: an untrusted or expired chain is still what the signer has.
QList<QByteArray> nssChain(CERTCertificate* leaf, CERTCertList* all) {
  QList<QByteArray> chain;
  CERTCertificate* current = leaf;
  // A loop of issuers in a damaged database ends at the depth of any real chain.
  for (int depth = 0; depth < 16 && !current->isRoot; ++depth) {
    CERTCertificate* issuer = nullptr;
    for (CERTCertListNode* node = CERT_LIST_HEAD(all); !CERT_LIST_END(node, all);
         node = CERT_LIST_NEXT(node)) {
      // The link is made by name: a candidate's DER subject must equal the issuer name of
      // `current`. Skipping `current` keeps a certificate from being taken as its own issuer.
      if (node->cert != current &&
          SECITEM_CompareItem(&node->cert->derSubject, &current->derIssuer) == SECEqual) {
        issuer = node->cert;
        break;
      }
    }
    // Stops as well when the issuers lead back to the leaf, which must not appear in its own
    // chain.
    if (!issuer || issuer == leaf) break;
    chain.append(bytesOf(issuer->derCert));
    current = issuer;
  }
  return chain;
}

// The visitor owns the key it receives and must keep or destroy it. The certificate and the list
// are only lent and are released after the walk, so whatever is needed later has to be copied
// during the visit.
template <typename Visit>
void forEachIdentityCertificate(Visit visit) {
  PK11SlotInfo* slot = NssDatabases::shared().slot(userDatabaseDirectory());
  if (!slot) return;
  CERTCertList* certificates = PK11_ListCertsInSlot(slot);
  if (!certificates) return;
  for (CERTCertListNode* node = CERT_LIST_HEAD(certificates); !CERT_LIST_END(node, certificates);
       node = CERT_LIST_NEXT(node)) {
    // Without a password callback a key behind the database's password is not found.
    SECKEYPrivateKey* key = PK11_FindPrivateKeyFromCert(slot, node->cert, nullptr);
    if (!key) continue;
    visit(node->cert, key, certificates);
  }
  CERT_DestroyCertList(certificates);
}

}  // namespace

QList<NssIdentity> nssIdentities() {
  QList<NssIdentity> identities;
  forEachIdentityCertificate(
      [&](CERTCertificate* certificate, SECKEYPrivateKey* key, CERTCertList* all) {
        // The DER and the chain are copied while the list still exists. The key goes to an NssKey,
        // which destroys it when the last identity sharing it is gone.
        identities.append({bytesOf(certificate->derCert), nssChain(certificate, all),
                           std::make_shared<NssKey>(key)});
      });
  return identities;
}

QList<QByteArray> nssIdentityCertificates() {
  QList<QByteArray> certificates;
  forEachIdentityCertificate(
      [&](CERTCertificate* certificate, SECKEYPrivateKey* key, CERTCertList*) {
        certificates.append(bytesOf(certificate->derCert));
        // Only the certificate is wanted here, but the walk has handed the key over, so it must be
        // released.
        SECKEY_DestroyPrivateKey(key);
      });
  return certificates;
}

// ---- the Secret Service -----------------------------------------------------------------------

namespace {

// Stored as an attribute of each item and matched by each search, so changing it would hide the
// items already remembered.
constexpr const char* service = "tessary.redorivi.remembered-p12";
constexpr const char* contentType = "application/cbor";

const SecretSchema* rememberedSchema() {
  // Static because its address is returned and used after this function ends. The entry with the
  // null name closes the attribute list.
  static const SecretSchema schema = {"tessary.redorivi.remembered-p12",
                                      SECRET_SCHEMA_NONE,
                                      {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};
  return &schema;
}

// The attributes that find one item, or every item with an empty account.
class Attributes {
 public:
  explicit Attributes(const QString& fingerprint = {})
      : table_(g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, g_free)) {
    // The table frees its values but not its keys: the names are string literals, and the values
    // are copies made by g_strdup.
    g_hash_table_insert(table_, const_cast<char*>("service"), g_strdup(service));
    if (!fingerprint.isEmpty())
      g_hash_table_insert(table_, const_cast<char*>("account"),
                          g_strdup(fingerprint.toUtf8().constData()));
  }
  ~Attributes() { g_hash_table_unref(table_); }
  Attributes(const Attributes&) = delete;
  Attributes& operator=(const Attributes&) = delete;
  GHashTable* table() const { return table_; }

 private:
  GHashTable* table_;
};

// Frees the error it is given, so the caller must not touch it afterwards. A null error still
// gives a failure, with default fields, to report.
KeyringFailure failureOf(GError* error) {
  KeyringFailure failure;
  if (error) {
    failure.code = error->code;
    failure.message = QString::fromUtf8(error->message);
    g_error_free(error);
  }
  return failure;
}

}  // namespace

QByteArray encodeRemembered(const RememberedFile& file) {
  // The file goes in as a byte string and the passphrase as a text string; decodeRemembered
  // insists on these same types.
  QCborMap map;
  map.insert(QStringLiteral("pkcs12"), file.pkcs12);
  map.insert(QStringLiteral("passphrase"), file.passphrase);
  return QCborValue(map).toCbor();
}

std::optional<RememberedFile> decodeRemembered(const QByteArray& bytes) {
  const QCborValue value = QCborValue::fromCbor(bytes);
  if (!value.isMap()) return std::nullopt;
  const QCborMap map = value.toMap();
  const QCborValue pkcs12 = map.value(QStringLiteral("pkcs12"));
  const QCborValue passphrase = map.value(QStringLiteral("passphrase"));
  // Exactly two entries of the right types are accepted. A third entry or a passphrase stored as
  // bytes makes the item unreadable, so a change to the encoding needs a matching change here.
  if (map.size() != 2 || !pkcs12.isByteArray() || !passphrase.isString()) return std::nullopt;
  return RememberedFile{pkcs12.toByteArray(), passphrase.toString()};
}

std::optional<KeyringFailure> storeRemembered(const QString& fingerprint, const QString& label,
                                              const RememberedFile& file) {
  const QByteArray encoded = encodeRemembered(file);
  // The value holds its own copy of the encoded bytes and is released after the store call,
  // whether that succeeded or not.
  SecretValue* value = secret_value_new(encoded.constData(), gssize(encoded.size()), contentType);
  const Attributes attributes(fingerprint);
  GError* error = nullptr;
  // An item with the same attributes is replaced, so a second remembering keeps one item.
  const gboolean stored = secret_password_storev_binary_sync(
      rememberedSchema(), attributes.table(), SECRET_COLLECTION_DEFAULT, label.toUtf8().constData(),
      value, nullptr, &error);
  secret_value_unref(value);
  if (stored) return std::nullopt;
  return failureOf(error);
}

QList<QString> rememberedFingerprints() {
  QList<QString> fingerprints;
  const Attributes attributes;
  GError* error = nullptr;
  // Searches by service name alone, since no fingerprint was given. The flag asks for all matches
  // instead of the first, and the secrets are not loaded because the attributes are enough.
  GList* items = secret_password_searchv_sync(rememberedSchema(), attributes.table(),
                                              SECRET_SEARCH_ALL, nullptr, &error);
  // After an error the list is null and the loop does not run, so a keyring that cannot be reached
  // reads as one with no items.
  if (error) g_error_free(error);
  for (GList* node = items; node; node = node->next) {
    GHashTable* found = secret_retrievable_get_attributes(SECRET_RETRIEVABLE(node->data));
    if (!found) continue;
    if (const auto* account = static_cast<const char*>(g_hash_table_lookup(found, "account")))
      fingerprints.append(QString::fromUtf8(account));
    g_hash_table_unref(found);
  }
  // Releases the list together with the reference it holds on each item.
  g_list_free_full(items, g_object_unref);
  return fingerprints;
}

std::optional<RememberedFile> rememberedFile(const QString& fingerprint) {
  const Attributes attributes(fingerprint);
  GError* error = nullptr;
  SecretValue* value =
      secret_password_lookupv_binary_sync(rememberedSchema(), attributes.table(), nullptr, &error);
  // A failed lookup and a missing item end the same way, as nothing.
  if (error) g_error_free(error);
  if (!value) return std::nullopt;
  gsize length = 0;
  const gchar* data = secret_value_get(value, &length);
  // The bytes are copied and decoded before the unref, because `data` points into `value`.
  std::optional<RememberedFile> file = decodeRemembered(QByteArray(data, qsizetype(length)));
  secret_value_unref(value);
  return file;
}

std::optional<KeyringFailure> deleteRemembered(const QString& fingerprint) {
  // The fingerprint must not be empty here: without the account attribute the call would match
  // every remembered item, not one.
  const Attributes attributes(fingerprint);
  GError* error = nullptr;
  secret_password_clearv_sync(rememberedSchema(), attributes.table(), nullptr, &error);
  // FALSE without an error means there was no such item: that counts as deleted.
  if (!error) return std::nullopt;
  return failureOf(error);
}

}  // namespace tessary::keystores

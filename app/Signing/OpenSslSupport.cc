/*
 * Wraps OpenSSL for certificate facts, signature checks and reading identities from PKCS#12 data.
 * readPkcs12() checks the passphrase, unpacks each part into a flat pool of keys and certificates,
 * then pairs them and orders each chain. A paired key becomes a MemoryKey, which signs with
 * SHA-256; verifyWithCertificate() is the matching check from the public side. OpenSSL objects are
 * held by owning pointers, and the error queue, which OpenSSL keeps per thread, is cleared after
 * failures so that a stale entry does not explain a later one.
 */
#include "Signing/OpenSslSupport.h"

#include <openssl/asn1.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QCryptographicHash>
#include <QTimeZone>
#include <mutex>

#include "Localization/L10n.h"

namespace tessary::openssl {

namespace {

// The free function is part of the type, so the deleter holds no state and a pointer cannot be
// released with the wrong function.
template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* object) const { Free(object); }
};
using X509Ptr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX, EVP_MD_CTX_free>>;
using Pkcs12Ptr = std::unique_ptr<PKCS12, Deleter<PKCS12, PKCS12_free>>;

// Frees the elements as well as the stack; freeing just the stack would leak them.
void freeP7Stack(STACK_OF(PKCS7) * stack) { sk_PKCS7_pop_free(stack, PKCS7_free); }
void freeBagStack(STACK_OF(PKCS12_SAFEBAG) * stack) {
  sk_PKCS12_SAFEBAG_pop_free(stack, PKCS12_SAFEBAG_free);
}
using P7StackPtr = std::unique_ptr<STACK_OF(PKCS7), Deleter<STACK_OF(PKCS7), freeP7Stack>>;
using BagStackPtr =
    std::unique_ptr<STACK_OF(PKCS12_SAFEBAG), Deleter<STACK_OF(PKCS12_SAFEBAG), freeBagStack>>;

// The ciphers of old PKCS#12 files (RC2, and 3DES through the default provider) in a context of
// our own; made once and kept for the life of the process.
OSSL_LIB_CTX* pkcs12Context() {
  // The default provider is loaded by name because loading another one explicitly turns off
  // OpenSSL's automatic fallback to it. Keys read through this context can outlive the read, which
  // is why the context is not freed.
  static OSSL_LIB_CTX* context = [] {
    OSSL_LIB_CTX* made = OSSL_LIB_CTX_new();
    if (made) {
      OSSL_PROVIDER_load(made, "default");
      OSSL_PROVIDER_load(made, "legacy");
    }
    return made;
  }();
  return context;
}

// Makes the PKCS#12 context this thread's default for as long as it lives: the PKCS#12 routines
// fetch their ciphers from the thread's default context.
class UsePkcs12Context {
 public:
  // The setter returns the context it replaces, which the destructor puts back. The default is per
  // thread, so the object must be destroyed on the thread that made it; a copy would restore
  // twice.
  UsePkcs12Context() : previous_(OSSL_LIB_CTX_set0_default(pkcs12Context())) {}
  ~UsePkcs12Context() { OSSL_LIB_CTX_set0_default(previous_); }
  UsePkcs12Context(const UsePkcs12Context&) = delete;
  UsePkcs12Context& operator=(const UsePkcs12Context&) = delete;

 private:
  OSSL_LIB_CTX* previous_;
};

X509Ptr parseCertificate(const QByteArray& der) {
  // d2i_X509 advances the pointer it is given, so it gets a local cursor. Bytes that do not parse
  // give a null pointer.
  const auto* cursor = reinterpret_cast<const unsigned char*>(der.constData());
  X509Ptr certificate(d2i_X509(nullptr, &cursor, long(der.size())));
  return certificate;
}

QByteArray derOf(X509* certificate) {
  // Starting from null makes i2d_X509 allocate the buffer, which must go back through OPENSSL_free
  // after the copy.
  unsigned char* out = nullptr;
  const int length = i2d_X509(certificate, &out);
  if (length <= 0) return {};
  QByteArray der(reinterpret_cast<const char*>(out), length);
  OPENSSL_free(out);
  return der;
}

std::optional<QString> entryText(X509_NAME* name, int nid) {
  // Searching from -1 includes entry 0, so the first entry of that type wins when a name has
  // several.
  const int index = X509_NAME_get_index_by_NID(name, nid, -1);
  if (index < 0) return std::nullopt;
  return [](X509_NAME_ENTRY* entry) -> std::optional<QString> {
    unsigned char* utf8 = nullptr;
    // Certificate names come in several string encodings; this converts them to UTF-8 and reports
    // failure as a negative length. An empty string has length 0 and is still a result.
    const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(entry));
    if (length < 0) return std::nullopt;
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), length);
    OPENSSL_free(utf8);
    return text;
  }(X509_NAME_get_entry(name, index));
}

std::optional<QString> firstEntryText(X509_NAME* name) {
  if (X509_NAME_entry_count(name) < 1) return std::nullopt;
  X509_NAME_ENTRY* entry = X509_NAME_get_entry(name, 0);
  return entryText(name, OBJ_obj2nid(X509_NAME_ENTRY_get_object(entry)));
}

std::optional<QString> subjectSummary(X509* certificate) {
  X509_NAME* name = X509_get_subject_name(certificate);
  for (int nid :
       {NID_commonName, NID_pkcs9_emailAddress, NID_organizationName, NID_organizationalUnitName}) {
    if (auto text = entryText(name, nid); text && !text->isEmpty()) return text;
  }
  if (auto text = firstEntryText(name); text && !text->isEmpty()) return text;
  return std::nullopt;
}

std::optional<QDateTime> dateOf(const ASN1_TIME* time) {
  struct tm parts = {};
  if (!time || ASN1_TIME_to_tm(time, &parts) != 1) return std::nullopt;
  // struct tm counts years from 1900 and months from 0, so tm_year 125 with tm_mon 0 is January
  // 2025. The parts are in UTC, not local time.
  return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                   QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), QTimeZone::utc());
}

const EVP_MD* sha256() { return EVP_sha256(); }

// A key in this process's memory, read from a file.
class MemoryKey final : public SigningKey {
 public:
  explicit MemoryKey(PkeyPtr key) : key_(std::move(key)) {}

  std::optional<PadesAlgorithm> algorithm() const override {
    switch (EVP_PKEY_get_base_id(key_.get())) {
      case EVP_PKEY_RSA:
        return PadesAlgorithm::rsaPkcs1Sha256;
      case EVP_PKEY_EC:
        return PadesAlgorithm::ecdsaSha256;
      default:
        return std::nullopt;
    }
  }

  QByteArray sign(const QByteArray& message, PadesAlgorithm chosen) const override {
    // An unsupported key type has no algorithm, and an empty optional differs from any value, so
    // this one test also refuses such keys.
    if (algorithm() != chosen) throw SigningIdentityError::unsupportedAlgorithm();
    MdCtxPtr context(EVP_MD_CTX_new());
    EVP_PKEY_CTX* keyContext = nullptr;
    size_t length = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(message.constData());
    // Each later step runs only while ok holds, so the first failure skips the rest. The key
    // context belongs to the digest context and is not freed separately.
    bool ok = context &&
              EVP_DigestSignInit(context.get(), &keyContext, sha256(), nullptr, key_.get()) == 1;
    if (ok && chosen == PadesAlgorithm::rsaPkcs1Sha256)
      ok = EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) == 1;
    // With no output buffer this call only reports the largest possible size; the second one
    // signs.
    ok = ok && EVP_DigestSign(context.get(), nullptr, &length, data, size_t(message.size())) == 1;
    QByteArray signature(qsizetype(length), Qt::Uninitialized);
    ok = ok && EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()),
                              &length, data, size_t(message.size())) == 1;
    if (!ok) throw SigningIdentityError::signatureFailed(lastError());
    // ECDSA signatures vary in length: for a P-256 key the first call may report 72 bytes and the
    // second write 70 or 71. The unused tail must be cut off.
    signature.resize(qsizetype(length));
    return signature;
  }

  static QString lastError() {
    // Takes the oldest queued error, usually nearest the cause, and must run before the queue is
    // cleared.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return L("certSign.error.unknown");
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromUtf8(text);
  }

 private:
  PkeyPtr key_;
};

// ---- PKCS#12 ----------------------------------------------------------------------------------

struct Bags {
  // Keys and certificates are gathered separately because a file may store them in different parts
  // and in any order; they are paired after everything is read.
  std::vector<PkeyPtr> keys;
  std::vector<X509Ptr> certificates;
  bool undecryptable = false;  // some part did not open with the passphrase
};

// Adds to the pool and skips what it does not recognise, so one odd bag does not lose the others.
// The passphrase may be null, with length 0, when the file was made with none.
void collectBags(const STACK_OF(PKCS12_SAFEBAG) * bags, const char* pass, int passLength,
                 Bags& into, int depth = 0) {
  for (int i = 0; i < sk_PKCS12_SAFEBAG_num(bags); ++i) {
    const PKCS12_SAFEBAG* bag = sk_PKCS12_SAFEBAG_value(bags, i);
    switch (PKCS12_SAFEBAG_get_nid(bag)) {
      case NID_keyBag:
        // This key info still belongs to the bag, so it is not freed here, unlike the decrypted
        // copy in the next case.
        if (PKCS8_PRIV_KEY_INFO* info =
                const_cast<PKCS8_PRIV_KEY_INFO*>(PKCS12_SAFEBAG_get0_p8inf(bag)))
          if (PkeyPtr key{EVP_PKCS82PKEY_ex(info, pkcs12Context(), nullptr)})
            into.keys.push_back(std::move(key));
        break;
      case NID_pkcs8ShroudedKeyBag:
        if (PKCS8_PRIV_KEY_INFO* info =
                PKCS12_decrypt_skey_ex(bag, pass, passLength, pkcs12Context(), nullptr)) {
          if (PkeyPtr key{EVP_PKCS82PKEY_ex(info, pkcs12Context(), nullptr)})
            into.keys.push_back(std::move(key));
          // EVP_PKCS82PKEY_ex builds a separate key, so the decrypted info is released whether or
          // not that worked.
          PKCS8_PRIV_KEY_INFO_free(info);
        } else {
          into.undecryptable = true;
        }
        break;
      case NID_certBag:
        if (PKCS12_SAFEBAG_get_bag_nid(bag) == NID_x509Certificate)
          if (X509Ptr certificate{PKCS12_SAFEBAG_get1_cert(bag)})
            into.certificates.push_back(std::move(certificate));
        break;
      case NID_safeContentsBag:
        // Nested contents are rare; a bounded depth keeps a hostile file from recursing deep.
        if (depth < 4)
          collectBags(PKCS12_SAFEBAG_get0_safes(bag), pass, passLength, into, depth + 1);
        break;
      default:
        break;
    }
  }
}

// The file's certificates that lead from `leaf` towards a root, in that order, leaf excluded.
QList<QByteArray> chainFor(X509* leaf, const std::vector<X509Ptr>& pool) {
  QList<QByteArray> chain;
  // Each certificate is taken at most once, so certificates that name each other as issuer cannot
  // keep the loop running.
  std::vector<bool> used(pool.size(), false);
  X509* current = leaf;
  while (true) {
    // For a leaf issued by B, and B by a self-signed R, the loop appends B, then R, and stops here
    // when R is current. A self-signed leaf gives an empty chain.
    if (X509_check_issued(current, current) == X509_V_OK) break;  // self-signed: the end
    X509* next = nullptr;
    for (size_t i = 0; i < pool.size(); ++i) {
      // The leaf is itself in the pool; comparing pointers keeps it out of its own chain.
      if (used[i] || pool[i].get() == leaf) continue;
      if (X509_check_issued(pool[i].get(), current) == X509_V_OK) {
        used[i] = true;
        next = pool[i].get();
        break;
      }
    }
    // The issuer is not in the file, so the chain ends early and is returned as far as it goes.
    if (!next) break;
    chain.append(derOf(next));
    current = next;
  }
  return chain;
}

}  // namespace

// Empty only when the certificate cannot be parsed; a field that cannot be read is left unset on
// its own.
std::optional<CertificateFacts> certificateFacts(const QByteArray& der) {
  X509Ptr certificate = parseCertificate(der);
  if (!certificate) return std::nullopt;
  CertificateFacts facts;
  facts.subject = subjectSummary(certificate.get());
  X509_NAME* issuer = X509_get_issuer_name(certificate.get());
  facts.issuer = entryText(issuer, NID_commonName);
  if (!facts.issuer) facts.issuer = firstEntryText(issuer);
  facts.notAfter = dateOf(X509_get0_notAfter(certificate.get()));
  return facts;
}

QString sha256Hex(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())
      .toUpper();
}

bool verifyWithCertificate(const QByteArray& der, const QByteArray& message,
                           const QByteArray& signature, PadesAlgorithm algorithm) {
  X509Ptr certificate = parseCertificate(der);
  if (!certificate) return false;
  // Borrowed from the certificate, which must therefore stay alive until the check is done.
  EVP_PKEY* publicKey = X509_get0_pubkey(certificate.get());
  if (!publicKey) return false;
  const int type = EVP_PKEY_get_base_id(publicKey);
  // Refuses a pairing where just one side is elliptic-curve: ECDSA with an RSA key compares true
  // with false, and RSA with an EC key false with true.
  if ((algorithm == PadesAlgorithm::ecdsaSha256) != (type == EVP_PKEY_EC)) return false;
  MdCtxPtr context(EVP_MD_CTX_new());
  EVP_PKEY_CTX* keyContext = nullptr;
  bool ok = context &&
            EVP_DigestVerifyInit(context.get(), &keyContext, sha256(), nullptr, publicKey) == 1;
  if (ok && type == EVP_PKEY_RSA) ok = EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING);
  ok = ok && EVP_DigestVerify(context.get(),
                              reinterpret_cast<const unsigned char*>(signature.constData()),
                              size_t(signature.size()),
                              reinterpret_cast<const unsigned char*>(message.constData()),
                              size_t(message.size())) == 1;
  // A rejected signature leaves entries in the queue, and lastError() would report the oldest of
  // them for some later failure.
  ERR_clear_error();
  return ok;
}

Pkcs12Contents readPkcs12(const QByteArray& pkcs12, const QString& passphrase) {
  Pkcs12Contents contents;
  // Declared before the OpenSSL objects below, so it is destroyed after them and the thread's
  // context is restored last.
  UsePkcs12Context useContext;
  const auto* cursor = reinterpret_cast<const unsigned char*>(pkcs12.constData());
  Pkcs12Ptr file(d2i_PKCS12(nullptr, &cursor, long(pkcs12.size())));
  if (!file) {
    ERR_clear_error();
    contents.failure = Pkcs12Failure::unreadable;
    return contents;
  }
  const QByteArray pass = passphrase.toUtf8();
  const int passLength = int(pass.size());
  // An empty passphrase may have been applied as none at all, as other programs do.
  const char* passText = pass.constData();
  if (PKCS12_mac_present(file.get())) {
    if (PKCS12_verify_mac(file.get(), passText, passLength) != 1) {
      // PKCS#12 derives different keys from an empty passphrase and from none, so both are tried.
      // Whichever form passes the integrity check is then used for decryption too.
      if (pass.isEmpty() && PKCS12_verify_mac(file.get(), nullptr, 0) == 1) {
        passText = nullptr;
      } else {
        ERR_clear_error();
        contents.failure = Pkcs12Failure::badPassphrase;
        return contents;
      }
    }
  }
  P7StackPtr safes(PKCS12_unpack_authsafes(file.get()));
  if (!safes) {
    ERR_clear_error();
    contents.failure = Pkcs12Failure::unreadable;
    return contents;
  }
  Bags bags;
  for (int i = 0; i < sk_PKCS7_num(safes.get()); ++i) {
    PKCS7* safe = sk_PKCS7_value(safes.get(), i);
    BagStackPtr inner;
    switch (OBJ_obj2nid(safe->type)) {
      case NID_pkcs7_data:
        inner.reset(PKCS12_unpack_p7data(safe));
        break;
      case NID_pkcs7_encrypted:
        // The length must go to 0 together with a null passphrase.
        inner.reset(PKCS12_unpack_p7encdata(safe, passText, passText ? passLength : 0));
        // Noted rather than returned at once, as other parts may still open and hold a complete
        // identity.
        if (!inner) bags.undecryptable = true;
        break;
      default:
        break;
    }
    if (inner) collectBags(inner.get(), passText, passText ? passLength : 0, bags);
  }
  ERR_clear_error();
  // A key without a matching certificate yields no identity, and the first certificate that
  // matches is used. Certificates left unmatched can still serve in a chain.
  for (PkeyPtr& key : bags.keys) {
    for (const X509Ptr& certificate : bags.certificates) {
      if (X509_check_private_key(certificate.get(), key.get()) != 1) continue;
      Pkcs12Identity identity;
      identity.certificateDER = derOf(certificate.get());
      // The whole pool is passed, as the issuers may have been stored in another part of the file.
      identity.chainDER = chainFor(certificate.get(), bags.certificates);
      identity.key = std::make_shared<MemoryKey>(std::move(key));
      contents.identities.append(std::move(identity));
      // The key has been moved into the identity and is now null, so it must not be compared with
      // further certificates.
      break;
    }
  }
  // A file without an integrity code tells a wrong passphrase only by what will not decrypt.
  if (contents.identities.isEmpty() && bags.undecryptable)
    contents.failure = Pkcs12Failure::badPassphrase;
  // Each failed key comparison above may have queued an error, though a mismatch is an ordinary
  // outcome here.
  ERR_clear_error();
  return contents;
}

}  // namespace tessary::openssl

/*
 * Builds an X.509 certificate around a fresh key, signs it with that key or the issuer's, and
 * keeps its DER form beside it. The same key later signs the data passed to sign().
 */
#include "support/test_signer.h"

#include <openssl/x509v3.h>

namespace fixture {

namespace {

// With a null out pointer i2d_X509 allocates the buffer itself, so it is copied and then released
// with OPENSSL_free.
std::string der_of(X509* certificate) {
  unsigned char* out = nullptr;
  int length = i2d_X509(certificate, &out);
  std::string der(reinterpret_cast<char*>(out), static_cast<size_t>(length));
  OPENSSL_free(out);
  return der;
}

}  // namespace

Signer Signer::make(bool ecdsa, const char* name, const Signer* issuer) {
  Signer signer;
  signer.ecdsa = ecdsa;
  EVP_PKEY* key = ecdsa ? EVP_EC_gen("P-256") : EVP_RSA_gen(2048);
  signer.key.reset(key, EVP_PKEY_free);
  X509* certificate = X509_new();
  signer.certificate.reset(certificate, X509_free);
  // The version field counts from zero: 2 means v3.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), issuer ? 7 : 1);
  // Valid from an hour ago until a day from now, in seconds.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
  X509_NAME* subject = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
  X509_set_issuer_name(certificate,
                       issuer ? X509_get_subject_name(issuer->certificate.get()) : subject);
  X509_set_pubkey(certificate, key);
  // Signing comes after the fields are set because the signature covers them.
  X509_sign(certificate, issuer ? issuer->key.get() : key, EVP_sha256());
  signer.der = der_of(certificate);
  return signer;
}

std::string Signer::sign(const std::string& tbs) const {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  EVP_MD_CTX_free);
  EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get());
  size_t length = 0;
  auto* data = reinterpret_cast<const unsigned char*>(tbs.data());
  // Without a buffer this call only reports the maximum length. An ECDSA signature can come out
  // shorter, hence the resize after the second call.
  EVP_DigestSign(context.get(), nullptr, &length, data, tbs.size());
  std::string signature(length, '\0');
  EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, data,
                 tbs.size());
  signature.resize(length);
  return signature;
}

}  // namespace fixture

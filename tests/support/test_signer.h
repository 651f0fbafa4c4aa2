// A key and a certificate for it, made for the test run, and signatures by that key.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace fixture {

struct Signer {
  std::shared_ptr<EVP_PKEY> key;
  std::shared_ptr<X509> certificate;
  std::string der;
  bool ecdsa = false;

  // RSA 2048 or ECDSA P-256, self-signed unless an issuer is given.
  static Signer make(bool ecdsa, const char* name, const Signer* issuer = nullptr);
  // The raw signature value over `tbs` with SHA-256.
  std::string sign(const std::string& tbs) const;
};

}  // namespace fixture

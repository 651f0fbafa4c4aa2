// The CMS parts of a PAdES signature, in DER.
#pragma once

#include <openssl/x509.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pdfcore::pades {

struct X509Free {
  void operator()(X509* certificate) const { X509_free(certificate); }
};

struct Certificate {
  std::string der;
  std::unique_ptr<X509, X509Free> x509;
};

// Decodes one DER X.509 certificate; `what` names it in the error.
Certificate decode_certificate(std::string_view der, const std::string& what);

std::string sha256(std::initializer_list<std::string_view> parts);

// The signed attributes as a DER SET OF: content type (data), the message
// digest and the signing-certificate-v2 reference to `signer`.
std::string signed_attributes(const std::string& digest, const Certificate& signer);

// ContentInfo of a detached SignedData with one signer. `ecdsa` selects the
// signature algorithm; an ECDSA value given as raw r || s is re-encoded in DER.
std::string signed_data(const std::string& signed_attributes, const std::string& signature,
                        bool ecdsa, const std::vector<Certificate>& certificates);

}  // namespace pdfcore::pades

/*
 * Builds the DER of a detached CMS signature out of plain strings. Small encoders nest inside one
 * another: tlv wraps content, sequence and set_of wrap lists, and OpenSSL supplies identifiers,
 * integers, names and certificate parsing. signed_attributes yields the bytes to be signed, and
 * signed_data later takes those same bytes with the signature value, so both steps must see
 * identical attributes. Both read the raw DER and the parsed form of a Certificate, which
 * therefore have to describe the same certificate. Failures surface as PdfCoreError with OpenSSL's
 * text in the message.
 */
#include "pades/cms.h"

#include <fmt/format.h>
#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>

#include <algorithm>

#include "error.h"

namespace pdfcore::pades {

using error::PdfCoreError;

namespace {

// Reports the oldest queued error and drops the rest, so that leftovers are not blamed for a later
// failure.
std::string openssl_error_text() {
  unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "error desconocido de OpenSSL";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

[[noreturn]] void encoding_failed(const char* what) {
  throw PdfCoreError::write(
      fmt::format("CMS: fallo al codificar {}: {}", what, openssl_error_text()));
}

// DER of an OpenSSL value through its i2d function.
template <class T>
std::string i2d(const T* value, int (*encode)(const T*, unsigned char**), const char* what) {
  // A null `out` makes the i2d function allocate the buffer, which is released with OPENSSL_free
  // after the copy. A null `value` counts as a failed encoding, so callers can pass on a failed
  // allocation or lookup unchecked.
  unsigned char* out = nullptr;
  int length = value ? encode(value, &out) : -1;
  if (length < 0) encoding_failed(what);
  std::string der(reinterpret_cast<char*>(out), static_cast<size_t>(length));
  OPENSSL_free(out);
  return der;
}

// A tag, its definite length and the content.
std::string tlv(unsigned char tag, std::string_view content) {
  std::string out(1, static_cast<char>(tag));
  size_t length = content.size();
  if (length < 0x80) {
    out += static_cast<char>(length);
  } else {
    // Long form: the length in big-endian bytes, preceded by their count with the high bit set. A
    // length of 300 (0x012C) becomes 82 01 2C, while 127 still fits the single byte 7F.
    std::string digits;
    for (; length; length >>= 8) digits.insert(digits.begin(), static_cast<char>(length & 0xFF));
    out += static_cast<char>(0x80 | digits.size());
    out += digits;
  }
  out.append(content);
  return out;
}

constexpr unsigned char kSequence = 0x30;
constexpr unsigned char kSet = 0x31;
constexpr unsigned char kOctetString = 0x04;
constexpr unsigned char kContext0 = 0xA0;  // [0], constructed
constexpr unsigned char kContext4 = 0xA4;  // [4], constructed: directoryName

std::string sequence(std::initializer_list<std::string_view> items) {
  std::string content;
  for (auto item : items) content.append(item);
  return tlv(kSequence, content);
}

// DER orders the members of a SET OF by their encodings.
std::string set_of(std::vector<std::string> items, unsigned char tag = kSet) {
  // std::string compares bytes as unsigned values, which is the order DER needs. Equal members
  // collapse into one, so a signer certificate repeated in the chain is embedded once.
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  std::string content;
  for (auto& item : items) content += item;
  return tlv(tag, content);
}

std::string oid(const char* dotted) {
  // The 1 restricts OBJ_txt2obj to dotted numbers; a malformed one gives null, which i2d turns
  // into an error.
  std::unique_ptr<ASN1_OBJECT, decltype(&ASN1_OBJECT_free)> object(OBJ_txt2obj(dotted, 1),
                                                                   ASN1_OBJECT_free);
  return i2d<ASN1_OBJECT>(object.get(), i2d_ASN1_OBJECT, "un identificador de objeto");
}

std::string integer(long value) {
  std::unique_ptr<ASN1_INTEGER, decltype(&ASN1_INTEGER_free)> number(ASN1_INTEGER_new(),
                                                                     ASN1_INTEGER_free);
  if (!number || ASN1_INTEGER_set(number.get(), value) != 1) encoding_failed("un entero");
  return i2d<ASN1_INTEGER>(number.get(), i2d_ASN1_INTEGER, "un entero");
}

const char* const kData = "1.2.840.113549.1.7.1";
const char* const kSignedData = "1.2.840.113549.1.7.2";
const char* const kSha256 = "2.16.840.1.101.3.4.2.1";
const char* const kContentType = "1.2.840.113549.1.9.3";
const char* const kMessageDigest = "1.2.840.113549.1.9.4";
const char* const kSigningCertificateV2 = "1.2.840.113549.1.9.16.2.47";
const char* const kRsaEncryption = "1.2.840.113549.1.1.1";
const char* const kEcdsaWithSha256 = "1.2.840.10045.4.3.2";

// An attribute is its type followed by a SET of values, here with a single member. `value` must
// already be DER.
std::string attribute(const char* type, const std::string& value) {
  return sequence({oid(type), set_of({value})});
}

std::string issuer_of(const Certificate& certificate) {
  return i2d<X509_NAME>(X509_get_issuer_name(certificate.x509.get()), i2d_X509_NAME,
                        "el emisor del certificado");
}

std::string serial_of(const Certificate& certificate) {
  return i2d<ASN1_INTEGER>(X509_get0_serialNumber(certificate.x509.get()), i2d_ASN1_INTEGER,
                           "el número de serie del certificado");
}

// ECDSA-Sig-Value in DER; platforms that hand out r || s get it re-encoded.
std::string ecdsa_der(const std::string& signature) {
  const auto* p = reinterpret_cast<const unsigned char*>(signature.data());
  if (ECDSA_SIG* parsed = d2i_ECDSA_SIG(nullptr, &p, static_cast<long>(signature.size()))) {
    // The parser may accept a prefix and stop early, so the value counts as DER only if the parse
    // used up its last byte.
    bool whole = p == reinterpret_cast<const unsigned char*>(signature.data()) + signature.size();
    ECDSA_SIG_free(parsed);
    if (whole) return signature;
  }
  // A failed parse leaves entries in the error queue that would otherwise show up in the message
  // of a later failure.
  ERR_clear_error();
  // An odd length cannot be two equal halves, so the value goes through unchanged.
  if (signature.size() % 2 != 0) return signature;
  // A 64-byte value splits into r from bytes 0 to 31 and s from bytes 32 to 63, both big-endian.
  const int half = static_cast<int>(signature.size() / 2);
  const auto* raw = reinterpret_cast<const unsigned char*>(signature.data());
  ECDSA_SIG* value = ECDSA_SIG_new();
  BIGNUM* r = BN_bin2bn(raw, half, nullptr);
  BIGNUM* s = BN_bin2bn(raw + half, half, nullptr);
  // ECDSA_SIG_set0 takes ownership of r and s only when it succeeds. The failure path therefore
  // frees three objects, and the success path just the signature that holds the numbers.
  if (!value || !r || !s || ECDSA_SIG_set0(value, r, s) != 1) {
    BN_free(r);
    BN_free(s);
    ECDSA_SIG_free(value);
    encoding_failed("la firma ECDSA");
  }
  std::unique_ptr<ECDSA_SIG, decltype(&ECDSA_SIG_free)> owned(value, ECDSA_SIG_free);
  return i2d<ECDSA_SIG>(owned.get(), i2d_ECDSA_SIG, "la firma ECDSA");
}

}  // namespace

Certificate decode_certificate(std::string_view der, const std::string& what) {
  const auto* start = reinterpret_cast<const unsigned char*>(der.data());
  const unsigned char* p = start;
  ERR_clear_error();
  X509* parsed = d2i_X509(nullptr, &p, static_cast<long>(der.size()));
  if (!parsed)
    throw PdfCoreError::invalid_argument(
        fmt::format("{} no es un certificado X.509 DER válido: {}", what, openssl_error_text()));
  // The X509 gets its owner before the length check, so the throw below releases it.
  Certificate certificate{std::string(der), std::unique_ptr<X509, X509Free>(parsed)};
  // `der` is later hashed and embedded whole, so bytes after the certificate would end up in the
  // signature.
  if (p != start + der.size())
    throw PdfCoreError::invalid_argument(
        fmt::format("{} no es un certificado X.509 DER válido: sobran {} bytes tras él", what,
                    der.size() - static_cast<size_t>(p - start)));
  return certificate;
}

std::string sha256(std::initializer_list<std::string_view> parts) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // Once a step fails, `ok` stays false and the remaining calls on the context are skipped. The
  // parts are hashed as one continuous message.
  bool ok = context && EVP_DigestInit_ex2(context.get(), EVP_sha256(), nullptr) == 1;
  for (auto part : parts) ok = ok && EVP_DigestUpdate(context.get(), part.data(), part.size()) == 1;
  ok = ok && EVP_DigestFinal_ex(context.get(), digest, &length) == 1;
  if (!ok) encoding_failed("el resumen SHA-256");
  return std::string(reinterpret_cast<char*>(digest), length);
}

std::string signed_attributes(const std::string& digest, const Certificate& signer) {
  // ESSCertIDv2 leaves out its hash algorithm, SHA-256 being the default.
  std::string issuer_serial =
      sequence({sequence({tlv(kContext4, issuer_of(signer))}), serial_of(signer)});
  std::string cert_id = sequence({tlv(kOctetString, sha256({signer.der})), issuer_serial});
  // The inner sequence is the list of certificate identifiers, with the signer's as its one entry;
  // the outer one is the attribute value itself.
  std::string signing_certificate = sequence({sequence({cert_id})});
  return set_of({
      attribute(kContentType, oid(kData)),
      attribute(kMessageDigest, tlv(kOctetString, digest)),
      attribute(kSigningCertificateV2, signing_certificate),
  });
}

std::string signed_data(const std::string& signed_attributes, const std::string& signature,
                        bool ecdsa, const std::vector<Certificate>& certificates) {
  // The list must not be empty, and its first entry must be the certificate that signed_attributes
  // was given.
  const Certificate& signer = certificates.front();
  std::string sha256_id = sequence({oid(kSha256)});
  // RSA carries an explicit NULL parameter and ECDSA none. The length 2 is needed because the
  // literal contains a zero byte.
  std::string signature_id = ecdsa ? sequence({oid(kEcdsaWithSha256)})
                                   : sequence({oid(kRsaEncryption), std::string("\x05\x00", 2)});
  // In the SignerInfo the attributes carry the implicit [0] tag in place of SET.
  std::string implicit_attributes = signed_attributes;
  // Just the tag byte changes, from 31 to A0; length and content stay. The signature covers the
  // form that starts with 31.
  implicit_attributes[0] = static_cast<char>(kContext0);
  std::string signer_info = sequence({
      integer(1),
      sequence({issuer_of(signer), serial_of(signer)}),
      sha256_id,
      implicit_attributes,
      signature_id,
      tlv(kOctetString, ecdsa ? ecdsa_der(signature) : signature),
  });
  std::vector<std::string> certificate_ders;
  // set_of sorts these, so the signer may lose its first place; the issuer and serial number in
  // signer_info identify it.
  for (auto& certificate : certificates) certificate_ders.push_back(certificate.der);
  std::string content = sequence({
      integer(1),
      set_of({sha256_id}),
      sequence({oid(kData)}),  // detached: no content
      set_of(certificate_ders, kContext0),
      set_of({signer_info}),
  });
  return sequence({oid(kSignedData), tlv(kContext0, content)});
}

}  // namespace pdfcore::pades

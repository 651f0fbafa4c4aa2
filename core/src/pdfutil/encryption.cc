/*
 * Opens documents with a password and produces the key, the /Encrypt dictionary and the ciphertext
 * for writing AES-256 encrypted ones. aes256_encryption runs once per file to make the key and the
 * dictionary that lets a password recover it; the file key then goes to the encrypt functions for
 * each piece of data. aes256_encrypt and aes256_encrypt_into only provide the space, and
 * aes256_encrypt_to does the work through OpenSSL. Failures while preparing or running the cipher
 * are thrown as PdfCoreError.
 */
#include "pdfutil/encryption.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "error.h"
#include "pdfutil/budget.h"

namespace pdfcore::pdfutil {

using error::PdfCoreError;

namespace {

// Every permission bit set; bits 1 and 2 must be clear.
constexpr int kAllPermissions = -4;

// Reports the oldest error in the thread's OpenSSL queue and clears the rest, so that they do not
// turn up in the message of a later failure.
std::string openssl_error_text() {
  unsigned long code = ERR_get_error();
  if (code == 0) return "error desconocido de OpenSSL";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  ERR_clear_error();
  return text;
}

[[noreturn]] void setup_failed(const std::string& why) {
  throw PdfCoreError::write(fmt::format("no se pudo preparar el cifrado AES-256: {}", why));
}

// The result of the first fetch is kept for the life of the process, including a failed one: after
// that, every call throws.
const EVP_CIPHER* aes256_cbc() {
  // Fetched once: an implicit fetch on every stream would cost a lookup each time.
  static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  if (!cipher) setup_failed(openssl_error_text());
  return cipher;
}

std::string hex_string(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out = "<";
  // The bytes are read as unsigned because a negative char, shifted right, would index before the
  // start of `digits`. The bytes 4F 0A become <4F0A>.
  for (unsigned char ch : bytes) {
    out += digits[ch >> 4];
    out += digits[ch & 15];
  }
  return out + ">";
}

}  // namespace

LoadedDocument load_document_with_password(std::string_view bytes, const std::string& password) {
  register_stream_filters();
  LoadedDocument document(new QPDF);
  document->setSuppressWarnings(true);
  try {
    document->processMemoryFile("input", bytes.data(), bytes.size(), password.c_str());
  } catch (const QPDFExc& failure) {
    // As in load_document, a decode limit takes precedence; only without one does a password error
    // mean that the given password was wrong.
    if (!decode_limit_failure() && failure.getErrorCode() == qpdf_e_password)
      throw PdfCoreError::wrong_password();
    throw PdfCoreError::from(failure);
  } catch (const std::exception& failure) {
    throw PdfCoreError::from(failure);
  }
  if (auto limit = decode_limit_failure()) throw PdfCoreError::limit_exceeded(*limit);
  return document;
}

Encryption aes256_encryption(const std::string& user_password, const std::string& owner_password) {
  aes256_cbc();  // fail before any work when the cipher is missing
  Encryption encryption;
  std::string owner_check, user_check, owner_key, user_key, permissions;
  try {
    // The identifier plays no part in revision 6 keys.
    QPDF::compute_encryption_parameters_V5(
        user_password.c_str(), owner_password.c_str(), 5, 6, 32, kAllPermissions, true, "",
        encryption.file_key, owner_check, user_check, owner_key, user_key, permissions);
  } catch (const std::exception& failure) {
    throw PdfCoreError::write(
        fmt::format("no se pudo generar la clave de cifrado: {}", failure.what()));
  }
  // The cipher gets the key as a bare pointer and reads 32 bytes from it, so a shorter one must
  // not get past this point.
  if (encryption.file_key.size() != 32)
    throw PdfCoreError::write(
        "no se pudo generar la clave de cifrado: clave de longitud inesperada");
  // /P must carry the same value that was passed in above, because /Perms holds an encrypted copy
  // of it for readers to compare. The binary values go in as hex strings, which need no escaping
  // of parentheses or backslashes.
  encryption.dictionary = fmt::format(
      "<</Filter/Standard/V 5/R 6/Length 256/P {}/EncryptMetadata true"
      "/CF<</StdCF<</AuthEvent/DocOpen/CFM/AESV3/Length 32>>>>/StmF/StdCF/StrF/StdCF"
      "/O{}/U{}/OE{}/UE{}/Perms{}>>",
      kAllPermissions, hex_string(owner_check), hex_string(user_check), hex_string(owner_key),
      hex_string(user_key), hex_string(permissions));
  return encryption;
}

// `out` must have room for aes256_encrypted_size(plain.size()) bytes, and file_key must hold 32;
// neither is checked here.
void aes256_encrypt_to(const std::string& file_key, std::string_view plain, char* out) {
  unsigned char iv[16];
  // Every call draws a new IV, so equal plaintexts under the one file key do not give equal
  // output.
  if (RAND_bytes(iv, sizeof iv) != 1) setup_failed(openssl_error_text());
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                          EVP_CIPHER_CTX_free);
  if (!context || EVP_EncryptInit_ex2(context.get(), aes256_cbc(),
                                      reinterpret_cast<const unsigned char*>(file_key.data()), iv,
                                      nullptr) != 1)
    setup_failed(openssl_error_text());
  auto* at = reinterpret_cast<unsigned char*>(out);
  // The IV goes in front in the clear, since a reader needs it to decrypt the first block.
  std::memcpy(at, iv, sizeof iv);
  at += sizeof iv;
  // EVP lengths are int: feed large streams in chunks.
  constexpr size_t kChunk = 1u << 30;
  const auto* in = reinterpret_cast<const unsigned char*>(plain.data());
  for (size_t done = 0; done < plain.size();) {
    // A chunk of 2^30 bytes fits in an int. The context carries on the chaining from one chunk to
    // the next, so the split does not show in the output.
    int chunk = static_cast<int>(std::min(kChunk, plain.size() - done));
    int written = 0;
    if (EVP_EncryptUpdate(context.get(), at, &written, in + done, chunk) != 1)
      setup_failed(openssl_error_text());
    at += written;
    done += static_cast<size_t>(chunk);
  }
  // The final call writes the last block even for empty input, where the loop does not run: 0
  // bytes of plaintext give 32 of output, the IV and one block of padding. 16 bytes give 48, as a
  // full block gains another.
  int written = 0;
  // PKCS#7 pads a whole block at most: the final block fills what aes256_encrypted_size counts.
  if (EVP_EncryptFinal_ex(context.get(), at, &written) != 1) setup_failed(openssl_error_text());
}

// Appends, leaving what `out` already holds in place. `plain` must not point into `out`, because
// the resize can move its buffer.
void aes256_encrypt_into(const std::string& file_key, std::string_view plain, std::string& out) {
  const size_t start = out.size();
  out.resize(start + aes256_encrypted_size(plain.size()));
  aes256_encrypt_to(file_key, plain, out.data() + start);
}

std::string aes256_encrypt(const std::string& file_key, std::string_view plain) {
  std::string out;
  aes256_encrypt_into(file_key, plain, out);
  return out;
}

}  // namespace pdfcore::pdfutil

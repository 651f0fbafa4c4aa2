// Password-protected documents: opening them with a password, and what the
// writer needs to write one (AES-256 with the revision 6 standard security handler).
#pragma once

#include <memory>
#include <qpdf/QPDF.hh>
#include <string>
#include <string_view>

#include "pdfutil/document.h"

namespace pdfcore::pdfutil {

// Parses `bytes` (which must outlive the document) with `password`, tried as
// user and as owner password. A password that opens nothing is WrongPassword.
LoadedDocument load_document_with_password(std::string_view bytes, const std::string& password);

// The writer's part of encrypting a file. Every string and stream is encrypted
// with the file key itself: AES-256 needs no key per object.
struct Encryption {
  std::string file_key;    // 32 bytes
  std::string dictionary;  // the /Encrypt dictionary, written as it is
};

// The standard security handler of revision 6 for these passwords, every
// permission granted and metadata encrypted too.
Encryption aes256_encryption(const std::string& user_password, const std::string& owner_password);

// AES-256-CBC with a fresh random IV in front and PKCS#7 padding, as PDF stores it.
std::string aes256_encrypt(const std::string& file_key, std::string_view plain);
void aes256_encrypt_into(const std::string& file_key, std::string_view plain, std::string& out);
// The length of `plain` so encrypted, and the same written at `out`, which holds that much.
constexpr size_t aes256_encrypted_size(size_t plain) { return 16 + (plain / 16 + 1) * 16; }
void aes256_encrypt_to(const std::string& file_key, std::string_view plain, char* out);

}  // namespace pdfcore::pdfutil

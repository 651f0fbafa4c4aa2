/*
 * Encrypts a PDF with AES-256 by one of two routes. The first works on the file as written: it
 * replaces the catalog and saves the objects encrypted. When that yields nothing, the document is
 * loaded through QPDF, changed and saved, and this is where input already under a password is
 * reported. Both routes use the same encryption settings and declare the AES-256 extension in the
 * catalog.
 */
#include "error.h"
#include "pdfutil/as_written.h"
#include "pdfutil/document.h"
#include "pdfutil/encryption.h"
#include "pdfutil/raw_file.h"
#include "pdfutil/writer.h"
#include "tools/security.h"

namespace pdfcore::tools::protect {

using error::Kind;
using error::PdfCoreError;

namespace {

PdfCoreError already_protected() {
  return PdfCoreError::encrypted("el PDF de entrada ya está protegido con contraseña");
}

// AES-256 came with extension level 8 of PDF 1.7; readers of 1.7 look for it.
void declare_aes256(QPDF& document) {
  QPDFObjectHandle root = document.getRoot();
  QPDFObjectHandle extensions = root.getKey("/Extensions");
  // A copy leaves alone a dictionary that other objects may refer to, and keeps the entries of
  // other developers. A value of another type is replaced.
  extensions =
      extensions.isDictionary() ? extensions.shallowCopy() : QPDFObjectHandle::newDictionary();
  extensions.replaceKey("/ADBE",
                        QPDFObjectHandle::parse("<< /BaseVersion /1.7 /ExtensionLevel 8 >>"));
  root.replaceKey("/Extensions", extensions);
}

constexpr std::string_view kAes256Extension = "<</BaseVersion/1.7/ExtensionLevel 8>>";

// Protecting a file read as written; nothing for a file left to the PDF library.
std::optional<Bytes> protect_as_written(std::string_view input,
                                        const pdfutil::Encryption& encryption) {
  // Every object is written, so all are read at once; none is held as a template longer
  // than its writing takes.
  auto file = pdfutil::RawFile::open(input, 0, pdfutil::RawFile::Reading::Texts);
  if (!file || !file->pages()) return std::nullopt;
  auto catalog = file->text(*file->root());
  auto entries = catalog ? pdfutil::raw_entries(*catalog) : std::nullopt;
  if (!entries) return std::nullopt;
  std::string extensions = "<</ADBE" + std::string(kAes256Extension) + ">>";
  for (auto& entry : *entries) {
    // A direct dictionary gets the new entry added to its own. A direct value of another type
    // gives way to the default text, and a reference ends this route below, since its target is
    // not in the catalog's text.
    if (entry.key != "/Extensions" || entry.value.substr(0, 2) != "<<") continue;
    auto own = pdfutil::raw_entries(entry.value);
    if (!own) return std::nullopt;
    extensions = pdfutil::raw_with_entry(entry.value, *own, "/ADBE", kAes256Extension);
  }
  for (auto& entry : *entries)
    if (entry.key == "/Extensions" && pdfutil::raw_reference(entry.value)) return std::nullopt;
  auto made = file->make(pdfutil::raw_with_entry(*catalog, *entries, "/Extensions", extensions));
  if (!made) return std::nullopt;
  std::vector<std::pair<QPDFObjGen, pdfutil::Template>> changed;
  changed.emplace_back(*file->root(), std::move(*made));
  std::string version = pdfutil::save_version(file->version(), true);
  return pdfutil::raw_save(*file, std::move(changed), &encryption, &version);
}

}  // namespace

Bytes protect(std::string_view input, const std::string& user_password,
              const std::optional<std::string>& owner_password) {
  if (user_password.empty())
    throw PdfCoreError::invalid_argument("user_password no puede estar vacía");
  // Without an owner password the user password serves as both, so whoever opens the file also
  // gets owner rights.
  const std::string& owner =
      owner_password && !owner_password->empty() ? *owner_password : user_password;

  pdfutil::Encryption encryption = pdfutil::aes256_encryption(user_password, owner);
  if (auto written = pdfutil::as_written([&] { return protect_as_written(input, encryption); }))
    return std::move(*written);

  pdfutil::LoadedDocument document;
  try {
    document = pdfutil::load_document(input);
  } catch (const PdfCoreError& failure) {
    // Encryption can make loading itself fail, but a file that loads may still be encrypted, so
    // is_encrypted is asked as well.
    if (failure.kind() == Kind::Encrypted) throw already_protected();
    throw;
  }
  if (pdfutil::is_encrypted(*document)) throw already_protected();
  // Called just for its error: a document whose pages cannot be gathered is refused before it is
  // changed.
  pdfutil::get_pages_or_err(*document);

  declare_aes256(*document);
  return pdfutil::standard_save(*document, false, &encryption);
}

}  // namespace pdfcore::tools::protect

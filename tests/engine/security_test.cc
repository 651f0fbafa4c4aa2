// Password protection through the C entry points, judged by qpdf reading the results.
#include <gtest/gtest.h>

#include <functional>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFWriter.hh>

#include "support/pdf_builder.h"

using fixture::open;
using fixture::ptr;
using fixture::take;

namespace {

// Strings at the top level, inside an object stream's objects and inside a
// stream dictionary, which the writer encrypts on a separate path.
std::string secret_pdf() {
  // Each text contains the word "secret", so one search of the raw bytes covers them together. The
  // trailer has to name object 5 as /Info, or the title could not be reached from the document.
  return fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R >>",
       fixture::stream("/Label (stream dictionary secret)", "BT (content secret) Tj ET"),
       "<< /Title (title secret) >>"},
      "/Root 1 0 R /Info 5 0 R");
}

// Passwords travel as pointer and length, so the entry point does not depend on a terminating
// zero.
fixture::Result protect(const std::string& pdf, const std::string& user, const std::string& owner) {
  return take(
      pdfcore_protect(ptr(pdf), pdf.size(), ptr(user), user.size(), ptr(owner), owner.size()));
}

// The password may be the user's or the owner's; the entry point is not told which.
fixture::Result unlock(const std::string& pdf, const std::string& password) {
  return take(pdfcore_unlock(ptr(pdf), pdf.size(), ptr(password), password.size()));
}

// Gives 1 for the user password and 0 when the file opens but not by that password. A failure is
// the status code of the other entry points negated, so a wrong password, status 5, is -5.
int32_t opens_as_user(const std::string& pdf, const std::string& password) {
  return pdfcore_password_opens_as_user(ptr(pdf), pdf.size(), ptr(password), password.size());
}

// The set_up callback runs before write(), since encryption parameters must be in place when the
// output is produced. The bytes are copied by size because encrypted output may contain zeros.
std::string write(QPDF& document, const std::function<void(QPDFWriter&)>& set_up) {
  QPDFWriter writer(document);
  writer.setOutputMemory();
  set_up(writer);
  writer.write();
  auto buffer = writer.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

// The fixture encrypted by qpdf with each method that unlock must read.
std::vector<std::pair<std::string, std::string>> encrypted_variants(const std::string& user,
                                                                    const std::string& owner) {
  // One parsed document is written three times, each time by a new writer, so the variants share
  // their content and differ in encryption alone. AES-256 comes from the fixture's own helper.
  auto document = open(secret_pdf());
  const char* u = user.c_str();
  const char* o = owner.c_str();
  return {
      {"RC4 40", write(*document,
                       [&](QPDFWriter& w) {
                         // qpdf puts "Insecure" in the names of these setters because the ciphers
                         // are weak. They are used to make old kinds of file that unlock still has
                         // to read. The flags grant every permission.
                         w.setR2EncryptionParametersInsecure(u, o, true, true, true, true);
                       })},
      {"RC4 128", write(*document,
                        [&](QPDFWriter& w) {
                          w.setR3EncryptionParametersInsecure(u, o, true, true, true, true, true,
                                                              true, qpdf_r3p_full);
                        })},
      {"AES-128", write(*document,
                        [&](QPDFWriter& w) {
                          // The last two flags encrypt the metadata and choose AES; with the final
                          // one false, qpdf would write RC4 under the same revision.
                          w.setR4EncryptionParametersInsecure(u, o, true, true, true, true, true,
                                                              true, qpdf_r3p_full, true, true);
                        })},
      {"AES-256", fixture::encrypt(secret_pdf(), user, owner)},
  };
}

// qpdf decrypts strings as it reads the objects, so a readable title shows that the document was
// opened with a working key.
std::string info_title(QPDF& document) {
  return document.getTrailer().getKey("/Info").getKey("/Title").getStringValue();
}

}  // namespace

TEST(Protect, EncryptsEveryStringAndStreamWithAes256) {
  auto result = protect(secret_pdf(), "usuario", "dueño");
  ASSERT_EQ(result.status, 0) << result.message;
  // Searches the file as raw bytes, without a password. Names are not encrypted in a PDF, which is
  // why /Label has to be found while the string beside it must not be.
  EXPECT_EQ(result.bytes.find("secret"), std::string::npos) << "a string is readable";
  EXPECT_NE(result.bytes.find("/Label"), std::string::npos) << "names stay as they are";

  auto as_user = open(result.bytes, "usuario");
  int R = 0, P = 0, V = 0;
  QPDF::encryption_method_e stream, string, file;
  ASSERT_TRUE(as_user->isEncrypted(R, P, V, stream, string, file));
  // Revision 6 with version 5 is the AES-256 scheme of PDF 2.0. Streams and strings have separate
  // methods, so both are checked.
  EXPECT_EQ(R, 6);
  EXPECT_EQ(V, 5);
  EXPECT_EQ(stream, QPDF::e_aesv3);
  EXPECT_EQ(string, QPDF::e_aesv3);
  EXPECT_TRUE(as_user->userPasswordMatched());
  // With two different passwords, exactly one of the flags may be set; otherwise the user password
  // would carry the owner's rights.
  EXPECT_FALSE(as_user->ownerPasswordMatched());
  EXPECT_EQ(info_title(*as_user), "title secret");
  EXPECT_EQ(fixture::page_text(*as_user, 0), "BT (content secret) Tj ET");
  QPDFObjectHandle page = as_user->getAllPages()[0];
  QPDFObjectHandle contents = page.getKey("/Contents");
  EXPECT_EQ(contents.getDict().getKey("/Label").getStringValue(), "stream dictionary secret");
  // The header stays at 1.7, a version that does not include this encryption by itself, so the
  // catalog has to declare it through Adobe's extension level 8.
  EXPECT_EQ(as_user->getPDFVersion(), "1.7");
  EXPECT_EQ(as_user->getRoot()
                .getKey("/Extensions")
                .getKey("/ADBE")
                .getKey("/ExtensionLevel")
                .getIntValue(),
            8);

  auto as_owner = open(result.bytes, "dueño");
  EXPECT_TRUE(as_owner->ownerPasswordMatched());
  EXPECT_EQ(info_title(*as_owner), "title secret");
  EXPECT_THROW(open(result.bytes, "otra"), QPDFExc);
}

TEST(Protect, DeclaresAes256BesideTheExtensionsTheCatalogAlreadyHas) {
  // The catalogs cover no extensions, another developer's entry alone, and that entry beside an
  // older /ADBE one. In the last case the level must rise from 3 to 8 instead of staying or being
  // listed twice.
  for (const char* extensions :
       {"", "/Extensions << /XYZ << /BaseVersion /1.7 /ExtensionLevel 3 >> >>",
        "/Extensions << /ADBE << /BaseVersion /1.7 /ExtensionLevel 3 >> /XYZ << /BaseVersion "
        "/1.7 /ExtensionLevel 3 >> >>"}) {
    std::string pdf = fixture::build_pdf(
        {std::string("<< /Type /Catalog /Pages 2 0 R ") + extensions + " >>",
         "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", "<< /Type /Page /Parent 2 0 R >>"});
    auto result = protect(pdf, "usuario", "");
    ASSERT_EQ(result.status, 0) << result.message;
    auto document = open(result.bytes, "usuario");
    QPDFObjectHandle declared = document->getRoot().getKey("/Extensions");
    EXPECT_EQ(declared.getKey("/ADBE").getKey("/ExtensionLevel").getIntValue(), 8) << extensions;
    EXPECT_EQ(declared.getKey("/ADBE").getKey("/BaseVersion").getName(), "/1.7") << extensions;
    // The /XYZ entry must survive just where the input had it: adding /ADBE may not replace the
    // whole dictionary.
    EXPECT_EQ(declared.hasKey("/XYZ"), *extensions != '\0') << extensions;
  }
}

TEST(Protect, AnEmptyOwnerPasswordIsTheUserPassword) {
  // Leaving the owner password out and repeating the user password must come to the same: opening
  // with "usuario" also matches as owner.
  for (const char* owner : {"", "usuario"}) {
    auto result = protect(fixture::pages_pdf(2), "usuario", owner);
    ASSERT_EQ(result.status, 0) << result.message;
    auto document = open(result.bytes, "usuario");
    EXPECT_TRUE(document->ownerPasswordMatched()) << "owner '" << owner << "'";
    EXPECT_EQ(fixture::page_text(*document, 1), "BT /F1 24 Tf 20 20 Td (page 2) Tj ET");
  }
  std::string pdf = fixture::pages_pdf(1);
  // A null pointer with length 0 is accepted as no owner password. The temporary string behind ptr
  // lives until the end of this full expression, and so through the call.
  auto null_owner =
      take(pdfcore_protect(ptr(pdf), pdf.size(), ptr(std::string("u")), 1, nullptr, 0));
  ASSERT_EQ(null_owner.status, 0) << null_owner.message;
  EXPECT_TRUE(open(null_owner.bytes, "u")->ownerPasswordMatched());
}

TEST(Protect, RefusesAnEmptyPasswordAndProtectedInput) {
  auto empty = protect(fixture::pages_pdf(1), "", "dueño");
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.message, "argumento inválido: user_password no puede estar vacía");
  // Also a file that opens without a password is protected already.
  for (const char* user : {"u", ""}) {
    auto again = protect(fixture::encrypt(fixture::pages_pdf(1), user, "o"), "x", "y");
    EXPECT_EQ(again.status, 4) << user;
    EXPECT_EQ(again.message, "PDF cifrado: el PDF de entrada ya está protegido con contraseña");
  }
  std::string pdf = fixture::pages_pdf(1);
  // Neither 0xff nor 0xfe can occur anywhere in UTF-8, so the password is refused before it could
  // become one that nobody can type.
  uint8_t invalid[] = {0xff, 0xfe};
  auto not_utf8 = take(pdfcore_protect(ptr(pdf), pdf.size(), invalid, 2, nullptr, 0));
  EXPECT_EQ(not_utf8.message, "argumento inválido: user_password no es UTF-8 válido");
  auto garbage = protect("no es un PDF", "u", "o");
  EXPECT_EQ(garbage.status, 2);
}

TEST(Unlock, ReadsRc4AndAesFilesWithEitherPassword) {
  // Four methods with two passwords make eight files to unlock. The title covers strings and the
  // page text covers streams, which are decrypted by separate paths.
  for (auto& [method, pdf] : encrypted_variants("usuario", "dueño")) {
    for (const char* password : {"usuario", "dueño"}) {
      auto result = unlock(pdf, password);
      ASSERT_EQ(result.status, 0) << method << ": " << result.message;
      auto document = open(result.bytes);
      EXPECT_FALSE(document->isEncrypted()) << method;
      EXPECT_EQ(info_title(*document), "title secret") << method;
      EXPECT_EQ(fixture::page_text(*document, 0), "BT (content secret) Tj ET") << method;
      // The spelling without a space is that of a cross-reference stream's dictionary, which the
      // tool's usual way of saving writes.
      EXPECT_NE(result.bytes.find("/Type/XRef"), std::string::npos) << "standard save";
    }
    auto wrong = unlock(pdf, "otra");
    EXPECT_EQ(wrong.status, 5) << method;
    EXPECT_EQ(wrong.message, "contraseña incorrecta");
  }
  // Input without protection is an error, not a copy handed back unchanged, so the caller learns
  // that there was nothing to unlock.
  auto plain = unlock(fixture::pages_pdf(1), "x");
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.message,
            "argumento inválido: el PDF de entrada no está protegido con contraseña");
  EXPECT_EQ(unlock("basura", "x").status, 2);
}

TEST(Unlock, UndoesOurOwnProtection) {
  // The same round trip on a file made by protect instead of the fixture, opened with the owner
  // password.
  auto protected_pdf = protect(secret_pdf(), "usuario", "dueño");
  ASSERT_EQ(protected_pdf.status, 0);
  auto result = unlock(protected_pdf.bytes, "dueño");
  ASSERT_EQ(result.status, 0) << result.message;
  auto document = open(result.bytes);
  EXPECT_FALSE(document->isEncrypted());
  EXPECT_EQ(info_title(*document), "title secret");
  EXPECT_EQ(fixture::page_text(*document, 0), "BT (content secret) Tj ET");
}

TEST(PasswordOpensAsUser, TellsUserFromOwnerPassword) {
  std::vector<std::pair<std::string, std::string>> files = encrypted_variants("usuario", "dueño");
  // Files written by protect get the same questions as those that qpdf encrypted directly.
  files.emplace_back("ours", protect(secret_pdf(), "usuario", "dueño").bytes);
  for (auto& [method, pdf] : files) {
    EXPECT_EQ(opens_as_user(pdf, "usuario"), 1) << method;
    EXPECT_EQ(opens_as_user(pdf, "dueño"), 0) << method;
    EXPECT_EQ(opens_as_user(pdf, "otra"), -5) << method;
    EXPECT_EQ(opens_as_user(pdf, ""), -5) << method;
  }
  // The same text for both: it is the user password.
  EXPECT_EQ(opens_as_user(protect(secret_pdf(), "igual", "igual").bytes, "igual"), 1);

  for (auto& [method, pdf] : encrypted_variants("", "dueño")) {
    EXPECT_EQ(opens_as_user(pdf, ""), 1) << method;
    EXPECT_EQ(opens_as_user(pdf, "dueño"), 0) << method;
    // This password is neither of the two, yet the answer is 0 and not the -5 of the files above.
    // So 0 means "opens, but not as the user password" and does not prove that the owner password
    // was given.
    EXPECT_EQ(opens_as_user(pdf, "cualquiera"), 0) << method;
  }
  // Unprotected input and a null pointer both give -1, an invalid argument, so the number alone
  // does not tell them apart; unreadable bytes give -2.
  EXPECT_EQ(opens_as_user(fixture::pages_pdf(1), "x"), -1);
  EXPECT_EQ(opens_as_user("basura", "x"), -2);
  EXPECT_EQ(pdfcore_password_opens_as_user(nullptr, 0, nullptr, 0), -1);
}

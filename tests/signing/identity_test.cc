// Identities read from PKCS#12 files: what they show, which files open, and the errors.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "Localization/L10n.h"
#include "Signing/SigningIdentityStore.h"
#include "signing_support.h"

namespace {

using signtest::Encryption;
using signtest::KeyKind;
using tessary::L;
using tessary::PadesAlgorithm;
using tessary::SigningIdentity;
using tessary::SigningIdentityError;
using tessary::SigningIdentitySource;
using tessary::SigningIdentityStore;

// The certificates are made once for the whole suite by running openssl, and the tests share them
// through one static folder. Each is stored under its short name, such as rsa.crt or ec.key, so a
// test can either pack it with p12() or hand the file to openssl itself. Files that tests add
// there need names of their own, since the folder outlives each test.
class IdentityFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    const QString path = folder->path();
    // An issuer has to exist before a certificate that names it, so root, middle and rsa are made
    // in this order and form a chain of three.
    signtest::makeCertificate(path, "root", KeyKind::rsa, "/O=Raíz S.A./CN=Raíz de prueba", {}, 0,
                              true);
    signtest::makeCertificate(path, "middle", KeyKind::rsa, "/CN=Intermedia", "root", 0, true);
    signtest::makeCertificate(path, "rsa", KeyKind::rsa, "/CN=Ana Núñez/O=Tessary", "middle");
    signtest::makeCertificate(path, "ec", KeyKind::ec, "/CN=Eva EC");
    signtest::makeCertificate(path, "ed", KeyKind::ed25519, "/CN=Edu Ed");
    // This issuer has no common name and the certificate below it has an empty subject; together
    // they exercise the fallbacks for both displayed names.
    signtest::makeCertificate(path, "plainCa", KeyKind::rsa, "/C=ES/O=Sin nombre común", {}, 0,
                              true);
    signtest::makeCertificate(path, "nameless", KeyKind::rsa, "/", "plainCa");
  }
  // Deleting the QTemporaryDir also removes the directory and the keys in it.
  static void TearDownTestSuite() { delete folder; }

  // Every file made here has the passphrase "clave"; a test that expects success must import with
  // the same one. The chain names further certificates to pack beside the identity.
  static QByteArray p12(const QString& name, Encryption encryption = Encryption::modern,
                        const QStringList& chain = {}) {
    return signtest::makePkcs12(folder->path(), name, "clave", encryption, chain);
  }

  static SigningIdentityError importFailure(const QByteArray& bytes, const QString& passphrase) {
    try {
      SigningIdentityStore::importPKCS12(bytes, passphrase);
    } catch (const SigningIdentityError& error) {
      return error;
    }
    ADD_FAILURE() << "the import did not fail";
    return SigningIdentityError::noIdentityInFile();
  }

  static inline QTemporaryDir* folder = nullptr;
};

TEST_F(IdentityFiles, AnRsaFileGivesItsCertificateChainAndFacts) {
  // The chain is passed root first, the reverse of the order expected below.
  const QByteArray file = p12("rsa", Encryption::modern, {"root", "middle"});
  const QList<SigningIdentity> identities = SigningIdentityStore::importPKCS12(file, "clave");
  ASSERT_EQ(identities.size(), 1);
  const SigningIdentity& identity = identities.first();
  EXPECT_EQ(identity.subject, "Ana Núñez");
  EXPECT_EQ(identity.issuer, "Intermedia");
  EXPECT_EQ(identity.algorithm, PadesAlgorithm::rsaPkcs1Sha256);
  EXPECT_EQ(identity.source, SigningIdentitySource::importedFile);
  EXPECT_TRUE(QRegularExpression("^[0-9A-F]{64}$").match(identity.id).hasMatch());
  EXPECT_EQ(identity.id, SigningIdentityStore::fingerprint(identity.certificateDER));
  // The chain runs from the issuer up, whatever order the file keeps it in.
  ASSERT_EQ(identity.chainDER.size(), 2);
  // The chain holds DER bytes, so middle.crt is converted before the two are compared byte for
  // byte.
  const QString der = folder->filePath("middle.der");
  signtest::run("openssl",
                {"x509", "-in", folder->filePath("middle.crt"), "-outform", "DER", "-out", der});
  EXPECT_EQ(identity.chainDER.first(), signtest::readFile(der));
  ASSERT_TRUE(identity.expires);
  // daysTo counts date changes, not full 24-hour spans, so a midnight between making the
  // certificate and this line lowers the result from 30 to 29.
  const qint64 days = QDateTime::currentDateTimeUtc().daysTo(*identity.expires);
  EXPECT_TRUE(days >= 29 && days <= 30) << days;
}

TEST_F(IdentityFiles, EcLegacyAndTripleDesFilesOpenAndNameTheirAlgorithm) {
  const struct {
    const char* name;
    Encryption encryption;
    PadesAlgorithm algorithm;
  } cases[] = {{"ec", Encryption::modern, PadesAlgorithm::ecdsaSha256},
               {"rsa", Encryption::legacyRc2, PadesAlgorithm::rsaPkcs1Sha256},
               {"ec", Encryption::tripleDes, PadesAlgorithm::ecdsaSha256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<SigningIdentity> identities =
        SigningIdentityStore::importPKCS12(p12(c.name, c.encryption), "clave");
    ASSERT_EQ(identities.size(), 1);
    EXPECT_EQ(identities.first().algorithm, c.algorithm);
    // A non-empty signature shows that the private key came out of the file usable, not just the
    // certificate.
    EXPECT_FALSE(identities.first().sign("mensaje").isEmpty());
  }
}

TEST_F(IdentityFiles, WrongPassphraseUnreadableFileAndUnusableKeysAreTheirOwnErrors) {
  const QByteArray legacy = p12("rsa", Encryption::legacyRc2);
  EXPECT_EQ(importFailure(legacy, "otra").kind(), SigningIdentityError::Kind::badPassphrase);
  // An empty passphrase is reported like any other wrong one.
  EXPECT_EQ(importFailure(p12("ec"), "").kind(), SigningIdentityError::Kind::badPassphrase);
  // Without an integrity code, only the parts that do not decrypt tell.
  const QString unchecked = folder->filePath("nomac.p12");
  signtest::run("openssl",
                {"pkcs12", "-export", "-nomac", "-inkey", folder->filePath("ec.key"), "-in",
                 folder->filePath("ec.crt"), "-out", unchecked, "-passout", "pass:clave"});
  EXPECT_EQ(importFailure(signtest::readFile(unchecked), "otra").kind(),
            SigningIdentityError::Kind::badPassphrase);
  // The same file opens with the right passphrase, so the failure above comes from the passphrase
  // and not from the absent integrity code.
  EXPECT_EQ(SigningIdentityStore::importPKCS12(signtest::readFile(unchecked), "clave").size(), 1);

  // Bytes that are not PKCS#12 at all must not be blamed on the passphrase.
  const SigningIdentityError garbage = importFailure("not a pkcs12 file", "clave");
  EXPECT_EQ(garbage.kind(), SigningIdentityError::Kind::keychain);
  EXPECT_EQ(garbage.text(), L("certSign.error.importFailed"));

  // A key no signature here can use, and a file of certificates without keys.
  EXPECT_EQ(importFailure(p12("ed"), "clave").kind(), SigningIdentityError::Kind::noIdentityInFile);
  const QString certificatesOnly = folder->filePath("only.p12");
  signtest::run("openssl", {"pkcs12", "-export", "-nokeys", "-in", folder->filePath("rsa.crt"),
                            "-out", certificatesOnly, "-passout", "pass:clave"});
  EXPECT_EQ(importFailure(signtest::readFile(certificatesOnly), "clave").kind(),
            SigningIdentityError::Kind::noIdentityInFile);
}

TEST_F(IdentityFiles, ACertificateWithoutNamesShowsTheUnknownSubjectAndItsFirstIssuerPart) {
  const QList<SigningIdentity> identities =
      SigningIdentityStore::importPKCS12(p12("nameless"), "clave");
  ASSERT_EQ(identities.size(), 1);
  EXPECT_EQ(identities.first().subject, L("certSign.unknownSubject"));
  // The issuer has no common name: its first component names it.
  EXPECT_EQ(identities.first().issuer, "ES");
}

TEST(SigningIdentityValues, EqualityIsFingerprintAndSource) {
  SigningIdentity remembered;
  remembered.id = "AB";
  remembered.source = SigningIdentitySource::appKeychain;
  SigningIdentity own = remembered;
  own.source = SigningIdentitySource::loginKeychain;
  SigningIdentity renamed = remembered;
  // The subject now differs while id and source stay equal, so the two must still compare equal.
  renamed.subject = "otro";
  EXPECT_NE(remembered, own);
  EXPECT_EQ(remembered, renamed);
}

TEST(SigningIdentityValues, ErrorTextsCarryTheirDetails) {
  const QString keychain =
      SigningIdentityError::keychain(-25300, L("certSign.error.noPrivateKey")).errorDescription();
  EXPECT_TRUE(keychain.startsWith(L("certSign.error.noPrivateKey")));
  EXPECT_TRUE(keychain.contains("-25300"));
  const QString failed =
      SigningIdentityError::signatureFailed("tarjeta retirada").errorDescription();
  EXPECT_EQ(failed, L("certSign.error.signatureFailed", QString("tarjeta retirada")));
  // Needed beside the comparison above: if the translated text dropped its argument, both sides
  // there would still match.
  EXPECT_TRUE(failed.contains("tarjeta retirada"));
  EXPECT_NE(failed, "tarjeta retirada");
  EXPECT_EQ(tessary::signingIdentitySourceFromRaw("appKeychain"),
            SigningIdentitySource::appKeychain);
  // Raw names are matched with regard to case, and an unknown one gives no value instead of a
  // default.
  EXPECT_EQ(tessary::signingIdentitySourceFromRaw("AppKeychain"), std::nullopt);
  // A default-constructed identity has no key, so sign must throw; ADD_FAILURE is reached only if
  // it returns.
  SigningIdentity keyless;
  try {
    keyless.sign("x");
    ADD_FAILURE();
  } catch (const SigningIdentityError& error) {
    EXPECT_EQ(error.kind(), SigningIdentityError::Kind::keychain);
    EXPECT_EQ(error.status(), 0);
  }
}

}  // namespace

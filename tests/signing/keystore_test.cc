// The stores outside the program: the user's NSS database, read-only, and remembered files in
// a real Secret Service (the test command starts a private gnome-keyring for this program).
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>

#include "Localization/L10n.h"
#include "Signing/CertificateSigner.h"
#include "Signing/SigningIdentityStore.h"
#include "Signing/UserKeyStores.h"
#include "signing_support.h"

namespace {

using signtest::Encryption;
using signtest::KeyKind;
using tessary::CertificateSigner;
using tessary::L;
using tessary::PadesAlgorithm;
using tessary::SigningIdentity;
using tessary::SigningIdentityError;
using tessary::SigningIdentitySource;
using tessary::SigningIdentityStore;
namespace keystores = tessary::keystores;

// What a bus address that leads nowhere does to a child program: no keyring at all.
const QStringList noKeyring{"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"};

// Reads the owned fingerprints straight from the settings, not through the store, so a test sees
// what was really recorded. sync() is needed because the helper process also writes these
// settings: it reloads what another process changed. A missing key gives an empty list.
QStringList owned() {
  QSettings settings(QStringLiteral("Tessary"), QStringLiteral("Tessary"));
  settings.sync();
  return settings.value("certSign.ownedFingerprints").toStringList();
}

// Goes through availableIdentities(), so it finds what a user would be offered, from the database
// and the keyring alike. It stops at the first match and cannot reveal a duplicate; a test that
// cares about duplicates must count them itself.
std::optional<SigningIdentity> listed(const QString& id) {
  for (const SigningIdentity& identity : SigningIdentityStore::availableIdentities())
    if (identity.id == id) return identity;
  return std::nullopt;
}

// The tests share one folder, one NSS database, one settings file and one keyring, so each must
// remove whatever it remembers: some expect the keyring to be empty. "rsa" and "ec" are imported
// into the database, while "kept" and "second" exist as files alone and can therefore be
// remembered by persist().
class Keystores : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    const QString path = folder->path();
    // The root comes first because the "rsa" certificate names it as its issuer.
    signtest::makeCertificate(path, "root", KeyKind::rsa, "/CN=Raíz", {}, 0, true);
    signtest::makeCertificate(path, "rsa", KeyKind::rsa, "/CN=Ana Núñez", "root");
    signtest::makeCertificate(path, "ec", KeyKind::ec, "/CN=Eva EC");
    signtest::makeCertificate(path, "kept", KeyKind::ec, "/CN=Ramón Recordado");
    signtest::makeCertificate(path, "second", KeyKind::rsa, "/CN=Segunda");
    // The user's own database, as browsers keep it, with two identities and an authority.
    const QString database = QDir::homePath() + "/.pki/nssdb";
    // certutil creates the database files but not the folder they go in. The home is the temporary
    // one that the tests' main sets before anything runs.
    QDir().mkpath(database);
    signtest::run("certutil", {"-N", "-d", "sql:" + database, "--empty-password"});
    for (const char* name : {"rsa", "ec"}) {
      // Ana's file carries the root along, which is how the database comes to hold the authority
      // that her chain is later built from. Eva's has no chain.
      const QStringList chain = QString(name) == "rsa" ? QStringList{"root"} : QStringList{};
      signtest::makePkcs12(path, name, "clave", Encryption::modern, chain);
      // -W gives the passphrase of the file and -K that of the database, so pk12util has nothing
      // to prompt for.
      signtest::run("pk12util", {"-i", path + "/" + name + ".p12", "-d", "sql:" + database, "-W",
                                 "clave", "-K", ""});
    }
  }
  static void TearDownTestSuite() { delete folder; }

  // Each call writes NAME.p12 again, at the same path whatever the passphrase. A test that needs
  // the exact bytes later must read them before the next call for that name, including one made
  // through imported().
  static QString p12Path(const QString& name, const QString& passphrase = "clave") {
    signtest::makePkcs12(folder->path(), name, passphrase);
    return folder->filePath(name + ".p12");
  }
  // Parses a freshly written file and stores nothing. The id follows the certificate, not the
  // file, so "second" under "uno" and under "dos" gives the same id.
  static SigningIdentity imported(const QString& name, const QString& passphrase = "clave") {
    return SigningIdentityStore::importPKCS12(signtest::readFile(p12Path(name, passphrase)),
                                              passphrase)
        .first();
  }
  // The helper program: its exit code, with what it printed in `output`.
  static int helper(const QStringList& arguments, QByteArray* output,
                    const QStringList& environment = {}) {
    return signtest::runStatus(KEYRING_HELPER, arguments, output, environment);
  }
  static QString pdfPath() {
    const QString path = folder->filePath("in.pdf");
    QFile file(path);
    // The existence check comes first because opening with WriteOnly would truncate a document
    // that an earlier test already wrote. The file is closed, and so flushed, when the function
    // returns, before the helper reads it.
    if (!file.exists() && file.open(QIODevice::WriteOnly))
      file.write(signtest::onePagePdf().view().toByteArray());
    return path;
  }

  // Static because GoogleTest builds a new fixture object for each test. Deleting it after the
  // last test removes the folder with its keys.
  static inline QTemporaryDir* folder = nullptr;
};

TEST_F(Keystores, TheUsersOwnIdentitiesAreListedWithTheirChainAndSign) {
  const SigningIdentity ana = imported("rsa");
  const SigningIdentity eva = imported("ec");
  const std::optional<SigningIdentity> own = listed(ana.id);
  ASSERT_TRUE(own);
  // loginKeychain marks an identity from the NSS database; one that came from the keyring is
  // marked appKeychain.
  EXPECT_EQ(own->source, SigningIdentitySource::loginKeychain);
  EXPECT_EQ(own->subject, "Ana Núñez");
  EXPECT_EQ(own->algorithm, PadesAlgorithm::rsaPkcs1Sha256);
  // A size of 1 also shows that the chain leaves out Ana's own certificate: it holds the root and
  // nothing else.
  ASSERT_EQ(own->chainDER.size(), 1) << "the authority the database holds";
  ASSERT_TRUE(listed(eva.id));
  EXPECT_EQ(listed(eva.id)->algorithm, PadesAlgorithm::ecdsaSha256);
  EXPECT_TRUE(SigningIdentityStore::keychainIdentityFingerprints().contains(ana.id));

  // These identities were found by listing, so signing works from the database's keys with no file
  // or passphrase given.
  for (const SigningIdentity& identity : {*own, *listed(eva.id)}) {
    const auto reports =
        signtest::pdfsig(CertificateSigner::sign(signtest::onePagePdf(), identity));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(signtest::valid(reports[0])) << reports[0];
  }
}

TEST_F(Keystores, RememberingWhatTheDatabaseHoldsStoresNothing) {
  const SigningIdentity ana = imported("rsa");
  // persist() returns without an error here, since an identity the database already holds needs no
  // copy.
  SigningIdentityStore::persist(ana, signtest::readFile(p12Path("rsa")), "clave");
  EXPECT_FALSE(keystores::rememberedFile(ana.id));
  EXPECT_FALSE(owned().contains(ana.id));
  EXPECT_EQ(listed(ana.id)->source, SigningIdentitySource::loginKeychain);
  EXPECT_TRUE(keystores::rememberedFingerprints().isEmpty()) << "an import keeps nothing";

  // Kept in both places, it is listed once, as the user's own.
  ASSERT_FALSE(keystores::storeRemembered(ana.id, "Tessary — Ana Núñez",
                                          {signtest::readFile(p12Path("rsa")), "clave"}));
  // storeRemembered() wrote to the keyring directly, giving a state that persist() would not have
  // created for this identity. The count is needed because listed() would hide a second entry.
  const auto all = SigningIdentityStore::availableIdentities();
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [&](const SigningIdentity& identity) { return identity.id == ana.id; }),
            1);
  EXPECT_EQ(listed(ana.id)->source, SigningIdentitySource::loginKeychain);
  // storeRemembered() and deleteRemembered() return something true on failure, so false means
  // success. The item is deleted directly because it was never recorded as owned and forget()
  // would leave it in place for later tests.
  EXPECT_FALSE(keystores::deleteRemembered(ana.id));
}

TEST_F(Keystores, RememberedInOneRunItSignsInTheNextAndIsForgotten) {
  QByteArray output;
  const QString signedPath = folder->filePath("first.pdf");
  ASSERT_EQ(helper({"sign", p12Path("kept"), "clave", "1", pdfPath(), signedPath}, &output), 0)
      << output.toStdString();
  EXPECT_FALSE(output.contains("note:")) << output.toStdString();
  // The helper prints a note, if there is one, and then the id. With the note ruled out just
  // above, the trimmed output is the id alone.
  const QString id = QString::fromUtf8(output.trimmed());

  // This process is the restarted program: the identity is there without its file.
  const std::optional<SigningIdentity> remembered = listed(id);
  ASSERT_TRUE(remembered);
  EXPECT_EQ(remembered->source, SigningIdentitySource::appKeychain);
  EXPECT_EQ(remembered->subject, "Ramón Recordado");
  EXPECT_TRUE(owned().contains(id));
  const auto reports =
      signtest::pdfsig(CertificateSigner::sign(signtest::onePagePdf(), *remembered));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(signtest::valid(reports[0])) << reports[0];

  // Forgetting has to undo three things, checked in turn: the listing, the keyring item and the
  // owned entry.
  EXPECT_TRUE(SigningIdentityStore::forget(*remembered));
  EXPECT_FALSE(listed(id));
  EXPECT_FALSE(keystores::rememberedFile(id));
  EXPECT_FALSE(owned().contains(id));
  EXPECT_FALSE(SigningIdentityStore::forget(*remembered)) << "nothing left to forget";
}

TEST_F(Keystores, ARefusedForgetKeepsTheIdentityOwnedStoredAndSaysSo) {
  const SigningIdentity kept = imported("kept");
  SigningIdentityStore::persist(kept, signtest::readFile(p12Path("kept")), "clave");
  ASSERT_TRUE(owned().contains(kept.id));

  QByteArray output;
  // The dead bus address applies to the child alone, so this process can still ask the real
  // keyring what is left. The exit code 2 comes from the SigningIdentityError that forget()
  // throws, as opposed to the false it returns for an identity that is not owned.
  EXPECT_EQ(helper({"forget", kept.id}, &output, noKeyring), 2);
  EXPECT_TRUE(output.startsWith(L("certSign.error.forgetFailed").toUtf8())) << output.toStdString();
  // The owned entry must outlive a failed deletion. If it were dropped first, a later forget()
  // would answer "not owned" and the key would stay in the keyring.
  EXPECT_TRUE(owned().contains(kept.id));
  EXPECT_TRUE(keystores::rememberedFile(kept.id));
  EXPECT_EQ(listed(kept.id)->source, SigningIdentitySource::appKeychain);

  // Once the keyring answers again, the same identity can be forgotten.
  EXPECT_TRUE(SigningIdentityStore::forget(kept));
  EXPECT_FALSE(keystores::rememberedFile(kept.id));
}

TEST_F(Keystores, WithoutAKeyringAFileStillSignsWithTheNoteThatItWasNotKept) {
  QByteArray output;
  const QString signedPath = folder->filePath("unkept.pdf");
  // Failing to remember is not fatal: the helper catches that error by itself, prints it as a note
  // and goes on to sign, hence 0 and not 2.
  ASSERT_EQ(
      helper({"sign", p12Path("second"), "clave", "1", pdfPath(), signedPath}, &output, noKeyring),
      0)
      << output.toStdString();
  // Looks for the note inside the output because the fingerprint is printed after it.
  EXPECT_TRUE(output.contains(("note: " + L("certSign.error.persistFailed")).toUtf8()))
      << output.toStdString();
  const auto reports =
      signtest::pdfsig(tessary::EngineBytes::fromByteArray(signtest::readFile(signedPath)));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(signtest::valid(reports[0])) << reports[0];
  // The import serves to get the id. A failed persist() must not leave an owned entry for an item
  // that does not exist.
  EXPECT_FALSE(owned().contains(imported("second").id));
}

TEST_F(Keystores, AWrongPassphraseGivesItsErrorAndNoFile) {
  QByteArray output;
  const QString signedPath = folder->filePath("refused.pdf");
  // The file was made with "clave". The import throws before the helper reaches persist() or opens
  // the output, so nothing is remembered and no PDF appears, although remembering was asked for.
  EXPECT_EQ(helper({"sign", p12Path("kept"), "otra", "1", pdfPath(), signedPath}, &output), 2);
  EXPECT_EQ(output.trimmed(), L("certSign.error.badPassphrase").toUtf8());
  EXPECT_FALSE(QFile::exists(signedPath));
  // Holds only if the tests before this one removed what they stored.
  EXPECT_TRUE(keystores::rememberedFingerprints().isEmpty());
}

TEST_F(Keystores, RememberingTwiceKeepsOneItemWithTheNewestFileAndTheOwnedSetSorted) {
  const SigningIdentity first = imported("second", "uno");
  SigningIdentityStore::persist(first, signtest::readFile(p12Path("second", "uno")), "uno");
  // The bytes are kept in a variable because the imported() call on the next line writes the file
  // again.
  const QByteArray newer = signtest::readFile(p12Path("second", "dos"));
  SigningIdentityStore::persist(imported("second", "dos"), newer, "dos");
  EXPECT_EQ(keystores::rememberedFingerprints().count(first.id), 1);
  const auto file = keystores::rememberedFile(first.id);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->passphrase, "dos");
  EXPECT_EQ(file->pkcs12, newer);

  const SigningIdentity kept = imported("kept");
  SigningIdentityStore::persist(kept, signtest::readFile(p12Path("kept")), "clave");
  // "kept" was added so that the set has at least two entries; with one, any order would count as
  // sorted.
  const QStringList set = owned();
  QStringList sorted = set;
  sorted.sort();
  EXPECT_EQ(set, sorted);
  EXPECT_TRUE(set.contains(first.id) && set.contains(kept.id));
  EXPECT_TRUE(SigningIdentityStore::forget(first));
  EXPECT_TRUE(SigningIdentityStore::forget(kept));
}

TEST_F(Keystores, AnItemThatNoLongerOpensIsLeftOutAndAnUnownedOneIsNotForgotten) {
  const SigningIdentity second = imported("second");
  // The file opens with "clave" but is stored with "otra", so the item is in the keyring and
  // cannot be used. Listing must skip it without failing.
  ASSERT_FALSE(keystores::storeRemembered(second.id, "Tessary — Segunda",
                                          {signtest::readFile(p12Path("second")), "otra"}));
  EXPECT_FALSE(listed(second.id));
  // Stored by no remembering of ours: not owned, so forgetting leaves it alone.
  EXPECT_FALSE(SigningIdentityStore::forget(second));
  EXPECT_TRUE(keystores::rememberedFile(second.id));
  EXPECT_FALSE(keystores::deleteRemembered(second.id));
  EXPECT_FALSE(keystores::deleteRemembered(second.id)) << "no item counts as deleted";
}

TEST(RememberedContents, TheFileAndPassphraseComeBackAsStoredAndOtherBytesDoNot) {
  // The explicit length matters: the third byte is zero, and without the 4 QByteArray would stop
  // after two bytes. The passphrase has a non-ASCII letter to show that it survives the encoding.
  const keystores::RememberedFile file{QByteArray("\x30\x82\x00\xff", 4), "contraseña"};
  const auto decoded = keystores::decodeRemembered(keystores::encodeRemembered(file));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pkcs12, file.pkcs12);
  EXPECT_EQ(decoded->passphrase, file.passphrase);
  EXPECT_FALSE(keystores::decodeRemembered("garbage"));
}

}  // namespace

// The certificate signing window, worked as a user would: a PDF and a PKCS#12 file made with the
// openssl command, the passphrase typed, the button pressed; the signed copy judged by pdfsig.
// The keyring tab is driven through identities read from such files and a store that can refuse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Signing/SigningIdentityStore.h"
#include "Tools/FormPieces.h"
#include "Tools/Forms/PasswordForms.h"
#include "Tools/ToolChrome.h"
#include "Window/CertificateSignWindow.h"
#include "Window/Scenes.h"
#include "document/model_support.h"
#include "signing/signing_support.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace {

using tessary::CertificateSignWindow;
using tessary::L;
using tessary::SigningIdentity;
using tessary::SigningIdentityError;
using tessary::SigningIdentitySource;
using tessary::SigningIdentityStore;
using Kind = tessary::ToolRunState::Kind;
using Source = CertificateSignWindow::IdentitySource;

// Runs a command that must succeed.
void must(const QString& program, const QStringList& arguments, const QString& path = {}) {
  const doctest::Outside outside = doctest::runOutside(program, arguments, path);
  ASSERT_EQ(outside.exitCode, 0) << program.toStdString() << ": " << outside.output.toStdString();
}

// Key kinds and the PKCS#12 files the openssl command makes of them.
struct Bundle {
  const char* name;
  QStringList keyArguments;
  bool legacy;
};

// A self-signed certificate for "Ana Tester" and its key, in a PKCS#12 file under "secret".
QString makeBundle(const QDir& dir, const Bundle& bundle, const QString& days = "30") {
  const QString key = dir.filePath(QString::fromLatin1(bundle.name) + ".key");
  const QString cert = dir.filePath(QString::fromLatin1(bundle.name) + ".crt");
  const QString p12 = dir.filePath(QString::fromLatin1(bundle.name) + ".p12");
  QStringList request{
      "req",     "-x509", "-nodes", "-days", days, "-subj", "/CN=Ana Tester/O=Tessary Tests",
      "-keyout", key,     "-out",   cert};
  request += bundle.keyArguments;
  must("openssl", request);
  QStringList pack{"pkcs12", "-export", "-inkey", key,   "-in",      cert,
                   "-out",   p12,       "-name",  "Ana", "-passout", "pass:secret"};
  if (bundle.legacy) pack << "-legacy";
  must("openssl", pack);
  return p12;
}

const Bundle rsa{"rsa", {"-newkey", "rsa:2048"}, false};
const Bundle ec{"ec", {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1"}, false};
const Bundle legacyRsa{"legacy", {"-newkey", "rsa:2048"}, true};

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CertificateSignTest : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
    window.show();
  }
  void TearDown() override {
    CertificateSignWindow::setStoreCalls(std::nullopt);
    tessary::AppPreferences::shared().setLanguageOverride(std::nullopt);
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }

  static void click(QWidget* widget) {
    ASSERT_TRUE(widget);
    ASSERT_TRUE(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  // Chooses `path` as the PDF, in place of the one chosen before.
  void choosePdf(const QString& path) {
    if (window.fileRow()) click(window.fileRow()->removeButton());
    pickedFiles = {path};
    click(window.dropZone());
  }
  void chooseP12(const QString& path) {
    pickedFiles = {path};
    click(window.pickP12Button());
  }
  // Presses the sign button from the keyboard and lets the run end; the save panel answers
  // `saveAs`.
  void sign(std::optional<QString> saveAs) {
    saveAnswer = [saveAs](const QString&) { return saveAs; };
    window.signButton()->setFocus();
    QTest::keyClick(window.signButton(), Qt::Key_Return);
    doctest::settle();
  }
  // What pdfsig says of a file's signatures.
  static QString pdfsig(const QString& path) {
    return doctest::runOutside(QStringLiteral("pdfsig"), {"%1"}, path).output;
  }
  QString writePdf(const QString& name) { return write(name, fixture::pages_pdf(2)); }
  QStringList filesInFolder() const {
    return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
  }

  CertificateSignWindow window;
};

TEST_F(CertificateSignTest, TheButtonWaitsForAPdfAndACompleteIdentity) {
  // A fresh window: the file source, nothing chosen, nothing to sign; no scan result yet.
  EXPECT_EQ(window.source(), Source::file);
  EXPECT_TRUE(window.dropZone()->isVisible());
  EXPECT_FALSE(window.fileRow());
  EXPECT_TRUE(window.signButton()->isDisabledByCaller());
  EXPECT_EQ(window.sourceChoice()->selected(), 0);
  EXPECT_TRUE(window.passphraseField()->isVisible());
  EXPECT_FALSE(window.scanButton()->isVisible());

  const QString pdf = writePdf("contract.pdf");
  choosePdf(pdf);
  ASSERT_TRUE(window.fileRow());
  EXPECT_FALSE(window.dropZone()->isVisible());
  EXPECT_TRUE(window.signButton()->isDisabledByCaller()) << "no certificate yet";

  chooseP12(folder.filePath("someone.p12"));
  EXPECT_EQ(window.p12NameLabel()->accessibleName(), QStringLiteral("someone.p12"));
  EXPECT_TRUE(window.signButton()->isDisabledByCaller()) << "no passphrase yet";
  // A passphrase of one space is a passphrase.
  QTest::keyClicks(window.passphraseField(), QStringLiteral(" "));
  EXPECT_FALSE(window.signButton()->isDisabledByCaller());
  // Return in the passphrase field starts nothing.
  QTest::keyClick(window.passphraseField(), Qt::Key_Return);
  EXPECT_EQ(window.state().kind(), Kind::idle);

  // The keyring source: nothing chosen there, so nothing to sign; the file's inputs wait.
  click(window.sourceChoice()->segment(1));
  EXPECT_EQ(window.source(), Source::keychain);
  EXPECT_FALSE(window.passphraseField()->isVisible());
  EXPECT_TRUE(window.scanButton()->isVisible());
  EXPECT_FALSE(window.foundCountLabel()->isVisible());
  EXPECT_FALSE(window.identityPicker()->isVisible());
  EXPECT_FALSE(window.noIdentitiesLabel()->isVisible()) << "nothing below the scan row at first";
  EXPECT_TRUE(window.signButton()->isDisabledByCaller());
  click(window.sourceChoice()->segment(0));
  EXPECT_EQ(window.passphrase(), QStringLiteral(" "));
  EXPECT_FALSE(window.signButton()->isDisabledByCaller());

  // Removing the PDF leaves nothing to sign.
  click(window.fileRow()->removeButton());
  EXPECT_FALSE(window.pdfPath());
  EXPECT_TRUE(window.dropZone()->isVisible());
  EXPECT_TRUE(window.signButton()->isDisabledByCaller());

  // Every control the keyboard reaches has a name a screen reader can say.
  choosePdf(pdf);
  for (Source source : {Source::file, Source::keychain}) {
    window.setSource(source);
    for (QWidget* control : window.findChildren<QWidget*>()) {
      if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&window)) continue;
      const auto* button = qobject_cast<QAbstractButton*>(control);
      const QString name = control->accessibleName().isEmpty() && button
                               ? button->text()
                               : control->accessibleName();
      EXPECT_FALSE(name.isEmpty()) << control->metaObject()->className();
    }
  }
}

TEST_F(CertificateSignTest, EachKindOfPkcs12FileGivesASignatureThatPdfsigCallsValid) {
  const QDir dir(folder.path());
  for (const Bundle& bundle : {rsa, ec, legacyRsa}) {
    SCOPED_TRACE(bundle.name);
    const QString p12 = makeBundle(dir, bundle);
    const QString pdf = writePdf(QStringLiteral("offer.v2.pdf"));
    const QByteArray original = readFile(pdf);
    choosePdf(pdf);
    chooseP12(p12);
    QTest::keyClicks(window.passphraseField(), QStringLiteral("secret"));
    QTest::keyClicks(window.reasonField(), QStringLiteral("Approved"));
    window.locationField()->clear();
    QTest::keyClicks(window.locationField(), QStringLiteral("Lyon"));

    const QString out = folder.filePath(QStringLiteral("signed-%1.pdf").arg(bundle.name));
    sign(out);
    // The suggested name loses only the last extension.
    EXPECT_EQ(savePanels.last(), QStringLiteral("offer.v2") + L("suffix.signed") + ".pdf");
    ASSERT_EQ(window.state().kind(), Kind::success) << window.state().text().toStdString();
    EXPECT_EQ(window.state().text(),
              L("certSign.success", QStringLiteral("signed-%1.pdf").arg(bundle.name)));
    EXPECT_EQ(window.banner()->state(), window.state());
    // Her certificate issued itself: her name once, not twice.
    const QString label = L("certSign.identitySelfSigned", "Ana Tester");
    EXPECT_EQ(window.signedWith(), label);
    EXPECT_TRUE(window.signedWithLabel()->isVisible());
    EXPECT_EQ(window.signedWithLabel()->text(), L("certSign.signedWith", label));

    const QString verdict = pdfsig(out);
    EXPECT_TRUE(verdict.contains("Signature is Valid")) << verdict.toStdString();
    EXPECT_TRUE(verdict.contains("Ana Tester")) << verdict.toStdString();
    // An incremental update: the original bytes come first, unchanged; the input is untouched.
    EXPECT_TRUE(readFile(out).startsWith(original));
    EXPECT_EQ(readFile(pdf), original);
    // The passphrase was for that run alone.
    EXPECT_TRUE(window.passphrase().isEmpty());
    EXPECT_TRUE(window.passphraseField()->text().isEmpty());
    EXPECT_TRUE(window.signButton()->isDisabledByCaller());
  }
}

TEST_F(CertificateSignTest, AChainOverSixteenKibibytesGoesThroughTheRetryFromTheWindow) {
  // Two authorities whose certificates carry 9 KB of comment each, over the signer's key.
  const QString dir = folder.path();
  signtest::makeCertificate(dir, "bigRoot", signtest::KeyKind::rsa, "/CN=Big Root", {}, 9000, true);
  signtest::makeCertificate(dir, "bigMiddle", signtest::KeyKind::rsa, "/CN=Big Middle", "bigRoot",
                            9000, true);
  signtest::makeCertificate(dir, "chained", signtest::KeyKind::ec, "/CN=Ana Tester", "bigMiddle");
  const QByteArray p12 = signtest::makePkcs12(
      dir, "chained", "secret", signtest::Encryption::modern, {"bigRoot", "bigMiddle"});
  QFile file(folder.filePath(QStringLiteral("chained.p12")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(p12);
  file.close();

  choosePdf(writePdf(QStringLiteral("contract.pdf")));
  chooseP12(file.fileName());
  QTest::keyClicks(window.passphraseField(), QStringLiteral("secret"));
  const QString out = folder.filePath(QStringLiteral("chained-signed.pdf"));
  sign(out);
  ASSERT_EQ(window.state().kind(), Kind::success) << window.state().text().toStdString();
  const QString verdict = pdfsig(out);
  EXPECT_TRUE(verdict.contains("Signature is Valid")) << verdict.toStdString();
  // The signature holds the whole chain: more room than the first reservation of 16 KiB.
  auto value = signtest::lastSignature(signtest::bytesOf(readFile(out).toStdString()));
  EXPECT_GT(value.value.getKey("/Contents").getStringValue().size(), 16384u);
}

TEST_F(CertificateSignTest, AWrongPassphraseSaysSoAndWritesNothing) {
  const QString p12 = makeBundle(QDir(folder.path()), rsa);
  choosePdf(writePdf("contract.pdf"));
  chooseP12(p12);
  QTest::keyClicks(window.passphraseField(), QStringLiteral("not the one"));
  const QStringList before = filesInFolder();
  sign(folder.filePath("never.pdf"));

  EXPECT_EQ(window.state(), tessary::ToolRunState::failure(
                                SigningIdentityError::badPassphrase().errorDescription()));
  EXPECT_EQ(window.banner()->state(), window.state());
  EXPECT_TRUE(savePanels.isEmpty());
  EXPECT_EQ(filesInFolder(), before);
  EXPECT_FALSE(window.signedWith());
  EXPECT_FALSE(window.signedWithLabel()->isVisible());
  // Typed again, it signs.
  QTest::keyClicks(window.passphraseField(), QStringLiteral("secret"));
  sign(std::nullopt);
  // A cancelled save panel: back to idle, nothing said, nothing written.
  EXPECT_EQ(savePanels.size(), 1);
  EXPECT_EQ(window.state().kind(), Kind::idle);
  EXPECT_FALSE(window.banner()->textLabel()->isVisible());
  EXPECT_FALSE(window.signedWithLabel()->isVisible());
  EXPECT_EQ(filesInFolder(), before);
}

TEST_F(CertificateSignTest, RememberingThatTheKeyringRefusesStillSignsAndSaysSo) {
  const QString p12 = makeBundle(QDir(folder.path()), ec);
  QByteArray keptBytes;
  QString keptPassphrase;
  bool refuse = true;
  CertificateSignWindow::StoreCalls calls;
  calls.persist = [&](const SigningIdentity&, const QByteArray& bytes, const QString& passphrase) {
    if (refuse) throw SigningIdentityError::keychain(-1, L("certSign.error.persistFailed"));
    keptBytes = bytes;
    keptPassphrase = passphrase;
  };
  CertificateSignWindow::setStoreCalls(calls);
  // A fixed output folder: no panel, and the name actually written, counter included.
  tessary::AppPreferences& preferences = tessary::AppPreferences::shared();
  preferences.setOutputFolder(folder.path());
  preferences.setOutputMode(tessary::AppPreferences::OutputMode::fixedFolder);
  write("contract" + L("suffix.signed") + ".pdf", "taken");

  choosePdf(writePdf("contract.pdf"));
  chooseP12(p12);
  click(window.rememberToggle());
  EXPECT_TRUE(window.rememberIdentity());
  QTest::keyClicks(window.passphraseField(), QStringLiteral("secret"));
  sign(std::nullopt);
  EXPECT_TRUE(savePanels.isEmpty());
  const QString written = "contract" + L("suffix.signed") + " (2).pdf";
  EXPECT_EQ(window.state(), tessary::ToolRunState::success(L("certSign.success", written) + "\n" +
                                                           L("certSign.error.persistFailed")));
  EXPECT_TRUE(pdfsig(folder.filePath(written)).contains("Signature is Valid"));

  // A keyring that takes it gets the file's own bytes and the passphrase typed.
  refuse = false;
  QTest::keyClicks(window.passphraseField(), QStringLiteral("secret"));
  sign(std::nullopt);
  EXPECT_EQ(window.state(), tessary::ToolRunState::success(L(
                                "certSign.success", "contract" + L("suffix.signed") + " (3).pdf")));
  EXPECT_EQ(keptBytes, readFile(p12));
  EXPECT_EQ(keptPassphrase, QStringLiteral("secret"));
}

TEST_F(CertificateSignTest, AFileThatIsNoPkcs12OrAnUnreadablePdfFailsWithItsReason) {
  choosePdf(writePdf("contract.pdf"));
  chooseP12(write("notes.p12", "this is not a certificate"));
  QTest::keyClicks(window.passphraseField(), QStringLiteral("secret"));
  sign(folder.filePath("never.pdf"));
  EXPECT_EQ(window.state().kind(), Kind::failure);
  EXPECT_FALSE(window.state().text().isEmpty());
  EXPECT_TRUE(savePanels.isEmpty());

  const QString p12 = makeBundle(QDir(folder.path()), rsa);
  chooseP12(p12);
  const QString gone = folder.filePath("gone.pdf");
  choosePdf(gone);
  QTest::keyClicks(window.passphraseField(), QStringLiteral("secret"));
  sign(folder.filePath("never.pdf"));
  EXPECT_EQ(window.state(), tessary::ToolRunState::failure(L("files.unreadable", "gone.pdf")));
  EXPECT_TRUE(savePanels.isEmpty());
  EXPECT_FALSE(QFile::exists(folder.filePath("never.pdf")));
}

TEST_F(CertificateSignTest, TheKeyringTabListsSignsAndShowsAForgetThatFailed) {
  const QString p12 = makeBundle(QDir(folder.path()), rsa);
  QList<SigningIdentity> stored = SigningIdentityStore::importPKCS12(readFile(p12), "secret");
  ASSERT_EQ(stored.size(), 1);
  stored[0].source = SigningIdentitySource::appKeychain;
  SigningIdentity theirs = SigningIdentityStore::importPKCS12(
      readFile(makeBundle(QDir(folder.path()), ec)), "secret")[0];
  theirs.source = SigningIdentitySource::loginKeychain;
  theirs.expires = QDateTime::currentDateTimeUtc().addSecs(-60);
  stored.append(theirs);
  bool refuse = true;
  int forgets = 0;
  CertificateSignWindow::StoreCalls calls;
  calls.availableIdentities = [&stored] { return stored; };
  calls.forget = [&](const SigningIdentity& identity) {
    ++forgets;
    if (refuse) throw SigningIdentityError::keychain(-1, L("certSign.error.forgetFailed"));
    stored.removeIf([&](const SigningIdentity& each) { return each == identity; });
    return true;
  };
  CertificateSignWindow::setStoreCalls(calls);

  choosePdf(writePdf("contract.pdf"));
  click(window.sourceChoice()->segment(1));
  click(window.scanButton());
  doctest::settle();
  // The first scan chooses the first identity.
  EXPECT_TRUE(window.didScanKeychain());
  EXPECT_EQ(window.foundCountLabel()->text(), L("certSign.foundIdentities", 2));
  ASSERT_TRUE(window.identityPicker()->isVisible());
  EXPECT_EQ(window.identityPicker()->count(), 3);
  EXPECT_EQ(window.selectedIdentityID(), stored[0].id);
  EXPECT_FALSE(window.expiredWarning()->isVisible());
  EXPECT_TRUE(window.forgetButton()->isVisible()) << "the application's own identity";
  EXPECT_FALSE(window.signButton()->isDisabledByCaller());

  // The user's own identity: expired, still usable, not for forgetting.
  window.identityPicker()->setFocus();
  QTest::keyClick(window.identityPicker(), Qt::Key_Down);
  EXPECT_EQ(window.selectedIdentityID(), theirs.id);
  EXPECT_TRUE(window.expiredWarning()->isVisible());
  EXPECT_FALSE(window.forgetButton()->isVisible());
  EXPECT_FALSE(window.signButton()->isDisabledByCaller());
  const QString out = folder.filePath("keyring.pdf");
  sign(out);
  ASSERT_EQ(window.state().kind(), Kind::success) << window.state().text().toStdString();
  EXPECT_TRUE(pdfsig(out).contains("Signature is Valid"));

  // The "none" entry leaves nothing to sign with; a rescan keeps the choice.
  QTest::keyClick(window.identityPicker(), Qt::Key_Up);
  QTest::keyClick(window.identityPicker(), Qt::Key_Up);
  EXPECT_FALSE(window.selectedIdentityID());
  EXPECT_TRUE(window.signButton()->isDisabledByCaller());
  QTest::keyClick(window.identityPicker(), Qt::Key_Down);
  click(window.scanButton());
  doctest::settle();
  EXPECT_EQ(window.selectedIdentityID(), stored[0].id);

  // A keyring that refuses: the user hears that the key is still stored, and it is still listed.
  answer = [](const tessary::platform::Alert&) { return tessary::platform::AlertAnswer{0, {}}; };
  click(window.forgetButton());
  doctest::settle();
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].informativeText,
            L("certSign.forget.message", CertificateSignWindow::identityLabel(stored[0])));
  EXPECT_EQ(forgets, 1);
  EXPECT_EQ(window.state().kind(), Kind::failure);
  EXPECT_TRUE(window.state().text().startsWith(
      L("certSign.forget.failed", CertificateSignWindow::identityLabel(stored[0]))));
  EXPECT_EQ(window.keychainIdentities().size(), 2);
  EXPECT_EQ(window.selectedIdentityID(), stored[0].id);

  // Cancelled: nothing happens. Confirmed with a keyring that obeys: gone, the next one chosen.
  answer = [](const tessary::platform::Alert&) { return tessary::platform::AlertAnswer{1, {}}; };
  click(window.forgetButton());
  EXPECT_EQ(forgets, 1);
  refuse = false;
  answer = [](const tessary::platform::Alert&) { return tessary::platform::AlertAnswer{0, {}}; };
  const QString forgotten = stored[0].id;
  // From the keyboard: the button goes with the identity, and the focus stays in the section.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.forgetButton()->setFocus();
  QTest::keyClick(window.forgetButton(), Qt::Key_Space);
  doctest::settle();
  EXPECT_TRUE(window.scanButton()->hasFocus());
  EXPECT_EQ(forgets, 2);
  ASSERT_EQ(window.keychainIdentities().size(), 1);
  EXPECT_NE(window.keychainIdentities()[0].id, forgotten);
  EXPECT_EQ(window.selectedIdentityID(), theirs.id);

  // Nothing left: the count and the note, no picker.
  stored.clear();
  click(window.scanButton());
  doctest::settle();
  EXPECT_FALSE(window.identityPicker()->isVisible());
  EXPECT_TRUE(window.noIdentitiesLabel()->isVisible());
  EXPECT_EQ(window.foundCountLabel()->text(), L("certSign.foundIdentities", 0));
}

TEST_F(CertificateSignTest, AnotherLanguageRebuildsTheWindowKeepingEverything) {
  const QString pdf = writePdf("contract.pdf");
  choosePdf(pdf);
  chooseP12(folder.filePath("id.p12"));
  QTest::keyClicks(window.passphraseField(), QStringLiteral("pw"));
  QTest::keyClicks(window.reasonField(), QStringLiteral("Why"));
  click(window.rememberToggle());
  tessary::AppPreferences::shared().setLanguageOverride(QStringLiteral("ar"));
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("ar"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.windowTitle(), L("certSign.title"));
  EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
  ASSERT_TRUE(window.fileRow());
  EXPECT_EQ(window.passphraseField()->text(), QStringLiteral("pw"));
  EXPECT_EQ(window.reasonField()->text(), QStringLiteral("Why"));
  EXPECT_TRUE(window.rememberToggle()->isChecked());
  EXPECT_EQ(window.p12NameLabel()->accessibleName(), QStringLiteral("id.p12"));
  EXPECT_FALSE(window.signButton()->isDisabledByCaller());
}

TEST_F(CertificateSignTest, EscapeOrTheCloseButtonClosesTheWindow) {
  click(window.closeButton());
  EXPECT_FALSE(window.isVisible());
  window.show();
  // From a field as well: the field does not keep the key.
  window.reasonField()->setFocus();
  QTest::keyClick(window.reasonField(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(CertificateSignTest, TheApplicationOpensOneWindow) {
  tessary::Scenes::resetForTests();
  CertificateSignWindow::registerScene();
  QWidget* first = tessary::Scenes::open(CertificateSignWindow::sceneId);
  ASSERT_TRUE(qobject_cast<CertificateSignWindow*>(first));
  EXPECT_EQ(tessary::Scenes::open(CertificateSignWindow::sceneId), first);
  // Its size, within the screen (the test screen is smaller), title bar included.
  EXPECT_EQ(first->size(),
            QSize(900, 700).boundedTo(first->screen()->availableGeometry().size() - QSize(0, 32)));
  first->close();
  tessary::Scenes::resetForTests();
}

}  // namespace

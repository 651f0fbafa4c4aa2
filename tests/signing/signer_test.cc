// Signing whole documents: what pdfsig says of them, the request the identity completes, the
// one retry with more room, and the self-check that keeps a wrong signature out of a document.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>

#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Signing/CertificateSigner.h"
#include "Signing/SigningIdentityStore.h"
#include "signing_support.h"

namespace {

using signtest::Encryption;
using signtest::KeyKind;
using tessary::CertificateSigner;
using tessary::EngineBytes;
using tessary::L;
using tessary::PadesAlgorithm;
using tessary::PadesSignRequest;
using tessary::PadesSignSession;
using tessary::PdfCoreError;
using tessary::SigningIdentity;
using tessary::SigningIdentityError;
using tessary::SigningIdentityStore;
using tessary::SigningKey;

// Counts the signatures a key makes; can refuse with a text of its choosing.
class CountingKey final : public SigningKey {
 public:
  explicit CountingKey(std::shared_ptr<const SigningKey> inner, QString refusal = {})
      : inner_(std::move(inner)), refusal_(std::move(refusal)) {}
  // Answers for the wrapped key, so that replacing an identity's key with this one does not change
  // the algorithm it signs with.
  std::optional<PadesAlgorithm> algorithm() const override { return inner_->algorithm(); }
  QByteArray sign(const QByteArray& message, PadesAlgorithm algorithm) const override {
    // Counted before the refusal, so attempts that were refused show up too.
    ++calls;
    if (!refusal_.isEmpty()) throw SigningIdentityError::signatureFailed(refusal_);
    return inner_->sign(message, algorithm);
  }
  // Mutable because sign() is const.
  mutable std::atomic<int> calls = 0;

 private:
  std::shared_ptr<const SigningKey> inner_;
  QString refusal_;
};

// Certificates are made once for the suite, since generating keys is slow, while the .p12 files
// are built anew by identity(). Nothing here is remembered, so the tests need no keyring and leave
// nothing to clean up.
class Signer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    const QString path = folder->path();
    signtest::makeCertificate(path, "rsa", KeyKind::rsa, "/CN=Ana Núñez/O=Tessary");
    signtest::makeCertificate(path, "other", KeyKind::rsa, "/CN=Otra");
    signtest::makeCertificate(path, "ec", KeyKind::ec, "/CN=Eva EC");
    // Two authorities whose certificates carry 9 KB of comment each: the chain passes 16 KiB.
    signtest::makeCertificate(path, "bigRoot", KeyKind::rsa, "/CN=Raíz grande", {}, 9000, true);
    // Issuers must exist before what they sign: bigRoot, then bigMiddle, then chained. Two
    // comments of 9000 bytes make 18000, already above 16384 before the rest of the certificates
    // is counted.
    signtest::makeCertificate(path, "bigMiddle", KeyKind::rsa, "/CN=Intermedia grande", "bigRoot",
                              9000, true);
    signtest::makeCertificate(path, "chained", KeyKind::ec, "/CN=Con cadena", "bigMiddle");
  }
  static void TearDownTestSuite() { delete folder; }

  // Writes the file again on each call, so the same certificate can be tried under different
  // encryptions. The chain names the authorities to pack into the file; without them the identity
  // has no issuers to embed.
  static SigningIdentity identity(const QString& name, Encryption encryption = Encryption::modern,
                                  const QStringList& chain = {}) {
    const QByteArray file = signtest::makePkcs12(folder->path(), name, "clave", encryption, chain);
    return SigningIdentityStore::importPKCS12(file, "clave").first();
  }

  static inline QTemporaryDir* folder = nullptr;
};

TEST_F(Signer, RsaEcAndLegacyFilesGiveSignaturesPdfsigCallsValid) {
  const struct {
    const char* name;
    Encryption encryption;
  } cases[] = {{"rsa", Encryption::modern},
               {"ec", Encryption::modern},
               {"rsa", Encryption::legacyRc2},
               {"ec", Encryption::tripleDes}};
  const EngineBytes pdf = signtest::onePagePdf();
  // Both kinds of key go through once with modern encryption and once with an older one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EngineBytes signedPdf = CertificateSigner::sign(pdf, identity(c.name, c.encryption));
    // An incremental update: the original bytes come first, unchanged.
    ASSERT_GT(signedPdf.size(), pdf.size());
    EXPECT_EQ(signedPdf.view().first(qsizetype(pdf.size())), pdf.view());
    const auto reports = signtest::pdfsig(signedPdf);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(signtest::valid(reports[0])) << reports[0];
  }
}

TEST_F(Signer, TheIdentityCompletesTheRequestAndAGivenSignerNameStays) {
  const SigningIdentity ana = identity("rsa");
  const SigningIdentity eva = identity("ec");
  // The request deliberately carries Eva's certificate, chain and algorithm. Signing with Ana's
  // RSA key can give a valid result only if these are replaced, while the reason has to pass
  // through untouched.
  PadesSignRequest request;
  request.certificateDER = eva.certificateDER;  // someone else's: replaced by Ana's
  request.chainDER = {eva.certificateDER};
  request.algorithm = PadesAlgorithm::ecdsaSha256;
  request.reason = QStringLiteral("Conforme");
  const EngineBytes pdf = signtest::onePagePdf();

  const EngineBytes byDefault = CertificateSigner::sign(pdf, ana, request);
  auto value = signtest::lastSignature(byDefault);
  // The default name is the common name alone, without the organization that is also in the
  // subject.
  EXPECT_EQ(value.value.getKey("/Name").getUTF8Value(), "Ana Núñez");
  EXPECT_EQ(value.value.getKey("/Reason").getUTF8Value(), "Conforme");
  EXPECT_TRUE(signtest::valid(signtest::pdfsig(byDefault).at(0)));

  request.signerName = QStringLiteral("Ana en nombre de Tessary");
  const EngineBytes named = CertificateSigner::sign(pdf, ana, request);
  EXPECT_EQ(signtest::lastSignature(named).value.getKey("/Name").getUTF8Value(),
            "Ana en nombre de Tessary");
}

TEST_F(Signer, AChainOverSixteenKibGoesThroughTheOneRetry) {
  SigningIdentity chained = identity("chained", Encryption::modern, {"bigRoot", "bigMiddle"});
  qsizetype chainBytes = 0;
  for (const QByteArray& der : chained.chainDER) chainBytes += der.size();
  ASSERT_GT(chainBytes, 16 * 1024);
  auto counting = std::make_shared<CountingKey>(chained.key);
  chained.key = counting;

  const EngineBytes signedPdf = CertificateSigner::sign(signtest::onePagePdf(), chained);
  // The first signature does not fit the default room of 16384 bytes. The retry starts over with
  // more room, so the key has to sign again.
  EXPECT_EQ(counting->calls, 2) << "one signature per attempt";
  auto value = signtest::lastSignature(signedPdf);
  // /Contents must exceed the default room, which shows that the document returned came from the
  // second attempt.
  EXPECT_GT(value.value.getKey("/Contents").getStringValue().size(), 16384u);
  const auto reports = signtest::pdfsig(signedPdf);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(signtest::valid(reports[0])) << reports[0];
}

TEST_F(Signer, RoomRefusedTwiceIsThrownAfterTheOneRetry) {
  SigningIdentity ana = identity("rsa");
  auto counting = std::make_shared<CountingKey>(ana.key);
  ana.key = counting;
  PadesSignRequest request;
  request.contentsSize = 1000;  // out of range: refused at begin, and again at 2000
  try {
    CertificateSigner::sign(signtest::onePagePdf(), ana, request);
    ADD_FAILURE() << "signed";
  } catch (const PdfCoreError& error) {
    // The retry doubles 1000 to 2000, still under the minimum of 2048. Finding 2000 in the message
    // shows that the error thrown is the second one.
    EXPECT_TRUE(error.message().contains("2000")) << error.message().toStdString();
  }
  // Both refusals come before there is anything to sign, so the key is never used. This matters
  // for keys that ask the user each time.
  EXPECT_EQ(counting->calls, 0);
}

TEST_F(Signer, ASignatureThatDoesNotMatchTheCertificateNeverReachesADocument) {
  SigningIdentity ana = identity("rsa");
  // Both keys are RSA, so the algorithm fits and signing itself succeeds; checking the result
  // against Ana's certificate is what exposes the mix-up.
  ana.key = identity("other").key;  // Otra's key behind Ana's certificate
  try {
    CertificateSigner::sign(signtest::onePagePdf(), ana);
    ADD_FAILURE() << "signed";
  } catch (const SigningIdentityError& error) {
    EXPECT_EQ(error.kind(), SigningIdentityError::Kind::signatureMismatch);
  }
}

TEST_F(Signer, AKeysRefusalIsNotRetriedWhateverItsText) {
  SigningIdentity ana = identity("rsa");
  // The text is the name of the engine's field for the room. A retry decided by that text alone
  // would wrongly ask the key a second time.
  auto refusing = std::make_shared<CountingKey>(ana.key, "contents_size");
  ana.key = refusing;
  try {
    CertificateSigner::sign(signtest::onePagePdf(), ana);
    ADD_FAILURE() << "signed";
  } catch (const SigningIdentityError& error) {
    EXPECT_EQ(error.kind(), SigningIdentityError::Kind::signatureFailed);
  }
  EXPECT_EQ(refusing->calls, 1);
}

// Drives the session by hand: construct it, read tbs(), hand over a signature, then finish().
TEST_F(Signer, TheSessionRefusesAnEmptySignatureAndAFinishWithoutOne) {
  const SigningIdentity ana = identity("rsa");
  PadesSignRequest request;
  request.certificateDER = ana.certificateDER;
  PadesSignSession session(signtest::onePagePdf(), request);
  ASSERT_FALSE(session.tbs().isEmpty());
  try {
    session.setSignature({});
    ADD_FAILURE();
  } catch (const PdfCoreError& error) {
    EXPECT_EQ(error.code(), 1);
    EXPECT_EQ(error.message(), L("certSign.error.emptySignature"));
  }
  // The refused empty signature does not count as given, so finishing still fails.
  EXPECT_THROW(session.finish(), PdfCoreError);
}

TEST(SignerRoom, WhichSizesTheEngineRefusesAndHowMuchTheRetryTakes) {
  // 0 is accepted although it is below the minimum, because it asks for the engine's default.
  // Otherwise the range is 2048 to 262144, both ends included.
  EXPECT_FALSE(CertificateSigner::roomOutOfRange(0));
  EXPECT_FALSE(CertificateSigner::roomOutOfRange(2048));
  EXPECT_FALSE(CertificateSigner::roomOutOfRange(262144));
  EXPECT_TRUE(CertificateSigner::roomOutOfRange(2047));
  EXPECT_TRUE(CertificateSigner::roomOutOfRange(262145));
  const struct {
    qsizetype first;
    qsizetype needed;
    qsizetype retry;
  } cases[] = {
      {0, 0, 32768}, {20000, 0, 40000}, {1000, 0, 2000}, {0, 50024, 50024}, {0, 100, 32768}};
  // The retry takes the larger of twice the first size and the size needed, with 0 standing for
  // the default of 16384. So (0, 50024) gives 50024, since that exceeds 32768, while (0, 100)
  // stays at 32768.
  for (const auto& c : cases)
    EXPECT_EQ(CertificateSigner::retrySize(c.first, c.needed), c.retry)
        << c.first << " " << c.needed;
}

TEST_F(Signer, TheSessionSaysHowMuchRoomASignatureThatDidNotFitNeeds) {
  const SigningIdentity chained = identity("chained", Encryption::modern, {"bigRoot", "bigMiddle"});
  PadesSignRequest request;
  request.certificateDER = chained.certificateDER;
  request.chainDER = chained.chainDER;
  PadesSignSession session(signtest::onePagePdf(), request);
  // Stays 0 until finish() has failed for lack of room, so 0 means that no size is known.
  EXPECT_EQ(session.neededContentsSize(), 0);
  session.setSignature(chained.sign(session.tbs()));
  try {
    session.finish();
    ADD_FAILURE() << "a chain over 16 KiB fitted the default room";
  } catch (const PdfCoreError& error) {
    EXPECT_EQ(error.code(), 1);
    // The room the engine asks for is the one its message names.
    EXPECT_TRUE(error.message().contains(QString::number(session.neededContentsSize())))
        << error.message().toStdString();
  }
  qsizetype chainBytes = 0;
  for (const QByteArray& der : chained.chainDER) chainBytes += der.size();
  // More than the chain alone, because the signature container also holds the signer's own
  // certificate and the signature.
  EXPECT_GT(session.neededContentsSize(), chainBytes);
}

}  // namespace

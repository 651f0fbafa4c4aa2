// The signing request as the engine receives it, and the session's refusals.
#include <gtest/gtest.h>

#include <QTimeZone>
#include <cstring>

#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Signing/PadesSignSession.h"
#include "signing_support.h"

namespace {

using tessary::L;
using tessary::NativeSignRequest;
using tessary::PadesAlgorithm;
using tessary::PadesSignRequest;
using tessary::PadesSignSession;
using tessary::PdfCoreError;

// Fixed to UTC so that results do not depend on the machine's time zone. Negative values give
// times before 1970.
QDateTime epochPlus(qint64 milliseconds) {
  return QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc());
}

// The record is a reference obtained from the native request, which therefore stays in a named
// variable for as long as the record is read.
TEST(SignRequest, TextsChainAndTimeReachTheEngineAsItReadsThem) {
  PadesSignRequest request;
  request.certificateDER = "cert";
  request.reason = QString();  // empty: sent as absent
  request.location = QStringLiteral("Sevilla");
  request.signerName = QStringLiteral("Ana Núñez");
  request.page = 2;
  request.rectX = 1.5f;
  request.rectHeight = 40;
  request.signingTime = epochPlus(1900);
  request.algorithm = PadesAlgorithm::ecdsaSha256;
  const NativeSignRequest native(request);
  const PdfSignRequest& record = native.record();
  ASSERT_NE(record.cert_der, nullptr);
  // Compared by pointer and length, since real DER may contain zero bytes and is not a C string.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.cert_der), record.cert_len), "cert");
  EXPECT_EQ(record.reason, nullptr);
  EXPECT_STREQ(record.location, "Sevilla");
  // The e is written as \x65 because a hex escape takes in every hex digit that follows: a plain e
  // after \xB1 would become part of that escape.
  EXPECT_STREQ(record.signer_name, "Ana N\xC3\xBA\xC3\xB1\x65z");
  // Texts that were never set arrive as null, just like the empty reason above.
  EXPECT_EQ(record.contact_info, nullptr);
  EXPECT_EQ(record.field_name, nullptr);
  EXPECT_EQ(record.chain_der, nullptr);
  EXPECT_EQ(record.chain_lens, nullptr);
  EXPECT_EQ(record.chain_count, 0u);
  EXPECT_EQ(record.page, 2u);
  EXPECT_EQ(record.rect_x, 1.5f);
  EXPECT_EQ(record.rect_height, 40.f);
  EXPECT_EQ(record.contents_size, 0u);  // the engine's default applies, not one of ours
  EXPECT_EQ(record.signing_time, 1);
  EXPECT_EQ(record.algorithm, 1);
}

// Truncation and rounding down differ before 1970: -1900 ms gives -1, where rounding down would
// give -2. An absent time and the epoch itself both arrive as 0, so the engine cannot tell them
// apart.
TEST(SignRequest, SigningTimesTruncateTowardZeroAndAbsenceIsZero) {
  const struct {
    std::optional<QDateTime> time;
    int64_t seconds;
  } cases[] = {{std::nullopt, 0},
               {epochPlus(1900), 1},
               {epochPlus(-1900), -1},
               {epochPlus(1700000000999), 1700000000}};
  for (const auto& c : cases) {
    PadesSignRequest request;
    request.signingTime = c.time;
    // The temporary request lives until the end of the whole expression, long enough for its
    // record to be read.
    EXPECT_EQ(NativeSignRequest(request).record().signing_time, c.seconds);
  }
}

TEST(SignRequest, ChainEntriesAreCopiedInOrder) {
  PadesSignRequest request;
  request.certificateDER = "leaf";
  request.chainDER = {"first", "second!"};
  const NativeSignRequest native(request);
  const PdfSignRequest& record = native.record();
  ASSERT_EQ(record.chain_count, 2u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.chain_der[0]), record.chain_lens[0]),
            "first");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.chain_der[1]), record.chain_lens[1]),
            "second!");
  // Different addresses prove that the native request has its own copy and does not point into the
  // caller's chain.
  EXPECT_NE(static_cast<const void*>(record.chain_der[0]),
            static_cast<const void*>(request.chainDER[0].constData()));
}

// Returns the error by value so that a test can check its code and text afterwards. When nothing
// is thrown the test is marked as failed, and the error returned merely lets it run on.
template <typename Call>
PdfCoreError failureOf(Call call) {
  try {
    call();
  } catch (const PdfCoreError& error) {
    return error;
  }
  ADD_FAILURE() << "no failure";
  return PdfCoreError::invalidUTF8();
}

TEST(SignSession, RefusalsCarryTheirCodeAndText) {
  const auto pdf = signtest::onePagePdf();
  PadesSignRequest noCertificate;
  // The constructor itself refuses, so no session exists afterwards. A missing certificate gets
  // the localized text, whereas the unreadable one below is checked just for naming X.509.
  const PdfCoreError empty = failureOf([&] { PadesSignSession session(pdf, noCertificate); });
  EXPECT_EQ(empty.code(), 1);
  EXPECT_EQ(empty.message(), L("certSign.error.noCertificate"));

  PadesSignRequest garbage;
  garbage.certificateDER = "not a certificate";
  const PdfCoreError refused = failureOf([&] { PadesSignSession session(pdf, garbage); });
  EXPECT_EQ(refused.code(), 1);
  EXPECT_TRUE(refused.message().contains("X.509")) << refused.message().toStdString();
}

}  // namespace

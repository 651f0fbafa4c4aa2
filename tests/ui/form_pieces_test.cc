// What the forms share: the report a form keeps of its document, the slider and its texts, and
// chosen files that cannot be read.
#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

#include "Localization/L10n.h"
#include "Platform/Background.h"
#include "Tools/FormPieces.h"
#include "Tools/OptionForm.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::PdfCoreBridge;
using ActiveReader = tessary::ReportReader<PdfCoreBridge::ActiveContentReport>;

// The JavaScript open action sits in the catalog, and each doubled backslash reaches the PDF as
// one, which escapes the parentheses inside the string that holds the script.
std::string scriptedPdf() {
  return fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R /OpenAction << /S /JavaScript /JS (app.alert\\(1\\)) >> >>",
       "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>"});
}

// Several tests compare literal English texts, such as "Could not read:" and "30%", so they hold
// only while the language is English.
class FormPiecesTest : public EnglishModelTest {
 protected:
};

// The document is replaced while the reader is busy with the clean one. The reader finishes that
// read, drops its result and reads once more, so a single update comes out of two reads.
TEST_F(FormPiecesTest, AReportOvertakenByAChangeIsDroppedAndReadAgain) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("clean.pdf"), fixture::pages_pdf(1)));
  QWidget form;
  ActiveReader reader(&form, &doc, &DocumentModel::inspectActiveContent);
  int updates = 0;
  // Connected before the form is shown, because showing it starts the first read.
  QObject::connect(&reader, &ActiveReader::updated, [&] { ++updates; });
  form.show();  // the first read starts
  ASSERT_TRUE(reader.isReading());
  // The document changes while the clean document is read: undo-like replacement by bytes
  // with a script.
  doc.openData(bytesOf(scriptedPdf()), std::nullopt, true);
  EXPECT_TRUE(reader.isReading()) << "one read at a time";
  // Two reads have to end one after the other, the outdated one and then the one for the replaced
  // document, so the test settles twice.
  settle();
  settle();
  ASSERT_TRUE(reader.report());
  EXPECT_TRUE(reader.isCurrent());
  // The clean file has neither a script nor an open action, so a sum above 0 can only come from
  // the second document.
  EXPECT_GT(reader.report()->javaScript + reader.report()->openAction, 0)
      << "the report is of the document with the script";
  EXPECT_EQ(updates, 1) << "the outdated report was never shown";
  EXPECT_FALSE(reader.isReading());
}

TEST_F(FormPiecesTest, AReadThatCannotStartOrFailsLeavesTheReaderFreeAndKeepsTheLastReport) {
  DocumentModel doc;
  QWidget form;
  ActiveReader reader(&form, &doc, &DocumentModel::inspectActiveContent);
  form.show();
  EXPECT_FALSE(reader.isReading()) << "no document: nothing to read";
  open(doc, write(QStringLiteral("clean.pdf"), fixture::pages_pdf(1)));
  settle();
  ASSERT_TRUE(reader.report());
  // Taken before the failing read: an equal number afterwards shows that no other report took the
  // place of this one.
  const int kept = reader.reportVersion();
  // Bytes the engine refuses: the read fails, the previous report stays, the flag is free.
  doc.openData(bytesOf("%PDF-1.4 not a document"), std::nullopt, true);
  settle();
  EXPECT_FALSE(reader.isReading());
  EXPECT_TRUE(reader.report());
  EXPECT_EQ(reader.reportVersion(), kept);
  // A later good document is read as usual.
  doc.openData(bytesOf(scriptedPdf()), std::nullopt, true);
  settle();
  EXPECT_TRUE(reader.isCurrent());
}

TEST_F(FormPiecesTest, OnlyTheFirstReadAndTheOnesAskedForShowTheDocumentAsProcessing) {
  for (const auto status : {ActiveReader::Status::quiet, ActiveReader::Status::firstRead}) {
    const bool announcesFirst = status == ActiveReader::Status::firstRead;
    SCOPED_TRACE(announcesFirst ? "first read shown" : "quiet");
    DocumentModel doc;
    open(doc, write(QStringLiteral("clean.pdf"), fixture::pages_pdf(1)));
    QWidget form;
    ActiveReader reader(&form, &doc, &DocumentModel::inspectActiveContent, status);
    int started = 0;
    QObject::connect(&reader, &ActiveReader::started, [&] { ++started; });
    form.show();
    // Checked before settling, while the first read is still under way; only the firstRead status
    // announces it.
    EXPECT_EQ(doc.statusMessage().kind() == ToolRunState::Kind::processing, announcesFirst);
    settle();
    ASSERT_TRUE(reader.report());
    // A change is read again quietly once a report is kept.
    doc.openData(bytesOf(scriptedPdf()), std::nullopt, true);
    EXPECT_TRUE(reader.isReading());
    EXPECT_NE(doc.statusMessage().kind(), ToolRunState::Kind::processing);
    settle();
    // A read asked for shows as processing under both statuses, even though a report is kept and
    // the document is unchanged.
    reader.readNow();
    EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::processing) << "asked for";
    settle();
    // One read each for showing the form, for the changed document and for readNow.
    EXPECT_EQ(started, 3);
  }
}

TEST_F(FormPiecesTest, ChosenFilesThatCannotBeReadAreNamedAsAFailure) {
  DocumentModel doc;
  // An empty list is no failure: the result is false and the status message stays idle.
  EXPECT_FALSE(tessary::reportUnreadableFiles(&doc, {}));
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::idle);
  EXPECT_TRUE(tessary::reportUnreadableFiles(
      &doc, {folder.filePath(QStringLiteral("gone.png")), QStringLiteral("/x/locked.png")}));
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::failure);
  // Only the file names appear, in the order given, so /x/locked.png is shown as locked.png.
  EXPECT_EQ(doc.statusMessage().text(), QStringLiteral("Could not read: gone.png, locked.png"));
}

TEST_F(FormPiecesTest, AWrappingLineInACardTakesTheCardsWidthAndAllTheLinesItNeeds) {
  QLabel* short_ = tessary::makeHint(QStringLiteral("Short"));
  QLabel* long_ = tessary::makeHint(QStringLiteral("A sentence that fits on one line"));
  auto* button = new tessary::FormTextButton(QStringLiteral("Choose"));
  QWidget column;
  auto* layout = new QVBoxLayout(&column);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* card = new tessary::FormCard({short_, long_, button});
  layout->addWidget(card);
  // The stretch takes the spare part of the 400 pixels, so the card is not pulled taller and the
  // label heights below stay meaningful.
  layout->addStretch();
  column.resize(300, 400);
  column.show();
  QCoreApplication::processEvents();
  // The card keeps 12 pixels free on either side, which leaves 276 of the 300 for the line.
  EXPECT_EQ(long_->width(), 300 - 2 * 12);
  EXPECT_GE(long_->height(), long_->heightForWidth(long_->width()));
  EXPECT_EQ(long_->height(), QFontMetrics(long_->font()).height()) << "one line at this width";
  EXPECT_EQ(button->x(), 12) << "a piece narrower than the card keeps to the leading edge";
  card->setLayoutDirection(Qt::RightToLeft);
  QCoreApplication::processEvents();
  // QRect::right() is the last pixel inside the rectangle, one less than x plus width: the button
  // ends at 288, so 287 is expected.
  EXPECT_EQ(button->geometry().right(), 300 - 12 - 1);
}

TEST_F(FormPiecesTest, TheOpacitySliderStopsAtFivePercentAndSaysItsValue) {
  tessary::OpacityControl control("overlay.opacityLabel", 0.3);
  EXPECT_EQ(control.slider()->accessibleDescription(), QStringLiteral("30%"));
  control.slider()->setFocus();
  // From 30% down to 5% is 25 points, so 40 presses reach the lower end even at one point each,
  // and the remaining ones must not go below it.
  for (int press = 0; press < 40; ++press) QTest::keyClick(control.slider(), Qt::Key_PageDown);
  EXPECT_DOUBLE_EQ(control.value(), 0.05);
  EXPECT_EQ(control.slider()->accessibleDescription(), QStringLiteral("5%"));
  EXPECT_TRUE(control.label()->text().contains(tessary::percentText(0.05)));
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("de"));
  // German puts a no-break space between number and sign, while Turkish, below, puts the sign
  // first.
  EXPECT_EQ(tessary::percentText(0.3), QStringLiteral("30\u00A0%"));
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("tr"));
  EXPECT_EQ(tessary::percentText(0.3), QStringLiteral("%30"));
}

}  // namespace
}  // namespace doctest

// Reports about the document and extracting an attachment.
#include <QFile>
#include <memory>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::AppPreferences;
using tessary::L;
using tessary::PdfCoreBridge;

// Every test here starts with a two-page document already open in the model, so a page count of 2
// can be told from the one-page files the tests add.
class Reports : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    open(model, write("doc.pdf", fixture::pages_pdf(2)));
  }
  DocumentModel model;
};

// The first argument of a report call makes it quiet. A status of "kept" is set beforehand, so a
// quiet run that touched the status would show up in the comparison.
TEST_F(Reports, AQuietRunLeavesTheStatusAndALoudOneEndsIdle) {
  model.setStatusMessage(ToolRunState::success("kept"));
  std::optional<int> pages;
  // The outcome is a variant that holds either the report or an exception. On a failure pages
  // stays empty, and the comparison with 2 fails.
  model.inspectDocument(true, [&](auto outcome) {
    if (auto* report = std::get_if<PdfCoreBridge::PdfInfoReport>(&outcome)) {
      pages = report->pageCount;
    }
  });
  settle();
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(model.statusMessage(), ToolRunState::success("kept"));

  bool called = false;
  model.countAnnotations(false, [&](auto) { called = true; });
  // Read before settle(), so the call itself has to set the processing state, not the background
  // work.
  EXPECT_EQ(model.statusMessage(), ToolRunState::processing());
  settle();
  EXPECT_TRUE(called);
  EXPECT_EQ(model.statusMessage(), ToolRunState::idle());
}

TEST_F(Reports, AFailureIsShownEvenForAQuietRun) {
  // The password has to be lined up before open(), which needs it for the locked file.
  answerPasswords({"user"});
  open(model, writeEncrypted("locked.pdf", 1));
  bool failed = false;
  model.readPageSizes(
      true, [&](auto outcome) { failed = std::holds_alternative<std::exception_ptr>(outcome); });
  settle();
  EXPECT_TRUE(failed);
  EXPECT_EQ(model.statusMessage(), ToolRunState::failure(L("engine.error.encrypted")));
}

TEST_F(Reports, NothingWithoutADocumentAndTheAnswerEvenAfterTheModelIsGone) {
  DocumentModel empty;
  bool called = false;
  empty.listAttachments(false, [&](auto) { called = true; });
  settle();
  EXPECT_FALSE(called);
  EXPECT_EQ(empty.statusMessage(), ToolRunState::idle());

  auto closing = std::make_unique<DocumentModel>();
  open(*closing, write("closing.pdf", fixture::pages_pdf(1)));
  closing->countFlattenTargets(false, [&](auto) { called = true; });
  // The model goes away while its count is still under way. The flag is still false from the first
  // half, so it can become true only through this model's callback, and it outlives the model as a
  // local of the test.
  closing.reset();
  settle();
  EXPECT_TRUE(called);
}

class Attachments : public Reports {
 protected:
  void SetUp() override {
    Reports::SetUp();
    std::optional<PdfCoreBridge::AddAttachmentsReport> added;
    model.runAddAttachments({{"Report.PDF", bytesOf(fixture::pages_pdf(1)), "application/pdf", ""}},
                            [&](auto report) { added = report; });
    settle();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
    // attachments[0] without checking the list first.
    ASSERT_TRUE(added);
    model.listAttachments(true, [&](auto outcome) {
      attachments = std::get<QList<PdfCoreBridge::Attachment>>(outcome);
    });
    settle();
    ASSERT_EQ(attachments.size(), 1);
  }
  QList<PdfCoreBridge::Attachment> attachments;
};

TEST_F(Attachments, ExtractionTakesAFreeNameInTheOutputFolder) {
  AppPreferences::shared().chooseFixedOutputFolder(folder.path());
  // The name is taken before the extraction, which must then put a number before the extension and
  // leave this file's content alone.
  write("Report.PDF", "already here");
  std::optional<bool> outcome;
  model.extractAttachment(attachments[0], [&](bool ok) { outcome = ok; });
  settle();
  ASSERT_EQ(outcome, true);
  EXPECT_EQ(model.statusMessage(),
            ToolRunState::success(L("attachments.extracted", QString("Report (2).PDF"))));
  // The attachment has one page and the open document two, so a count of 1 shows that the
  // attachment was written and not the document around it.
  EXPECT_EQ(pageCountOf(bytesOf(read(folder.filePath("Report (2).PDF")).toStdString())), 1);
  EXPECT_EQ(read(folder.filePath("Report.PDF")), "already here");
}

TEST_F(Attachments, AnExtractionWhoseTabClosedMeanwhileWritesNothing) {
  AppPreferences::shared().chooseFixedOutputFolder(folder.path());
  auto closing = std::make_unique<DocumentModel>();
  // This second model opens the same bytes, attachment included, so the entry listed by the first
  // model fits it too.
  open(*closing, write("attached.pdf", stringOf(*model.pdfData())));
  std::optional<bool> outcome;
  closing->extractAttachment(attachments[0], [&](bool ok) { outcome = ok; });
  closing.reset();
  settle();
  // The outcome must be false and not empty: the callback is still called after the model is gone.
  EXPECT_EQ(outcome, false);
  EXPECT_FALSE(QFile::exists(folder.filePath("Report.PDF")));
}

TEST_F(Attachments, ACancelledSaveWritesNothing) {
  std::optional<bool> outcome;
  model.extractAttachment(attachments[0], [&](bool ok) { outcome = ok; });
  settle();
  // The panel is offered the attachment's own name. Cancelling reports false to the caller but
  // leaves the status idle, since it is not a failure.
  EXPECT_EQ(savePanels, QStringList{"Report.PDF"});
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(model.statusMessage(), ToolRunState::idle());
}

}  // namespace
}  // namespace doctest

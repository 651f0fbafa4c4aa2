// Appending PDF files and images, and new documents made from images.
#include "Localization/L10n.h"
#include "model_support.h"
#include "support/image_fixtures.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::L;
namespace platform = tessary::platform;

// Fixture around one model, which starts as an empty tab. Adding finishes later and reports
// through a callback, so a test has to call settle() before it looks at the outcome or the
// document.
class Adding : public ModelTest {
 protected:
  // Returns what the callback was given, or no value if it was never called, so a test can tell a
  // failure from silence. The callback writes to a local variable and must therefore have run by
  // the time settle() returns.
  std::optional<bool> addFiles(const QStringList& paths) {
    std::optional<bool> outcome;
    model.addFiles(paths, [&](bool ok) { outcome = ok; });
    settle();
    return outcome;
  }
  QString png(const QString& name) {
    return write(name, fixture::png(fixture::diagram(20, 10, 3)));
  }
  DocumentModel model;
};

TEST_F(Adding, OneFileIntoAnEmptyTabIsOpenedAsItIs) {
  const std::string pdf = fixture::pages_pdf(2);
  // A single file into an empty tab is opened, not merged: it keeps its name, its exact bytes and
  // its unmodified state.
  EXPECT_EQ(addFiles({write("one.pdf", pdf)}), true);
  EXPECT_EQ(model.displayName(), "one.pdf");
  EXPECT_FALSE(model.isModified());
  EXPECT_EQ(stringOf(*model.settledData()), pdf);
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("PDF añadido/unido.")));
}

TEST_F(Adding, SeveralFilesIntoAnEmptyTabAreMergedInOrder) {
  EXPECT_EQ(addFiles({write("a.pdf", fixture::pages_pdf(1)), write("b.pdf", fixture::pages_pdf(2)),
                      write("c.pdf", fixture::pages_pdf(3))}),
            true);
  const EngineBytes merged = *model.settledData();
  ASSERT_EQ(pageCountOf(merged), 6);
  // Page indexes count from zero. After the one page of a.pdf, index 1 is the first page of b.pdf,
  // and index 5 is the third of c.pdf, which shows that the order was kept.
  EXPECT_EQ(pageLabelOf(merged, 1), "page 1");
  EXPECT_EQ(pageLabelOf(merged, 5), "page 3");
  // The merged document belongs to none of its sources, so it has no file and counts as modified
  // until it is saved.
  EXPECT_FALSE(model.fileURL());
  EXPECT_TRUE(model.isModified());
}

TEST_F(Adding, FilesAppendedToAnOpenDocumentAreOneUndoableStep) {
  open(model, write("doc.pdf", fixture::pages_pdf(2)));
  EXPECT_EQ(
      addFiles({write("a.pdf", fixture::pages_pdf(1)), write("b.pdf", fixture::pages_pdf(1))}),
      true);
  EXPECT_EQ(pageCountOf(*model.settledData()), 4);
  // A single undo takes both added files away, from four pages back to two.
  model.undo();
  EXPECT_EQ(pageCountOf(*model.settledData()), 2);
}

TEST_F(Adding, AFileThatIsNotAPdfLeavesTheTabEmpty) {
  EXPECT_EQ(addFiles({write("bad.pdf", "not a pdf")}), false);
  EXPECT_FALSE(model.pdfDocument());
  EXPECT_EQ(model.statusMessage(), ToolRunState::failure(L("doc.open.notPdf", "bad.pdf")));
  // A file that cannot be read at all fails in the same way as one with the wrong contents: the
  // callback gets false and the status shows a failure.
  EXPECT_EQ(addFiles({folder.filePath("missing.pdf")}), false);
  EXPECT_EQ(model.statusMessage().kind(), ToolRunState::Kind::failure);
}

TEST_F(Adding, AFileOpenedMeanwhileIsNotReplacedByALateResult) {
  std::optional<bool> outcome;
  model.addFiles({write("a.pdf", fixture::pages_pdf(1)), write("b.pdf", fixture::pages_pdf(1))},
                 [&](bool ok) { outcome = ok; });
  // Another document is opened after the merge was started. The merge would give 2 pages, so the 5
  // pages at the end show that its late result was dropped and reported as a failure.
  open(model, write("chosen.pdf", fixture::pages_pdf(5)));
  settle();
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(model.displayName(), "chosen.pdf");
  EXPECT_EQ(pageCountOf(*model.settledData()), 5);
  EXPECT_EQ(model.statusMessage(), ToolRunState::failure(L("doc.staleResult")));
}

TEST_F(Adding, ADocumentEditedWhileImagesAreConvertedIsNotReplaced) {
  open(model, write("doc.pdf", fixture::pages_pdf(2)));
  std::optional<bool> outcome;
  // On success this would replace the document by one with a single page; the two pages left at
  // the end show that it did not.
  model.createFromImages({png("a.png")}, [&](bool ok) { outcome = ok; });
  // A form field typed into meanwhile: the viewer-edit count moves, the version does not.
  model.markChangedByPDFKit();
  settle();
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(model.statusMessage(), ToolRunState::failure(L("doc.staleResult")));
  EXPECT_EQ(model.displayName(), "doc.pdf");
  EXPECT_EQ(pageCountOf(*model.settledData()), 2);
}

// The question about removing protection concerns the open document's own: an added file that
// needs a password fails at once, named, and costs the open document nothing.
TEST_F(Adding, AnAddedFileThatNeedsAPasswordFailsAtOnceWithItsName) {
  const QString locked = writeEncrypted("locked extra.pdf", 1);
  const QString plain = write("plain.pdf", fixture::pages_pdf(1));
  const ToolRunState named = ToolRunState::failure(L("doc.add.needsPassword", "locked extra.pdf"));
  int asked = 0;
  // Counts the questions and answers each with yes, so a question put by mistake shows up in
  // `asked` instead of stopping the test.
  model.confirmRemoveProtection = [&] { return ++asked, true; };

  // Into an empty tab, among others to merge.
  EXPECT_EQ(addFiles({plain, locked}), false);
  EXPECT_FALSE(model.pdfDocument());
  EXPECT_EQ(model.statusMessage(), named);

  // Onto a plain document.
  open(model, write("doc.pdf", fixture::pages_pdf(2)));
  // The plain file comes first and could be added, but the files go in all together or not at all;
  // the empty undo history below shows that nothing was appended.
  EXPECT_EQ(addFiles({plain, locked}), false);
  EXPECT_EQ(model.statusMessage(), named);
  EXPECT_FALSE(model.canUndo());

  // Onto a document opened with its password: nothing asked, its protection kept.
  answerPasswords({"user"});
  open(model, writeEncrypted("doc locked.pdf", 2));
  EXPECT_EQ(addFiles({locked}), false);
  EXPECT_EQ(model.statusMessage(), named);
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(model.canUndo());
  // The password given on opening is still held after the failed attempt, so the document has not
  // lost its protection along the way.
  EXPECT_EQ(DocumentModelTestAccess::openPassword(model), QString("user"));

  // With plain files only, the open document's protection is what is asked about.
  EXPECT_EQ(addFiles({plain}), true);
  EXPECT_EQ(asked, 1);
  // Two pages plus the one from the plain file.
  EXPECT_EQ(pageCountOf(*model.settledData()), 3);
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("PDF añadido/unido.")));
  model.undo();
  // Undo removes the added page but does not bring the encryption back; the user agreed to its
  // removal.
  EXPECT_FALSE(fixture::open(stringOf(*model.settledData()))->isEncrypted());
  EXPECT_EQ(pageCountOf(*model.settledData()), 2);
}

TEST_F(Adding, ImagesBecomePagesOrANewDocument) {
  std::optional<bool> outcome;
  model.addImages({png("a.png")}, [&](bool ok) { outcome = ok; });
  settle();
  ASSERT_EQ(outcome, true);  // no document yet: a new one, without a question
  EXPECT_TRUE(alerts.isEmpty());
  EXPECT_EQ(model.statusMessage(),
            ToolRunState::success(L("PDF creado a partir de las imágenes.")));
  EXPECT_TRUE(model.isModified());

  model.addImages({png("b.png"), png("c.png"), png("d.png")}, [&](bool ok) { outcome = ok; });
  settle();
  EXPECT_EQ(outcome, true);
  // The page made from the first image plus three more. The status message counts only the three
  // just added.
  EXPECT_EQ(pageCountOf(*model.settledData()), 4);
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("images.appended.success", 3)));
}

TEST_F(Adding, AnImageOfAnotherKindIsRefusedAndTheDocumentKept) {
  open(model, write("doc.pdf", fixture::pages_pdf(2)));
  std::optional<bool> outcome;
  // The name says PNG but the bytes start like a GIF. The contents decide, and the open document
  // stays as it was.
  model.addImages({write("fake.png", "GIF89a....")}, [&](bool ok) { outcome = ok; });
  settle();
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(model.statusMessage().kind(), ToolRunState::Kind::failure);
  EXPECT_EQ(pageCountOf(*model.settledData()), 2);
}

TEST_F(Adding, ImagesFromThePanelAskAboutUnsavedChangesAfterThePick) {
  model.openData(bytesOf(fixture::pages_pdf(2)), std::nullopt, true);
  pickedFiles = {png("a.png")};
  std::optional<bool> outcome;
  model.createFromImagesPanel([&](bool ok) { outcome = ok; });  // answered with cancel
  settle();
  EXPECT_EQ(alerts.size(), 1);
  // Checks that the optional is empty, not that it holds false: after a cancel the callback is not
  // called at all.
  EXPECT_FALSE(outcome);
  EXPECT_EQ(pageCountOf(*model.settledData()), 2);

  answer = [](const platform::Alert&) { return platform::AlertAnswer{2, {}}; };  // don't save
  model.createFromImagesPanel([&](bool ok) { outcome = ok; });
  settle();
  EXPECT_EQ(outcome, true);
  // The new document has one page for the one image, in place of the two pages before.
  EXPECT_EQ(pageCountOf(*model.settledData()), 1);
  // Creating from images replaces the document and starts a new history, so undo cannot bring the
  // old one back. This is why the question about unsaved changes comes first.
  EXPECT_FALSE(model.canUndo());
}

}  // namespace
}  // namespace doctest

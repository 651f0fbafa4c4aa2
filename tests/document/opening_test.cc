// Opening, passwords, saving and the unsaved-changes question.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <cerrno>

#include "Localization/L10n.h"
#include "Platform/Desktop.h"
#include "Platform/FileContents.h"
#include "Platform/FilePath.h"
#include "Services/ServiceOutput.h"
#include "model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::FileSystemCalls;
using tessary::L;
using Access = DocumentModelTestAccess;
namespace platform = tessary::platform;

class Opening : public ModelTest {
 protected:
  DocumentModel model;
};

// The file is cut to a few bytes after opening, and the model must still hand out the original.
// Bytes that followed the file on disk would come back short or changed here.
TEST_F(Opening, TheFileIsReadWholeNotMapped) {
  const std::string original = fixture::pages_pdf(2);
  const QString path = write("doc.pdf", original);
  open(model, path);
  // Another program rewrites the file in place, shorter.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
  file.write("%PDF-1.4 gone");
  file.close();
  EXPECT_EQ(stringOf(*model.settledData()), original);
}

TEST_F(Opening, OpeningResetsHistoryAndModifiedAndMovesTheVersion) {
  open(model, write("a.pdf", fixture::pages_pdf(2)));
  bool done = false;
  // The callback only records the result; settle() on the next line is what makes sure it has run
  // before `done` is checked.
  model.runRotate(90, [&](bool ok) { done = ok; });
  settle();
  ASSERT_TRUE(done && model.canUndo() && model.isModified());
  const int version = model.documentVersion();
  open(model, write("b.pdf", fixture::pages_pdf(3)));
  EXPECT_FALSE(model.canUndo());
  EXPECT_FALSE(model.canRedo());
  EXPECT_FALSE(model.isModified());
  // Exactly one step per opening: the version is compared with the one read just before, not with
  // a fixed number, because the first opening and the rotation may move it too.
  EXPECT_EQ(model.documentVersion(), version + 1);
  EXPECT_EQ(model.displayName(), "b.pdf");
  // Files opened go to the desktop's recent documents; bytes opened do not.
  model.openData(bytesOf(fixture::pages_pdf(1)), folder.filePath("c.pdf"), false);
  const QStringList recent = platform::RecentDocuments::list();
  EXPECT_TRUE(recent.contains(folder.filePath("b.pdf")));
  EXPECT_TRUE(recent.contains(folder.filePath("a.pdf")));
  EXPECT_FALSE(recent.contains(folder.filePath("c.pdf")));
}

// Three passwords give three alerts. The first prompt has the neutral message and the two after a
// wrong entry say so; the password kept by the model is the one that worked, not the first one
// typed.
TEST_F(Opening, AWrongPasswordAsksAgainUntilTheRightOne) {
  answerPasswords({"no", "still no", "user"});
  open(model, writeEncrypted("locked.pdf", 2));
  ASSERT_EQ(alerts.size(), 3);
  EXPECT_EQ(alerts[0].informativeText, L("password.message"));
  EXPECT_EQ(alerts[1].informativeText, L("password.wrong"));
  EXPECT_EQ(alerts[2].informativeText, L("password.wrong"));
  EXPECT_TRUE(alerts[0].field && alerts[0].field->secure);
  EXPECT_EQ(Access::openPassword(model), QString("user"));
}

TEST_F(Opening, ACancelledPromptLeavesThePreviousDocument) {
  open(model, write("a.pdf", fixture::pages_pdf(2)));
  model.setStatusMessage(ToolRunState::success("kept"));
  const int version = model.documentVersion();
  // No passwords are scripted, so the fixture's default reply, button 1, cancels the prompt. Name,
  // version and status message must all stay those of a.pdf.
  model.openFile(writeEncrypted("locked.pdf", 1));
  EXPECT_EQ(model.displayName(), "a.pdf");
  EXPECT_EQ(model.documentVersion(), version);
  EXPECT_EQ(model.statusMessage(), ToolRunState::success("kept"));
}

// Two different failures: a file that can be read but is no PDF, and a path with no file. Neither
// may leave a document behind.
TEST_F(Opening, AFileThatDoesNotOpenIsAFailureNamingItAndChangesNothing) {
  model.openFile(write("text.pdf", "hello"));
  EXPECT_FALSE(model.pdfDocument());
  EXPECT_EQ(model.statusMessage(), ToolRunState::failure(L("doc.open.notPdf", "text.pdf")));
  model.openFile(folder.filePath("missing.pdf"));
  EXPECT_FALSE(model.pdfDocument());
  // The system's reason comes after the name.
  const QString failure = model.statusMessage().text();
  EXPECT_EQ(model.statusMessage().kind(), ToolRunState::Kind::failure);
  EXPECT_TRUE(failure.contains("missing.pdf")) << failure.toStdString();
  // The same text built with an empty reason must differ from the one shown, which proves that a
  // reason was filled in without tying the test to the system's wording.
  EXPECT_NE(failure, L("doc.open.unreadable", "missing.pdf", QString()));
}

TEST_F(Opening, SavingWritesTheSettledBytesOverTheFile) {
  const QString path = write("doc.pdf", fixture::pages_pdf(2));
  open(model, path);
  // Page indexes count from 0, so the note goes on the second page, and the check after saving
  // reads index 1 of the file on disk.
  model.addNoteAnnotation("note", {40, 100}, model.pdfDocument()->page(1));
  model.save();
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("doc.save.success", "doc.pdf")));
  EXPECT_FALSE(model.isModified());
  EXPECT_EQ(annotationCountOf(bytesOf(read(path).toStdString()), 1), 1);
}

TEST_F(Opening, ADocumentOpenedThroughALinkUnderANameThatIsNotUtf8IsSavedIntoItsTarget) {
  // The file in a Latin-1 folder, opened through a link beside it.
  const QByteArray root = QFile::encodeName(folder.path());
  // The byte e9 alone is not valid UTF-8, so the folder is made with the native call and raw
  // bytes, with no QString in between.
  ASSERT_EQ(::mkdir(root + "/dir\xe9", 0755), 0);
  // pathFromNative gives a QString that still leads back to these raw bytes; a plain UTF-8
  // decoding would replace them and the file could not be found again.
  const QString target = platform::pathFromNative(root + "/dir\xe9/contr\xe0t.pdf");
  ASSERT_TRUE(tessary::ServiceOutput::writeReplacingSafely(
                  target, tessary::EngineBytes::fromByteArray(
                              QByteArray::fromStdString(fixture::pages_pdf(2))))
                  .ok());
  // The link's target is relative, so it is resolved from the folder that holds the link. The
  // link's own name has an invalid byte as well.
  ASSERT_EQ(::symlink("dir\xe9/contr\xe0t.pdf", root + "/link\xff.pdf"), 0);
  const QString link = platform::pathFromNative(root + "/link\xff.pdf");

  open(model, link);
  ASSERT_TRUE(model.pdfDocument());
  // For display, the invalid byte becomes U+FFFD, whose UTF-8 form is ef bf bd. The name shown is
  // the link's, not the target's.
  EXPECT_EQ(model.displayName(), QString::fromUtf8("link\xef\xbf\xbd.pdf"));
  model.addNoteAnnotation("note", {40, 100}, model.pdfDocument()->page(1));
  model.save();
  EXPECT_EQ(
      model.statusMessage(),
      ToolRunState::success(L("doc.save.success", QString::fromUtf8("link\xef\xbf\xbd.pdf"))));
  char pointsTo[256] = {};
  // readlink adds no terminating zero. The array starts zeroed and one byte is held back from the
  // size, so the text always ends inside it.
  ASSERT_GT(::readlink(root + "/link\xff.pdf", pointsTo, sizeof pointsTo - 1), 0);
  EXPECT_EQ(QByteArray(pointsTo), "dir\xe9/contr\xe0t.pdf") << "still a link";
  // Reading through the target path, not the link, shows that the save reached the real file. Had
  // the link been replaced by a regular file, the target would have no annotation.
  const auto saved = platform::readWholeFile(target);
  ASSERT_TRUE(saved);
  EXPECT_EQ(annotationCountOf(bytesOf(saved->toStdString()), 1), 1);
}

TEST_F(Opening, AFailedSaveLeavesTheFileByteForByteAndSaysSo) {
  const std::string original = fixture::pages_pdf(2);
  const QString path = write("doc.pdf", original);
  open(model, path);
  model.addNoteAnnotation("note", {40, 100}, model.pdfDocument()->page(0));
  // The disk fills up halfway through the temporary file.
  FileSystemCalls full = FileSystemCalls::system();
  // Only write is replaced, and it fails as the system call does, with -1 and errno set. The other
  // calls stay real, so the model's clean-up after the failure really acts on the folder.
  full.write = [](int, const void*, size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  // The model stores the address of `full`, not a copy, so `full` has to outlive every save made
  // through it.
  Access::setFileSystem(model, full);
  model.save();
  EXPECT_EQ(read(path).toStdString(), original);
  EXPECT_EQ(model.statusMessage().kind(), ToolRunState::Kind::failure);
  EXPECT_TRUE(model.isModified());
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].message, L("save.failed", "doc.pdf"));
  // Hidden files are listed too, so a temporary file left behind under a dotted name would also
  // break this comparison.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.pdf"});

  // Save as to a new place fails the same way: only the alert.
  saveAnswer = [this](const QString&) { return folder.filePath("copy.pdf"); };
  // The first failure left its own status message, so it is cleared here to show that the failed
  // Save as adds none.
  model.setStatusMessage(ToolRunState::idle());
  model.saveAs();
  EXPECT_EQ(model.statusMessage(), ToolRunState::idle());
  EXPECT_EQ(model.displayName(), "doc.pdf");
  // The list still holds the alert of the first save, so two means one new alert.
  EXPECT_EQ(alerts.size(), 2);
  EXPECT_FALSE(platform::RecentDocuments::list().contains(folder.filePath("copy.pdf")));
}

TEST_F(Opening, SaveAsWritesTheDocumentAsItIsAfterThePanel) {
  open(model, write("doc.pdf", fixture::pages_pdf(2)));
  const QString target = folder.filePath("out.pdf");
  // The note is added before the path is returned. Bytes taken before the panel opened would lack
  // it, and the annotation count below would be 0.
  saveAnswer = [&](const QString&) {
    // An edit lands while the panel is up.
    model.addNoteAnnotation("late", {40, 100}, model.pdfDocument()->page(0));
    return target;
  };
  model.saveAs();
  EXPECT_EQ(savePanels, QStringList{"doc.pdf"});
  EXPECT_EQ(annotationCountOf(bytesOf(read(target).toStdString()), 0), 1);
  EXPECT_EQ(model.displayName(), "out.pdf");
  EXPECT_FALSE(model.isModified());
  // The file under its new name is among the recent documents, a failed save's is not.
  EXPECT_EQ(platform::RecentDocuments::list().value(0), target);
}

TEST_F(Opening, SavingANewDocumentAsksWhereAndProposesTheFallbackName) {
  // With no path there is no file to write over, so save() has to open the panel. The last
  // argument marks the document as modified from the start.
  model.openData(bytesOf(fixture::pages_pdf(1)), std::nullopt, true);
  model.save();  // cancelled
  EXPECT_EQ(savePanels, QStringList{L("file.documentBase") + ".pdf"});
  EXPECT_TRUE(model.isModified());
}

// The protected document keeps its encryption through annotations and page deletions, which
// the engine cannot carry or delete on encrypted bytes.
TEST_F(Opening, AProtectedDocumentIsSavedStillEncryptedWithItsEdits) {
  answerPasswords({"user"});
  const QString path = writeEncrypted("locked.pdf", 3);
  open(model, path);
  model.addNoteAnnotation("note", {40, 100}, model.pdfDocument()->page(0));
  // Index 1 is page 2, so pages 1 and 3 remain. The note on page 1 keeps its place and the second
  // page of the result is labelled "page 3".
  model.setSelection({1});
  model.deleteSelectedPages();
  settle();
  model.save();
  ASSERT_EQ(model.statusMessage().kind(), ToolRunState::Kind::success);

  // The qpdf program reads the saved file on its own, so the encryption is not judged by the code
  // that wrote it. It must be installed where the tests run.
  QProcess qpdf;
  qpdf.start("qpdf", {"--show-encryption", "--password=user", path});
  ASSERT_TRUE(qpdf.waitForFinished());
  const QString shown = QString::fromUtf8(qpdf.readAllStandardOutput());
  EXPECT_TRUE(shown.contains("R = 6")) << shown.toStdString();
  QProcess check;
  check.start("qpdf", {"--check", "--password=user", path});
  ASSERT_TRUE(check.waitForFinished());
  // qpdf --check exits with 0 only when it finds neither errors nor warnings.
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();

  const EngineBytes saved = bytesOf(read(path).toStdString());
  auto reread = fixture::open(stringOf(saved), "user");
  EXPECT_EQ(reread->getAllPages().size(), 2u);
  EXPECT_EQ(pageLabelOf(saved, 1, "user"), "page 3");
  EXPECT_EQ(annotationCountOf(saved, 0, "user"), 1);
}

// Each test starts with a one-page file on disk and a note in the model that the file does not
// have yet, so `model` is modified while `path` still holds the old bytes.
class UnsavedChanges : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    path = write("doc.pdf", fixture::pages_pdf(1));
    open(model, path);
    model.addNoteAnnotation("note", {40, 100}, model.pdfDocument()->page(0));
  }
  // `button` is an index into the alert's button list, whose length depends on whether a
  // new-window action is offered.
  void choose(int button) {
    answer = [button](const platform::Alert&) { return platform::AlertAnswer{button, {}}; };
  }
  DocumentModel model;
  QString path;
  bool proceeded = false;
};

TEST_F(UnsavedChanges, NoQuestionWithoutChanges) {
  // A separate model is used because the fixture's own one is already modified.
  DocumentModel clean;
  clean.confirmDiscardIfNeeded({}, [&] { proceeded = true; });
  EXPECT_TRUE(proceeded);
  EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(UnsavedChanges, TheQuestionOffersItsChoicesInOrder) {
  // With a new-window action the buttons are 0 save, 1 save as, 2 don't save, 3 new window and 4
  // cancel. The shortcut indexes checked below point into this same list.
  choose(4);  // cancel, with a new-window action offered
  bool newWindow = false;
  model.confirmDiscardIfNeeded([&] { newWindow = true; }, [&] { proceeded = true; });
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].message, L("unsaved.alert.title", "doc.pdf"));
  EXPECT_EQ(
      alerts[0].buttons,
      (QStringList{L("unsaved.alert.save"), L("unsaved.alert.saveAs"), L("unsaved.alert.dontSave"),
                   L("unsaved.alert.newWindow"), L("unsaved.alert.cancel")}));
  EXPECT_EQ(alerts[0].ctrlDButton, 2);
  EXPECT_EQ(alerts[0].escapeButton, 4);
  EXPECT_FALSE(proceeded || newWindow);
  // Choosing the new window runs only the first callback; the current document stays, so the
  // second one must not run.
  choose(3);
  model.confirmDiscardIfNeeded([&] { newWindow = true; }, [&] { proceeded = true; });
  EXPECT_TRUE(newWindow);
  EXPECT_FALSE(proceeded);
}

TEST_F(UnsavedChanges, SaveProceedsOnlyOnceSaved) {
  choose(0);
  model.confirmDiscardIfNeeded({}, [&] { proceeded = true; });
  EXPECT_TRUE(proceeded);
  // Proceeding alone would not prove a save, so the file itself is read for the note.
  EXPECT_EQ(annotationCountOf(bytesOf(read(path).toStdString()), 0), 1);

  DocumentModel untitled;
  // The reply is still button 0, save, but this document has no path and saveAnswer is unset. The
  // save ends as cancelled, and the pending action must not run.
  untitled.openData(bytesOf(fixture::pages_pdf(1)), std::nullopt, true);
  proceeded = false;
  untitled.confirmDiscardIfNeeded({}, [&] { proceeded = true; });  // its save panel cancelled
  EXPECT_FALSE(proceeded);
  EXPECT_TRUE(untitled.isModified());
}

TEST_F(UnsavedChanges, DontSaveProceedsWithoutWriting) {
  const QByteArray before = read(path);
  choose(2);
  model.confirmDiscardIfNeeded({}, [&] { proceeded = true; });
  EXPECT_TRUE(proceeded);
  // The bytes are compared whole, since a rewrite with the same pages would also count as writing.
  EXPECT_EQ(read(path), before);
}

}  // namespace
}  // namespace doctest

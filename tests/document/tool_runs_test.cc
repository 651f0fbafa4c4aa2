// The tool-run frame and the transforms that go through it.
#include <memory>

#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::L;
using tessary::PdfCoreBridge;
using Access = DocumentModelTestAccess;
namespace platform = tessary::platform;

// Starts each test with a three-page document open in `model`. Tests that must act while a run is
// in flight start it themselves and call settle() later; the others use run().
class ToolRuns : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    open(model, write("doc.pdf", fixture::pages_pdf(3)));
  }
  // Runs `start` with a completion and waits for it; the outcome.
  std::optional<bool> run(const std::function<void(DocumentModel::Completion)>& start) {
    // Stays empty if the completion is not called, so comparing with true or false also catches a
    // lost completion.
    std::optional<bool> outcome;
    start([&](bool ok) { outcome = ok; });
    // The completion writes to a local variable, so it has to arrive before this function returns.
    settle();
    return outcome;
  }
  DocumentModel model;
};

TEST_F(ToolRuns, AResultIsInstalledAsOneUndoableStep) {
  // Taken before the run, so that the check below can tell one step from none or several.
  const int version = model.documentVersion();
  model.setSelection({2, 0});
  EXPECT_EQ(run([&](auto done) { model.runRotate(90, done); }), true);
  const EngineBytes rotated = *model.settledData();
  // The selected pages, 1 and 3, and only those.
  EXPECT_EQ(rotationOf(rotated, 0), 90);
  EXPECT_EQ(rotationOf(rotated, 1), 0);
  EXPECT_EQ(rotationOf(rotated, 2), 90);
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("Rotación aplicada.")));
  EXPECT_EQ(model.documentVersion(), version + 1);
  EXPECT_TRUE(model.isModified());
  EXPECT_TRUE(model.canUndo());
  // Installing the result also clears the page selection that the run worked on.
  EXPECT_TRUE(model.selection().isEmpty());
  EXPECT_FALSE(model.isBusy());
}

TEST_F(ToolRuns, ASecondRunWhileOneIsInFlightIsRefused) {
  std::optional<bool> first, second;
  model.runRotate(90, [&](bool ok) { first = ok; });
  model.runCrop(0, 0, 100, 100, false, [&](bool ok) { second = ok; });
  // The refusal is told before runCrop returns, with no settle() in between. The status still
  // belongs to the first run.
  EXPECT_EQ(second, false);
  EXPECT_EQ(model.statusMessage(), ToolRunState::processing());
  settle();
  EXPECT_EQ(first, true);
}

// The edit falls between the start of the run and the delivery of its result. Installing that
// result would lose the edit, so the run reports false and the pages stay unrotated.
TEST_F(ToolRuns, AResultForADocumentEditedMeanwhileIsRefusedAsStale) {
  std::optional<bool> outcome;
  model.runRotate(90, [&](bool ok) { outcome = ok; });
  model.markChangedByPDFKit();  // a form field typed into during the run
  settle();
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(model.statusMessage(), ToolRunState::failure(L("doc.staleResult")));
  EXPECT_EQ(rotationOf(*model.settledData(), 0), 0);
  EXPECT_FALSE(model.canUndo());
}

// A result is tied to the document it was computed from. The three rotated pages must not replace
// the five of the newly opened file, nor leave an undo step on it.
TEST_F(ToolRuns, AResultForADocumentReplacedMeanwhileIsRefusedAsStale) {
  std::optional<bool> outcome;
  model.runRotate(90, [&](bool ok) { outcome = ok; });
  // Another file opened into the tab: the version moves, the viewer-edit count does not.
  open(model, write("other.pdf", fixture::pages_pdf(5)));
  settle();
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(model.statusMessage(), ToolRunState::failure(L("doc.staleResult")));
  const EngineBytes shown = *model.settledData();
  EXPECT_EQ(pageCountOf(shown), 5);
  EXPECT_EQ(rotationOf(shown, 0), 0);
  EXPECT_FALSE(model.canUndo());
}

TEST_F(ToolRuns, AnIdenticalResultWithAnUnchangedTextLeavesTheDocumentAlone) {
  model.setStatusMessage(ToolRunState::idle());
  const int version = model.documentVersion();
  // Every page is 200 by 300 already.
  EXPECT_EQ(run([&](auto done) { model.runScalePages(200, 300, false, done); }), true);
  // The run counts as a success with a text of its own, although nothing is installed: version,
  // undo and modified state stay as they were.
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("scalePages.alreadyUniform")));
  EXPECT_EQ(model.documentVersion(), version);
  EXPECT_FALSE(model.canUndo());
  EXPECT_FALSE(model.isModified());
}

TEST_F(ToolRuns, AnOutputThatDoesNotOpenIsAFailureNotASuccess) {
  const EngineBytes before = *model.settledData();
  std::optional<bool> outcome;
  // Goes to the bridge step directly, with work that returns fixed bytes, because a real transform
  // would not give an unreadable result on demand.
  Access::runBridge(
      model, [&](bool ok) { outcome = ok; }, std::nullopt,
      [](const EngineBytes&) { return bytesOf("not a pdf"); });
  settle();
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(model.statusMessage(),
            ToolRunState::failure(L("No se pudo recargar el documento tras aplicar el cambio.")));
  // Compares addresses and not contents: the model must still hold the very buffer it had before
  // the run.
  EXPECT_EQ(model.settledData()->data(), before.data());
  EXPECT_FALSE(model.canUndo());
}

TEST_F(ToolRuns, ALockedOutputWhosePasswordIsNotGivenIsAFailure) {
  const std::string locked = fixture::encrypt(fixture::pages_pdf(1), "other", "owner");
  std::optional<bool> outcome;
  Access::runBridge(
      model, [&](bool ok) { outcome = ok; }, std::nullopt,
      [&](const EngineBytes&) { return bytesOf(locked); });
  settle();  // the prompt is answered with cancel
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(alerts.size(), 1);
  // The output had one page, so three pages mean the original is still in place.
  EXPECT_EQ(pageCountOf(*model.settledData()), 3);
  EXPECT_FALSE(model.canUndo());
}

TEST_F(ToolRuns, ProtectInstallsTheEncryptedResultWithItsPasswordWithoutAPrompt) {
  EXPECT_EQ(run([&](auto done) { model.runProtect("secret", std::nullopt, done); }), true);
  // The result is encrypted, yet the model opens it with the password the run was given and asks
  // nobody.
  EXPECT_TRUE(alerts.isEmpty());
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("PDF protegido con contraseña.")));
  EXPECT_EQ(Access::openPassword(model), QString("secret"));
  // The installed bytes are themselves encrypted and open with the new password.
  EXPECT_TRUE(fixture::open(stringOf(*model.settledData()), "secret")->isEncrypted());
}

TEST_F(ToolRuns, ClosingTheTabDuringARunInstallsNothingAndTellsFalse) {
  auto closing = std::make_unique<DocumentModel>();
  open(*closing, write("closing.pdf", fixture::pages_pdf(2)));
  // Declared outside the model, so the completion can still write to it after the model is gone.
  std::optional<bool> outcome;
  closing->runRotate(90, [&](bool ok) { outcome = ok; });
  closing.reset();
  settle();
  // False and not empty: a caller waiting for its completion is told even when the tab closes
  // under the run.
  EXPECT_EQ(outcome, false);
}

// There is no settle() here: each refusal must come before its call returns. Empty input, such as
// no bookmarks, no password or no kind of annotation chosen, is turned down without becoming busy
// or changing the status.
TEST_F(ToolRuns, GuardsRefuseAtOnceWithoutTouchingTheDocument) {
  model.setStatusMessage(ToolRunState::idle());
  std::vector<std::optional<bool>> outcomes;
  auto record = [&](bool ok) { outcomes.push_back(ok); };
  model.runBookmarks({}, record);
  model.runProtect("", QString("owner"), record);
  model.runUnlock("", record);
  model.runRemoveAnnotations(false, false, false, false, record);
  // These runs hand over a report instead of a bool, and an absent report stands for the refusal.
  int absent = 0;
  model.runFlatten(false, false, [&](auto report) { absent += !report; });
  model.runAddAttachments({}, [&](auto report) { absent += !report; });
  model.runRemoveAttachments({}, [&](auto report) { absent += !report; });
  // One false for each of the four runs given `record`. The size of the list also shows that no
  // completion was called twice.
  EXPECT_EQ(outcomes, std::vector<std::optional<bool>>(4, false));
  EXPECT_EQ(absent, 3);
  EXPECT_FALSE(model.isBusy());
  EXPECT_EQ(model.statusMessage(), ToolRunState::idle());
}

TEST_F(ToolRuns, NUpCountsPagesAndSheets) {
  EXPECT_EQ(run([&](auto done) { model.runNUp(2, 0, 10, 5, false, 1, done); }), true);
  // Three pages at two to a sheet fill one sheet and half of another, so the message counts 3
  // pages and 2 sheets.
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("nUp.success", 3, 2)));
  EXPECT_EQ(pageCountOf(*model.settledData()), 2);
}

TEST_F(ToolRuns, AReportTransformHandsOverItsReport) {
  // Stays empty unless the completion delivers a report, which is why it is asserted before it is
  // read.
  std::optional<PdfCoreBridge::AddAttachmentsReport> report;
  model.runAddAttachments({{"notes.txt", bytesOf("hello"), "text/plain", ""}},
                          [&](auto got) { report = got; });
  settle();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->attached, QStringList{"notes.txt"});
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("attachments.added", 1)));
}

// Starts each test with a two-page encrypted document, opened with "user". A tool that needs it
// unprotected first asks through confirmRemoveProtection, which each test sets to its own answer
// where it matters.
class EncryptedRuns : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    answerPasswords({"user"});
    open(model, writeEncrypted("locked.pdf", 2));
    ASSERT_EQ(Access::openPassword(model), QString("user"));
    // Drops the prompt from opening the file, so that tests count only the prompts that come
    // later.
    alerts.clear();
  }
  DocumentModel model;
};

// One rotation leaves two undo steps. The states are encrypted, unlocked, then unlocked and
// rotated, so the first undo gives the unlocked document and the second the encrypted one.
TEST_F(EncryptedRuns, RemovingTheProtectionIsItsOwnStepBeforeTheToolRunsAgain) {
  model.confirmRemoveProtection = [] { return true; };
  std::optional<bool> outcome;
  model.runRotate(90, [&](bool ok) { outcome = ok; });
  settle();
  ASSERT_EQ(outcome, true);
  EXPECT_EQ(rotationOf(*model.settledData(), 0), 90);
  // The unlocked document has no password to keep, so the stored one is gone.
  EXPECT_FALSE(Access::openPassword(model));

  model.undo();  // the unlock
  EXPECT_FALSE(fixture::open(stringOf(*model.settledData()))->isEncrypted());
  // The encrypted original asks for its password when it comes back, and keeps it.
  answerPasswords({"user"});
  model.undo();
  EXPECT_EQ(alerts.size(), 1);
  EXPECT_TRUE(fixture::open(stringOf(*model.settledData()), "user")->isEncrypted());
  EXPECT_EQ(Access::openPassword(model), QString("user"));
  // Both steps are used up: the run added the unlock and the rotation and nothing else.
  EXPECT_FALSE(model.canUndo());
}

TEST_F(EncryptedRuns, ProtectingAgainOpensItsResultWithTheNewPassword) {
  bool asked = false;
  // Assigns and returns in one go: it notes that the question was asked and answers yes.
  model.confirmRemoveProtection = [&] { return asked = true; };
  std::optional<bool> outcome;
  model.runProtect("fresh", std::nullopt, [&](bool ok) { outcome = ok; });
  settle();
  ASSERT_EQ(outcome, true);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(alerts.isEmpty());  // no prompt for the result
  // The new password has replaced "user", so the model can open its own bytes again later.
  EXPECT_EQ(Access::openPassword(model), QString("fresh"));
  EXPECT_TRUE(fixture::open(stringOf(*model.settledData()), "fresh")->isEncrypted());
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("PDF protegido con contraseña.")));
}

// A refusal ends the run with the engine's message for encrypted input, and no unlock step is left
// behind.
TEST_F(EncryptedRuns, DecliningTheRemovalIsAPlainFailure) {
  model.confirmRemoveProtection = [] { return false; };
  std::optional<bool> outcome;
  model.runRotate(90, [&](bool ok) { outcome = ok; });
  settle();
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(model.statusMessage(), ToolRunState::failure(L("engine.error.encrypted")));
  EXPECT_FALSE(model.canUndo());
}

// Both the open document and the overlay are encrypted, but removing the document's protection
// would not open the overlay. So the question is not put, and the message names the overlay file.
TEST_F(EncryptedRuns, AnOverlayFileThatNeedsAPasswordIsNamedAndNothingAsked) {
  bool asked = false;
  model.confirmRemoveProtection = [&] { return asked = true; };
  const EngineBytes overlay = bytesOf(fixture::encrypt(fixture::pages_pdf(1), "other", "owner"));
  model.runOverlay(overlay, "stamp.pdf", 0, 1.0f, false, 0, true, {});
  settle();
  EXPECT_FALSE(asked);
  EXPECT_EQ(model.statusMessage(), ToolRunState::failure(L("doc.add.needsPassword", "stamp.pdf")));
  EXPECT_FALSE(model.canUndo());
  // The failed overlay has not cost the document its protection or its stored password.
  EXPECT_EQ(Access::openPassword(model), QString("user"));
}

TEST_F(EncryptedRuns, AnEditWhileTheRemovalIsAskedAboutMakesTheRunStale) {
  // The edit happens inside the question, after the run has started and before the yes is
  // returned. The run has to notice it once the answer is in.
  model.confirmRemoveProtection = [this] {
    model.markChangedByPDFKit();  // the question ran the event loop
    return true;
  };
  std::optional<bool> outcome;
  model.runRotate(90, [&](bool ok) { outcome = ok; });
  settle();
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(model.statusMessage(), ToolRunState::failure(L("doc.staleResult")));
  EXPECT_FALSE(model.canUndo());
  // The yes did not take effect either: with the run stale, the unlock is not installed and the
  // password stays.
  EXPECT_EQ(Access::openPassword(model), QString("user"));
}

}  // namespace
}  // namespace doctest

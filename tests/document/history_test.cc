// Undo and redo.
#include "Localization/L10n.h"
#include "model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using Access = DocumentModelTestAccess;

class History : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    open(model, write("doc.pdf", fixture::pages_pdf(3)));
  }
  void rotate() {
    bool done = false;
    model.runRotate(90, [&](bool ok) { done = ok; });
    settle();
    ASSERT_TRUE(done);
  }
  DocumentModel model;
};

TEST_F(History, UndoAndRedoSwapTheToolResult) {
  const int version = model.documentVersion();
  rotate();
  model.undo();
  EXPECT_EQ(rotationOf(*model.settledData(), 0), 0);
  EXPECT_FALSE(model.canUndo());
  EXPECT_TRUE(model.canRedo());
  EXPECT_TRUE(model.isModified());
  EXPECT_EQ(model.statusMessage(), ToolRunState::idle());
  EXPECT_EQ(model.documentVersion(), version + 2);
  model.redo();
  EXPECT_EQ(rotationOf(*model.settledData(), 0), 90);
  EXPECT_TRUE(model.canUndo());
  EXPECT_FALSE(model.canRedo());
}

TEST_F(History, NothingHappensWithoutHistoryOrDuringARun) {
  const int version = model.documentVersion();
  model.undo();
  model.redo();
  EXPECT_EQ(model.documentVersion(), version);
  rotate();
  model.runCrop(0, 0, 100, 100, false);
  model.undo();
  EXPECT_TRUE(model.canUndo());
  EXPECT_FALSE(model.canRedo());
  settle();
}

TEST_F(History, ANewChangeAfterUndoEmptiesRedo) {
  rotate();
  model.undo();
  ASSERT_TRUE(model.canRedo());
  rotate();
  EXPECT_FALSE(model.canRedo());
}

// Stepping back and forth opens nothing again: the documents shown at each end are kept, the
// step after next is opened in the background, and a document changed on screen after its
// snapshot was taken is never reused; the one a step was left with comes back as it was.
TEST_F(History, StepsReuseTheDocumentsTheyShowedUnlessChangedOnScreen) {
  const tessary::platform::PdfDocumentRef opened = model.pdfDocument();
  rotate();
  const tessary::platform::PdfDocumentRef rotated = model.pdfDocument();
  rotate();
  model.undo();
  EXPECT_EQ(model.pdfDocument(), rotated);
  EXPECT_EQ(Access::topUndoShown(model), nullptr);
  settle();
  const tessary::platform::PdfDocumentRef ahead = Access::topUndoShown(model);
  ASSERT_TRUE(ahead);
  EXPECT_NE(ahead, opened);
  model.undo();
  EXPECT_EQ(model.pdfDocument(), ahead);
  EXPECT_EQ(rotationOf(*model.settledData(), 0), 0);
  model.redo();
  EXPECT_EQ(model.pdfDocument(), rotated);
  EXPECT_EQ(rotationOf(*model.settledData(), 0), 90);

  model.addNoteAnnotation("note", {40, 100}, model.pdfDocument()->page(0));
  const tessary::platform::PdfDocumentRef annotated = model.pdfDocument();
  model.undo();
  EXPECT_NE(model.pdfDocument(), annotated);
  EXPECT_EQ(model.pdfDocument()->page(0)->annotations().size(), 0);
  model.redo();
  EXPECT_EQ(model.pdfDocument(), annotated);
  EXPECT_EQ(model.pdfDocument()->page(0)->annotations().size(), 1);
  EXPECT_EQ(annotationCountOf(*model.settledData(), 0), 1);
}

TEST_F(History, AnnotationSnapshotsWaitForTheirCarryUntilTheBytesAreNeeded) {
  // The first annotation's snapshot is the engine bytes; later ones are the viewer's cheap
  // serialisation with the base it is to be carried onto.
  model.addNoteAnnotation("one", {40, 100}, model.pdfDocument()->page(0));
  EXPECT_FALSE(Access::topUndoIsLazy(model));
  model.addNoteAnnotation("two", {40, 150}, model.pdfDocument()->page(1));
  EXPECT_TRUE(Access::topUndoIsLazy(model));
  EXPECT_EQ(Access::undoDepth(model), 2);

  model.undo();  // back to the first annotation alone, not carried yet
  EXPECT_FALSE(Access::engineBytes(model));
  const EngineBytes one = *model.settledData();
  EXPECT_EQ(annotationCountOf(one, 0), 1);
  EXPECT_EQ(annotationCountOf(one, 1), 0);

  model.redo();
  const EngineBytes two = *model.settledData();
  EXPECT_EQ(annotationCountOf(two, 0), 1);
  EXPECT_EQ(annotationCountOf(two, 1), 1);
  model.undo();
  model.undo();
  EXPECT_EQ(annotationCountOf(*model.settledData(), 0), 0);
}

TEST_F(History, UndoRightAfterDeletingDoesNotWaitForTheEngine) {
  model.setSelection({0});
  model.deleteSelectedPages();
  model.undo();
  EXPECT_EQ(model.pdfDocument()->pageCount(), 3);
  EXPECT_EQ(pageCountOf(*model.settledData()), 3);
  model.redo();
  // The deletion is shown at once and computed again behind, as when it was first made.
  EXPECT_EQ(model.pdfDocument()->pageCount(), 2);
  EXPECT_TRUE(Access::hasPendingDeletion(model));
  EXPECT_EQ(pageCountOf(*model.settledData()), 2);
  EXPECT_EQ(pageLabelOf(*model.settledData(), 0), "page 2");
  model.undo();
  EXPECT_EQ(pageCountOf(*model.settledData()), 3);
}

// A redo of a deletion shows the very document the deletion left, its pages removed once, and
// the engine's deletion stands or is computed again behind, whether or not it had arrived; the
// document the deletion changed is opened anew ahead of an undo.
TEST_F(History, ADeletionComesBackAsItWasLeft) {
  for (const bool engineArrived : {false, true}) {
    SCOPED_TRACE(engineArrived);
    open(model, write("doc.pdf", fixture::pages_pdf(3)));
    model.setSelection({0});
    model.deleteSelectedPages();
    const tessary::platform::PdfDocumentRef deleted = model.pdfDocument();
    if (engineArrived) {
      settle();
      const tessary::platform::PdfDocumentRef ahead = Access::topUndoShown(model);
      ASSERT_TRUE(ahead);
      EXPECT_NE(ahead, deleted);
      model.undo();
      EXPECT_EQ(model.pdfDocument(), ahead);
    } else {
      model.undo();
    }
    EXPECT_EQ(model.pdfDocument()->pageCount(), 3);
    model.redo();
    EXPECT_EQ(model.pdfDocument(), deleted);
    EXPECT_EQ(deleted->pageCount(), 2);
    EXPECT_EQ(Access::hasPendingDeletion(model), !engineArrived);
    const EngineBytes settled = *model.settledData();
    EXPECT_EQ(pageCountOf(settled), 2);
    EXPECT_EQ(pageLabelOf(settled, 0), "page 2");
    model.undo();
    EXPECT_EQ(pageCountOf(*model.settledData()), 3);
    settle();
  }
}

class EncryptedHistory : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    answerPasswords({"user"});
    open(model, writeEncrypted("locked.pdf", 2));
    model.confirmRemoveProtection = [] { return true; };
    bool done = false;
    model.runRotate(90, [&](bool ok) { done = ok; });
    settle();
    ASSERT_TRUE(done);
    model.undo();  // the unlocked step; the encrypted original is next
    alerts.clear();
  }
  DocumentModel model;
};

TEST_F(EncryptedHistory, ACancelledPasswordLeavesTheHistoryWhereItWas) {
  const int version = model.documentVersion();
  model.undo();  // the prompt is cancelled
  EXPECT_EQ(alerts.size(), 1);
  EXPECT_EQ(model.documentVersion(), version);
  EXPECT_TRUE(model.canUndo());
  EXPECT_TRUE(model.canRedo());
  // Still undoable once the password is given.
  answerPasswords({"user"});
  model.undo();
  EXPECT_FALSE(model.canUndo());
  EXPECT_EQ(Access::openPassword(model), QString("user"));
  // And the redo stack holds exactly the two steps.
  model.redo();
  model.redo();
  EXPECT_FALSE(model.canRedo());
  EXPECT_EQ(rotationOf(*model.settledData(), 0), 90);
  EXPECT_FALSE(Access::openPassword(model));
}

}  // namespace
}  // namespace doctest

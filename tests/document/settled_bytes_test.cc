// The model's state, its settled bytes and the registry of live models.
#include <memory>

#include "PdfCoreBridge.h"
#include "model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::PdfCoreBridge;
using Access = DocumentModelTestAccess;

class SettledBytes : public ModelTest {};

TEST(ToolRunStateTest, EqualOnlyInCaseAndText) {
  EXPECT_EQ(ToolRunState::success("a"), ToolRunState::success("a"));
  EXPECT_NE(ToolRunState::success("a"), ToolRunState::success("b"));
  EXPECT_NE(ToolRunState::success("a"), ToolRunState::failure("a"));
  EXPECT_EQ(ToolRunState::idle(), ToolRunState::idle());
  EXPECT_NE(ToolRunState::idle(), ToolRunState::processing());
}

TEST_F(SettledBytes, AFreshModelHasNothingAndIsRegistered) {
  DocumentModel model;
  EXPECT_FALSE(model.settledData());
  EXPECT_FALSE(model.pdfData());
  EXPECT_EQ(model.statusMessage(), ToolRunState::idle());
  EXPECT_EQ(model.currentSearchIndex(), -1);
  EXPECT_EQ(model.zoomPercent(), 100);
  EXPECT_FALSE(model.canUndo());
  EXPECT_FALSE(model.canRedo());
  // The last argument opens the document as modified, which is what puts the model in the list
  // below.
  model.openData(bytesOf(fixture::pages_pdf(1)), std::nullopt, true);
  EXPECT_TRUE(DocumentModel::modifiedInstances().contains(&model));
}

// Three of the five models must be missing from the list: one destroyed, one opened unmodified and
// one that never got a document. The destroyed one matters most, since the list holds plain
// pointers.
TEST_F(SettledBytes, ModifiedInstancesListsLiveModifiedModelsInCreationOrder) {
  auto first = std::make_unique<DocumentModel>();
  auto gone = std::make_unique<DocumentModel>();
  auto clean = std::make_unique<DocumentModel>();
  auto last = std::make_unique<DocumentModel>();
  for (DocumentModel* model : {first.get(), gone.get(), last.get()}) {
    model->openData(bytesOf(fixture::pages_pdf(1)), std::nullopt, true);
  }
  clean->openData(bytesOf(fixture::pages_pdf(1)), std::nullopt, false);
  gone.reset();
  DocumentModel later;
  EXPECT_EQ(DocumentModel::modifiedInstances(), (QList<DocumentModel*>{first.get(), last.get()}));
}

TEST_F(SettledBytes, ViewerEditsAreCarriedOnceAndRecarriedAfterTheNextEdit) {
  DocumentModel model;
  open(model, write("a.pdf", fixture::pages_pdf(2)));
  // Kept until the end of the test to show that later carries leave the opened bytes as they were.
  const EngineBytes opened = *model.settledData();

  model.addNoteAnnotation("one", {50, 100}, model.pdfDocument()->page(0));
  // An edit made in the viewer makes the engine's bytes outdated, so they are gone until
  // settledData() carries the edit over.
  EXPECT_FALSE(Access::engineBytes(model));
  const EngineBytes carried = *model.settledData();
  EXPECT_EQ(annotationCountOf(carried, 0), 1);
  EXPECT_EQ(pageCountOf(carried), 2);
  // Read again without a change: the same buffer, no new carry.
  EXPECT_EQ(model.settledData()->data(), carried.data());

  // Marks a change without making one, which is enough to force a new carry.
  model.markChangedByPDFKit();
  const EngineBytes again = *model.settledData();
  // The earlier buffer is still held here, so its address cannot be reused and a different address
  // means a new buffer. The count stays 1: a second carry does not add the note twice.
  EXPECT_NE(again.data(), carried.data());
  EXPECT_EQ(annotationCountOf(again, 0), 1);
  EXPECT_EQ(annotationCountOf(opened, 0), 0);
}

TEST_F(SettledBytes, AFailedCarryFallsBackToTheOnScreenSerialisation) {
  // An encrypted base is refused by the engine; the viewer's own bytes keep the encryption.
  answerPasswords({"user"});
  DocumentModel model;
  open(model, writeEncrypted("locked.pdf", 2));
  model.addNoteAnnotation("note", {50, 100}, model.pdfDocument()->page(0));
  const std::optional<EngineBytes> settled = model.settledData();
  ASSERT_TRUE(settled);
  // Reading the result takes the password, so the fallback has kept both the note and the
  // encryption.
  EXPECT_EQ(annotationCountOf(*settled, 0, "user"), 1);
  EXPECT_TRUE(fixture::open(stringOf(*settled), "user")->isEncrypted());
}

TEST_F(SettledBytes, AssigningEngineBytesEndsTheCarriedState) {
  DocumentModel model;
  open(model, write("a.pdf", fixture::pages_pdf(2)));
  model.markChangedByPDFKit();
  // Checked first, so that its absence after the rotation means something. Bytes that come from
  // the engine already hold everything, and a base left behind would belong to older content.
  ASSERT_TRUE(Access::hasAnnotationBase(model));
  bool done = false;
  model.runRotate(90, [&](bool ok) { done = ok; });
  settle();
  ASSERT_TRUE(done);
  EXPECT_TRUE(Access::engineBytes(model));
  EXPECT_FALSE(Access::hasAnnotationBase(model));
}

TEST_F(SettledBytes, APendingDeletionIsFinishedOnceAndNeverLeftBehind) {
  DocumentModel model;
  open(model, write("a.pdf", fixture::pages_pdf(3)));
  model.setSelection({1});
  model.deleteSelectedPages();
  ASSERT_TRUE(Access::hasPendingDeletion(model));
  // Read before the background result: finished synchronously, from the engine.
  const EngineBytes settled = *model.settledData();
  EXPECT_FALSE(Access::hasPendingDeletion(model));
  EXPECT_EQ(pageCountOf(settled), 2);
  // Indexes count from 0 and labels from 1. Index 1 was "page 2", so after its removal "page 3"
  // takes that place.
  EXPECT_EQ(pageLabelOf(settled, 1), "page 3");
  // The finished result is stored as the engine's bytes and shares the buffer that was returned,
  // so the work is not done again.
  EXPECT_EQ(Access::engineBytes(model)->data(), settled.data());
  settle();  // the late background result changes nothing
  EXPECT_EQ(Access::engineBytes(model)->data(), settled.data());
}

TEST_F(SettledBytes, AnOutdatedPendingDeletionIsDroppedWithoutEngineWork) {
  DocumentModel model;
  open(model, write("a.pdf", fixture::pages_pdf(3)));
  model.setSelection({0});
  model.deleteSelectedPages();
  model.markChangedByPDFKit();  // typed into a field before the engine answered
  // The deletion was computed from content without the later edit. Finishing it would lose that
  // edit, so the pending work is dropped and the view's state is used.
  const EngineBytes settled = *model.settledData();
  EXPECT_FALSE(Access::hasPendingDeletion(model));
  settle();
  // The late background result must not be taken over either, as it is just as outdated.
  EXPECT_FALSE(Access::engineBytes(model));
  // The view's own serialisation, with the deletion.
  EXPECT_EQ(pageCountOf(*model.settledData()), 2);
  // Index 0 was deleted, so the document now begins with the second page.
  EXPECT_EQ(pageLabelOf(*model.settledData(), 0), "page 2");
}

TEST_F(SettledBytes, NamesComeFromTheFileOrTheFallbacks) {
  DocumentModel model;
  // Without a file both names come from the translated texts, so the test compares with L() and
  // not with fixed words.
  EXPECT_EQ(model.displayName(), tessary::L("Sin título"));
  EXPECT_EQ(model.suggestedBaseName(), tessary::L("file.documentBase"));
  open(model, write("report.final.v2.pdf", fixture::pages_pdf(1)));
  EXPECT_EQ(model.displayName(), "report.final.v2.pdf");
  // Just the last extension is removed. Cutting at the first dot would leave "report".
  EXPECT_EQ(model.suggestedBaseName(), "report.final.v2");
}

}  // namespace
}  // namespace doctest

// Page selection, deletion, extraction and reorder.
#include <QDir>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::AppPreferences;
using tessary::L;
using Access = DocumentModelTestAccess;

class Pages : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    open(model, write("doc.pdf", fixture::pages_pdf(6)));
  }
  DocumentModel model;
};

// The document has indexes 0 to 5. {7, 9} selects no existing page, while {5, 9} counts as one
// page of six, so the missing index 9 does not stop the deletion.
TEST_F(Pages, DeletableOnlyWhenSomeButNotAllExistingPagesAreSelected) {
  EXPECT_FALSE(model.canDeleteSelection());
  model.setSelection({0, 1, 2, 3, 4, 5});
  EXPECT_FALSE(model.canDeleteSelection());
  model.setSelection({7, 9});
  EXPECT_FALSE(model.canDeleteSelection());
  model.setSelection({5, 9});
  EXPECT_TRUE(model.canDeleteSelection());
}

TEST_F(Pages, DeletionShowsAtOnceAndTheEngineCatchesUp) {
  model.setSelection({0, 2, 5});
  model.deleteSelectedPages();
  // Checked before settle(): the shown document already has three pages while the engine may still
  // be working.
  EXPECT_EQ(model.pdfDocument()->pageCount(), 3);
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("Páginas eliminadas.")));
  EXPECT_TRUE(model.selection().isEmpty());
  EXPECT_TRUE(model.canUndo());
  settle();
  ASSERT_TRUE(Access::engineBytes(model));
  EXPECT_FALSE(Access::hasPendingDeletion(model));
  const EngineBytes settled = *model.settledData();
  ASSERT_EQ(pageCountOf(settled), 3);
  // Indexes 0, 2 and 5 are pages 1, 3 and 6, which leaves pages 2, 4 and 5 in that order.
  EXPECT_EQ(pageLabelOf(settled, 0), "page 2");
  EXPECT_EQ(pageLabelOf(settled, 1), "page 4");
  EXPECT_EQ(pageLabelOf(settled, 2), "page 5");
}

TEST_F(Pages, ASecondDeletionStartsFromTheFirstOnesResult) {
  model.setSelection({0});
  model.deleteSelectedPages();
  // Index 0 now means page 2, because page 1 is already gone from the shown document. Applied to
  // the original bytes, this deletion would remove page 1 again.
  model.setSelection({0});
  model.deleteSelectedPages();
  settle();
  const EngineBytes settled = *model.settledData();
  ASSERT_EQ(pageCountOf(settled), 4);
  EXPECT_EQ(pageLabelOf(settled, 0), "page 3");
}

TEST_F(Pages, DeletionsMadeBeforeTheEngineAnswersAreJoinedAndUndoneOneByOne) {
  model.setSelection({0, 2});
  model.deleteSelectedPages();
  // After the first deletion the pages are 2, 4, 5 and 6, so {1, 2} has to be translated to the
  // original indexes 3 and 4 when the two are joined.
  model.setSelection({1, 2});  // pages 4 and 5 of the original
  model.deleteSelectedPages();
  EXPECT_EQ(model.pdfDocument()->pageCount(), 2);
  // There is no settle() before this call, so settledData has to give the result of both deletions
  // by itself.
  const EngineBytes settled = *model.settledData();
  ASSERT_EQ(pageCountOf(settled), 2);
  EXPECT_EQ(pageLabelOf(settled, 0), "page 2");
  EXPECT_EQ(pageLabelOf(settled, 1), "page 6");
  // Though joined for the engine, the deletions are separate undo steps: the first undo gives back
  // pages 2, 4, 5 and 6, the second all six.
  model.undo();
  const EngineBytes first = *model.settledData();
  ASSERT_EQ(pageCountOf(first), 4);
  EXPECT_EQ(pageLabelOf(first, 1), "page 4");
  model.undo();
  EXPECT_EQ(pageCountOf(*model.settledData()), 6);
}

TEST_F(Pages, DeletingAfterAnAnnotationKeepsTheAnnotation) {
  model.addNoteAnnotation("one", {40, 100}, model.pdfDocument()->page(0));
  model.addNoteAnnotation("two", {40, 100}, model.pdfDocument()->page(3));
  model.setSelection({1});
  model.deleteSelectedPages();
  settle();
  ASSERT_TRUE(Access::engineBytes(model));
  const EngineBytes settled = *model.settledData();
  ASSERT_EQ(pageCountOf(settled), 5);
  EXPECT_EQ(annotationCountOf(settled, 0), 1);
  // The second note was put on index 3. Removing index 1 moves its page, page 4, to index 2, and
  // the note must move with it.
  EXPECT_EQ(annotationCountOf(settled, 2), 1);
  EXPECT_EQ(pageLabelOf(settled, 2), "page 4");
}

TEST_F(Pages, ExtractionWritesTheSelectedPagesIntoANewFile) {
  // A fixed output folder replaces the "always ask" mode set by the fixture, so no save panel
  // takes part.
  AppPreferences::shared().chooseFixedOutputFolder(folder.path());
  model.setSelection({1, 3});
  // The optional tells a callback that never ran from one that reported false.
  std::optional<bool> outcome;
  model.exportSelectedPages([&](bool ok) { outcome = ok; });
  settle();
  ASSERT_EQ(outcome, true);
  const QString name = "doc" + L("suffix.extractedPages") + ".pdf";
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("doc.extract.success", name)));
  const EngineBytes written = bytesOf(read(folder.filePath(name)).toStdString());
  ASSERT_EQ(pageCountOf(written), 2);
  EXPECT_EQ(pageLabelOf(written, 1), "page 4");
  EXPECT_EQ(model.pdfDocument()->pageCount(), 6);
  EXPECT_FALSE(model.isModified());
}

TEST_F(Pages, ExtractionWhoseSaveIsCancelledIsNotASuccess) {
  // The fixture's mode asks for a place and saveAnswer is unset, so the panel is cancelled. The
  // result is false, yet the status stays idle because a cancelled panel is no failure to report.
  model.setSelection({1});
  std::optional<bool> outcome;
  model.exportSelectedPages([&](bool ok) { outcome = ok; });
  settle();
  EXPECT_EQ(savePanels.size(), 1);
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(model.statusMessage(), ToolRunState::idle());
  EXPECT_FALSE(model.isBusy());
}

TEST_F(Pages, ReorderRunsAsAToolAndRefusesAWrongLength) {
  std::optional<bool> outcome;
  model.applyReorder({0, 1, 2}, [&](bool ok) { outcome = ok; });
  // Three indexes cannot order six pages. The refusal arrives at once, with no settle(), and must
  // not leave the model busy.
  EXPECT_EQ(outcome, false);
  EXPECT_FALSE(model.isBusy());
  // Each entry names the old index of the page that goes to that position, so the leading 5 puts
  // page 6 first.
  model.applyReorder({5, 4, 3, 2, 1, 0}, [&](bool ok) { outcome = ok; });
  settle();
  EXPECT_EQ(outcome, true);
  EXPECT_EQ(pageLabelOf(*model.settledData(), 0), "page 6");
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("Orden de páginas aplicado.")));
}

}  // namespace
}  // namespace doctest

/*
 * Drives a document model through a shown document built in memory and checks what ends up on its
 * pages: text markup, ink, notes, free text, edited contents, and edits that arrive from the view
 * or a form. Each test sets up a selection, a point or a scripted prompt answer, calls the model,
 * then reads the annotations back from the page along with the status message, document version
 * and undo state. That order matters, because markup acts on the selection present at the time of
 * the call, and a prompt is answered by whichever scripted alerts object is alive. Page
 * coordinates grow upwards, so the top() of a rectangle is its lower edge.
 */
#include <gtest/gtest.h>

#include "Localization/L10n.h"
#include "text_documents.h"

namespace {

using tessary::AnnotationColorChoice;
using tessary::AnnotationTool;
using tessary::colorOf;
using tessary::L;
using tessary::ToolRunState;
using tessary::platform::AlertAnswer;
using tessary::platform::PdfAnnotation;
using tessary::platform::PdfAnnotationRef;
using Kind = tessary::platform::PdfAnnotation::Kind;

// The outer list is pages and the inner one lines, so marking everything gives two marks on each
// page, four in all.
const QList<QList<QByteArray>> twoPagesOfTwoLines = {{"First page, first line", "and its second"},
                                                     {"Second page, one line", "and another"}};

// Reads the list from the page on every call, so it reflects the document shown now; a list taken
// before an undo does not.
QList<PdfAnnotationRef> annotationsOf(const fixture::ShownDocument& shown, int page) {
  return shown.page(page)->annotations();
}

// Compares within a hundredth of a point rather than exactly. The second value is labelled
// "bottom" because in page coordinates a QRectF's top() is the smaller y, which is the lower edge.
void expectNear(const QRectF& actual, const QRectF& expected) {
  EXPECT_NEAR(actual.left(), expected.left(), 0.01) << "left";
  EXPECT_NEAR(actual.top(), expected.top(), 0.01) << "bottom";
  EXPECT_NEAR(actual.width(), expected.width(), 0.01) << "width";
  EXPECT_NEAR(actual.height(), expected.height(), 0.01) << "height";
}

// The expected texts below are Spanish literals, so the language is fixed here and does not depend
// on the machine. The override sits in a shared object that outlives the test, which is why
// TearDown has to clear it again.
class AnnotationsTest : public ::testing::Test {
 protected:
  void SetUp() override { tessary::L10n::shared().setLanguageOverride(QStringLiteral("es")); }
  void TearDown() override { tessary::L10n::shared().setLanguageOverride(std::nullopt); }
};

// Choosing a markup tool while text is selected applies it at once, with no separate call to
// applyTextMarkup. The selection therefore has to be in place before selectAnnotationTool runs.
TEST_F(AnnotationsTest, ChoosingAMarkupToolMarksEachLineOfEachPageOfTheSelection) {
  fixture::ShownDocument shown(fixture::textPdf(twoPagesOfTwoLines));
  tessary::DocumentModel& model = *shown.model;
  model.enterAnnotationMode();
  model.setAnnotationColor(AnnotationColorChoice::blue);
  // Taken after the mode and colour are set, so the later comparison counts the markup alone.
  const int version = model.documentVersion();
  shown.view->setCurrentSelection(shown.allText({0, 1}), false);

  model.selectAnnotationTool(AnnotationTool::underline);

  EXPECT_EQ(model.activeAnnotationTool(), AnnotationTool::underline);
  for (int page = 0; page < 2; ++page) {
    const QList<PdfAnnotationRef> marks = annotationsOf(shown, page);
    // ASSERT rather than EXPECT, because the loop and the lines after it index marks[0] and
    // marks[1].
    ASSERT_EQ(marks.size(), 2) << "page " << page;
    for (const PdfAnnotationRef& mark : marks) {
      EXPECT_EQ(mark->kind(), Kind::underline);
      EXPECT_EQ(mark->color().rgb(), colorOf(AnnotationColorChoice::blue).rgb());
    }
    // One line each, the first above the second, both where the text is.
    const QRectF first = marks[0]->bounds(), second = marks[1]->bounds();
    // With y growing upwards, the line that reads first has the larger top().
    EXPECT_GT(first.top(), second.top());
    // A height below 20 shows that the mark covers a single line; one box around both lines would
    // be taller.
    EXPECT_LT(first.height(), 20);
    EXPECT_NEAR(first.left(), 40, 3);
    EXPECT_GT(first.top() + first.height(), 350);
  }
  // Applying the markup uses up the selection. If it stayed, the next tool chosen would mark the
  // same text again.
  EXPECT_TRUE(shown.view->currentSelection().isEmpty());
  EXPECT_EQ(model.statusMessage(), ToolRunState::success(QStringLiteral("Subrayado aplicado.")));
  // Four marks on two pages raise the version by one, since the whole selection is a single
  // change.
  EXPECT_EQ(model.documentVersion(), version + 1);
  EXPECT_TRUE(model.isModified());
  EXPECT_TRUE(model.canUndo());

  // One step: undoing it takes every mark back at once.
  model.undo();
  EXPECT_TRUE(annotationsOf(shown, 0).isEmpty());
  EXPECT_TRUE(annotationsOf(shown, 1).isEmpty());
  EXPECT_FALSE(model.canUndo());
}

// Covers the calls that must do nothing before those that must work, so the checks for an empty
// page and an empty history hold for the whole first half.
TEST_F(AnnotationsTest, MarkupToolsAndOthersWithoutSelection) {
  fixture::ShownDocument shown(fixture::textPdf(twoPagesOfTwoLines));
  tessary::DocumentModel& model = *shown.model;
  // Only the three markup tools mark up, and only a selection.
  shown.view->setCurrentSelection(shown.allText({0}), false);
  // The two calls fail to mark for the same reason by different routes: ink is passed straight to
  // the markup method, while note is chosen as the active tool.
  model.applyTextMarkup(AnnotationTool::ink);
  model.selectAnnotationTool(AnnotationTool::note);
  EXPECT_TRUE(annotationsOf(shown, 0).isEmpty());
  // The selection survives a tool that does not mark text, so the user can still pick a markup
  // tool for it.
  EXPECT_FALSE(shown.view->currentSelection().isEmpty());
  shown.view->clearSelection();
  // The reverse case: a proper markup tool with nothing selected. It adds no mark, takes no undo
  // step and leaves the status idle.
  model.applyTextMarkup(AnnotationTool::highlight);
  EXPECT_TRUE(annotationsOf(shown, 0).isEmpty());
  EXPECT_FALSE(model.canUndo());
  EXPECT_EQ(model.statusMessage(), ToolRunState::idle());

  // Highlight and strike-out: their own subtypes and texts.
  for (auto [tool, kind, text] :
       {std::tuple{AnnotationTool::highlight, Kind::highlight, "Resaltado aplicado."},
        std::tuple{AnnotationTool::strikeOut, Kind::strikeOut, "Tachado aplicado."}}) {
    shown.view->setCurrentSelection(shown.page(1)->selection(0, 6), false);
    model.applyTextMarkup(tool);
    ASSERT_FALSE(annotationsOf(shown, 1).isEmpty());
    // Both rounds mark the same characters of the same page, so by the second round the page holds
    // two marks. New ones go to the end of the list, which is why last() is the one just made.
    EXPECT_EQ(annotationsOf(shown, 1).last()->kind(), kind);
    EXPECT_EQ(model.statusMessage().text(), QString::fromUtf8(text));
  }
}

// The model can only tell that a markup adds nothing after looking at the lines. By then it must
// not have disturbed the history: a new change empties redo, so a step pushed for nothing would
// lose the user's redo.
TEST_F(AnnotationsTest, AMarkupThatAddsNothingLeavesUndoAndRedoAsTheyWere) {
  // Text of half a point: no line is more than a point high.
  fixture::ShownDocument shown(fixture::textPdf({{"tiny words", "more tiny words"}}, 0.5));
  tessary::DocumentModel& model = *shown.model;
  // One step to undo and one to redo.
  model.addNoteAnnotation(QStringLiteral("one"), {100, 100}, shown.page(0));
  // Two notes followed by one undo leave the first note on the page, one step to undo and one to
  // redo.
  model.addNoteAnnotation(QStringLiteral("two"), {150, 100}, shown.page(0));
  model.undo();
  ASSERT_TRUE(model.canUndo());
  ASSERT_TRUE(model.canRedo());
  const int version = model.documentVersion();
  const ToolRunState status = model.statusMessage();

  shown.view->setCurrentSelection(shown.allText({0}), false);
  // Makes sure the text really is selected. Otherwise the test would pass through the empty
  // selection case and prove nothing about thin lines.
  ASSERT_FALSE(shown.view->currentSelection().isEmpty());
  model.applyTextMarkup(AnnotationTool::highlight);

  EXPECT_EQ(annotationsOf(shown, 0).size(), 1);  // the first note alone
  EXPECT_EQ(model.documentVersion(), version);
  EXPECT_EQ(model.statusMessage(), status);
  EXPECT_TRUE(model.canRedo());
  // Exactly the one step before it remains to undo.
  ASSERT_TRUE(model.canUndo());
  // If the failed markup had left a step behind, this undo would consume that one, and the first
  // note would still be on the page with canUndo() true.
  model.undo();
  EXPECT_FALSE(model.canUndo());
  EXPECT_TRUE(annotationsOf(shown, 0).isEmpty());
  model.redo();
  // Two redos bring back both notes, so the redo stack is whole and in its old order.
  model.redo();
  EXPECT_EQ(annotationsOf(shown, 0).size(), 2);
}

TEST_F(AnnotationsTest, InkIsBoundedByItsStrokeSoTheRestOfThePageStaysFree) {
  fixture::ShownDocument shown(fixture::textPdf(twoPagesOfTwoLines));
  tessary::DocumentModel& model = *shown.model;
  model.setAnnotationColor(AnnotationColorChoice::red);

  // A single point draws nothing and takes no undo step.
  model.addInk({{10, 10}}, shown.page(0));
  EXPECT_TRUE(annotationsOf(shown, 0).isEmpty());
  EXPECT_FALSE(model.canUndo());

  // The points span x from 100 to 150 and y from 100 to 160, which gives the extent of 50 by 60
  // used below.
  const QList<QPointF> stroke = {{100, 100}, {150, 120}, {130, 160}};
  model.addInk(stroke, shown.page(0));
  const QList<PdfAnnotationRef> added = annotationsOf(shown, 0);
  ASSERT_EQ(added.size(), 1);
  const PdfAnnotationRef& ink = added.first();
  EXPECT_EQ(ink->kind(), Kind::ink);
  EXPECT_EQ(ink->color().rgb(), colorOf(AnnotationColorChoice::red).rgb());
  // The stroke's extent, widened by no more than the line on each side.
  const QRectF extent(100, 100, 50, 60);
  EXPECT_TRUE(ink->bounds().contains(extent));
  // Together the two checks hold the bounds between the bare extent and the same rectangle grown
  // by 2 on each side, from (98, 98) to (152, 162).
  EXPECT_TRUE(extent.adjusted(-2, -2, 2, 2).contains(ink->bounds()));
  ASSERT_EQ(ink->inkPaths().size(), 1);
  // One stroke becomes one path with its three points kept, neither thinned out nor closed with a
  // fourth.
  EXPECT_EQ(ink->inkPaths().first().size(), stroke.size());
  EXPECT_EQ(model.statusMessage().text(), QStringLiteral("Dibujo añadido."));

  // A later press elsewhere on the page finds no annotation in its way.
  EXPECT_EQ(shown.page(0)->annotationAt({250, 300}), nullptr);
  EXPECT_EQ(shown.page(0)->annotationAt({20, 20}), nullptr);
  // This point lies inside the bounds, so the two misses before it come from the tight rectangle
  // and not from ink being impossible to hit.
  EXPECT_EQ(shown.page(0)->annotationAt({130, 140}), ink);
}

TEST_F(AnnotationsTest, NotesAndFreeTextArePlacedFromTheirTopLeftCorner) {
  fixture::ShownDocument shown(fixture::textPdf(twoPagesOfTwoLines));
  tessary::DocumentModel& model = *shown.model;
  model.setAnnotationColor(AnnotationColorChoice::green);

  // A note may be created empty, unlike free text, whose empty answer is refused further down.
  model.addNoteAnnotation(QString(), {50, 300}, shown.page(1));
  ASSERT_EQ(annotationsOf(shown, 1).size(), 1);
  const PdfAnnotationRef note = annotationsOf(shown, 1).first();
  EXPECT_EQ(note->kind(), Kind::text);
  // The point is the upper left corner of a 24 by 24 square, so the lower edge is at 300 - 24 =
  // 276.
  expectNear(note->bounds(), QRectF(50, 276, 24, 24));
  EXPECT_EQ(note->contents(), QString());
  EXPECT_EQ(note->color().rgb(), colorOf(AnnotationColorChoice::green).rgb());
  EXPECT_EQ(model.statusMessage().text(), QStringLiteral("Nota añadida."));

  {
    // Spaces are text: placed as typed.
    auto alerts = fixture::ScriptedAlerts::typing(QStringLiteral("  "));
    // The prompt is asked and answered within this call, so the page can be checked as soon as it
    // returns.
    model.placeFreeText({60, 200}, shown.page(0));
    ASSERT_EQ(alerts->asked().size(), 1);
    const tessary::platform::Alert& asked = alerts->asked().first();
    EXPECT_EQ(asked.message, QStringLiteral("Texto libre"));
    EXPECT_EQ(asked.buttons, QStringList({QStringLiteral("Aceptar"), L("unsaved.alert.cancel")}));
    ASSERT_TRUE(asked.field.has_value());
    EXPECT_EQ(asked.field->placeholder, QStringLiteral("Escribe el texto…"));
    EXPECT_EQ(asked.field->size, QSize(280, 24));
    EXPECT_FALSE(asked.field->secure);
  }
  ASSERT_EQ(annotationsOf(shown, 0).size(), 1);
  const PdfAnnotationRef text = annotationsOf(shown, 0).first();
  EXPECT_EQ(text->kind(), Kind::freeText);
  EXPECT_EQ(text->contents(), QStringLiteral("  "));
  // The lower edge is 200 - 22 = 178 and the height 30, so the box reaches from 178 up to 208 and
  // the point lies 8 below its upper edge.
  expectNear(text->bounds(), QRectF(60, 178, 200, 30));
  EXPECT_EQ(model.statusMessage().text(), QStringLiteral("Texto añadido."));

  // An empty answer or a cancelled prompt places nothing.
  const int version = model.documentVersion();
  {
    auto alerts = fixture::ScriptedAlerts::typing(QString());
    model.placeFreeText({60, 100}, shown.page(0));
  }
  {
    auto alerts = fixture::ScriptedAlerts::cancelling();
    model.placeFreeText({60, 100}, shown.page(0));
  }
  EXPECT_EQ(annotationsOf(shown, 0).size(), 1);
  EXPECT_EQ(model.documentVersion(), version);
}

TEST_F(AnnotationsTest, AnswersToAPromptAreDroppedWhenTheDocumentChangedMeanwhile) {
  fixture::ShownDocument shown(fixture::textPdf(twoPagesOfTwoLines));
  tessary::DocumentModel& model = *shown.model;
  // Keeps a reference to the page of the first document, so that after the switch both the old
  // page and the new one can be checked for a stray annotation.
  const tessary::platform::PdfPageRef page = shown.page(0);

  // Another document opened in the tab while the prompt was up.
  {
    fixture::ScriptedAlerts alerts([&](const tessary::platform::Alert&) {
      // Runs while the prompt is still open. The answer returned afterwards is an accepted one
      // with text, so only the change of document can be the reason for dropping it.
      model.openData(fixture::textPdf({{"another document"}}), std::nullopt, false);
      return AlertAnswer{0, QStringLiteral("late")};
    });
    model.placeFreeText({60, 200}, page);
  }
  EXPECT_TRUE(page->annotations().isEmpty());
  EXPECT_TRUE(shown.page(0)->annotations().isEmpty());
  EXPECT_FALSE(model.canUndo());
  EXPECT_FALSE(model.isModified());

  // The note being edited was deleted while its prompt was up.
  model.addNoteAnnotation(QStringLiteral("old"), {50, 300}, shown.page(0));
  ASSERT_EQ(shown.page(0)->annotations().size(), 1);
  const PdfAnnotationRef note = shown.page(0)->annotations().first();
  const int version = model.documentVersion();
  {
    fixture::ScriptedAlerts alerts([&](const tessary::platform::Alert&) {
      // Removes the note directly on the page, not through the model, so the version does not move
      // and the final comparison sees only what the edit itself did.
      shown.page(0)->removeAnnotation(note);
      return AlertAnswer{0, QStringLiteral("new")};
    });
    model.editAnnotationContent(note, shown.page(0));
  }
  EXPECT_EQ(note->contents(), QStringLiteral("old"));
  EXPECT_TRUE(shown.page(0)->annotations().isEmpty());
  EXPECT_EQ(model.documentVersion(), version);
}

// One rule differs between the two kinds: an accepted empty answer clears a note but leaves free
// text alone. Unchanged or cancelled answers change nothing.
TEST_F(AnnotationsTest, EditingContentsFollowsTheRulesOfNotesAndFreeText) {
  fixture::ShownDocument shown(fixture::textPdf(twoPagesOfTwoLines));
  tessary::DocumentModel& model = *shown.model;
  const tessary::platform::PdfPageRef page = shown.page(0);
  model.addNoteAnnotation(QStringLiteral("nota"), {50, 300}, page);
  {
    auto alerts = fixture::ScriptedAlerts::typing(QStringLiteral("libre"));
    model.placeFreeText({60, 200}, page);
  }
  ASSERT_EQ(page->annotations().size(), 2);
  const PdfAnnotationRef note = page->annotations()[0];
  const PdfAnnotationRef freeText = page->annotations()[1];

  struct Case {
    PdfAnnotationRef annotation;
    std::optional<QString> answer;  // none: cancelled
    QString title, placeholder, contentsAfter;
    bool changes;
  };
  const QString noteTitle = QStringLiteral("Editar nota"),
                notePlaceholder = QStringLiteral("Escribe la nota…");
  const QString textTitle = QStringLiteral("Texto libre"),
                textPlaceholder = QStringLiteral("Escribe el texto…");
  // The rows run in order on the same two annotations, so each starts from what the one before
  // left. The note goes from "nota" to "otra" to empty, and the free text from "libre" to "nueva";
  // reordering rows means working out contentsAfter again.
  const Case cases[] = {
      {note, std::nullopt, noteTitle, notePlaceholder, QStringLiteral("nota"), false},
      {note, QStringLiteral("nota"), noteTitle, notePlaceholder, QStringLiteral("nota"), false},
      {note, QStringLiteral("otra"), noteTitle, notePlaceholder, QStringLiteral("otra"), true},
      {note, QString(), noteTitle, notePlaceholder, QString(), true},
      {freeText, QString(), textTitle, textPlaceholder, QStringLiteral("libre"), false},
      {freeText, QStringLiteral("nueva"), textTitle, textPlaceholder, QStringLiteral("nueva"),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or(QStringLiteral("(cancelled)")).toStdString());
    const int version = model.documentVersion();
    const QString before = c.annotation->contents();
    fixture::ScriptedAlerts alerts([&](const tessary::platform::Alert&) {
      // Button 0 accepts and button 1 cancels, in the order in which the prompt lists them.
      return c.answer ? AlertAnswer{0, *c.answer} : AlertAnswer{1, {}};
    });
    model.editAnnotationContent(c.annotation, page);
    ASSERT_EQ(alerts.asked().size(), 1);
    EXPECT_EQ(alerts.asked()[0].message, c.title);
    EXPECT_EQ(alerts.asked()[0].field->placeholder, c.placeholder);
    EXPECT_EQ(alerts.asked()[0].field->initialText, before);
    EXPECT_EQ(c.annotation->contents(), c.contentsAfter);
    // The edit changes the annotation in place: the reference taken before the loop is still the
    // one on the page.
    EXPECT_EQ(c.annotation->page(), page);
    EXPECT_EQ(model.documentVersion(), version + (c.changes ? 1 : 0));
    if (c.changes) {
      EXPECT_EQ(model.statusMessage().text(), QStringLiteral("Anotación editada."));
    }
  }
  // Each accepted edit is one step: undoing the last gives the free text its old words.
  model.undo();
  // An undo can put another document object on screen, so the annotations are fetched again
  // instead of reusing note and freeText.
  const QList<PdfAnnotationRef> restored = shown.page(0)->annotations();
  ASSERT_EQ(restored.size(), 2);
  for (const PdfAnnotationRef& annotation : restored) {
    // Only the last edit is taken back. The note stays empty because clearing it was an earlier
    // step.
    EXPECT_EQ(annotation->contents(),
              annotation->kind() == Kind::freeText ? QStringLiteral("libre") : QString());
  }
}

TEST_F(AnnotationsTest, AnnotationModeStartsWithHighlightAndLeavesReadingMode) {
  tessary::DocumentModel empty;
  // Without an open document there is nothing to annotate, so the call is ignored.
  empty.enterAnnotationMode();
  EXPECT_FALSE(empty.isAnnotating());

  fixture::ShownDocument shown(fixture::textPdf(twoPagesOfTwoLines));
  tessary::DocumentModel& model = *shown.model;
  model.setReadingMode(true);
  // Tool, colour and status are all set to something other than what entering the mode would give.
  // That shows which are reset, the tool and the status, and which is kept, the colour.
  model.selectAnnotationTool(AnnotationTool::ink);
  model.setAnnotationColor(AnnotationColorChoice::pink);
  model.setStatusMessage(ToolRunState::failure(QStringLiteral("x")));
  model.enterAnnotationMode();
  EXPECT_TRUE(model.isAnnotating());
  EXPECT_FALSE(model.isReadingMode());
  EXPECT_EQ(model.activeAnnotationTool(), AnnotationTool::highlight);
  EXPECT_EQ(model.annotationColor(), AnnotationColorChoice::pink);
  EXPECT_EQ(model.statusMessage(), ToolRunState::idle());

  shown.view->setCurrentSelection(shown.allText({0}), false);
  model.exitAnnotationMode();
  EXPECT_FALSE(model.isAnnotating());
  EXPECT_TRUE(shown.view->currentSelection().isEmpty());
}

// Whether the settled bytes are still the opened bytes themselves, with no edit made on screen
// to carry onto them.
bool settledAsOpened(tessary::DocumentModel& model, const tessary::EngineBytes& opened) {
  const std::optional<tessary::EngineBytes> settled = model.settledData();
  // Compares addresses, not contents: the model hands back the opened buffer itself while there is
  // nothing to carry, and a new one once there is. Equal bytes in another buffer therefore count
  // as changed, and so does a missing result.
  return settled && settled->data() == opened.data();
}

TEST_F(AnnotationsTest, HitsAndFieldChangesInTheViewAreEdits) {
  const tessary::EngineBytes opened = fixture::textPdf(twoPagesOfTwoLines);
  {
    // A link or a note hit: an edit to carry, but nothing the user changed.
    fixture::ShownDocument shown(opened);
    ASSERT_TRUE(settledAsOpened(*shown.model, opened));
    // The signal is emitted by hand in place of a click, with annotations that were never added to
    // the page; their kind decides what the model does.
    emit shown.view->annotationHit(PdfAnnotation::create(Kind::link, {10, 10, 50, 20}));
    emit shown.view->annotationHit(PdfAnnotation::create(Kind::text, {10, 10, 24, 24}));
    EXPECT_FALSE(shown.model->isModified());
    EXPECT_FALSE(settledAsOpened(*shown.model, opened));
    // A form widget that is not a text field: the document is modified.
    emit shown.view->annotationHit(PdfAnnotation::create(Kind::widget, {10, 10, 20, 20}));
    EXPECT_TRUE(shown.model->isModified());
  }
  {
    // A check box changed by the form itself, with no hit reported by the view (as a keyboard
    // toggle is): an edit that the settled bytes carry, and a modified document.
    const tessary::EngineBytes form = fixture::formPdf();
    fixture::ShownDocument shown(form);
    tessary::platform::PdfDocument& document = *shown.model->pdfDocument();
    tessary::platform::PdfFormInput input;
    input.point = {60, 310};
    for (auto type : {tessary::platform::PdfFormInput::Type::mouseDown,
                      tessary::platform::PdfFormInput::Type::mouseUp}) {
      input.type = type;
      // Goes straight to the document, bypassing the view, so no annotationHit is emitted. The
      // click needs both the press and the release at the same point.
      document.handleFormInput(*shown.page(0), input);
    }
    EXPECT_TRUE(shown.model->isModified());
    EXPECT_FALSE(settledAsOpened(*shown.model, form));
  }
}

}  // namespace

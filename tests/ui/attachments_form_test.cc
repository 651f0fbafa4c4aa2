// The attachments tool: its list and notes, its form's listing, selection, add, remove and
// extract, extraction of hostile names into the output folder, and its rows of the tool table.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Platform/Background.h"
#include "Tools/FormPieces.h"
#include "Tools/Forms/AddAttachmentsForm.h"
#include "Tools/Forms/AttachmentViews.h"
#include "Tools/ToolsPanel.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace doctest {
namespace {

using tessary::AddAttachmentsForm;
using tessary::AppPreferences;
using tessary::AttachmentAddedNote;
using tessary::AttachmentListView;
using tessary::AttachmentRemovedNote;
using tessary::AttachmentRows;
using tessary::byteCountText;
using tessary::L;
using tessary::PdfCoreBridge;
using tessary::ToolID;
using Attachment = PdfCoreBridge::Attachment;

// `name` is written unescaped between parentheses in the PDF, so it must hold no backslash and no
// unbalanced parenthesis. `data` becomes the file's stream, and its length the recorded size.
struct Embedded {
  std::string name;
  std::string data;
};

// One page of 200 by 300 with `files` in the embedded-files name tree and, when `annotated` is
// given, one more file in a file attachment annotation on the page.
std::string attachedPdf(std::vector<Embedded> files, std::optional<Embedded> annotated = {}) {
  // A PDF name tree needs its keys in order. Tests that address rows by number rely on it too:
  // `..`, `../../x`, `/etc/x`, `a/../../b` is the sorted order, since a dot sorts before a slash
  // and both before letters.
  std::sort(files.begin(), files.end(),
            [](const Embedded& a, const Embedded& b) { return a.name < b.name; });
  // An object's number is its index plus one, so the catalog's references to 2 and 4 mean
  // `objects[1]` and `objects[3]`. The two empty entries reserve numbers 3 and 4; they must be
  // there before `addFile` runs, as it derives its numbers from the size of the list.
  std::vector<std::string> objects{
      "<< /Type /Catalog /Pages 2 0 R /Names << /EmbeddedFiles 4 0 R >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "",  // the page, once the annotation's number is known
      "",  // the name tree
  };
  std::string names;
  auto addFile = [&objects](const Embedded& file) {
    // The file specification takes the next free number and its stream the one after. With the
    // four fixed objects in place, the first file gets 5 and 6, the second 7 and 8.
    const int fileSpec = int(objects.size()) + 1;
    objects.push_back("<< /Type /Filespec /F (" + file.name + ") /UF (" + file.name +
                      ") /EF << /F " + std::to_string(fileSpec + 1) + " 0 R >> >>");
    // `#2F` is how a PDF name spells a slash, so the type reads as text/plain. `/Size` carries the
    // true byte count.
    objects.push_back(
        fixture::stream("/Type /EmbeddedFile /Subtype /text#2Fplain /Params << /Size " +
                            std::to_string(file.data.size()) + " >>",
                        file.data));
    // Only the file specification's number is returned, as both the name tree and the annotation
    // refer to that object and reach the stream through it.
    return fileSpec;
  };
  // Builds pairs of key and reference, for example `(a.txt) 5 0 R (b.txt) 7 0 R `.
  for (const Embedded& file : files)
    names += "(" + file.name + ") " + std::to_string(addFile(file)) + " 0 R ";
  objects[3] = "<< /Names [" + names + "] >>";
  std::string annots;
  if (annotated) {
    // Added to the objects but not to `names`, so this file can be found through the page's
    // annotation alone.
    const int fileSpec = addFile(*annotated);
    objects.push_back("<< /Type /Annot /Subtype /FileAttachment /Rect [10 10 30 30] /FS " +
                      std::to_string(fileSpec) + " 0 R >>");
    // The annotation was just appended, so the size of the list is its own number. With one file
    // in the tree the numbers run 5 and 6 for that file, 7 and 8 for the annotated one, and 9 for
    // the annotation.
    annots = " /Annots [" + std::to_string(objects.size()) + " 0 R]";
  }
  // Filled in last because `annots` is known only now. The slot reserved at the start keeps it
  // object 3, which `/Kids` already names.
  objects[2] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300]" + annots + " >>";
  return fixture::build_pdf(objects);
}

// `point` is in the widget's own coordinates.
void clickAt(QWidget* widget, QPoint point) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, point);
}
void click(QWidget* widget) { clickAt(widget, widget->rect().center()); }

// A point on row `row`'s name: a click there checks the row.
QPoint onName(AttachmentRows* rows, int row) {
  // The point lies 30 pixels in from the leading edge, which is the right edge in a right-to-left
  // layout. `visualRect` answers in viewport coordinates, which is why callers click the viewport
  // and not the view.
  const QRect rect = rows->visualRect(rows->model()->index(row, 0));
  return {rows->layoutDirection() == Qt::LeftToRight ? rect.left() + 30 : rect.right() - 30,
          rect.center().y()};
}
void checkRow(AttachmentRows* rows, int row) { clickAt(rows->viewport(), onName(rows, row)); }
// The extract text has its own area in the row. A click there extracts the file, where a click on
// the name would toggle the check box.
void extractRow(AttachmentRows* rows, int row) {
  clickAt(rows->viewport(), rows->extractRect(row).center());
}

// Reads the attachments with the separate qpdf program, so the result of a run is not judged by
// the same code that produced it.
QString listed(const QString& path) {
  return runOutside(QStringLiteral("qpdf"), {QStringLiteral("--list-attachments"), "%1"}, path)
      .output;
}

// Adds nothing to its base. The tests of the views use it under an alias, and the form's fixture
// derives from it.
class InEnglish : public EnglishModelTest {
 protected:
};

// ---- the list and the notes ----

using AttachmentViewsTest = InEnglish;

TEST_F(AttachmentViewsTest, TheDetailLineNamesSizeTypeAndPlaceAndIsNeverEmpty) {
  using Source = Attachment::Source;
  struct Case {
    Attachment attachment;
    QString expected;
  };
  // A detail appears only if the attachment has it: a missing size or type is skipped, and an
  // empty type counts as missing. The fourth field, here "ignored", never shows. The place is
  // named in each case, which keeps the line from being empty even when nothing else is known.
  const Case cases[] = {
      {{"a.txt", 2500, "text/plain", "ignored", Source::names, {}},
       byteCountText(2500) + " · text/plain · " + L("attachments.sourceNames")},
      {{"b", {}, {}, {}, Source::names, {}}, L("attachments.sourceNames")},
      {{"c", {}, "", {}, Source::annotation, {}}, L("attachments.sourceAnnotation")},
      {{"d", 10, {}, {}, Source::annotation, 3},
       byteCountText(10) + " · " + L("attachments.sourceAnnotationPage", 3)},
  };
  for (const Case& each : cases)
    EXPECT_EQ(tessary::attachmentDetail(each.attachment), each.expected)
        << each.attachment.name.toStdString();
  // The cases compare one lookup with another, so this line pins the actual English wording and
  // the place of the page number.
  EXPECT_EQ(L("attachments.sourceAnnotationPage", 3), "Annotation on page 3");
}

TEST_F(AttachmentViewsTest, AnEmptyListSaysSoAloneAndRowsSharingANameShareTheirCheckBox) {
  AttachmentListView view;
  view.resize(260, 400);
  view.show();
  // Before any attachments are set, the view already shows its empty text and nothing else.
  EXPECT_TRUE(view.emptyText()->isVisible());
  EXPECT_FALSE(view.header()->isVisible());
  EXPECT_FALSE(view.rows()->isVisible());
  EXPECT_FALSE(view.warning()->isVisible());

  // 128 characters, far wider than a view of 260 pixels, to put pressure on the extract text at
  // the end of the row.
  const QString longName = QString(120, u'x') + QStringLiteral("-end.pdf");
  // Two different sources hold a file of the same name. They stay two rows, and the legend counts
  // three, but selection goes by name.
  view.setAttachments({{"same.txt", 4, {}, {}, Attachment::Source::names, {}},
                       {"same.txt", 4, {}, {}, Attachment::Source::annotation, 1},
                       {longName, {}, {}, {}, Attachment::Source::names, {}}});
  EXPECT_FALSE(view.emptyText()->isVisible());
  EXPECT_EQ(view.header()->text(), L("attachments.foundLegend", 3));
  EXPECT_TRUE(view.warning()->isVisible());
  // Lets the layout settle before any heights are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(view.rows()->height(), 3 * view.rows()->rowHeight()) << "three rows without scrolling";
  // A maximum of zero means there is nothing to scroll to, so the three rows really fit.
  EXPECT_EQ(view.rows()->verticalScrollBar()->maximum(), 0);

  // Receives the whole new selection each time the user edits it, not just the name that changed.
  QSet<QString> edited;
  QObject::connect(&view, &AttachmentListView::selectionEdited,
                   [&](const QSet<QString>& selection) { edited = selection; });
  // Row 1 is the annotation's copy, yet what is reported is the name, which it shares with row 0.
  checkRow(view.rows(), 1);
  EXPECT_EQ(edited, QSet<QString>{"same.txt"});
  // The test plays the owner's part here: it takes the reported selection and hands it back, and
  // the check boxes are then read from the model.
  view.setSelection(edited);
  auto* model = view.rows()->model();
  for (int row : {0, 1})
    EXPECT_EQ(model->index(row, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked) << row;
  EXPECT_EQ(model->index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  checkRow(view.rows(), 0);
  EXPECT_TRUE(edited.isEmpty()) << "either row unchecks the name";

  // The long name keeps the extract text inside the row, on its own ground.
  const QRect extract = view.rows()->extractRect(2);
  EXPECT_TRUE(view.rows()->viewport()->rect().contains(extract));
  // The extract area starts to the right of the point where a click checks the row, so the two
  // targets do not cover each other there.
  EXPECT_GT(extract.left(), onName(view.rows(), 2).x());
}

// In a column, at the panel's width: the warning wraps onto more lines than at the card's own
// width, and nothing may overlap or be cut for it.
TEST_F(AttachmentViewsTest, InAColumnTheRowsAndTheWrappedWarningEachGetTheirSpace) {
  // The column owns the view once it is in the layout, so neither the view nor the layout is
  // deleted by hand.
  QWidget column;
  auto* layout = new QVBoxLayout(&column);
  auto* view = new AttachmentListView;
  layout->addWidget(view);
  // The stretch takes up the spare height of the 600 pixels. Without it the view could be given
  // that space, and the check that nothing is left over below would fail.
  layout->addStretch();
  view->setAttachments({{"a.txt", 4, {}, {}, Attachment::Source::names, {}},
                        {"b.txt", {}, {}, {}, Attachment::Source::names, {}}});
  column.resize(277, 600);
  column.show();
  QCoreApplication::processEvents();
  const QRect rows = view->rows()->geometry();
  const QRect warning = view->warning()->geometry();
  EXPECT_EQ(rows.height(), 2 * view->rows()->rowHeight());
  // `QRect::bottom()` is the last row of pixels inside the rectangle, so adding 1 gives the first
  // one after it. The 6 is the gap between the rows and the warning.
  EXPECT_EQ(warning.top(), rows.bottom() + 1 + 6);
  // The warning wraps, so its height depends on its width. Anything less than this would cut off
  // its last line.
  EXPECT_EQ(warning.height(), view->warning()->heightForWidth(warning.width()));
  // Again 1 to step past the last pixel, then 12 pixels of margin under the warning.
  EXPECT_EQ(view->height(), warning.bottom() + 1 + 12) << "no room left over below";
}

TEST_F(AttachmentViewsTest, ThousandsOfAttachmentsAreRowsOfOneViewNotWidgets) {
  QList<Attachment> many;
  for (int index = 0; index < 5000; ++index)
    many.append({QStringLiteral("file-%1.bin").arg(index), index, {}, {}, {}, {}});
  AttachmentListView view;
  view.resize(260, 600);
  view.show();
  // Counted after `show` and before the attachments are set, so the difference can only come from
  // them.
  const int before = int(view.findChildren<QWidget*>().size());
  view.setAttachments(many);
  QCoreApplication::processEvents();
  // The same number of widgets with 5000 attachments as with none: rows are painted by the view,
  // and a long list costs no widget each.
  EXPECT_EQ(view.findChildren<QWidget*>().size(), before);
  // The height asked for stops at `visibleRows` rows. The model still holds all 5000, and the rest
  // are reached by scrolling.
  EXPECT_EQ(view.rows()->sizeHint().height(),
            AttachmentRows::visibleRows * view.rows()->rowHeight());
  EXPECT_EQ(view.rows()->model()->rowCount(), 5000);
}

TEST_F(AttachmentViewsTest, NotesSayWhatHappenedAndAFileThatGrewIsNotShownAsNothingRemoved) {
  // Names are joined with a comma and a space. With no older attachments kept, the note is this
  // one line.
  EXPECT_EQ(AttachmentAddedNote({{"a.txt", "b (2).txt"}, {}, 10}).lines(),
            QStringList{L("attachments.attachedAs", QStringLiteral("a.txt, b (2).txt"))});
  // Attachments that were there before are counted and not named, hence 2 for `old.txt` and
  // `older.txt`.
  EXPECT_EQ(AttachmentAddedNote({{"a.txt"}, {"old.txt", "older.txt"}, 10}).lines(),
            (QStringList{L("attachments.attachedAs", QStringLiteral("a.txt")),
                         L("attachments.keptCount", 2)}));

  struct Case {
    PdfCoreBridge::RemoveAttachmentsReport report;
    QStringList expected;
  };
  const QString removed = L("attachments.removedList", QStringLiteral("a.txt, b.txt"));
  // The number in each report is signed: 2000 reads as bytes saved, while -1500 reads as growth
  // and is shown as 1500 without its sign. Names not found get a line of their own after the
  // others. A name in the third list adds no line, as the case with "kept" shows.
  const Case cases[] = {
      {{{"a.txt", "b.txt"}, {}, {}, 2000, true},
       {removed, L("attachments.removedBytes", byteCountText(2000))}},
      // Rewriting the document may add more than the attachments took away.
      {{{"a.txt", "b.txt"}, {}, {}, -1500, true},
       {removed, L("attachments.grewBytes", byteCountText(1500))}},
      {{{"a.txt", "b.txt"}, {"gone"}, {}, 5, true},
       {removed, L("attachments.removedBytes", byteCountText(5)),
        L("attachments.notFound", QStringLiteral("gone"))}},
      {{{}, {}, {"kept"}, 0, false}, {L("attachments.nothingRemoved")}},
      {{{}, {"x", "y"}, {}, 0, false},
       {L("attachments.nothingRemoved"), L("attachments.notFound", QStringLiteral("x, y"))}},
  };
  for (const Case& each : cases)
    EXPECT_EQ(AttachmentRemovedNote(each.report).lines(), each.expected)
        << each.expected.join(" | ").toStdString();
  // Pins the English sentence itself, including how 1500 bytes are written.
  EXPECT_EQ(L("attachments.grewBytes", byteCountText(1500)),
            "Rewriting the file made it 1.5 kB larger.");
}

// ---- the form ----

class AddAttachmentsFormTest : public InEnglish {
 protected:
  // Writes the built PDF into the test's folder and opens it in `doc`. A form made afterwards
  // finds the document already open.
  void openAttached(std::vector<Embedded> files, std::optional<Embedded> annotated = {}) {
    open(doc, write("attached.pdf", attachedPdf(std::move(files), std::move(annotated))));
  }
  // Keeps the order of the listing and any duplicates, so a name held by both the tree and an
  // annotation appears twice.
  QStringList namesOf(const AddAttachmentsForm& form) {
    QStringList names;
    for (const Attachment& attachment : form.attachments()) names << attachment.name;
    return names;
  }
  // Belongs to the fixture, so it outlives the forms that each test creates on its stack with a
  // pointer to it.
  DocumentModel doc;
};

TEST_F(AddAttachmentsFormTest, WithoutADocumentNothingIsListedAndAddWaits) {
  AddAttachmentsForm form(&doc);
  form.show();
  settle();
  EXPECT_TRUE(form.addButton()->isDisabledByCaller());
  EXPECT_FALSE(form.isLoaded());
  EXPECT_FALSE(form.list()->isVisible());
  // With nothing to remove the form has no such button at all, so callers must expect null and not
  // a hidden widget.
  EXPECT_EQ(form.removeButton(), nullptr);
  // Showing the form without a document starts no run, so the status never left idle.
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::idle);
}

TEST_F(AddAttachmentsFormTest, TheFirstListingHoldsTheButtonsAndAnEmptyDocumentSaysItHasNone) {
  open(doc, write("plain.pdf", fixture::pages_pdf(1)));
  AddAttachmentsForm form(&doc);
  form.show();
  // Read straight after `show` and before `settle`, while the listing is still under way. Once
  // events have been processed this state is gone.
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::processing);
  EXPECT_TRUE(form.addButton()->isShowingSpinner());
  EXPECT_EQ(form.addButton()->shownTitle(), L("attachments.adding"));
  // The listing ends here, and the status returns to idle without a success message.
  settle();
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::idle);
  EXPECT_TRUE(form.isLoaded());
  EXPECT_TRUE(form.list()->emptyText()->isVisible());
  EXPECT_EQ(form.removeButton(), nullptr);
  EXPECT_TRUE(form.addButton()->isEnabled());
  EXPECT_EQ(form.hint()->text(), L("attachments.limitsHint"));
}

TEST_F(AddAttachmentsFormTest, CheckedNamesAreCountedSentOnceAndForgottenWhenTheyGo) {
  openAttached({{"a.txt", "aaa"}, {"b.txt", "bbb"}, {"c.txt", "ccc"}}, Embedded{"a.txt", "note"});
  AddAttachmentsForm form(&doc);
  form.resize(280, 700);
  form.show();
  settle();
  // The annotation's file comes after the name tree's three, so row 3 is the second `a.txt`.
  ASSERT_EQ(namesOf(form), (QStringList{"a.txt", "b.txt", "c.txt", "a.txt"}));
  ASSERT_TRUE(form.removeButton());
  // The button exists as soon as something is listed, but it waits until at least one name is
  // checked.
  EXPECT_TRUE(form.removeButton()->isDisabledByCaller());
  EXPECT_EQ(form.removeButton()->shownTitle(), L("attachments.removeSelected", 0));

  AttachmentRows* rows = form.list()->rows();
  checkRow(rows, 3);  // the annotation's a.txt checks the name tree's as well
  checkRow(rows, 2);
  EXPECT_EQ(form.selection(), (QSet<QString>{"a.txt", "c.txt"}));
  EXPECT_EQ(rows->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  ASSERT_TRUE(form.removeButton());
  // Three rows are checked by now, but the count is of distinct names: `a.txt` and `c.txt` make 2.
  EXPECT_EQ(form.removeButton()->shownTitle(), L("attachments.removeSelected", 2));
  EXPECT_FALSE(form.removeButton()->isDisabledByCaller());

  // c.txt goes by another way: it is no longer checked, nor counted.
  doc.runRemoveAttachments({"c.txt"}, {});
  settle();
  // The new listing drops names that are no longer attached and keeps the others checked, so
  // `a.txt` survives the change.
  EXPECT_EQ(form.selection(), QSet<QString>{"a.txt"});
  EXPECT_EQ(form.removeButton()->shownTitle(), L("attachments.removeSelected", 1));

  click(form.removeButton());
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success)
      << doc.statusMessage().text().toStdString();
  EXPECT_EQ(doc.statusMessage().text(), L("attachments.removed", 1)) << "a.txt sent once";
  EXPECT_TRUE(form.selection().isEmpty());
  auto* note = qobject_cast<AttachmentRemovedNote*>(form.note());
  ASSERT_TRUE(note);
  // `value(0)` gives an empty string if there are no lines, where indexing would be out of range.
  EXPECT_EQ(note->lines().value(0), L("attachments.removedList", QStringLiteral("a.txt")));
  // Removing by name takes both files called `a.txt`, the tree's and the annotation's, and leaves
  // one of the four.
  EXPECT_EQ(namesOf(form), QStringList{"b.txt"});
}

TEST_F(AddAttachmentsFormTest, AddingAttachesAllOrNoneAndNamesWhatItCouldNotRead) {
  openAttached({{"report.txt", "old"}});
  AddAttachmentsForm form(&doc);
  form.show();
  settle();
  // Compared after the failed attempt, to show that the document was not touched by the file that
  // could be read.
  const int version = doc.documentVersion();

  // One of the chosen files cannot be read: nothing is attached, and the status says which.
  pickedFiles = {write("report.txt", "new report"), folder.filePath("missing.txt")};
  click(form.addButton());
  settle();
  EXPECT_EQ(doc.statusMessage(),
            ToolRunState::failure(L("files.unreadable", QStringLiteral("missing.txt"))));
  EXPECT_EQ(doc.documentVersion(), version);
  EXPECT_EQ(namesOf(form), QStringList{"report.txt"});

  // A clash of names is attached under a new one, as the note says.
  pickedFiles = {folder.filePath("report.txt"), write("data.csv", "1,2")};
  click(form.addButton());
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success)
      << doc.statusMessage().text().toStdString();
  // The form shows one note at a time. The cast gives null if it is of another kind.
  auto* note = qobject_cast<AttachmentAddedNote*>(form.note());
  ASSERT_TRUE(note);
  // One line for the files attached and one for those kept. The lines below index both.
  ASSERT_EQ(note->lines().size(), 2);
  const QString attached = note->lines()[0];
  EXPECT_TRUE(attached.contains("data.csv")) << attached.toStdString();
  // `report.txt` was picked first, so it stands before the separator. Had it kept its name, the
  // text would contain it followed by a comma.
  EXPECT_FALSE(attached.contains("report.txt,")) << "the clash has a new name";
  EXPECT_EQ(note->lines()[1], L("attachments.keptCount", 1));
  // The old `report.txt` plus the two just added.
  EXPECT_EQ(form.attachments().size(), 3) << "listed again after the change";

  // More than twenty files at once: the engine refuses them all; the last note goes.
  QStringList many;
  // 21 files, one more than the limit.
  for (int index = 0; index < 21; ++index) many << write(QStringLiteral("f%1.txt").arg(index), "x");
  pickedFiles = many;
  click(form.addButton());
  settle();
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::failure);
  EXPECT_EQ(form.note(), nullptr);
  // Still the three from before: a refused batch adds none of its files, not the first twenty.
  EXPECT_EQ(form.attachments().size(), 3);
}

// Names that point elsewhere are written into the output folder under their last part, and
// nothing appears anywhere else.
TEST_F(AddAttachmentsFormTest, HostileNamesAreExtractedInsideTheOutputFolder) {
  // The test ends by checking that this file does not exist, which proves nothing if it was there
  // from the start.
  ASSERT_FALSE(QFile::exists("/etc/x"));
  openAttached({{"../../x", "up twice"},
                {"/etc/x", "absolute"},
                {"a/../../b", "through a"},
                {"..", "dots only"}});
  // Nested three levels deep so that a path climbing out with `../../` would still land inside the
  // temporary folder, where the comparison of its files can see it. From here `../../x` means
  // `deep/x`.
  const QString out = folder.filePath("deep/er/out");
  ASSERT_TRUE(QDir().mkpath(out));
  // With a fixed folder, extraction goes straight there and no save panel opens.
  AppPreferences::shared().chooseFixedOutputFolder(out);
  // Lists files at any depth, hidden ones included, as sorted paths relative to `root`, so that
  // two listings can be compared directly.
  auto filesUnder = [&](const QString& root) {
    QStringList found;
    QDirIterator each(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (each.hasNext()) found << QDir(root).relativeFilePath(each.next());
    found.sort();
    return found;
  };
  // Taken after the document was written, so that file is in both listings and does not count as a
  // change.
  const QStringList before = filesUnder(folder.path());

  AddAttachmentsForm form(&doc);
  form.resize(280, 700);
  form.show();
  settle();
  ASSERT_EQ(form.attachments().size(), 4);
  QStringList names;
  for (int row = 0; row < 4; ++row) {
    names << form.attachments()[row].name;
    extractRow(form.list()->rows(), row);
    // Each extraction must finish before the next starts. The names "x" and "x (2)" depend on that
    // order.
    settle();
    ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success)
        << doc.statusMessage().text().toStdString();
  }
  EXPECT_TRUE(savePanels.isEmpty()) << "the fixed folder is used without asking";

  // In the name tree's order: the second "x" takes a free name.
  ASSERT_EQ(names, (QStringList{"..", "../../x", "/etc/x", "a/../../b"}));
  // The last part of `..` is not usable as a file name, so that attachment is written under this
  // fallback.
  const QString fallback = L("attachments.fallbackFileName");
  QStringList written = QDir(out).entryList(QDir::Files | QDir::Hidden);
  written.sort();
  // `a/../../b` gives `b`, `..` gives the fallback, and both `../../x` and `/etc/x` give `x`, of
  // which the later one is numbered. Both lists are sorted because the place of the fallback
  // depends on its text.
  QStringList wanted{"b", fallback, "x", "x (2)"};
  wanted.sort();
  EXPECT_EQ(written, wanted);
  EXPECT_EQ(read(QDir(out).filePath(fallback)), "dots only");
  // The contents tell which of the two was written first: the relative path, as it comes first in
  // the tree.
  EXPECT_EQ(read(QDir(out).filePath("x")), "up twice");
  EXPECT_EQ(read(QDir(out).filePath("x (2)")), "absolute");
  EXPECT_EQ(read(QDir(out).filePath("b")), "through a");
  // Outside the output folder, the temporary folder holds what it held.
  QStringList after = filesUnder(folder.path());
  // What was extracted into the output folder is expected, so it is taken out. Anything that then
  // differs from `before` was written elsewhere.
  after.erase(std::remove_if(after.begin(), after.end(),
                             [](const QString& path) { return path.startsWith("deep/er/out/"); }),
              after.end());
  EXPECT_EQ(after, before);
  EXPECT_FALSE(QFile::exists("/etc/x"));
  // Resolves to `deep/x`, the place the name would reach if it were joined to the folder as it
  // stands.
  EXPECT_FALSE(QFile::exists(QDir(out).filePath("../../x")));
}

TEST_F(AddAttachmentsFormTest, TheListIsWorkedByKeyboard) {
  openAttached({{"a.txt", "first"}, {"b.txt", "second"}});
  AppPreferences::shared().chooseFixedOutputFolder(folder.path());
  AddAttachmentsForm form(&doc);
  form.resize(280, 700);
  form.show();
  // Keyboard focus needs an active window, and the last check reads the application's focus
  // widget.
  form.activateWindow();
  settle();
  AttachmentRows* rows = form.list()->rows();
  rows->setFocus();
  EXPECT_FALSE(rows->accessibleName().isEmpty());
  EXPECT_FALSE(rows->accessibleDescription().isEmpty());
  // Starts on the first row, so that Down moves to `b.txt` and Space checks it.
  rows->setCurrentIndex(rows->model()->index(0, 0));
  QTest::keyClick(rows, Qt::Key_Down);
  QTest::keyClick(rows, Qt::Key_Space);
  EXPECT_EQ(form.selection(), QSet<QString>{"b.txt"});
  // Return extracts the current row, which is a separate action from checking it with Space.
  QTest::keyClick(rows, Qt::Key_Return);
  settle();
  EXPECT_EQ(doc.statusMessage(),
            ToolRunState::success(L("attachments.extracted", QStringLiteral("b.txt"))));
  EXPECT_EQ(read(folder.filePath("b.txt")), "second");
  // From the list, Tab goes on to the buttons.
  QTest::keyClick(rows, Qt::Key_Tab);
  // `b.txt` is still checked at this point, so the remove button is in use as well, but the add
  // button comes first.
  EXPECT_EQ(QApplication::focusWidget(), form.addButton());
}

// ---- the tool table ----

tessary::PrimaryActionButton* formButton(ToolRun& run, const QString& title) {
  // Looks the button up by its title, so the caller must pass the text for the form's present
  // state, including any count in it.
  return run.find<tessary::PrimaryActionButton>(title);
}

AttachmentRows* formRows(ToolRun& run) {
  auto* form = qobject_cast<AddAttachmentsForm*>(run.form);
  // An expectation and not an assertion, because gtest's assertions can only be used in functions
  // that return nothing. The failure is recorded and null returned.
  EXPECT_TRUE(form);
  return form ? form->list()->rows() : nullptr;
}

std::vector<ToolRunCase> attachmentRuns() {
  // In name order `keep.txt` is row 0 and `notes.txt` row 1, and the cases below address them by
  // those numbers.
  const auto twoAttached = [](ToolRunTest&) {
    return attachedPdf({{"keep.txt", "stays"}, {"notes.txt", "contenido de notas"}});
  };
  // The calls to `L` stand inside the lambdas, so they are made while a case runs, in the language
  // its fixture has set, and not when the cases are registered.
  std::vector<ToolRunCase> rows;
  rows.push_back({.name = "addTwoFiles",
                  .tool = ToolID::addAttachments,
                  .prepare =
                      [](ToolRun& run) {
                        run.test->pickedFiles = {run.test->write("alpha.txt", "alpha"),
                                                 run.test->write("beta.csv", "b,e,t,a")};
                      },
                  .press = [](ToolRun& run) { run.click(formButton(run, L("attachments.add"))); },
                  .check =
                      [](const QString& path, ToolRun&) {
                        // Both names must be in the one file, so the run attached the whole choice
                        // and not just its first entry.
                        const QString names = listed(path);
                        EXPECT_TRUE(names.contains("alpha.txt")) << names.toStdString();
                        EXPECT_TRUE(names.contains("beta.csv")) << names.toStdString();
                      }});
  rows.push_back(
      {.name = "removeOne",
       .tool = ToolID::addAttachments,
       .document = twoAttached,
       .prepare = [](ToolRun& run) { checkRow(formRows(run), 1); },
       .press =
           [](ToolRun& run) { run.click(formButton(run, L("attachments.removeSelected", 1))); },
       .check =
           [](const QString& path, ToolRun&) {
             // Checks the neighbour as well: a run that dropped all the attachments would pass the
             // first check but not the second.
             const QString names = listed(path);
             EXPECT_FALSE(names.contains("notes.txt")) << names.toStdString();
             EXPECT_TRUE(names.contains("keep.txt")) << names.toStdString();
           }});
  rows.push_back({.name = "extractOne",
                  .tool = ToolID::addAttachments,
                  .document = twoAttached,
                  .press =
                      [](ToolRun& run) {
                        // The answer given to the save panel. It is captured by value, since this
                        // variable is gone once the press is over.
                        const QString path = run.test->outputPath("written");
                        run.test->saveAnswer = [path](const QString&) {
                          return std::optional<QString>(path);
                        };
                        extractRow(formRows(run), 1);
                      },
                  .result = ToolRunCase::Result::writtenFile,
                  .check =
                      [](const QString& path, ToolRun& run) {
                        // What was written is the bare attachment and not a PDF, so it is compared
                        // byte for byte with what `twoAttached` put in.
                        QFile file(path);
                        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                        EXPECT_EQ(file.readAll(), "contenido de notas");
                        // The save panel was opened once, and it proposed the attachment's own
                        // name.
                        EXPECT_EQ(run.test->savePanels, QStringList{"notes.txt"});
                      },
                  .notPdf = true});
  return rows;
}

// Each entry becomes one test of the shared `ToolRunTest`, named by `toolRunName`.
INSTANTIATE_TEST_SUITE_P(Attachments, ToolRunTest, ::testing::ValuesIn(attachmentRuns()),
                         toolRunName);

}  // namespace
}  // namespace doctest

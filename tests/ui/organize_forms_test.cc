// The organize tools' forms: merging chosen files, extracting or deleting the selected pages,
// the reorder hint, and the bookmark rows with their validation; and each run from its form to
// a file outside readers check.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "Localization/L10n.h"
#include "Platform/Alerts.h"
#include "Tools/Forms/BookmarksForm.h"
#include "Tools/Forms/Forms.h"
#include "Tools/Forms/MergeForm.h"
#include "Tools/Forms/ReorderForm.h"
#include "Tools/Forms/SplitForm.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolsPanel.h"
#include "Tools/ToolsPanelState.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace doctest {
namespace {

using tessary::BookmarksForm;
using tessary::L;
using tessary::ToolID;

// Runs the organize tools from their forms and reads the results back with qpdf and pdftotext, so
// the program's own reader is not the judge of its output. The helpers on top turn those programs'
// output into counts, text and outline entries, which the check steps of the run table compare.
// The tests after the table work on the forms directly: which buttons are enabled, which bookmark
// rows are valid, and where focus goes. Runs end asynchronously, so those tests call settle()
// before reading a run's result.
int pageCountOutside(const QString& path) {
  const Outside pages = runOutside(QStringLiteral("qpdf"),
                                   {QStringLiteral("--show-npages"), QStringLiteral("%1")}, path);
  EXPECT_EQ(pages.exitCode, 0) << pages.output.toStdString();
  return pages.output.trimmed().toInt();
}

// The "-" makes pdftotext write to standard output. Callers compare positions in this text to
// check page order, so a missing phrase shows up as index -1.
QString textOutside(const QString& path) {
  return runOutside(QStringLiteral("pdftotext"), {QStringLiteral("%1"), QStringLiteral("-")}, path)
      .output;
}

// The outline as qpdf reads it: "title -> page" for each top-level entry, in order.
QStringList outlineOutside(const QString& path) {
  const Outside json = runOutside(
      QStringLiteral("qpdf"),
      {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), QStringLiteral("%1")},
      path);
  EXPECT_EQ(json.exitCode, 0) << json.output.toStdString();
  QStringList entries;
  const QJsonArray outlines =
      QJsonDocument::fromJson(json.output.toUtf8()).object().value("outlines").toArray();
  // Nested entries are not visited. A destination that is not a number becomes 0 through toInt(),
  // so such an entry reads "title -> 0" and cannot match an expected page, which starts at 1.
  for (const QJsonValue& item : outlines)
    entries << item["title"].toString() + " -> " +
                   QString::number(item["destpageposfrom1"].toInt());
  return entries;
}

// Each row sets up its form in prepare and judges the resulting file in check. A row gives its own
// press step when the run needs a particular button or an answer to a question.
std::vector<ToolRunCase> organizeRuns() {
  std::vector<ToolRunCase> rows;
  rows.push_back({.name = "merge",
                  .tool = ToolID::merge,
                  .prepare =
                      [](ToolRun& run) {
                        run.test->pickedFiles = {
                            run.test->write(QStringLiteral("second.pdf"), fixture::pages_pdf(2))};
                      },
                  .check =
                      [](const QString& path, ToolRun&) {
                        // The open document's 3 pages plus the 2 of the picked file.
                        EXPECT_EQ(pageCountOutside(path), 5);
                        // Appended after the open document's pages.
                        const QString text = textOutside(path);
                        // Both files have a "page 1", so the last one found must be the second
                        // file's. Had that file gone in front, the last "page 1" would come before
                        // "page 3" and this would fail.
                        EXPECT_LT(text.indexOf("page 3"), text.lastIndexOf("page 1"));
                      }});
  rows.push_back({.name = "splitDelete",
                  .tool = ToolID::split,
                  .prepare =
                      [](ToolRun& run) {
                        // Selections count from 0: this takes pages 1 and 3 and leaves only "page
                        // 2".
                        run.doc->setSelection({0, 2});
                      },
                  .press =
                      [](ToolRun& run) {
                        // The answer has to be in place before the click that brings up the
                        // question.
                        run.test->answer = [](const tessary::platform::Alert&) {
                          return tessary::platform::AlertAnswer{0, {}};  // "Delete"
                        };
                        run.click(qobject_cast<tessary::SplitForm*>(run.form)->deleteButton());
                      },
                  .check =
                      [](const QString& path, ToolRun& run) {
                        // Guards the alerts[0] below, and shows that the question was asked
                        // exactly once.
                        ASSERT_EQ(run.test->alerts.size(), 1);
                        EXPECT_EQ(run.test->alerts[0].message,
                                  L("¿Borrar las páginas seleccionadas?"));
                        EXPECT_EQ(pageCountOutside(path), 1);
                        EXPECT_TRUE(textOutside(path).contains("page 2"));
                      }});
  rows.push_back({.name = "splitExtract",
                  .tool = ToolID::split,
                  .prepare =
                      [](ToolRun& run) {
                        run.doc->setSelection({1, 2});
                      },
                  .press =
                      [](ToolRun& run) {
                        const QString path = run.test->outputPath(QStringLiteral("written"));
                        // The path is captured by value because the stored answer outlives this
                        // step's local variable.
                        run.test->saveAnswer = [path](const QString&) {
                          return std::optional<QString>(path);
                        };
                        run.click(qobject_cast<tessary::SplitForm*>(run.form)->extractButton());
                      },
                  .result = ToolRunCase::Result::writtenFile,
                  .check =
                      [](const QString& path, ToolRun&) {
                        EXPECT_EQ(pageCountOutside(path), 2);
                        const QString text = textOutside(path);
                        EXPECT_FALSE(text.contains("page 1"));
                        EXPECT_LT(text.indexOf("page 2"), text.indexOf("page 3"));
                      }});
  rows.push_back({.name = "bookmarks",
                  .tool = ToolID::bookmarks,
                  .prepare =
                      [](ToolRun& run) {
                        // Failing the assertion leaves only this step, before the null pointer
                        // would be used.
                        auto* form = qobject_cast<BookmarksForm*>(run.form);
                        ASSERT_TRUE(form);
                        run.type(form->titleField(0), QStringLiteral("Introducci"));
                        // What an input method delivers: no key of its own.
                        form->titleField(0)->insert(QString::fromUtf8("ón"));
                        // Row 1 and its fields exist only after this click, so it must come before
                        // they are typed into.
                        run.click(form->addButton());
                        // The two leading blanks and the ampersand have to reach the outline
                        // unchanged.
                        run.type(form->titleField(1), QStringLiteral("  Notes & sources"));
                        run.type(form->pageField(1), QStringLiteral("3"));
                      },
                  .check =
                      [](const QString& path, ToolRun& run) {
                        EXPECT_EQ(qobject_cast<BookmarksForm*>(run.form)->rowCount(), 2)
                            << "the rows outlive the run";
                        // In row order, the titles as typed (blanks and all).
                        EXPECT_EQ(outlineOutside(path),
                                  QStringList({QString::fromUtf8("Introducción -> 1"),
                                               QStringLiteral("  Notes & sources -> 3")}));
                      }});
  return rows;
}

// ValuesIn copies the rows, so the temporary vector may go away after this line.
INSTANTIATE_TEST_SUITE_P(Organize, ToolRunTest, ::testing::ValuesIn(organizeRuns()), toolRunName);

// ---- the forms themselves ----

class OrganizeFormTest : public EnglishModelTest {
 protected:
  // Goes through the widget's own event handling, so a disabled button ignores it. Tests rely on
  // that to show that a click on a disabled button starts nothing.
  static void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  // The Backspace matters when text is empty: keyClicks then sends nothing, and the old text would
  // merely stay selected. Otherwise the field passes through each partial value, as it does for a
  // user.
  static void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }
};

TEST_F(OrganizeFormTest, MergeWithThePickerCancelledChangesNothing) {
  DocumentModel doc;
  open(doc, write("doc.pdf", fixture::pages_pdf(3)));
  tessary::MergeForm form(&doc);
  form.show();
  click(form.runButton());  // no file picked: cancelled
  settle();
  EXPECT_EQ(doc.pdfDocument()->pageCount(), 3);
  EXPECT_FALSE(doc.canUndo());
  // A cancelled picker is not a failure, so no message may appear either.
  EXPECT_EQ(doc.statusMessage(), ToolRunState::idle());
}

TEST_F(OrganizeFormTest, MergeIntoATabWithoutADocumentOpensTheChosenFilesMerged) {
  DocumentModel doc;
  tessary::MergeForm form(&doc);
  form.show();
  // Unlike the bookmarks form, merging needs no open document, so the button is on from the start.
  ASSERT_FALSE(form.runButton()->isDisabledByCaller());
  pickedFiles = {write("a.pdf", fixture::pages_pdf(2)), write("b.pdf", fixture::pages_pdf(3))};
  click(form.runButton());
  settle();
  ASSERT_TRUE(doc.pdfDocument());
  EXPECT_EQ(doc.pdfDocument()->pageCount(), 5);
  EXPECT_TRUE(doc.isModified()) << "a merged document is new and unsaved";
}

TEST_F(OrganizeFormTest, SplitButtonsFollowTheSelectionAndTheBusyDocument) {
  DocumentModel doc;
  open(doc, write("doc.pdf", fixture::pages_pdf(3)));
  int asked = 0;
  // The callback stands in for the panel's question and only counts how often the form asks.
  tessary::SplitForm form(&doc, [&] { ++asked; });
  form.show();
  struct Case {
    QSet<int> selection;
    bool extract, remove;
  };
  // Extracting needs at least one selected page. Deleting also needs one page to remain, so
  // selecting all three pages allows the extract but not the delete.
  const Case cases[] = {{{}, false, false}, {{1}, true, true}, {{0, 1, 2}, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection.size());
    doc.setSelection(c.selection);
    EXPECT_EQ(form.extractButton()->isEnabled(), c.extract);
    EXPECT_EQ(form.deleteButton()->isEnabled(), c.remove);
  }

  // While a run is under way nothing may be deleted, and asking for an extract does nothing.
  doc.setSelection({1});
  // The rotation is only a way to make the document busy. The checks and clicks up to settle()
  // must happen while it is still under way.
  doc.runRotate(90);
  ASSERT_TRUE(doc.isBusy());
  EXPECT_FALSE(form.deleteButton()->isEnabled());
  // The extract button stays enabled during a run, so the refusal has to come from its handler;
  // the empty savePanels below shows that no file name was asked for.
  EXPECT_TRUE(form.extractButton()->isEnabled());
  click(form.extractButton());
  click(form.deleteButton());
  settle();
  EXPECT_TRUE(savePanels.isEmpty());
  EXPECT_EQ(asked, 0);

  // The button only asks; the panel's question deletes.
  doc.setSelection({1});
  click(form.deleteButton());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(doc.pdfDocument()->pageCount(), 3);
}

TEST_F(OrganizeFormTest, SplitDeletesOnlyWhenThePanelsQuestionIsAnsweredDelete) {
  DocumentModel doc;
  open(doc, write("doc.pdf", fixture::pages_pdf(3)));
  // The panel finds its forms through a registry shared by the whole process, so they are
  // registered before the tool is opened and taken out again at the end, leaving none for later
  // tests.
  tessary::registerToolForms();
  tessary::ToolsPanelState state;
  tessary::ToolsPanel panel(&doc, &state);
  panel.show();
  state.openTool(ToolID::split);
  QCoreApplication::processEvents();
  auto* form = qobject_cast<tessary::SplitForm*>(panel.openForm());
  ASSERT_TRUE(form);
  doc.setSelection({0});
  // This covers the refusal; the splitDelete run above covers the answer that deletes.
  click(form->deleteButton());  // answered "Cancel"
  settle();
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].informativeText, L("doc.scope.selectedPages", 1));
  EXPECT_EQ(doc.pdfDocument()->pageCount(), 3);
  for (ToolID tool : tessary::allTools()) tessary::ToolForms::unregisterForm(tool);
}

TEST_F(OrganizeFormTest, ReorderShowsOnlyTheDragHint) {
  tessary::ReorderForm form;
  EXPECT_EQ(form.caption()->text(), L("tool.reorder.subtitle"));
  EXPECT_EQ(form.hint()->text(), L("reorder.dragHint"));
  EXPECT_TRUE(form.findChildren<QAbstractButton*>().isEmpty());
  EXPECT_TRUE(form.findChildren<QLineEdit*>().isEmpty());
}

// Parsing knows nothing of the document: 0 and -1 are numbers here, and the row check turns them
// down later. Numbers one past either 64-bit limit give no value instead of wrapping round, and
// blanks are not trimmed.
TEST(BookmarkPages, AreWholeDecimalNumbersWithinSixtyFourBits) {
  struct Case {
    const char* text;
    std::optional<qint64> value;
  };
  const Case cases[] = {
      {"1", 1},
      {"+3", 3},
      {"007", 7},
      {"-1", -1},
      {"0", 0},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", {}},
      {"-9223372036854775809", {}},
      {"", {}},
      {"+", {}},
      {"++3", {}},
      {" 1", {}},
      {"1 ", {}},
      {"abc", {}},
      {"1.0", {}},
      {"\xD9\xA3", {}},      // an Arabic-Indic three
      {"\xEF\xBC\x93", {}},  // a full-width three
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BookmarksForm::parsePage(QString::fromUtf8(c.text)), c.value);
  }
}

TEST_F(OrganizeFormTest, BookmarkRowsAreCountedInvalidUntilTitleAndPageFitTheDocument) {
  DocumentModel doc;
  open(doc, write("doc.pdf", fixture::pages_pdf(7)));
  BookmarksForm form(&doc);
  form.show();
  // On opening: one valid row, "Chapter 1" on page 1.
  ASSERT_EQ(form.rowCount(), 1);
  EXPECT_EQ(form.titleField(0)->text(), L("Capítulo 1"));
  EXPECT_EQ(form.pageField(0)->text(), "1");
  EXPECT_EQ(form.invalidEntryCount(), 0);
  // isVisibleTo asks whether the line would show along with the form, so the answer does not
  // depend on the window itself.
  EXPECT_FALSE(form.invalidLine()->isVisibleTo(&form));
  EXPECT_FALSE(form.runButton()->isDisabledByCaller());

  struct Case {
    const char* title;
    const char* page;
    bool valid;
  };
  // With 7 pages, a row is valid when its title is not empty and its page is from 1 to 7. A single
  // blank counts as a title, but a blank in front of the page number is an error. 4294967297 is
  // 2^32 + 1: cut to 32 bits it would become 1 and pass, so the comparison has to be made in 64
  // bits.
  const Case cases[] = {
      {"A", "0", false},  {"A", "-1", false},         {"A", "abc", false}, {"A", "", false},
      {"A", " 1", false}, {"A", "+3", true},          {"A", "007", true},  {"A", "7", true},
      {"A", "8", false},  {"A", "4294967297", false}, {"", "2", false},    {" ", "2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + "|" + c.page);
    retype(form.titleField(0), QString::fromLatin1(c.title));
    retype(form.pageField(0), QString::fromLatin1(c.page));
    EXPECT_EQ(form.invalidEntryCount(), c.valid ? 0 : 1);
    EXPECT_EQ(form.invalidLine()->isVisibleTo(&form), !c.valid);
    if (!c.valid) {
      EXPECT_EQ(form.invalidLine()->text(), L("bookmarks.invalidPages", 1));
    }
    EXPECT_EQ(form.runButton()->isDisabledByCaller(), !c.valid);
  }

  // Each invalid row adds one.
  for (const char* page : {"0", "abc", "8"}) {
    click(form.addButton());
    retype(form.pageField(form.rowCount() - 1), QString::fromLatin1(page));
  }
  EXPECT_EQ(form.invalidEntryCount(), 3);
  EXPECT_EQ(form.invalidLine()->text(), L("bookmarks.invalidPages", 3));
  click(form.runButton());
  settle();
  EXPECT_FALSE(doc.canUndo()) << "invalid rows run nothing";
}

TEST_F(OrganizeFormTest, BookmarkRowsFollowThePageCountAndNeedADocument) {
  DocumentModel doc;
  open(doc, write("doc.pdf", fixture::pages_pdf(3)));
  BookmarksForm form(&doc);
  form.show();
  retype(form.pageField(0), QStringLiteral("3"));
  ASSERT_EQ(form.invalidEntryCount(), 0);
  doc.setSelection({0});
  // Nobody edits the row here: the page count falls from 3 to 2, and the form has to judge its
  // rows again by itself.
  doc.deleteSelectedPages();
  EXPECT_EQ(form.invalidEntryCount(), 1) << "page 3 of a document of two";
  EXPECT_TRUE(form.runButton()->isDisabledByCaller());

  DocumentModel empty;
  BookmarksForm without(&empty);
  // Without a document there are no pages, so even the starting row on page 1 is invalid.
  EXPECT_EQ(without.invalidEntryCount(), 1);
  EXPECT_TRUE(without.runButton()->isDisabledByCaller());
}

TEST_F(OrganizeFormTest, ARunWritesOnlyTheRowsThatCanBecomeBookmarks) {
  DocumentModel doc;
  open(doc, write("doc.pdf", fixture::pages_pdf(3)));
  BookmarksForm form(&doc);
  form.show();
  // Page 0 and a page past the end would lead nowhere; the button is off, but a run asked for
  // all the same must not write them.
  for (const char* page : {"0", "4", "2"}) {
    form.addEntry();
    retype(form.pageField(form.rowCount() - 1), QString::fromLatin1(page));
  }
  ASSERT_EQ(form.invalidEntryCount(), 2);
  // Called directly, since the disabled button would swallow a click; run() must filter the rows
  // itself.
  form.run();
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success);
  // The result is still in memory, so it goes to a file that qpdf can open.
  const QString saved = write("saved.pdf", stringOf(*doc.pdfData()));
  EXPECT_EQ(outlineOutside(saved), QStringList({L("Capítulo 1") + " -> 1", L("Nuevo") + " -> 2"}));
}

TEST_F(OrganizeFormTest, BookmarkRowsAreRemovedAndAddedByKeyboard) {
  DocumentModel doc;
  open(doc, write("doc.pdf", fixture::pages_pdf(2)));
  BookmarksForm form(&doc);
  form.show();
  // hasFocus() is true only in the active window, so the focus checks below depend on this.
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  // Removing every row leaves no rows, no error line and nothing to run.
  form.removeButton(0)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.removeButton(0), Qt::Key_Space);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.rowCount(), 0);
  // A removed row's fields may still be children of the form, so the check is that none is
  // visible, not that none exists.
  for (QLineEdit* field : form.findChildren<QLineEdit*>()) EXPECT_FALSE(field->isVisibleTo(&form));
  EXPECT_FALSE(form.invalidLine()->isVisibleTo(&form));
  EXPECT_TRUE(form.runButton()->isDisabledByCaller());
  EXPECT_TRUE(form.addButton()->hasFocus()) << "focus stays in the list";

  // Adding gives a valid "New" row on page 1, ready to be typed into.
  QTest::keyClick(form.addButton(), Qt::Key_Space);
  ASSERT_EQ(form.rowCount(), 1);
  EXPECT_EQ(form.titleField(0)->text(), L("Nuevo"));
  EXPECT_EQ(form.pageField(0)->text(), "1");
  EXPECT_EQ(form.invalidEntryCount(), 0);
  EXPECT_FALSE(form.runButton()->isDisabledByCaller());
  EXPECT_TRUE(form.titleField(0)->hasFocus());

  // Two rows of the same text are two rows: removing one keeps the other.
  click(form.addButton());
  ASSERT_EQ(form.rowCount(), 2);
  EXPECT_EQ(form.entries()[0].title, form.entries()[1].title);
  // Title and page are the same in both rows, so only the id tells which one was kept. It moves
  // from index 1 to index 0 once the first row is gone.
  const QUuid kept = form.entries()[1].id;
  click(form.removeButton(0));
  ASSERT_EQ(form.rowCount(), 1);
  EXPECT_EQ(form.entries()[0].id, kept);
}

// Between the controls around it, as in the tools panel, Tab goes down the rows as they are
// seen, then to the add button and the run button, also through a row added later.
TEST_F(OrganizeFormTest, TabGoesDownTheBookmarkRowsThenToTheirButtons) {
  DocumentModel doc;
  open(doc, write("doc.pdf", fixture::pages_pdf(2)));
  QWidget host;
  auto* column = new QVBoxLayout(&host);
  auto* before = new QPushButton("before");
  auto* form = new BookmarksForm(&doc);
  auto* after = new QPushButton("after");
  // The layout gives these widgets to host, which deletes them. As host is declared after doc, the
  // form goes away before the document it points to.
  for (QWidget* widget : std::initializer_list<QWidget*>{before, form, after})
    column->addWidget(widget);
  host.show();
  QApplication::setActiveWindow(&host);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  // Starts from the "before" button each time and sends Tab to whatever has focus, so one wrong
  // stop shows up in the steps after it too.
  const auto expectTabOrder = [&](const QList<QWidget*>& order) {
    before->setFocus(Qt::TabFocusReason);
    for (QWidget* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), next)
          << "Tab reached " << QApplication::focusWidget()->metaObject()->className() << " "
          << QApplication::focusWidget()->accessibleName().toStdString();
    }
  };
  expectTabOrder({form->titleField(0), form->pageField(0), form->removeButton(0), form->addButton(),
                  form->runButton(), after});
  form->addButton()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->addButton(), Qt::Key_Space);
  QCoreApplication::processEvents();
  ASSERT_EQ(form->rowCount(), 2);
  // Qt's default Tab order follows the order in which widgets were created, which would put the
  // new row after the add and run buttons. The form has to place it between row 0 and those
  // buttons.
  expectTabOrder({form->titleField(0), form->pageField(0), form->removeButton(0),
                  form->titleField(1), form->pageField(1), form->removeButton(1), form->addButton(),
                  form->runButton(), after});
}

TEST_F(OrganizeFormTest, EveryControlIsNamedAndReachedByTab) {
  DocumentModel doc;
  open(doc, write("doc.pdf", fixture::pages_pdf(3)));
  // One page of three enables both split buttons; a disabled button cannot take focus and would
  // count as not reached.
  doc.setSelection({1});
  // Declared after doc, so the forms are destroyed before the document they use.
  std::vector<std::unique_ptr<QWidget>> forms;
  forms.emplace_back(new tessary::MergeForm(&doc));
  forms.emplace_back(new tessary::SplitForm(&doc, [] {}));
  forms.emplace_back(new BookmarksForm(&doc));
  for (auto& form : forms) {
    SCOPED_TRACE(form->metaObject()->className());
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QList<QWidget*> controls;
    for (QWidget* widget : form->findChildren<QWidget*>())
      if (widget->focusPolicy() & Qt::TabFocus) controls << widget;
    ASSERT_FALSE(controls.isEmpty());
    QSet<QWidget*> reached;
    controls.first()->setFocus(Qt::TabFocusReason);
    // Twice as many steps as controls lets Tab wrap round from any starting point, with room for
    // stops that are not in the list. The order is not checked here, only that each control is
    // reached.
    for (int step = 0; step < 2 * controls.size(); ++step) {
      reached.insert(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* control : controls) {
      EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
      EXPECT_TRUE(reached.contains(control))
          << control->metaObject()->className() << " " << control->accessibleName().toStdString();
    }
  }
}

}  // namespace
}  // namespace doctest

// The tools panel: search, rows that open one form at a time, the hide button, the delete
// confirmation, and a form registered the way the tools' forms are, built from the shared pieces.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "DesignSystem.h"
#include "Localization/L10n.h"
#include "Platform/Background.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"
#include "Tools/ToolRowButton.h"
#include "Tools/ToolsPanel.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

using tessary::DocumentModel;
using tessary::L;
using tessary::L10n;
using tessary::PrimaryActionButton;
using tessary::ResultBanner;
using tessary::ToolFormContext;
using tessary::ToolForms;
using tessary::ToolID;
using tessary::ToolsPanel;
using tessary::ToolsPanelState;

// A small rotate form, made of the shared pieces: the frame, the scope note, the run button,
// the banner, and a button that asks the panel to delete the selected pages.
class RotateForm : public tessary::ToolOptionsContainer {
 public:
  explicit RotateForm(const ToolFormContext& context)
      : ToolOptionsContainer(ToolID::rotate, new QWidget) {
    note = new tessary::SelectionScopeNote(context.doc);
    run = tessary::makeRunButton("Girar", "Girando", context.doc);
    banner = new ResultBanner;
    remove = new QPushButton("Borrar");
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tessary::formColumn({note, run, banner, remove}));
    banner->follow(context.doc);
    DocumentModel* doc = context.doc;
    QObject::connect(run, &QAbstractButton::clicked, doc, [doc] { doc->runRotate(90); });
    QObject::connect(remove, &QAbstractButton::clicked, remove, context.askToDeleteSelectedPages);
  }
  tessary::SelectionScopeNote* note;
  PrimaryActionButton* run;
  ResultBanner* banner;
  QPushButton* remove;
};

class ToolsPanelTest : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    L10n::shared().setLanguageOverride(QStringLiteral("es"));
    // Changes happen at once, as with reduced motion.
    QApplication::setEffectEnabled(Qt::UI_General, false);
    ToolForms::registerForm(ToolID::rotate,
                            [](const ToolFormContext& context) { return new RotateForm(context); });
    open(doc, write("doc.pdf", fixture::pages_pdf(4)));
    panel = std::make_unique<ToolsPanel>(&doc, &state);
    panel->resize(300, 700);
    panel->show();
  }
  void TearDown() override {
    panel.reset();
    ToolForms::unregisterForm(ToolID::rotate);
    L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }

  // Key presses carrying each character, accented ones too.
  void type(const QString& text) {
    panel->searchField()->setFocus();
    for (QChar character : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
      QApplication::sendEvent(panel->searchField(), &press);
      QApplication::sendEvent(panel->searchField(), &release);
    }
  }
  void click(ToolID tool) {
    QAbstractButton* row = panel->rowButton(tool);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
  }
  RotateForm* rotateForm() const { return dynamic_cast<RotateForm*>(panel->openForm()); }

  DocumentModel doc;
  ToolsPanelState state;
  std::unique_ptr<ToolsPanel> panel;
};

TEST_F(ToolsPanelTest, SectionsListTheTwentyFiveToolsAndSearchFindsLocalisedTitles) {
  std::vector<ToolID> sectionTools;
  for (const auto& section : tessary::panelSections())
    sectionTools.insert(sectionTools.end(), section.tools.begin(), section.tools.end());
  EXPECT_EQ(panel->listedTools(), sectionTools);
  EXPECT_EQ(sectionTools.size(), 25u);
  EXPECT_FALSE(panel->showsSearchResults());

  struct Case {
    const char* typed;
    std::vector<ToolID> found;
  };
  const Case cases[] = {
      // Neither case nor accents matter; image conversion is found only here, and last.
      {"IMAGENES", {ToolID::imagesToPdf, ToolID::pdfToImages, ToolID::imageConvert}},
      {"mágenes a", {ToolID::imagesToPdf}},
      // A blank counts.
      {"a pdf", {ToolID::imagesToPdf}},
      {"comprim", {ToolID::compress}},
      // Only titles: not string ids, nor subtitles.
      {"n-up", {}},
  };
  for (const Case& c : cases) {
    panel->searchField()->clear();
    type(QString::fromUtf8(c.typed));
    EXPECT_TRUE(panel->showsSearchResults()) << c.typed;
    EXPECT_EQ(panel->listedTools(), c.found) << c.typed;
    EXPECT_EQ(panel->showsNoResults(), c.found.empty()) << c.typed;
    EXPECT_TRUE(panel->clearButton()->isVisible()) << c.typed;
  }

  // No match: the clear button brings the sections back.
  QTest::mouseClick(panel->clearButton(), Qt::LeftButton);
  EXPECT_EQ(panel->toolQuery(), "");
  EXPECT_EQ(panel->listedTools(), sectionTools);
  EXPECT_FALSE(panel->showsNoResults());

  // So does Escape in the field.
  type("zzz");
  EXPECT_TRUE(panel->showsNoResults());
  QTest::keyClick(panel->searchField(), Qt::Key_Escape);
  EXPECT_EQ(panel->toolQuery(), "");
  EXPECT_EQ(panel->listedTools(), sectionTools);

  // Blanks only: still the sections, no clear button, and the query is left as typed.
  type("   ");
  EXPECT_EQ(panel->toolQuery(), "   ");
  EXPECT_FALSE(panel->showsSearchResults());
  EXPECT_FALSE(panel->showsNoResults());
  EXPECT_FALSE(panel->clearButton()->isVisible());
}

TEST_F(ToolsPanelTest, RowsOpenOneToolAtATimeAndToolsWithoutAFormSayWhy) {
  click(ToolID::compress);
  EXPECT_EQ(state.selectedTool(), ToolID::compress);
  QWidget* notice = panel->openForm();
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(qobject_cast<tessary::ToolFormUnavailable*>(notice));
  auto* line = notice->findChild<QLabel*>("formUnavailable");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), L("tools.formUnavailable"));
  EXPECT_NE(line->text(), "tools.formUnavailable");
  ASSERT_NE(notice->findChild<tessary::ToolHeader*>(), nullptr);
  EXPECT_EQ(notice->findChild<tessary::ToolHeader*>()->titleLabel()->text(),
            L("tool.compress.title"));

  // Another row: the first form closes, the other opens.
  click(ToolID::rotate);
  EXPECT_EQ(state.selectedTool(), ToolID::rotate);
  ASSERT_NE(rotateForm(), nullptr);
  EXPECT_EQ(panel->findChildren<tessary::ToolFormUnavailable*>().size(), 0);
  EXPECT_EQ(panel->findChildren<RotateForm*>().size(), 1);
  auto chevron = [&](ToolID tool) {
    return panel->rowButton(tool)->findChild<tessary::SymbolView*>()->rotation();
  };
  EXPECT_EQ(chevron(ToolID::rotate), 90);
  EXPECT_EQ(chevron(ToolID::compress), 0);
  EXPECT_EQ(panel->rowButton(ToolID::rotate)->toolTip(), L("tool.rotate.subtitle"));

  // Screen readers hear whether a row is open, and the panel's title as a heading.
  auto accessible = [&](ToolID tool) {
    return QAccessible::queryAccessibleInterface(panel->rowButton(tool));
  };
  EXPECT_EQ(accessible(ToolID::rotate)->text(QAccessible::Value), L("Expandido"));
  EXPECT_TRUE(accessible(ToolID::rotate)->state().expanded);
  EXPECT_EQ(accessible(ToolID::compress)->text(QAccessible::Value), L("Colapsado"));
  EXPECT_TRUE(accessible(ToolID::compress)->state().collapsed);
  EXPECT_EQ(accessible(ToolID::compress)->text(QAccessible::Description),
            L("tool.compress.subtitle"));
  QLabel* title = nullptr;
  for (QLabel* label : panel->findChildren<QLabel*>()) {
    if (label->text() == L("Herramientas")) title = label;
  }
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(title)->role(), QAccessible::Heading);

  // The open row again: closed.
  click(ToolID::rotate);
  EXPECT_FALSE(state.selectedTool());
  EXPECT_EQ(panel->openForm(), nullptr);
  EXPECT_EQ(chevron(ToolID::rotate), 0);
}

TEST_F(ToolsPanelTest, HideButtonFoldsThePanelAndShowingAgainStartsAfresh) {
  click(ToolID::rotate);
  type("gir");
  ASSERT_NE(rotateForm(), nullptr);
  QTest::mouseClick(panel->hideButton(), Qt::LeftButton);
  EXPECT_TRUE(state.isCollapsed());
  EXPECT_EQ(state.selectedTool(), ToolID::rotate);

  // The window hides the panel on that flag; shown again, the tool is still open, the search is
  // empty and the form is new.
  RotateForm* before = rotateForm();
  panel->hide();
  EXPECT_EQ(panel->openForm(), nullptr);
  state.setCollapsed(false);
  panel->show();
  EXPECT_EQ(panel->toolQuery(), "");
  ASSERT_NE(rotateForm(), nullptr);
  EXPECT_NE(rotateForm(), before);
}

TEST_F(ToolsPanelTest, FormsStartAfreshForAnotherDocumentAndWhenSearchHidesTheirRow) {
  click(ToolID::rotate);
  RotateForm* first = rotateForm();
  ASSERT_NE(first, nullptr);

  DocumentModel other;
  open(other, write("other.pdf", fixture::pages_pdf(2)));
  other.setSelection({1});
  panel->setDocument(&other);
  EXPECT_EQ(state.selectedTool(), ToolID::rotate);
  ASSERT_NE(rotateForm(), nullptr);
  EXPECT_EQ(rotateForm()->note->text(), L("doc.scope.selectedPages", 1));

  // A search that still lists the row keeps its form; one that hides it drops the form.
  RotateForm* kept = rotateForm();
  type("gira");
  EXPECT_TRUE(panel->showsSearchResults());
  // The list changed from sections to results: a new row, a new form.
  RotateForm* inResults = rotateForm();
  ASSERT_NE(inResults, nullptr);
  EXPECT_NE(inResults, kept);
  type("r");
  EXPECT_EQ(rotateForm(), inResults);
  type("zz");
  EXPECT_EQ(panel->openForm(), nullptr);
  EXPECT_EQ(panel->findChildren<RotateForm*>().size(), 0);
  QTest::mouseClick(panel->clearButton(), Qt::LeftButton);
  ASSERT_NE(rotateForm(), nullptr);

  // Back to the first document: a new form again, for that document.
  panel->setDocument(&doc);
  EXPECT_EQ(rotateForm()->note->text(), L("Se aplicará a todas las páginas."));

  // A form never outlives the document it works on.
  auto closing = std::make_unique<DocumentModel>();
  open(*closing, write("closing.pdf", fixture::pages_pdf(1)));
  panel->setDocument(closing.get());
  ASSERT_NE(rotateForm(), nullptr);
  closing.reset();
  EXPECT_EQ(panel->openForm(), nullptr);
  EXPECT_EQ(panel->findChildren<RotateForm*>().size(), 0);
}

TEST_F(ToolsPanelTest, RegisteredFormRunsOnTheDocumentAndItsButtonWaitsWhileBusy) {
  click(ToolID::rotate);
  RotateForm* form = rotateForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->caption()->text(), L("tool.rotate.subtitle"));
  EXPECT_FALSE(form->run->isDisabledByCaller());
  EXPECT_FALSE(form->banner->isVisible());

  const int version = doc.documentVersion();
  QTest::mouseClick(form->run, Qt::LeftButton);
  ASSERT_TRUE(doc.isBusy());
  EXPECT_TRUE(form->run->isShowingSpinner());
  EXPECT_FALSE(form->run->isEnabled());
  // While busy a second click starts nothing.
  QTest::mouseClick(form->run, Qt::LeftButton);
  doctest::settle();
  EXPECT_FALSE(doc.isBusy());
  EXPECT_FALSE(form->run->isShowingSpinner());
  EXPECT_TRUE(form->run->isEnabled());
  EXPECT_TRUE(form->banner->isVisible());
  EXPECT_EQ(form->banner->textLabel()->text(), doc.statusMessage().text());
  EXPECT_EQ(doc.statusMessage().kind(), tessary::ToolRunState::Kind::success);
  EXPECT_EQ(doctest::rotationOf(*doc.settledData(), 0), 90);
  EXPECT_EQ(doc.documentVersion(), version + 1);

  // Without an open document the button fades and does not react.
  DocumentModel empty;
  PrimaryActionButton* idle = tessary::makeRunButton("Girar", "Girando", &empty);
  EXPECT_TRUE(idle->isDisabledByCaller());
  EXPECT_FALSE(idle->isEnabled());
  delete idle;
}

TEST_F(ToolsPanelTest, DeleteConfirmationNamesTheSelectionAndOnlyDeletesWhenAgreed) {
  click(ToolID::rotate);
  doc.setSelection({1, 2});
  answer = [](const tessary::platform::Alert&) { return tessary::platform::AlertAnswer{1, {}}; };
  QTest::mouseClick(rotateForm()->remove, Qt::LeftButton);
  EXPECT_TRUE(panel->showDeleteConfirm());
  EXPECT_TRUE(alerts.isEmpty());  // asked once the form's click is over
  QCoreApplication::processEvents();
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].message, L("¿Borrar las páginas seleccionadas?"));
  EXPECT_EQ(alerts[0].informativeText, L("doc.scope.selectedPages", 2));
  EXPECT_EQ(alerts[0].buttons, QStringList({L("Borrar"), L("Cancelar")}));
  EXPECT_EQ(alerts[0].defaultButton, 1);
  EXPECT_FALSE(panel->showDeleteConfirm());
  EXPECT_EQ(doc.pdfDocument()->pageCount(), 4);
  EXPECT_FALSE(doc.isModified());

  answer = [](const tessary::platform::Alert&) { return tessary::platform::AlertAnswer{0, {}}; };
  QTest::mouseClick(rotateForm()->remove, Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_EQ(alerts.size(), 2);
  EXPECT_FALSE(panel->showDeleteConfirm());
  EXPECT_EQ(doc.pdfDocument()->pageCount(), 2);
  EXPECT_EQ(doctest::pageCountOf(*doc.settledData()), 2);
}

TEST_F(ToolsPanelTest, OpeningFromTheMenuScrollsTheRowToTheTopAndLanguageRemakesTheForm) {
  panel->resize(300, 300);
  QCoreApplication::processEvents();
  state.openTool(ToolID::watermark);
  QTest::qWait(20);
  QScrollBar* bar = panel->list()->verticalScrollBar();
  QAbstractButton* row = panel->rowButton(ToolID::watermark);
  ASSERT_NE(row, nullptr);
  EXPECT_GT(bar->value(), 0);
  EXPECT_EQ(row->parentWidget()->y() - bar->value(), 0);

  click(ToolID::rotate);
  RotateForm* form = rotateForm();
  ASSERT_NE(form, nullptr);
  const QPointer<RotateForm> old(form);
  L10n::shared().setLanguageOverride(QStringLiteral("de"));
  QCoreApplication::processEvents();
  ASSERT_NE(rotateForm(), nullptr) << "the tool stays open";
  EXPECT_EQ(rotateForm()->caption()->text(), L("tool.rotate.subtitle")) << "in the new language";
  EXPECT_TRUE(old.isNull() || old != rotateForm());
  EXPECT_EQ(panel->rowButton(ToolID::rotate)->accessibleName(), L("tool.rotate.title"));
  EXPECT_EQ(panel->rowButton(ToolID::compress)->toolTip(), L("tool.compress.subtitle"));
}

// The menu's command is never swallowed by a search that hides the tool; one that lists it stays.
TEST_F(ToolsPanelTest, OpeningFromTheMenuPastASearchThatHidesTheToolClearsTheSearch) {
  type("marca");
  ASSERT_TRUE(panel->showsSearchResults());
  state.openTool(ToolID::watermark);
  EXPECT_EQ(panel->toolQuery(), "marca") << "the search lists it";

  type("zz");
  state.openTool(ToolID::rotate);
  EXPECT_TRUE(panel->toolQuery().isEmpty());
  EXPECT_FALSE(panel->showsSearchResults());
  ASSERT_NE(rotateForm(), nullptr);
}

// Arabic titles that begin with a Latin word ("PDF …") still read right to left, from the right.
TEST_F(ToolsPanelTest, InARightToLeftInterfaceEveryTitleReadsRightToLeft) {
  L10n::shared().setLanguageOverride(QStringLiteral("ar"));
  panel->setLayoutDirection(Qt::RightToLeft);
  QCoreApplication::processEvents();
  type(QStringLiteral("PDF"));
  for (ToolID tool : tessary::allTools()) {
    QAbstractButton* row = panel->rowButton(tool);
    if (!row) continue;
    const QString title = L(tessary::titleKey(tool));
    QLabel* label = row->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().isRightToLeft()) << title.toStdString();
    EXPECT_EQ(label->text().remove(QChar(0x200F)), title);
  }
  // A title that begins with a Latin word is marked to read from the right.
  EXPECT_TRUE(
      tessary::inReadingDirection(QStringLiteral("PDF إلى صور"), Qt::RightToLeft).isRightToLeft());
  EXPECT_EQ(tessary::inReadingDirection(QStringLiteral("PDF"), Qt::LeftToRight), "PDF");
}

}  // namespace

// From the search, Down reaches the results and Return opens the first; the open form's
// controls follow their row in the Tab order; a tool opened from the menu takes the focus to its
// first control.
TEST_F(ToolsPanelTest, TheKeyboardReachesFoundToolsAndTheOpenFormFollowsItsRow) {
  panel->activateWindow();
  QApplication::setActiveWindow(panel.get());
  type("gir");
  ASSERT_TRUE(panel->showsSearchResults());
  const std::vector<ToolID> found = panel->listedTools();
  ASSERT_FALSE(found.empty());
  QTest::keyClick(panel->searchField(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), panel->rowButton(found.front()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), panel->searchField());
  QTest::keyClick(panel->searchField(), Qt::Key_Return);
  EXPECT_EQ(state.selectedTool(), found.front());

  panel->searchField()->clear();
  state.setSelectedTool(std::nullopt);
  click(ToolID::rotate);
  QCoreApplication::processEvents();
  ASSERT_NE(rotateForm(), nullptr);
  QAbstractButton* row = panel->rowButton(ToolID::rotate);
  row->setFocus(Qt::TabFocusReason);
  QTest::keyClick(row, Qt::Key_Tab);
  EXPECT_TRUE(rotateForm()->isAncestorOf(QApplication::focusWidget()))
      << "Tab went to " << QApplication::focusWidget()->metaObject()->className();
  // Return on a row opens and closes it, as a click does.
  row->setFocus(Qt::TabFocusReason);
  QTest::keyClick(row, Qt::Key_Return);
  EXPECT_FALSE(state.selectedTool());

  QApplication::focusWidget()->clearFocus();
  state.openTool(ToolID::rotate);
  QTest::qWait(20);
  ASSERT_NE(rotateForm(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), rotateForm()->run);
}

// In a panel too short for its list, wherever the keyboard puts the focus (the arrow keys from
// row to row, down and back up, Tab through an open form and on) the focused control is scrolled
// into view whole, and a focused row shows its ring.
TEST_F(ToolsPanelTest, TheKeyboardsFocusIsScrolledIntoViewAndRinged) {
  panel->resize(300, 300);
  panel->activateWindow();
  QApplication::setActiveWindow(panel.get());
  QCoreApplication::processEvents();
  QScrollArea* list = panel->list();
  const auto focusInView = [&] {
    QWidget* focused = QApplication::focusWidget();
    const QRect shown(focused->mapTo(list->viewport(), QPoint(0, 0)), focused->size());
    return list->viewport()->rect().contains(shown);
  };
  const std::vector<ToolID> tools = panel->listedTools();
  panel->rowButton(tools.front())->setFocus(Qt::TabFocusReason);
  for (size_t i = 1; i < tools.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), panel->rowButton(tools[i]));
    EXPECT_TRUE(focusInView()) << "down to row " << i;
  }
  EXPECT_GT(list->verticalScrollBar()->value(), 0);
  for (size_t i = tools.size() - 1; i-- > 0;) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_EQ(QApplication::focusWidget(), panel->rowButton(tools[i]));
    EXPECT_TRUE(focusInView()) << "up to row " << i;
  }

  // The ring: the primary colour just inside the row's edge, at mid-height.
  QAbstractButton* row = panel->rowButton(ToolID::rotate);
  row->setFocus(Qt::TabFocusReason);
  const QImage image = row->grab().toImage();
  const QColor ring = image.pixelColor(4, image.height() / 2);
  EXPECT_LT(
      tessary::TYColor::contrastRatio(ring, tessary::tokenColor(tessary::ColorToken::primary)),
      1.2);
  EXPECT_GE(
      tessary::TYColor::contrastRatio(ring, tessary::tokenColor(tessary::ColorToken::surface)), 3);

  click(ToolID::rotate);
  QCoreApplication::processEvents();
  ASSERT_NE(rotateForm(), nullptr);
  list->verticalScrollBar()->setValue(0);
  row->setFocus(Qt::TabFocusReason);
  int steps = 0;
  do {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(focusInView()) << "Tab to "
                               << QApplication::focusWidget()->metaObject()->className();
  } while (++steps < 10 && rotateForm()->isAncestorOf(QApplication::focusWidget()));
  EXPECT_GT(steps, 1) << "Tab went through the form";
  EXPECT_NE(dynamic_cast<tessary::ToolRowButton*>(QApplication::focusWidget()), nullptr)
      << "and on to the next row";
}

// Every tool from its real form to a file that outside readers accept, and back by undo (the
// table's other rows live beside the forms' own tests); a run on a protected document; a tab
// closed while its tool runs.
#include <QComboBox>
#include <QRegularExpression>
#include <QTest>

#include "Localization/L10n.h"
#include "Platform/Alerts.h"
#include "Tools/FormPieces.h"
#include "Tools/Forms/CompressForm.h"
#include "Tools/Forms/Forms.h"
#include "Tools/Forms/NUpForm.h"
#include "Tools/Forms/RotateCropForms.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolsPanel.h"
#include "Tools/ToolsPanelState.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace doctest {
namespace {

using tessary::ToolID;

// pdfinfo's line for a page box or rotation of page `page`, e.g. "Page    1 rot:  90".
QString pdfinfoLine(const QString& path, int page, const QString& field) {
  const Outside info =
      runOutside(QStringLiteral("pdfinfo"),
                 {QStringLiteral("-box"), QStringLiteral("-f"), QString::number(page),
                  QStringLiteral("-l"), QString::number(page), QStringLiteral("%1")},
                 path);
  for (const QString& line : info.output.split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("Page")) && line.contains(field)) return line.simplified();
  return {};
}

QString textOf(const QString& path) {
  return runOutside(QStringLiteral("pdftotext"), {QStringLiteral("%1"), QStringLiteral("-")}, path)
      .output;
}

std::vector<ToolRunCase> pageToolRuns() {
  std::vector<ToolRunCase> rows;
  rows.push_back(
      {.name = "compress", .tool = ToolID::compress, .check = [](const QString& path, ToolRun&) {
         const QString text = textOf(path);
         for (const char* page : {"page 1", "page 2", "page 3"})
           EXPECT_TRUE(text.contains(QLatin1String(page))) << page;
       }});
  rows.push_back({.name = "nUp", .tool = ToolID::nUp, .check = [](const QString& path, ToolRun&) {
                    // Two pages a sheet by default: three pages make two sheets.
                    const Outside info =
                        runOutside(QStringLiteral("pdfinfo"), {QStringLiteral("%1")}, path);
                    EXPECT_TRUE(info.output.contains(QRegularExpression("Pages:\\s+2\\b")))
                        << info.output.toStdString();
                  }});
  rows.push_back({.name = "rotateSelectedPage",
                  .tool = ToolID::rotate,
                  .prepare =
                      [](ToolRun& run) {
                        run.doc->setSelection({1});
                        auto* picker = run.form->findChild<QComboBox*>();
                        ASSERT_TRUE(picker);
                        picker->setCurrentIndex(picker->findData(180));
                      },
                  .check =
                      [](const QString& path, ToolRun&) {
                        EXPECT_EQ(pdfinfoLine(path, 1, QStringLiteral("rot")), "Page 1 rot: 0");
                        EXPECT_EQ(pdfinfoLine(path, 2, QStringLiteral("rot")), "Page 2 rot: 180");
                      }});
  rows.push_back({.name = "crop",
                  .tool = ToolID::crop,
                  .prepare =
                      [](ToolRun& run) {
                        auto* form = qobject_cast<tessary::CropForm*>(run.form);
                        ASSERT_TRUE(form);
                        const char* rect[] = {"10", "20", "150.5", "280"};
                        for (int index = 0; index < 4; ++index)
                          run.type(form->field(index)->field(), QString::fromLatin1(rect[index]));
                      },
                  .check =
                      [](const QString& path, ToolRun&) {
                        EXPECT_EQ(pdfinfoLine(path, 3, QStringLiteral("CropBox")),
                                  "Page 3 CropBox: 10.00 20.00 150.50 280.00");
                      }});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Pages, ToolRunTest, ::testing::ValuesIn(pageToolRuns()), toolRunName);

// ---- around a run ----

class AroundARunTest : public EnglishModelTest {
 protected:
};

// Compressing an unlocked copy changes nothing more, but the protection did go: the outcome says
// so.
TEST_F(AroundARunTest, AToolThatChangesNothingAfterRemovingProtectionSaysTheProtectionWent) {
  DocumentModel doc;
  answerPasswords({QStringLiteral("user")});
  open(doc, writeEncrypted(QStringLiteral("locked.pdf"), 1));
  answer = [](const tessary::platform::Alert&) { return tessary::platform::AlertAnswer{0, {}}; };
  doc.runCompress(std::nullopt);
  settle();
  EXPECT_EQ(doc.statusMessage(), ToolRunState::success(tessary::L("doc.onlyProtectionRemoved")));
  EXPECT_EQ(DocumentModelTestAccess::undoDepth(doc), 1) << "the removal alone";
  EXPECT_FALSE(doc.pdfDocument()->isEncrypted());

  // Without a protection to remove, the same run says the file was already optimal.
  doc.runCompress(std::nullopt);
  settle();
  EXPECT_EQ(doc.statusMessage(), ToolRunState::success(tessary::L("doc.compress.alreadyOptimal")));
}

TEST_F(AroundARunTest, AProtectedDocumentIsUnlockedWhenTheUserAgreesInTwoUndoSteps) {
  DocumentModel doc;
  answerPasswords({QStringLiteral("user")});
  open(doc, writeEncrypted(QStringLiteral("locked.pdf"), 2));
  int questions = 0;
  answer = [&](const tessary::platform::Alert& alert) {
    // Undoing the unlock brings the protected bytes back, which ask for their password.
    if (alert.field) return tessary::platform::AlertAnswer{0, QStringLiteral("user")};
    ++questions;
    return tessary::platform::AlertAnswer{0, {}};  // remove the protection
  };
  tessary::RotateForm form(&doc);
  form.show();
  QTest::mouseClick(form.runButton(), Qt::LeftButton, {}, form.runButton()->rect().center());
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success)
      << doc.statusMessage().text().toStdString();
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(DocumentModelTestAccess::undoDepth(doc), 2) << "unlock, then the turn";
  EXPECT_EQ(rotationOf(*doc.pdfData(), 0), 90);
  doc.undo();
  settle();
  EXPECT_EQ(rotationOf(*doc.pdfData(), 0), 0) << "the turn is undone first";
  doc.undo();
  settle();
  EXPECT_EQ(DocumentModelTestAccess::undoDepth(doc), 0);
}

TEST_F(AroundARunTest, ClosingTheTabWhileItsToolRunsLeavesNothingBehind) {
  for (ToolID tool : {ToolID::compress, ToolID::rotate, ToolID::nUp}) {
    auto doc = std::make_unique<DocumentModel>();
    open(*doc, write(QStringLiteral("long.pdf"), fixture::pages_pdf(120)));
    tessary::ToolsPanelState state;
    auto panel = std::make_unique<tessary::ToolsPanel>(doc.get(), &state);
    panel->show();
    tessary::registerToolForms();
    state.openTool(tool);
    QCoreApplication::processEvents();
    auto* button = panel->openForm()->findChild<tessary::PrimaryActionButton*>();
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(doc->isBusy());
    // The tab goes: its panel and document model with it, while the engine still works.
    panel.reset();
    doc.reset();
    settle();
    for (ToolID each : tessary::allTools()) tessary::ToolForms::unregisterForm(each);
  }
}

}  // namespace
}  // namespace doctest

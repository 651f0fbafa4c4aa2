/*
 * Drives a tool's form the way a user does, then hands the resulting file to outside programs. The
 * fixture registers the forms and fixes the language around each test; the parameterised test
 * opens a document, opens the row's tool in a panel and passes a ToolRun to the row's callbacks.
 * Clicks may start background work, so the test settles before it reads the status, the file or
 * the document's bytes. The bytes held from before the run are the reference for the final
 * comparison.
 */
#include "ui/tool_run_support.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <memory>

#include "Localization/L10n.h"
#include "Platform/Background.h"
#include "Tools/Forms/Forms.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"
#include "Tools/ToolsPanel.h"
#include "Tools/ToolsPanelState.h"
#include "support/pdf_builder.h"

namespace doctest {

using tessary::PrimaryActionButton;
using tessary::ToolRunState;

Outside runOutside(const QString& program, QStringList arguments, const QString& path) {
  for (QString& argument : arguments) argument.replace(QStringLiteral("%1"), path);
  QProcess process;
  process.start(program, arguments);
  Outside outside;
  // This is also false when the program could not start, for instance when it is not installed;
  // exitCode then keeps its initial -1, so a caller expecting 0 fails with the reason in output.
  if (!process.waitForFinished(60000)) {
    outside.output = QStringLiteral("did not finish: ") + process.errorString();
    return outside;
  }
  // A crash has no meaningful exit code, so it is reported as -1.
  outside.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  outside.output = QString::fromUtf8(process.readAllStandardOutput()) +
                   QString::fromUtf8(process.readAllStandardError());
  return outside;
}

PrimaryActionButton* ToolRun::runButton() const {
  const auto buttons = form->findChildren<PrimaryActionButton*>();
  EXPECT_EQ(buttons.size(), 1) << "the form's primary buttons";
  return buttons.isEmpty() ? nullptr : buttons.first();
}

void ToolRun::click(QWidget* widget) const {
  ASSERT_TRUE(widget);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void ToolRun::type(QWidget* field, const QString& text) const {
  auto* edit = qobject_cast<QLineEdit*>(field);
  ASSERT_TRUE(edit) << "not a text field";
  // Selecting and deleting first means an empty text still clears the field, since keyClicks then
  // sends nothing.
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

void ToolRun::settle() const {
  // Handling an event can start more background work, so draining and event processing alternate.
  // The rounds are fixed at three: a longer chain could still be pending on return.
  for (int round = 0; round < 3; ++round) {
    tessary::platform::Background::drainForTests();
    QCoreApplication::processEvents();
  }
}

void ToolRunTest::SetUp() {
  ModelTest::SetUp();
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
  tessary::registerToolForms();
}

void ToolRunTest::TearDown() {
  // The registry outlives the test, so forms left in it would reach later tests that expect a tool
  // without one.
  for (tessary::ToolID tool : tessary::allTools()) tessary::ToolForms::unregisterForm(tool);
  tessary::L10n::shared().setLanguageOverride(std::nullopt);
  ModelTest::TearDown();
}

std::string toolRunName(const ::testing::TestParamInfo<ToolRunCase>& info) {
  return info.param.name;
}

TEST_P(ToolRunTest, FromItsFormToAFileAnOutsideReaderAcceptsAndBackByUndo) {
  const ToolRunCase& row = GetParam();
  DocumentModel doc;
  const std::string pdf = row.document ? row.document(*this) : fixture::pages_pdf(3);
  open(doc, write(QStringLiteral("input.pdf"), pdf));
  const EngineBytes before = *doc.pdfData();

  tessary::ToolsPanelState state;
  // Declared after doc and state, so it is destroyed before the objects it points to.
  tessary::ToolsPanel panel(&doc, &state);
  panel.resize(320, 900);
  panel.show();
  state.openTool(row.tool);
  QCoreApplication::processEvents();
  ToolRun run{this, &doc, panel.openForm()};
  ASSERT_TRUE(run.form);
  ASSERT_FALSE(qobject_cast<tessary::ToolFormUnavailable*>(run.form)) << "the tool has no form";
  run.settle();

  if (row.prepare) row.prepare(run);
  // A failed ASSERT inside prepare returns only from that callback; without this the test would go
  // on to press a half-filled form.
  if (HasFatalFailure()) return;
  if (row.press) {
    row.press(run);
  } else {
    PrimaryActionButton* button = run.runButton();
    ASSERT_TRUE(button);
    ASSERT_FALSE(button->isDisabledByCaller()) << "the button is disabled";
    run.click(button);
  }
  run.settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success)
      << doc.statusMessage().text().toStdString();

  QString path;
  if (row.result == ToolRunCase::Result::savedDocument) {
    path = outputPath(QStringLiteral("saved.pdf"));
    saveAnswer = [path](const QString&) { return std::optional<QString>(path); };
    doc.saveAs();
    run.settle();
    ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success)
        << doc.statusMessage().text().toStdString();
  } else {
    // The name the row answered, as the save panel completed it with the type's extension; or
    // the folder the row chose, for tools that write several files.
    const QStringList written =
        QDir(folder.path())
            .entryList({QStringLiteral("written"), QStringLiteral("written.*")},
                       QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    // Must stop here on zero matches, because first() needs a non-empty list.
    ASSERT_EQ(written.size(), 1) << "the tool wrote one file (or folder) under the answered name";
    path = folder.filePath(written.first());
  }
  if (!row.notPdf) {
    QStringList arguments{QStringLiteral("--check")};
    if (!row.password.isEmpty()) arguments << QStringLiteral("--password=") + row.password;
    arguments << QStringLiteral("%1");
    const Outside check = runOutside(QStringLiteral("qpdf"), arguments, path);
    // qpdf exits with 3 for mere warnings, so those fail too.
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
  }
  if (row.check) row.check(path, run);

  if (row.result == ToolRunCase::Result::savedDocument) {
    ASSERT_TRUE(doc.canUndo());
    // One undo has to be enough: a run that left two steps would fail the comparison below.
    doc.undo();
    run.settle();
    EXPECT_TRUE(*doc.pdfData() == before) << "undo brings the original bytes back";
  } else {
    EXPECT_TRUE(*doc.pdfData() == before) << "the document is not changed";
  }
}

}  // namespace doctest

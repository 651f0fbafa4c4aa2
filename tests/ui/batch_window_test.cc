// The batch window driven as a user drives it: files dropped and picked, steps edited, presets
// saved, loaded and deleted, runs started (with their password prompt), and what a run leaves on
// screen and on disk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <memory>

#include "Batch/BatchModel.h"
#include "Batch/BatchPreset.h"
#include "Localization/L10n.h"
#include "Platform/Alerts.h"
#include "Platform/Announcer.h"
#include "Platform/Desktop.h"
#include "Tools/FormPieces.h"
#include "Tools/Forms/PaperSizePicker.h"
#include "Tools/ToolChrome.h"
#include "Window/BatchSections.h"
#include "Window/BatchWindow.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

using tessary::BatchModel;
using tessary::BatchPreset;
using tessary::BatchStep;
using tessary::BatchTool;
using tessary::BatchTools;
using tessary::BatchWindow;
using tessary::L;
using tessary::PresetStore;
namespace platform = tessary::platform;

// Model and preset store are made here and lent to the window, so tests can change them directly
// and then see whether the window follows. File panels and alerts are answered through members
// such as `pickedFiles`, `pickedFolder` and `answer`.
class BatchWindowTest : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
    // Presets go to a file in the test's own folder, away from the user's settings. The path is
    // kept because one test reads that file back.
    settingsPath = folder.filePath(QStringLiteral("presets.ini"));
    presets = std::make_unique<PresetStore>(
        std::make_unique<QSettings>(settingsPath, QSettings::IniFormat));
    model = std::make_unique<BatchModel>();
    // The window takes references to both, so they have to be made before it and destroyed after
    // it.
    window = std::make_unique<BatchWindow>(*model, *presets);
    window->resize(700, 620);
    window->show();
  }
  void TearDown() override {
    // Window first, as it refers to the other two. The static hooks are emptied after that, since
    // they would otherwise carry over into the next test.
    window.reset();
    model.reset();
    presets.reset();
    BatchWindow::setWatchedPaneFactory({});
    platform::Desktop::setShowItemsScript({});
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }

  // Lets made and replaced pieces take their places, as they have by the time a user clicks.
  static void flush() {
    // Several rounds, because handling one event may post another, as when a replaced row brings a
    // new layout with it.
    for (int i = 0; i < 3; ++i) {
      QApplication::sendPostedEvents();
      QApplication::processEvents();
    }
  }
  static void click(QWidget* widget) {
    flush();
    // An assertion in a helper ends only the helper. The test goes on, but it is already marked as
    // failed.
    ASSERT_TRUE(widget);
    ASSERT_TRUE(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
  }
  // Looked up on every call, so a row made again after a change is found and no stale pointer is
  // kept. An index out of range gives null.
  tessary::BatchStepRow* row(int index) const {
    return window->stepsSection()->rows().value(index);
  }
  void setTool(int index, BatchTool tool) {
    // The picker lists the tools in the order of `BatchTools::all()`, so a tool's position there
    // is its index. Setting the index from code does not emit `activated`, which Qt sends for a
    // user's choice only, so it is emitted by hand.
    QComboBox* picker = row(index)->toolPicker();
    picker->setCurrentIndex(int(BatchTools::all().indexOf(tool)));
    emit picker->activated(picker->currentIndex());
    flush();
  }
  // Drops `paths` on the files box as the desktop does: enter, move, drop, in that order.
  bool drop(const QStringList& paths, QMimeData* data = nullptr) {
    // Takes ownership of `data` if it is given, and `paths` is then not looked at. Otherwise the
    // data is made from the paths, as file URLs in the same order.
    std::unique_ptr<QMimeData> owned(data ? data : new QMimeData);
    if (!data) {
      QList<QUrl> urls;
      for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
      owned->setUrls(urls);
    }
    QWidget* box = window->filesSection()->box();
    const QPoint at = box->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, owned.get(), Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    // A refused drag ends here: no move or drop follows it, just as on a desktop.
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(at, Qt::CopyAction, owned.get(), Qt::LeftButton, {});
    QApplication::sendEvent(box, &move);
    // The highlight is checked between move and drop, the only time it should be on.
    EXPECT_TRUE(window->filesSection()->box()->isDropTargeted());
    QDropEvent dropped(QPointF(at), Qt::CopyAction, owned.get(), Qt::LeftButton, {});
    QApplication::sendEvent(box, &dropped);
    QApplication::processEvents();
    return dropped.isAccepted();
  }
  // Waits for the model's run to end.
  void awaitRun() {
    // Waits in steps of 10 milliseconds, 600 at most, so about six seconds before the run counts
    // as stuck. `qWait` keeps processing events, which the run's progress needs.
    for (int i = 0; i < 600 && model->runner().isRunning(); ++i) QTest::qWait(10);
    ASSERT_FALSE(model->runner().isRunning());
    QApplication::processEvents();
  }
  // Writes a PDF with that many pages into the test's folder and returns its path.
  QString pdf(const QString& name, int pages = 2) { return write(name, fixture::pages_pdf(pages)); }

  QString settingsPath;
  std::unique_ptr<PresetStore> presets;
  std::unique_ptr<BatchModel> model;
  std::unique_ptr<BatchWindow> window;
};

TEST_F(BatchWindowTest, DroppedFilesKeepTheOrderTheyWereDroppedIn) {
  tessary::BatchFilesSection* files = window->filesSection();
  EXPECT_TRUE(files->box()->isDashed());
  EXPECT_FALSE(files->clearButton()->isVisible());

  // Deliberately out of alphabetical order, with one extension in capitals, so neither sorting nor
  // a case-sensitive filter would pass.
  const QString c = pdf("c.pdf"), a = pdf("a.pdf"), upper = pdf("B.PDF");
  const QString picture = write("photo.png", "not a pdf");
  // The picture among the files does not spoil the drop: it is left out and the three PDFs are
  // taken.
  EXPECT_TRUE(drop({c, picture, a, upper}));
  EXPECT_FALSE(files->box()->isDropTargeted());
  EXPECT_EQ(model->inputs(), QStringList({c, a, upper}));
  EXPECT_EQ(files->shownNames(), QStringList({"c.pdf", "a.pdf", "B.PDF"}));
  EXPECT_FALSE(files->box()->isDashed());
  EXPECT_EQ(files->countLabel()->text(), L("batch.fileCount", 3));
  EXPECT_EQ(window->runButtonTitle(), L("batch.runCount", 3));

  // The same files again, and a new one among them: only the new one is added, at the end.
  const QString d = pdf("d.pdf");
  EXPECT_TRUE(drop({a, d, c}));
  EXPECT_EQ(model->inputs(), QStringList({c, a, upper, d}));

  // A drag of text only is no drop of files: no highlight, nothing taken.
  auto* text = new QMimeData;
  text->setText(QStringLiteral("just words"));
  EXPECT_FALSE(drop({}, text));
  EXPECT_FALSE(files->box()->isDropTargeted());
  // The four files from before, so the refused drag changed nothing.
  EXPECT_EQ(model->inputs().size(), 4);
}

TEST_F(BatchWindowTest, FileRowsRemoveTheirFileAndClearEmptiesTheList) {
  const QString a = pdf("a.pdf"), b = pdf("b.pdf"), c = pdf("c.pdf");
  model->addInputs({a, b, c});
  QApplication::processEvents();
  tessary::BatchFilesSection* files = window->filesSection();
  ASSERT_EQ(files->removeButtons().size(), 3);
  EXPECT_EQ(files->removeButtons()[1]->accessibleName(), L("Quitar"));
  // The button gets the focus first because the test then follows where the focus goes when this
  // row disappears.
  files->removeButtons()[1]->setFocus();
  click(files->removeButtons()[1]);
  EXPECT_EQ(model->inputs(), QStringList({a, c}));
  // The focus stays in the list, on the row that took the removed one's place.
  ASSERT_EQ(files->removeButtons().size(), 2);
  EXPECT_TRUE(files->removeButtons()[1]->hasFocus());

  // Rows of files that stay are kept when others come; the Tab order is the list's.
  QWidget* rowOfA = files->rowOf(a);
  ASSERT_NE(rowOfA, nullptr);
  model->addInputs({b});
  QApplication::processEvents();
  EXPECT_EQ(files->rowOf(a), rowOfA);
  EXPECT_EQ(files->shownNames(), QStringList({"a.pdf", "c.pdf", "b.pdf"}));
  const QList<QAbstractButton*> removes = files->removeButtons();
  ASSERT_EQ(removes.size(), 3);
  // The chain must follow the list from top to bottom and then leave it for the pick button, even
  // though the last row was made later than the others.
  EXPECT_EQ(removes[0]->nextInFocusChain(), removes[1]);
  EXPECT_EQ(removes[1]->nextInFocusChain(), removes[2]);
  EXPECT_EQ(removes[2]->nextInFocusChain(), files->pickButton());

  // Clear empties the list in one change.
  QSignalSpy changes(model.get(), &BatchModel::changed);
  click(files->clearButton());
  // One signal for three files, so whoever listens never sees a half-emptied list.
  EXPECT_EQ(changes.size(), 1);
  EXPECT_TRUE(model->inputs().isEmpty());
  EXPECT_TRUE(files->box()->isDashed());
  EXPECT_FALSE(files->clearButton()->isVisible());
  EXPECT_EQ(window->runButtonTitle(), L("batch.run"));

  // The panel's choice is added in its order, without what is listed already.
  model->addInputs({b});
  // Only `b` is listed at this point, so `a` and `c` are added after it and `b` is not moved.
  pickedFiles = {a, b, c};
  click(files->pickButton());
  EXPECT_EQ(model->inputs(), QStringList({b, a, c}));
}

TEST_F(BatchWindowTest, TheDestinationShowsTheChosenFolder) {
  tessary::BatchDestinationSection* destination = window->destinationSection();
  EXPECT_FALSE(destination->folderLabel()->isVisible());
  const QString out = folder.filePath(QStringLiteral("results"));
  // The folder is really created, as a panel can only return one that exists.
  QDir().mkpath(out);
  pickedFolder = out;
  click(destination->chooseButton());
  ASSERT_EQ(model->outputDirectory(), out);
  EXPECT_TRUE(destination->folderLabel()->isVisible());
  // The folder's own name is what is announced, not the whole path.
  EXPECT_EQ(destination->folderLabel()->accessibleName(), QStringLiteral("results"));
  // Without an answer the panel counts as cancelled, and the folder chosen before must stay.
  pickedFolder.reset();
  click(destination->chooseButton());
  EXPECT_EQ(model->outputDirectory(), out);
}

TEST_F(BatchWindowTest, StepButtonsStopAtTheLimitsOfTheChain) {
  tessary::BatchStepsSection* steps = window->stepsSection();
  // A new model starts with one step. It can neither move nor be removed, so the chain is never
  // empty.
  ASSERT_EQ(steps->rows().size(), 1);
  EXPECT_FALSE(row(0)->upButton()->isEnabled());
  EXPECT_FALSE(row(0)->downButton()->isEnabled());
  EXPECT_FALSE(row(0)->removeButton()->isEnabled());
  EXPECT_FALSE(steps->chainNote()->isVisible());

  // Counts from 1 because one step is already there: seven clicks make the eight that the limit
  // allows.
  for (int i = 1; i < BatchModel::maximumSteps; ++i) click(steps->addButton());
  ASSERT_EQ(steps->rows().size(), 8);
  EXPECT_FALSE(steps->addButton()->isEnabled());
  EXPECT_TRUE(steps->chainNote()->isVisible());
  // The first step cannot go up nor the last one down. Each keeps the button for the other
  // direction.
  EXPECT_FALSE(row(0)->upButton()->isEnabled());
  EXPECT_TRUE(row(0)->downButton()->isEnabled());
  EXPECT_TRUE(row(7)->upButton()->isEnabled());
  EXPECT_FALSE(row(7)->downButton()->isEnabled());
  // Steps are numbered from 1 for the user, so index 2 is announced as step 3.
  EXPECT_EQ(row(2)->toolPicker()->accessibleName(), L("batch.stepNumber", 3));

  row(3)->removeButton()->setFocus();
  // Pressed with the keyboard, since the point here is where the focus goes when its button is
  // removed along with the row.
  QTest::keyClick(row(3)->removeButton(), Qt::Key_Space);
  flush();
  EXPECT_EQ(steps->rows().size(), 7);
  EXPECT_TRUE(steps->addButton()->isEnabled());
  // The keyboard stays in the chain, on the row that took the removed one's place.
  EXPECT_TRUE(row(3)->removeButton()->hasFocus());
}

TEST_F(BatchWindowTest, MovingAStepKeepsItsOptionsAndTheWarningsFollowTheChain) {
  tessary::BatchStepsSection* steps = window->stepsSection();
  setTool(0, BatchTool::protect);
  click(steps->addButton());
  setTool(1, BatchTool::rotate);
  // The segment at index 1 is 180 degrees. It is not the first one, so a reset to the start would
  // show.
  click(row(1)->rotationChoice()->segment(1));
  EXPECT_EQ(model->steps()[1].rotationAngle, 180);

  // Protect before another step: the row's note and the section's box.
  EXPECT_TRUE(steps->protectWarning()->isVisible());
  EXPECT_EQ(row(0)->shownNotes(), QStringList({L("batch.protectLastNote")}));
  EXPECT_FALSE(steps->lossyWarning()->isVisible());

  // Moved by keyboard: the focus goes with the step, to the button that can still move it.
  row(1)->upButton()->setFocus();
  // Space on the up button moves the step from index 1 to index 0.
  QTest::keyClick(row(1)->upButton(), Qt::Key_Space);
  QApplication::processEvents();
  ASSERT_EQ(model->steps()[0].tool, BatchTool::rotate);
  EXPECT_EQ(model->steps()[0].rotationAngle, 180);
  EXPECT_EQ(row(0)->rotationChoice()->selected(), 1);
  // At the top the up button is disabled and could not keep the focus, so the focus goes to the
  // down button of the same step.
  EXPECT_TRUE(row(0)->downButton()->hasFocus());
  // Protect is now the last step, so both the box and the row's note are gone.
  EXPECT_FALSE(steps->protectWarning()->isVisible());
  EXPECT_TRUE(row(1)->shownNotes().isEmpty());

  // A tool changed and back shows its earlier options again.
  setTool(0, BatchTool::compress);
  // Compress has nothing to set, and its row then has no options widget at all.
  EXPECT_EQ(row(0)->options(), nullptr);
  setTool(0, BatchTool::rotate);
  // 180 degrees is still there after the detour: changing the tool does not clear what other tools
  // use.
  EXPECT_EQ(row(0)->rotationChoice()->selected(), 1);

  // Several lossy steps: one box.
  setTool(0, BatchTool::flatten);
  setTool(1, BatchTool::nUp);
  EXPECT_TRUE(steps->lossyWarning()->isVisible());
  // One box for the protect warning and one for the lossy one, counted whether visible or not. Two
  // lossy steps do not add a third.
  EXPECT_EQ(steps->findChildren<tessary::BatchWarningBox*>().size(), 2);
}

TEST_F(BatchWindowTest, StepOptionsEditTheModelsStep) {
  setTool(0, BatchTool::flatten);
  // Read again after every change of tool, as the check boxes belong to the options of the tool
  // just chosen.
  QList<QCheckBox*> checks = row(0)->checkboxes();
  ASSERT_EQ(checks.size(), 2);
  click(checks[0]);
  click(checks[1]);
  // With both turned off the step would do nothing, and the note says so. Turning one back on is
  // enough to clear it.
  EXPECT_FALSE(model->steps()[0].flattenForms);
  EXPECT_FALSE(model->steps()[0].flattenAnnotations);
  EXPECT_EQ(row(0)->shownNotes(), QStringList({L("batch.flattenNothing")}));
  click(checks[1]);
  EXPECT_TRUE(row(0)->shownNotes().isEmpty());

  setTool(0, BatchTool::removeAnnotations);
  checks = row(0)->checkboxes();
  ASSERT_EQ(checks.size(), 4);
  // Links are the one kind left alone unless asked for, and checking this box brings up the
  // warning about them.
  EXPECT_FALSE(checks[3]->isChecked());
  click(checks[3]);
  EXPECT_TRUE(model->steps()[0].removeLinks);
  EXPECT_EQ(row(0)->shownNotes(), QStringList({L("removeAnnotations.linksWarning")}));

  setTool(0, BatchTool::watermark);
  QLineEdit* text = row(0)->watermarkField();
  ASSERT_TRUE(text);
  text->setFocus();
  // Typing then replaces the text already in the field and does not add to it.
  text->selectAll();
  QTest::keyClicks(text, QStringLiteral("DRAFT"));
  EXPECT_EQ(model->steps()[0].watermarkText, QStringLiteral("DRAFT"));
  // Typing does not make the row again: the field keeps the keyboard.
  EXPECT_EQ(row(0)->watermarkField(), text);
  EXPECT_TRUE(text->hasFocus());

  setTool(0, BatchTool::nUp);
  click(row(0)->layoutChoice()->segment(2));
  // The segment at index 2 stands for six pages to a sheet: the model stores the count and not the
  // index.
  EXPECT_EQ(model->steps()[0].nUpLayout, 6u);

  // An angle no segment offers selects none and is kept.
  BatchStep odd = model->steps()[0];
  // A copy of the listed step, so `updateStep` changes that step in place and does not add one.
  odd.tool = BatchTool::rotate;
  odd.rotationAngle = 45;
  model->updateStep(odd);
  QApplication::processEvents();
  // -1 means no segment is chosen. The choice must not fall back to its first one, which would
  // make the row disagree with the model.
  EXPECT_EQ(row(0)->rotationChoice()->selected(), -1);
  EXPECT_EQ(model->steps()[0].rotationAngle, 45);

  setTool(0, BatchTool::scalePages);
  tessary::PaperSizePicker* paper = row(0)->paperPicker();
  ASSERT_TRUE(paper);
  EXPECT_EQ(paper->presets().size(), window->pagePresets().size());
  EXPECT_FALSE(window->pagePresets().isEmpty());
  // The picker has one entry ahead of the presets, so index 2 is preset 1. As with the tool
  // picker, `activated` has to be emitted by hand.
  paper->setCurrentIndex(2);
  emit paper->activated(2);
  // Compared in lower case on both sides, so the ids may differ in capitals.
  EXPECT_EQ(model->steps()[0].pageSize.toLower(), window->pagePresets()[1].id.toLower());
}

TEST_F(BatchWindowTest, PresetsAreSavedUnderFreeNamesLoadedAndDeletedAfterConfirmation) {
  tessary::BatchPresetBar* bar = window->presetBar();
  // With no presets saved there is nothing to open, so the menu button is hidden.
  EXPECT_FALSE(bar->menuButton()->isVisible());

  // No name yet: the first step's title is proposed.
  setTool(0, BatchTool::rotate);
  answer = [](const platform::Alert&) { return platform::AlertAnswer{0, QStringLiteral("  ")}; };
  click(bar->saveButton());
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].message, L("preset.nameTitle"));
  ASSERT_TRUE(alerts[0].field);
  // The proposal is the title of the first step's tool, here rotate.
  EXPECT_EQ(alerts[0].field->initialText, BatchTools::title(BatchTool::rotate));
  // Only spaces typed: saved as untitled.
  ASSERT_EQ(presets->presets().size(), 1);
  EXPECT_EQ(presets->presets()[0].name, L("preset.untitled"));
  EXPECT_EQ(model->presetName(), L("preset.untitled"));
  EXPECT_TRUE(bar->menuButton()->isVisible());

  // The current name is taken: " 2" is proposed and a second preset is added.
  answer = [](const platform::Alert& alert) {
    // Presses the first button and accepts whatever name the prompt proposes.
    return platform::AlertAnswer{0, alert.field->initialText};
  };
  click(bar->saveButton());
  EXPECT_EQ(alerts.last().field->initialText, L("preset.untitled") + QStringLiteral(" 2"));
  ASSERT_EQ(presets->presets().size(), 2);
  // The first preset keeps its name: saving again adds and does not overwrite.
  EXPECT_EQ(presets->presets()[0].name, L("preset.untitled"));

  // The menu: every preset, then a delete entry for each.
  QList<QAction*> actions = bar->menu()->actions();
  // Two presets, a separator and two delete entries make five. So `actions[0]` loads the first
  // preset and `actions[3]` deletes it.
  ASSERT_EQ(actions.size(), 5);
  EXPECT_TRUE(actions[2]->isSeparator());
  EXPECT_EQ(actions[3]->text(), L("preset.delete", L("preset.untitled")));

  // Loading replaces the chain and the name and leaves the files alone.
  const QString a = pdf("a.pdf");
  model->addInputs({a});
  // A chain unlike the saved one, and of another length, so that loading has something to replace.
  model->setSteps({BatchStep(BatchTool::compress), BatchStep(BatchTool::sanitize)});
  actions[0]->trigger();
  QApplication::processEvents();
  EXPECT_EQ(model->steps(), presets->presets()[0].steps);
  EXPECT_EQ(model->presetName(), presets->presets()[0].name);
  EXPECT_EQ(model->inputs(), QStringList({a}));
  EXPECT_EQ(window->stepsSection()->rows().size(), 1);

  // Deleting asks first; cancelling keeps it.
  answer = [](const platform::Alert&) { return platform::AlertAnswer{1, {}}; };
  actions[3]->trigger();
  EXPECT_EQ(alerts.last().message, L("preset.delete.confirmTitle", L("preset.untitled")));
  EXPECT_EQ(alerts.last().defaultButton, 1);  // Return does not delete
  // Button 1 cancels, so both presets are still there and the same menu entry can be used again
  // below.
  EXPECT_EQ(presets->presets().size(), 2);
  answer = [](const platform::Alert&) { return platform::AlertAnswer{0, {}}; };
  actions[3]->trigger();
  QApplication::processEvents();
  ASSERT_EQ(presets->presets().size(), 1);
  EXPECT_EQ(presets->presets()[0].name, L("preset.untitled") + QStringLiteral(" 2"));
  // The loaded chain and its name stay.
  EXPECT_EQ(model->presetName(), L("preset.untitled"));
  // One preset, the separator and its delete entry are left.
  EXPECT_EQ(bar->menu()->actions().size(), 3);
}

TEST_F(BatchWindowTest, TheRunButtonNeedsFilesAndAFolderAndReturnPressesIt) {
  tessary::PrimaryActionButton* run = window->runButton();
  EXPECT_EQ(run->shownTitle(), L("batch.run"));
  // Disabled while both the files and the folder are missing.
  EXPECT_TRUE(run->isDisabledByCaller());
  model->addInputs({pdf("a.pdf"), pdf("b.pdf")});
  QApplication::processEvents();
  EXPECT_EQ(run->shownTitle(), L("batch.runCount", 2));
  // Files alone are not enough: the count is already in the title, but there is no folder to write
  // to yet.
  EXPECT_TRUE(run->isDisabledByCaller());
  // Return does nothing while the run cannot start.
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_FALSE(model->runner().isRunning());
  EXPECT_TRUE(model->runner().results().isEmpty());

  const QString out = folder.filePath(QStringLiteral("out"));
  QDir().mkpath(out);
  pickedFolder = out;
  model->pickOutputDirectory();
  QApplication::processEvents();
  EXPECT_FALSE(run->isDisabledByCaller());
  QTest::keyClick(window.get(), Qt::Key_Return);
  // This chain has no protect step, so the run starts without asking for a password.
  EXPECT_TRUE(alerts.isEmpty());
  awaitRun();
  EXPECT_EQ(model->runner().succeededCount(), 2);
  // One output for each input.
  EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 2);
}

TEST_F(BatchWindowTest, AProtectChainAsksForThePasswordAndKeepsItOutOfTheSettings) {
  const QString out = folder.filePath(QStringLiteral("out"));
  QDir().mkpath(out);
  model->addInputs({pdf("a.pdf")});
  pickedFolder = out;
  model->pickOutputDirectory();
  setTool(0, BatchTool::protect);
  click(window->presetBar()->saveButton());  // cancelled by default: nothing saved
  EXPECT_TRUE(presets->presets().isEmpty());

  // Cancelled: no run, nothing written.
  click(window->runButton());
  // The prompt for the preset's name and then the one for the password.
  ASSERT_EQ(alerts.size(), 2);
  const platform::Alert prompt = alerts.last();
  EXPECT_EQ(prompt.message, L("batch.passwordTitle"));
  ASSERT_TRUE(prompt.field);
  // The prompt hides what is typed, starts out empty and does not accept an empty text.
  EXPECT_TRUE(prompt.field->secure);
  EXPECT_TRUE(prompt.field->requiresText);
  EXPECT_TRUE(prompt.field->initialText.isEmpty());
  EXPECT_FALSE(model->runner().isRunning());
  EXPECT_TRUE(QDir(out).isEmpty());

  // An empty answer runs nothing either.
  answer = [](const platform::Alert&) { return platform::AlertAnswer{0, {}}; };
  // The scripted answer bypasses the dialog and its disabled button, so this reaches the check
  // made after the prompt.
  click(window->runButton());
  EXPECT_FALSE(model->runner().isRunning());

  const QString secret = QStringLiteral("s3cret-Batch");
  answer = [secret](const platform::Alert&) { return platform::AlertAnswer{0, secret}; };
  // A preset with the protect step is saved as well, so the settings file has a chain in it when
  // it is searched for the password.
  presets->save(model->currentPreset(QStringLiteral("locked")));
  click(window->runButton());
  awaitRun();
  // The password is kept for the length of the run only and is gone from the model when the run
  // ends.
  EXPECT_TRUE(model->runPassword().isEmpty());
  ASSERT_EQ(model->runner().succeededCount(), 1);
  const QString written = *model->runner().results()[0].output;
  // Reading the page with the password shows that the output opens with exactly what was typed and
  // still holds its content.
  EXPECT_EQ(doctest::pageLabelOf(doctest::bytesOf(read(written).toStdString()), 0,
                                 secret.toUtf8().constData()),
            "page 1");
  // Puts pending settings on disk, since the file is then read as plain bytes.
  QSettings(settingsPath, QSettings::IniFormat).sync();
  QFile stored(settingsPath);
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_FALSE(stored.readAll().contains(secret.toUtf8()));
}

// The real prompt: its run button waits for a password, and Return does nothing before one.
TEST_F(BatchWindowTest, ThePasswordPromptsRunButtonWaitsForText) {
  // Without a script the alert opens as a real dialog, which this test has to work itself.
  platform::Alerts::setScript({});
  platform::Alert alert;
  alert.message = L("batch.passwordTitle");
  alert.buttons = {L("batch.run"), L("Cancelar")};
  platform::AlertField field;
  field.secure = true;
  field.requiresText = true;
  alert.field = field;
  // Set near the end of the callback. An assertion that fails in there leaves only the callback,
  // so this tells whether its checks were reached.
  bool checked = false;
  // `Alerts::run` does not return until the dialog is closed, so the checks are queued beforehand
  // and run from the dialog's own event loop.
  QTimer::singleShot(0, [&checked] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    auto* text = dialog->findChild<QLineEdit*>();
    ASSERT_TRUE(text);
    QPushButton* run = nullptr;
    // The button is found by its text, as the dialog gives it no other handle here.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == L("batch.run")) run = button;
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->isEnabled());
    QTest::keyClick(text, Qt::Key_Return);
    // Still open: Return on an empty field must not count as an answer.
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClicks(text, QStringLiteral("pw"));
    EXPECT_TRUE(run->isEnabled());
    checked = true;
    // With text in the field, Return presses the run button. That closes the dialog and lets
    // `Alerts::run` return.
    QTest::keyClick(text, Qt::Key_Return);
  });
  const platform::AlertAnswer answer = platform::Alerts::run(alert);
  EXPECT_TRUE(checked);
  EXPECT_EQ(answer.button, 0);
  EXPECT_EQ(answer.text, QStringLiteral("pw"));
}

TEST_F(BatchWindowTest, AFinishedRunShowsItsCountsFailuresAndRevealsTheOutputs) {
  const QString out = folder.filePath(QStringLiteral("out"));
  QDir().mkpath(out);
  // A name long enough to push everything beside it out of the window, were it shown whole.
  const QString brokenName = QString(180, 'b') + QStringLiteral(" report.pdf");
  // The second file starts like a PDF and has nothing valid after that, so it is accepted as input
  // and fails only when it is processed.
  const QString good = pdf("good.pdf"), broken = write(brokenName, "%PDF-1.7 not really");
  model->addInputs({good, broken});
  pickedFolder = out;
  model->pickOutputDirectory();
  QList<QString> announced;
  // The observer writes to a local list, so it is taken off again as soon as the run has ended.
  tessary::platform::Announcer::setObserver(
      [&announced](const tessary::platform::Announcer::Announcement& said) {
        announced << said.text;
      });
  QStringList revealed;
  // Records the paths that would be shown in the desktop's file manager and reports success.
  platform::Desktop::setShowItemsScript([&revealed](const QStringList& paths) {
    revealed = paths;
    return true;
  });

  EXPECT_FALSE(window->progressSection()->isVisible());
  // The results appear inside the window, and neither they nor the long name may make it grow.
  const QSize sizeBefore = window->size();
  click(window->runButton());
  EXPECT_TRUE(window->progressSection()->isVisible());
  awaitRun();
  tessary::platform::Announcer::setObserver({});

  tessary::BatchProgressSection* progress = window->progressSection();
  EXPECT_FALSE(progress->progressBar()->isVisible());
  ASSERT_TRUE(progress->summaryRow()->isVisible());
  // One file done and one failed.
  const QString done = L("batch.done", 1, 1);
  EXPECT_EQ(progress->summaryLabel()->text(), done);
  EXPECT_EQ(progress->summarySymbol()->symbol(), QStringLiteral("exclamationmark.triangle.fill"));
  // Announced exactly once, so a screen reader does not repeat the summary.
  EXPECT_EQ(announced.count(done), 1);
  ASSERT_EQ(progress->shownFailures().size(), 1);
  EXPECT_EQ(progress->shownFailures()[0].first, brokenName);
  EXPECT_FALSE(progress->shownFailures()[0].second.isEmpty());
  // Shortened in the window, whole in its tooltip; the reason stays inside the window.
  doctest::settle();
  QLabel* shownName = nullptr;
  QLabel* shownReason = nullptr;
  // The name is shortened on screen, so its label is found by the tooltip, which has it whole. The
  // reason is found by its text.
  for (QLabel* label : progress->findChildren<QLabel*>()) {
    if (label->toolTip() == brokenName) shownName = label;
    if (label->text() == progress->shownFailures()[0].second) shownReason = label;
  }
  ASSERT_TRUE(shownName);
  ASSERT_TRUE(shownReason);
  EXPECT_EQ(window->size(), sizeBefore);
  const QRect inWindow(QPoint(0, 0), sizeBefore);
  // The label's position is converted to window coordinates first, since its own are relative to
  // its parent.
  EXPECT_TRUE(inWindow.contains(
      QRect(shownReason->mapTo(window.get(), QPoint(0, 0)), shownReason->size())));
  // Narrower than the full name would need, so the text really was shortened.
  EXPECT_LT(shownName->width(), shownName->fontMetrics().horizontalAdvance(brokenName));

  click(progress->revealButton());
  // Only the good file has an output, so only that one is revealed.
  ASSERT_EQ(revealed.size(), 1);
  EXPECT_EQ(revealed[0], *model->runner().results()[0].output);

  // Another window on the same model shows the same results at once.
  BatchWindow again(*model, *presets);
  again.show();
  // The results belong to the model's runner and not to a window, so a window made after the run
  // has them from the start.
  EXPECT_TRUE(again.progressSection()->summaryRow()->isVisible());
  EXPECT_EQ(again.progressSection()->shownFailures().size(), 1);
}

// A cancelled run is no success: its summary counts the files it never reached, without the
// success check.
TEST_F(BatchWindowTest, ACancelledRunSaysWhichFilesItNeverReached) {
  const QString out = folder.filePath(QStringLiteral("out"));
  QDir().mkpath(out);
  QStringList inputs;
  // Six files of forty pages each, to leave enough work for the cancel to arrive before the last
  // one.
  for (int i = 0; i < 6; ++i) inputs << pdf(QStringLiteral("in%1.pdf").arg(i), 40);
  model->addInputs(inputs);
  pickedFolder = out;
  model->pickOutputDirectory();
  click(window->runButton());
  ASSERT_TRUE(window->cancelButton()->isVisible());
  // Called directly and not through the helper above, which processes events first and would let
  // the run go on meanwhile.
  window->cancelButton()->click();  // while the first file is processed
  awaitRun();

  tessary::BatchProgressSection* progress = window->progressSection();
  const int processed = int(model->runner().results().size());
  ASSERT_LT(processed, 6) << "the run ended before the cancel reached it";
  ASSERT_TRUE(progress->summaryRow()->isVisible());
  // The two counts always add up to the six inputs: with one file processed, the summary says one
  // done, none failed and five not reached.
  EXPECT_EQ(progress->summaryLabel()->text(),
            L("batch.done", processed, 0) + " · " + L("batch.notReached", 6 - processed));
  EXPECT_NE(progress->summarySymbol()->symbol(), QStringLiteral("checkmark.circle.fill"));
}

TEST_F(BatchWindowTest, TheWatchedTabAppearsOnceItsPaneIsInstalled) {
  // With a single tab there is nothing to choose between, so the choice does not exist.
  EXPECT_EQ(window->tabChoice(), nullptr);
  EXPECT_EQ(window->tabs()->count(), 1);

  BatchWindow::setWatchedPaneFactory([] {
    // Made without a parent: the window puts it among its tabs and owns it from then on.
    auto* pane = new QWidget;
    pane->setObjectName(QStringLiteral("watchedPane"));
    return pane;
  });
  // A second window is needed, because the fixture's was built before the factory was set and
  // stays as it is.
  BatchWindow withPane(*model, *presets);
  withPane.show();
  ASSERT_TRUE(withPane.tabChoice());
  EXPECT_EQ(withPane.tabs()->count(), 2);
  click(withPane.tabChoice()->segment(1));
  EXPECT_EQ(withPane.tabs()->currentWidget()->objectName(), QStringLiteral("watchedPane"));
  // The footer stays under both tabs.
  EXPECT_TRUE(withPane.closeButton()->isVisible());
}

TEST_F(BatchWindowTest, ALanguageChangeRebuildsTheWindowAndKeepsTheWork) {
  const QString a = pdf("a.pdf");
  model->addInputs({a});
  // A second step, so that the rebuilt window has more to show than the default chain.
  click(window->stepsSection()->addButton());
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("de"));
  QApplication::processEvents();
  EXPECT_EQ(window->windowTitle(), L("batch.title"));
  EXPECT_EQ(window->stepsSection()->rows().size(), 2);
  EXPECT_EQ(window->filesSection()->shownNames(), QStringList({"a.pdf"}));
  EXPECT_EQ(window->runButton()->shownTitle(), L("batch.runCount", 1));
  // The comparison with `L` alone would also pass had the language stayed English.
  EXPECT_NE(window->runButton()->shownTitle(), QStringLiteral("Run on 1 file"));
}

// Tab goes down the window as it is seen: each step's controls, then the add button below them.
TEST_F(BatchWindowTest, TabReachesEveryStepBeforeTheAddButtonBelow) {
  click(window->stepsSection()->addButton());
  click(window->stepsSection()->addButton());
  const QList<tessary::BatchStepRow*> rows = window->stepsSection()->rows();
  ASSERT_EQ(rows.size(), 3);
  QList<QWidget*> reached;
  QWidget* start = rows.first()->toolPicker();
  // Follows the focus chain and keeps the widgets at which Tab would stop: visible, enabled and
  // accepting focus by Tab. The limit of 40 ends the walk if the add button is never met.
  for (QWidget* widget = start; reached.size() < 40; widget = widget->nextInFocusChain()) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window.get()) &&
        widget->isEnabled())
      reached << widget;
    // Tested after the widget was recorded, so the add button itself is the last entry.
    if (widget == window->stepsSection()->addButton()) break;
  }
  ASSERT_EQ(reached.last(), window->stepsSection()->addButton());
  EXPECT_EQ(reached.count(rows.last()->toolPicker()), 1) << "the last step before the button";
  EXPECT_LT(reached.indexOf(rows[1]->toolPicker()), reached.indexOf(rows[2]->toolPicker()));
  // All but the last entry must lie inside the steps section, so Tab does not wander off to
  // another part of the window on the way.
  for (QWidget* control : reached.sliced(0, reached.size() - 1))
    EXPECT_TRUE(window->stepsSection()->isAncestorOf(control))
        << "nothing else between the steps and the add button";
}

// The angles of a rotate step are numbers of the interface, written in its digits like every
// other count, whatever the system's own locale.
TEST_F(BatchWindowTest, StepAnglesAreWrittenInTheInterfaceLanguagesDigits) {
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("ar"));
  // The change of language builds the rows again, and `setTool` must work on the new ones.
  flush();
  setTool(0, BatchTool::rotate);
  ASSERT_TRUE(row(0)->rotationChoice());
  // The first segment is 90 degrees, expected here in Arabic-Indic digits.
  EXPECT_TRUE(row(0)->rotationChoice()->segment(0)->text().startsWith(QString::fromUtf8("٩٠°")))
      << row(0)->rotationChoice()->segment(0)->text().toStdString();
}

TEST_F(BatchWindowTest, EveryControlIsNamedAndReachedByTab) {
  // A file, a second step with check boxes and a saved preset bring up controls that an empty
  // window does not show.
  model->addInputs({pdf("a.pdf")});
  click(window->stepsSection()->addButton());
  setTool(1, BatchTool::removeAnnotations);
  presets->save(model->currentPreset(QStringLiteral("p")));
  QApplication::processEvents();
  window->activateWindow();
  // Without an active window there is no focus widget, and Tab would lead nowhere.
  QApplication::setActiveWindow(window.get());

  QSet<QWidget*> reached;
  window->closeButton()->setFocus();
  // 80 presses are meant to go round the whole window, so where the walk starts does not matter.
  for (int i = 0; i < 80; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (focus) reached.insert(focus);
    QTest::keyClick(focus ? focus : window.get(), Qt::Key_Tab);
  }
  for (QWidget* control : window->findChildren<QWidget*>()) {
    // Leaves out what Tab is not meant to reach, and controls that pass their focus on to another
    // widget.
    if (!control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus ||
        !(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
      continue;
    if (qobject_cast<QAbstractScrollArea*>(control)) continue;
    // A button without an accessible name is announced by its text, so that counts as a name.
    // Other controls need one of their own.
    const QString name = control->accessibleName().isEmpty()
                             ? (qobject_cast<QAbstractButton*>(control)
                                    ? qobject_cast<QAbstractButton*>(control)->text()
                                    : QString())
                             : control->accessibleName();
    EXPECT_FALSE(name.isEmpty()) << control->metaObject()->className();
    EXPECT_TRUE(reached.contains(control))
        << control->metaObject()->className() << " " << name.toStdString();
  }
}

}  // namespace

// The batch model and its runner: editing the chain and the inputs, running a preset over real
// files into a folder that already holds results, and what happens on failure and cancelling.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "Batch/BatchModel.h"
#include "Batch/BatchRunner.h"
#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/Background.h"
#include "Platform/FileContents.h"
#include "Platform/FilePath.h"
#include "Services/ServiceOutput.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::BatchItemResult;
using tessary::BatchModel;
using tessary::BatchOperation;
using tessary::BatchPreset;
using tessary::BatchRunner;
using tessary::BatchStep;
using tessary::BatchTool;
using tessary::L;
using tessary::PdfCoreBridge;

// Each tool becomes a step as BatchStep builds it, in the order listed; a test that needs other
// options changes preset.steps afterwards. An empty list gives a preset without steps.
BatchPreset presetOf(const QString& name, std::initializer_list<BatchTool> tools) {
  BatchPreset preset;
  preset.name = name;
  for (BatchTool tool : tools) preset.steps.append(BatchStep(tool));
  return preset;
}

QList<BatchStep> stepsOf(std::initializer_list<BatchTool> tools) {
  return presetOf({}, tools).steps;
}

// Keeps the event loop turning while it waits, because the runner takes in its results there; a
// blocking wait would never see the run end. A run longer than 60 seconds fails the test. ASSERT
// leaves only this helper, so the caller carries on after the failure is recorded.
void waitFor(const BatchRunner& runner) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runner.isRunning(); }, 60000));
  settle();
}

// Every name in `folder`, hidden ones included.
QStringList namesIn(const QString& folder) {
  // Sorted by name, so that a test can compare the whole list with a literal one. Hidden and
  // system entries are asked for so that a temporary file left behind would show up as an extra
  // name.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Gives each test an output folder of its own beside its inputs, and English texts. The runner
// tests share one pattern: write inputs into `folder`, run them into `out`, wait, then compare the
// results with what is really in `out`.
class BatchRunTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("out"));
    out = folder.filePath("out");
  }
  // The override sits in a shared object that outlives the test, so it has to be taken back or
  // later tests would run in English too.
  void TearDown() override {
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }
  QString pdf(const QString& name, int pages = 2) { return write(name, fixture::pages_pdf(pages)); }
  EngineBytes bytesAt(const QString& path) const { return EngineBytes::fromByteArray(read(path)); }
  // An operation that hands the bytes back unchanged. It lets a test look at queueing, naming and
  // writing alone, and it succeeds even for input that is no PDF. The suffix goes between the base
  // name and the extension: "a.pdf" with "-i" gives "a-i.pdf".
  static BatchOperation identity(const QString& suffix) {
    return {"none", suffix, [](const EngineBytes& pdf) { return pdf; }};
  }
  QString out;
};

TEST_F(BatchRunTest, TheChainKeepsOneToEightStepsAndMovesWithinItsEnds) {
  BatchModel model;
  ASSERT_EQ(model.steps().size(), 1);
  EXPECT_EQ(model.steps()[0].tool, BatchTool::compress);
  // The only step cannot be removed, so the chain is never empty by way of removeStep.
  model.removeStep(model.steps()[0]);
  EXPECT_EQ(model.steps().size(), 1);
  // One step plus ten would be eleven; calls past the maximum change nothing.
  for (int i = 0; i < 10; ++i) model.addStep();
  ASSERT_EQ(model.steps().size(), BatchModel::maximumSteps);

  model.setSteps(stepsOf({BatchTool::rotate, BatchTool::protect, BatchTool::compress}));
  // A copy taken before the moves. The model finds a step by the value passed in, not by position,
  // so these copies still name the right steps after the order has changed.
  const QList<BatchStep> steps = model.steps();
  model.moveStep(steps[0], -1);
  model.moveStep(steps[2], +1);
  EXPECT_EQ(model.steps(), steps);
  // Rotate, protect, compress becomes protect, rotate, compress. Removing rotate then leaves
  // protect, compress, the chain that the checks on the password and on protect's place below rely
  // on.
  model.moveStep(steps[1], -1);
  EXPECT_EQ(model.steps(), (QList<BatchStep>{steps[1], steps[0], steps[2]}));
  model.removeStep(steps[0]);
  EXPECT_EQ(model.steps(), (QList<BatchStep>{steps[1], steps[2]}));

  EXPECT_TRUE(model.requiresPassword());
  EXPECT_TRUE(model.protectIsNotLast());
  EXPECT_FALSE(model.hasLossyStep());
  model.setSteps(stepsOf({BatchTool::compress, BatchTool::protect}));
  EXPECT_FALSE(model.protectIsNotLast());
  // Each lossy tool comes second, after a compress step that does not count as lossy, so the whole
  // chain has to be searched and not only its first step.
  for (BatchTool lossy : {BatchTool::flatten, BatchTool::nUp, BatchTool::scalePages}) {
    model.setSteps(stepsOf({BatchTool::compress, lossy}));
    EXPECT_TRUE(model.hasLossyStep());
  }
  EXPECT_EQ(BatchModel::operation(presetOf("x", {BatchTool::compress, BatchTool::rotate})).toolID,
            "compress+rotate");
  EXPECT_EQ(BatchModel::operation(presetOf("x", {})).toolID, "");
  // A new step keeps the options of every tool: switching and back restores them.
  BatchStep step(BatchTool::compress);
  step.tool = BatchTool::nUp;
  EXPECT_EQ(step.nUpLayout, 2u);
}

TEST_F(BatchRunTest, InputsArePdfFilesInTheOrderAddedAndNeverTwice) {
  BatchModel model;
  const QString a = folder.filePath("a.pdf");
  const QString b = folder.filePath("b.PDF");
  // Five paths go in and two stay: the text file and the name without an extension are dropped,
  // and so is the second `a`. The extension is compared without regard to case. None of these
  // files exists, so adding judges by the path alone.
  model.addInputs({a, b, folder.filePath("notes.txt"), a, folder.filePath("Scans")});
  EXPECT_EQ(model.inputs(), (QStringList{a, b}));
  // Picked files pass the same filter as added ones: `b` is already listed and `c.pdf` comes
  // twice, so the list grows by one.
  pickedFiles = {b, folder.filePath("c.pdf"), folder.filePath("c.pdf")};
  model.pickInputs();
  EXPECT_EQ(model.inputs(), (QStringList{a, b, folder.filePath("c.pdf")}));
  model.removeInput(a);
  EXPECT_EQ(model.inputs(), (QStringList{b, folder.filePath("c.pdf")}));

  EXPECT_FALSE(model.canRun());
  // No folder chosen, as when the dialog is cancelled, leaves the output directory unset.
  pickedFolder = std::nullopt;
  model.pickOutputDirectory();
  EXPECT_FALSE(model.outputDirectory());
  pickedFolder = out;
  model.pickOutputDirectory();
  EXPECT_EQ(model.outputDirectory(), out);
  // A protect step without a password does not make canRun() false; the password is looked at only
  // when run() is called.
  model.setSteps(stepsOf({BatchTool::protect}));
  EXPECT_TRUE(model.canRun());

  // Clearing is one change, so that a long list is laid out once; an empty list tells nothing.
  QSignalSpy changes(&model, &BatchModel::changed);
  model.clearInputs();
  EXPECT_TRUE(model.inputs().isEmpty());
  EXPECT_EQ(changes.count(), 1);
  model.clearInputs();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_FALSE(model.canRun());
}

TEST_F(BatchRunTest, APresetOverGoodCorruptAndEncryptedFilesGivesOneResultEachAndTouchesNothing) {
  const QString good = pdf("contract.pdf", 3);
  const QString corrupt = write("corrupt.pdf", "%PDF-1.7\nthis is no document\n");
  const QString encrypted = writeEncrypted("locked.pdf", 2);
  const QStringList inputs{good, corrupt, encrypted};
  // Contents and modification times are taken before the run, so that the end of the test can show
  // that no input was rewritten, not even with the same bytes.
  QList<QByteArray> before;
  QList<QDateTime> modified;
  for (const QString& input : inputs) {
    before.append(read(input));
    modified.append(QFileInfo(input).lastModified());
  }
  BatchModel model;
  // The preset name becomes the suffix of the outputs in lower case with a hyphen for the space:
  // "contract.pdf" gives "contract-contratos-2024.pdf".
  model.setPresetName("Contratos 2024");
  model.setSteps(stepsOf({BatchTool::watermark, BatchTool::pageNumbers, BatchTool::protect}));
  model.addInputs(inputs);
  pickedFolder = out;
  model.pickOutputDirectory();
  // A result of an earlier run is in the way and must survive.
  const QString earlier = out + "/contract-contratos-2024.pdf";
  {
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier result");
  }

  // run() hands the password over and clears it in the model at once, while the files are still
  // being worked on. canRun() is false until that run has ended.
  model.setRunPassword("s3cret-pw");
  ASSERT_TRUE(model.run());
  EXPECT_TRUE(model.runPassword().isEmpty());
  EXPECT_FALSE(model.canRun());
  waitFor(model.runner());

  const BatchRunner& runner = model.runner();
  ASSERT_EQ(runner.results().size(), 3);
  // A failed file counts as processed and does not stop the queue. With one success and two
  // failures the fraction is 3 / 3, so it measures progress and not success.
  EXPECT_EQ(runner.succeededCount(), 1);
  EXPECT_EQ(runner.processedCount(), 3);
  EXPECT_DOUBLE_EQ(runner.fraction(), 1.0);
  EXPECT_FALSE(runner.wasCancelled());
  const BatchItemResult& written = runner.results()[0];
  EXPECT_EQ(written.input, good);
  ASSERT_TRUE(written.output);
  EXPECT_FALSE(written.errorMessage);
  // The plain name is taken by the earlier result, so numbering starts at 2.
  EXPECT_EQ(*written.output, out + "/contract-contratos-2024-2.pdf");
  const EngineBytes result = bytesAt(*written.output);
  EXPECT_TRUE(PdfCoreBridge::passwordOpensAsUser(result, "s3cret-pw"));
  EXPECT_THROW(PdfCoreBridge::passwordOpensAsUser(result, "other"), tessary::PdfCoreError);
  // The page index counts from zero, so index 2 is the last of the three pages. Its label shows
  // that the original text is still there under the watermark, the number and the protection.
  EXPECT_EQ(pageLabelOf(result, 2, "s3cret-pw"), "page 3");
  // Results stand in input order, and a failed file has a message and no output.
  for (int i : {1, 2}) {
    EXPECT_EQ(runner.results()[i].input, inputs[i]);
    EXPECT_FALSE(runner.results()[i].output);
    ASSERT_TRUE(runner.results()[i].errorMessage);
    EXPECT_FALSE(runner.results()[i].errorMessage->isEmpty());
  }
  EXPECT_EQ(*runner.results()[2].errorMessage, tessary::PdfCoreError::ffi(4, {}).description());

  EXPECT_EQ(read(earlier), "earlier result");
  // The full listing also shows that the two failed files left neither a partial output nor a
  // temporary file.
  EXPECT_EQ(namesIn(out),
            (QStringList{"contract-contratos-2024-2.pdf", "contract-contratos-2024.pdf"}));
  for (int i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(read(inputs[i]), before[i]);
    EXPECT_EQ(QFileInfo(inputs[i]).lastModified(), modified[i]);
  }
  EXPECT_TRUE(model.runPassword().isEmpty());

  // Saved as a preset, the chain reaches the settings file without the password.
  tessary::PresetStore::shared().save(model.currentPreset("Contratos 2024"));
  // The settings must lie below XDG_CONFIG_HOME, so that the file read here is the one set up for
  // the tests and not that of the user's own account.
  const QString settingsFile = QSettings("Tessary", "Tessary").fileName();
  ASSERT_TRUE(settingsFile.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
  const QByteArray settings = read(settingsFile);
  // Finding the name proves that the preset has reached the file; without that, the missing
  // password in the next check would prove nothing.
  EXPECT_TRUE(settings.contains("Contratos 2024"));
  EXPECT_FALSE(settings.contains("s3cret-pw"));
}

TEST_F(BatchRunTest, AStepAfterProtectFailsTheFileAndWritesNothing) {
  BatchModel model;
  model.setSteps(stepsOf({BatchTool::protect, BatchTool::compress}));
  // A chain in the wrong order does not keep run() from starting. The fault is reported for each
  // file, so both inputs get a result with the same message.
  model.addInputs({pdf("a.pdf"), pdf("b.pdf")});
  pickedFolder = out;
  model.pickOutputDirectory();
  model.setRunPassword("pw");
  ASSERT_TRUE(model.run());
  waitFor(model.runner());
  ASSERT_EQ(model.runner().results().size(), 2);
  for (const BatchItemResult& result : model.runner().results()) {
    EXPECT_FALSE(result.output);
    EXPECT_EQ(result.errorMessage, L("batch.stepAfterProtect"));
  }
  EXPECT_TRUE(namesIn(out).isEmpty());

  // A protect step whose password is missing fails the file before the engine sees it.
  BatchRunner runner;
  // The model refuses to start without a password, so the runner is called directly to reach its
  // own check.
  ASSERT_TRUE(
      runner.run({pdf("c.pdf")}, BatchModel::operation(presetOf("p", {BatchTool::protect})), out));
  waitFor(runner);
  EXPECT_EQ(runner.results()[0].errorMessage, L("batch.missingPassword"));
  EXPECT_TRUE(namesIn(out).isEmpty());
}

TEST_F(BatchRunTest, TheRunPasswordIsClearedAlsoWhenNoRunStarts) {
  BatchModel model;
  model.setSteps(stepsOf({BatchTool::protect}));
  model.setRunPassword("pw");
  EXPECT_FALSE(model.run());  // no inputs, no folder
  // The password is dropped even though the run was refused, which is also why the second attempt
  // below has none.
  EXPECT_TRUE(model.runPassword().isEmpty());

  model.addInputs({pdf("a.pdf")});
  pickedFolder = out;
  model.pickOutputDirectory();
  // Inputs and folder are now in place, so the missing password is the only reason left for the
  // refusal.
  EXPECT_FALSE(model.run());  // a protect step and no password
  EXPECT_FALSE(model.runner().isRunning());
  EXPECT_TRUE(namesIn(out).isEmpty());
}

TEST_F(BatchRunTest, CancellingFinishesTheFileInProgressAndLeavesOnlyCompleteFiles) {
  QStringList inputs;
  for (int i = 1; i <= 5; ++i) inputs.append(pdf(QString("doc%1.pdf").arg(i), 40));
  BatchRunner runner;
  // The cancel comes while doc2 is the current file. It does not interrupt that file but keeps
  // doc3 from starting, hence two results out of five.
  QObject::connect(&runner, &BatchRunner::changed, [&] {
    if (runner.currentFileName() == QStringLiteral("doc2.pdf")) runner.cancel();
  });
  QSignalSpy finished(&runner, &BatchRunner::finished);
  ASSERT_TRUE(
      runner.run(inputs, BatchModel::operation(presetOf("x", {BatchTool::pageNumbers})), out));
  waitFor(runner);
  // A cancelled run also reports its end, and does so once.
  EXPECT_EQ(finished.size(), 1);
  EXPECT_TRUE(runner.wasCancelled());
  EXPECT_EQ(runner.processedCount(), 2);
  EXPECT_EQ(runner.totalCount(), 5);
  ASSERT_EQ(runner.results().size(), 2);
  EXPECT_EQ(runner.succeededCount(), 2);
  const QString suffix = L("suffix.numbered");
  EXPECT_EQ(namesIn(out), (QStringList{"doc1" + suffix + ".pdf", "doc2" + suffix + ".pdf"}));
  // All 40 pages are present in both files, so the cancel did not cut off the one in progress.
  for (const QString& name : namesIn(out)) {
    EXPECT_EQ(pageCountOf(bytesAt(out + "/" + name)), 40) << name.toStdString();
  }

  // Cancelled before the first file: nothing recorded.
  BatchRunner early;
  // The first change is announced before any file has been worked on, so cancelling there leaves
  // nothing to finish or record.
  QObject::connect(&early, &BatchRunner::changed, [&] { early.cancel(); });
  ASSERT_TRUE(early.run(inputs, identity("-e"), out));
  waitFor(early);
  EXPECT_TRUE(early.wasCancelled());
  EXPECT_EQ(early.processedCount(), 0);
  EXPECT_TRUE(early.results().isEmpty());
}

TEST_F(BatchRunTest, StoppingAndWaitingEndsTheRunAtOnceWithTheFileInProgressRecordedOnce) {
  QStringList inputs;
  for (int i = 1; i <= 3; ++i) inputs.append(pdf(QString("doc%1.pdf").arg(i), 40));
  BatchRunner runner;
  QSignalSpy finished(&runner, &BatchRunner::finished);
  // Three inputs, of which only the first is under way when the stop comes.
  ASSERT_TRUE(
      runner.run(inputs, BatchModel::operation(presetOf("x", {BatchTool::pageNumbers})), out));
  // No event loop runs between the start and the end.
  runner.stopAndWait();
  EXPECT_FALSE(runner.isRunning());
  EXPECT_TRUE(runner.wasCancelled());
  EXPECT_EQ(finished.size(), 1);
  // doc1 is recorded although no event was handled, so stopAndWait() takes in the result itself
  // and does not depend on its delivery through the event loop.
  ASSERT_EQ(runner.results().size(), 1);
  EXPECT_EQ(runner.succeededCount(), 1);
  EXPECT_EQ(namesIn(out), QStringList{"doc1" + L("suffix.numbered") + ".pdf"});

  // The result that was on its way to the event loop counts for nothing more.
  tessary::platform::Background::drainForTests();
  // Had the late delivery been accepted, doc1 would be listed twice and `finished` would have been
  // sent a second time.
  EXPECT_EQ(finished.size(), 1);
  EXPECT_EQ(runner.results().size(), 1);
  // Without a run in progress the call does nothing, so it can be repeated.
  runner.stopAndWait();
  EXPECT_EQ(finished.size(), 1);
}

TEST_F(BatchRunTest, ARunStartsOnlyWhenIdleWithInputsAndKeepsTheLastResultsUntilThen) {
  BatchRunner runner;
  // Before the first run there are no files to divide by; the fraction is then zero.
  EXPECT_DOUBLE_EQ(runner.fraction(), 0.0);
  EXPECT_FALSE(BatchRunner::anyRunning());
  // Counts the switches between idle and running over all runners. One run makes two, on and off;
  // the refused second call must not add to them.
  QSignalSpy activity(&BatchRunner::activity(), &tessary::BatchRunnerActivity::runningChanged);
  // "bad.pdf" holds no PDF, yet it succeeds, because the identity operation never reads it as one.
  ASSERT_TRUE(runner.run({pdf("a.pdf"), write("bad.pdf", "x")}, identity("-i"), out));
  EXPECT_TRUE(BatchRunner::anyRunning());
  EXPECT_FALSE(runner.run({pdf("b.pdf")}, identity("-i"), out));
  waitFor(runner);
  EXPECT_FALSE(BatchRunner::anyRunning());
  EXPECT_EQ(activity.size(), 2);
  ASSERT_EQ(runner.results().size(), 2);
  EXPECT_EQ(namesIn(out), (QStringList{"a-i.pdf", "bad-i.pdf"}));  // b.pdf was not queued
  // An empty list is refused before anything is reset, so the results of the last run stay
  // readable.
  EXPECT_FALSE(runner.run({}, identity("-i"), out));
  EXPECT_EQ(runner.results().size(), 2);
  {
    // The runner is destroyed while its run is still going. Its end must also end the run's share
    // in anyRunning(), or the application would count as busy for good.
    BatchRunner gone;
    ASSERT_TRUE(gone.run({pdf("c.pdf")}, identity("-g"), out));
  }
  EXPECT_FALSE(BatchRunner::anyRunning());
  // Work still under way for the destroyed runner gets its chance to arrive here, inside the test
  // that caused it.
  settle();
}

TEST_F(BatchRunTest, OutputsAreNamedAfterTheInputAndNeverReplaceAFile) {
  ASSERT_TRUE(QDir(folder.path()).mkpath("in"));
  const std::string document = fixture::pages_pdf(1);
  // The four inputs cover the naming rules: no extension gets "pdf", an existing one keeps its
  // case, only the part after the last dot is the extension, and a taken name moves on to the next
  // free number, here 3.
  const QString report = write("in/report", document);
  const QString upper = write("in/Report.PDF", document);
  const QString dotted = write("in/a.b.pdf", document);
  const QString scan = write("in/scan.pdf", document);
  for (const char* taken : {"scan-x.pdf", "scan-x-2.pdf"}) {
    QFile file(out + "/" + QString::fromLatin1(taken));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  BatchRunner runner;
  ASSERT_TRUE(runner.run({report, upper, dotted, scan}, identity("-x"), out));
  waitFor(runner);
  QStringList outputs;
  for (const BatchItemResult& result : runner.results()) {
    ASSERT_TRUE(result.output) << result.errorMessage->toStdString();
    outputs.append(QFileInfo(*result.output).fileName());
  }
  EXPECT_EQ(outputs, (QStringList{"report-x.pdf", "Report-x.PDF", "a.b-x.pdf", "scan-x-3.pdf"}));
  EXPECT_EQ(read(out + "/scan-x-3.pdf"), QByteArray::fromStdString(document));
  // The placeholder was created empty and still is, so it was passed over and not written to.
  EXPECT_TRUE(read(out + "/scan-x.pdf").isEmpty());

  // Every numbered name taken: the time names it, and past that the file fails.
  for (int n = 3; n <= 999; ++n) {
    // Number 3 is the output of the run above. It is left out because opening it for writing would
    // empty it; it already occupies its name.
    QFile file(out + "/scan-x-" + QString::number(n) + ".pdf");
    ASSERT_TRUE(n == 3 || file.open(QIODevice::WriteOnly));
  }
  const qint64 start = QDateTime::currentSecsSinceEpoch();
  BatchRunner crowded;
  ASSERT_TRUE(crowded.run({scan}, identity("-x"), out));
  waitFor(crowded);
  ASSERT_TRUE(crowded.results()[0].output);
  // "scan-x-" has 7 characters; the rest is the time in seconds, which must lie between the start
  // of the run and now.
  const QString stamped = QFileInfo(*crowded.results()[0].output).completeBaseName();
  ASSERT_TRUE(stamped.startsWith("scan-x-"));
  const qint64 seconds = stamped.mid(7).toLongLong();
  EXPECT_GE(seconds, start);
  EXPECT_LE(seconds, QDateTime::currentSecsSinceEpoch());
  // The attempts are bounded: number 1001 yields no name, so the search for a free one ends
  // instead of going on forever.
  EXPECT_EQ(BatchRunner::candidateName("b", "", "pdf", 1001), std::nullopt);
}

TEST_F(BatchRunTest, InputsWithNamesThatAreNotUtf8OrNearTheLimitGiveOutputsThatFit) {
  namespace platform = tessary::platform;
  // A Latin-1 folder and file, into an output folder that is no UTF-8 either.
  const QByteArray root = QFile::encodeName(folder.path());
  // The byte e9 alone is not valid UTF-8, so the folders are made with mkdir on raw bytes and
  // their paths go through pathFromNative(), which must give the same bytes back later.
  ASSERT_EQ(::mkdir(root + "/dir\xe9", 0755), 0);
  ASSERT_EQ(::mkdir(root + "/out\xe9", 0755), 0);
  const QString latin = platform::pathFromNative(root + "/dir\xe9/bad\xff.pdf");
  const std::string document = fixture::pages_pdf(1);
  ASSERT_TRUE(tessary::ServiceOutput::writeReplacingSafely(
                  latin, EngineBytes::fromByteArray(QByteArray::fromStdString(document)))
                  .ok());
  // A 250-byte name whose base, with the suffix, no longer fits: cut before a whole letter.
  const QString e = QString::fromUtf8("\xc3\xa9");
  // The limit counts bytes, not letters: 2 + 122 * 2 + 4 = 250, as each accented letter takes two
  // bytes in UTF-8.
  const QString longName = pdf("ab" + QString(122, e[0]) + ".pdf", 1);
  ASSERT_EQ(platform::nativePath(QFileInfo(longName).fileName()).size(), 250);

  const QString output = platform::pathFromNative(root + "/out\xe9");
  BatchRunner runner;
  // The long name is queued twice on purpose. The runner, unlike the model, does not drop repeated
  // inputs, so the second one needs a numbered name.
  ASSERT_TRUE(runner.run({latin, longName, longName}, identity("-flattened"), output));
  waitFor(runner);
  ASSERT_EQ(runner.succeededCount(), 3);
  const QByteArray outNative = root + "/out\xe9/";
  EXPECT_EQ(platform::nativePath(*runner.results()[0].output), outNative + "bad\xff-flattened.pdf");
  // A name may have 255 bytes. "-flattened.pdf" takes 14 and leaves 241; "ab" and 119 letters take
  // 240, while a 120th would need 242.
  EXPECT_EQ(platform::nativePath(*runner.results()[1].output),
            outNative + platform::nativePath("ab" + QString(119, e[0]) + "-flattened.pdf"));
  // The number makes the ending 16 bytes long and leaves 239, so one more letter goes: 2 + 118 * 2
  // = 238. The base has to be cut anew for each candidate.
  EXPECT_EQ(platform::nativePath(*runner.results()[2].output),
            outNative + platform::nativePath("ab" + QString(118, e[0]) + "-flattened-2.pdf"));
  for (const BatchItemResult& result : runner.results()) {
    EXPECT_EQ(platform::readWholeFile(*result.output), QByteArray::fromStdString(document));
  }
}

TEST_F(BatchRunTest, TwoRunnersIntoOneFolderNeverChooseOneName) {
  QStringList inputs;
  // Twelve files of one name in different folders, run by two runners at once, make 24 outputs
  // compete for the same names. Looking for a free name and taking it must be one step, or both
  // runners could settle on the same one.
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(QDir(folder.path()).mkpath(QString("in%1").arg(i)));
    inputs.append(pdf(QString("in%1/same.pdf").arg(i), 1));
  }
  BatchRunner first;
  BatchRunner second;
  ASSERT_TRUE(first.run(inputs, identity("-s"), out));
  ASSERT_TRUE(second.run(inputs, identity("-s"), out));
  waitFor(first);
  waitFor(second);
  QSet<QString> outputs;
  for (const BatchRunner* runner : {&first, &second}) {
    for (const BatchItemResult& result : runner->results()) {
      ASSERT_TRUE(result.output);
      outputs.insert(*result.output);
    }
  }
  // Both counts are needed: the set shows that no name was reported twice, the folder that each
  // reported file is there and nothing else is.
  EXPECT_EQ(outputs.size(), 24);
  EXPECT_EQ(namesIn(out).size(), 24);
}

TEST_F(BatchRunTest, ALinkToAPipeFailsItsFileInsteadOfHangingTheRun) {
  const QString pipe = folder.filePath("pipe");
  // Opening a pipe for reading blocks until someone writes to it, and nobody does here. The runner
  // therefore has to look at what the link leads to before it opens the file.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString link = folder.filePath("link.pdf");
  ASSERT_TRUE(QFile::link(pipe, link));
  BatchRunner runner;
  ASSERT_TRUE(runner.run({link, pdf("after.pdf")}, identity("-p"), out));
  waitFor(runner);
  ASSERT_EQ(runner.results().size(), 2);
  EXPECT_EQ(runner.results()[0].errorMessage, L("batch.notRegularFile"));
  // The file after the link is still processed, so the failure stays with its own input.
  EXPECT_TRUE(runner.results()[1].output);
}

TEST_F(BatchRunTest, AScaleStepFindsThePaperSizeInAnyCaseElseTakesTheFirstPage) {
  struct Case {
    const char* pageSize;
    double width;
    double height;
  };
  // "letter" is found despite its lower case; "b7" is not found, so the pages take the size of the
  // first page, 200 by 300 points.
  for (const Case& c : {Case{"A4", 595.28, 841.89}, Case{"letter", 612, 792}, Case{"", 200, 300},
                        Case{"b7", 200, 300}}) {
    BatchPreset preset = presetOf("s", {BatchTool::scalePages});
    preset.steps[0].pageSize = c.pageSize;
    const EngineBytes scaled =
        BatchModel::operation(preset).transform(bytesOf(fixture::pages_pdf(2)));
    const auto sizes = PdfCoreBridge::readPageSizes(scaled);
    ASSERT_EQ(sizes.pages.size(), 2) << c.pageSize;
    // The second page is measured, so a step that scaled only the first one would be noticed.
    EXPECT_NEAR(sizes.pages[1].width, c.width, 0.01) << c.pageSize;
    EXPECT_NEAR(sizes.pages[1].height, c.height, 0.01) << c.pageSize;
  }
  // The engine refuses an empty watermark text, so every file fails.
  BatchPreset empty = presetOf("w", {BatchTool::watermark});
  empty.steps[0].watermarkText.clear();
  // The operation is called without a runner, so the engine's exception reaches the test instead
  // of becoming a file's error message.
  EXPECT_THROW(BatchModel::operation(empty).transform(bytesOf(fixture::pages_pdf(1))),
               tessary::PdfCoreError);
}

}  // namespace
}  // namespace doctest

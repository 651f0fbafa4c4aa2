// The requests the file manager sends for selected files: only PDFs are kept, results never
// replace a file unless the user picks it in a save panel, what was written is shown in the file
// manager, and each file that was left alone or failed is reported once the run is over.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <QUrl>
#include <cerrno>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/Background.h"
#include "Platform/Desktop.h"
#include "Services/ServiceOutput.h"
#include "Shell/ServiceProvider.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

namespace platform = tessary::platform;
using tessary::AppPreferences;
using tessary::EngineBytes;
using tessary::L;
using tessary::PdfCoreBridge;
using tessary::ServiceProvider;

EngineBytes bytesOf(const std::string& pdf) {
  return EngineBytes::fromByteArray(QByteArray::fromStdString(pdf));
}
EngineBytes bytesOf(const QByteArray& pdf) { return EngineBytes::fromByteArray(pdf); }

// What the engine says when it refuses to compress `pdf`.
QString compressRefusal(const EngineBytes& pdf) {
  try {
    PdfCoreBridge::compress(pdf);
  } catch (const tessary::PdfCoreError& error) {
    return error.description();
  }
  // The engine took the file. Callers assert that the text is not empty, so an accepted file
  // cannot pass for a refused one.
  return {};
}
QString textOf(const std::string& pdf) { return PdfCoreBridge::extractText(bytesOf(pdf)); }

// Replaces the file panels and the file manager with scripts that record what they were asked, so
// a request runs to its end without a user. Results go to the empty folder out when a test calls
// useFixedFolder, otherwise to wherever the panel scripts point.
class Services : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    platform::Desktop::setShowItemsScript([this](const QStringList& paths) {
      revealed << paths;
      return true;
    });
    platform::FilePanels::Script panels;
    panels.pickFiles = [](const QList<platform::ContentType>&, bool) { return QStringList(); };
    panels.pickFolder = [this](const QString&) {
      // Counted before it is answered, so a cancelled panel counts too. A pickedFolder the test
      // has not set stands for cancelling.
      ++folderPanels;
      return pickedFolder;
    };
    panels.savePath = [this](const QString& name, const QList<platform::ContentType>& types) {
      savePanels.append(name);
      saveTypes = types;
      // Without a saveAnswer the panel counts as cancelled, though its name and types have been
      // recorded by then.
      return saveAnswer ? saveAnswer(name) : std::nullopt;
    };
    platform::FilePanels::setScript(panels);
    answer = [](const platform::Alert&) { return platform::AlertAnswer{0, {}}; };
    out = folder.filePath("out");
    QDir().mkpath(out);
  }
  void TearDown() override {
    platform::Desktop::setShowItemsScript({});
    // The preferences are shared, so a fixed folder left on would make later tests write without
    // asking.
    AppPreferences::shared().setOutputMode(AppPreferences::OutputMode::alwaysAsk);
    ModelTest::TearDown();
  }

  void useFixedFolder(const QString& path) {
    AppPreferences::shared().setOutputFolder(path);
    AppPreferences::shared().setOutputMode(AppPreferences::OutputMode::fixedFolder);
  }
  static QStringList urisOf(const QStringList& paths) {
    QStringList uris;
    for (const QString& path : paths) uris << QUrl::fromLocalFile(path).toString();
    return uris;
  }
  // Waits until every request has ended, its alerts included.
  static void awaitRuns() {
    // Runs go on after the request has returned, so results are checked only after this wait of up
    // to a minute. On a time-out the macro returns from this helper only, and the test goes on.
    QTRY_COMPARE_WITH_TIMEOUT(ServiceProvider::shared().runningCount(), 0, 60000);
    platform::Background::drainForTests();
  }
  QStringList filesIn(const QString& path) const {
    // Folders are listed as well, so a stray one would show in the counts; sorting by name gives
    // the comparisons a fixed order.
    return QDir(path).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }

  QString out;
  QList<QStringList> revealed;
  int folderPanels = 0;
  QList<platform::ContentType> saveTypes;
};

TEST_F(Services, OnlyLocalPdfsAreKeptAndARequestWithoutOneStartsNothing) {
  // The extension counts in either case and escapes are decoded, %20 to a space. Dropped are
  // another extension, a web address, a bare name without a scheme and a file called just "pdf".
  EXPECT_EQ(ServiceProvider::pdfPaths({"file:///in/a.PDF", "file:///in/b.docx", "file:///in/c.pdf",
                                       "https://example.org/d.pdf", "e.pdf",
                                       "file:///in/q%27%20%24(x).pdf", "file:///in/pdf"}),
            (QStringList{"/in/a.PDF", "/in/c.pdf", "/in/q' $(x).pdf"}));

  const QStringList none = urisOf({write("letter.docx", "text")});
  ServiceProvider& provider = ServiceProvider::shared();
  for (auto request :
       {&ServiceProvider::compressPDF, &ServiceProvider::mergePDFs, &ServiceProvider::openInApp,
        &ServiceProvider::extractText, &ServiceProvider::pdfToImages}) {
    // The refusal is the return value, for the caller to show. No run starts, so no alert follows
    // either.
    EXPECT_EQ((provider.*request)(none), L("service.noPdf"));
    EXPECT_EQ(provider.runningCount(), 0);
  }
  awaitRuns();
  EXPECT_TRUE(alerts.isEmpty());
  EXPECT_TRUE(revealed.isEmpty());
}

TEST_F(Services, CompressOfSeveralFilesWritesBesideWhatIsThereAndReportsEachFileItLeft) {
  const std::string good = fixture::pages_pdf(4);
  const EngineBytes once = PdfCoreBridge::compress(bytesOf(good));
  // Both checks guard the setup: the first file must gain from compressing and the second must
  // not, or the "already optimal" case below would never arise.
  ASSERT_FALSE(once == bytesOf(good));
  ASSERT_TRUE(PdfCoreBridge::compress(once) == once);  // nothing more to gain
  const QString goodPath = write("Report.final.PDF", good);
  const QString optimal = write("optimal.pdf", once.view().toByteArray().toStdString());
  const QString encrypted = writeEncrypted("locked.pdf", 2);
  const QString fake = write("fake.pdf", "not a PDF at all");
  // A folder named like a PDF gets past the check of the extension and fails only when it is read,
  // with EISDIR.
  const QString directory = folder.filePath("folder.pdf");
  QDir().mkpath(directory);
  const QString other = write("b.docx", "text");
  // The name the result would get is taken: it is kept as it is.
  const QString taken = out + "/Report.final" + L("service.suffix.compressed") + ".pdf";
  {
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
  }
  const QString lockedText = compressRefusal(bytesOf(read(encrypted)));
  const QString fakeText = compressRefusal(bytesOf(read(fake)));
  ASSERT_FALSE(lockedText.isEmpty());
  ASSERT_FALSE(fakeText.isEmpty());
  useFixedFolder(out);

  EXPECT_EQ(ServiceProvider::shared().compressPDF(
                urisOf({goodPath, other, optimal, encrypted, fake, directory})),
            std::nullopt);
  awaitRuns();

  // Only the last extension is cut, so "Report.final" keeps its dot and .PDF becomes .pdf. The
  // number goes between the suffix and the extension.
  const QString written = out + "/Report.final" + L("service.suffix.compressed") + " (2).pdf";
  EXPECT_EQ(revealed, QList<QStringList>{{written}});
  EXPECT_EQ(read(taken), QByteArray("kept"));
  EXPECT_EQ(read(written), once.view().toByteArray());
  // The file that was there and the new one: neither the optimal file nor a failed one leaves
  // anything behind.
  EXPECT_EQ(filesIn(out).size(), 2);
  EXPECT_EQ(folderPanels, 0);
  // One alert for each kind of outcome, not for each file. The failures share the second, a line
  // each in the order of the request, and b.docx is in neither because it was dropped beforehand.
  ASSERT_EQ(alerts.size(), 2);
  EXPECT_EQ(alerts[0].style, platform::Alert::Style::informational);
  EXPECT_EQ(alerts[0].message, L("service.compress.doneTitle"));
  EXPECT_EQ(alerts[0].informativeText, L("doc.compress.alreadyOptimal") + "\n\noptimal.pdf");
  EXPECT_EQ(alerts[1].style, platform::Alert::Style::warning);
  EXPECT_EQ(alerts[1].message, L("service.error.title"));
  EXPECT_EQ(alerts[1].informativeText, "locked.pdf: " + lockedText + "\nfake.pdf: " + fakeText +
                                           "\nfolder.pdf: " + tessary::fileErrorReason(EISDIR));
}

TEST_F(Services, OneFileGoesToTheFixedFolderElseToASavePanelAndSeveralAskForOneFolder) {
  const QString input = write("a.pdf", fixture::pages_pdf(3));

  // No fixed folder: a save panel for PDFs under the result's name; cancelling ends silently.
  ServiceProvider::shared().compressPDF(urisOf({input}));
  awaitRuns();
  EXPECT_EQ(savePanels, QStringList{"a" + L("service.suffix.compressed") + ".pdf"});
  EXPECT_EQ(saveTypes, QList<platform::ContentType>{platform::ContentType::pdf});
  EXPECT_TRUE(revealed.isEmpty());
  EXPECT_TRUE(alerts.isEmpty());

  // A file the user picks is replaced.
  const QString chosen = write("chosen.txt", "old");
  saveAnswer = [&](const QString&) { return chosen; };
  ServiceProvider::shared().extractText(urisOf({input}));
  awaitRuns();
  // Extracted text takes the input's name with .txt and no suffix, unlike a compressed file.
  EXPECT_EQ(savePanels.last(), "a.txt");
  EXPECT_EQ(revealed, QList<QStringList>{{chosen}});
  EXPECT_EQ(QString::fromUtf8(read(chosen)), textOf(fixture::pages_pdf(3)));

  // Two files, no fixed folder: one folder panel; cancelling it processes nothing.
  revealed.clear();
  const QString second = write("b.pdf", fixture::pages_pdf(1));
  ServiceProvider::shared().compressPDF(urisOf({input, second}));
  awaitRuns();
  EXPECT_EQ(folderPanels, 1);
  // Still the two panels from above. saveAnswer is still set, so a save panel opened by mistake
  // would also have led to a written file and an entry in revealed.
  EXPECT_EQ(savePanels.size(), 2);
  EXPECT_TRUE(revealed.isEmpty());
  EXPECT_TRUE(alerts.isEmpty());
  EXPECT_TRUE(filesIn(out).isEmpty());
}

TEST_F(Services, PdfToImagesMakesANewFolderOfNumberedPagesEachTime) {
  // With 120 pages the numbers need three digits: page 7 becomes page-007.png, and the order by
  // name is the order of the pages.
  const QString input = write("a.pdf", fixture::pages_pdf(120));
  useFixedFolder(out);
  const QString base = "a" + L("service.suffix.images");

  ServiceProvider::shared().pdfToImages(urisOf({input}));
  awaitRuns();
  // The folder itself is shown, as one entry, rather than its 120 images.
  ASSERT_EQ(revealed, QList<QStringList>{{out + "/" + base}});
  QStringList expected;
  for (int n = 1; n <= 120; ++n) expected << QString("page-%1.png").arg(n, 3, 10, QChar('0'));
  EXPECT_EQ(filesIn(out + "/" + base), expected);
  // 200 × 300 points at 150 dots per inch.
  EXPECT_EQ(QImage(out + "/" + base + "/page-120.png").size(), QSize(417, 625));

  ServiceProvider::shared().pdfToImages(urisOf({input}));
  awaitRuns();
  EXPECT_EQ(revealed.last(), QStringList{out + "/" + base + " (2)"});
  EXPECT_EQ(filesIn(out + "/" + base + " (2)").size(), 120);
  EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(Services, MergeNeedsTwoReadableFilesAndKeepsTheirOrder) {
  const QString one = write("1.pdf", fixture::pages_pdf(1));
  const QString two = write("2.pdf", fixture::pages_pdf(2));
  const QString three = write("3.pdf", fixture::pages_pdf(3));
  const QString directory = folder.filePath("folder.pdf");
  QDir().mkpath(directory);

  // The call returns before its alert is shown, which keeps the program running meanwhile: a
  // bus caller has its reply at once.
  ServiceProvider::shared().mergePDFs(urisOf({one}));
  EXPECT_TRUE(alerts.isEmpty());
  EXPECT_EQ(ServiceProvider::shared().runningCount(), 1);
  // Two files are named but only one can be read, so this passes the count of names and ends in
  // the other alert, which gives the reason for the folder.
  ServiceProvider::shared().mergePDFs(urisOf({one, directory}));
  awaitRuns();
  ASSERT_EQ(alerts.size(), 2);
  EXPECT_EQ(alerts[0].message, L("service.merge.doneTitle"));
  EXPECT_EQ(alerts[0].informativeText, L("service.needTwo"));
  EXPECT_EQ(alerts[1].informativeText,
            L("service.merge.unreadable",
              L("file.failed", QString("folder.pdf"), tessary::fileErrorReason(EISDIR))));
  // Neither request got as far as asking for a name: the inputs are checked before the save panel
  // opens.
  EXPECT_TRUE(savePanels.isEmpty());

  const QString target = folder.filePath("merged.pdf");
  saveAnswer = [&](const QString&) { return target; };
  ServiceProvider::shared().mergePDFs(urisOf({three, one, two}));
  awaitRuns();
  EXPECT_EQ(savePanels, QStringList{L("service.merge.filename")});
  EXPECT_EQ(revealed, QList<QStringList>{{target}});
  const EngineBytes merged = bytesOf(read(target));
  EXPECT_EQ(PdfCoreBridge::pageCount(merged), 6);
  QStringList pages;
  for (uint32_t page = 1; page <= 6; ++page)
    pages << PdfCoreBridge::extractText(merged, {page}).trimmed();
  // Each source numbers its own pages from 1, so the texts tell the files apart: three pages of
  // 3.pdf, one of 1.pdf, two of 2.pdf, in the order requested and not by name.
  EXPECT_EQ(pages, (QStringList{"page 1", "page 2", "page 3", "page 1", "page 1", "page 2"}));
}

}  // namespace

// Page images, text and parts below a size.
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <memory>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Services/ServiceOutput.h"
#include "model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::AppPreferences;
using tessary::FileSystemCalls;
using tessary::L;
using PageRun = DocumentModel::PageRun;

// Hidden files are listed too, so a leftover temporary file with a leading dot would make the
// exact comparisons fail. Sorting by name gives those comparisons a fixed order.
QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A run is a first page and a count. With a limit of 2, pages 0, 1, 2 split into {0, 2} and {2,
// 1}, the gap before 5 starts {5, 2}, and forty pages at 16 leave a last run of 8.
TEST(ContiguousRuns, CutsAtGapsAndAtTheLength) {
  EXPECT_EQ(DocumentModel::contiguousRuns({0, 1, 2, 5, 6}, 2),
            (QList<PageRun>{{0, 2}, {2, 1}, {5, 2}}));
  EXPECT_EQ(DocumentModel::contiguousRuns({0, 2}, 16), (QList<PageRun>{{0, 1}, {2, 1}}));
  QList<int> forty;
  for (int i = 0; i < 40; ++i) forty << i;
  EXPECT_EQ(DocumentModel::contiguousRuns(forty, 16), (QList<PageRun>{{0, 16}, {16, 16}, {32, 8}}));
  EXPECT_TRUE(DocumentModel::contiguousRuns({}, 16).isEmpty());
}

// Opens a document of five pages and fixes the output folder to an empty one, so an export asks
// nothing and filesIn(out) shows exactly what it wrote.
class Exports : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ASSERT_TRUE(QDir(folder.path()).mkdir("out"));
    out = folder.filePath("out");
    AppPreferences::shared().chooseFixedOutputFolder(out);
    open(model, write("doc.pdf", fixture::pages_pdf(5)));
  }
  // Returns the outcome given to the callback, or nothing if it never came. The callback writes to
  // a local variable, so settle() must run before the return. Format 0 gives PNG files and 1 gives
  // JPEG.
  std::optional<bool> exportImages(int32_t format) {
    std::optional<bool> outcome;
    model.exportToImages(72, format, [&](bool ok) { outcome = ok; });
    settle();
    return outcome;
  }
  DocumentModel model;
  QString out;
};

TEST_F(Exports, SelectedPagesBecomeImagesNamedByPageNeverReplacingOthers) {
  // The selection counts from 0 and the file names from 1, so index 2 becomes doc-p3.
  model.setSelection({2, 3, 4});
  ASSERT_EQ(exportImages(0), true);
  EXPECT_EQ(filesIn(out), (QStringList{"doc-p3.png", "doc-p4.png", "doc-p5.png"}));
  EXPECT_EQ(model.statusMessage(),
            ToolRunState::success(L("doc.pdfToImages.success", 3, QString("out"))));
  EXPECT_TRUE(read(out + "/doc-p3.png").startsWith("\x89PNG"));

  model.setSelection({2});
  ASSERT_EQ(exportImages(1), true);
  // The same export again finds doc-p3.jpg taken and writes "doc-p3 (2).jpg" beside it.
  ASSERT_EQ(exportImages(1), true);
  EXPECT_TRUE(filesIn(out).contains("doc-p3.jpg"));
  EXPECT_TRUE(filesIn(out).contains("doc-p3 (2).jpg"));
  // Exporting only reads the document, so the version stays where opening it left it.
  EXPECT_EQ(model.documentVersion(), 1);
  EXPECT_FALSE(model.isModified());
}

TEST_F(Exports, AnExportWithPagesMissingFailsAndWritesNothingOfThem) {
  // Pages 4, 5 and a sixth that the engine does not have: it renders two of three.
  model.setSelection({3, 4, 5});
  EXPECT_EQ(exportImages(0), false);
  EXPECT_EQ(model.statusMessage(), ToolRunState::failure(L("doc.pdfToImages.pagesMissing")));
  // The two pages that did render are not written either: a short result fails as a whole.
  EXPECT_TRUE(filesIn(out).isEmpty());
}

TEST_F(Exports, AFailedWriteEndsTheExportAndLeavesNoPartialFile) {
  // The disk fills up on the second image: the first stays, nothing half-written is left.
  FileSystemCalls calls = FileSystemCalls::system();
  // Held by a shared pointer because the calls are copied into the model, and every copy must
  // advance the same counter.
  auto writes = std::make_shared<int>(0);
  calls.write = [writes](int fd, const void* data, size_t size) -> ssize_t {
    // Counts calls, not files, so the test relies on the first image going out in a single write.
    if (++*writes == 2) {
      errno = ENOSPC;
      return -1;
    }
    return ::write(fd, data, size);
  };
  DocumentModelTestAccess::setFileSystem(model, calls);
  model.setSelection({0, 1, 2});
  EXPECT_EQ(exportImages(0), false);
  EXPECT_EQ(model.statusMessage().kind(), ToolRunState::Kind::failure);
  EXPECT_EQ(filesIn(out), QStringList{"doc-p1.png"});
}

TEST_F(Exports, ACancelledFolderChoiceExportsNothing) {
  AppPreferences::shared().setOutputMode(AppPreferences::OutputMode::alwaysAsk);
  model.setStatusMessage(ToolRunState::idle());
  // The callback still arrives, with false, but the status stays idle because a cancelled choice
  // is not an error.
  EXPECT_EQ(exportImages(0), false);
  EXPECT_EQ(model.statusMessage(), ToolRunState::idle());
}

TEST_F(Exports, TextOfTheSelectedPagesCountedInCharacters) {
  model.setSelection({1, 4});
  std::optional<QString> text;
  model.extractText([&](auto outcome) {
    // Any other outcome leaves text empty, and the ASSERT after settle() then stops the test.
    if (auto* got = std::get_if<QString>(&outcome)) text = *got;
  });
  settle();
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->contains("page 2"));
  EXPECT_TRUE(text->contains("page 5"));
  EXPECT_FALSE(text->contains("page 1"));
  EXPECT_EQ(model.statusMessage(),
            ToolRunState::success(L("doc.extractText.success", int(text->size()))));
}

TEST_F(Exports, SplitPartsAreNamedByTheirPages) {
  std::optional<DocumentModel::SplitBySizeResult> split;
  model.splitBySize(1, [&](auto result) { split = result; });  // every page its own part
  settle();
  ASSERT_TRUE(split);
  ASSERT_TRUE(split->report);
  EXPECT_EQ(split->parts.size(), 5);
  EXPECT_EQ(model.statusMessage(), ToolRunState::idle());

  std::optional<bool> saved;
  model.saveSplitParts(*split, [&](bool ok) { saved = ok; });
  settle();
  ASSERT_EQ(saved, true);
  EXPECT_EQ(filesIn(out),
            (QStringList{"doc-p1.pdf", "doc-p2.pdf", "doc-p3.pdf", "doc-p4.pdf", "doc-p5.pdf"}));
  // Reads a part back to check that its content matches its name, not merely that the file exists.
  EXPECT_EQ(pageLabelOf(bytesOf(read(out + "/doc-p4.pdf").toStdString()), 0), "page 4");
  EXPECT_EQ(model.statusMessage(),
            ToolRunState::success(L("splitBySize.saved", 5, QString("out"))));

  // Without a report: numbered parts; a part of several pages: first and last.
  DocumentModel::SplitBySizeResult unnamed{split->parts.mid(0, 2), std::nullopt};
  model.saveSplitParts(unnamed);
  DocumentModel::SplitBySizeResult ranged{split->parts.mid(0, 1), split->report};
  // The first two values are the first and last page, giving p4-7. The part itself holds one page,
  // so the name comes from the report and not from the bytes.
  ranged.report->parts = {{4, 7, 10, false}};
  model.saveSplitParts(ranged);
  settle();
  EXPECT_TRUE(filesIn(out).contains("doc-1.pdf"));
  EXPECT_TRUE(filesIn(out).contains("doc-2.pdf"));
  EXPECT_TRUE(filesIn(out).contains("doc-p4-7.pdf"));
}

}  // namespace
}  // namespace doctest

/*
 * Checks how file names map to content types, and what the open, folder and save panels offer and
 * return. The panel tests drive a real QFileDialog through whenModalOpens, which has to be armed
 * before the call because the call returns only once the panel has closed. The last test answers
 * through an installed script instead, and the fixture removes that script after each test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include "Platform/FilePanels.h"
#include "app/gui_application.h"
#include "modal.h"

using tessary::platform::ContentType;
using tessary::platform::contentTypeOfName;
using tessary::platform::FilePanels;
using tessary::platform::patternsOf;

namespace {

// Creates the file empty, or empties one that exists. A failed ASSERT here returns from this
// helper only, so the calling test carries on.
void touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

class FilePanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    guiApplication();
    ASSERT_TRUE(folder_.isValid());
  }
  // The script belongs to the class, not to the fixture, and its lambda refers to locals of the
  // test. Left installed, it would outlive them and answer for later tests.
  void TearDown() override { FilePanels::setScript(std::nullopt); }
  QString path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
};

TEST(ContentTypes, NamePatternsAndExtensions) {
  EXPECT_EQ(patternsOf(ContentType::pdf), QStringList{"*.pdf"});
  EXPECT_EQ(patternsOf(ContentType::jpeg), QStringList({"*.jpg", "*.jpeg"}));
  // Only the last extension counts, in either case: "A.PDF" is a pdf, while "archive.pdf.zip" has
  // no type. A bare "pdf" has no extension, and ".pdf" has no name before it, so neither matches.
  const struct {
    const char* name;
    std::optional<ContentType> type;
  } cases[] = {
      {"a.pdf", ContentType::pdf},
      {"A.PDF", ContentType::pdf},
      {"photo.JPG", ContentType::jpeg},
      {"photo.jpeg", ContentType::jpeg},
      {"x.webp", ContentType::webp},
      {"notes.txt", ContentType::plainText},
      {"logo.svg", ContentType::svg},
      {"image.png", ContentType::png},
      {"archive.pdf.zip", std::nullopt},
      {"pdf", std::nullopt},
      {".pdf", std::nullopt},
      {"report.v2", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(contentTypeOfName(c.name), c.type) << c.name;
}

TEST_F(FilePanelsTest, OpenPanelOffersExistingFilesOfTheTypes) {
  touch(path("one.pdf"));
  touch(path("two.png"));
  QFileDialog::FileMode mode{};
  QStringList filters;
  // The captured locals are filled while pickFiles is still running, so they can be checked as
  // soon as it returns.
  whenModalOpens<QFileDialog>([&](QFileDialog* panel) {
    mode = panel->fileMode();
    filters = panel->nameFilters();
    panel->setDirectory(folder_.path());
    panel->selectFile("one.pdf");
    // accept is a protected slot of QFileDialog, so it is invoked by name; reject is public and
    // can be called directly.
    QMetaObject::invokeMethod(panel, "accept");
  });
  EXPECT_EQ(FilePanels::pickFiles({ContentType::pdf}, false), QStringList{path("one.pdf")});
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  ASSERT_EQ(filters.size(), 1);
  EXPECT_TRUE(filters[0].endsWith("(*.pdf)")) << filters[0].toStdString();

  // Several types: all of them together first, then each one.
  whenModalOpens<QFileDialog>([&](QFileDialog* panel) {
    mode = panel->fileMode();
    filters = panel->nameFilters();
    panel->reject();
  });
  EXPECT_TRUE(FilePanels::pickFiles({ContentType::png, ContentType::jpeg}, true).isEmpty());
  EXPECT_EQ(mode, QFileDialog::ExistingFiles);
  // Two types give three filters: the combined one at 0, png at 1, jpeg at 2. The ASSERT keeps the
  // indexing below in range.
  ASSERT_EQ(filters.size(), 3);
  EXPECT_TRUE(filters[0].endsWith("(*.png *.jpg *.jpeg)")) << filters[0].toStdString();
  EXPECT_TRUE(filters[2].endsWith("(*.jpg *.jpeg)"));
}

TEST_F(FilePanelsTest, FolderPanelChoosesOneFolder) {
  // The folder has to exist beforehand, since Directory mode accepts only an existing one.
  QDir(folder_.path()).mkdir("out");
  QString acceptLabel, title;
  bool foldersOnly = false;
  whenModalOpens<QFileDialog>([&](QFileDialog* panel) {
    foldersOnly =
        panel->fileMode() == QFileDialog::Directory && panel->testOption(QFileDialog::ShowDirsOnly);
    acceptLabel = panel->labelText(QFileDialog::Accept);
    title = panel->windowTitle();
    panel->setDirectory(folder_.path());
    panel->selectFile(path("out"));
    QMetaObject::invokeMethod(panel, "accept");
  });
  EXPECT_EQ(FilePanels::pickFolder("Output folder", "Choose"), path("out"));
  EXPECT_TRUE(foldersOnly);
  EXPECT_EQ(acceptLabel, "Choose");
  EXPECT_EQ(title, "Output folder");

  // A dismissed panel gives nullopt, not an empty path.
  whenModalOpens<QFileDialog>([](QFileDialog* panel) { panel->reject(); });
  EXPECT_EQ(FilePanels::pickFolder("Output folder"), std::nullopt);
}

TEST_F(FilePanelsTest, SavePanelProposesTheNameAndCompletesTheExtension) {
  QString proposed, title;
  bool saving = false;
  whenModalOpens<QFileDialog>([&](QFileDialog* panel) {
    saving = panel->acceptMode() == QFileDialog::AcceptSave;
    // Read before selectFile below replaces the proposed name. value(0) gives an empty string if
    // nothing is selected, where an index would be out of range.
    proposed = panel->selectedFiles().value(0);
    title = panel->windowTitle();
    // ".v2" is not an extension of the requested type, so ".pdf" is appended and nothing is cut
    // off: "report.v2" becomes "report.v2.pdf".
    panel->selectFile(path("report.v2"));
    QMetaObject::invokeMethod(panel, "accept");
  });
  EXPECT_EQ(FilePanels::savePath("contract-rotated.pdf", {ContentType::pdf}, folder_.path(),
                                 "The output folder is not available."),
            path("report.v2.pdf"));
  EXPECT_TRUE(saving);
  EXPECT_EQ(proposed, path("contract-rotated.pdf"));
  EXPECT_EQ(title, "The output folder is not available.");
}

TEST_F(FilePanelsTest, ScriptedSaveAnswersFollowTheSameRules) {
  QStringList asked;
  QList<QString> answers = {path("a"), path("b.PDF"), path("c.jpeg")};
  FilePanels::Script script;
  // Captures by reference, so refilling answers or clearing asked later also affects the script
  // already installed. Running out of answers counts as a cancel.
  script.savePath = [&](const QString& name, const QList<ContentType>&) -> std::optional<QString> {
    asked.append(name);
    return answers.isEmpty() ? std::nullopt : std::optional(answers.takeFirst());
  };
  FilePanels::setScript(script);
  EXPECT_EQ(FilePanels::savePath("x.pdf", {ContentType::pdf}), path("a.pdf"));
  EXPECT_EQ(FilePanels::savePath("x.pdf", {ContentType::pdf}), path("b.PDF"));
  // Any extension of any offered type is kept as typed: "c.jpeg" stays, although the proposed name
  // ended in ".jpg" and png comes first.
  EXPECT_EQ(FilePanels::savePath("x.jpg", {ContentType::png, ContentType::jpeg}), path("c.jpeg"));

  // Completed to a name that is taken: asked again with that name, so that replacing it is the
  // user's choice.
  touch(path("taken.pdf"));
  asked.clear();
  // "taken" is completed to "taken.pdf", which exists, so the script is asked again. The second
  // answer names that file in full and is accepted although it exists.
  answers = {path("taken"), path("taken.pdf")};
  EXPECT_EQ(FilePanels::savePath("draft.pdf", {ContentType::pdf}), path("taken.pdf"));
  EXPECT_EQ(asked, QStringList({"draft.pdf", "taken.pdf"}));

  answers.clear();
  EXPECT_EQ(FilePanels::savePath("draft.pdf", {ContentType::pdf}), std::nullopt);
  EXPECT_EQ(FilePanels::pickFolder("Output"), std::nullopt);  // no script for it: cancelled
}

}  // namespace

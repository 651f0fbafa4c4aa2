// One table for every tool: a row opens a real document, opens the tool in a real tools panel,
// sets the form up as a user would, presses its button, and has outside readers judge the file
// that comes out: the saved document (then undo must bring the original bytes back), or the
// file the tool writes beside it.
//
// Each area of tools adds its rows with its own
//   INSTANTIATE_TEST_SUITE_P(Area, ToolRunTest, ::testing::ValuesIn(areaRuns()), toolRunName);
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

#include "Tools/ToolCatalogue.h"
#include "document/model_support.h"

namespace tessary {
class PrimaryActionButton;
class ToolsPanel;
class ToolsPanelState;
}  // namespace tessary

namespace doctest {

// What a program printed and how it ended.
struct Outside {
  int exitCode = -1;
  QString output;  // standard output, then standard error
};
// Runs `program` with `arguments`; "%1" in an argument stands for `path`.
Outside runOutside(const QString& program, QStringList arguments, const QString& path);

class ToolRunTest;

// What a row's steps get: the form and the means to work it.
struct ToolRun {
  ToolRunTest* test;
  DocumentModel* doc;
  QWidget* form;
  // The form's widget of type T with this accessible name; the test fails when there is none.
  template <typename T>
  T* find(const QString& accessibleName) const {
    for (T* widget : form->findChildren<T*>())
      if (widget->accessibleName() == accessibleName) return widget;
    ADD_FAILURE() << "no widget named " << accessibleName.toStdString();
    return nullptr;
  }
  // The form's one primary button.
  tessary::PrimaryActionButton* runButton() const;
  void click(QWidget* widget) const;
  // Replaces a text field's text as typing would.
  void type(QWidget* field, const QString& text) const;
  // Until every background result has come back and the event loop is empty.
  void settle() const;
};

struct ToolRunCase {
  const char* name = "";  // the row's name in the test's name
  tessary::ToolID tool = tessary::ToolID::merge;
  // The document opened for the row; three pages "page 1" to "page 3" of 200 by 300 when empty.
  std::function<std::string(ToolRunTest&)> document = {};
  // Sets the form up before its button is pressed.
  std::function<void(ToolRun&)> prepare = {};
  // Presses the button; the form's primary button when empty.
  std::function<void(ToolRun&)> press = {};
  // Where the result is: the document itself (saved through Save As, then undone), or what the
  // tool writes: a file under `outputPath("written")` (its save panel answered so; the panel
  // adds the extension) or files in a folder of that name (chosen as the tool's folder).
  enum class Result { savedDocument, writtenFile } result = Result::savedDocument;
  // Judges the file (qpdf --check has passed on a PDF already, unless `notPdf`).
  std::function<void(const QString& path, ToolRun&)> check = {};
  bool notPdf = false;
  // The password the saved file opens with, for qpdf.
  QString password = {};
};

class ToolRunTest : public ModelTest, public ::testing::WithParamInterface<ToolRunCase> {
 public:
  using ModelTest::alerts;
  using ModelTest::answer;
  using ModelTest::answerPasswords;
  using ModelTest::folder;
  using ModelTest::pickedFiles;
  using ModelTest::pickedFolder;
  using ModelTest::saveAnswer;
  using ModelTest::savePanels;
  using ModelTest::write;
  using ModelTest::writeEncrypted;
  // Where a row's written file goes.
  QString outputPath(const QString& name) const { return folder.filePath(name); }

 protected:
  void SetUp() override;
  void TearDown() override;
};

std::string toolRunName(const ::testing::TestParamInfo<ToolRunCase>& info);

}  // namespace doctest

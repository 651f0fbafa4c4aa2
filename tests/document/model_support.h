// What the document model's tests share: real PDFs from the fixture builder, scripted dialogs
// and panels, and a reach into the model's private state.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>

#include "Document/DocumentModel.h"
#include "Platform/Alerts.h"
#include "Platform/FilePanels.h"

namespace tessary {

// The model's private state, for checking what the published members cannot show.
class DocumentModelTestAccess {
 public:
  static void runBridge(DocumentModel& model, DocumentModel::Completion completion,
                        std::optional<QString> unlockWith,
                        std::function<EngineBytes(const EngineBytes&)> operation) {
    model.runBridge(std::move(completion), std::move(unlockWith), std::nullopt,
                    std::move(operation),
                    [](const EngineBytes&, const EngineBytes&) { return QStringLiteral("done"); });
  }
  static const std::optional<EngineBytes>& engineBytes(DocumentModel& model) {
    return model.engineBytes_;
  }
  static bool hasAnnotationBase(DocumentModel& model) { return model.annotationBase_.has_value(); }
  static bool hasPendingDeletion(DocumentModel& model) {
    return model.pendingDeletion_.has_value();
  }
  static int undoDepth(DocumentModel& model) { return int(model.undoStack_.size()); }
  // Whether the top undo snapshot waits for its carry (it holds a serialisation and a base).
  static bool topUndoIsLazy(DocumentModel& model) {
    return !model.undoStack_.isEmpty() && model.undoStack_.last().carryBase.has_value();
  }
  // The document the next undo shows without opening one, if any.
  static tessary::platform::PdfDocumentRef topUndoShown(DocumentModel& model) {
    return model.undoStack_.isEmpty() ? nullptr : model.undoStack_.last().shown;
  }
  static const std::optional<QString>& openPassword(DocumentModel& model) {
    return model.openPassword_;
  }
  static void setFileSystem(DocumentModel& model, const FileSystemCalls& calls) {
    model.fileSystem_ = &calls;
  }
};

}  // namespace tessary

namespace doctest {

using tessary::DocumentModel;
using tessary::DocumentModelTestAccess;
using tessary::EngineBytes;
using tessary::ToolRunState;

EngineBytes bytesOf(const std::string& pdf);
std::string stringOf(const EngineBytes& bytes);
// Pages as the engine counts them.
int pageCountOf(const EngineBytes& bytes);
// The text page `index` draws ("page 3"), read by the PDF library; `password` for encrypted ones.
std::string pageLabelOf(const EngineBytes& bytes, int index, const char* password = nullptr);
int annotationCountOf(const EngineBytes& bytes, int page, const char* password = nullptr);
int rotationOf(const EngineBytes& bytes, int page);
// Until every background result has come back.
void settle();

// A test with a fresh application state: dialogs and panels answered by the test, a folder of
// its own, and the preferences reset.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString write(const QString& name, const std::string& contents);
  QByteArray read(const QString& path) const;
  // An encrypted file of `pages` pages opening with "user".
  QString writeEncrypted(const QString& name, int pages);
  // Answers the password prompts with these texts, in order; then cancels.
  void answerPasswords(QStringList passwords);
  // Opens `path` into `model`; the test fails when it does not open.
  void open(DocumentModel& model, const QString& path);

  QTemporaryDir folder;
  // Every alert shown, and how the next one is answered (cancel by default).
  QList<tessary::platform::Alert> alerts;
  std::function<tessary::platform::AlertAnswer(const tessary::platform::Alert&)> answer;
  // Save panels shown, with the answer given (nothing: cancelled).
  QStringList savePanels;
  std::function<std::optional<QString>(const QString&)> saveAnswer;
  QStringList pickedFiles;
  std::optional<QString> pickedFolder;
};

// The same with the interface in English, for tests that read the texts shown.
class EnglishModelTest : public ModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace doctest

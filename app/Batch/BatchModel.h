// What the batch window's run tab works on: the chain of steps, the inputs, the output folder,
// the runner, and the password protect steps need for one run. Also the builder that turns a
// preset into one operation on PDF bytes, which the watched folders use too.
//
// Main thread only, except that a built operation's transform runs on any thread.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

#include "Batch/BatchPreset.h"
#include "Batch/BatchRunner.h"
#include "Batch/BatchTool.h"

namespace tessary {

// A failure of a step that is not the engine's.
class BatchError : public std::exception {
 public:
  enum class Kind {
    // A protect step without a password.
    missingPassword,
    // A step after a protect step: its input is encrypted, and nothing may follow it.
    stepAfterProtect,
  };
  explicit BatchError(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }
  const char* descriptionKey() const;
  QString description() const;
  const char* what() const noexcept override;

 private:
  Kind kind_;
};

class BatchModel : public QObject {
  Q_OBJECT

 public:
  static constexpr int maximumSteps = 8;

  explicit BatchModel(QObject* parent = nullptr);
  ~BatchModel() override;

  static BatchModel& shared();

  // In processing order; never empty through the model's own operations.
  const QList<BatchStep>& steps() const { return steps_; }
  // Replaces the whole chain, as when a preset is loaded.
  void setSteps(const QList<BatchStep>& steps);
  // Replaces the step with the same identifier (its options or tool were edited).
  void updateStep(const BatchStep& step);
  void addStep();
  void removeStep(const BatchStep& step);
  void moveStep(const BatchStep& step, int offset);

  // The name of the preset the chain came from or was saved as.
  const QString& presetName() const { return presetName_; }
  void setPresetName(const QString& name);

  // In the order added, no path twice.
  const QStringList& inputs() const { return inputs_; }
  // The file panel, PDF only.
  void pickInputs();
  // Dropped files: those ending in .pdf (any case) that are not there yet.
  void addInputs(const QStringList& paths);
  void removeInput(const QString& path);
  // Empties the list in one step.
  void clearInputs();

  const std::optional<QString>& outputDirectory() const { return outputDirectory_; }
  void pickOutputDirectory();

  BatchRunner& runner() { return *runner_; }
  const BatchRunner& runner() const { return *runner_; }

  // Set by the window just before run(); emptied by run() whether or not a run starts.
  const QString& runPassword() const { return runPassword_; }
  void setRunPassword(const QString& password);

  bool canRun() const;
  bool requiresPassword() const;
  // Flatten, n-up and scale-pages cannot be undone on the output.
  bool hasLossyStep() const;
  bool protectIsNotLast() const;

  // The chain as a new preset (a new identifier each call).
  BatchPreset currentPreset(const QString& name) const;

  // Runs the chain over every input into the output folder; false when no run starts (no
  // folder, no input, a password missing, or a run in progress). The runner signals the end.
  bool run();

  // One operation for the whole chain. The options are copied now; the page size of a
  // scale-pages step is looked up now, once.
  static BatchOperation operation(const BatchPreset& preset);

 signals:
  void changed();

 private:
  QList<BatchStep> steps_;
  QString presetName_;
  QStringList inputs_;
  std::optional<QString> outputDirectory_;
  BatchRunner* runner_;
  QString runPassword_;
};

}  // namespace tessary

// Applies one batch operation to a list of files, one file at a time off the main thread.
//
// Each result is written into the output folder under a name that is free at that moment and
// that no other writer can take at the same moment (two runners may share a folder); nothing
// is ever replaced and no partial file is ever visible. Cancelling stops before the next file:
// the file in progress is finished and recorded.
//
// A runner is made and used on the main thread only.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

#include "Platform/EngineBytes.h"

namespace tessary {

struct BatchItemResult {
  QUuid id = QUuid::createUuid();
  QString input;
  // Exactly one of the two is set.
  std::optional<QString> output;
  std::optional<QString> errorMessage;
};

struct BatchOperation {
  // The steps' tools joined by "+" ("compress+rotate"); not used by the runner.
  QString toolID;
  // Appended to every output base name.
  QString suffix;
  // The whole chain; throws on failure. Called on a background thread.
  std::function<EngineBytes(const EngineBytes&)> transform;
};

// Tells the application when runners start and stop, for the question asked on quitting.
class BatchRunnerActivity : public QObject {
  Q_OBJECT

 signals:
  void runningChanged();
};

class BatchRunner : public QObject {
  Q_OBJECT

 public:
  explicit BatchRunner(QObject* parent = nullptr);
  ~BatchRunner() override;

  bool isRunning() const { return isRunning_; }
  // Files of the current or last run that have finished, well or not.
  int processedCount() const { return processedCount_; }
  int totalCount() const { return totalCount_; }
  // The name of the file in progress.
  std::optional<QString> currentFileName() const { return currentFileName_; }
  // One per finished file, in processing order; kept until the next run starts.
  const QList<BatchItemResult>& results() const { return results_; }
  bool wasCancelled() const { return wasCancelled_; }
  int succeededCount() const;
  // processedCount / totalCount; 0 before any run.
  double fraction() const;

  // Starts processing `inputs` in order; false, changing nothing, when a run is in progress or
  // there is no input. `finished` is signalled when the run has ended.
  bool run(const QStringList& inputs, const BatchOperation& operation,
           const QString& outputDirectory);
  // Stops the run after the file in progress.
  void cancel();
  // Stops the run after the file in progress and waits here for that file, without running the
  // event loop: when it returns, the run has ended and `finished` has been signalled.
  void stopAndWait();

  // Whether any runner that still exists is running.
  static bool anyRunning();
  static BatchRunnerActivity& activity();

  // The output file name for an input named `inputBase` and the preset's `suffix`: "base.ext",
  // then "base-2.ext" … "base-999.ext", then "base-<seconds since 1970>.ext", where base is the
  // input's base followed by the suffix; nothing past that. The input's part is shortened when
  // the name would not fit; the suffix and extension are kept.
  static std::optional<QString> candidateName(const QString& inputBase, const QString& suffix,
                                              const QString& extension, int attempt);
  // The work on one file: read, transform, write under a free name. Any thread.
  static BatchItemResult process(const QString& input, const BatchOperation& operation,
                                 const QString& outputDirectory);

 signals:
  // Any published value changed.
  void changed();
  // The run has ended, completed or cancelled.
  void finished();

 private:
  void processNext();
  void finish();

  bool isRunning_ = false;
  int processedCount_ = 0;
  int totalCount_ = 0;
  std::optional<QString> currentFileName_;
  QList<BatchItemResult> results_;
  bool wasCancelled_ = false;

  struct Run;
  // Records the result of `current`'s file in progress once, and goes on to the next file.
  void takeResult(const std::shared_ptr<Run>& current);
  std::shared_ptr<Run> run_;
};

}  // namespace tessary

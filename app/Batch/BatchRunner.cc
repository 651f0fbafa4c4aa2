/*
 * Takes a list of files one by one, passes each through the caller's transform on a background
 * thread and writes the result under a free name in the output folder. run() sets up a fresh Run
 * and starts a cycle: processNext() hands one file to the background, process() does the work
 * there, and takeResult() records the outcome on the main thread and calls processNext() again,
 * until finish() ends the run. The runner and the work in flight share the Run, whose mutex guards
 * the hand-over of each result. A file that fails yields a result with a message, and the run
 * continues.
 */
#include "Batch/BatchRunner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <cerrno>
#include <condition_variable>
#include <mutex>

#include "Batch/BatchModel.h"
#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/Background.h"
#include "Platform/FilePath.h"
#include "Services/ServiceOutput.h"

namespace tessary {

namespace {

constexpr int kLastNumberedName = 999;

// Every runner made, for the question asked on quitting; dead entries are dropped when the
// next runner is made.
QList<QPointer<BatchRunner>>& live() {
  static QList<QPointer<BatchRunner>> runners;
  return runners;
}

struct ReadFailure {
  QString message;
};

// The whole file, which must be a regular file: a pipe or a device would block the runner.
std::variant<QByteArray, ReadFailure> readRegularFile(const QString& path) {
  // O_NONBLOCK keeps open() itself from hanging on a named pipe that has no writer, before fstat()
  // can reject it. The check uses the open descriptor, so it concerns the very file that is then
  // read.
  const int fd = ::open(platform::nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return ReadFailure{fileErrorReason(errno)};
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) return ReadFailure{fileErrorReason(errno)};
  if (!S_ISREG(status.st_mode)) return ReadFailure{L("batch.notRegularFile")};
  QByteArray bytes;
  bytes.reserve(qsizetype(status.st_size));
  char chunk[1 << 16];
  // The size from fstat() only reserves memory. Reading goes on until read() returns 0, so a file
  // that grows or shrinks meanwhile is still read to its actual end.
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ReadFailure{fileErrorReason(errno)};
    if (got == 0) break;
    bytes.append(chunk, got);
  }
  return bytes;
}

// The text shown for a failed step.
QString describeFailure(const std::exception_ptr& failure) {
  // Handlers are tried in order, so std::exception has to stay below the specific types; above
  // them it would catch any that derive from it.
  try {
    std::rethrow_exception(failure);
  } catch (const PdfCoreError& error) {
    return error.description();
  } catch (const BatchError& error) {
    return error.description();
  } catch (const WriteError& error) {
    return error.failure().describe();
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return PdfCoreError::ffi(99, QString()).description();
  }
}

BatchItemResult failedItem(const QString& input, QString message) {
  BatchItemResult result;
  result.input = input;
  result.errorMessage = std::move(message);
  return result;
}

}  // namespace

// Held by shared_ptr from both the runner and the work in flight, so the worker can still store
// its result after the runner has moved on. `next` and `cancelled` are touched on the main thread
// alone and need no lock.
struct BatchRunner::Run {
  QStringList inputs;
  BatchOperation operation;
  QString outputDirectory;
  qsizetype next = 0;
  bool cancelled = false;

  // The file in progress, shared with the pool's thread: whether it is being worked on, and its
  // result from when it is made until the main thread takes it.
  std::mutex mutex;
  std::condition_variable settled;
  bool working = false;
  std::optional<BatchItemResult> ready;

  void put(BatchItemResult result) {
    {
      // The result and the flag change under one lock, so whoever sees `working` false after a
      // file also finds its result in place.
      const std::lock_guard lock(mutex);
      ready = std::move(result);
      working = false;
    }
    settled.notify_all();
  }
  std::optional<BatchItemResult> take() {
    const std::lock_guard lock(mutex);
    // Emptying `ready` makes a second call for the same file return nothing.
    return std::exchange(ready, std::nullopt);
  }
  void awaitSettled() {
    std::unique_lock lock(mutex);
    settled.wait(lock, [this] { return !working; });
  }
};

BatchRunner::BatchRunner(QObject* parent) : QObject(parent) {
  live().removeIf([](const QPointer<BatchRunner>& runner) { return runner.isNull(); });
  live().append(this);
}

BatchRunner::~BatchRunner() {
  // The file in progress still finishes on its thread; its result has no one to go to.
  if (isRunning_) {
    isRunning_ = false;
    QPointer<BatchRunnerActivity> activity(&BatchRunner::activity());
    // Posted rather than emitted here, so that a handler calling anyRunning() runs when this
    // runner's entry in live() is already null.
    platform::Background::postToMain([activity] {
      if (activity) emit activity->runningChanged();
    });
  }
}

int BatchRunner::succeededCount() const {
  return int(std::count_if(results_.begin(), results_.end(), [](const BatchItemResult& result) {
    return result.output.has_value();
  }));
}

double BatchRunner::fraction() const {
  if (totalCount_ < 1) return 0;
  return double(processedCount_) / double(totalCount_);
}

bool BatchRunner::run(const QStringList& inputs, const BatchOperation& operation,
                      const QString& outputDirectory) {
  if (isRunning_ || inputs.isEmpty()) return false;
  // Set before any signal goes out, so a handler that calls run() again is refused instead of
  // starting a second run inside this one.
  isRunning_ = true;
  wasCancelled_ = false;
  results_.clear();
  processedCount_ = 0;
  totalCount_ = int(inputs.size());
  currentFileName_.reset();
  run_ = std::make_shared<Run>();
  run_->inputs = inputs;
  run_->operation = operation;
  run_->outputDirectory = outputDirectory;
  emit changed();
  emit activity().runningChanged();
  processNext();
  return true;
}

void BatchRunner::cancel() {
  if (isRunning_ && run_) run_->cancelled = true;
}

void BatchRunner::processNext() {
  const std::shared_ptr<Run> current = run_;
  if (current->cancelled || current->next >= current->inputs.size()) {
    finish();
    return;
  }
  // `next` moves on before the work starts, so it counts files handed out, while processedCount_
  // counts those recorded. With 4 inputs and the third in progress, `next` is 3 and fraction() is
  // 0.5.
  const QString input = current->inputs.at(current->next++);
  currentFileName_ = QFileInfo(input).fileName();
  emit changed();
  {
    const std::lock_guard lock(current->mutex);
    // Must be set before the work is handed over; otherwise awaitSettled() could return before the
    // worker had begun.
    current->working = true;
  }
  platform::Background::run(
      this,
      [input, operation = current->operation, folder = current->outputDirectory, current] {
        current->put(process(input, operation, folder));
        return true;
      },
      [this, current](bool) { takeResult(current); });
}

void BatchRunner::takeResult(const std::shared_ptr<Run>& current) {
  // finish() leaves run_ in place and run() replaces it, so a late callback from an earlier run is
  // recognised here and dropped.
  if (current != run_) return;
  // Already taken when the run was stopped and waited for.
  std::optional<BatchItemResult> result = current->take();
  if (!result) return;
  results_.append(std::move(*result));
  ++processedCount_;
  emit changed();
  processNext();
}

void BatchRunner::stopAndWait() {
  if (!isRunning_ || !run_) return;
  const std::shared_ptr<Run> current = run_;
  current->cancelled = true;
  current->awaitSettled();
  // As the run is already cancelled, processNext() goes straight to finish() from here. The
  // callback still queued for this file later finds nothing to take.
  takeResult(current);
}

void BatchRunner::finish() {
  wasCancelled_ = run_->cancelled;
  isRunning_ = false;
  currentFileName_.reset();
  emit changed();
  emit finished();
  emit activity().runningChanged();
}

bool BatchRunner::anyRunning() {
  for (const QPointer<BatchRunner>& runner : live()) {
    if (runner && runner->isRunning()) return true;
  }
  return false;
}

BatchRunnerActivity& BatchRunner::activity() {
  static BatchRunnerActivity* activity = new BatchRunnerActivity;
  return *activity;
}

std::optional<QString> BatchRunner::candidateName(const QString& inputBase, const QString& suffix,
                                                  const QString& extension, int attempt) {
  QString number;
  if (attempt > kLastNumberedName + 1) return std::nullopt;
  // Attempt 1 adds no number, 2 to 999 add their own, 1000 adds the clock and 1001 gives up. For
  // base "report", suffix "-small" and extension "pdf", attempt 2 gives "report-small-2.pdf".
  if (attempt > kLastNumberedName) {
    number = '-' + QString::number(QDateTime::currentSecsSinceEpoch());
  } else if (attempt > 1) {
    number = '-' + QString::number(attempt);
  }
  const QString tail = suffix + number + '.' + extension;
  return ServiceOutput::fitBaseName(inputBase, tail) + tail;
}

BatchItemResult BatchRunner::process(const QString& input, const BatchOperation& operation,
                                     const QString& outputDirectory) {
  EngineBytes output;
  try {
    std::variant<QByteArray, ReadFailure> read = readRegularFile(input);
    if (auto* failure = std::get_if<ReadFailure>(&read)) return failedItem(input, failure->message);
    const EngineBytes bytes = EngineBytes::fromByteArray(std::get<QByteArray>(std::move(read)));
    // Without a transform the bytes are written out unchanged.
    output = operation.transform ? operation.transform(bytes) : bytes;
  } catch (...) {
    // Out of memory for a huge file included: the file fails, the run goes on.
    return failedItem(input, describeFailure(std::current_exception()));
  }

  const QFileInfo info(input);
  // Splits at the last dot: "a.b.pdf" gives base "a.b" and extension "pdf". A name without an
  // extension gets "pdf".
  const QString inputBase = info.completeBaseName();
  const QString extension = info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix();
  const WriteOutcome outcome = ServiceOutput::writeNewUnderFirstFree(
      outputDirectory,
      [&](int attempt) { return candidateName(inputBase, operation.suffix, extension, attempt); },
      output);
  if (!outcome.ok()) {
    return failedItem(
        input, L("file.writeFailedIn", platform::displayPath(QFileInfo(outputDirectory).fileName()),
                 outcome.failure->describe()));
  }

  BatchItemResult result;
  result.input = input;
  result.output = outcome.path;
  return result;
}

}  // namespace tessary

/*
 * Keeps the chain, inputs and output folder being edited, and turns the chain into work for the
 * BatchRunner. run() takes the password out of the model, copies the chain into a preset, puts the
 * password into that copy and hands the runner what operation() builds from it. operation() first
 * resolves each step to a function from PDF bytes to PDF bytes; the finished transform then passes
 * one document through these in order. Edits to the state and the runner's own changes all reach
 * the window through the one changed() signal, while setting the password is silent.
 */
#include "Batch/BatchModel.h"

#include <QFileInfo>
#include <QSet>

#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/FilePanels.h"

namespace tessary {

namespace {

using Bridge = PdfCoreBridge;
using StepTransform = std::function<EngineBytes(const EngineBytes&)>;

// The engine's page-size presets, read once per process; an empty list when that failed.
const QList<Bridge::PagePreset>& cachedPagePresets() {
  // The exception is caught inside the initializer because one that escaped would leave the static
  // unset and the next call would try again. As it is, a failure lasts for the life of the
  // process, and each later lookup in pageSize() gives 0 × 0.
  static const QList<Bridge::PagePreset> presets = [] {
    try {
      return Bridge::pagePresets();
    } catch (...) {
      return QList<Bridge::PagePreset>();
    }
  }();
  return presets;
}

// Width and height in points of a preset; 0 × 0 (the first page's size) when empty or unknown.
std::pair<float, float> pageSize(const QString& id) {
  if (id.isEmpty()) return {0.f, 0.f};
  for (const Bridge::PagePreset& preset : cachedPagePresets()) {
    if (preset.id.compare(id, Qt::CaseInsensitive) == 0) {
      return {float(preset.width), float(preset.height)};
    }
  }
  return {0.f, 0.f};
}

// One step's work on a whole document, with the step's options copied in.
StepTransform transformFor(const BatchStep& step) {
  // The lambdas capture options by value, since they run after `step` may be gone and possibly on
  // another thread.
  switch (step.tool) {
    case BatchTool::compress:
      // The lossless rewrite only: images stay as they are whatever the compress tool's
      // recompression settings say.
      return [](const EngineBytes& pdf) { return Bridge::compress(pdf); };
    case BatchTool::rotate:
      return [angle = step.rotationAngle](const EngineBytes& pdf) {
        return Bridge::rotate(pdf, angle);
      };
    case BatchTool::stripMetadata:
      return [](const EngineBytes& pdf) {
        return Bridge::stripMetadata(pdf, std::nullopt, /*stripXmp=*/true,
                                     /*annotationAuthors=*/false);
      };
    case BatchTool::watermark:
      return [text = step.watermarkText](const EngineBytes& pdf) {
        // Only the text comes from the step; the other arguments are the same for every batch
        // watermark.
        return Bridge::watermark(pdf, text, 48.f, 0.3f, std::nullopt);
      };
    case BatchTool::pageNumbers:
      return [](const EngineBytes& pdf) {
        return Bridge::pageNumbers(pdf, QStringLiteral("{page}"), /*bottom centre*/ 4, 11.f);
      };
    case BatchTool::protect:
      return [password = step.password](const EngineBytes& pdf) {
        // Checked when a document is processed, not when the operation is built, so a preset
        // without its password can still be turned into an operation, and each file then fails
        // with this error.
        if (password.isEmpty()) throw BatchError(BatchError::Kind::missingPassword);
        return Bridge::protect(pdf, password);
      };
    case BatchTool::sanitize:
      return [keep = step.keepAttachments](const EngineBytes& pdf) {
        return Bridge::sanitize(pdf, keep);
      };
    case BatchTool::removeAnnotations:
      return [step](const EngineBytes& pdf) {
        return Bridge::removeAnnotations(pdf, step.removeComments, step.removeMarks,
                                         step.removeStamps, step.removeLinks);
      };
    case BatchTool::flatten:
      return [forms = step.flattenForms, annotations = step.flattenAnnotations](
                 const EngineBytes& pdf) { return Bridge::flatten(pdf, forms, annotations).pdf; };
    case BatchTool::nUp:
      return [layout = step.nUpLayout](const EngineBytes& pdf) {
        return Bridge::nUp(pdf, layout, /*portrait*/ 0, 24.f, 12.f, /*border*/ true, 0.5f);
      };
    case BatchTool::scalePages: {
      // The lookup stays outside the lambda, so it runs in the thread that builds the operation,
      // and the transform carries just two numbers.
      const auto [width, height] = pageSize(step.pageSize);
      return [width, height, stretch = step.stretch](const EngineBytes& pdf) {
        return Bridge::scalePages(pdf, width, height, stretch);
      };
    }
  }
  // Reached only by a tool value without a case above; the document then passes through unchanged.
  return [](const EngineBytes& pdf) { return pdf; };
}

// Looks at the text after the last dot and not at the content: "a.b.PDF" passes, "a.pdf.bak" does
// not.
bool isPdfPath(const QString& path) {
  return QFileInfo(path).suffix().toLower() == QLatin1String("pdf");
}

}  // namespace

const char* BatchError::descriptionKey() const {
  switch (kind_) {
    case Kind::missingPassword:
      return LKey("batch.missingPassword");
    case Kind::stepAfterProtect:
      return LKey("batch.stepAfterProtect");
  }
  return LKey("batch.missingPassword");
}

QString BatchError::description() const { return L(descriptionKey()); }

// Fixed, untranslated text, which suits a noexcept function; description() gives the localized
// one.
const char* BatchError::what() const noexcept {
  return kind_ == Kind::missingPassword ? "missing password" : "step after protect";
}

// The chain starts with one compress step, so it is not empty before the first edit. The runner is
// a child object that Qt deletes with the model, hence the plain pointer.
BatchModel::BatchModel(QObject* parent)
    : QObject(parent), steps_{BatchStep(BatchTool::compress)}, runner_(new BatchRunner(this)) {
  // The run tab follows the runner: its button and notes depend on whether it runs.
  connect(runner_, &BatchRunner::changed, this, &BatchModel::changed);
}

BatchModel::~BatchModel() = default;

BatchModel& BatchModel::shared() {
  // Allocated and never deleted, so no destructor of the model runs during static destruction at
  // exit.
  static BatchModel* model = new BatchModel;
  return *model;
}

void BatchModel::setSteps(const QList<BatchStep>& steps) {
  // The list is taken as given: the limits on the number of steps are applied in addStep() and
  // removeStep(), and currentPreset() covers an empty chain.
  if (steps == steps_) return;
  steps_ = steps;
  emit changed();
}

void BatchModel::updateStep(const BatchStep& step) {
  for (BatchStep& kept : steps_) {
    // An equal step is no change and sends no signal. The same goes for an identifier that is no
    // longer in the chain, as when an edit arrives after its step was removed.
    if (kept.id == step.id && !(kept == step)) {
      kept = step;
      emit changed();
      return;
    }
  }
}

void BatchModel::addStep() {
  if (steps_.size() >= maximumSteps) return;
  steps_.append(BatchStep(BatchTool::compress));
  emit changed();
}

void BatchModel::removeStep(const BatchStep& step) {
  // The last remaining step cannot be removed.
  if (steps_.size() < 2) return;
  if (steps_.removeIf([&](const BatchStep& kept) { return kept.id == step.id; }) > 0) {
    emit changed();
  }
}

void BatchModel::moveStep(const BatchStep& step, int offset) {
  const auto found = std::find_if(steps_.begin(), steps_.end(),
                                  [&](const BatchStep& kept) { return kept.id == step.id; });
  if (found == steps_.end()) return;
  const qsizetype from = found - steps_.begin();
  const qsizetype to = from + offset;
  // A move past either end is ignored, not clamped.
  if (to < 0 || to >= steps_.size()) return;
  // The two steps trade places and those between stay put: moving A by 2 in A, B, C gives C, B, A.
  steps_.swapItemsAt(from, to);
  emit changed();
}

void BatchModel::setPresetName(const QString& name) {
  if (name == presetName_) return;
  presetName_ = name;
  emit changed();
}

void BatchModel::pickInputs() {
  const QStringList picked =
      platform::FilePanels::pickFiles({platform::ContentType::pdf}, /*allowsMultiple=*/true);
  // The set is for lookup while the list keeps the order. Accepted paths enter both, so a path
  // repeated within one pick is caught too. Paths are compared as text, so two spellings of one
  // file count as two inputs.
  QSet<QString> known(inputs_.begin(), inputs_.end());
  bool added = false;
  for (const QString& path : picked) {
    if (known.contains(path)) continue;
    known.insert(path);
    inputs_.append(path);
    added = true;
  }
  if (added) emit changed();
}

void BatchModel::addInputs(const QStringList& paths) {
  QSet<QString> known(inputs_.begin(), inputs_.end());
  bool added = false;
  for (const QString& path : paths) {
    // Dropped files come through no panel filter, so the suffix is checked here.
    if (!isPdfPath(path) || known.contains(path)) continue;
    known.insert(path);
    inputs_.append(path);
    added = true;
  }
  if (added) emit changed();
}

void BatchModel::removeInput(const QString& path) {
  if (inputs_.removeAll(path) > 0) emit changed();
}

void BatchModel::clearInputs() {
  if (inputs_.isEmpty()) return;
  inputs_.clear();
  emit changed();
}

void BatchModel::pickOutputDirectory() {
  const std::optional<QString> folder =
      platform::FilePanels::pickFolder(L("batch.chooseFolder"), L("Elegir"));
  // A cancelled panel leaves the earlier folder in place.
  if (!folder || folder->isEmpty()) return;
  outputDirectory_ = *folder;
  emit changed();
}

void BatchModel::setRunPassword(const QString& password) { runPassword_ = password; }

bool BatchModel::canRun() const {
  // The password is not considered here, so run() can still return false when this is true.
  return !inputs_.isEmpty() && outputDirectory_.has_value() && !runner_->isRunning();
}

bool BatchModel::requiresPassword() const {
  return std::any_of(steps_.begin(), steps_.end(),
                     [](const BatchStep& step) { return step.tool == BatchTool::protect; });
}

bool BatchModel::hasLossyStep() const {
  return std::any_of(steps_.begin(), steps_.end(), [](const BatchStep& step) {
    return step.tool == BatchTool::flatten || step.tool == BatchTool::nUp ||
           step.tool == BatchTool::scalePages;
  });
}

bool BatchModel::protectIsNotLast() const {
  // Looks at all steps but the last: protect, compress gives true, and compress, protect gives
  // false. Two protect steps also give true, since the second would get encrypted input.
  for (qsizetype i = 0; i + 1 < steps_.size(); ++i) {
    if (steps_[i].tool == BatchTool::protect) return true;
  }
  return false;
}

BatchPreset BatchModel::currentPreset(const QString& name) const {
  BatchPreset preset;
  preset.name = name;
  preset.steps = steps_.isEmpty() ? QList<BatchStep>{BatchStep(BatchTool::compress)} : steps_;
  return preset;
}

bool BatchModel::run() {
  // The password lives for one run at most, also when this one never starts.
  const QString password = std::exchange(runPassword_, QString());
  if (!outputDirectory_ || inputs_.isEmpty()) return false;
  const BatchPreset preset = currentPreset(presetName_);
  // This must come after the exchange above, so that a refused run has dropped the password as
  // well.
  if (preset.requiresPassword() && password.isEmpty()) return false;
  // The password goes into a copy of the preset and from there into the built transform; steps_ is
  // not changed.
  return runner_->run(inputs_, operation(preset.withPassword(password)), *outputDirectory_);
}

BatchOperation BatchModel::operation(const BatchPreset& preset) {
  QStringList toolIDs;
  QList<StepTransform> transforms;
  for (const BatchStep& step : preset.steps) {
    toolIDs.append(BatchTools::rawValue(step.tool));
    transforms.append(transformFor(step));
  }
  // An encrypted document is no input for any other step: what follows a protect step fails
  // the file instead of working on bytes it cannot read.
  qsizetype firstProtect = -1;
  // Stops at the first protect step; -1 means there is none. For rotate, protect, compress it
  // finds 1, so the transform throws at index 2.
  for (qsizetype i = 0; i < preset.steps.size() && firstProtect < 0; ++i) {
    if (preset.steps[i].tool == BatchTool::protect) firstProtect = i;
  }
  BatchOperation operation;
  operation.toolID = toolIDs.join('+');
  operation.suffix = preset.suffix();
  // Everything is captured by value, so the transform does not depend on the preset or a model
  // staying alive.
  operation.transform = [transforms, firstProtect](const EngineBytes& input) {
    EngineBytes bytes = input;
    for (qsizetype i = 0; i < transforms.size(); ++i) {
      // Thrown when that step's turn comes, after the earlier transforms have run; their result is
      // dropped with the exception.
      if (firstProtect >= 0 && i > firstProtect) {
        throw BatchError(BatchError::Kind::stepAfterProtect);
      }
      bytes = transforms[i](bytes);
    }
    return bytes;
  };
  return operation;
}

}  // namespace tessary

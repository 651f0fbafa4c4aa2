// The batch window: a chain of steps applied to many PDFs at once, written into one folder.
// It edits the shared batch model (steps, inputs, output folder) and the shared preset store,
// starts runs and shows their progress and results; the second tab holds the watched folders.
// The model and the runner outlive the window, so reopening it shows what is under way.
//
// Main thread only; the files are processed in the background by the model's runner.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>

#include "Batch/BatchPreset.h"
#include "PdfCoreBridge.h"

class QStackedWidget;

namespace tessary {

class BatchModel;
class BatchFilesSection;
class BatchDestinationSection;
class BatchPresetBar;
class BatchProgressSection;
class BatchStepsSection;
class PresetStore;
class PrimaryActionButton;
class SegmentedChoice;

class BatchWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* sceneId = "tessary-batch";
  static constexpr int defaultWidth = 700;
  static constexpr int defaultHeight = 620;
  // Declares the window by its identifier: one at a time, 700 by 620.
  static void registerScene();

  // The watched-folders pane of the second tab, made by the part that owns watched folders.
  // Until one is installed the window shows the batch tab alone.
  using WatchedPaneFactory = std::function<QWidget*()>;
  static void setWatchedPaneFactory(WatchedPaneFactory factory);

  explicit BatchWindow(QWidget* parent = nullptr);
  explicit BatchWindow(BatchModel& model, PresetStore& presets, QWidget* parent = nullptr);
  ~BatchWindow() override;

  BatchModel& model() const { return model_; }
  PresetStore& presets() const { return presets_; }
  const QList<PdfCoreBridge::PagePreset>& pagePresets() const { return pagePresets_; }

  // The footer's run button: asks for the password when the chain protects its output, else
  // starts at once.
  void runPressed();
  // Hands the password (empty when no step needs one) to the model and starts the run.
  void startRun(const QString& password);
  // The preset section's save button: proposes a free name, asks for it, saves.
  void saveCurrentPressed();
  // Asks to confirm, then deletes the preset.
  void confirmDeletion(const BatchPreset& preset);
  // Adds dropped or otherwise given files in the order given.
  void addFiles(const QStringList& paths);

  // The title the run button shows now.
  QString runButtonTitle() const;

  // The pieces, for tests; they are made again when the language changes.
  BatchPresetBar* presetBar() const;
  BatchStepsSection* stepsSection() const;
  BatchFilesSection* filesSection() const;
  BatchDestinationSection* destinationSection() const;
  BatchProgressSection* progressSection() const;
  SegmentedChoice* tabChoice() const;
  QStackedWidget* tabs() const;
  QPushButton* closeButton() const;
  QPushButton* cancelButton() const;
  PrimaryActionButton* runButton() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  // Return and Enter that no control took start the run, as the window's default action.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Content;
  void rebuild();
  void refreshFooter();
  void loadPagePresets();

  BatchModel& model_;
  PresetStore& presets_;
  QList<PdfCoreBridge::PagePreset> pagePresets_;
  QPointer<Content> content_;
};

}  // namespace tessary

// The sections of the batch window's batch tab: the preset row, the chain of steps with each
// step's options, the files to process, the output folder, and the progress and results of the
// run. Each reads the shared model and changes it only through its operations; each keeps itself
// current through the model's change signals.
//
// Main thread only.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVBoxLayout>
#include <QWidget>

#include "Batch/BatchPreset.h"
#include "PdfCoreBridge.h"
#include "Tools/ToolChrome.h"

class QMenu;
class QProgressBar;
class QToolButton;

namespace tessary {

class BatchModel;
class BatchWindow;
class PaperSizePicker;
class WarningLine;

// The caption above a section: 11 bold, muted, upper case, a heading for screen readers.
QLabel* makeSectionTitle(const QString& text);

// A warning in a tinted box: the symbol and the text in the danger colour.
class BatchWarningBox : public QWidget {
  Q_OBJECT
 public:
  explicit BatchWarningBox(const QString& text, QWidget* parent = nullptr);
  QString text() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QLabel* text_;
};

// The stored presets' menu (to load or delete one) and the button that saves the chain.
class BatchPresetBar : public QWidget {
  Q_OBJECT
 public:
  explicit BatchPresetBar(BatchWindow& window, QWidget* parent = nullptr);
  QToolButton* menuButton() const { return menuButton_; }
  QMenu* menu() const { return menu_; }
  QAbstractButton* saveButton() const { return save_; }

 private:
  void refresh();

  BatchWindow& window_;
  QToolButton* menuButton_;
  QMenu* menu_;
  QAbstractButton* save_;
};

// One step: its number, its tool, the buttons that move and remove it, and its tool's options.
class BatchStepRow : public QWidget {
  Q_OBJECT
 public:
  BatchStepRow(BatchWindow& window, int index, QWidget* parent = nullptr);

  int index() const { return index_; }
  QUuid stepId() const { return id_; }
  QComboBox* toolPicker() const { return toolPicker_; }
  QAbstractButton* upButton() const { return up_; }
  QAbstractButton* downButton() const { return down_; }
  QAbstractButton* removeButton() const { return remove_; }
  // The options of the step's tool, or null for a tool without any.
  QWidget* options() const { return options_; }
  SegmentedChoice* rotationChoice() const { return rotation_; }
  SegmentedChoice* layoutChoice() const { return layout_; }
  QLineEdit* watermarkField() const { return watermark_; }
  QList<QCheckBox*> checkboxes() const { return checks_; }
  PaperSizePicker* paperPicker() const { return paper_; }
  // The red notes under the options that are shown now.
  QStringList shownNotes() const;

  // Shows the step's values again (after a change made elsewhere); the controls stay.
  void refresh();

 private:
  const BatchStep* step() const;
  template <typename Change>
  void edit(Change change);
  QWidget* makeOptions();
  QCheckBox* addCheck(QVBoxLayout* column, const char* key, bool BatchStep::*field);

  BatchWindow& window_;
  int index_;
  QUuid id_;
  BatchTool tool_;
  QComboBox* toolPicker_;
  QAbstractButton* up_;
  QAbstractButton* down_;
  QAbstractButton* remove_;
  QVBoxLayout* column_;
  QWidget* options_ = nullptr;
  SegmentedChoice* rotation_ = nullptr;
  SegmentedChoice* layout_ = nullptr;
  QLineEdit* watermark_ = nullptr;
  PaperSizePicker* paper_ = nullptr;
  QList<QCheckBox*> checks_;
  QList<QPair<QLabel*, std::function<bool(const BatchStep&)>>> notes_;
};

// The chain: its rows in run order, the add button and the chain's warnings.
class BatchStepsSection : public QWidget {
  Q_OBJECT
 public:
  explicit BatchStepsSection(BatchWindow& window, QWidget* parent = nullptr);

  QList<BatchStepRow*> rows() const { return rows_; }
  QAbstractButton* addButton() const { return add_; }
  QLabel* chainNote() const { return chainNote_; }
  BatchWarningBox* lossyWarning() const { return lossy_; }
  BatchWarningBox* protectWarning() const { return protectLast_; }

 private:
  void refresh();
  void rebuildRows();

  BatchWindow& window_;
  RoundedBox* list_;
  QVBoxLayout* listColumn_;
  QList<BatchStepRow*> rows_;
  // What the rows were made from: the steps' identifiers and tools, in order.
  QList<QPair<QUuid, BatchTool>> shape_;
  QAbstractButton* add_;
  QLabel* chainNote_;
  BatchWarningBox* lossy_;
  BatchWarningBox* protectLast_;
};

// The box of files to process: takes dropped PDFs, in the order they were dropped.
class BatchFilesBox : public RoundedBox {
  Q_OBJECT
 public:
  BatchFilesBox(BatchWindow& window, QWidget* parent = nullptr);
  bool isDropTargeted() const { return dropTargeted_; }
  bool isDashed() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  friend class BatchFilesSection;
  BatchWindow& window_;
  bool dropTargeted_ = false;
};

class BatchFilesSection : public QWidget {
  Q_OBJECT
 public:
  explicit BatchFilesSection(BatchWindow& window, QWidget* parent = nullptr);

  BatchFilesBox* box() const { return box_; }
  QAbstractButton* clearButton() const { return clear_; }
  QAbstractButton* pickButton() const { return pick_; }
  // The names shown, in list order.
  QStringList shownNames() const;
  QList<QAbstractButton*> removeButtons() const;
  QLabel* countLabel() const { return count_; }
  // The row shown for an input, kept while the input stays in the list.
  QWidget* rowOf(const QString& path) const;

 private:
  class FileRow;
  void refresh();
  void showEmpty();
  void showList();
  FileRow* makeRow(const QString& path);

  BatchWindow& window_;
  QAbstractButton* clear_;
  BatchFilesBox* box_;
  QVBoxLayout* boxColumn_;
  QWidget* content_ = nullptr;
  QAbstractButton* pick_ = nullptr;
  QLabel* count_ = nullptr;
  // While files are listed: their rows in list order, and the column that holds them.
  QVBoxLayout* rowsColumn_ = nullptr;
  QList<FileRow*> rows_;
  QHash<QString, FileRow*> rowsByPath_;
  QStringList shown_;
  bool shownOnce_ = false;
};

class BatchDestinationSection : public QWidget {
  Q_OBJECT
 public:
  explicit BatchDestinationSection(BatchWindow& window, QWidget* parent = nullptr);
  QPushButton* chooseButton() const { return choose_; }
  ElidedLabel* folderLabel() const { return folder_; }

 private:
  void refresh();

  BatchWindow& window_;
  QPushButton* choose_;
  ElidedLabel* folder_;
};

// While a run goes on, its progress; once it has ended, the summary and the files that failed.
class BatchProgressSection : public QWidget {
  Q_OBJECT
 public:
  explicit BatchProgressSection(BatchWindow& window, QWidget* parent = nullptr);

  QProgressBar* progressBar() const { return bar_; }
  ElidedLabel* currentFileLabel() const { return current_; }
  QLabel* countLabel() const { return count_; }
  QWidget* summaryRow() const { return summary_; }
  SymbolView* summarySymbol() const { return summarySymbol_; }
  QLabel* summaryLabel() const { return summaryText_; }
  QAbstractButton* revealButton() const { return reveal_; }
  QWidget* failureBox() const { return failures_; }
  // The failed files as the box shows them: name and message.
  QList<QPair<QString, QString>> shownFailures() const;

 private:
  void refresh();
  void reveal();

  BatchWindow& window_;
  QWidget* running_;
  QProgressBar* bar_;
  ElidedLabel* current_;
  QLabel* count_;
  QWidget* summary_;
  SymbolView* summarySymbol_;
  QLabel* summaryText_;
  QAbstractButton* reveal_;
  RoundedBox* failures_;
  QVBoxLayout* failureColumn_;
  QList<QPair<QString, QString>> failureRows_;
  // The summary last announced, so that a redraw does not say it again.
  QString announced_;
};

}  // namespace tessary

// The files, destination and progress sections of the batch window.
#include <QApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QSet>
#include <QUrl>

#include "Batch/BatchModel.h"
#include "Localization/L10n.h"
#include "Platform/Announcer.h"
#include "Platform/Desktop.h"
#include "Platform/FilePath.h"
#include "Tools/FormPieces.h"
#include "Window/BatchSections.h"
#include "Window/BatchWindow.h"
#include "Window/MiddleElidedLabel.h"

namespace tessary {

namespace {

// Builds three sections of the batch window over one shared BatchModel, reached through the
// window. Each section builds its fixed widgets once, connects to the change signals and then
// calls its own refresh(), which copies the model's state into the widgets. User actions go the
// other way: a click calls an operation of the model and a drop hands its paths to the window, and
// the widgets follow when the change signal comes back. The file list keeps the row of every file
// still listed, so that focus outlives an edit, and the progress section also follows the runner.
// Rows and content that may hold the button being clicked are hidden and deleted later, not at
// once.
bool isLocalFileDrag(const QMimeData* data) {
  if (!data || !data->hasUrls()) return false;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return true;
  return false;
}

// The bar of a run's progress, in the palette's colours.
class ProgressLine : public QProgressBar {
 public:
  ProgressLine() {
    // The value is in thousandths of the run: BatchProgressSection::refresh() multiplies the
    // runner's fraction by maximum(), so 0.375 becomes 375.
    setRange(0, 1000);
    setTextVisible(false);
    setFixedHeight(6);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    fillRounded(painter, bounds, 3, TYColor::color(ColorToken::surface2),
                TYColor::color(ColorToken::border));
    // An empty range would divide by zero and counts as no progress. Before its first setValue() a
    // QProgressBar stands one below its minimum, here -1, which gives a negative share; the test
    // below leaves the track bare for that as for 0.
    const double share =
        maximum() > minimum() ? double(value() - minimum()) / double(maximum() - minimum()) : 0;
    if (share <= 0) return;
    QRectF done = bounds;
    done.setWidth(bounds.width() * std::min(share, 1.0));
    // In a right-to-left layout the fill grows from the right edge: on a track 200 wide, a value
    // of 250 fills 50, from 150 to 200.
    if (layoutDirection() == Qt::RightToLeft) done.moveRight(bounds.right());
    fillRounded(painter, done, 3, TYColor::color(ColorToken::primary));
  }
};

}  // namespace

// ---- files box ----

BatchFilesBox::BatchFilesBox(BatchWindow& window, QWidget* parent)
    : RoundedBox({ColorToken::surface, ColorToken::border, 11}, parent), window_(window) {
  setAcceptDrops(true);
}

// Dashed while no file is listed. Since this is read from the model at paint time,
// BatchFilesSection::refresh() has to repaint the box whenever the list changes.
bool BatchFilesBox::isDashed() const { return window_.model().inputs().isEmpty(); }

void BatchFilesBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A stroke is centred on its path, so the outline is drawn in by half the pen's width to stay
  // inside the widget: 0.5 for the normal edge, 1 for the thicker one of a drop target. At width 2
  // the dash pattern below becomes 3 and 2, which is still 6 and 4 on screen.
  const qreal width = dropTargeted_ ? 2 : 1;
  const QRectF bounds = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
  QPainterPath path;
  path.addRoundedRect(bounds, 11, 11);
  painter.fillPath(path, TYColor::color(ColorToken::surface));
  QPen pen(TYColor::color(dropTargeted_ ? ColorToken::primary : ColorToken::border), width);
  // Dashes of 6 and gaps of 4, in units of the pen's width.
  if (isDashed()) pen.setDashPattern({6 / width, 4 / width});
  painter.setPen(pen);
  painter.drawPath(path);
}

void BatchFilesBox::dragEnterEvent(QDragEnterEvent* event) {
  // A drag that is not accepted here brings no move or drop events, so one without local files
  // gets neither the highlight nor a drop.
  if (!isLocalFileDrag(event->mimeData())) return;
  event->acceptProposedAction();
  dropTargeted_ = true;
  update();
}

void BatchFilesBox::dragMoveEvent(QDragMoveEvent* event) {
  if (isLocalFileDrag(event->mimeData())) event->acceptProposedAction();
}

void BatchFilesBox::dragLeaveEvent(QDragLeaveEvent*) {
  dropTargeted_ = false;
  update();
}

void BatchFilesBox::dropEvent(QDropEvent* event) {
  // A drop ends the drag without a leave event, so the highlight is cleared here too, and before
  // the check that may return early.
  dropTargeted_ = false;
  update();
  if (!isLocalFileDrag(event->mimeData())) return;
  // In the order the files were dropped: that is the order they will be processed in.
  QStringList paths;
  // A drag counts as soon as one of its URLs is local, so the others still have to be left out
  // here: two files and a web link give two paths.
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << platform::pathFromUrl(url);
  event->acceptProposedAction();
  window_.addFiles(paths);
}

// ---- files section ----

// One listed file: a rule above it (hidden on the first row), its name and its remove button.
class BatchFilesSection::FileRow : public QWidget {
 public:
  // The parameter hides the member of the same name in this body; both hold the same path.
  FileRow(const QString& path, QWidget* parent) : QWidget(parent), path(path) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    rule = new Divider(12);
    column->addWidget(rule);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(12, 7, 12, 7);
    line->setSpacing(8);
    line->addWidget(
        new SymbolView(QStringLiteral("doc.text"), symbolPixels(11), ColorToken::textMuted));
    // The row shows the file name alone, so two files from different folders can read the same.
    // The full path in `path` is what tells them apart.
    name = new ElidedLabel(platform::displayPath(QFileInfo(path).fileName()), TYFont::system(12),
                           ColorToken::textDefault);
    line->addWidget(name, 1);
    line->addSpacing(8);
    remove = new SymbolButton(QStringLiteral("xmark.circle.fill"), symbolPixels(11), 24,
                              ColorToken::textSubtle);
    remove->setToolTip(L("Quitar"));
    remove->setAccessibleName(L("Quitar"));
    // The remove buttons all carry the same name; the description tells a screen reader which file
    // this one belongs to.
    remove->setAccessibleDescription(name->text());
    line->addWidget(remove);
    column->addLayout(line);
  }

  // The row's key in rowsByPath_ and what refresh() compares with the model's inputs, so it has to
  // stay the exact string the model holds.
  const QString path;
  Divider* rule;
  ElidedLabel* name;
  QAbstractButton* remove;
};

BatchFilesSection::BatchFilesSection(BatchWindow& window, QWidget* parent)
    : QWidget(parent), window_(window) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* header = new QHBoxLayout;
  header->addWidget(makeSectionTitle(L("batch.step2")));
  header->addStretch(1);
  clear_ = new FormTextButton(L("batch.clear"), ColorToken::textMuted, QFont::Normal);
  clear_->setFont(TYFont::system(11));
  connect(clear_, &QAbstractButton::clicked, this, [this] { window_.model().clearInputs(); });
  header->addWidget(clear_);
  column->addLayout(header);
  box_ = new BatchFilesBox(window_);
  // Holds one child at a time, content_, which showEmpty() and showList() swap.
  boxColumn_ = new QVBoxLayout(box_);
  boxColumn_->setContentsMargins(0, 0, 0, 0);
  boxColumn_->setSpacing(0);
  column->addWidget(box_);
  connect(&window_.model(), &BatchModel::changed, this, &BatchFilesSection::refresh);
  refresh();
}

// Brings the rows in line with the model's inputs in four steps: note the focus, switch between
// the empty and the listing content if needed, drop, make and reorder rows, and give the focus
// back.
void BatchFilesSection::refresh() {
  const QStringList& inputs = window_.model().inputs();
  clear_->setVisible(!inputs.isEmpty());
  // The model's signal also comes for changes that leave the files alone. shownOnce_ lets the
  // first call through: shown_ starts out empty, so an empty model would otherwise look already
  // shown and the hint would not be built.
  if (shownOnce_ && inputs == shown_) return;
  // Where the focus was in the list, so that it can stay there after a file is removed.
  int focusedRow = -1;
  for (int i = 0; i < rows_.size(); ++i)
    if (rows_[i]->remove->hasFocus()) focusedRow = i;
  // Read before the content is swapped, because showEmpty() and showList() both replace pick_ and
  // the new button starts without the focus.
  const bool focusOnPick = pick_ && pick_->hasFocus();

  const bool wasListing = shownOnce_ && !shown_.isEmpty();
  shownOnce_ = true;
  shown_ = inputs;
  if (inputs.isEmpty()) {
    showEmpty();
  } else {
    // Has to come before any makeRow(), since new rows take content_ as their parent and go into
    // rowsColumn_, and both are made there.
    if (!wasListing) showList();
    // Rows of files still listed are kept; only the rows of files that came or went change.
    const QSet<QString> listed(inputs.begin(), inputs.end());
    for (FileRow* row : std::as_const(rows_)) {
      if (listed.contains(row->path)) continue;
      rowsByPath_.remove(row->path);
      rowsColumn_->removeWidget(row);
      // The row stays a child of content_ until the event loop deletes it, so it is hidden now. It
      // can't be deleted at once: this may be running inside the click of its own remove button.
      row->hide();
      row->deleteLater();
    }
    // Only the list of pointers is emptied. The rows that stay are found again through
    // rowsByPath_, which relies on each path standing once in the inputs.
    rows_.clear();
    for (int i = 0; i < inputs.size(); ++i) {
      FileRow* row = rowsByPath_.value(inputs[i]);
      if (!row) row = makeRow(inputs[i]);
      rows_.append(row);
      // Only a row out of place is moved. With A, B and C listed and B removed, the column already
      // holds A and C, so nothing moves; a new file at the end finds no item there and is
      // inserted.
      QLayoutItem* there = rowsColumn_->itemAt(i);
      if (!there || there->widget() != row) {
        rowsColumn_->removeWidget(row);
        rowsColumn_->insertWidget(i, row);
      }
      // Set again for each row on every pass, because removing the first file makes the second row
      // the first, and it then has to lose its rule.
      row->rule->setVisible(i > 0);
    }
    // A row made now would come after the pick button in the Tab order; the list keeps its own.
    QWidget* previous = rows_.first()->remove;
    for (FileRow* row : std::as_const(rows_).sliced(1)) {
      QWidget::setTabOrder(previous, row->remove);
      previous = row->remove;
    }
    QWidget::setTabOrder(previous, pick_);
    count_->setText(L("batch.fileCount", int(inputs.size())));
  }
  // The outline changes between dashed and solid with the list.
  box_->update();

  if (focusedRow >= 0 && !rows_.isEmpty()) {
    // The focus goes to the row now at the same place, or to the last one: with three rows and the
    // last removed, index 2 becomes 1. Once no row is left, the pick button below takes it.
    rows_[std::min<int>(focusedRow, int(rows_.size()) - 1)]->remove->setFocus(Qt::OtherFocusReason);
  } else if (focusedRow >= 0 || focusOnPick) {
    pick_->setFocus(Qt::OtherFocusReason);
  }
}

void BatchFilesSection::showEmpty() {
  // Deleting content_ takes its rows and labels with it, so every pointer into it is cleared or
  // replaced below. It is deleted later because the click that led here may come from a button
  // inside it.
  if (content_) {
    content_->hide();
    content_->deleteLater();
  }
  rows_.clear();
  rowsByPath_.clear();
  rowsColumn_ = nullptr;
  count_ = nullptr;

  content_ = new QWidget;
  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(12, 26, 12, 26);
  column->setSpacing(8);
  column->addWidget(
      new SymbolView(QStringLiteral("doc.on.doc"), symbolPixels(22), ColorToken::textSubtle), 0,
      Qt::AlignHCenter);
  QLabel* hint = makeLabel(L("batch.dropHint"), TYFont::system(12), ColorToken::textMuted);
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignCenter);
  column->addWidget(hint);
  pick_ = new SecondaryButton(L("batch.pickFiles"));
  column->addWidget(pick_, 0, Qt::AlignHCenter);
  connect(pick_, &QAbstractButton::clicked, this, [this] { window_.model().pickInputs(); });
  boxColumn_->addWidget(content_);
}

void BatchFilesSection::showList() {
  if (content_) {
    content_->hide();
    content_->deleteLater();
  }
  // rows_ and rowsByPath_ need no clearing here: refresh() calls this only on its first pass or
  // after showEmpty(), and both are empty then. The count's text is set by refresh() once the rows
  // are in place.
  content_ = new QWidget;
  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  rowsColumn_ = new QVBoxLayout;
  rowsColumn_->setContentsMargins(0, 0, 0, 0);
  rowsColumn_->setSpacing(0);
  column->addLayout(rowsColumn_);
  column->addWidget(new Divider);
  auto* footer = new QHBoxLayout;
  footer->setContentsMargins(10, 10, 10, 10);
  pick_ = new FormTextButton(L("batch.pickFiles"));
  footer->addWidget(pick_);
  footer->addStretch(1);
  count_ = makeLabel(QString(), TYFont::system(11, QFont::Normal, TYFont::Design::tabular),
                     ColorToken::textMuted);
  footer->addWidget(count_);
  column->addLayout(footer);
  connect(pick_, &QAbstractButton::clicked, this, [this] { window_.model().pickInputs(); });
  boxColumn_->addWidget(content_);
}

BatchFilesSection::FileRow* BatchFilesSection::makeRow(const QString& path) {
  auto* row = new FileRow(path, content_);
  // The click captures the path, not the row or its index, so it stays right when other rows come
  // and go. The row itself goes away in the refresh() that follows.
  connect(row->remove, &QAbstractButton::clicked, this,
          [this, path] { window_.model().removeInput(path); });
  rowsByPath_.insert(path, row);
  return row;
}

QStringList BatchFilesSection::shownNames() const {
  QStringList names;
  for (const FileRow* row : rows_) names << row->name->text();
  return names;
}

QList<QAbstractButton*> BatchFilesSection::removeButtons() const {
  QList<QAbstractButton*> buttons;
  for (const FileRow* row : rows_) buttons << row->remove;
  return buttons;
}

// Null for a path that is not listed.
QWidget* BatchFilesSection::rowOf(const QString& path) const { return rowsByPath_.value(path); }

// ---- destination section ----

BatchDestinationSection::BatchDestinationSection(BatchWindow& window, QWidget* parent)
    : QWidget(parent), window_(window) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(makeSectionTitle(L("batch.step3")));
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  choose_ = new SecondaryButton(L("batch.chooseFolderButton"));
  connect(choose_, &QAbstractButton::clicked, this,
          [this] { window_.model().pickOutputDirectory(); });
  row->addWidget(choose_);
  folder_ = new ElidedLabel({}, TYFont::system(11, QFont::Normal, TYFont::Design::tabular),
                            ColorToken::textMuted);
  // The button keeps its own width, with or without a folder beside it.
  row->addWidget(folder_, 10);
  // With the folder label hidden this stretch takes all the spare width and keeps the button at
  // the leading side; with it shown, the label has ten parts to this one.
  row->addStretch(1);
  column->addLayout(row);
  column->addWidget(makeHint(L("batch.safetyNote")));
  connect(&window_.model(), &BatchModel::changed, this, &BatchDestinationSection::refresh);
  refresh();
}

void BatchDestinationSection::refresh() {
  const std::optional<QString>& folder = window_.model().outputDirectory();
  folder_->setVisible(folder.has_value());
  // Only the last part of the path is shown: "/work/out" reads "out".
  folder_->setText(folder ? platform::displayPath(QFileInfo(*folder).fileName()) : QString());
}

// ---- progress section ----

BatchProgressSection::BatchProgressSection(BatchWindow& window, QWidget* parent)
    : QWidget(parent), window_(window) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);

  // Three blocks are stacked here and refresh() decides which of them show: the running line, the
  // summary and the failures.
  running_ = new QWidget;
  auto* runningColumn = new QVBoxLayout(running_);
  runningColumn->setContentsMargins(0, 0, 0, 0);
  runningColumn->setSpacing(6);
  bar_ = new ProgressLine;
  runningColumn->addWidget(bar_);
  auto* line = new QHBoxLayout;
  const QFont mono = TYFont::system(11, QFont::Normal, TYFont::Design::tabular);
  current_ = new ElidedLabel({}, mono, ColorToken::textMuted);
  count_ = makeLabel({}, mono, ColorToken::textMuted);
  line->addWidget(current_, 1);
  line->addWidget(count_);
  runningColumn->addLayout(line);
  column->addWidget(running_);

  summary_ = new QWidget;
  auto* summaryRow = new QHBoxLayout(summary_);
  summaryRow->setContentsMargins(0, 0, 0, 0);
  summaryRow->setSpacing(8);
  summarySymbol_ = new SymbolView(QStringLiteral("checkmark.circle.fill"), symbolPixels(12),
                                  ColorToken::successFg);
  summaryText_ = makeLabel({}, TYFont::system(12, QFont::Medium), ColorToken::textDefault);
  summaryText_->setWordWrap(true);
  reveal_ = new FormTextButton(L("batch.revealInFinder"));
  connect(reveal_, &QAbstractButton::clicked, this, &BatchProgressSection::reveal);
  summaryRow->addWidget(summarySymbol_);
  summaryRow->addWidget(summaryText_, 1);
  summaryRow->addWidget(reveal_);
  column->addWidget(summary_);

  failures_ = new RoundedBox({ColorToken::surface2, std::nullopt, 11});
  failureColumn_ = new QVBoxLayout(failures_);
  failureColumn_->setContentsMargins(10, 10, 10, 10);
  failureColumn_->setSpacing(4);
  column->addWidget(failures_);

  connect(&window_.model().runner(), &BatchRunner::changed, this, &BatchProgressSection::refresh);
  // The runner's signal covers the run itself; the model's is needed too because the reveal button
  // depends on the output folder.
  connect(&window_.model(), &BatchModel::changed, this, &BatchProgressSection::refresh);
  refresh();
}

void BatchProgressSection::refresh() {
  const BatchRunner& runner = window_.model().runner();
  const QList<BatchItemResult>& results = runner.results();
  const bool running = runner.isRunning();
  // The section takes no room until a run has begun or left results.
  setVisible(running || !results.isEmpty());

  running_->setVisible(running);
  if (running) {
    bar_->setValue(int(std::lround(runner.fraction() * bar_->maximum())));
    bar_->setAccessibleName(L("batch.progressCount", runner.processedCount(), runner.totalCount()));
    current_->setText(runner.currentFileName().value_or(QString()));
    count_->setText(L("batch.progressCount", runner.processedCount(), runner.totalCount()));
  }

  const int succeeded = runner.succeededCount();
  // Every result that is not a success counts as failed; files without a result are counted apart.
  // With 5 files, 3 results and 2 successes, 1 failed and 2 were not reached.
  const int failed = int(results.size()) - succeeded;
  const bool finished = !running && !results.isEmpty();
  summary_->setVisible(finished);
  if (finished) {
    // A cancelled run is no success, though nothing failed: it names the files it never reached.
    const int notReached = std::max(0, runner.totalCount() - int(results.size()));
    // A failure outranks a cancelled run in the choice of symbol; the text below still names the
    // files not reached.
    if (failed > 0) {
      summarySymbol_->setSymbol(QStringLiteral("exclamationmark.triangle.fill"));
      summarySymbol_->setTint(ColorToken::dangerFg);
    } else if (notReached > 0) {
      summarySymbol_->setSymbol(QStringLiteral("xmark.circle"));
      summarySymbol_->setTint(ColorToken::textMuted);
    } else {
      summarySymbol_->setSymbol(QStringLiteral("checkmark.circle.fill"));
      summarySymbol_->setTint(ColorToken::successFg);
    }
    QString text = L("batch.done", succeeded, failed);
    if (notReached > 0) text += QStringLiteral(" · ") + L("batch.notReached", notReached);
    summaryText_->setText(text);
    reveal_->setVisible(window_.model().outputDirectory().has_value());
    if (announced_ != text) {
      announced_ = text;
      platform::Announcer::announce(text, false);
    }
  } else {
    // Forgotten while a run goes on, so that a second run ending in the same words is announced
    // again.
    announced_.clear();
  }

  QList<QPair<QString, QString>> failures;
  for (const BatchItemResult& result : results)
    if (!result.output)
      failures.append({platform::displayPath(QFileInfo(result.input).fileName()),
                       result.errorMessage.value_or(QString())});
  failures_->setVisible(!failures.isEmpty());
  // Most progress signals add no failure, and the rows are then left as they are. Failures also
  // appear here while the run is still going.
  if (failures == failureRows_) return;
  failureRows_ = failures;
  // takeAt() hands over the item, which has to be deleted together with its widget. These rows
  // hold just labels and no button whose click could be running, so they can go at once.
  while (QLayoutItem* item = failureColumn_->takeAt(0)) {
    delete item->widget();
    delete item->layout();
    delete item;
  }
  for (const auto& [name, message] : failures) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    // A long name gives up its middle so that the reason and the buttons stay in the window.
    auto* file = new MiddleElidedLabel(TYFont::system(11, QFont::Normal, TYFont::Design::tabular),
                                       ColorToken::textDefault);
    file->setFullText(name);
    QLabel* why = makeLabel(message, TYFont::system(11), ColorToken::dangerFg);
    // The message is shown as it is, with no part of it read as markup.
    why->setTextFormat(Qt::PlainText);
    why->setWordWrap(true);
    row->addWidget(file, 2, Qt::AlignTop);
    row->addWidget(why, 3, Qt::AlignTop);
    // A widget around each row lets the clearing loop above remove the row with its labels in one
    // delete; a bare layout would leave the labels behind.
    auto* holder = new QWidget;
    holder->setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    failureColumn_->addWidget(holder);
  }
}

QList<QPair<QString, QString>> BatchProgressSection::shownFailures() const { return failureRows_; }

void BatchProgressSection::reveal() {
  const std::optional<QString>& folder = window_.model().outputDirectory();
  // The button is hidden without a folder, but this also holds if the folder has gone since the
  // last refresh().
  if (!folder) return;
  QStringList outputs;
  for (const BatchItemResult& result : window_.model().runner().results())
    if (result.output) outputs << *result.output;
  // With every file failed the folder itself is shown.
  platform::Desktop::showItems(outputs.isEmpty() ? QStringList{*folder} : outputs);
}

}  // namespace tessary

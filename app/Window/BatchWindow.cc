/*
 * Lays out the batch window, keeps its footer in step with the batch model, and turns button
 * presses, Return and prompts into calls on the model and the preset store. The window object
 * holds the references and the actions, while the nested Content widget holds the visible pieces
 * and is built anew by rebuild() at construction and on each language change. Changes flow one
 * way: actions alter the model or its runner, their changed signals reach refreshFooter(), and
 * that sets the buttons again from the model's state. Nothing about the batch is therefore kept in
 * the widgets, and only the selected tab is carried from one Content to the next.
 */
#include "Window/BatchWindow.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "AppPreferences.h"
#include "Batch/BatchModel.h"
#include "Batch/BatchPreset.h"
#include "Localization/L10n.h"
#include "Platform/Alerts.h"
#include "Tools/FormPieces.h"
#include "Tools/ToolChrome.h"
#include "Window/BatchSections.h"
#include "Window/Scenes.h"
#include "Window/WindowContent.h"
#include "pdfcore.h"

namespace tessary {

namespace {

// Holds the one factory shared by all windows. A function-local static is built on first use, so
// installing a factory works at any point of startup, and the returned reference lets the setter
// assign through it.
BatchWindow::WatchedPaneFactory& watchedPaneFactory() {
  static BatchWindow::WatchedPaneFactory factory;
  return factory;
}

QPushButton* makeFooterButton(const QString& title) {
  auto* button = new SecondaryButton(title, 13);
  button->setMinimumHeight(32);
  return button;
}

}  // namespace

// ---- the content ----

class BatchWindow::Content : public QWidget {
 public:
  // Takes the window rather than a parent widget; rebuild() puts the finished content into the
  // window afterwards.
  explicit Content(BatchWindow& window);

  BatchPresetBar* presetBar;
  BatchStepsSection* steps;
  BatchFilesSection* files;
  BatchDestinationSection* destination;
  BatchProgressSection* progress;
  // Stays null when no watched pane was made, so users of it must check first.
  SegmentedChoice* tabChoice = nullptr;
  QStackedWidget* tabs;
  QPushButton* close;
  QPushButton* cancel;
  PrimaryActionButton* run;
};

// While this runs, the window's content_ still points to the previous content, or to nothing on
// the first build. Code called from here may use the window's model, presets and page presets, but
// not its accessors for the pieces.
BatchWindow::Content::Content(BatchWindow& window) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  // The header: the window's icon, title and subtitle.
  auto* header = new QWidget;
  auto* headerRow = new QHBoxLayout(header);
  headerRow->setContentsMargins(20, 14, 20, 14);
  headerRow->setSpacing(12);
  // The colour is handed on as a function, not a value, and the disc's fill derives from the same
  // function at 15% opacity, so the two cannot drift apart.
  auto organize = [] { return TYColor::color(ColorToken::catOrganize); };
  headerRow->addWidget(new IconDisc(
      QStringLiteral("square.stack.3d.down.right"), 34, symbolPixels(14),
      [organize] {
        QColor fill = organize();
        fill.setAlphaF(0.15);
        return fill;
      },
      organize));
  auto* titles = new QVBoxLayout;
  titles->setSpacing(2);
  titles->addWidget(new HeadingLabel(L("batch.title"), TYFont::display(17, QFont::Bold),
                                     ColorToken::textDefault));
  QLabel* subtitle = makeLabel(L("batch.subtitle"), TYFont::system(11), ColorToken::textMuted);
  subtitle->setWordWrap(true);
  titles->addWidget(subtitle);
  headerRow->addLayout(titles, 1);
  column->addWidget(header);
  column->addWidget(new Divider);

  // The batch tab: the sections in the order the user fills them in.
  auto* batchTab = new QWidget;
  auto* tabColumn = new QVBoxLayout(batchTab);
  tabColumn->setContentsMargins(20, 20, 20, 20);
  tabColumn->setSpacing(18);
  presetBar = new BatchPresetBar(window);
  steps = new BatchStepsSection(window);
  files = new BatchFilesSection(window);
  destination = new BatchDestinationSection(window);
  progress = new BatchProgressSection(window);
  for (QWidget* section :
       std::initializer_list<QWidget*>{presetBar, steps, files, destination, progress})
    tabColumn->addWidget(section);
  tabColumn->addStretch(1);
  QScrollArea* scroll = verticalScroller(batchTab);

  tabs = new QStackedWidget;
  // The batch page must be added first: stack indexes double as segment indexes, 0 for the batch
  // and 1 for the watched pane.
  tabs->addWidget(scroll);
  // A run that starts brings its progress into view, below however long a list of files.
  connect(&window.model().runner(), &BatchRunner::changed, scroll,
          [scroll, section = progress, wasRunning = window.model().runner().isRunning(),
           &window]() mutable {
            // The signal also arrives for changes within a run, so only the step from not running
            // to running scrolls; otherwise the user would be pulled back down at every update.
            // The remembered state starts from the runner's present one, so content rebuilt in the
            // middle of a run does not jump.
            const bool running = window.model().runner().isRunning();
            if (running && !wasRunning) {
              // Queued so that the other receivers of this signal finish first and the section can
              // take its new size before it is scrolled to. With the scroller as context, the call
              // is dropped if the scroller is destroyed in between.
              QMetaObject::invokeMethod(
                  scroll, [scroll, section] { scroll->ensureWidgetVisible(section); },
                  Qt::QueuedConnection);
            }
            wasRunning = running;
          });
  // The factory is called for each new content, so it has to return a fresh widget every time: the
  // stack takes ownership of it. No factory, or a null result, leaves the batch page alone with no
  // tab row.
  if (QWidget* pane = watchedPaneFactory() ? watchedPaneFactory()() : nullptr) {
    tabs->addWidget(pane);
    tabChoice = new SegmentedChoice({L("batch.tabRun"), L("batch.tabWatched")});
    tabChoice->setObjectName(QStringLiteral("batchTabs"));
    tabChoice->setSelected(0);
    // Heard apart from the Run button below: the tab is the batch itself.
    tabChoice->segment(0)->setAccessibleName(L("batch.title"));
    // Equal segments, each wide enough for the longer label.
    tabChoice->setMinimumWidth(std::max(320, tabChoice->sizeHint().width()));
    connect(tabChoice, &SegmentedChoice::chosen, this, [this](int index) {
      tabChoice->setSelected(index);
      tabs->setCurrentIndex(index);
    });
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(20, 8, 20, 0);
    tabRow->addStretch(1);
    tabRow->addWidget(tabChoice);
    tabRow->addStretch(1);
    column->addLayout(tabRow);
  }
  column->addWidget(tabs, 1);
  column->addWidget(new Divider);

  // The footer, the same under both tabs.
  auto* footer = new QHBoxLayout;
  footer->setContentsMargins(20, 14, 20, 14);
  footer->setSpacing(10);
  close = makeFooterButton(L("Cerrar"));
  // The receiver is the window, not this content, so closing goes through the window's own close
  // handling. A run is not cancelled here.
  connect(close, &QAbstractButton::clicked, &window, &QWidget::close);
  cancel = makeFooterButton(L("Cancelar"));
  connect(cancel, &QAbstractButton::clicked, &window,
          [&window] { window.model().runner().cancel(); });
  // It never shows a spinner: the progress section tells how the run goes.
  run = new PrimaryActionButton(window.runButtonTitle(), window.runButtonTitle());
  run->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  connect(run, &QAbstractButton::clicked, &window, &BatchWindow::runPressed);
  footer->addWidget(close);
  footer->addStretch(1);
  footer->addWidget(cancel);
  footer->addWidget(run);
  column->addLayout(footer);
}

// ---- the window ----

void BatchWindow::registerScene() {
  Scenes::registerWindow<BatchWindow>(QString::fromLatin1(sceneId),
                                      QSize(defaultWidth, defaultHeight));
}

void BatchWindow::setWatchedPaneFactory(WatchedPaneFactory factory) {
  // Takes effect at the next build of a content; a window already open keeps its tabs until then.
  watchedPaneFactory() = std::move(factory);
}

BatchWindow::BatchWindow(QWidget* parent)
    : BatchWindow(BatchModel::shared(), PresetStore::shared(), parent) {}

// Both references are kept for the window's whole life, so the model and the store must outlive
// it. Page presets are loaded before the first rebuild() because the sections made there receive
// the window and can ask it for them.
BatchWindow::BatchWindow(BatchModel& model, PresetStore& presets, QWidget* parent)
    : QWidget(parent), model_(model), presets_(presets) {
  setObjectName(QStringLiteral("batchWindow"));
  makeStandaloneWindow(this);
  setMinimumSize(620, 600);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  loadPagePresets();
  rebuild();
  connect(&L10n::shared(), &L10n::languageChanged, this, &BatchWindow::rebuild);
  connect(&model_, &BatchModel::changed, this, &BatchWindow::refreshFooter);
  connect(&model_.runner(), &BatchRunner::changed, this, &BatchWindow::refreshFooter);
}

BatchWindow::~BatchWindow() = default;

void BatchWindow::loadPagePresets() {
  // A small fixed list: read each time a window opens, empty when the engine cannot give it.
  pagePresets_.clear();
  try {
    // fromRawData() does not copy, so the engine's bytes must stay alive until the parse on the
    // next lines is done; the local variable sees to that.
    const EngineBytes bytes = PdfCoreBridge::consume(pdfcore_page_presets());
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(
        reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    if (!document.isArray()) return;
    QList<PdfCoreBridge::PagePreset> presets;
    for (const QJsonValue& value : document.array()) {
      const QJsonObject object = value.toObject();
      // One malformed entry rejects the whole list. Entries gather in a local list that is
      // assigned only after the loop, so with three entries and no width in the third,
      // pagePresets_ stays empty rather than holding two.
      if (!object.value("id").isString() || !object.value("width").isDouble() ||
          !object.value("height").isDouble())
        return;
      presets.append({object.value("id").toString(), object.value("width").toDouble(),
                      object.value("height").toDouble()});
    }
    pagePresets_ = presets;
  } catch (...) {
    pagePresets_.clear();
  }
}

void BatchWindow::rebuild() {
  setWindowTitle(L("batch.title"));
  setLayoutDirection(AppPreferences::shared().effectiveLayoutDirection());
  // Read before content_ is replaced below, since the old stack is the only place that knows the
  // current tab.
  const int tab = content_ ? content_->tabs->currentIndex() : 0;
  content_ = new Content(*this);
  // The pane may not have been made this time. If tab 1 was open and the factory now gives
  // nothing, tabChoice is null and the window falls back to page 0.
  if (content_->tabChoice && tab < content_->tabs->count()) {
    content_->tabChoice->setSelected(tab);
    content_->tabs->setCurrentIndex(tab);
  }
  replaceWindowContent(this, content_);
  // New buttons know nothing of the model's state, and no signal is due, so the footer is set by
  // hand.
  refreshFooter();
}

QString BatchWindow::runButtonTitle() const {
  // With 3 inputs the title carries the number 3; with none it is the plain one, never a count of
  // zero.
  const qsizetype count = model_.inputs().size();
  return count > 0 ? L("batch.runCount", int(count)) : L("batch.run");
}

void BatchWindow::refreshFooter() {
  Content* c = content_;
  // content_ is a guarded pointer that turns null once the content is destroyed, so a late signal
  // from the model does no harm.
  if (!c) return;
  c->cancel->setVisible(model_.runner().isRunning());
  c->run->setTitle(runButtonTitle());
  c->run->setDisabledByCaller(!model_.canRun());
}

void BatchWindow::runPressed() {
  // Checked here as well as on the button, because this method is public and can be called without
  // a click.
  if (!model_.canRun()) return;
  if (!model_.requiresPassword()) {
    startRun(QString());
    return;
  }
  platform::Alert alert;
  alert.message = L("batch.passwordTitle");
  alert.informativeText = L("batch.passwordBody");
  alert.buttons = {L("batch.run"), L("Cancelar")};
  platform::AlertField field;
  field.secure = true;
  field.placeholder = L("batch.passwordPlaceholder");
  field.requiresText = true;
  alert.field = field;
  // Blocks until the prompt is answered. Button numbers follow the order of alert.buttons, so 0 is
  // run and 1 is cancel, which leaves the model untouched.
  platform::AlertAnswer answer = platform::Alerts::run(alert);
  // Any non-empty text is a password; the prompt's run button waits for one.
  if (answer.button == 0 && !answer.text.isEmpty()) startRun(answer.text);
  answer.text.fill(QChar(0));
}

void BatchWindow::startRun(const QString& password) {
  // Must come before run(), which takes no password itself. It is called for every run, also with
  // an empty text.
  model_.setRunPassword(password);
  model_.run();
}

void BatchWindow::saveCurrentPressed() {
  // The proposal starts from the current preset's name, then from the title of the first step.
  // With neither, an empty base goes to availableName().
  QString base = model_.presetName();
  if (base.isEmpty() && !model_.steps().isEmpty())
    base = BatchTools::title(model_.steps().first().tool);
  platform::Alert alert;
  alert.message = L("preset.nameTitle");
  alert.informativeText = L("preset.nameBody");
  alert.buttons = {L("Guardar"), L("Cancelar")};
  platform::AlertField field;
  field.placeholder = L("preset.namePlaceholder");
  field.initialText = presets_.availableName(base);
  field.size = {300, 24};
  alert.field = field;
  const platform::AlertAnswer answer = platform::Alerts::run(alert);
  if (answer.button != 0) return;
  // The typed name is trimmed and made unique again; saving always adds a preset.
  const QString name = presets_.availableName(answer.text);
  presets_.save(model_.currentPreset(name));
  // The model now bears the saved name, so the next save starts its proposal from it.
  model_.setPresetName(name);
}

void BatchWindow::confirmDeletion(const BatchPreset& preset) {
  platform::Alert alert;
  alert.style = platform::Alert::Style::warning;
  alert.message = L("preset.delete.confirmTitle", preset.name);
  alert.informativeText = L("preset.delete.confirmMessage");
  alert.buttons = {L("preset.delete", preset.name), L("Cancelar")};
  // Index 1 is the cancel button, so confirming the prompt by its default deletes nothing.
  alert.defaultButton = 1;
  if (platform::Alerts::run(alert).button == 0) presets_.remove(preset);
}

void BatchWindow::addFiles(const QStringList& paths) { model_.addInputs(paths); }

void BatchWindow::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier) {
    if (model_.canRun()) runPressed();
    // Accepted even when nothing can run, so the key press does not travel on to a parent widget.
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// These accessors read content_ without a check, so they need a built content. Fetch the pointers
// again after a language change instead of keeping them.
BatchPresetBar* BatchWindow::presetBar() const { return content_->presetBar; }
BatchStepsSection* BatchWindow::stepsSection() const { return content_->steps; }
BatchFilesSection* BatchWindow::filesSection() const { return content_->files; }
BatchDestinationSection* BatchWindow::destinationSection() const { return content_->destination; }
BatchProgressSection* BatchWindow::progressSection() const { return content_->progress; }
SegmentedChoice* BatchWindow::tabChoice() const { return content_->tabChoice; }
QStackedWidget* BatchWindow::tabs() const { return content_->tabs; }
QPushButton* BatchWindow::closeButton() const { return content_->close; }
QPushButton* BatchWindow::cancelButton() const { return content_->cancel; }
PrimaryActionButton* BatchWindow::runButton() const { return content_->run; }

void BatchWindow::paintEvent(QPaintEvent*) {
  // The colour is looked up at each paint, so a changed theme shows at the next repaint with
  // nothing stored here.
  QPainter(this).fillRect(rect(), TYColor::color(ColorToken::pageBackground));
}

}  // namespace tessary

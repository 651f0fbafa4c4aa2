// The preset row and the chain of steps of the batch window.
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include "Batch/BatchModel.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Theme.h"
#include "Tools/FormPieces.h"
#include "Tools/Forms/PaperSizePicker.h"
#include "Window/BatchSections.h"
#include "Window/BatchWindow.h"
#include "Window/WindowContent.h"

namespace tessary {

namespace {

// The step number's column: 54 wide, or as wide as the language's longest number needs.
int numberColumnWidth() {
  // The label of the highest step number is measured, plus 6 of space. One that measures 40 gives
  // 46 and so the minimum of 54; one that measures 60 gives 66. The step's options are indented by
  // the same width.
  const QFontMetrics metrics(TYFont::system(11, QFont::Normal, TYFont::Design::tabular));
  return std::max(54,
                  metrics.horizontalAdvance(L("batch.stepNumber", BatchModel::maximumSteps)) + 6);
}
// The segments are made in this order and report their index, so the position is the link between
// control and value: segment 1 is 180. The same holds for the layouts below, where segment 2 is 6.
constexpr int rotationAngles[] = {90, 180, 270};
constexpr uint32_t nUpLayouts[] = {2, 4, 6, 9};

// A menu entry shows `&` itself rather than marking a shortcut letter.
QString menuText(QString text) { return text.replace('&', QLatin1String("&&")); }

QLabel* makeRedNote(const QString& text) {
  QLabel* note = makeLabel(text, TYFont::system(11), ColorToken::dangerFg);
  note->setWordWrap(true);
  return note;
}

// The preset menu's button: the symbol and the text, tinted as a link.
class PresetMenuButton : public QToolButton {
 public:
  PresetMenuButton() {
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
    setFont(TYFont::system(12, QFont::DemiBold));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMaximumWidth(220);
    tintText(this, ColorToken::primaryInk);
    // The icon is drawn in a fixed colour, so it doesn't follow the palette by itself;
    // changeEvent() makes it again when the palette changes.
    tint();
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::PaletteChange) tint();
    QToolButton::changeEvent(event);
  }

 private:
  void tint() {
    setIcon(TYIcon::icon(QStringLiteral("slider.horizontal.3"),
                         TYColor::color(ColorToken::primaryInk)));
  }
};

}  // namespace

QLabel* makeSectionTitle(const QString& text) {
  // The locale's own rules do the upper-casing, which matters for languages such as Turkish, where
  // i becomes İ. The accessible name keeps the text as it was written.
  auto* title = new HeadingLabel(L10n::shared().locale().toUpper(text),
                                 TYFont::system(11, QFont::Bold), ColorToken::textMuted);
  title->setAccessibleName(text);
  return title;
}

// ---- warning box ----

BatchWarningBox::BatchWarningBox(const QString& text, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 10, 10, 10);
  row->setSpacing(8);
  row->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), symbolPixels(11),
                                ColorToken::dangerFg),
                 0, Qt::AlignTop);
  text_ = makeRedNote(text);
  row->addWidget(text_, 1);
}

QString BatchWarningBox::text() const { return text_->text(); }

void BatchWarningBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Fill and edge share one colour and differ only in opacity, 8 and 35 percent, so the box
  // follows the theme through a single token.
  QColor fill = TYColor::color(ColorToken::dangerFg);
  QColor stroke = fill;
  fill.setAlphaF(0.08);
  stroke.setAlphaF(0.35);
  // Where more contrast is asked for, the warning's own colour in full marks its edge.
  if (Theme::strongEdge(palette())) stroke.setAlphaF(1);
  fillRounded(painter, QRectF(rect()), 11, fill, stroke);
}

// ---- preset row ----

BatchPresetBar::BatchPresetBar(BatchWindow& window, QWidget* parent)
    : QWidget(parent), window_(window) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  menuButton_ = new PresetMenuButton;
  menuButton_->setText(L("preset.menu"));
  menuButton_->setAccessibleName(L("preset.menu"));
  menu_ = new QMenu(menuButton_);
  menuButton_->setMenu(menu_);
  save_ = new FormTextButton(L("preset.saveCurrent"));
  connect(save_, &QAbstractButton::clicked, &window_, &BatchWindow::saveCurrentPressed);
  row->addWidget(menuButton_, 0, Qt::AlignVCenter);
  row->addStretch(1);
  row->addWidget(save_, 0, Qt::AlignVCenter);
  connect(&window_.presets(), &PresetStore::changed, this, &BatchPresetBar::refresh);
  refresh();
}

void BatchPresetBar::refresh() {
  // The menu is rebuilt whole on each change of the store: first an entry to load each preset,
  // then a separator, then an entry to delete each. Presets A and B give A, B, separator, delete
  // A, delete B.
  menu_->clear();
  const QList<BatchPreset>& presets = window_.presets().presets();
  // Without presets the menu would be empty, so its button goes and the save button stays alone.
  menuButton_->setVisible(!presets.isEmpty());
  for (const BatchPreset& preset : presets) {
    const QUuid id = preset.id;
    // Two presets may share a name: each entry finds its own by identifier.
    menu_->addAction(menuText(userText(preset.name)), this, [this, id] {
      // Looked up at the click, not when the menu was built, so the preset is loaded as it is
      // stored now. One that is gone does nothing.
      const std::optional<BatchPreset> chosen = window_.presets().preset(id);
      if (!chosen) return;
      window_.model().setSteps(chosen->steps);
      window_.model().setPresetName(chosen->name);
    });
  }
  if (presets.isEmpty()) return;
  menu_->addSeparator();
  for (const BatchPreset& preset : presets) {
    const QUuid id = preset.id;
    menu_->addAction(menuText(L("preset.delete", preset.name)), this, [this, id] {
      // Nothing is deleted here; the window is asked to confirm first, with the preset as it is
      // stored now.
      if (const std::optional<BatchPreset> chosen = window_.presets().preset(id))
        window_.confirmDeletion(*chosen);
    });
  }
}

// ---- step row ----

BatchStepRow::BatchStepRow(BatchWindow& window, int index, QWidget* parent)
    : QWidget(parent), window_(window), index_(index) {
  // `index` has to be a valid position in the chain. The identifier and tool read here stay fixed
  // for the row's life: a step given another tool gets a new row, through the shape that
  // BatchStepsSection compares.
  const BatchStep& current = window_.model().steps().at(index);
  id_ = current.id;
  tool_ = current.tool;
  const int count = int(window_.model().steps().size());

  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(12, 8, 12, 8);
  column_->setSpacing(6);

  auto* head = new QHBoxLayout;
  head->setSpacing(8);
  QLabel* number =
      makeLabel(L("batch.stepNumber", index + 1), TYFont::system(11), ColorToken::textMuted);
  number->setFont(TYFont::system(11, QFont::Normal, TYFont::Design::tabular));
  number->setFixedWidth(numberColumnWidth());
  head->addWidget(number);

  toolPicker_ = new PickerBox;
  // The object names of this picker and of the three buttons below are what rebuildRows() uses to
  // find the same control in a step's new row, so the two places have to change together.
  toolPicker_->setObjectName(QStringLiteral("tool"));
  takeWheelOnlyWhenFocused(toolPicker_);
  // The entries follow the order of BatchTools::all(), so an entry's index is also the tool's
  // index there; the handler below relies on it.
  for (BatchTool tool : BatchTools::all()) toolPicker_->addItem(BatchTools::title(tool), int(tool));
  toolPicker_->setCurrentIndex(int(BatchTools::all().indexOf(tool_)));
  toolPicker_->setMaximumWidth(260);
  toolPicker_->setAccessibleName(L("batch.stepNumber", index + 1));
  // A screen reader names a list box by its label, and its own name by the value shown.
  number->setBuddy(toolPicker_);
  // activated comes only from the user's choice, not from setCurrentIndex(). The edit changes the
  // chain's shape, so this row is replaced while its own signal is still running, which is why
  // rebuildRows() deletes rows later.
  connect(toolPicker_, &QComboBox::activated, this, [this](int picked) {
    const BatchTool tool = BatchTools::all().at(picked);
    edit([tool](BatchStep& step) { step.tool = tool; });
  });
  head->addWidget(toolPicker_, 1);
  head->addSpacing(8);

  auto makeButton = [this](const char* symbol, int size, ColorToken tint, const char* key,
                           const char* name) {
    auto* button = new SymbolButton(QString::fromLatin1(symbol), symbolPixels(size), 28, tint);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(L(key));
    button->setAccessibleName(L(key));
    return button;
  };
  up_ = makeButton("arrow.up", 10, ColorToken::textMuted, LKey("batch.moveStepUp"), "up");
  down_ = makeButton("arrow.down", 10, ColorToken::textMuted, LKey("batch.moveStepDown"), "down");
  remove_ = makeButton("xmark.circle.fill", 11, ColorToken::textSubtle, LKey("batch.removeStep"),
                       "remove");
  // Set once and still right later, because adding, moving or removing a step changes the shape
  // and makes new rows. Of three steps the first can't go up and the last can't go down; a single
  // step can't be removed.
  up_->setEnabled(index > 0);
  down_->setEnabled(index + 1 < count);
  remove_->setEnabled(count > 1);
  connect(up_, &QAbstractButton::clicked, this, [this] {
    // The step is looked up again at the click, so a button whose step has left the chain does
    // nothing.
    if (const BatchStep* s = step()) window_.model().moveStep(*s, -1);
  });
  connect(down_, &QAbstractButton::clicked, this, [this] {
    if (const BatchStep* s = step()) window_.model().moveStep(*s, 1);
  });
  connect(remove_, &QAbstractButton::clicked, this, [this] {
    if (const BatchStep* s = step()) window_.model().removeStep(*s);
  });
  for (QAbstractButton* button : {up_, down_, remove_}) head->addWidget(button);
  column_->addLayout(head);

  options_ = makeOptions();
  if (options_) {
    // Under the tool picker, past the number column, on the leading side in either direction.
    auto* indent = new QHBoxLayout;
    indent->setContentsMargins(0, 0, 0, 0);
    indent->addSpacing(numberColumnWidth());
    indent->addWidget(options_, 1);
    column_->addLayout(indent);
  }
  // makeOptions() creates the controls without values; this fills them from the step and decides
  // which notes show.
  refresh();
}

// Finds the step by identifier, not by index_, and gives null once it has left the chain. The
// pointer leads into the model's own list, so it is for use at once and not to be kept past a
// change of the chain.
const BatchStep* BatchStepRow::step() const {
  for (const BatchStep& each : window_.model().steps())
    if (each.id == id_) return &each;
  return nullptr;
}

// The way every option reaches the model: the step is copied, `change` alters the copy, and the
// whole copy goes to updateStep(). The model's own step is not touched here, and an edit to a step
// that is gone is dropped.
template <typename Change>
void BatchStepRow::edit(Change change) {
  const BatchStep* current = step();
  if (!current) return;
  BatchStep edited = *current;
  change(edited);
  window_.model().updateStep(edited);
}

QCheckBox* BatchStepRow::addCheck(QVBoxLayout* column, const char* key, bool BatchStep::*field) {
  auto* box = new CheckboxRow(L(key));
  box->setFont(TYFont::system(12));
  // toggled also comes when the code sets the box, not only on a click; refresh() has to block it
  // for that reason.
  connect(box, &QAbstractButton::toggled, this,
          [this, field](bool on) { edit([field, on](BatchStep& step) { step.*field = on; }); });
  column->addWidget(box);
  // The position in this list is what ties a box to its value in refresh(), so the order of the
  // addCheck() calls matters.
  checks_.append(box);
  return box;
}

// Builds the controls for tool_ and sets the matching member pointers; those of other tools stay
// null, which is how refresh() knows what to fill. A tool without options gives null, and the
// constructor then adds no indented line.
QWidget* BatchStepRow::makeOptions() {
  auto* options = new QWidget;
  auto* column = new QVBoxLayout(options);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  // Each note is stored with the condition under which it shows. refresh() tests it against the
  // step's current values, so a note follows the checkboxes without wiring of its own.
  auto addNote = [&](QLabel* note, std::function<bool(const BatchStep&)> shown) {
    column->addWidget(note);
    notes_.append({note, std::move(shown)});
  };
  switch (tool_) {
    case BatchTool::compress:
    case BatchTool::stripMetadata:
    case BatchTool::pageNumbers:
      delete options;
      return nullptr;
    case BatchTool::rotate: {
      QStringList labels;
      // The mark after the degree sign keeps it after the number in right-to-left text.
      for (int angle : rotationAngles)
        labels << L10n::shared().locale().toString(angle) + QStringLiteral("°\u200E");
      rotation_ = new SegmentedChoice(labels);
      rotation_->setAccessibleName(L("Ángulo"));
      rotation_->setMaximumWidth(260);
      connect(rotation_, &SegmentedChoice::chosen, this, [this](int picked) {
        const int angle = rotationAngles[picked];
        edit([angle](BatchStep& step) { step.rotationAngle = angle; });
      });
      column->addWidget(makeCaption(L("Ángulo")));
      column->addWidget(rotation_, 0, Qt::AlignLeading);
      break;
    }
    case BatchTool::watermark:
      watermark_ = new QLineEdit;
      watermark_->setPlaceholderText(L("watermark.defaultText"));
      watermark_->setAccessibleName(L("Texto"));
      watermark_->setMinimumWidth(240);
      watermark_->setMaximumWidth(300);
      // textEdited comes only from the user's typing, so the setText() in refresh() is not sent
      // back to the model as an edit.
      connect(watermark_, &QLineEdit::textEdited, this, [this](const QString& text) {
        edit([text](BatchStep& step) { step.watermarkText = text; });
      });
      column->addWidget(watermark_, 0, Qt::AlignLeading);
      break;
    case BatchTool::protect:
      column->addWidget(makeHint(L("batch.protectNote")));
      addNote(makeRedNote(L("batch.protectLastNote")),
              [this](const BatchStep&) { return index_ < window_.model().steps().size() - 1; });
      break;
    case BatchTool::sanitize:
      addCheck(column, LKey("sanitize.keepAttachments"), &BatchStep::keepAttachments);
      break;
    case BatchTool::removeAnnotations:
      addCheck(column, LKey("batch.removeComments"), &BatchStep::removeComments);
      addCheck(column, LKey("batch.removeMarks"), &BatchStep::removeMarks);
      addCheck(column, LKey("batch.removeStamps"), &BatchStep::removeStamps);
      addCheck(column, LKey("batch.removeLinks"), &BatchStep::removeLinks);
      addNote(makeRedNote(L("removeAnnotations.linksWarning")),
              [](const BatchStep& step) { return step.removeLinks; });
      break;
    case BatchTool::flatten:
      addCheck(column, LKey("batch.flattenForms"), &BatchStep::flattenForms);
      addCheck(column, LKey("batch.flattenAnnotations"), &BatchStep::flattenAnnotations);
      addNote(makeRedNote(L("batch.flattenNothing")),
              [](const BatchStep& step) { return !step.flattenForms && !step.flattenAnnotations; });
      break;
    case BatchTool::nUp: {
      QStringList labels;
      for (uint32_t n : nUpLayouts) labels << L("nUp.layoutOption", qlonglong(n));
      layout_ = new SegmentedChoice(labels);
      layout_->setAccessibleName(L("nUp.layout"));
      connect(layout_, &SegmentedChoice::chosen, this, [this](int picked) {
        const uint32_t n = nUpLayouts[picked];
        edit([n](BatchStep& step) { step.nUpLayout = n; });
      });
      column->addWidget(makeCaption(L("nUp.layout")));
      column->addWidget(layout_, 0, Qt::AlignLeading);
      break;
    }
    case BatchTool::scalePages:
      paper_ = new PaperSizePicker(L("scalePages.target"));
      takeWheelOnlyWhenFocused(paper_);
      // The sizes have to be in the picker before refresh() selects the step's own.
      paper_->setPresets(window_.pagePresets());
      paper_->setMaximumWidth(260);
      connect(paper_, &PaperSizePicker::selectionChanged, this,
              [this](const QString& id) { edit([id](BatchStep& step) { step.pageSize = id; }); });
      column->addWidget(paper_, 0, Qt::AlignLeading);
      addCheck(column, LKey("scalePages.stretch"), &BatchStep::stretch);
      break;
  }
  return options;
}

// Copies the step's values into the controls that exist. The tool picker is left out, because a
// change of tool gives the step a new row.
void BatchStepRow::refresh() {
  const BatchStep* current = step();
  if (!current) return;
  if (rotation_) {
    // A stored angle of 180 selects segment 1. One that isn't offered, such as 0, selects none
    // (-1) instead of showing a wrong choice.
    const int* found =
        std::find(std::begin(rotationAngles), std::end(rotationAngles), current->rotationAngle);
    rotation_->setSelected(
        found == std::end(rotationAngles) ? -1 : int(found - std::begin(rotationAngles)));
  }
  if (layout_) {
    const uint32_t* found =
        std::find(std::begin(nUpLayouts), std::end(nUpLayouts), current->nUpLayout);
    layout_->setSelected(found == std::end(nUpLayouts) ? -1 : int(found - std::begin(nUpLayouts)));
  }
  // Each key typed comes back here through the model. Setting the same text again would send the
  // cursor to the end, so it is set only when it differs.
  if (watermark_ && watermark_->text() != current->watermarkText)
    watermark_->setText(current->watermarkText);
  // Identifiers that differ only in case count as the same size, and the picker is left alone.
  if (paper_ && paper_->selectedId().compare(current->pageSize, Qt::CaseInsensitive) != 0)
    paper_->setSelectedId(current->pageSize);
  // In the order addCheck made them, which is the order of the fields below.
  QList<bool> values;
  switch (tool_) {
    case BatchTool::sanitize:
      values = {current->keepAttachments};
      break;
    case BatchTool::removeAnnotations:
      values = {current->removeComments, current->removeMarks, current->removeStamps,
                current->removeLinks};
      break;
    case BatchTool::flatten:
      values = {current->flattenForms, current->flattenAnnotations};
      break;
    case BatchTool::scalePages:
      values = {current->stretch};
      break;
    default:
      break;
  }
  for (qsizetype i = 0; i < checks_.size() && i < values.size(); ++i) {
    // Without the blocker, setChecked() would send toggled, and with it an edit to the model, in
    // the middle of this refresh, while `current` still points into the model's list.
    const QSignalBlocker quiet(checks_[i]);
    checks_[i]->setChecked(values[i]);
  }
  for (const auto& [note, shown] : notes_) note->setVisible(shown(*current));
}

QStringList BatchStepRow::shownNotes() const {
  QStringList shown;
  // isHidden() tells whether the note itself was hidden. isVisible() would be false for every note
  // as long as the window is not on screen.
  for (const auto& note : notes_)
    if (!note.first->isHidden()) shown << note.first->text();
  return shown;
}

// ---- steps section ----

BatchStepsSection::BatchStepsSection(BatchWindow& window, QWidget* parent)
    : QWidget(parent), window_(window) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(makeSectionTitle(L("batch.stepsTitle")));
  list_ = new RoundedBox({ColorToken::surface, ColorToken::border, 11});
  listColumn_ = new QVBoxLayout(list_);
  listColumn_->setContentsMargins(0, 0, 0, 0);
  listColumn_->setSpacing(0);
  column->addWidget(list_);
  add_ = new FormTextButton(L("batch.addStep"), ColorToken::primary);
  connect(add_, &QAbstractButton::clicked, this, [this] { window_.model().addStep(); });
  auto* addRow = new QHBoxLayout;
  addRow->setSpacing(10);
  addRow->addWidget(add_);
  addRow->addStretch(1);
  column->addLayout(addRow);
  chainNote_ = makeHint(L("batch.chainNote"));
  column->addWidget(chainNote_);
  lossy_ = new BatchWarningBox(L("batch.lossyNote"));
  column->addWidget(lossy_);
  protectLast_ = new BatchWarningBox(L("batch.protectLastNote"));
  column->addWidget(protectLast_);
  connect(&window_.model(), &BatchModel::changed, this, &BatchStepsSection::refresh);
  refresh();
}

void BatchStepsSection::rebuildRows() {
  // The control that had the focus is given it again in the step's new row, so that moving a
  // step by keyboard can go on from the same button.
  QUuid focusedStep;
  QString focusedControl;
  int focusedIndex = -1;
  for (BatchStepRow* row : rows_) {
    QWidget* focus = QApplication::focusWidget();
    // The focus may be on a control deep inside the row, such as an option, so the whole subtree
    // is tested.
    if (focus && row->isAncestorOf(focus)) {
      focusedStep = row->stepId();
      focusedControl = focus->objectName();
      focusedIndex = row->index();
    }
  }
  // The column holds dividers as well as rows; both go, and takeAt() leaves each item to be
  // deleted here.
  while (QLayoutItem* item = listColumn_->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      // The row's own button may be the one being pressed.
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  rows_.clear();
  shape_.clear();
  const QList<BatchStep>& steps = window_.model().steps();
  for (int i = 0; i < steps.size(); ++i) {
    // A divider goes before each row but the first, so three steps have two.
    if (i > 0) listColumn_->addWidget(new Divider(12));
    auto* row = new BatchStepRow(window_, i);
    listColumn_->addWidget(row);
    rows_.append(row);
    // Recorded from the same list as the rows, so that the next refresh() can tell a new chain
    // from new values.
    shape_.append({steps[i].id, steps[i].tool});
  }
  // Rows made now come before the add button, as they are seen above it.
  placeBeforeInTabOrder(QList<QWidget*>(rows_.begin(), rows_.end()), add_);
  // The focus was not in the chain, so it is left where it is.
  if (focusedStep.isNull()) return;
  const bool stepRemoved = std::none_of(
      rows_.begin(), rows_.end(), [&](BatchStepRow* row) { return row->stepId() == focusedStep; });
  // A removed step's row hands the focus to the row that took its place.
  if (stepRemoved && !rows_.isEmpty()) {
    // The row now at the removed one's place, or the last: with three steps and the last removed,
    // index 2 becomes 1.
    BatchStepRow* next = rows_[std::min<int>(focusedIndex, int(rows_.size()) - 1)];
    focusedStep = next->stepId();
    // With a single step left its remove button is off, so its tool picker takes the focus
    // instead.
    if (!next->removeButton()->isEnabled()) focusedControl = QStringLiteral("tool");
  }
  for (BatchStepRow* row : rows_) {
    if (row->stepId() != focusedStep) continue;
    // Found by object name. A step moved up from second to first place finds its up button off, so
    // the focus goes to the down button, and the next press would move it back.
    QWidget* target = row->findChild<QWidget*>(focusedControl);
    // A move button that reached its end hands the focus to its partner.
    if (target && !target->isEnabled() && focusedControl == QLatin1String("up"))
      target = row->downButton();
    else if (target && !target->isEnabled() && focusedControl == QLatin1String("down"))
      target = row->upButton();
    // The last resort is the tool picker, which every row has: for a control that was not found,
    // or when both move buttons are off, as with a single step.
    if (!target || !target->isEnabled()) target = row->toolPicker();
    target->setFocus(Qt::OtherFocusReason);
  }
}

void BatchStepsSection::refresh() {
  const QList<BatchStep>& steps = window_.model().steps();
  // Identifiers and tools in order decide which widgets are needed. If they are unchanged only
  // values differ, and the rows stay, so that typing in the watermark field keeps its focus and
  // cursor. A step added, moved, removed or given another tool rebuilds them all.
  QList<QPair<QUuid, BatchTool>> shape;
  for (const BatchStep& step : steps) shape.append({step.id, step.tool});
  if (shape != shape_) {
    rebuildRows();
  } else {
    for (BatchStepRow* row : rows_) row->refresh();
  }
  // Removing a step elsewhere in the chain may leave the focus on nothing: keep it in the list.
  add_->setEnabled(steps.size() < BatchModel::maximumSteps);
  // The note is about steps working together, so it takes two of them to show it.
  chainNote_->setVisible(steps.size() >= 2);
  lossy_->setVisible(window_.model().hasLossyStep());
  protectLast_->setVisible(window_.model().protectIsNotLast());
}

}  // namespace tessary

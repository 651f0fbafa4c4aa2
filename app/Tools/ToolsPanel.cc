#include "Tools/ToolsPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "Localization/L10n.h"
#include "Platform/Alerts.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"
#include "Tools/ToolRowButton.h"

namespace tessary {
namespace {

constexpr int rowMotionMs = 160;
constexpr int scrollMotionMs = 200;

QLabel* hintLabel(const QString& text, qreal size, ColorToken token, QMargins margins,
                  QWidget* parent) {
  QLabel* label = makeLabel(text, TYFont::system(size), token, parent);
  label->setWordWrap(true);
  label->setContentsMargins(margins);
  return label;
}

// The controls in `form` that Tab reaches, in the order it reaches them.
QList<QWidget*> tabStops(QWidget* form) {
  QList<QWidget*> stops;
  for (QWidget* at = form->nextInFocusChain(); at && at != form; at = at->nextInFocusChain()) {
    if (form->isAncestorOf(at) && (at->focusPolicy() & Qt::TabFocus) && !at->focusProxy())
      stops << at;
  }
  return stops;
}

QWidget* firstFocusable(QWidget* form) {
  for (QWidget* at : tabStops(form)) {
    if (at->isVisibleTo(form) && at->isEnabled()) return at;
  }
  return nullptr;
}

}  // namespace

// ---- one row: its button, its form while open, and a divider ----

class ToolsPanel::Row : public QWidget {
 public:
  Row(ToolID tool, QWidget* parent) : QWidget(parent), tool_(tool) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    button_ = new ToolRowButton(tool, this);
    column_->addWidget(button_);
    column_->addWidget(new Divider(16, this));
  }

  ToolID tool() const { return tool_; }
  ToolRowButton* button() const { return button_; }
  QWidget* form() const { return form_; }
  std::optional<QUuid> formDocument() const { return formDocument_; }

  void showForm(QWidget* form, QUuid document, bool animated) {
    dropForm(false);
    form_ = form;
    formDocument_ = document;
    form->setParent(this);
    column_->insertWidget(1, form);
    // Its controls follow the row in the Tab order, not the rows made before it.
    QWidget* previous = button_;
    for (QWidget* stop : tabStops(form)) {
      QWidget::setTabOrder(previous, stop);
      previous = stop;
    }
    if (animated) fade(form, 0, 1, false);
  }

  // The form goes at once, or fading out when animated; its state goes with it.
  void dropForm(bool animated) {
    QWidget* form = form_;
    form_ = nullptr;
    formDocument_.reset();
    if (!form) return;
    if (!animated) {
      delete form;
      return;
    }
    form->setEnabled(false);
    fade(form, 1, 0, true);
  }

 private:
  static void fade(QWidget* form, qreal from, qreal to, bool deleteAfter) {
    auto* effect = new QGraphicsOpacityEffect(form);
    effect->setOpacity(from);
    form->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", form);
    animation->setDuration(rowMotionMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(animation, &QPropertyAnimation::finished, form, [form, deleteAfter] {
      if (deleteAfter)
        form->deleteLater();
      else
        form->setGraphicsEffect(nullptr);  // text stays crisp once shown
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
  }

  ToolID tool_;
  QVBoxLayout* column_;
  ToolRowButton* button_;
  QPointer<QWidget> form_;
  std::optional<QUuid> formDocument_;
};

// ---- the panel ----

ToolsPanel::ToolsPanel(DocumentModel* doc, ToolsPanelState* panelState, QWidget* parent)
    : QWidget(parent), panelState_(panelState) {
  installToolRowAccessibility();
  setMinimumWidth(minimumPanelWidth);
  setMaximumWidth(maximumPanelWidth);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

  auto* column = new QVBoxLayout(this);
  column->setSpacing(0);
  column->addWidget(makeHeader());
  column->addWidget(new Divider(0, this));
  column->addWidget(makeSearchField());
  column->addWidget(new Divider(0, this));

  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->viewport()->setAutoFillBackground(false);
  // The rows take the focus, not the list around them.
  scroll_->setFocusPolicy(Qt::NoFocus);
  content_ = new QWidget(scroll_);
  content_->setAutoFillBackground(false);
  column_ = new QVBoxLayout(content_);
  scroll_->setWidget(content_);
  column->addWidget(scroll_, 1);

  scrolling_ = new QVariantAnimation(this);
  scrolling_->setDuration(scrollMotionMs);
  scrolling_->setEasingCurve(QEasingCurve::OutCubic);
  connect(scrolling_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { scroll_->verticalScrollBar()->setValue(value.toInt()); });
  // Wherever the keyboard puts the focus in the list (Tab, the arrow keys between rows, a form
  // taking it), the focused control and its ring come into view.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { keepInView(now); });

  if (panelState_) {
    shownTool_ = panelState_->selectedTool();
    connect(panelState_, &ToolsPanelState::changed, this, &ToolsPanel::stateChanged);
  }
  connect(&L10n::shared(), &L10n::languageChanged, this, &ToolsPanel::retranslate);
  rebuildList(true);
  setDocument(doc);
  keepEdgeClear();
}

void ToolsPanel::keepEdgeClear() {
  // The leading pixel is the panel's edge line.
  if (layoutDirection() == Qt::LeftToRight)
    layout()->setContentsMargins(1, 0, 0, 0);
  else
    layout()->setContentsMargins(0, 0, 1, 0);
}

void ToolsPanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange) keepEdgeClear();
}

// Closing the window a panel is destroyed with moves the focus before QObject would disconnect.
ToolsPanel::~ToolsPanel() { disconnect(focusWatch_); }

QWidget* ToolsPanel::makeHeader() {
  auto* header = new QWidget(this);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(8, 4, 8, 4);
  row->setSpacing(0);
  title_ = new HeadingLabel(L("Herramientas"), TYFont::display(16, QFont::Bold),
                            ColorToken::textDefault, header);
  title_->setContentsMargins(8, 0, 0, 0);
  row->addWidget(title_);
  row->addStretch(1);
  hide_ = new SymbolButton(QStringLiteral("sidebar.trailing"), symbolPixels(13), 44,
                           ColorToken::textMuted, header);
  hide_->setObjectName(QStringLiteral("hideToolsPanel"));
  row->addWidget(hide_);
  connect(hide_, &QAbstractButton::clicked, this, [this] {
    // Folding is the window's to show; it reads the same flag.
    if (panelState_) panelState_->setCollapsed(true);
  });
  return header;
}

QWidget* ToolsPanel::makeSearchField() {
  auto* outer = new QWidget(this);
  auto* outerLayout = new QVBoxLayout(outer);
  outerLayout->setContentsMargins(12, 10, 12, 10);
  auto* box = new RoundedBox({ColorToken::surface2, ColorToken::border, 11}, outer);
  outerLayout->addWidget(box);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(10, 7, 10, 7);
  row->setSpacing(8);
  row->addWidget(new SymbolView(QStringLiteral("magnifyingglass"), symbolPixels(12),
                                ColorToken::textMuted, box));
  searchField_ = new QLineEdit(box);
  searchField_->setFrame(false);
  searchField_->setFont(TYFont::system(12));
  searchField_->setObjectName(QStringLiteral("toolSearch"));
  tintText(searchField_, ColorToken::textDefault);
  tintRole(searchField_, QPalette::Base, ColorToken::surface2);
  tintRole(searchField_, QPalette::PlaceholderText, ColorToken::textSubtle);
  searchField_->installEventFilter(this);
  row->addWidget(searchField_, 1);
  clear_ = new SymbolButton(QStringLiteral("xmark.circle.fill"), symbolPixels(12),
                            symbolPixels(12) + 4, ColorToken::textSubtle, box);
  clear_->setObjectName(QStringLiteral("clearToolSearch"));
  clear_->hide();
  row->addWidget(clear_);
  connect(clear_, &QAbstractButton::clicked, searchField_, &QLineEdit::clear);
  connect(searchField_, &QLineEdit::textChanged, this, &ToolsPanel::queryChanged);
  retranslate();
  return outer;
}

void ToolsPanel::retranslate() {
  if (title_) title_->setText(L("Herramientas"));
  if (hide_) {
    hide_->setToolTip(L("Ocultar panel de herramientas"));
    // Heard apart from the toolbar's button that shows and hides the panel.
    hide_->setAccessibleName(L("toolsPanel.close"));
    hide_->setAccessibleDescription(L("tools.togglePanel.hint"));
  }
  if (searchField_) {
    searchField_->setPlaceholderText(L("toolsearch.placeholder"));
    searchField_->setAccessibleName(L("toolsearch.placeholder"));
  }
  if (clear_) {
    clear_->setToolTip(L("Limpiar"));
    clear_->setAccessibleName(L("Limpiar"));
  }
  if (!content_) return;
  // The list keeps its rows; their texts and order follow the language. The open form is made
  // again in the new language, from its initial values, as when its tool is opened.
  rebuildList(false);
  for (auto& [tool, row] : rows_) {
    row->button()->retranslate();
    if (row->form()) row->dropForm(false);
  }
  syncForms();
}

QString ToolsPanel::toolQuery() const { return searchField_->text(); }

void ToolsPanel::queryChanged() {
  const bool searching = !toolQuery().trimmed().isEmpty();
  clear_->setVisible(searching);
  rebuildList(searching != searchMode_);
}

void ToolsPanel::clearList(bool keepRows) {
  while (QLayoutItem* item = column_->takeAt(0)) {
    QWidget* widget = item->widget();
    delete item;
    if (!widget) continue;
    auto row = std::find_if(rows_.begin(), rows_.end(),
                            [widget](const auto& entry) { return entry.second == widget; });
    if (row != rows_.end() && keepRows) continue;
    if (row != rows_.end()) rows_.erase(row);
    if (widget == noResults_) noResults_ = nullptr;
    delete widget;
  }
}

ToolsPanel::Row* ToolsPanel::makeRow(ToolID tool) {
  auto* row = new Row(tool, content_);
  row->button()->setExpanded(shownTool_ == tool);
  connect(row->button(), &QAbstractButton::clicked, this, [this, tool] {
    if (!panelState_) return;
    const bool open = panelState_->selectedTool() == tool;
    panelState_->setSelectedTool(open ? std::nullopt : std::optional<ToolID>(tool));
  });
  rows_[tool] = row;
  return row;
}

void ToolsPanel::rebuildList(bool modeChanged) {
  const QString query = toolQuery();
  searchMode_ = !query.trimmed().isEmpty();
  content_->setUpdatesEnabled(false);
  if (modeChanged) {
    // Another list: every row, and the form in it, starts again.
    clearList(false);
    for (auto& [tool, row] : rows_) delete row;
    rows_.clear();
  } else {
    clearList(true);
  }

  if (!searchMode_) {
    column_->setContentsMargins(0, 0, 0, 20);
    column_->setSpacing(2);
    column_->addWidget(hintLabel(L("Elige una herramienta para ver sus opciones."), 11,
                                 ColorToken::textMuted, {16, 4, 16, 4}, content_));
    for (const ToolSection& section : panelSections()) {
      const QString title = L10n::shared().locale().toUpper(L(titleKey(section.category)));
      QLabel* heading = new HeadingLabel(title, TYFont::system(11, QFont::Bold),
                                         colorToken(section.category), content_);
      heading->setContentsMargins(16, 14, 16, 4);
      column_->addWidget(heading);
      for (ToolID tool : section.tools) {
        auto found = rows_.find(tool);
        column_->addWidget(found != rows_.end() ? found->second : makeRow(tool));
      }
    }
  } else {
    column_->setContentsMargins(0, 4, 0, 20);
    column_->setSpacing(0);
    const std::vector<ToolID> matches = filterTools(query);
    // Rows that no longer match go, with their forms; those that still match stay as they are.
    for (auto it = rows_.begin(); it != rows_.end();) {
      if (std::find(matches.begin(), matches.end(), it->first) == matches.end()) {
        delete it->second;
        it = rows_.erase(it);
      } else {
        ++it;
      }
    }
    for (ToolID tool : matches) {
      auto found = rows_.find(tool);
      column_->addWidget(found != rows_.end() ? found->second : makeRow(tool));
    }
    if (matches.empty()) {
      noResults_ = hintLabel(L("toolsearch.noResults"), 12, ColorToken::textMuted, {16, 16, 16, 0},
                             content_);
      noResults_->setObjectName(QStringLiteral("noResults"));
      column_->addWidget(noResults_);
    }
  }
  column_->addStretch(1);
  content_->setUpdatesEnabled(true);
  syncForms();
}

std::vector<ToolID> ToolsPanel::listedTools() const {
  std::vector<ToolID> tools;
  for (int i = 0; i < column_->count(); ++i) {
    QWidget* widget = column_->itemAt(i)->widget();
    for (const auto& [tool, row] : rows_) {
      if (row == widget) tools.push_back(tool);
    }
  }
  return tools;
}

bool ToolsPanel::showsNoResults() const { return noResults_ != nullptr; }

QAbstractButton* ToolsPanel::rowButton(ToolID tool) const {
  auto found = rows_.find(tool);
  return found == rows_.end() ? nullptr : found->second->button();
}

QWidget* ToolsPanel::openForm() const {
  if (!shownTool_) return nullptr;
  auto found = rows_.find(*shownTool_);
  return found == rows_.end() ? nullptr : found->second->form();
}

QAbstractButton* ToolsPanel::clearButton() const { return clear_; }
QAbstractButton* ToolsPanel::hideButton() const { return hide_; }

void ToolsPanel::setDocument(DocumentModel* doc) {
  if (doc_ == doc) return;
  disconnect(docDestroyed_);
  doc_ = doc;
  // A form never outlives the document it works on.
  if (doc) docDestroyed_ = connect(doc, &QObject::destroyed, this, [this] { syncForms(); });
  syncForms();
}

void ToolsPanel::stateChanged() {
  if (!panelState_) return;
  const std::optional<ToolID> selected = panelState_->selectedTool();
  if (selected == shownTool_) return;
  const bool animated = shown_ && !reduceMotion();
  if (shownTool_) {
    if (auto found = rows_.find(*shownTool_); found != rows_.end()) {
      found->second->button()->setExpanded(false);
      found->second->dropForm(animated);
    }
  }
  shownTool_ = selected;
  // A tool opened from the menu while the search hides its row: the search gives way, or the
  // command would seem to do nothing.
  if (selected && searchMode_ && rows_.find(*selected) == rows_.end()) searchField_->clear();
  if (selected) {
    if (auto found = rows_.find(*selected); found != rows_.end())
      found->second->button()->setExpanded(true);
  }
  // Opened from the menu or a shortcut, the tool's first control takes the focus; a row
  // opened in the panel keeps it.
  QWidget* focused = QApplication::focusWidget();
  const bool fromOutside = !focused || !isAncestorOf(focused);
  syncForms();
  if (selected && shown_) scrollToRow(*selected, fromOutside);
}

void ToolsPanel::syncForms() {
  for (auto& [tool, row] : rows_) {
    const bool wanted = shown_ && doc_ && shownTool_ == tool;
    if (!wanted) {
      if (row->form()) row->dropForm(false);
      continue;
    }
    if (row->form() && row->formDocument() == doc_->id()) continue;
    ToolFormContext context;
    context.doc = doc_;
    context.askToDeleteSelectedPages = [panel = QPointer<ToolsPanel>(this)] {
      if (panel) panel->askToDeleteSelectedPages();
    };
    const bool animated = !row->form() && isVisible() && !reduceMotion();
    row->showForm(ToolForms::make(tool, context), doc_->id(), animated);
  }
}

void ToolsPanel::scrollToRow(ToolID tool, bool focusForm) {
  // After the layout has taken the new form in, so that the row's place and the list's length
  // are known.
  QTimer::singleShot(0, this, [this, tool, focusForm] {
    auto found = rows_.find(tool);
    if (found == rows_.end()) return;
    if (focusForm) {
      QWidget* form = found->second->form();
      QWidget* target = form ? firstFocusable(form) : nullptr;
      (target ? target : found->second->button())->setFocus(Qt::TabFocusReason);
    }
    // Pending layouts first, the window's included: the list's length depends on them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar* bar = scroll_->verticalScrollBar();
    const int target = std::clamp(found->second->y(), bar->minimum(), bar->maximum());
    scrolling_->stop();
    if (reduceMotion() || target == bar->value()) {
      bar->setValue(target);
      return;
    }
    scrolling_->setStartValue(bar->value());
    scrolling_->setEndValue(target);
    scrolling_->start();
  });
}

void ToolsPanel::keepInView(QWidget* focused) {
  // A click puts the focus where the pointer already is: the list stays still under it.
  if (!focused || !content_->isAncestorOf(focused) || QApplication::mouseButtons()) return;
  constexpr int kMargin = 6;  // a glimpse of what lies beyond
  scrolling_->stop();
  scroll_->ensureWidgetVisible(focused, 0, kMargin);
}

bool ToolsPanel::reduceMotion() { return !QApplication::isEffectEnabled(Qt::UI_General); }

void ToolsPanel::askToDeleteSelectedPages() {
  if (showDeleteConfirm_) return;
  showDeleteConfirm_ = true;
  // The form that asks is still in its click; the question runs its own event loop.
  QMetaObject::invokeMethod(this, &ToolsPanel::presentDeleteConfirmation, Qt::QueuedConnection);
}

void ToolsPanel::presentDeleteConfirmation() {
  if (!showDeleteConfirm_) return;  // the panel was hidden meanwhile
  const QPointer<DocumentModel> doc = doc_;
  const QPointer<ToolsPanel> self(this);
  platform::Alert alert;
  alert.style = platform::Alert::Style::warning;
  alert.message = L("¿Borrar las páginas seleccionadas?");
  alert.informativeText = L("doc.scope.selectedPages", doc ? doc->selection().size() : 0);
  alert.buttons = {L("Borrar"), L("Cancelar")};
  alert.defaultButton = 1;
  alert.escapeButton = 1;
  const platform::AlertAnswer answer = platform::Alerts::run(alert);
  if (!self) return;
  showDeleteConfirm_ = false;
  // The pages asked about: those of the document the question named, if it is still open.
  if (answer.button == 0 && doc) doc->deleteSelectedPages();
}

void ToolsPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), TYColor::color(ColorToken::surface));
  const int edge = layoutDirection() == Qt::LeftToRight ? 0 : width() - 1;
  painter.fillRect(QRect(edge, 0, 1, height()), TYColor::color(ColorToken::border));
}

void ToolsPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous() || shown_) return;
  shown_ = true;
  syncForms();
}

void ToolsPanel::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A minimised window is still the same panel; hiding it is not.
  if (event->spontaneous()) return;
  shown_ = false;
  showDeleteConfirm_ = false;
  scrolling_->stop();
  searchField_->clear();
  syncForms();
}

void ToolsPanel::focusRowBeside(QAbstractButton* row, int step) {
  const std::vector<ToolID> tools = listedTools();
  for (size_t i = 0; i < tools.size(); ++i) {
    if (rowButton(tools[i]) != row) continue;
    const std::ptrdiff_t next = std::ptrdiff_t(i) + step;
    if (next < 0) {
      searchField_->setFocus(Qt::BacktabFocusReason);
    } else if (size_t(next) < tools.size()) {
      rowButton(tools[size_t(next)])
          ->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return;
  }
}

bool ToolsPanel::eventFilter(QObject* watched, QEvent* event) {
  // The box around the field shows whether it has the focus.
  if (watched == searchField_ &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    searchField_->parentWidget()->update();
  // From the search, Down goes into the results and Return opens the first of them.
  if (watched == searchField_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const std::vector<ToolID> tools = listedTools();
    if (key == Qt::Key_Down && !tools.empty()) {
      rowButton(tools.front())->setFocus(Qt::TabFocusReason);
      return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && searchMode_ && !tools.empty()) {
      rowButton(tools.front())->setFocus(Qt::TabFocusReason);
      if (panelState_) panelState_->setSelectedTool(tools.front());
      return true;
    }
  }
  const bool escape =
      watched == searchField_ &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !searchField_->text().isEmpty();
  if (escape && event->type() == QEvent::ShortcutOverride) {
    // The field wants the key: the window's own Escape must not take it first.
    event->accept();
    return true;
  }
  if (escape) {
    searchField_->clear();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tessary

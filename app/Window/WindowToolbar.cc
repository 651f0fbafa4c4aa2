/*
 * Builds the toolbar once and then keeps it in step with the active document and the tools-panel
 * state. Clicks call the document, its view or the panel state; they do not store a mode here.
 * Changes come back through the two changed signals, or a direct call after a click, into refresh,
 * which reads the state anew and sets what is enabled, checked and named. retint chooses the icons
 * from the check marks, the panel state and the theme colours. The document and the panel state
 * are held weakly, so each use checks them first.
 */
#include "Window/WindowToolbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Platform/PdfView.h"
#include "Window/ZoomControls.h"

namespace tessary {

namespace {

using Token = TYColor::Token;

constexpr int kIconSize = 18;

// Two of these stand on either side of the page and zoom group and share the spare width, which
// keeps the group between the ends.
QWidget* spacer(QWidget* parent) {
  auto* space = new QWidget(parent);
  space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  space->setAttribute(Qt::WA_TransparentForMouseEvents);
  return space;
}

// The default action supplies the button's icon, tooltip and enabled state, so refresh and retint
// need to touch only the actions.
QToolButton* groupButton(QAction* action, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setDefaultAction(action);
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setIconSize(QSize(kIconSize, kIconSize));
  return button;
}

}  // namespace

WindowToolbar::WindowToolbar(ToolsPanelState* panelState, QWidget* parent)
    : QToolBar(parent), panelState_(panelState) {
  setObjectName("documentToolbar");
  setMovable(false);
  setFloatable(false);
  // The toolbar is part of the window, not a panel the user hides from a context menu.
  setContextMenuPolicy(Qt::PreventContextMenu);
  toggleViewAction()->setVisible(false);
  setIconSize(QSize(kIconSize, kIconSize));
  setToolButtonStyle(Qt::ToolButtonIconOnly);

  annotate_ = addEntry(L("Anotar"), L("Anotar el documento"));
  annotate_->setCheckable(true);
  connect(annotate_, &QAction::triggered, this, [this] {
    if (!doc_) return;
    if (doc_->isAnnotating()) {
      doc_->exitAnnotationMode();
    } else {
      doc_->enterAnnotationMode();
    }
    // Qt flips the check mark before it emits triggered; refresh sets it back if the document did
    // not change mode.
    refresh();
  });

  readingMode_ = addEntry(L("Modo lectura"), L("Activar modo lectura"));
  readingMode_->setCheckable(true);
  connect(readingMode_, &QAction::triggered, this, [this] {
    if (!doc_ || !doc_->pdfDocument()) {
      // The click has already checked the action; with no loaded document refresh takes the mark
      // off again.
      refresh();
      return;
    }
    // The new mode is worked out from the document, not from the check mark, which the click has
    // already changed.
    const bool reading = !doc_->isReadingMode();
    doc_->setReadingMode(reading);
    // Annotation mode ends with reading mode, by its flag alone.
    if (reading && doc_->isAnnotating()) doc_->exitAnnotationMode();
    refresh();
  });

  print_ = addEntry(L("Imprimir…"), L("Imprimir el documento"));
  connect(print_, &QAction::triggered, this, [this] {
    if (doc_ && doc_->pdfDocument()) doc_->printDocument();
  });

  saveMenu_ = new QMenu(this);
  save_ = saveMenu_->addAction(L("Guardar"));
  saveAs_ = saveMenu_->addAction(L("Guardar como…"));
  connect(save_, &QAction::triggered, this, [this] {
    if (doc_ && doc_->pdfDocument()) doc_->save();
  });
  connect(saveAs_, &QAction::triggered, this, [this] {
    if (doc_ && doc_->pdfDocument()) doc_->saveAs();
  });
  saveButton_ = new QToolButton(this);
  saveButton_->setMenu(saveMenu_);
  // A press opens the menu at once; the button has no action of its own, so saving happens only
  // through the two entries.
  saveButton_->setPopupMode(QToolButton::InstantPopup);
  saveButton_->setAutoRaise(true);
  saveButton_->setIconSize(QSize(kIconSize, kIconSize));
  saveButton_->setToolTip(L("Guardar"));
  saveButton_->setAccessibleName(L("Guardar"));
  addWidget(saveButton_);

  addWidget(spacer(this));

  pageIndicator_ = new PageIndicator(this);
  addWidget(pageIndicator_);
  addSeparator();

  // The zoom group: out, the field, in, fit width, fit to the window.
  zoomOut_ = new QAction(L("view.zoomOut"), this);
  zoomIn_ = new QAction(L("view.zoomIn"), this);
  fitWidth_ = new QAction(L("view.fitWidth"), this);
  fitWindow_ = new QAction(L("Ajustar a la ventana"), this);
  // These four do not pass through addEntry, so their tooltip and shortcut context are set here.
  for (QAction* action : {zoomOut_, zoomIn_, fitWidth_, fitWindow_}) {
    action->setToolTip(action->text());
    action->setShortcutContext(Qt::WidgetShortcut);
  }
  connect(zoomOut_, &QAction::triggered, this, [this] {
    if (doc_ && doc_->pdfView()) doc_->pdfView()->zoomOut();
  });
  connect(zoomIn_, &QAction::triggered, this, [this] {
    if (doc_ && doc_->pdfView()) doc_->pdfView()->zoomIn();
  });
  connect(fitWidth_, &QAction::triggered, this, [this] {
    // Fit width goes through the document, while the other three zoom actions go to its view and
    // so must also check that the view exists.
    if (doc_) doc_->fitWidth();
  });
  connect(fitWindow_, &QAction::triggered, this, [this] {
    if (doc_ && doc_->pdfView()) doc_->pdfView()->setAutoScales(true);
  });
  // One widget holds the field and its buttons, so the toolbar treats the whole group as a single
  // item.
  auto* zoomGroup = new QWidget(this);
  auto* zoomLayout = new QHBoxLayout(zoomGroup);
  zoomLayout->setContentsMargins(0, 0, 0, 0);
  zoomLayout->setSpacing(2);
  zoomField_ = new ZoomField(zoomGroup);
  zoomLayout->addWidget(groupButton(zoomOut_, zoomGroup));
  zoomLayout->addWidget(zoomField_);
  zoomLayout->addWidget(groupButton(zoomIn_, zoomGroup));
  zoomLayout->addWidget(groupButton(fitWidth_, zoomGroup));
  zoomLayout->addWidget(groupButton(fitWindow_, zoomGroup));
  addWidget(zoomGroup);

  addWidget(spacer(this));

  // Made without a text: refresh supplies it at the end of the constructor, according to whether
  // the panel is collapsed.
  panelToggle_ = addEntry(QString(), QString());
  panelToggle_->setWhatsThis(L("tools.togglePanel.hint"));
  if (QWidget* toggle = widgetForAction(panelToggle_))
    toggle->setAccessibleDescription(L("tools.togglePanel.hint"));
  connect(panelToggle_, &QAction::triggered, this, [this] {
    if (panelState_) panelState_->setCollapsed(!panelState_->isCollapsed());
    refresh();
  });
  if (panelState_) connect(panelState_, &ToolsPanelState::changed, this, &WindowToolbar::refresh);

  retint();
  refresh();
}

// The document may outlive the toolbar. QObject would also drop the connection, but only after the
// members that refresh uses are gone.
WindowToolbar::~WindowToolbar() { disconnect(docConnection_); }

QAction* WindowToolbar::addEntry(const QString& text, const QString& tooltip) {
  QAction* action = addAction(text);
  action->setToolTip(tooltip);
  // The menu actions own every key.
  action->setShortcutContext(Qt::WidgetShortcut);
  // Reached by Tab like the toolbar's other buttons.
  if (QWidget* button = widgetForAction(action)) button->setFocusPolicy(Qt::TabFocus);
  return action;
}

// Drops the old document's connection first, so that a tab in the background no longer refreshes
// the toolbar. The page indicator and the zoom field follow the same document and must be switched
// along with it. Null is accepted and leaves the document actions disabled.
void WindowToolbar::setDocument(DocumentModel* doc) {
  if (doc == doc_) return;
  disconnect(docConnection_);
  doc_ = doc;
  if (doc) docConnection_ = connect(doc, &DocumentModel::changed, this, &WindowToolbar::refresh);
  pageIndicator_->setDocument(doc);
  zoomField_->setDocument(doc);
  refresh();
}

void WindowToolbar::refresh() {
  // A tab on the home page can have a model without a loaded document. It counts as no document:
  // both modes read as off and the nine actions below are disabled, while the panel toggle stays
  // usable.
  const bool hasDocument = doc_ && doc_->pdfDocument();
  const bool annotating = hasDocument && doc_->isAnnotating();
  const bool reading = hasDocument && doc_->isReadingMode();
  const bool collapsed = panelState_ && panelState_->isCollapsed();

  for (QAction* action :
       {annotate_, readingMode_, zoomOut_, zoomIn_, fitWidth_, fitWindow_, print_, save_, saveAs_})
    action->setEnabled(hasDocument);
  saveButton_->setEnabled(hasDocument);
  saveMenu_->setEnabled(hasDocument);

  // setChecked emits toggled, not triggered, so correcting the mark here does not run the click
  // handler and switch the mode again.
  if (annotate_->isChecked() != annotating) {
    annotate_->setChecked(annotating);
    retint();
  }
  if (readingMode_->isChecked() != reading) {
    readingMode_->setChecked(reading);
    retint();
  }
  readingMode_->setToolTip(reading ? L("Salir del modo lectura") : L("Activar modo lectura"));

  const QString panelText =
      collapsed ? L("Mostrar panel de herramientas") : L("Ocultar panel de herramientas");
  // The text doubles as the record of the panel state last shown, so the icon is rebuilt only when
  // that state changes.
  if (panelToggle_->text() != panelText) {
    panelToggle_->setText(panelText);
    panelToggle_->setToolTip(panelText);
    retint();
  }
}

// Each icon is made for one colour, so a palette change has to build them all again. Needs every
// action and the save button to exist, which is why the constructor calls it near its end.
void WindowToolbar::retint() {
  const QColor ink = TYColor::color(Token::textDefault);
  const QColor on = TYColor::color(Token::primary);
  annotate_->setIcon(annotate_->isChecked() ? TYIcon::icon("highlighter.fill", on)
                                            : TYIcon::icon("highlighter", ink));
  readingMode_->setIcon(readingMode_->isChecked() ? TYIcon::icon("book.fill", on)
                                                  : TYIcon::icon("book", ink));
  const bool collapsed = panelState_ && panelState_->isCollapsed();
  panelToggle_->setIcon(collapsed ? TYIcon::icon("sidebar.trailing", ink)
                                  : TYIcon::icon("sidebar.trailing.fill", ink));
  print_->setIcon(TYIcon::icon("printer", ink));
  saveButton_->setIcon(TYIcon::icon("square.and.arrow.down", ink));
  zoomOut_->setIcon(TYIcon::icon("minus.magnifyingglass", ink));
  zoomIn_->setIcon(TYIcon::icon("plus.magnifyingglass", ink));
  fitWidth_->setIcon(TYIcon::icon("arrow.left.and.right", ink));
  fitWindow_->setIcon(TYIcon::icon("arrow.up.left.and.arrow.down.right", ink));
}

void WindowToolbar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) retint();
  QToolBar::changeEvent(event);
}

}  // namespace tessary

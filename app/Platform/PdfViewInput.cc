// Mouse and keyboard: text selection, links, form fields; the selections the view shows.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>

#include "Platform/PdfView.h"
#include "Platform/PdfViewState.h"

namespace tessary::platform {

namespace {

// Turns mouse and key events into text selections, followed links, form input and page turns, and
// keeps the selections that the view shows. A press decides what the gesture is and stores it in
// State's drag; moves and the release act on that value alone, measuring from the page and point
// stored with it. Forms are asked before links and text, and formPage remembers the page whose
// field took the click, so that later keys go there first. Changes to the current selection pass
// through setCurrentSelection, which repaints and signals only when something differs.
QPointF pageStart(const PdfPage& page) { return page.fromDisplay(QPointF(0, 0), 1); }
QPointF pageEnd(const PdfPage& page) {
  const QSizeF size = page.displayedSize();
  return page.fromDisplay(QPointF(size.width(), size.height()), 1);
}

// The text from one point to another, in reading order, across the pages between them.
PdfSelection selectionBetween(const PdfDocument& document, int fromPage, QPointF from, int toPage,
                              QPointF to, QHash<int, QList<PdfTextRange>>* wholePages = nullptr) {
  // Within one page the two points are handed over as they are; only the walk across pages needs
  // them put in order.
  if (fromPage == toPage) {
    const PdfPageRef page = document.page(fromPage);
    return page ? page->selection(from, to) : PdfSelection();
  }
  // Dragging backwards swaps pages and points together, so the loop below always runs forwards.
  if (toPage < fromPage) {
    std::swap(fromPage, toPage);
    std::swap(from, to);
  }
  QList<PdfTextRange> ranges;
  // From page 2 to page 5, page 2 gives its text from the point to its end, 3 and 4 give all of
  // theirs, and 5 gives it from its start to the point.
  for (int index = fromPage; index <= toPage; ++index) {
    const PdfPageRef page = document.page(index);
    if (!page) continue;
    if (index != fromPage && index != toPage) {
      // The pages in between are taken whole, and found once per drag.
      if (wholePages && wholePages->contains(index)) {
        ranges.append(wholePages->value(index));
        continue;
      }
      const QList<PdfTextRange> whole = page->selection(pageStart(*page), pageEnd(*page)).ranges();
      // An empty result is stored as well, so a page without text is not searched again at the
      // next mouse move. The entries hold for one document's present pages, which is why
      // setDocument and layoutDocumentView clear them.
      if (wholePages) wholePages->insert(index, whole);
      ranges.append(whole);
      continue;
    }
    const QPointF start = index == fromPage ? from : pageStart(*page);
    const QPointF end = index == toPage ? to : pageEnd(*page);
    ranges.append(page->selection(start, end).ranges());
  }
  return PdfSelection(ranges);
}

// Compares the ranges in order, by page object and character span. Colour is left to the caller.
bool sameSelection(const PdfSelection& a, const PdfSelection& b) {
  if (a.ranges().size() != b.ranges().size()) return false;
  for (qsizetype i = 0; i < a.ranges().size(); ++i) {
    const PdfTextRange& x = a.ranges()[i];
    const PdfTextRange& y = b.ranges()[i];
    if (x.page.lock() != y.page.lock() || x.firstChar != y.firstChar ||
        x.charCount != y.charCount) {
      return false;
    }
  }
  return true;
}

}  // namespace

PdfSelection PdfView::currentSelection() const { return state_->selection; }

void PdfView::setCurrentSelection(const PdfSelection& selection, bool) {
  // Shown at once: a found match is marked by its own colour, so it needs no animation to be seen.
  State& s = *state_;
  // A drag calls this at each mouse move, so an equal selection must cost neither a repaint nor a
  // signal.
  if (sameSelection(selection, s.selection) && selection.color() == s.selection.color()) return;
  s.selection = selection;
  // The rectangles belong to the old selection and have to go whenever it is replaced.
  s.selectionRects.clear();
  viewport()->update();
  emit selectionChanged();
}

void PdfView::clearSelection() {
  // Clicking about with nothing selected therefore sends no selectionChanged.
  if (state_->selection.isEmpty()) return;
  setCurrentSelection(PdfSelection(), false);
}

QList<PdfSelection> PdfView::highlightedSelections() const { return state_->highlights; }

void PdfView::setHighlightedSelections(const QList<PdfSelection>& selections) {
  state_->highlights = selections;
  state_->selectionsChanged();
}

// Works with the selection's first page. It does nothing for an empty selection or for one from
// another document.
void PdfView::scrollSelectionToVisible(const PdfSelection& selection) {
  State& s = *state_;
  const QList<PdfPageRef> pages = selection.pages();
  if (pages.isEmpty() || !s.document) return;
  const PdfPage& page = *pages.first();
  const int index = s.pageIndex(page);
  if (index < 0) return;
  // In the paged modes the page may be outside the shown spread. It has to be laid out before its
  // rectangle can place the selection.
  if (s.layout.pageRect(index).isEmpty()) s.showPage(index, std::nullopt);
  const QRectF bounds = selection.bounds(page);
  // Turning page coordinates into displayed ones can exchange the corners, so the rectangle is
  // normalized before it is compared with the view.
  const QRectF display = QRectF(page.toDisplay(bounds.topLeft(), s.scale),
                                page.toDisplay(bounds.bottomRight(), s.scale))
                             .normalized();
  const QRectF content = display.translated(s.layout.pageRect(index).topLeft());
  const QRectF shown(s.scrollOffset(), s.viewportSize());
  if (shown.contains(content)) {
    s.setCurrentPage(index);
    return;
  }
  // Each direction moves only if the selection sticks out that way, and then centres it: a middle
  // at y = 2000 in a view 800 high gives an offset of 1600. The scroll bars clamp what lies past
  // the ends.
  QPointF offset = s.scrollOffset();
  if (content.top() < shown.top() || content.bottom() > shown.bottom()) {
    offset.setY(content.center().y() - shown.height() / 2);
  }
  if (content.left() < shown.left() || content.right() > shown.right()) {
    offset.setX(content.center().x() - shown.width() / 2);
  }
  s.setScrollOffset(offset);
  // The page of what is shown is the page the user now looks at.
  s.setCurrentPage(index);
}

void PdfView::copy() {
  const QString text = state_->selection.string();
  // With no text selected, the clipboard keeps what it had.
  if (text.isEmpty()) return;
  QGuiApplication::clipboard()->setText(text);
}

void PdfView::mousePressEvent(QMouseEvent* event) {
  State& s = *state_;
  if (event->button() != Qt::LeftButton || !s.document) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  const QPoint point = event->position().toPoint();
  // Kept for the release, which compares it with the end point to tell a click on a link from a
  // drag.
  s.pressViewPoint = point;
  s.drag = State::Drag::none;
  const PdfPageRef page = pageAt(point, false);
  // A click beside the pages ends the routing of keys to a form field and drops the selection.
  if (!page) {
    s.formPage.reset();
    clearSelection();
    return;
  }
  const QPointF pagePoint = convertToPage(point, *page);

  // A third click soon after a double click takes the whole line.
  const bool tripleClick =
      s.lastDoubleClick.isValid() &&
      s.lastDoubleClick.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
      (point - s.lastDoubleClickPoint).manhattanLength() <=
          QGuiApplication::styleHints()->startDragDistance();
  // The double click is used up by the next press, whether or not that counted as the third click,
  // so a fourth one starts afresh.
  s.lastDoubleClick.invalidate();

  if (s.document->hasForm()) {
    PdfFormInput input;
    input.type = PdfFormInput::Type::mouseDown;
    input.point = pagePoint;
    input.modifiers = event->modifiers();
    // The form sees the press before links and text do. If it takes it, this page gets the moves,
    // the release and the keys that follow.
    if (s.document->handleFormInput(*page, input)) {
      s.formPage = page;
      s.drag = State::Drag::form;
      s.dragPage = page->index();
      return;  // the document reports the widget it hit (widgetHit)
    }
  }
  // The click was not the form's, so keys work the view again from here on.
  s.formPage.reset();
  // Following a link edits nothing; widgets are reported by the document as fields take the
  // click; any other annotation is reported here.
  const PdfAnnotationRef hit = page->annotationAt(pagePoint);
  if (hit && hit->kind() != PdfAnnotation::Kind::link &&
      hit->kind() != PdfAnnotation::Kind::widget) {
    emit annotationHit(hit);
  }
  // Drag is still none here, so moving the mouse before the release leaves the line selected.
  if (tripleClick) {
    setCurrentSelection(page->lineAt(pagePoint), false);
    return;
  }
  const PdfAction link = page->linkAt(pagePoint);
  // The link is only remembered here and followed on release, which lets the user move away to
  // cancel.
  if (link.kind == PdfAction::Kind::goTo || link.kind == PdfAction::Kind::uri) {
    s.drag = State::Drag::link;
    s.pressedLink = link;
    return;
  }
  s.drag = State::Drag::selecting;
  // Shift extends the selection from where the last one began.
  if ((event->modifiers() & Qt::ShiftModifier) && !s.selection.isEmpty() && s.dragPage >= 0 &&
      s.dragPage < s.document->pageCount()) {
    // dragPage and dragPagePoint are left alone, so further Shift clicks, and a drag from here,
    // still measure from the same start.
    setCurrentSelection(
        selectionBetween(*s.document, s.dragPage, s.dragPagePoint, page->index(), pagePoint),
        false);
    return;
  }
  // A new starting point for moves and for later Shift clicks. Clearing the selection makes a
  // plain click on text deselect.
  s.dragPage = page->index();
  s.dragPagePoint = pagePoint;
  s.dragWholePages.clear();
  clearSelection();
}

void PdfView::mouseMoveEvent(QMouseEvent* event) {
  State& s = *state_;
  if (!s.document) return;
  const QPoint point = event->position().toPoint();
  switch (s.drag) {
    case State::Drag::selecting: {
      // Takes the nearest page, so that the selection goes on while the pointer is in a margin or
      // outside the view.
      const PdfPageRef page = pageAt(point, true);
      if (!page) return;
      const PdfSelection selection =
          selectionBetween(*s.document, s.dragPage, s.dragPagePoint, page->index(),
                           convertToPage(point, *page), &s.dragWholePages);
      setCurrentSelection(selection, false);
      // Dragging past the edge scrolls on.
      const int height = viewport()->height();
      if (point.y() < 0 || point.y() > height) {
        QScrollBar* bar = verticalScrollBar();
        // Scrolls by as far as the pointer is outside: in a view 600 high, y = 630 moves 30 pixels
        // down and y = -20 moves 20 up. The bar stops at its ends.
        bar->setValue(bar->value() + (point.y() < 0 ? point.y() : point.y() - height));
      }
      return;
    }
    case State::Drag::form: {
      // The form goes on hearing from the page where the press began, even when the pointer has
      // left it, so the converted point can lie outside that page.
      const PdfPageRef page = s.document->page(s.dragPage);
      if (!page) return;
      PdfFormInput input;
      input.type = PdfFormInput::Type::mouseMove;
      input.point = convertToPage(point, *page);
      input.modifiers = event->modifiers();
      s.document->handleFormInput(*page, input);
      return;
    }
    case State::Drag::link:
      // Moving with a link pressed neither selects text nor changes the cursor.
      return;
    case State::Drag::none:
      break;
  }
  // The pointer tells what a click would do.
  Qt::CursorShape shape = Qt::ArrowCursor;
  if (const PdfPageRef page = pageAt(point, false)) {
    const QPointF pagePoint = convertToPage(point, *page);
    // Asked in the order a press uses: a form field first, then a link, then text. Changing one
    // order without the other would make the cursor promise the wrong thing.
    const PdfDocument::FormCursor form = s.document->hasForm()
                                             ? s.document->formCursorAt(*page, pagePoint)
                                             : PdfDocument::FormCursor::none;
    if (form == PdfDocument::FormCursor::hand) {
      shape = Qt::PointingHandCursor;
    } else if (form == PdfDocument::FormCursor::text) {
      shape = Qt::IBeamCursor;
    } else if (page->linkAt(pagePoint).kind != PdfAction::Kind::none) {
      shape = Qt::PointingHandCursor;
    } else if (page->characterIndexAt(pagePoint) >= 0) {
      shape = Qt::IBeamCursor;
    }
  }
  viewport()->setCursor(shape);
}

void PdfView::mouseReleaseEvent(QMouseEvent* event) {
  State& s = *state_;
  if (event->button() != Qt::LeftButton || !s.document) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  // The gesture is closed before anything acts on it, so a form, a jump or the link handler
  // already finds the view at rest.
  const State::Drag drag = s.drag;
  s.drag = State::Drag::none;
  const QPoint point = event->position().toPoint();
  if (drag == State::Drag::form) {
    if (const PdfPageRef page = s.document->page(s.dragPage)) {
      PdfFormInput input;
      input.type = PdfFormInput::Type::mouseUp;
      input.point = convertToPage(point, *page);
      input.modifiers = event->modifiers();
      s.document->handleFormInput(*page, input);
    }
    return;
  }
  // Counts across and down together: with a drag distance of 10, a move of 6 and 3 is still a
  // click, while 6 and 4 is not.
  if (drag == State::Drag::link && (point - s.pressViewPoint).manhattanLength() <
                                       QGuiApplication::styleHints()->startDragDistance()) {
    // A copy, so that the destination and address stay valid if following the link changes the
    // view's state.
    const PdfAction link = s.pressedLink;
    if (link.kind == PdfAction::Kind::goTo && link.destination) {
      goTo(*link.destination);
    } else if (link.kind == PdfAction::Kind::uri && s.urlHandler) {
      // Without a handler the click on a web link has no effect.
      s.urlHandler(link.url);
    }
  }
}

void PdfView::mouseDoubleClickEvent(QMouseEvent* event) {
  State& s = *state_;
  if (event->button() != Qt::LeftButton || !s.document) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    return;
  }
  const QPoint point = event->position().toPoint();
  const PdfPageRef page = pageAt(point, false);
  if (!page) return;
  const QPointF pagePoint = convertToPage(point, *page);
  // Qt sends the second press of a double click here instead of to mousePressEvent. By then the
  // first release has ended the drag, so formPage tells that the form has the clicks. If the form
  // declines, the word is selected as usual.
  if (s.drag == State::Drag::form || !s.formPage.expired()) {
    PdfFormInput input;
    input.type = PdfFormInput::Type::doubleClick;
    input.point = pagePoint;
    input.modifiers = event->modifiers();
    if (s.document->handleFormInput(*page, input)) {
      s.drag = State::Drag::form;
      s.dragPage = page->index();
      return;
    }
  }
  if (s.drag == State::Drag::link) return;
  s.drag = State::Drag::none;
  setCurrentSelection(page->wordAt(pagePoint), false);
  // Starts the clock that mousePressEvent checks, along with the distance from this point, to
  // recognise a third click.
  s.lastDoubleClick.start();
  s.lastDoubleClickPoint = point;
}

bool PdfView::focusNextPrevChild(bool next) {
  // Tab moves between the fields of a form while one has the keyboard.
  if (!state_->formPage.expired()) return false;
  return QAbstractScrollArea::focusNextPrevChild(next);
}

void PdfView::keyPressEvent(QKeyEvent* event) {
  State& s = *state_;
  if (s.document) {
    // formPage does not keep its page alive, and a page still held elsewhere may belong to another
    // document, so both are checked before the form gets the key.
    if (const PdfPageRef page = s.formPage.lock(); page && page->document() == s.document) {
      PdfFormInput input;
      input.type = PdfFormInput::Type::keyDown;
      input.key = event->key();
      input.modifiers = event->modifiers();
      bool taken = s.document->handleFormInput(*page, input);
      const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
      // One key press reaches the form as a key and then as its text: typing "a" sends keyDown and
      // then the character 97. Keys without text send only the first.
      for (const QChar character : event->text()) {
        // Only printable characters are held back while Control or Meta is down; control
        // characters still go to the form.
        if (command && character.isPrint()) break;  // shortcuts are not typed
        PdfFormInput typed;
        typed.type = PdfFormInput::Type::character;
        typed.character = character.unicode();
        typed.modifiers = event->modifiers();
        // The call stands before the "or", so each character is sent even if an earlier input was
        // already taken.
        taken = s.document->handleFormInput(*page, typed) || taken;
      }
      if (taken) {
        event->accept();
        return;
      }
    }
  }
  // Reached only when the form did not take the key, so a field gets the first chance at the copy
  // shortcut.
  if (event->matches(QKeySequence::Copy)) {
    copy();
    event->accept();
    return;
  }
  const bool continuous =
      s.mode == DisplayMode::singlePageContinuous || s.mode == DisplayMode::twoUpContinuous;
  QScrollBar* vertical = verticalScrollBar();
  switch (event->key()) {
    case Qt::Key_Home:
      goToFirstPage();
      return;
    case Qt::Key_End:
      goToLastPage();
      return;
    case Qt::Key_PageDown:
    case Qt::Key_Space:
      if (!continuous && vertical->value() == vertical->maximum() && canGoToNextPage()) {
        goToNextPage();
        return;
      }
      break;
    case Qt::Key_PageUp:
      // Turns back only from the top edge. Elsewhere the key falls through to the base class,
      // which scrolls within the page.
      if (!continuous && vertical->value() == 0 && canGoToPreviousPage()) {
        goToPreviousPage();
        return;
      }
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // The arrows turn pages only when there is nothing to scroll sideways. At the first or last
      // page the calls do nothing, and the key is still used up.
      if (!continuous && horizontalScrollBar()->maximum() == 0) {
        if (event->key() == Qt::Key_Left) goToPreviousPage();
        if (event->key() == Qt::Key_Right) goToNextPage();
        return;
      }
      break;
    default:
      break;
  }
  if (event->key() == Qt::Key_Space) {
    // The scroll area has no action of its own for the space bar, so the page step is made here,
    // backwards with Shift.
    vertical->triggerAction(event->modifiers() & Qt::ShiftModifier
                                ? QAbstractSlider::SliderPageStepSub
                                : QAbstractSlider::SliderPageStepAdd);
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void PdfView::keyReleaseEvent(QKeyEvent* event) {
  State& s = *state_;
  if (s.document) {
    // Key releases take the same route as presses, so a form that heard a key go down also hears
    // it come up while its page is still the one with the keyboard.
    if (const PdfPageRef page = s.formPage.lock(); page && page->document() == s.document) {
      PdfFormInput input;
      input.type = PdfFormInput::Type::keyUp;
      input.key = event->key();
      input.modifiers = event->modifiers();
      if (s.document->handleFormInput(*page, input)) return;
    }
  }
  QAbstractScrollArea::keyReleaseEvent(event);
}

}  // namespace tessary::platform

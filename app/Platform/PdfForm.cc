// Interactive form input on the on-screen document, through PDFium's form-fill environment.
#include "Platform/PdfDocumentState.h"

namespace tessary::platform {

namespace {

// PDFium's modifier flags (FWL_EVENTFLAG_*).
int modifiersOf(Qt::KeyboardModifiers modifiers) {
  // Flags combine by OR, so Shift with Alt gives 1 | 4 = 5. Modifiers not tested here are dropped.
  int flags = 0;
  if (modifiers & Qt::ShiftModifier) flags |= 1 << 0;
  if (modifiers & Qt::ControlModifier) flags |= 1 << 1;
  if (modifiers & Qt::AltModifier) flags |= 1 << 2;
  if (modifiers & Qt::MetaModifier) flags |= 1 << 3;
  if (modifiers & Qt::KeypadModifier) flags |= 1 << 4;
  return flags;
}

// The Windows virtual-key codes PDFium's form fields expect; 0 for keys they ignore.
int virtualKeyOf(int key) {
  // Letters map to one code whatever the Shift state: Qt::Key_C gives 0x41 + 2 = 0x43. The case of
  // typed text comes from the separate character input, not from this code.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 0x41 + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 0x30 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Backspace:
      return 0x08;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own. Both become 0x09, and the Shift bit from
    // modifiersOf tells the direction.
    case Qt::Key_Backtab:
      return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 0x0D;
    case Qt::Key_Shift:
      return 0x10;
    case Qt::Key_Control:
      return 0x11;
    case Qt::Key_Alt:
      return 0x12;
    case Qt::Key_Escape:
      return 0x1B;
    case Qt::Key_Space:
      return 0x20;
    case Qt::Key_PageUp:
      return 0x21;
    case Qt::Key_PageDown:
      return 0x22;
    case Qt::Key_End:
      return 0x23;
    case Qt::Key_Home:
      return 0x24;
    case Qt::Key_Left:
      return 0x25;
    case Qt::Key_Up:
      return 0x26;
    case Qt::Key_Right:
      return 0x27;
    case Qt::Key_Down:
      return 0x28;
    case Qt::Key_Insert:
      return 0x2D;
    case Qt::Key_Delete:
      return 0x2E;
    default:
      // handleFormInput tests for this 0 and then leaves PDFium uncalled, so the key stays
      // untaken.
      return 0;
  }
}

constexpr int kTextField = 6;

// What a field shows and holds: compared before and after an input to tell what it changed.
struct FieldState {
  bool exists = false;
  int type = -1;
  // The field's position among its page's annotations, used as its identity when two states are
  // compared; -1 when there is no field or it lies on another page.
  int annotIndex = -1;
  QString value;
  bool checked = false;
  // Filled by focusedField alone; in states from fieldAt it stays empty.
  QString focusedText;
  bool operator==(const FieldState&) const = default;
};

QString fieldValue(const pdfium::Lock& lock, FPDF_FORMHANDLE form, FPDF_ANNOTATION annot) {
  return readWideString([&](unsigned short* buffer, unsigned long size) {
    return lock.api().FPDFAnnot_GetFormFieldValue(form, annot, buffer, size);
  });
}

// A null annotation gives a state with `exists` false. The handle stays the caller's, who must
// close it after this returns.
FieldState readField(const pdfium::Lock& lock, FPDF_FORMHANDLE form, FPDF_PAGE page,
                     FPDF_ANNOTATION annot) {
  FieldState field;
  if (!annot) return field;
  const auto& api = lock.api();
  field.exists = true;
  field.type = api.FPDFAnnot_GetFormFieldType(form, annot);
  field.annotIndex = api.FPDFPage_GetAnnotIndex(page, annot);
  field.value = fieldValue(lock, form, annot);
  field.checked = api.FPDFAnnot_IsChecked(form, annot);
  return field;
}

// The focused field of `page`, if the focus is there, with the text being typed into it.
FieldState focusedField(const pdfium::Lock& lock, FPDF_FORMHANDLE form, FPDF_PAGE page) {
  const auto& api = lock.api();
  int pageIndex = -1;
  FPDF_ANNOTATION annot = nullptr;
  // The call can succeed with no annotation, so both results are tested. A handle obtained here
  // must be closed before returning.
  if (!api.FORM_GetFocusedAnnot(form, &pageIndex, &annot) || !annot) return {};
  FieldState field;
  // The index is negative when the focused annotation is not on `page`. The state then has
  // `exists` set but type and index at -1, so key input is still passed on, while comparing two
  // such states reports no change.
  if (api.FPDFPage_GetAnnotIndex(page, annot) >= 0) {
    field = readField(lock, form, page, annot);
    field.focusedText = readWideString([&](unsigned short* buffer, unsigned long size) {
      return api.FORM_GetFocusedText(form, page, buffer, size);
    });
  } else {
    field.exists = true;  // focus on another page
  }
  api.FPDFPage_CloseAnnot(annot);
  return field;
}

FieldState fieldAt(const pdfium::Lock& lock, FPDF_FORMHANDLE form, FPDF_PAGE page,
                   const QPointF& point) {
  pdfium::FS_POINTF at{float(point.x()), float(point.y())};
  FPDF_ANNOTATION annot = lock.api().FPDFAnnot_GetFormFieldAtPoint(form, page, &at);
  FieldState field = readField(lock, form, page, annot);
  if (annot) lock.api().FPDFPage_CloseAnnot(annot);
  return field;
}

}  // namespace

// Every document has the environment that draws widgets; only an interactive form's fields take
// input.
bool PdfDocument::hasForm() const {
  return !state_->locked && state_->core->form() && state_->core->document().has_interactive_form();
}

bool PdfDocument::handleFormInput(PdfPage& page, const PdfFormInput& input) {
  // A locked document, one without an interactive form, and a page that is detached or belongs to
  // another document are all refused before PDFium is touched.
  FPDF_FORMHANDLE form = hasForm() ? state_->core->form() : nullptr;
  if (!form || page.document().get() != this) return false;
  PageState& pageState = PdfInternals::state(page);
  const bool isMouse =
      input.type == PdfFormInput::Type::mouseDown || input.type == PdfFormInput::Type::mouseUp ||
      input.type == PdfFormInput::Type::mouseMove || input.type == PdfFormInput::Type::doubleClick;
  bool taken = false;
  // Gathered under the lock and emitted after it is released, so that connected slots do not run
  // while this call holds PDFium.
  bool textChanged = false, valueChanged = false, editingEnded = false;
  int hitIndex = -1;
  {
    pdfium::Lock lock(state_->core->api());
    const auto& api = lock.api();
    pdfium::Page* loaded = state_->core->page(lock, pageState.id, pageState.index);
    if (!loaded) return false;
    FPDF_PAGE handle = loaded->get();
    // PDFium's return value does not say what an input changed, so the focused field and the field
    // under the pointer are read before and after it and compared.
    FieldState focusBefore = focusedField(lock, form, handle);
    FieldState pointBefore = isMouse ? fieldAt(lock, form, handle, input.point) : FieldState{};
    int flags = modifiersOf(input.modifiers);
    double x = input.point.x(), y = input.point.y();
    switch (input.type) {
      case PdfFormInput::Type::mouseDown:
        // A field takes a press only once the pointer has entered it; a press may come
        // without a move before it (a tap, a click after scrolling).
        api.FORM_OnMouseMove(form, handle, flags, x, y);
        // The PDFium call must stand first in the condition: a press beside the fields still has
        // to reach it, since that can end a focus, though it is then reported as not taken.
        taken = api.FORM_OnLButtonDown(form, handle, flags, x, y) && pointBefore.exists;
        break;
      case PdfFormInput::Type::mouseUp:
        taken = api.FORM_OnLButtonUp(form, handle, flags, x, y) && pointBefore.exists;
        break;
      case PdfFormInput::Type::mouseMove:
        taken = api.FORM_OnMouseMove(form, handle, flags, x, y) && pointBefore.exists;
        break;
      case PdfFormInput::Type::doubleClick:
        taken = api.FORM_OnLButtonDoubleClick(form, handle, flags, x, y) && pointBefore.exists;
        break;
      case PdfFormInput::Type::keyDown:
        if (int key = virtualKeyOf(input.key); key && focusBefore.exists)
          taken = api.FORM_OnKeyDown(form, handle, key, flags);
        break;
      case PdfFormInput::Type::keyUp:
        if (int key = virtualKeyOf(input.key); key && focusBefore.exists)
          taken = api.FORM_OnKeyUp(form, handle, key, flags);
        break;
      case PdfFormInput::Type::character:
        // Text enters a field here, one UTF-16 unit at a time; a zero character or a missing focus
        // sends nothing.
        if (focusBefore.exists && input.character)
          taken = api.FORM_OnChar(form, handle, input.character, flags);
        break;
    }
    FieldState focusAfter = focusedField(lock, form, handle);
    FieldState pointAfter = isMouse ? fieldAt(lock, form, handle, input.point) : FieldState{};
    // The page with the focus stays loaded: closing it would end the editing.
    state_->core->pin(focusAfter.exists ? pageState.id : 0);
    // Values are compared only within one field. When Tab moves the focus from annotation 3 to 5,
    // their differing contents are no change.
    bool sameFocus =
        focusBefore.exists && focusAfter.exists && focusBefore.annotIndex == focusAfter.annotIndex;
    // The text being typed is compared, not the stored value, which is written when the focus
    // ends: "ab" becoming "abc" counts at once.
    if (sameFocus && focusBefore.focusedText != focusAfter.focusedText &&
        focusAfter.type == kTextField)
      textChanged = true;
    if (sameFocus && focusAfter.type != kTextField &&
        (focusBefore.checked != focusAfter.checked || focusBefore.value != focusAfter.value ||
         focusBefore.focusedText != focusAfter.focusedText))
      valueChanged = true;
    // Covers a field changed by the mouse without keeping the focus. If the check above also
    // matched, the flag is merely set again and one signal goes out.
    if (pointBefore.exists && pointAfter.exists && pointBefore.type != kTextField &&
        (pointBefore.checked != pointAfter.checked || pointBefore.value != pointAfter.value))
      valueChanged = true;
    // Moving to another field ends editing just as losing the focus altogether does.
    if (focusBefore.exists && focusBefore.type == kTextField &&
        (!focusAfter.exists || focusAfter.annotIndex != focusBefore.annotIndex))
      editingEnded = true;
    // Reported on release, so one click gives one hit, whether or not PDFium took the input.
    if (input.type == PdfFormInput::Type::mouseUp && pointAfter.exists)
      hitIndex = pointAfter.annotIndex;
  }
  if (textChanged || valueChanged || editingEnded) state_->edited = true;
  if (taken || textChanged || valueChanged)
    emit pageNeedsRepaint(pageState.index, page.bounds(PageBox::crop));
  if (textChanged) emit formTextChanged();
  if (valueChanged) emit formValueChanged();
  if (editingEnded) emit formEditingEnded();
  if (hitIndex >= 0) {
    // A widget's list position is its place in the page's /Annots.
    page.annotations();
    if (hitIndex < pageState.annotations.size())
      if (auto widget = pageState.annotations[hitIndex]) emit widgetHit(widget);
  }
  // Ending an edit alone does not count as taken: a click on empty paper that closes a text field
  // still returns false.
  return taken || textChanged || valueChanged;
}

PdfDocument::FormCursor PdfDocument::formCursorAt(const PdfPage& page, const QPointF& point) const {
  FPDF_FORMHANDLE form = hasForm() ? state_->core->form() : nullptr;
  if (!form || page.document().get() != this) return FormCursor::none;
  const PageState& pageState = PdfInternals::state(page);
  pdfium::Lock lock(state_->core->api());
  pdfium::Page* loaded = state_->core->page(lock, pageState.id, pageState.index);
  if (!loaded) return FormCursor::none;
  // Negative means no field at the point, so only positive types other than text get the hand.
  int type = lock.api().FPDFPage_HasFormFieldAtPoint(form, loaded->get(), point.x(), point.y());
  if (type == kTextField) return FormCursor::text;
  return type > 0 ? FormCursor::hand : FormCursor::none;
}

// dataRepresentation calls this before it tests `edited` and takes the lock; otherwise text still
// being typed would be missing from the saved bytes.
void PdfDocument::commitFormText() {
  FPDF_FORMHANDLE form = hasForm() ? state_->core->form() : nullptr;
  if (!form) return;
  bool wasEditing = false;
  {
    pdfium::Lock lock(state_->core->api());
    const auto& api = lock.api();
    int pageIndex = -1;
    FPDF_ANNOTATION annot = nullptr;
    if (api.FORM_GetFocusedAnnot(form, &pageIndex, &annot) && annot) {
      // The type has to be read while the handle is open and the focus still exists.
      wasEditing = api.FPDFAnnot_GetFormFieldType(form, annot) == kTextField;
      api.FPDFPage_CloseAnnot(annot);
      // Ending the focus writes what was typed into the field and draws its new look.
      api.FORM_ForceToKillFocus(form);
      state_->edited = true;
    }
    // With no focus left, no page needs to be kept loaded for editing.
    state_->core->pin(0);
  }
  if (wasEditing) emit formEditingEnded();
}

}  // namespace tessary::platform

// Interactive form input on the on-screen document.
#include "Platform/PdfDocumentState.h"

namespace tessary::platform {

bool PdfDocument::hasForm() const { return !state_->locked && state_->core->form(); }
bool PdfDocument::handleFormInput(PdfPage&, const PdfFormInput&) { return false; }
PdfDocument::FormCursor PdfDocument::formCursorAt(const PdfPage&, const QPointF&) const {
  return FormCursor::none;
}
void PdfDocument::commitFormText() {}

}  // namespace tessary::platform

/*
 * Shows a single hint and has no run button or document pointer, as nothing is started from this
 * form.
 */
#include "Tools/Forms/ReorderForm.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"
#include "Tools/FormPieces.h"

namespace tessary {

ReorderForm::ReorderForm(QWidget* parent)
    : ToolOptionsContainer(ToolID::reorder, new QWidget, parent) {
  hint_ = makeHint(L("reorder.dragHint"));
  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(hint_);
}

}  // namespace tessary

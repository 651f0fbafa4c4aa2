/*
 * Offers extraction and deletion of the selected pages and keeps both buttons in step with the
 * document. Each changed signal leads to refresh, which reads the selection anew. Extraction goes
 * straight to the document, while deletion only calls the callback the form was given.
 */
#include "Tools/Forms/SplitForm.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"

namespace tessary {

SplitForm::SplitForm(DocumentModel* doc, std::function<void()> askToDelete, QWidget* parent)
    : ToolOptionsContainer(ToolID::split, new QWidget, parent),
      doc_(doc),
      askToDelete_(std::move(askToDelete)) {
  extract_ = new FormTextButton(L("Extraer páginas seleccionadas"), ColorToken::primary);
  extract_->setAccessibleDescription(
      L("Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo."));
  delete_ = new FormTextButton(L("Borrar páginas seleccionadas"), ColorToken::dangerFg);
  delete_->setAccessibleDescription(
      L("Elimina del documento abierto las páginas marcadas en el rail de miniaturas."));
  auto* banner = new ResultBanner;
  banner->follow(doc);
  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({new SelectionScopeNote(doc), formRow({extract_, nullptr}, 12),
                                formRow({delete_, nullptr}, 12), banner}));

  connect(extract_, &QAbstractButton::clicked, this, [this] {
    if (doc_) doc_->exportSelectedPages();
  });
  // Deleting waits for the panel's question; this button deletes nothing itself.
  connect(delete_, &QAbstractButton::clicked, this, [this] {
    // The conditions are tested again at the click because the button's state dates from the last
    // changed signal. Calling an empty std::function would throw.
    if (doc_ && doc_->canDeleteSelection() && askToDelete_) askToDelete_();
  });
  if (doc) connect(doc, &DocumentModel::changed, this, &SplitForm::refresh);
  // Sets the first state, as no signal has arrived yet; with a null document both buttons end up
  // disabled.
  refresh();
}

void SplitForm::refresh() {
  extract_->setEnabled(doc_ && !doc_->selection().isEmpty());
  delete_->setEnabled(doc_ && doc_->canDeleteSelection());
}

}  // namespace tessary

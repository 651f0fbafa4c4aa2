#include "Tools/Forms/MergeForm.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"

namespace tessary {

MergeForm::MergeForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::merge, new QWidget, parent), doc_(doc) {
  // Not the shared run button: merging into a tab without a document opens the files there, so
  // the button is never faded for want of one.
  runButton_ = new PrimaryActionButton(L("Añadir PDF(s)…"), L("common.applying"));
  runButton_->follow(doc);
  // One literal: the string tables are checked against the keys as written.
  // clang-format off
  runButton_->setAccessibleDescription(L("Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno)."));
  // clang-format on
  auto* banner = new ResultBanner;
  banner->follow(doc);
  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({runButton_, banner}));
  connect(runButton_, &QAbstractButton::clicked, this, [this] {
    if (doc_) doc_->addFilesPanel();
  });
}

}  // namespace tessary

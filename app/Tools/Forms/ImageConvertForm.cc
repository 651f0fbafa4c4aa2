/*
 * Shows a note and a button whose click asks for the conversion window by its id.
 */
#include "Tools/Forms/ImageConvertForm.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"
#include "Tools/FormPieces.h"
#include "Tools/WindowRequests.h"

namespace tessary {

ImageConvertForm::ImageConvertForm(QWidget* parent)
    : ToolOptionsContainer(ToolID::imageConvert, new QWidget, parent) {
  note_ = makeHint(L("imageConvert.notAboutThisPdf"));
  // Always ready: opening a window is never busy with the document.
  openButton_ = new PrimaryActionButton(L("imageConvert.openWindow"), L("common.applying"));

  auto* layout = new QVBoxLayout(content());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(formColumn({note_, openButton_}));

  // The lambda needs no capture because windowId is a static constant; passing this as context
  // ends the connection with the form.
  connect(openButton_, &QAbstractButton::clicked, this,
          [] { WindowRequests::open(QString::fromLatin1(windowId)); });
}

}  // namespace tessary

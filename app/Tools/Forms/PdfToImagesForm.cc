/*
 * Builds the controls for exporting pages as images and hands their values to the document model.
 * The constructor creates the stepper, the format choice, the destination note and the run button,
 * then wires their signals. The resolution is read from the stepper at the moment of the run,
 * while the format is kept in a member that follows the chosen segment. The note is recomputed
 * from the preferences, once at construction and again when an output setting changes.
 */
#include "Tools/Forms/PdfToImagesForm.h"

#include <QDir>
#include <QVBoxLayout>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Services/ServiceOutput.h"
#include "Tools/FormPieces.h"

namespace tessary {

PdfToImagesForm::PdfToImagesForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::pdfToImages, new QWidget, parent), doc_(doc) {
  // The steps are counted in sixes from 72: the initial 150 is 13 steps up and the maximum of 300
  // is 38, so both lie on the grid.
  resolution_ = new Stepper(minimumDPI, maximumDPI, dpiStep, initialDPI,
                            [](int dpi) { return L("pdfToImages.resolutionStepper", dpi); });
  auto* formatCaption = makeCaption(L("Formato"));
  formatChoice_ = new SegmentedChoice({QStringLiteral("PNG"), QStringLiteral("JPEG")});
  formatChoice_->setAccessibleName(L("Formato"));
  formatChoice_->setSelected(0);
  note_ = makeHint(QString());
  note_->setTextFormat(Qt::PlainText);  // the folder's name is the user's text
  showWhereImagesGo();
  runButton_ = makeRunButton(L("Exportar imágenes…"), L("Renderizando…"), doc);
  auto* banner = new ResultBanner;
  banner->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(
      formColumn({new SelectionScopeNote(doc), resolution_,
                  formColumn({formatCaption, formatChoice_}, 4), note_, runButton_, banner}));

  // The segment's index is itself the format passed to the export, so the order PNG, JPEG must
  // stay 0, 1.
  connect(formatChoice_, &SegmentedChoice::chosen, this, [this](int index) {
    format_ = index;
    formatChoice_->setSelected(index);
  });
  connect(runButton_, &QAbstractButton::clicked, this, &PdfToImagesForm::run);
  connect(&AppPreferences::shared(), &AppPreferences::changed, this,
          [this](AppPreferences::Setting setting) {
            if (setting == AppPreferences::Setting::outputMode ||
                setting == AppPreferences::Setting::outputFolder)
              showWhereImagesGo();
          });
}

void PdfToImagesForm::showWhereImagesGo() {
  // The export asks for a folder only when the fixed output folder cannot be used.
  const std::optional<QString> fixed = ServiceOutput::usableFixedFolder(AppPreferences::shared());
  // Only the last part of the path is shown: a folder "/data/out" reads as "out".
  note_->setText(fixed ? L("pdfToImages.savedInFolder", QDir(*fixed).dirName())
                       : L("Se te pedirá elegir una carpeta de destino."));
}

void PdfToImagesForm::run() {
  // The form does not own the document, and the pointer turns null once the model is destroyed.
  if (!doc_ || !doc_->pdfDocument()) return;
  doc_->exportToImages(double(resolution_->value()), format_, {});
}

}  // namespace tessary

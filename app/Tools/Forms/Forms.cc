#include "Tools/Forms/Forms.h"

#include "Tools/Forms/CompressForm.h"
#include "Tools/Forms/ExtractTextForm.h"
#include "Tools/Forms/ImagesToPdfForm.h"
#include "Tools/Forms/NUpForm.h"
#include "Tools/Forms/PdfToImagesForm.h"
#include "Tools/Forms/RotateCropForms.h"
#include "Tools/Forms/SplitBySizeForm.h"
#include "Tools/OptionForm.h"

namespace tessary {

void registerToolForms() {
  ToolForms::registerForm(ToolID::compress, [](const ToolFormContext& context) {
    return new CompressForm(context.doc);
  });
  ToolForms::registerForm(ToolID::nUp,
                          [](const ToolFormContext& context) { return new NUpForm(context.doc); });
  ToolForms::registerForm(
      ToolID::rotate, [](const ToolFormContext& context) { return new RotateForm(context.doc); });
  ToolForms::registerForm(ToolID::crop,
                          [](const ToolFormContext& context) { return new CropForm(context.doc); });
  ToolForms::registerForm(ToolID::imagesToPdf, [](const ToolFormContext& context) {
    return new ImagesToPdfForm(context.doc);
  });
  ToolForms::registerForm(ToolID::pdfToImages, [](const ToolFormContext& context) {
    return new PdfToImagesForm(context.doc);
  });
  ToolForms::registerForm(ToolID::extractText, [](const ToolFormContext& context) {
    return new ExtractTextForm(context.doc);
  });
  ToolForms::registerForm(ToolID::splitBySize, [](const ToolFormContext& context) {
    return new SplitBySizeForm(context.doc);
  });
}

}  // namespace tessary

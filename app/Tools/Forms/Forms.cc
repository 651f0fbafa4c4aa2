#include "Tools/Forms/Forms.h"

#include "Tools/Forms/CompressForm.h"
#include "Tools/Forms/NUpForm.h"
#include "Tools/Forms/PdfInfoForm.h"
#include "Tools/Forms/RemoveAnnotationsForm.h"
#include "Tools/Forms/RotateCropForms.h"
#include "Tools/Forms/SanitizeForm.h"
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
  ToolForms::registerForm(
      ToolID::pdfInfo, [](const ToolFormContext& context) { return new PdfInfoForm(context.doc); });
  ToolForms::registerForm(ToolID::sanitize, [](const ToolFormContext& context) {
    return new SanitizeForm(context.doc);
  });
  ToolForms::registerForm(ToolID::removeAnnotations, [](const ToolFormContext& context) {
    return new RemoveAnnotationsForm(context.doc);
  });
}

}  // namespace tessary

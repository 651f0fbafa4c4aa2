#include "Tools/Forms/Forms.h"

#include "Tools/Forms/CompressForm.h"
#include "Tools/Forms/NUpForm.h"
#include "Tools/Forms/PageNumbersForms.h"
#include "Tools/Forms/PasswordForms.h"
#include "Tools/Forms/RotateCropForms.h"
#include "Tools/Forms/WatermarkForm.h"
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
  ToolForms::registerForm(ToolID::pageNumbers, [](const ToolFormContext& context) {
    return new PageNumbersForm(context.doc);
  });
  ToolForms::registerForm(ToolID::headerFooter, [](const ToolFormContext& context) {
    return new HeaderFooterForm(context.doc);
  });
  ToolForms::registerForm(ToolID::watermark, [](const ToolFormContext& context) {
    return new WatermarkForm(context.doc);
  });
  ToolForms::registerForm(
      ToolID::protect, [](const ToolFormContext& context) { return new ProtectForm(context.doc); });
  ToolForms::registerForm(
      ToolID::unlock, [](const ToolFormContext& context) { return new UnlockForm(context.doc); });
}

}  // namespace tessary

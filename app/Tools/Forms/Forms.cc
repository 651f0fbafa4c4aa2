#include "Tools/Forms/Forms.h"

#include "Tools/Forms/CompressForm.h"
#include "Tools/Forms/ImageConvertForm.h"
#include "Tools/Forms/NUpForm.h"
#include "Tools/Forms/RotateCropForms.h"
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
  ToolForms::registerForm(ToolID::imageConvert,
                          [](const ToolFormContext&) { return new ImageConvertForm; });
}

}  // namespace tessary

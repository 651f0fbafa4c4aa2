#include "Tools/Forms/Forms.h"

#include "Tools/Forms/CompressForm.h"
#include "Tools/Forms/FlattenForm.h"
#include "Tools/Forms/NUpForm.h"
#include "Tools/Forms/OverlayForm.h"
#include "Tools/Forms/RotateCropForms.h"
#include "Tools/Forms/ScalePagesForm.h"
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
  ToolForms::registerForm(ToolID::scalePages, [](const ToolFormContext& context) {
    return new ScalePagesForm(context.doc);
  });
  ToolForms::registerForm(
      ToolID::flatten, [](const ToolFormContext& context) { return new FlattenForm(context.doc); });
  ToolForms::registerForm(
      ToolID::overlay, [](const ToolFormContext& context) { return new OverlayForm(context.doc); });
}

}  // namespace tessary

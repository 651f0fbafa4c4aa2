#include "Tools/Forms/Forms.h"

#include "Tools/Forms/CompressForm.h"
#include "Tools/OptionForm.h"

namespace tessary {

void registerToolForms() {
  ToolForms::registerForm(ToolID::compress, [](const ToolFormContext& context) {
    return new CompressForm(context.doc);
  });
}

}  // namespace tessary

#include "Tools/Forms/Forms.h"

#include "Tools/Forms/AddAttachmentsForm.h"
#include "Tools/Forms/BookmarksForm.h"
#include "Tools/Forms/CompressForm.h"
#include "Tools/Forms/MergeForm.h"
#include "Tools/Forms/NUpForm.h"
#include "Tools/Forms/ReorderForm.h"
#include "Tools/Forms/RotateCropForms.h"
#include "Tools/Forms/SignForm.h"
#include "Tools/Forms/SplitForm.h"
#include "Tools/OptionForm.h"

namespace tessary {

void registerToolForms() {
  ToolForms::registerForm(
      ToolID::merge, [](const ToolFormContext& context) { return new MergeForm(context.doc); });
  ToolForms::registerForm(ToolID::split, [](const ToolFormContext& context) {
    return new SplitForm(context.doc, context.askToDeleteSelectedPages);
  });
  ToolForms::registerForm(ToolID::reorder, [](const ToolFormContext&) { return new ReorderForm; });
  ToolForms::registerForm(ToolID::bookmarks, [](const ToolFormContext& context) {
    return new BookmarksForm(context.doc);
    ToolForms::registerForm(ToolID::addAttachments, [](const ToolFormContext& context) {
      return new AddAttachmentsForm(context.doc);
    });
    ToolForms::registerForm(ToolID::compress, [](const ToolFormContext& context) {
      return new CompressForm(context.doc);
    });
    ToolForms::registerForm(
        ToolID::nUp, [](const ToolFormContext& context) { return new NUpForm(context.doc); });
    ToolForms::registerForm(
        ToolID::rotate, [](const ToolFormContext& context) { return new RotateForm(context.doc); });
    ToolForms::registerForm(
        ToolID::crop, [](const ToolFormContext& context) { return new CropForm(context.doc); });
    ToolForms::registerForm(
        ToolID::sign, [](const ToolFormContext& context) { return new SignForm(context.doc); });
}

}  // namespace tessary

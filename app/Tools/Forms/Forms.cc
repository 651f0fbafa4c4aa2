/*
 * Registers one factory per tool, each building that tool's option form from a ToolFormContext. No
 * form is made during registration; that happens when a factory is called. Forms that need only
 * the document go through documentForm, and the others have their factories written out.
 */
#include "Tools/Forms/Forms.h"

#include "Tools/Forms/AddAttachmentsForm.h"
#include "Tools/Forms/BookmarksForm.h"
#include "Tools/Forms/CompressForm.h"
#include "Tools/Forms/ExtractTextForm.h"
#include "Tools/Forms/FlattenForm.h"
#include "Tools/Forms/ImageConvertForm.h"
#include "Tools/Forms/ImagesToPdfForm.h"
#include "Tools/Forms/MergeForm.h"
#include "Tools/Forms/NUpForm.h"
#include "Tools/Forms/OverlayForm.h"
#include "Tools/Forms/PageNumbersForms.h"
#include "Tools/Forms/PasswordForms.h"
#include "Tools/Forms/PdfInfoForm.h"
#include "Tools/Forms/PdfToImagesForm.h"
#include "Tools/Forms/RemoveAnnotationsForm.h"
#include "Tools/Forms/ReorderForm.h"
#include "Tools/Forms/RotateCropForms.h"
#include "Tools/Forms/SanitizeForm.h"
#include "Tools/Forms/ScalePagesForm.h"
#include "Tools/Forms/SignForm.h"
#include "Tools/Forms/SplitBySizeForm.h"
#include "Tools/Forms/SplitForm.h"
#include "Tools/Forms/WatermarkForm.h"
#include "Tools/OptionForm.h"

namespace tessary {

namespace {
// The forms made from the document alone.
template <typename Form>
void documentForm(ToolID tool) {
  // The lambda captures nothing: the form's type comes from the template argument and the document
  // from the context of each call. The form is made without a parent, so whoever calls the factory
  // has to give it one or own it.
  ToolForms::registerForm(tool,
                          [](const ToolFormContext& context) { return new Form(context.doc); });
}
}  // namespace

// Forms such as FlattenForm also pass their ToolID to ToolOptionsContainer, so the id used here
// has to match the one in the form's constructor.
void registerToolForms() {
  documentForm<MergeForm>(ToolID::merge);
  // Splitting also needs the context's callback for deleting the selected pages, which
  // documentForm does not pass on.
  ToolForms::registerForm(ToolID::split, [](const ToolFormContext& context) {
    return new SplitForm(context.doc, context.askToDeleteSelectedPages);
  });
  // This form takes nothing from the context.
  ToolForms::registerForm(ToolID::reorder, [](const ToolFormContext&) { return new ReorderForm; });
  documentForm<RotateForm>(ToolID::rotate);
  documentForm<CropForm>(ToolID::crop);
  documentForm<BookmarksForm>(ToolID::bookmarks);
  documentForm<CompressForm>(ToolID::compress);
  documentForm<NUpForm>(ToolID::nUp);
  documentForm<AddAttachmentsForm>(ToolID::addAttachments);
  documentForm<SignForm>(ToolID::sign);
  documentForm<PdfInfoForm>(ToolID::pdfInfo);
  documentForm<SanitizeForm>(ToolID::sanitize);
  documentForm<RemoveAnnotationsForm>(ToolID::removeAnnotations);
  // The constructor takes only a parent widget, so documentForm, which passes the document first,
  // does not fit.
  ToolForms::registerForm(ToolID::imageConvert,
                          [](const ToolFormContext&) { return new ImageConvertForm; });
  documentForm<ScalePagesForm>(ToolID::scalePages);
  documentForm<FlattenForm>(ToolID::flatten);
  documentForm<OverlayForm>(ToolID::overlay);
  documentForm<PageNumbersForm>(ToolID::pageNumbers);
  documentForm<HeaderFooterForm>(ToolID::headerFooter);
  documentForm<WatermarkForm>(ToolID::watermark);
  documentForm<ProtectForm>(ToolID::protect);
  documentForm<UnlockForm>(ToolID::unlock);
  documentForm<ImagesToPdfForm>(ToolID::imagesToPdf);
  documentForm<PdfToImagesForm>(ToolID::pdfToImages);
  documentForm<ExtractTextForm>(ToolID::extractText);
  documentForm<SplitBySizeForm>(ToolID::splitBySize);
}

}  // namespace tessary

// The compress tool's form: its kept choices, what its button runs, and the outcome shown.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTest>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Platform/Background.h"
#include "Tools/Forms/CompressForm.h"
#include "Tools/Forms/Forms.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolsPanel.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

using tessary::AppPreferences;
using tessary::CompressForm;
using tessary::DocumentModel;
using tessary::L;
using tessary::ToolID;

// One page showing a photo of 600 by 600 pixels of noise on one inch: 600 dots per inch, which
// no lossless compression makes smaller.
std::string photoPdf() {
  std::string pixels(600 * 600 * 3, '\0');
  QRandomGenerator noise(7);
  for (char& byte : pixels) byte = char(noise.bounded(256));
  return fixture::one_page_pdf(
      "/MediaBox [0 0 200 200] /Resources << /XObject << /Im 5 0 R >> >> /Contents 4 0 R",
      {fixture::stream("", "q 72 0 0 72 20 20 cm /Im Do Q"),
       fixture::stream("/Type /XObject /Subtype /Image /Width 600 /Height 600 "
                       "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode",
                       fixture::deflate(pixels))});
}

class CompressFormTest : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
    for (const char* key : {CompressForm::shrinkKey, CompressForm::resolutionKey})
      AppPreferences::shared().setFormValue(key, QVariant());
    open(doc, write("photo.pdf", photoPdf()));
  }
  void TearDown() override {
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }
  static void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  DocumentModel doc;
};

TEST_F(CompressFormTest, ChoicesAreKeptForEveryWindowAndThePickerShowsOnlyWhenPhotosShrink) {
  CompressForm form(&doc);
  form.show();
  // First use: lossless only.
  EXPECT_FALSE(form.shrinkToggle()->isChecked());
  EXPECT_FALSE(form.resolutionChoice()->isVisible());
  EXPECT_FALSE(form.hint()->isVisible());

  click(form.shrinkToggle());
  EXPECT_TRUE(form.shrinkToggle()->isChecked());
  EXPECT_TRUE(form.resolutionChoice()->isVisible());
  EXPECT_TRUE(form.hint()->isVisible());
  EXPECT_EQ(form.resolutionChoice()->selected(), 2);  // 150
  EXPECT_EQ(form.resolutionLabel()->text(), L("compress.images.resolution", 150));

  // 300, then off and on again: 300 is still chosen; another window's form shows the same.
  click(form.resolutionChoice()->segment(4));
  click(form.shrinkToggle());
  EXPECT_FALSE(form.resolutionChoice()->isVisible());
  CompressForm other(&doc);
  other.show();
  EXPECT_FALSE(other.shrinkToggle()->isChecked());
  click(form.shrinkToggle());
  EXPECT_TRUE(other.shrinkToggle()->isChecked());
  EXPECT_EQ(other.resolutionChoice()->selected(), 4);
  EXPECT_EQ(AppPreferences::shared().formValue(CompressForm::resolutionKey, 0).toInt(), 300);

  // A kept resolution that is not among the choices: no segment, the label says it.
  AppPreferences::shared().setFormValue(CompressForm::resolutionKey, 120);
  EXPECT_EQ(form.resolutionChoice()->selected(), -1);
  EXPECT_EQ(form.resolutionLabel()->text(), L("compress.images.resolution", 120));

  // No document: the button does nothing, whatever the toggle says.
  DocumentModel empty;
  CompressForm idle(&empty);
  idle.show();
  click(idle.runButton());
  tessary::platform::Background::drainForTests();
  EXPECT_EQ(empty.statusMessage().kind(), tessary::ToolRunState::Kind::idle);
}

TEST_F(CompressFormTest, TheButtonShrinksPhotosOnlyWhenAskedAndUndoBringsTheOriginalBack) {
  const qint64 original = doc.pdfData()->size();
  auto runOnce = [&](bool shrink, int dpi) {
    AppPreferences::shared().setFormValue(CompressForm::shrinkKey, shrink);
    AppPreferences::shared().setFormValue(CompressForm::resolutionKey, dpi);
    CompressForm form(&doc);
    form.show();
    click(form.runButton());
    doctest::settle();
    return doc.pdfData()->size();
  };
  // Lossless: noise stays as large as it is.
  const qint64 lossless = runOnce(false, 72);
  EXPECT_GT(lossless, original * 9 / 10);
  // At 72 dots per inch the photo of one inch keeps 72 by 72 pixels, as JPEG.
  const qint64 shrunk = runOnce(true, 72);
  EXPECT_LT(shrunk, original / 10);
  EXPECT_EQ(doc.statusMessage().kind(), tessary::ToolRunState::Kind::success);
  EXPECT_TRUE(doc.canUndo());
  doc.undo();
  doctest::settle();
  EXPECT_GT(doc.pdfData()->size(), original * 9 / 10);
}

TEST_F(CompressFormTest, TheToolsPanelOpensTheFormOnceTheFormsAreRegistered) {
  tessary::registerToolForms();
  tessary::ToolsPanelState state;
  tessary::ToolsPanel panel(&doc, &state);
  panel.resize(300, 700);
  panel.show();
  state.openTool(ToolID::compress);
  QCoreApplication::processEvents();
  EXPECT_TRUE(qobject_cast<CompressForm*>(panel.openForm()));
  for (ToolID tool : tessary::allTools()) tessary::ToolForms::unregisterForm(tool);
}

}  // namespace

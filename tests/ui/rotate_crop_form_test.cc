// The rotate and crop tools' forms: their choices, what a typed rectangle must be, and the runs
// their buttons make on the selected pages.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "Localization/L10n.h"
#include "Tools/Forms/RotateCropForms.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

using tessary::CropForm;
using tessary::DocumentModel;
using tessary::RotateForm;

// Each test starts with a three-page document open in doc and the language set to German, so a
// form that parsed by locale would accept "12,5". The language override is shared by the whole
// program, hence its removal in TearDown.
class RotateCropFormTest : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::L10n::shared().setLanguageOverride(QStringLiteral("de"));  // a decimal comma
    open(doc, write("doc.pdf", fixture::pages_pdf(3)));
  }
  void TearDown() override {
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }
  static void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  // Types through key events rather than setText. With an empty text keyClicks sends nothing, and
  // the Backspace on the selection alone leaves the field blank.
  static void retype(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }
  DocumentModel doc;
};

TEST(CropCoordinates, TakeThePointSyntaxWholeAndOnlyFiniteNumbers) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // An empty value means the text is refused. Hexadecimal passes, so 0x10 gives 16, while 1e99 is
  // a finite double but beyond the range of float.
  const Case cases[] = {
      {"50", 50.0f},     {"-12.5", -12.5f}, {"1e2", 100.0f}, {"0x10", 16.0f}, {"", {}},
      {" 50", {}},       {"50 ", {}},       {"12,5", {}},    {"5x", {}},      {"inf", {}},
      {"-infinity", {}}, {"nan", {}},       {"1e99", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CropForm::parseCoordinate(QString::fromLatin1(c.text)), c.value);
  }
}

TEST_F(RotateCropFormTest, RotateTurnsTheSelectedPagesByTheChosenAngleNegativeIncluded) {
  RotateForm form(&doc);
  form.show();
  EXPECT_EQ(form.angle(), 90);
  ASSERT_EQ(form.anglePicker()->count(), 6);
  EXPECT_EQ(form.anglePicker()->itemText(0), QString::fromUtf8("-270°"));
  form.anglePicker()->setCurrentIndex(2);  // -90
  doc.setSelection({1});
  click(form.runButton());
  doctest::settle();
  const auto bytes = *doc.pdfData();
  EXPECT_EQ(doctest::rotationOf(bytes, 0), 0);
  // Page indexes count from 0, so {1} is the second page. Its rotation of 0 turned by -90 is
  // stored as 270.
  EXPECT_EQ(doctest::rotationOf(bytes, 1), 270);
  EXPECT_EQ(doctest::rotationOf(bytes, 2), 0);
}

TEST_F(RotateCropFormTest, CropRunsOnlyOnARealRectangleAndSetsTheBoxes) {
  CropForm form(&doc);
  form.show();
  EXPECT_TRUE(form.validRect());  // 50 50 550 750
  // Empty, upside down, a comma, infinity: the button stays off.
  for (const char* typed : {"", "400", "12,5", "-inf"}) {
    SCOPED_TRACE(typed);
    retype(form.field(0)->field(), QString::fromLatin1(typed));
    // With 45 as the right edge, 400 fails because left lies beyond right. "12,5" and "-inf" would
    // both lie left of 45, so only their syntax can refuse them.
    retype(form.field(2)->field(), QStringLiteral("45"));
    EXPECT_FALSE(form.validRect());
    click(form.runButton());
  }
  doctest::settle();
  EXPECT_FALSE(doc.canUndo());

  retype(form.field(0)->field(), QStringLiteral("10"));
  retype(form.field(1)->field(), QStringLiteral("20"));
  retype(form.field(2)->field(), QStringLiteral("110.5"));
  retype(form.field(3)->field(), QStringLiteral("220"));
  ASSERT_TRUE(form.validRect());
  click(form.mediaBoxToggle());
  click(form.runButton());
  doctest::settle();
  ASSERT_TRUE(doc.canUndo());
  const QRectF crop = doc.pdfDocument()->page(0)->bounds(tessary::platform::PageBox::crop);
  // 110.5 - 10 gives the width and 220 - 20 the height. The media box takes the same rectangle
  // because its toggle was clicked.
  EXPECT_NEAR(crop.width(), 100.5, 0.01);
  EXPECT_NEAR(crop.height(), 200, 0.01);
  const QRectF media = doc.pdfDocument()->page(0)->bounds(tessary::platform::PageBox::media);
  EXPECT_NEAR(media.width(), 100.5, 0.01);
}

}  // namespace

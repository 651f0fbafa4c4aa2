/*
 * Fills in a small PDF form through mouse, key and character input, then checks the signals sent,
 * the picture drawn and the bytes saved. Input points are in the page's own coordinates, so they
 * can be compared directly with the /Rect entries in formDocument. Saved bytes are examined as
 * text through qpdf, and in the second test also drawn by poppler. Input order matters, because
 * each click moves the focus and later characters go to the field that has it.
 */
#include <gtest/gtest.h>

#include "platform_support.h"
#include "support/pdf_builder.h"

using tessary::platform::PdfAnnotation;
using tessary::platform::PdfDocument;
using tessary::platform::PdfFormInput;
using namespace platform_test;

namespace {

// A page turned a quarter with an inset crop box, holding a text field, a check box, two radio
// buttons of one group and a drop-down choice.
std::string formDocument() {
  // A 20 by 20 appearance, the same size as the button rectangles. Object 11 is a filled square
  // for the on state and object 12 an outline for off.
  auto box = [](const std::string& draw) {
    return fixture::stream("/Type /XObject /Subtype /Form /BBox [0 0 20 20]", draw);
  };
  // References rely on position: the first entry is object 1, so the page is 3, the fields are 4,
  // 5, 6 and 9, and the radio group's widgets are 7 and 8. Inserting an entry shifts every number
  // after it. The group itself, 6, is listed in /Fields but not in /Annots, where its two widgets
  // stand instead.
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R 5 0 R 6 0 R 9 0 R] /DA (/Helv "
      "0 Tf 0 g) /DR << /Font << /Helv 10 0 R >> >> >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 600] /CropBox [20 30 380 570] /Rotate 90 "
      "/Annots [4 0 R 5 0 R 7 0 R 8 0 R 9 0 R] >>",
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /Rect [50 500 250 530] /DA (/Helv 12 "
      "Tf 0 g) /F 4 /P 3 0 R >>",
      "<< /Type /Annot /Subtype /Widget /FT /Btn /T (agree) /Rect [50 450 70 470] /V /Off /AS "
      "/Off /F 4 /P 3 0 R /MK << /CA (4) >> /AP << /N << /Yes 11 0 R /Off 12 0 R >> >> >>",
      "<< /FT /Btn /Ff 49152 /T (size) /V /Off /Kids [7 0 R 8 0 R] >>",
      "<< /Type /Annot /Subtype /Widget /Parent 6 0 R /Rect [50 400 70 420] /AS /Off /F 4 /P 3 "
      "0 R /MK << /CA (l) >> /AP << /N << /S 11 0 R /Off 12 0 R >> >> >>",
      "<< /Type /Annot /Subtype /Widget /Parent 6 0 R /Rect [100 400 120 420] /AS /Off /F 4 /P "
      "3 0 R /MK << /CA (l) >> /AP << /N << /L 11 0 R /Off 12 0 R >> >> >>",
      "<< /Type /Annot /Subtype /Widget /FT /Ch /Ff 131072 /T (pick) /Opt [(One) (Two) (Three)] "
      "/V (One) /Rect [50 300 200 320] /DA (/Helv 12 Tf 0 g) /F 4 /P 3 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
      box("0 g 4 4 12 12 re f"),
      box("0 G 1 1 18 18 re S"),
  });
}

PdfFormInput mouse(PdfFormInput::Type type, QPointF at) {
  PdfFormInput input;
  input.type = type;
  input.point = at;
  return input;
}

// Carries a Qt key code for keys such as Down; typed text goes through character() as UTF-16
// units.
PdfFormInput key(int code) {
  PdfFormInput input;
  input.type = PdfFormInput::Type::keyDown;
  input.key = code;
  return input;
}

PdfFormInput character(char16_t c) {
  PdfFormInput input;
  input.type = PdfFormInput::Type::character;
  input.character = c;
  return input;
}

struct Signals {
  int text = 0, value = 0, ended = 0;
  QStringList hits;
};

void click(PdfDocument& document, tessary::platform::PdfPage& page, QPointF at) {
  document.handleFormInput(page, mouse(PdfFormInput::Type::mouseDown, at));
  document.handleFormInput(page, mouse(PdfFormInput::Type::mouseUp, at));
}

// qpdf writes dictionary keys in sorted order and unpacks object streams, and simplified() turns
// each run of white space into one space. Expected strings can therefore span several entries of a
// dictionary.
QString objectsOf(const std::string& pdf) {
  return runOn(pdf, "qpdf", {"--qdf", "--object-streams=disable", "%1", "-"}).output.simplified();
}

}  // namespace

TEST(PdfFormTest, FillingEveryKindOfFieldReachesTheSavedFile) {
  auto document = open(formDocument());
  ASSERT_TRUE(document);
  ASSERT_TRUE(document->hasForm());
  auto page = document->page(0);
  Signals seen;
  QObject::connect(document.get(), &PdfDocument::formTextChanged, [&] { ++seen.text; });
  QObject::connect(document.get(), &PdfDocument::formValueChanged, [&] { ++seen.value; });
  QObject::connect(document.get(), &PdfDocument::formEditingEnded, [&] { ++seen.ended; });
  QObject::connect(document.get(), &PdfDocument::widgetHit,
                   [&](const tessary::platform::PdfAnnotationRef& widget) {
                     // The field type is kept as a number in text form, so that the list can be
                     // searched with contains().
                     seen.hits.append(QString::number(int(widget->widgetFieldType())));
                   });

  EXPECT_EQ(document->formCursorAt(*page, QPointF(100, 515)), PdfDocument::FormCursor::text);
  EXPECT_EQ(document->formCursorAt(*page, QPointF(60, 460)), PdfDocument::FormCursor::hand);
  // This point lies inside the crop box but in no widget, so the cursor is none and the press
  // below is reported as not handled.
  EXPECT_EQ(document->formCursorAt(*page, QPointF(300, 100)), PdfDocument::FormCursor::none);
  EXPECT_FALSE(
      document->handleFormInput(*page, mouse(PdfFormInput::Type::mouseDown, QPointF(300, 100))));

  // Typing into the text field.
  click(*document, *page, QPointF(100, 515));
  // The loop also visits the literal's closing zero, so four characters are sent. The count of
  // three shows that the zero changes nothing.
  for (char16_t c : u"Ana") document->handleFormInput(*page, character(c));
  EXPECT_EQ(seen.text, 3);
  EXPECT_EQ(seen.value, 0);

  // Ticking the check box ends the typing.
  click(*document, *page, QPointF(60, 460));
  EXPECT_EQ(seen.ended, 1);
  EXPECT_EQ(seen.value, 1);
  // Space on the focused check box toggles it back and forth: a change each time.
  document->handleFormInput(*page, character(u' '));
  // The second space is needed for the saved file as well: the box goes from ticked to off and
  // back, and /AS /Yes is expected below.
  document->handleFormInput(*page, character(u' '));
  EXPECT_EQ(seen.value, 3);

  // The second radio button, then the choice's next option by keyboard.
  click(*document, *page, QPointF(110, 410));
  EXPECT_EQ(seen.value, 4);
  click(*document, *page, QPointF(80, 310));
  document->handleFormInput(*page, key(Qt::Key_Down));
  // Only a lower bound: the choice has to report at least one change, but how many it sends is
  // left open.
  EXPECT_GE(seen.value, 5);
  using Field = PdfAnnotation::WidgetFieldType;
  EXPECT_TRUE(seen.hits.contains(QString::number(int(Field::text))));
  EXPECT_TRUE(seen.hits.contains(QString::number(int(Field::checkBox))));
  EXPECT_TRUE(seen.hits.contains(QString::number(int(Field::radioButton))));
  EXPECT_TRUE(seen.hits.contains(QString::number(int(Field::choice))));

  // The choice still has the focus here, so its new value, Two, has to reach the file without a
  // click elsewhere.
  auto saved = document->dataRepresentation();
  ASSERT_TRUE(saved);
  std::string bytes = bytesOf(*saved);
  EXPECT_EQ(runOn(bytes, "qpdf", {"--check", "%1"}).exitCode, 0);
  QString objects = objectsOf(bytes);
  // Matching from /T through /V ties the value to the field called name, and depends on the sorted
  // keys.
  EXPECT_TRUE(objects.contains("/T (name) /Type /Annot /V (Ana)")) << objects.toStdString();
  EXPECT_TRUE(objects.contains("/AS /Yes")) << objects.toStdString();
  EXPECT_TRUE(objects.contains("/V /L")) << objects.toStdString();
  EXPECT_TRUE(objects.contains("/V (Two)")) << objects.toStdString();
}

// What is still being typed is in the saved bytes, without leaving the field first.
TEST(PdfFormTest, TextStillBeingTypedIsSaved) {
  auto document = open(formDocument());
  auto page = document->page(0);
  int ended = 0;
  QObject::connect(document.get(), &PdfDocument::formEditingEnded, [&] { ++ended; });
  click(*document, *page, QPointF(100, 515));
  for (char16_t c : u"Zoë") document->handleFormInput(*page, character(c));
  // Backspace comes as a key and then as its character, as Qt's key text gives it.
  document->handleFormInput(*page, key(Qt::Key_Backspace));
  // The key and the character together remove one letter, not two: "Zoë" becomes "Zo", as the
  // saved value shows.
  document->handleFormInput(*page, character(u'\b'));
  // What is being typed shows on screen before the field is left.
  QRectF field(QPointF(50, 500), QPointF(250, 530));
  // Counts dark pixels inside the field. The corners are mapped at scale 2, so any image passed in
  // has to be drawn at that scale too. normalized() keeps width and height positive however the
  // page is turned; with a negative one the loops would count nothing.
  auto darkIn = [&](const QImage& image) {
    QRectF shown =
        QRectF(page->toDisplay(field.topLeft(), 2), page->toDisplay(field.bottomRight(), 2))
            .normalized();
    int dark = 0;
    for (int y = int(shown.top()); y < int(shown.bottom()); ++y)
      for (int x = int(shown.left()); x < int(shown.right()); ++x)
        dark += qGray(image.pixel(x, y)) < 100;
    return dark;
  };
  QSize size = (page->displayedSize() * 2).toSize();
  EXPECT_GT(darkIn(page->render(2, QRect(QPoint(0, 0), size))), 20);
  // Drawing leaves the edit open; it is dataRepresentation below that ends it, which brings the
  // count to one.
  EXPECT_EQ(ended, 0);

  auto saved = document->dataRepresentation();
  ASSERT_TRUE(saved);
  EXPECT_EQ(ended, 1);
  auto reopened = open(bytesOf(*saved));
  ASSERT_TRUE(reopened);
  EXPECT_TRUE(objectsOf(bytesOf(*saved)).contains("/V (Zo)"));
  // The field's new look is drawn by other readers too.
  QImage shown = renderWith(Renderer::poppler, bytesOf(*saved), 2);
  ASSERT_FALSE(shown.isNull());
  // The same page geometry serves for poppler's picture, since filling a field does not move it.
  // The count shows that something is drawn there, not which letters.
  EXPECT_GT(darkIn(shown), 20);
}

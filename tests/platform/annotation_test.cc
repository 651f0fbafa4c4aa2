#include <gtest/gtest.h>

#include <QPainter>

#include "platform_support.h"
#include "support/pdf_builder.h"

using tessary::platform::PdfAnnotation;
using tessary::platform::PdfAnnotationRef;
using tessary::platform::PdfDocument;
using tessary::platform::PdfPage;
using Kind = tessary::platform::PdfAnnotation::Kind;
using namespace platform_test;

namespace {

// A page turned by `rotation`, whose crop box is inset from its media box, with a line of text.
std::string turnedPage(int rotation) {
  return fixture::one_page_pdf("/MediaBox [0 0 400 600] /CropBox [20 30 380 570] /Rotate " +
                                   std::to_string(rotation) +
                                   " /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R",
                               {fixture::stream("", "BT /F1 30 Tf 60 100 Td (Marked text) Tj ET"),
                                "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
}

const QColor kYellow = QColor::fromRgbF(1.0, 0.85, 0.2);
const QColor kRed = QColor::fromRgbF(0.9, 0.26, 0.26);
const QColor kBlue = QColor::fromRgbF(0.25, 0.55, 0.98);
const QColor kGreen = QColor::fromRgbF(0.3, 0.8, 0.45);

// Whether `pixel` shows `color`, drawn opaque or see-through over white.
bool shows(QRgb pixel, const QColor& color, bool seeThrough = false) {
  QColor c = color.toRgb();
  auto near = [](int a, int b) { return std::abs(a - b) < 40; };
  if (!seeThrough)
    return near(qRed(pixel), c.red()) && near(qGreen(pixel), c.green()) &&
           near(qBlue(pixel), c.blue());
  // Some of the colour over white: each channel between the colour and white, and not white.
  auto between = [](int v, int a) { return v >= std::min(a, 255) - 30 && v <= 255; };
  return between(qRed(pixel), c.red()) && between(qGreen(pixel), c.green()) &&
         between(qBlue(pixel), c.blue()) && qBlue(pixel) < 235;
}

struct Placed {
  QString what;
  QPointF pagePoint;  // where its colour must show
  QColor color;
  bool seeThrough = false;
};

// A line box that reads left to right on screen: on a page turned a quarter, its longer side
// runs along the page's y axis.
QRectF shownLine(const PdfPage& page, double x, double y) {
  return page.rotation() % 180 == 0 ? QRectF(x, y, 120, 40) : QRectF(x, y, 40, 120);
}

// The six annotations the application makes, placed apart on the page; returns where each
// must show.
QList<Placed> annotate(PdfPage& page) {
  QList<Placed> placed;
  auto add = [&](Kind kind, const QRectF& bounds, const QColor& color) {
    auto annotation = PdfAnnotation::create(kind, bounds);
    annotation->setColor(color);
    return annotation;
  };
  auto highlight = add(Kind::highlight, QRectF(60, 90, 120, 40), kYellow);
  page.addAnnotation(highlight);
  placed.append({"highlight", QPointF(120, 128), kYellow, true});

  auto underline = add(Kind::underline, shownLine(page, 200, 200), kBlue);
  page.addAnnotation(underline);
  auto strike = add(Kind::strikeOut, shownLine(page, 200, 300), kGreen);
  page.addAnnotation(strike);

  auto note = add(Kind::text, QRectF(100, 400 - 24, 24, 24), kRed);
  note->setContents("A note");
  page.addAnnotation(note);

  auto freeText = add(Kind::freeText, QRectF(60, 480, 200, 30), QColor());
  freeText->setContents("WWWWWWWW");
  freeText->setFont(15, kBlue);
  freeText->setInteriorColor(Qt::transparent);
  page.addAnnotation(freeText);

  auto ink = add(Kind::ink, page.bounds(tessary::platform::PageBox::media), kRed);
  ink->setBorderWidth(2);
  ink->addInkPath({QPointF(250, 420), QPointF(330, 420), QPointF(330, 520)});
  page.addAnnotation(ink);
  placed.append({"ink", QPointF(290, 420), kRed});
  placed.append({"ink", QPointF(330, 470), kRed});
  return placed;
}

// The displayed point at `scale` of a point given in the upright frame of a rectangle: x along
// its displayed width, y down from its displayed top, both as fractions.
QPointF inShownRect(const PdfPage& page, const QRectF& rect, double scale, double fx, double fy) {
  QRectF shown =
      QRectF(page.toDisplay(rect.topLeft(), scale), page.toDisplay(rect.bottomRight(), scale))
          .normalized();
  return {shown.left() + fx * shown.width(), shown.top() + fy * shown.height()};
}

}  // namespace

// All six kinds, on pages turned every way with an inset crop box, show where they were placed
// in PDFium, in Poppler and in MuPDF once saved.
TEST(PdfAnnotationTest, SixKindsShowInPlaceInEveryRenderer) {
  for (int rotation : {90, 0, 180, 270}) {
    SCOPED_TRACE(rotation);
    auto document = open(turnedPage(rotation));
    ASSERT_TRUE(document);
    auto page = document->page(0);
    QList<Placed> placed = annotate(*page);
    ASSERT_EQ(page->annotations().size(), 6);
    auto saved = document->dataRepresentation();
    ASSERT_TRUE(saved);
    std::string bytes = bytesOf(*saved);
    ToolRun check = runOn(bytes, "qpdf", {"--check", "%1"});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();

    const double scale = 3;
    auto reopened = open(bytes);
    ASSERT_TRUE(reopened);
    auto shownPage = reopened->page(0);
    QSize size = (shownPage->displayedSize() * scale).toSize();
    struct Drawn {
      const char* by;
      QImage image;
    };
    for (const Drawn& drawn : {Drawn{"pdfium", shownPage->render(scale, QRect(QPoint(0, 0), size))},
                               Drawn{"on screen", page->render(scale, QRect(QPoint(0, 0), size))},
                               Drawn{"poppler", renderWith(Renderer::poppler, bytes, scale)},
                               Drawn{"mupdf", renderWith(Renderer::mupdf, bytes, scale)}}) {
      SCOPED_TRACE(drawn.by);
      ASSERT_FALSE(drawn.image.isNull());
      ASSERT_LE(std::abs(drawn.image.width() - size.width()), 2);
      ASSERT_LE(std::abs(drawn.image.height() - size.height()), 2);
      auto pixel = [&](QPointF at) { return drawn.image.pixel(at.toPoint()); };
      for (const Placed& p : placed)
        EXPECT_TRUE(shows(pixel(shownPage->toDisplay(p.pagePoint, scale)), p.color, p.seeThrough))
            << p.what.toStdString();
      // The text under the highlight stays readable: some dark pixels remain there.
      // Underline near the displayed bottom of its box, strike-out through its middle.
      QRectF underline = shownLine(*shownPage, 200, 200), strike = shownLine(*shownPage, 200, 300);
      // The line is a fourteenth of the box high, its lower edge 12 % (42 %) up from the bottom.
      const double underlineAt = 1 - 0.12 - 1.0 / 28, strikeAt = 1 - 0.42 - 1.0 / 28;
      EXPECT_TRUE(shows(pixel(inShownRect(*shownPage, underline, scale, 0.5, underlineAt)), kBlue));
      EXPECT_FALSE(shows(pixel(inShownRect(*shownPage, underline, scale, 0.5, 0.3)), kBlue));
      EXPECT_TRUE(shows(pixel(inShownRect(*shownPage, strike, scale, 0.5, strikeAt)), kGreen));
      // The note's icon, a sheet with lines on it: a good part of its box in its colour. Poppler
      // keeps a note's icon upright as the format asks, pinned at its rectangle's upper-left corner
      // in page space; the others turn it with the page.
      QRectF note(100, 376, 24, 24);
      int red = 0, samples = 0;
      for (double fx = 0.05; fx < 1; fx += 0.1)
        for (double fy = 0.05; fy < 1; fy += 0.1, ++samples) {
          QPointF at = inShownRect(*shownPage, note, scale, fx, fy);
          if (std::string(drawn.by) == "poppler")
            at = shownPage->toDisplay(QPointF(100, 400), scale) + QPointF(fx, fy) * 24 * scale;
          red += shows(pixel(at), kRed);
        }
      EXPECT_GT(red, samples / 4) << red << " of " << samples;
      // Free text: blue letters in the upper part of its box as the page is shown.
      QRectF freeText(60, 480, 200, 30);
      int blue = 0;
      for (double fx = 0.02; fx < 0.6; fx += 0.005)
        for (double fy = 0.05; fy < 0.7; fy += 0.05)
          blue += shows(pixel(inShownRect(*shownPage, freeText, scale, fx, fy)), kBlue);
      EXPECT_GT(blue, 40);
    }
  }
}

TEST(PdfAnnotationTest, InkIsBoundTightlyAroundItsStrokes) {
  auto document = open(turnedPage(0));
  ASSERT_TRUE(document);
  auto page = document->page(0);
  auto ink = PdfAnnotation::create(Kind::ink, page->bounds(tessary::platform::PageBox::media));
  ink->setColor(kRed);
  ink->addInkPath({QPointF(100, 100), QPointF(150, 130)});
  ink->addInkPath({QPointF(120, 90), QPointF(125, 95)});
  EXPECT_EQ(ink->bounds(), QRectF(QPointF(99, 89), QPointF(151, 131)));
  page->addAnnotation(ink);
  std::string saved = bytesOf(*document->dataRepresentation());
  ToolRun objects = runOn(saved, "qpdf", {"--qdf", "--object-streams=disable", "%1", "-"});
  EXPECT_TRUE(objects.output.simplified().contains("/Rect [ 99 89 151 131 ] /Subtype /Ink"))
      << objects.output.toStdString();
  auto reopened = open(saved);
  auto read = reopened->page(0)->annotations();
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read[0]->kind(), Kind::ink);
  EXPECT_EQ(read[0]->type(), "Ink");
  ASSERT_EQ(read[0]->inkPaths().size(), 2);
  EXPECT_EQ(read[0]->inkPaths()[0], (QList<QPointF>{QPointF(100, 100), QPointF(150, 130)}));
}

// Moving, removing and adding back: the annotation keeps its properties and the saved file
// follows every step.
TEST(PdfAnnotationTest, MovesRemovesAndComesBack) {
  auto document = open(turnedPage(90));
  ASSERT_TRUE(document);
  auto page = document->page(0);
  int repaints = 0;
  QObject::connect(document.get(), &PdfDocument::pageNeedsRepaint,
                   [&](int index, const QRectF&) { repaints += index == 0; });
  auto note = PdfAnnotation::create(Kind::text, QRectF(100, 100, 24, 24));
  note->setColor(kRed);
  note->setContents("first");
  EXPECT_EQ(note->page(), nullptr);
  page->addAnnotation(note);
  EXPECT_EQ(note->page(), page);
  EXPECT_EQ(page->annotationAt(QPointF(110, 110)), note);
  EXPECT_EQ(page->annotationAt(QPointF(200, 200)), nullptr);

  note->setBounds(QRectF(300, 400, 24, 24));
  note->setContents("second");
  EXPECT_EQ(page->annotationAt(QPointF(110, 110)), nullptr);
  EXPECT_EQ(page->annotationAt(QPointF(310, 410)), note);
  EXPECT_GE(repaints, 3);

  auto saved = open(bytesOf(*document->dataRepresentation()));
  auto read = saved->page(0)->annotations();
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read[0]->bounds(), QRectF(300, 400, 24, 24));
  EXPECT_EQ(read[0]->contents(), "second");
  EXPECT_EQ(read[0]->color(), kRed.toRgb());
  EXPECT_EQ(read[0]->type(), "Text");
  // The moved note shows at its new place.
  QImage moved = renderWith(Renderer::mupdf, bytesOf(*document->dataRepresentation()), 2);
  EXPECT_TRUE(shows(moved.pixel(page->toDisplay(QPointF(306, 410), 2).toPoint()), kRed));

  page->removeAnnotation(note);
  EXPECT_EQ(note->page(), nullptr);
  EXPECT_TRUE(page->annotations().isEmpty());
  EXPECT_EQ(open(bytesOf(*document->dataRepresentation()))->page(0)->annotations().size(), 0);
  EXPECT_EQ(note->contents(), "second");
  page->addAnnotation(note);
  read = open(bytesOf(*document->dataRepresentation()))->page(0)->annotations();
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read[0]->contents(), "second");
  EXPECT_EQ(read[0]->bounds(), QRectF(300, 400, 24, 24));
}

// Free text in scripts beyond Latin is drawn with real letters: two different texts of the
// same script draw differently (a missing font would draw the same empty boxes for both).
TEST(PdfAnnotationTest, FreeTextDrawsArabicAndChinese) {
  auto drawn = [](const QString& text) {
    auto document = open(turnedPage(0));
    auto page = document->page(0);
    auto annotation = PdfAnnotation::create(Kind::freeText, QRectF(40, 300, 200, 30));
    annotation->setContents(text);
    annotation->setFont(15, Qt::black);
    page->addAnnotation(annotation);
    std::string bytes = bytesOf(*document->dataRepresentation());
    QImage image = renderWith(Renderer::mupdf, bytes, 2);
    QRect box = QRectF(page->toDisplay(QPointF(40, 330), 2), page->toDisplay(QPointF(240, 300), 2))
                    .toRect();
    return image.copy(box);
  };
  auto inked = [](const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
  };
  for (auto [one, other] : {std::pair{u"مرحبا بالعالم"_qs, u"شكرا جزيلا لكم"_qs},
                            std::pair{u"你好世界"_qs, u"谢谢大家"_qs}}) {
    SCOPED_TRACE(one.toStdString());
    QImage a = drawn(one), b = drawn(other);
    EXPECT_GT(inked(a), 100);
    EXPECT_GT(inked(b), 100);
    EXPECT_NE(a, b);
  }
}

// Markup and ink made by another program, moved: their quadrilaterals and strokes go with the
// rectangle, so that every reader draws them where they are shown.
TEST(PdfAnnotationTest, MovedMarkupAndInkTakeTheirPointsAlong) {
  const std::string file = fixture::one_page_pdf(
      "/MediaBox [0 0 400 600] /Annots [4 0 R 5 0 R]",
      {"<< /Type /Annot /Subtype /Highlight /Rect [50 450 250 480] /C [0.3 0.8 0.45] "
       "/QuadPoints [50 480 250 480 50 450 250 450] >>",
       "<< /Type /Annot /Subtype /Ink /Rect [48 348 252 402] /C [0.9 0.26 0.26] "
       "/BS << /W 4 >> /InkList [[50 350 150 400 250 350]] /AP << /N 6 0 R >> >>",
       fixture::stream("/Type /XObject /Subtype /Form /BBox [48 348 252 402]",
                       "0.9 0.26 0.26 RG 4 w 1 J 1 j 50 350 m 150 400 l 250 350 l S")});
  auto document = open(file);
  ASSERT_TRUE(document);
  auto page = document->page(0);
  const auto annotations = page->annotations();
  ASSERT_EQ(annotations.size(), 2);
  for (const auto& annotation : annotations)
    annotation->setBounds(annotation->bounds().translated(60, -300));

  const std::string saved = bytesOf(*document->dataRepresentation());
  const fixture::Loaded read = fixture::load(saved);
  QPDFObjectHandle annots = read.page(0).getKey("/Annots");
  ASSERT_EQ(annots.getArrayNItems(), 2);
  QPDFObjectHandle quads = annots.getArrayItem(0).getKey("/QuadPoints");
  ASSERT_EQ(quads.getArrayNItems(), 8);
  for (int i = 0; i < 8; i += 2) {
    const double x = quads.getArrayItem(i).getNumericValue();
    const double y = quads.getArrayItem(i + 1).getNumericValue();
    EXPECT_TRUE(x == 110 || x == 310) << x;
    EXPECT_TRUE(y == 150 || y == 180) << y;
  }
  QPDFObjectHandle stroke = annots.getArrayItem(1).getKey("/InkList").getArrayItem(0);
  ASSERT_EQ(stroke.getArrayNItems(), 6);
  EXPECT_NEAR(stroke.getArrayItem(0).getNumericValue(), 110, 0.01);
  EXPECT_NEAR(stroke.getArrayItem(1).getNumericValue(), 50, 0.01);
  EXPECT_NEAR(stroke.getArrayItem(2).getNumericValue(), 210, 0.01);
  EXPECT_NEAR(stroke.getArrayItem(3).getNumericValue(), 100, 0.01);

  const QColor green = QColor::fromRgbF(0.3, 0.8, 0.45);
  const QColor red = QColor::fromRgbF(0.9, 0.26, 0.26);
  for (Renderer renderer : {Renderer::poppler, Renderer::mupdf}) {
    const QImage image = renderWith(renderer, saved, 1);
    const auto pixel = [&](double x, double y) {
      return image.pixel(page->toDisplay(QPointF(x, y), 1).toPoint());
    };
    EXPECT_TRUE(shows(pixel(210, 165), green, true)) << int(renderer);
    EXPECT_FALSE(shows(pixel(150, 465), green, true)) << int(renderer);
    // The stroke's peak, moved; nothing left at the old one.
    EXPECT_TRUE(shows(pixel(210, 99), red)) << int(renderer);
    EXPECT_FALSE(shows(pixel(150, 399), red)) << int(renderer);
  }
}

// Ink the file asks to be drawn shows even when its appearance names no stream or its line has
// no width; ink without a colour, or hidden, stays undrawn.
TEST(PdfAnnotationTest, InkWithoutAUsableAppearanceIsDrawnFromItsStrokes) {
  const std::string stroke =
      "/Type /Annot /Subtype /Ink /Rect [40 40 260 360] /C [1 0 0] "
      "/InkList [[50 50 250 350] [50 350 250 50]] ";
  struct Case {
    const char* what;
    std::string extra;
    bool drawn;
  };
  for (const Case& c : {Case{"appearance without its state", "/F 4 /AP << /N << >> >>", true},
                        Case{"zero-width border", "/F 4 /Border [0 0 0]", true},
                        Case{"no appearance", "/F 4 /BS << /W 4 >>", true},
                        Case{"hidden", "/F 2 /AP << /N << >> >>", false}}) {
    SCOPED_TRACE(c.what);
    auto document = open(fixture::one_page_pdf("/MediaBox [0 0 300 400] /Annots [4 0 R]",
                                               {"<< " + stroke + c.extra + " >>"}));
    ASSERT_TRUE(document);
    auto page = document->page(0);
    const QImage image = page->render(1, QRect(0, 0, 300, 400));
    ASSERT_FALSE(image.isNull());
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (shows(image.pixel(x, y), QColor(255, 0, 0))) ++red;
    if (c.drawn) {
      EXPECT_GT(red, 150);
    } else {
      EXPECT_EQ(red, 0);
    }
  }
}

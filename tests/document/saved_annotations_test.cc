// The whole way from the user's edits to the file on disk: form fields filled and the six kinds
// of annotation made through the model on a turned, cropped page, saved, then judged by other
// programs.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "model_support.h"
#include "platform/platform_support.h"
#include "support/pdf_builder.h"

using tessary::AnnotationColorChoice;
using tessary::AnnotationTool;
using tessary::colorOf;
using tessary::platform::PdfAnnotation;
using tessary::platform::PdfFormInput;
using tessary::platform::PdfView;
using Kind = tessary::platform::PdfAnnotation::Kind;

namespace doctest {
namespace {

// A page turned a quarter with a crop box inset from its media box: three lines of text, a text
// field and a check box; an outline entry and an embedded file.
std::string formWithOutlineAndAttachment() {
  // Draws a 20 by 20 form, the size of the check box's rectangle. It serves for the two states of
  // the box: a filled square for /Yes and an outlined one for /Off.
  auto box = [](const std::string& draw) {
    return fixture::stream("/Type /XObject /Subtype /Form /BBox [0 0 20 20]", draw);
  };
  // The references count the entries of this list from 1: the page is 3, the widgets are 6 and 7,
  // the outline is 9 and the two box drawings are 12 and 13. An object put in the middle shifts
  // every number after it, so new ones belong at the end. The text lines have their baselines at y
  // 100, 200 and 300, which the markup below relies on.
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /Outlines 9 0 R /Names << /EmbeddedFiles << /Names "
      "[(note.txt) 11 0 R] >> >> /AcroForm << /Fields [6 0 R 7 0 R] /DA (/Helv 0 Tf 0 g) /DR << "
      "/Font << /Helv 5 0 R >> >> >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 600] /CropBox [20 30 380 570] /Rotate 90 "
      "/Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R /Annots [6 0 R 7 0 R] >>",
      fixture::stream("",
                      "BT /F1 20 Tf 60 100 Td (Marked text one) Tj 0 100 Td (Marked text "
                      "two) Tj 0 100 Td (Marked text three) Tj ET"),
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /Rect [250 500 350 530] /DA (/Helv 12 "
      "Tf 0 g) /F 4 /P 3 0 R >>",
      "<< /Type /Annot /Subtype /Widget /FT /Btn /T (agree) /Rect [300 440 320 460] /V /Off /AS "
      "/Off /F 4 /P 3 0 R /MK << /CA (4) >> /AP << /N << /Yes 12 0 R /Off 13 0 R >> >> >>",
      "<< /Title (Start) /Parent 9 0 R /Dest [3 0 R /Fit] >>",
      "<< /Type /Outlines /First 8 0 R /Last 8 0 R /Count 1 >>",
      fixture::stream("/Type /EmbeddedFile", "attached note"),
      "<< /Type /Filespec /F (note.txt) /UF (note.txt) /EF << /F 10 0 R >> >>",
      box("0 g 4 4 12 12 re f"),
      box("0 G 1 1 18 18 re S"),
  });
}

// Compares channel by channel, and the limit itself is excluded: with a tolerance of 45 a
// difference of 44 passes and one of 45 does not. The slack allows for smoothed edges in the
// renderings.
bool near(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) < tolerance && std::abs(a.green() - b.green()) < tolerance &&
         std::abs(a.blue() - b.blue()) < tolerance;
}

// The share of sample points of `rect` (page space) that show `color`: opaque, or blended over
// white as a highlight is.
double shareShowing(const QImage& image, const tessary::platform::PdfPage& page, const QRectF& rect,
                    const QColor& color, double scale, bool blended = false) {
  // The grid is laid out in fractions of the rectangle, so its density follows the size: with a
  // left edge of 100 and a width of 200 the first column is at x 110. The result is a share of the
  // samples, so the thresholds do not depend on how many there are.
  int hits = 0, samples = 0;
  for (double fx = 0.05; fx < 1; fx += 0.05) {
    for (double fy = 0.1; fy < 1; fy += 0.2) {
      // The point goes from page space to image pixels here, so the image must have been rendered
      // at this same scale.
      const QPointF at = page.toDisplay(
          QPointF(rect.left() + fx * rect.width(), rect.top() + fy * rect.height()), scale);
      const QColor pixel = image.pixelColor(at.toPoint());
      ++samples;
      // The thresholds fit a yellow highlight, and the color argument is not looked at in this
      // branch. White paper (255, 255, 255) fails on blue, and black letters fail on red.
      if (blended) {
        // See-through over white paper: lighter than the colour, yet plainly not white.
        hits += pixel.red() > 180 && pixel.green() > 160 && pixel.blue() < 215;
      } else {
        hits += near(pixel, color, 45);
      }
    }
  }
  return double(hits) / samples;
}

// Samples along the segments of a stroke.
double shareOnStroke(const QImage& image, const tessary::platform::PdfPage& page,
                     const QList<QPointF>& stroke, const QColor& color, double scale) {
  // The stroke needs at least two points. With fewer no sample is taken, and the division gives
  // NaN, which fails a greater-than check.
  int hits = 0, samples = 0;
  for (int i = 1; i < stroke.size(); ++i) {
    for (double t = 0.1; t < 1; t += 0.1) {
      const QPointF at = page.toDisplay(stroke[i - 1] + t * (stroke[i] - stroke[i - 1]), scale);
      ++samples;
      // Halfway along the segment from (250, 300) to (330, 300) the sample is at (290, 300).
      // Points are taken on the centre line, where the ink should cover the paper.
      hits += near(image.pixelColor(at.toPoint()), color, 45);
    }
  }
  return double(hits) / samples;
}

class SavedAnnotations : public ModelTest {};

TEST_F(SavedAnnotations, FormValuesAndTheSixKindsReachTheFileWhereTheyWerePlaced) {
  platform_test::setUp();
  const QString original = write("form.pdf", formWithOutlineAndAttachment());
  DocumentModel model;
  PdfView view;
  view.resize(800, 600);
  // The view is attached before the document is opened, and the markup further down works on the
  // selection made in this view.
  model.attach(&view);
  open(model, original);
  auto document = model.pdfDocument();
  auto page = document->page(0);
  ASSERT_TRUE(page);

  // Fields: type into the text field, tick the check box.
  auto input = [&](PdfFormInput::Type type, QPointF at) {
    // Events go straight to the document in page coordinates, so the page's turn does not have to
    // be worked into the points.
    PdfFormInput event;
    event.type = type;
    event.point = at;
    document->handleFormInput(*page, event);
  };
  // The centre of the text field, whose rectangle runs from (250, 500) to (350, 530). The click
  // gives the field the focus, without which the characters that follow would have nowhere to go.
  input(PdfFormInput::Type::mouseDown, {300, 515});
  input(PdfFormInput::Type::mouseUp, {300, 515});
  for (char16_t c : u"Ann") {
    PdfFormInput event;
    event.type = PdfFormInput::Type::character;
    event.character = c;
    document->handleFormInput(*page, event);
  }
  // The centre of the check box, from (300, 440) to (320, 460).
  input(PdfFormInput::Type::mouseDown, {310, 450});
  input(PdfFormInput::Type::mouseUp, {310, 450});
  // The input went to the document and not through the model, so this shows that the model learns
  // of such changes.
  EXPECT_TRUE(model.isModified());

  // Text markup on the three lines, each in its own colour.
  struct Markup {
    AnnotationTool tool;
    AnnotationColorChoice color;
    // A height inside the letters: the baselines are at 100, 200 and 300 and the type size is 20,
    // so 7 units up meets the line.
    double lineY;
  };
  const QList<Markup> markups{{AnnotationTool::highlight, AnnotationColorChoice::yellow, 107},
                              {AnnotationTool::underline, AnnotationColorChoice::blue, 207},
                              {AnnotationTool::strikeOut, AnnotationColorChoice::green, 307}};
  for (const Markup& markup : markups) {
    view.setCurrentSelection(page->lineAt(QPointF(100, markup.lineY)), false);
    // The markup takes the colour that is current when it is applied, so the colour has to be set
    // first.
    model.setAnnotationColor(markup.color);
    model.applyTextMarkup(markup.tool);
  }
  // Red holds for both the note and the ink stroke. They are told apart later by where they are,
  // not by their colour.
  model.setAnnotationColor(AnnotationColorChoice::red);
  model.addNoteAnnotation(QStringLiteral("A note"), QPointF(100, 420), page);
  const QList<QPointF> stroke{{250, 300}, {330, 300}, {330, 380}};
  model.addInk(stroke, page);
  model.setAnnotationColor(AnnotationColorChoice::blue);
  // Placing free text asks for its content through an alert, so the answer has to be in place
  // before the call.
  answer = [](const tessary::platform::Alert&) {
    return tessary::platform::AlertAnswer{0, QStringLiteral("WWWWWWWW")};
  };
  model.placeFreeText(QPointF(340, 80), page);
  // The two form widgets count as annotations of the page as well.
  ASSERT_EQ(page->annotations().size(), 2 + 6);

  // Bounds are filed under the number of the annotation's kind, and kinds numbered 6 or higher are
  // skipped. They are taken from the page in memory before saving, so the renderings are judged
  // against where things were placed and not against what the file says.
  QRectF bounds[6];
  for (const auto& annotation : page->annotations()) {
    const int slot = int(annotation->kind());
    if (slot < 6) bounds[slot] = annotation->bounds();
  }

  const QString saved = folder.filePath("saved.pdf");
  // Answers the save panel with a path in the test's own folder.
  saveAnswer = [&](const QString&) { return std::optional<QString>(saved); };
  model.saveAs();
  ASSERT_EQ(model.statusMessage().kind(), ToolRunState::Kind::success)
      << model.statusMessage().text().toStdString();
  const QByteArray file = read(saved);
  const std::string bytes(file.constData(), size_t(file.size()));

  // The argument %1 marks where the saved file goes in the command line of the outside program.
  auto run = [&](const QString& program, QStringList arguments) {
    return platform_test::runOn(bytes, program, std::move(arguments));
  };
  // qpdf ends with 0 when it finds neither errors nor warnings.
  EXPECT_EQ(run("qpdf", {"--check", "%1"}).exitCode, 0);
  EXPECT_TRUE(run("qpdf", {"--list-attachments", "%1"}).output.contains("note.txt"));
  // Rewrites the file with uncompressed streams and no object streams, so that field values can be
  // looked for as plain text.
  const QString objects = run("qpdf", {"--qdf", "--object-streams=disable", "%1", "-"}).output;
  EXPECT_TRUE(objects.contains("/V (Ann)")) << "text field value";
  EXPECT_TRUE(objects.contains("/V /Yes")) << "check box value";
  auto reopened = tessary::platform::PdfDocument::open(bytesOf(bytes));
  ASSERT_TRUE(reopened);
  ASSERT_EQ(reopened->outline().size(), 1);
  EXPECT_EQ(reopened->outline().first().label, QStringLiteral("Start"));
  // Two widgets and six annotations again, this time read back from the file.
  EXPECT_EQ(reopened->page(0)->annotations().size(), 8);

  const double scale = 2;
  // Two separate renderers have to agree, so the annotations cannot depend on how one program
  // chooses to draw them.
  for (auto renderer : {platform_test::Renderer::poppler, platform_test::Renderer::mupdf}) {
    SCOPED_TRACE(renderer == platform_test::Renderer::poppler ? "poppler" : "mupdf");
    const QImage image = platform_test::renderWith(renderer, bytes, scale);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(shareShowing(image, *page, bounds[int(Kind::highlight)],
                           colorOf(AnnotationColorChoice::yellow), scale, true),
              0.3);
    // The text runs along the page's x axis, sideways on screen: the lines follow it.
    auto band = [](const QRectF& line, double from) {
      // Cuts a thin strip out of a line's bounds. In page space y grows upwards, so top() is the
      // foot of the line: with a top of 200 and a height of 28, a start of 0.12 gives a strip from
      // 203.36 that is 2 thick, where an underline runs. A start of 0.42 lies near the middle,
      // where the line strikes through the text.
      const double thickness = std::max(0.5, line.height() / 14);
      return QRectF(line.left(), line.top() + from * line.height(), line.width(), thickness);
    };
    EXPECT_GT(shareShowing(image, *page, band(bounds[int(Kind::underline)], 0.12),
                           colorOf(AnnotationColorChoice::blue), scale),
              0.5);
    const QRectF strikeLine = band(bounds[int(Kind::strikeOut)], 0.42);
    EXPECT_GT(shareShowing(image, *page, strikeLine, colorOf(AnnotationColorChoice::green), scale),
              0.5);
    EXPECT_GT(shareOnStroke(image, *page, stroke, colorOf(AnnotationColorChoice::red), scale), 0.6);
    // Letters cover a small part of their box, hence the low limit.
    EXPECT_GT(shareShowing(image, *page, bounds[int(Kind::freeText)],
                           colorOf(AnnotationColorChoice::blue), scale),
              0.02);
    if (renderer == platform_test::Renderer::mupdf) {
      // Poppler keeps a note's icon upright at its corner on a turned page; the others turn it.
      EXPECT_GT(shareShowing(image, *page, bounds[int(Kind::text)],
                             colorOf(AnnotationColorChoice::red), scale),
                0.2);
    }
  }
}

}  // namespace
}  // namespace doctest

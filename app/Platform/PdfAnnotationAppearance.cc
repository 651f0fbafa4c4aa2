/*
 * Builds PDF content streams for highlights, underlines, strike-outs, notes, ink and free text,
 * together with the geometry written beside them. appearanceContent picks a builder by annotation
 * kind. Markup and free text are drawn in a DisplayFrame, a local system with its origin at the
 * box's lower left, which frameMatrix turns into a cm operator; notes and ink use page coordinates
 * directly. markupQuads takes its corners from the same readingFrame as the markup drawing, so the
 * quadrilaterals and the painted marks agree. Free text is shaped by Qt and emitted as filled
 * outlines, after the embedded fonts have been registered.
 */
#include "Platform/PdfAnnotationAppearance.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <mutex>

#include "Platform/ScriptFonts.h"
#include "tessary/embed_file.h"
#include "tessary/note_icon.h"

// Scripts the desktop may lack fonts for: free text in them must still be drawn.
TESSARY_EMBED_FILE(tessary_annotation_arabic, TESSARY_ANNOTATION_FONT_ARABIC);
TESSARY_EMBED_FILE(tessary_annotation_hebrew, TESSARY_ANNOTATION_FONT_HEBREW);
TESSARY_EMBED_FILE(tessary_annotation_sc, TESSARY_ANNOTATION_FONT_SC);
TESSARY_EMBED_FILE(tessary_annotation_jp, TESSARY_ANNOTATION_FONT_JP);
TESSARY_EMBED_FILE(tessary_annotation_kr, TESSARY_ANNOTATION_FONT_KR);

namespace tessary::platform {

namespace {

QString number(double value) {
  // Anything that would round to zero is caught here, as a tiny negative would otherwise end up as
  // "-0".
  if (std::abs(value) < 0.0005) return QStringLiteral("0");
  QString text = QString::number(value, 'f', 3);
  while (text.endsWith('0')) text.chop(1);
  // The zeros are stripped first, and that loop stops at the decimal point, so the zeros of a
  // whole number such as 100 survive.
  if (text.endsWith('.')) text.chop(1);
  return text;
}

QString point(const QPointF& p) { return number(p.x()) + ' ' + number(p.y()); }

// Gives three components from 0 to 1 without an operator, so callers append rg for fill or RG for
// stroke. Alpha is dropped, and an invalid colour becomes black.
QString rgb(const QColor& color) {
  QColor c = color.isValid() ? color.toRgb() : QColor(Qt::black);
  return number(c.redF()) + ' ' + number(c.greenF()) + ' ' + number(c.blueF());
}

// Concatenates the frame so that drawing happens in its upright coordinates.
QString frameMatrix(const DisplayFrame& frame) {
  return point(frame.right) + ' ' + point(frame.up) + ' ' + point(frame.origin) + " cm\n";
}

// Markup without separate line boxes is treated as one line filling the bounds, so something is
// still drawn.
QList<QRectF> linesOf(const AnnotationState& state) {
  return state.markupLines.isEmpty() ? QList<QRectF>{state.bounds} : state.markupLines;
}

QString markupContent(const PageGeometry& geometry, const AnnotationState& state) {
  QString content;
  // The form's resources must define a graphics state under the name GS, or this operator refers
  // to nothing.
  if (state.kind == PdfAnnotation::Kind::highlight) content += "/GS gs\n";
  content += rgb(state.color) + " rg\n";
  for (const QRectF& line : linesOf(state)) {
    DisplayFrame frame = readingFrame(geometry, line);
    double w = frame.width, h = frame.height;
    // The bar scales with the line height but never gets thinner than 0.5: a height of 28 gives 2,
    // while a height of 5 would give 0.36 and is raised to 0.5.
    double thickness = std::max(0.5, h / 14);
    // cm multiplies into the current matrix, so each line needs its own q and Q; otherwise the
    // second line's frame would be applied on top of the first.
    content += "q\n" + frameMatrix(frame);
    switch (state.kind) {
      case PdfAnnotation::Kind::highlight:
        content += "0 0 " + number(w) + ' ' + number(h) + " re f\n";
        break;
      case PdfAnnotation::Kind::underline:
        content += "0 " + number(h * 0.12) + ' ' + number(w) + ' ' + number(thickness) + " re f\n";
        break;
      default:  // strike-out, through the middle of the letters
        content += "0 " + number(h * 0.42) + ' ' + number(w) + ' ' + number(thickness) + " re f\n";
    }
    content += "Q\n";
  }
  return content;
}

QString noteContent(const AnnotationState& state) {
  // In page space y grows upwards, so the rectangle's top() is its smaller y, the lower edge on
  // the page.
  const QRectF& r = state.bounds;
  const QColor c = state.color.isValid() ? state.color.toRgb() : QColor(Qt::black);
  // Drawn in page space as the engine draws it for printing: readers keep a note's icon upright
  // themselves, or turn it with the page.
  return QString::fromStdString(tessary::note_icon::content(
      state.iconName.toStdString(), {r.left(), r.top(), r.width(), r.height()},
      {c.redF(), c.greenF(), c.blueF()}));
}

QString inkContent(const AnnotationState& state) {
  // Round caps and joins (1 J, 1 j) keep the stroke within half the pen width of its points, which
  // is the margin writtenBounds adds.
  QString content = rgb(state.color) + " RG " + number(state.borderWidth) + " w 1 J 1 j\n";
  for (const auto& path : state.inkPaths) {
    if (path.isEmpty()) continue;
    content += point(path.first()) + " m";
    for (qsizetype i = 1; i < path.size(); ++i) content += ' ' + point(path[i]) + " l";
    // A single point gets a line back to itself: with round caps, a zero-length segment paints a
    // dot, whereas a lone move paints nothing.
    if (path.size() == 1) content += ' ' + point(path.first()) + " l";
    content += " S\n";
  }
  return content;
}

}  // namespace

// Needs a running QGuiApplication, because the font database depends on it. The flag is used up by
// the first call, so later calls do nothing, and concurrent callers wait until that first one has
// finished.
void registerScriptFonts() {
  static std::once_flag once;
  std::call_once(once, [] {
    auto add = [](const unsigned char* begin, const unsigned char* end) {
      // fromRawData wraps the bytes without copying them, so the embedded data must outlive the
      // registered fonts.
      QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
          reinterpret_cast<const char*>(begin), static_cast<qsizetype>(end - begin)));
    };
    add(tessary_annotation_arabic_begin, tessary_annotation_arabic_end);
    add(tessary_annotation_hebrew_begin, tessary_annotation_hebrew_end);
    add(tessary_annotation_sc_begin, tessary_annotation_sc_end);
    add(tessary_annotation_jp_begin, tessary_annotation_jp_end);
    add(tessary_annotation_kr_begin, tessary_annotation_kr_end);
  });
}

namespace {

// Glyph outlines are drawn as filled paths: every viewer shows them, whatever its fonts, and
// Qt has already shaped and ordered the text (joining Arabic, right-to-left runs).
QString glyphPaths(const QPainterPath& path, double unit, double left, double top) {
  QString content;
  // Scales layout units down and flips y, which grows downwards in Qt and upwards in the frame.
  // With unit 1/8, left 2 and top 98, the layout point (80, 160) becomes (12, 78).
  auto map = [&](double x, double y) { return point(QPointF(left + x * unit, top - y * unit)); };
  for (int i = 0; i < path.elementCount(); ++i) {
    QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      content += map(e.x, e.y) + " m\n";
    } else if (e.isLineTo()) {
      content += map(e.x, e.y) + " l\n";
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      // QPainterPath stores a cubic curve as three consecutive elements: this one holds the first
      // control point, the next two the second control point and the end. The index therefore
      // skips both.
      auto c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
      content += map(e.x, e.y) + ' ' + map(c2.x, c2.y) + ' ' + map(end.x, end.y) + " c\n";
      i += 2;
    }
  }
  return content;
}

QString freeTextContent(const PageGeometry& geometry, const AnnotationState& state) {
  // Uses displayFrame and not readingFrame, so the text stands upright on the displayed page even
  // in a tall, narrow box.
  DisplayFrame frame = displayFrame(geometry, state.bounds);
  QString content = "q\n" + frameMatrix(frame);
  if (state.interior.isValid() && state.interior.alpha() > 0)
    content += rgb(state.interior) + " rg 0 0 " + number(frame.width) + ' ' + number(frame.height) +
               " re f\n";
  // Without text, or without a GUI application to supply fonts, only the background is drawn; the
  // Q still balances the opening q.
  if (state.contents.isEmpty() || !qGuiApp) return content + "Q\n";
  registerScriptFonts();
  // Laid out at eight times the size for precise positions, then scaled down.
  constexpr double kOversize = 8;
  constexpr double kPadding = 2;
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setFamilies({font.family(), "Liberation Sans", "Noto Sans Arabic", "Noto Sans Hebrew",
                    "Noto Sans SC", "Noto Sans JP", "Noto Sans KR"});
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(state.fontSize * kOversize))));
  font.setHintingPreference(QFont::PreferNoHinting);
  QString text = state.contents;
  // QTextLayout handles a single paragraph and breaks at line separators, not at newline
  // characters.
  text.replace('\n', QChar::LineSeparator);
  QTextLayout layout(text, font);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  // A box narrower than its padding still gets a positive width. A frame 104 wide gives (104 - 4)
  // * 8 = 800 layout units.
  double width = std::max(1.0, (frame.width - 2 * kPadding) * kOversize);
  layout.beginLayout();
  double y = 0;
  // Lines are stacked by their own heights, and none is dropped when the text runs past the bottom
  // of the box.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  QPainterPath outlines;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    QRawFont raw = run.rawFont();
    const auto glyphs = run.glyphIndexes();
    const auto positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i)
      outlines.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i]));
  }
  content += rgb(state.fontColor) + " rg\n";
  content += glyphPaths(outlines, 1 / kOversize, kPadding, frame.height - kPadding);
  content += "f\nQ\n";
  return content;
}

}  // namespace

// Maps the rectangle to the display, takes its corner there and maps that back. On a page turned a
// quarter, a 100 by 20 box therefore gets a frame 20 wide and 100 high.
DisplayFrame displayFrame(const PageGeometry& geometry, const QRectF& rect) {
  QTransform toShown = pageToDisplay(geometry, 1);
  QTransform toPage = toShown.inverted();
  QRectF shown = toShown.mapRect(rect);
  DisplayFrame frame;
  frame.origin = toPage.map(shown.bottomLeft());
  // Subtracting the mapped origin removes the translation, leaving pure directions. Up is (0, -1)
  // because display y grows downwards.
  QPointF zero = toPage.map(QPointF(0, 0));
  frame.right = toPage.map(QPointF(1, 0)) - zero;
  frame.up = toPage.map(QPointF(0, -1)) - zero;
  frame.width = shown.width();
  frame.height = shown.height();
  return frame;
}

DisplayFrame readingFrame(const PageGeometry& geometry, const QRectF& line) {
  const DisplayFrame shown = displayFrame(geometry, line);
  // A box about as high as wide says nothing of its direction: read it as displayed.
  const bool runsAlongX = line.width() >= line.height();
  if (std::abs(line.width() - line.height()) < 1e-6 || (shown.width >= shown.height)) return shown;
  // The text runs across the display's reading direction: choose, of the two directions along
  // the longer side, the one that reads downwards on screen (as sideways text usually does).
  const QPointF shownDown = -shown.up;
  QPointF right = runsAlongX ? QPointF(1, 0) : QPointF(0, 1);
  if (QPointF::dotProduct(right, shownDown) < 0) right = -right;
  // For an unturned page and a box 10 wide and 100 high at (50, 200), `right` becomes (0, -1) and
  // `up` (1, 0). The origin is then (50, 300), the page's upper left corner of the box, and the
  // frame is 100 wide and 10 high.
  const QPointF up(-right.y(), right.x());  // a quarter turn anticlockwise of `right`
  DisplayFrame frame;
  frame.right = right;
  frame.up = up;
  frame.width = runsAlongX ? line.width() : line.height();
  frame.height = runsAlongX ? line.height() : line.width();
  // The corner from which `right` and `up` both lead into the box.
  frame.origin = QPointF(right.x() + up.x() > 0 ? line.left() : line.right(),
                         right.y() + up.y() > 0 ? line.top() : line.bottom());
  return frame;
}

QList<pdfium::FS_QUADPOINTSF> markupQuads(const PageGeometry& geometry,
                                          const QList<QRectF>& lines) {
  QList<pdfium::FS_QUADPOINTSF> quads;
  for (const QRectF& line : lines) {
    DisplayFrame f = readingFrame(geometry, line);
    QPointF tl = f.map(0, f.height), tr = f.map(f.width, f.height), bl = f.map(0, 0),
            br = f.map(f.width, 0);
    quads.append({float(tl.x()), float(tl.y()), float(tr.x()), float(tr.y()), float(bl.x()),
                  float(bl.y()), float(br.x()), float(br.y())});
  }
  return quads;
}

QRectF writtenBounds(const AnnotationState& state) {
  if (state.kind != PdfAnnotation::Kind::ink || state.inkPaths.isEmpty()) return state.bounds;
  double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
  for (const auto& path : state.inkPaths)
    for (const QPointF& p : path) {
      left = std::min(left, p.x());
      right = std::max(right, p.x());
      bottom = std::min(bottom, p.y());
      top = std::max(top, p.y());
    }
  // Still inverted when every path is empty, in which case there are no strokes to measure.
  if (left > right) return state.bounds;
  // Half the pen lies on either side of the path: points from (10, 10) to (30, 20) with width 4
  // give (8, 8) to (32, 22). A negative width counts as zero.
  double half = std::max(state.borderWidth, 0.0) / 2;
  return QRectF(QPointF(left - half, bottom - half), QPointF(right + half, top + half));
}

QString appearanceContent(const PageGeometry& geometry, const AnnotationState& state) {
  switch (state.kind) {
    case PdfAnnotation::Kind::highlight:
    case PdfAnnotation::Kind::underline:
    case PdfAnnotation::Kind::strikeOut:
      return markupContent(geometry, state);
    case PdfAnnotation::Kind::text:
      return noteContent(state);
    case PdfAnnotation::Kind::ink:
      return inkContent(state);
    case PdfAnnotation::Kind::freeText:
      return freeTextContent(geometry, state);
    default:
      return {};
  }
}

}  // namespace tessary::platform

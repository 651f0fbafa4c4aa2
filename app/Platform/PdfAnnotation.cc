// Annotations of the on-screen document: their properties, detached or on a page, and the
// page's list of them.
#include <QHash>

#include "Platform/PdfAnnotationAppearance.h"
#include "Platform/PdfDocumentState.h"

namespace tessary::platform {

namespace {

using Kind = PdfAnnotation::Kind;
using FieldType = PdfAnnotation::WidgetFieldType;

// PDFium's subtype numbers and the PDF names, in PDFium's order from 1.
const char* const kSubtypeNames[] = {
    "Text",        "Link",      "FreeText",       "Line",     "Square",    "Circle",    "Polygon",
    "PolyLine",    "Highlight", "Underline",      "Squiggly", "StrikeOut", "Stamp",     "Caret",
    "Ink",         "Popup",     "FileAttachment", "Sound",    "Movie",     "Widget",    "Screen",
    "PrinterMark", "TrapNet",   "Watermark",      "3D",       "RichMedia", "XFAWidget", "Redact"};
constexpr int kSubtypeCount = sizeof(kSubtypeNames) / sizeof(kSubtypeNames[0]);

// The result is PDFium's number, one more than the index in the table above: highlight gives 9,
// and entry 8 is "Highlight". `other` gives 0, which `writeAnnotation` refuses.
int subtypeOf(Kind kind) {
  switch (kind) {
    case Kind::text:
      return 1;
    case Kind::link:
      return 2;
    case Kind::freeText:
      return 3;
    case Kind::highlight:
      return 9;
    case Kind::underline:
      return 10;
    case Kind::strikeOut:
      return 12;
    case Kind::ink:
      return 15;
    case Kind::widget:
      return 20;
    case Kind::other:
      return 0;
  }
  return 0;
}

// The inverse of `subtypeOf` for the kinds listed. The rest, such as 4 (Line), become `other`;
// their PDF name survives in the state, since it is looked up by number and not by kind.
Kind kindOf(int subtype) {
  switch (subtype) {
    case 1:
      return Kind::text;
    case 2:
      return Kind::link;
    case 3:
      return Kind::freeText;
    case 9:
      return Kind::highlight;
    case 10:
      return Kind::underline;
    case 12:
      return Kind::strikeOut;
    case 15:
      return Kind::ink;
    case 20:
      return Kind::widget;
    default:
      return Kind::other;
  }
}

QString nameOf(int subtype) {
  // Numbers outside the table, 0 among them, give an empty name.
  return subtype >= 1 && subtype <= kSubtypeCount ? QString(kSubtypeNames[subtype - 1]) : QString();
}

// The kinds the application makes, whose appearance it draws again after a change.
bool drawnHere(Kind kind) {
  // The kinds left out keep the appearance they came with: `updateAnnotation` neither removes nor
  // redraws it.
  return kind == Kind::text || kind == Kind::freeText || kind == Kind::highlight ||
         kind == Kind::underline || kind == Kind::strikeOut || kind == Kind::ink;
}

// Two of PDFium's types, 4 and 5, both become `choice`. Numbers that are not listed, 0 among them,
// give `none`.
FieldType fieldTypeOf(int type) {
  switch (type) {
    case 1:
      return FieldType::button;
    case 2:
      return FieldType::checkBox;
    case 3:
      return FieldType::radioButton;
    case 4:
    case 5:
      return FieldType::choice;
    case 6:
      return FieldType::text;
    case 7:
      return FieldType::signature;
    default:
      return FieldType::none;
  }
}

// Page coordinates grow upwards, so the Qt top of the result is the lower edge on the page. The
// corners are sorted, as a file may give them swapped, so that width and height do not come out
// negative.
QRectF fromFsRect(const pdfium::FS_RECTF& r) {
  return QRectF(QPointF(std::min(r.left, r.right), std::min(r.bottom, r.top)),
                QPointF(std::max(r.left, r.right), std::max(r.bottom, r.top)));
}

// The fields are left, top, right and bottom. A Qt rectangle at (10, 20) sized 30 by 5 becomes 10,
// 25, 40, 20: the larger y is PDFium's top.
pdfium::FS_RECTF toFsRect(const QRectF& r) {
  return {float(r.left()), float(r.bottom()), float(r.right()), float(r.top())};
}

std::u16string wide(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                        static_cast<size_t>(text.size()));
}

// Points into `text`, so the string must be a named variable that outlives the PDFium call.
pdfium::FPDF_WIDESTRING wideData(const std::u16string& text) {
  return reinterpret_cast<pdfium::FPDF_WIDESTRING>(text.c_str());
}

// 102 of 255 is an opacity of 0.4.
constexpr unsigned kHighlightAlpha = 102;

// PDFium gives no colour of an annotation that has an appearance: take the first colour its
// appearance paints with.
QColor colorOfAppearance(const pdfium::Lock& lock, FPDF_ANNOTATION annot) {
  QString content = readWideString([&](unsigned short* buffer, unsigned long size) {
    return lock.api().FPDFAnnot_GetAP(annot, 0, buffer, size);
  });
  // Splits at white space, so an operator is found when it stands as a token of its own.
  const QStringList tokens = content.simplified().split(' ');
  // Three operands stand before the operator, so the search starts at index 3: "1 0.5 0 rg" gives
  // orange. Operands that are not numbers from 0 to 1 are passed over and the search goes on; an
  // invalid colour is returned when nothing fits.
  for (qsizetype i = 3; i < tokens.size(); ++i) {
    if (tokens[i] != "rg" && tokens[i] != "RG") continue;
    bool ok[3];
    double c[3];
    for (int k = 0; k < 3; ++k) c[k] = tokens[i - 3 + k].toDouble(&ok[k]);
    if (ok[0] && ok[1] && ok[2] && c[0] >= 0 && c[0] <= 1 && c[1] >= 0 && c[1] <= 1 && c[2] >= 0 &&
        c[2] <= 1)
      return QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2]));
  }
  return {};
}

// PDFium gives no border width: take the first line width the appearance sets; 0 when none.
double lineWidthOfAppearance(const pdfium::Lock& lock, FPDF_ANNOTATION annot) {
  QString content = readWideString([&](unsigned short* buffer, unsigned long size) {
    return lock.api().FPDFAnnot_GetAP(annot, 0, buffer, size);
  });
  const QStringList tokens = content.simplified().split(' ');
  // "0.5 0 0 RG 2 w" gives 2. Zero, negative and very large widths are passed over, so the caller
  // can take 0 to mean that none was found.
  for (qsizetype i = 1; i < tokens.size(); ++i) {
    if (tokens[i] != "w") continue;
    bool ok = false;
    const double width = tokens[i - 1].toDouble(&ok);
    if (ok && width > 0 && width < 1000) return width;
  }
  return 0;
}

}  // namespace

PdfAnnotation::PdfAnnotation() : state_(std::make_unique<State>()) {}
// Defined here, where the state type is complete: destroying the unique_ptr needs that.
PdfAnnotation::~PdfAnnotation() = default;
PdfAnnotationRef PdfInternals::makeAnnotation() { return PdfAnnotationRef(new PdfAnnotation()); }

// The result belongs to no page: the setters change its state alone until `PdfPage::addAnnotation`
// writes it.
PdfAnnotationRef PdfAnnotation::create(Kind kind, const QRectF& bounds) {
  auto annotation = PdfInternals::makeAnnotation();
  State& state = *annotation->state_;
  state.kind = kind;
  state.subtype = nameOf(subtypeOf(kind));
  state.bounds = bounds.normalized();
  state.ownAppearance = drawnHere(kind);
  if (kind == Kind::ink) state.borderWidth = 2;
  return annotation;
}

// ---- reading and writing through PDFium

PdfAnnotationRef PdfInternals::readAnnotation(const pdfium::Lock& lock, FPDF_FORMHANDLE form,
                                              FPDF_DOCUMENT document, FPDF_ANNOTATION annot) {
  // Copies the properties into a state of its own, so the PDFium handle may be closed afterwards.
  // The link to the page is not set here; `PdfPage::annotations` does that. The caller holds the
  // lock.
  const auto& api = lock.api();
  auto annotation = makeAnnotation();
  PdfAnnotation::State& state = *annotation->state_;
  int subtype = api.FPDFAnnot_GetSubtype(annot);
  state.kind = kindOf(subtype);
  state.subtype = nameOf(subtype);
  state.ownAppearance = drawnHere(state.kind);
  pdfium::FS_RECTF rect{};
  if (api.FPDFAnnot_GetRect(annot, &rect)) state.bounds = fromFsRect(rect);
  state.contents = readWideString([&](unsigned short* buffer, unsigned long size) {
    return api.FPDFAnnot_GetStringValue(annot, "Contents", buffer, size);
  });
  if (state.kind == Kind::text)
    state.iconName = readWideString([&](unsigned short* buffer, unsigned long size) {
      return api.FPDFAnnot_GetStringValue(annot, "Name", buffer, size);
    });
  unsigned r = 0, g = 0, b = 0, a = 0;
  // The alpha is read and dropped: the state's colour is opaque, and a highlight gets its opacity
  // when it is written.
  if (api.FPDFAnnot_GetColor(annot, 0, &r, &g, &b, &a))
    state.color = QColor(r, g, b);
  else
    state.color = colorOfAppearance(lock, annot);
  if (api.FPDFAnnot_GetColor(annot, 1, &r, &g, &b, &a)) state.interior = QColor(r, g, b);
  if (state.kind == Kind::ink) {
    // The cap bounds the work for a file that gives a huge or wrong count.
    unsigned long paths = std::min(api.FPDFAnnot_GetInkListCount(annot), 10000ul);
    for (unsigned long i = 0; i < paths; ++i) {
      // The first call asks for the number of points, the second fills an array of that size.
      unsigned long count = api.FPDFAnnot_GetInkListPath(annot, i, nullptr, 0);
      std::vector<pdfium::FS_POINTF> points(count);
      api.FPDFAnnot_GetInkListPath(annot, i, points.data(), count);
      QList<QPointF> path;
      for (auto& p : points) path.append(QPointF(p.x, p.y));
      state.inkPaths.append(path);
    }
    // Drawn again with the width it was drawn with.
    if (const double width = lineWidthOfAppearance(lock, annot); width > 0)
      state.borderWidth = width;
  }
  if (state.kind == Kind::highlight || state.kind == Kind::underline ||
      state.kind == Kind::strikeOut) {
    size_t quads = std::min(api.FPDFAnnot_CountAttachmentPoints(annot), size_t{10000});
    for (size_t i = 0; i < quads; ++i) {
      pdfium::FS_QUADPOINTSF q{};
      if (!api.FPDFAnnot_GetAttachmentPoints(annot, i, &q)) continue;
      // The corners may come in differing orders, so the line is their bounding box: the least and
      // greatest x and y of the four.
      state.markupLines.append(
          QRectF(QPointF(std::min({q.x1, q.x2, q.x3, q.x4}), std::min({q.y1, q.y2, q.y3, q.y4})),
                 QPointF(std::max({q.x1, q.x2, q.x3, q.x4}), std::max({q.y1, q.y2, q.y3, q.y4}))));
    }
  }
  // PDFium needs the form handle to tell the field type; without one the state keeps its default.
  if (state.kind == Kind::widget && form)
    state.fieldType = fieldTypeOf(api.FPDFAnnot_GetFormFieldType(form, annot));
  if (state.kind == Kind::link) {
    if (pdfium::FPDF_LINK link = api.FPDFAnnot_GetLink(annot)) {
      // An action has precedence. A link with just a destination is turned into a go-to action, so
      // users of the state have one case to handle.
      state.action = readAction(lock, document, api.FPDFLink_GetAction(link));
      if (state.action.kind == PdfAction::Kind::none)
        if (auto dest = readDestination(lock, document, api.FPDFLink_GetDest(document, link))) {
          state.action.kind = PdfAction::Kind::goTo;
          state.action.destination = dest;
        }
    }
  }
  return annotation;
}

bool PdfInternals::updateAnnotation(const pdfium::Lock& lock, DocumentCore&, FPDF_ANNOTATION annot,
                                    const PageGeometry& geometry, const AnnotationState& state) {
  // The order matters: the old appearance goes first, then come the colours, the geometry of the
  // kind, the rectangle and last the new appearance. False means that PDFium did not accept the
  // rectangle or the appearance; results of the other calls are not reported.
  const auto& api = lock.api();
  constexpr int kNormalAppearance = 0;
  // PDFium takes a colour only while there is no appearance; ours is drawn again below.
  if (state.ownAppearance) api.FPDFAnnot_SetAP(annot, kNormalAppearance, nullptr);
  std::u16string contents = wide(state.contents);
  if (state.ownAppearance || !state.contents.isEmpty())
    api.FPDFAnnot_SetStringValue(annot, "Contents", wideData(contents));
  // Every colour sets the annotation's opacity too: the fill goes first, so that the opacity
  // that stays is the stroke colour's.
  if (state.ownAppearance && state.interior.isValid() && state.interior.alpha() > 0) {
    QColor c = state.interior.toRgb();
    api.FPDFAnnot_SetColor(annot, 1, c.red(), c.green(), c.blue(), 255);
  }
  // An invalid colour writes nothing, so the one in the file stays.
  if (state.color.isValid()) {
    QColor c = state.color.toRgb();
    // Markup is drawn see-through so that the text under it stays readable; the appearance
    // takes the opacity from the annotation when it is made.
    unsigned alpha = state.kind == Kind::highlight ? kHighlightAlpha : 255;
    api.FPDFAnnot_SetColor(annot, 0, c.red(), c.green(), c.blue(), alpha);
  }
  // For an annotation drawn elsewhere the rectangle is the last thing written; its flags, strokes
  // and appearance stay as they are.
  if (!state.ownAppearance) {
    pdfium::FS_RECTF rect = toFsRect(writtenBounds(state));
    return api.FPDFAnnot_SetRect(annot, &rect);
  }
  // Printed, like what a reader puts on paper.
  constexpr int kPrint = 4;
  api.FPDFAnnot_SetFlags(annot, kPrint);
  switch (state.kind) {
    case Kind::highlight:
    case Kind::underline:
    case Kind::strikeOut: {
      // Without lines of its own, the markup covers its bounds as one line.
      auto quads = markupQuads(
          geometry, state.markupLines.isEmpty() ? QList<QRectF>{state.bounds} : state.markupLines);
      size_t existing = api.FPDFAnnot_CountAttachmentPoints(annot);
      for (qsizetype i = 0; i < quads.size(); ++i) {
        if (static_cast<size_t>(i) < existing)
          api.FPDFAnnot_SetAttachmentPoints(annot, static_cast<size_t>(i), &quads[i]);
        else
          api.FPDFAnnot_AppendAttachmentPoints(annot, &quads[i]);
      }
      break;
    }
    case Kind::ink: {
      // PDFium appends strokes, so the old ones must go first or they would stay beside the new
      // ones. Paths without points write no stroke.
      api.FPDFAnnot_RemoveInkList(annot);
      for (const auto& path : state.inkPaths) {
        std::vector<pdfium::FS_POINTF> points;
        for (const QPointF& p : path) points.push_back({float(p.x()), float(p.y())});
        if (!points.empty()) api.FPDFAnnot_AddInkStroke(annot, points.data(), points.size());
      }
      api.FPDFAnnot_SetBorder(annot, 0, 0, float(state.borderWidth));
      break;
    }
    case Kind::freeText: {
      // Without a valid font colour the text is black. At 12 points that makes "/Helv 12.00 Tf
      // 0.000 0.000 0.000 rg".
      QColor c = state.fontColor.isValid() ? state.fontColor.toRgb() : QColor(Qt::black);
      // What a reader that draws free text itself needs.
      QString da = QString("/Helv %1 Tf %2 %3 %4 rg")
                       .arg(state.fontSize, 0, 'f', 2)
                       .arg(c.redF(), 0, 'f', 3)
                       .arg(c.greenF(), 0, 'f', 3)
                       .arg(c.blueF(), 0, 'f', 3);
      std::u16string daWide = wide(da);
      api.FPDFAnnot_SetStringValue(annot, "DA", wideData(daWide));
      api.FPDFAnnot_SetBorder(annot, 0, 0, 0);
      break;
    }
    default:
      break;
  }
  // Last, so that nothing above widens it again.
  pdfium::FS_RECTF rect = toFsRect(writtenBounds(state));
  if (!api.FPDFAnnot_SetRect(annot, &rect)) return false;
  QString content = appearanceContent(geometry, state);
  // With no content the annotation is left without an appearance, since the old one was removed
  // above.
  if (!content.isEmpty()) {
    std::u16string ap = wide(content);
    if (!api.FPDFAnnot_SetAP(annot, kNormalAppearance, wideData(ap))) return false;
  }
  // The opacity now lives in the appearance; a reader applying it again would wash it out.
  if (state.kind == Kind::highlight && state.color.isValid()) {
    QColor c = state.color.toRgb();
    api.FPDFAnnot_SetColor(annot, 0, c.red(), c.green(), c.blue(), 255);
  }
  return true;
}

void PdfInternals::drawMissingAppearances(const pdfium::Lock& lock, FPDF_DOCUMENT document,
                                          FPDF_PAGE page) {
  // Gives ink and notes that lack a normal appearance one made from their properties. It changes
  // the loaded page but does not mark it as edited.
  const auto& api = lock.api();
  constexpr int kHidden = 2;
  constexpr int kNormalAppearance = 0;
  const int count = api.FPDFPage_GetAnnotCount(page);
  for (int i = 0; i < count; ++i) {
    FPDF_ANNOTATION annot = api.FPDFPage_GetAnnot(page, i);
    if (!annot) continue;
    const Kind kind = kindOf(api.FPDFAnnot_GetSubtype(annot));
    float h = 0, v = 0, width = 1;
    const bool hasBorder = api.FPDFAnnot_GetBorder(annot, &h, &v, &width);
    // The size is in bytes and includes the two of the UTF-16 terminator, so 2 or less means an
    // empty appearance.
    const bool noStream = api.FPDFAnnot_GetAP(annot, kNormalAppearance, nullptr, 0) <= 2;
    // Without an appearance PDFium draws ink itself, unless its line has no width or the
    // appearance names no stream. It invents a note's icon, which printing would draw another
    // way: a note gets the icon the engine gives it for printing.
    const bool ink = kind == Kind::ink && noStream &&
                     (api.FPDFAnnot_HasKey(annot, "AP") || (hasBorder && width <= 0));
    const bool note = kind == Kind::text && noStream;
    // A hidden annotation is not drawn, so it gets no appearance.
    if ((ink || note) && !(api.FPDFAnnot_GetFlags(annot) & kHidden)) {
      // No form handle is passed: ink and notes have no field type to read.
      PdfAnnotationRef read = readAnnotation(lock, nullptr, document, annot);
      AnnotationState& state = *read->state_;
      // A note without a colour is the usual yellow; ink without one has nothing to draw with.
      if (!state.color.isValid() && note) state.color = QColor(255, 214, 10);
      if (!state.color.isValid()) {
        // The handle must be closed here too, as `continue` skips the call at the end of the loop.
        api.FPDFPage_CloseAnnot(annot);
        continue;
      }
      // A zero width is the thinnest line the device can draw.
      if (ink) state.borderWidth = hasBorder ? std::max(width, 0.f) : 1;
      const QString content = appearanceContent(PageGeometry{}, state);
      if (!content.isEmpty()) {
        std::u16string ap = wide(content);
        api.FPDFAnnot_SetAP(annot, kNormalAppearance, wideData(ap));
      }
    }
    api.FPDFPage_CloseAnnot(annot);
  }
}

bool PdfInternals::writeAnnotation(const pdfium::Lock& lock, DocumentCore& core, FPDF_PAGE page,
                                   const PageGeometry& geometry,
                                   const PdfAnnotation::State& state) {
  const auto& api = lock.api();
  int subtype = subtypeOf(state.kind);
  if (subtype == 0) return false;
  FPDF_ANNOTATION annot = api.FPDFPage_CreateAnnot(page, subtype);
  if (!annot) return false;
  // Creating and changing share one writer, so a new annotation looks the same as one edited
  // later.
  bool written = updateAnnotation(lock, core, annot, geometry, state);
  api.FPDFPage_CloseAnnot(annot);
  return written;
}

// ---- properties

namespace {

// Writes the annotation's properties into its page, if it has one, and asks for a repaint of
// what it covered and covers now.
void applyToPage(PdfAnnotation& annotation, const QRectF& before) {
  // The state has already changed when this runs; `before` carries the old bounds, which can no
  // longer be worked out from it. A detached annotation returns early and keeps the change in its
  // state alone.
  AnnotationState& state = PdfInternals::state(annotation);
  auto page = state.page.lock();
  if (!page) return;
  PageState& pageState = PdfInternals::state(*page);
  auto core = pageState.core.lock();
  auto document = pageState.document.lock();
  if (!core || !document || pageState.index < 0) return;
  // The index in the page's list serves as PDFium's index. That is why `readList` keeps null
  // places, and why adding and removing must change both sides alike.
  qsizetype position = -1;
  for (qsizetype i = 0; i < pageState.annotations.size(); ++i)
    if (pageState.annotations[i].get() == &annotation) position = i;
  if (position < 0) return;
  PageGeometry geometry = pageState.readGeometry();
  {
    pdfium::Lock lock(core->api());
    // Asks for the page that takes edits, not the copy for reading that `readList` uses.
    pdfium::Page* loaded = core->page(lock, pageState.id, pageState.index);
    if (!loaded) return;
    FPDF_ANNOTATION annot = lock.api().FPDFPage_GetAnnot(loaded->get(), int(position));
    if (!annot) return;
    PdfInternals::updateAnnotation(lock, *core, annot, geometry, state);
    lock.api().FPDFPage_CloseAnnot(annot);
    core->markEdited(lock, pageState.id);
  }
  core->dropLinks(pageState.id);
  // The union repaints the place that was left as well as the new one.
  PdfInternals::noteEdit(*document, pageState.index, before | writtenBounds(state));
}

}  // namespace

PdfAnnotation::Kind PdfAnnotation::kind() const { return state_->kind; }
QString PdfAnnotation::type() const { return state_->subtype; }
std::shared_ptr<PdfPage> PdfAnnotation::page() const { return state_->page.lock(); }
// Uses the same function as the writing code, so callers see the rectangle that goes into the
// page.
QRectF PdfAnnotation::bounds() const { return writtenBounds(*state_); }

void PdfAnnotation::setBounds(const QRectF& bounds) {
  QRectF before = writtenBounds(*state_);
  QRectF after = bounds.normalized();
  // Equal bounds make no edit and no repaint.
  if (after == before) return;
  // What is drawn inside follows the rectangle.
  QTransform map;
  // Qt applies the last step first: a point moves to the origin, is scaled, then moves to the new
  // corner. From (0, 0) sized 10 by 10 to (20, 20) sized 20 by 10, the point (5, 5) goes to (30,
  // 25). A rectangle without width or height would mean dividing by zero, so its contents are just
  // moved.
  if (before.width() > 0 && before.height() > 0) {
    map.translate(after.left(), after.top());
    map.scale(after.width() / before.width(), after.height() / before.height());
    map.translate(-before.left(), -before.top());
  } else {
    map.translate(after.left() - before.left(), after.top() - before.top());
  }
  for (auto& path : state_->inkPaths)
    for (auto& p : path) p = map.map(p);
  for (auto& line : state_->markupLines) line = map.mapRect(line);
  // Ink with strokes takes its bounds from the strokes just moved; otherwise the rectangle is kept
  // as given.
  state_->bounds =
      state_->kind == Kind::ink && !state_->inkPaths.isEmpty() ? writtenBounds(*state_) : after;
  applyToPage(*this, before);
}

QString PdfAnnotation::contents() const { return state_->contents; }
void PdfAnnotation::setContents(const QString& text) {
  state_->contents = text;
  applyToPage(*this, bounds());
}
QColor PdfAnnotation::color() const { return state_->color; }
void PdfAnnotation::setColor(const QColor& color) {
  state_->color = color;
  applyToPage(*this, bounds());
}
void PdfAnnotation::setFont(double pointSize, const QColor& fontColor) {
  // A size of zero or less keeps the current one; the colour is replaced in either case.
  if (pointSize > 0) state_->fontSize = pointSize;
  state_->fontColor = fontColor;
  applyToPage(*this, bounds());
}
void PdfAnnotation::setInteriorColor(const QColor& fill) {
  state_->interior = fill;
  applyToPage(*this, bounds());
}
void PdfAnnotation::setBorderWidth(double width) {
  // Taken before the change, so that the area covered with the old width is repainted too. A
  // negative width then becomes 0.
  QRectF before = bounds();
  state_->borderWidth = std::max(0.0, width);
  applyToPage(*this, before);
}
void PdfAnnotation::addInkPath(const QList<QPointF>& points) {
  QRectF before = bounds();
  // The stroke joins the existing ones; on a page, the whole list of strokes is written again.
  state_->inkPaths.append(points);
  applyToPage(*this, before);
}
QList<QList<QPointF>> PdfAnnotation::inkPaths() const { return state_->inkPaths; }
void PdfAnnotation::setMarkupLines(const QList<QRectF>& lineBoxes) {
  QRectF before = bounds();
  state_->markupLines = lineBoxes;
  // An empty list keeps the bounds, which `updateAnnotation` then marks as a single line.
  if (!lineBoxes.isEmpty()) {
    QRectF united;
    for (const QRectF& line : lineBoxes) united = united.isNull() ? line : united | line;
    state_->bounds = united;
  }
  applyToPage(*this, before);
}
PdfAnnotation::WidgetFieldType PdfAnnotation::widgetFieldType() const { return state_->fieldType; }
PdfAction PdfAnnotation::action() const { return state_->action; }

// ---- the page's annotations

namespace {

void readList(const PageState& page) {
  // The list is read once per page, and adding and removing keep it in step afterwards. A page
  // whose core is gone is not marked as read.
  if (page.annotationsRead) return;
  auto core = page.core.lock();
  if (!core || page.index < 0) return;
  page.annotationsRead = true;
  pdfium::Lock lock(core->api());
  // Until the page is edited, the reader's copy holds the same list in the same order; the
  // edit document loads the page only once an annotation on it changes.
  FPDF_DOCUMENT document = nullptr;
  pdfium::Page* loaded = core->shownPage(lock, page.id, page.index, &document);
  if (!loaded) return;
  FPDF_FORMHANDLE form = loaded->form();
  const auto& api = lock.api();
  int count = api.FPDFPage_GetAnnotCount(loaded->get());
  for (int i = 0; i < count; ++i) {
    FPDF_ANNOTATION annot = api.FPDFPage_GetAnnot(loaded->get(), i);
    PdfAnnotationRef annotation;
    if (annot) {
      annotation = PdfInternals::readAnnotation(lock, form, document, annot);
      api.FPDFPage_CloseAnnot(annot);
    }
    // A null is appended when PDFium gives no annotation, so that later entries keep their PDFium
    // index.
    page.annotations.append(annotation);
  }
}

// The form's view of a page is made when the page is loaded: after its list of annotations
// changed, load it afresh.
void refreshFormView(const pdfium::Lock& lock, DocumentCore& core, uint64_t pageId) {
  // The caller must not use its pointer to the loaded page after this. Without a form the loaded
  // page can stay.
  if (core.form()) core.unload(lock, pageId);
}

}  // namespace

QList<PdfAnnotationRef> PdfPage::annotations() const {
  readList(*state_);
  // The link back to the page is set here, as `readList` gets just the state and has no shared
  // pointer to the page.
  for (const auto& annotation : state_->annotations)
    if (annotation) annotation->state_->page = std::const_pointer_cast<PdfPage>(shared_from_this());
  // Null places are left out, so an index in this list may differ from PDFium's; code that needs
  // PDFium's index must search the stored list.
  QList<PdfAnnotationRef> list;
  for (const auto& annotation : state_->annotations)
    if (annotation) list.append(annotation);
  return list;
}

void PdfPage::addAnnotation(const PdfAnnotationRef& annotation) {
  if (!annotation) return;
  auto self = shared_from_this();
  if (auto current = annotation->page()) {
    if (current == self) return;
    // An annotation belongs to one page at a time, so it leaves its old page first. Its state is
    // kept and written to this page below.
    current->removeAnnotation(annotation);
  }
  auto core = state_->core.lock();
  auto document = this->document();
  if (!core || !document) return;
  annotations();  // positions must be known before one is added
  PageGeometry geometry = state_->readGeometry();
  {
    pdfium::Lock lock(core->api());
    pdfium::Page* loaded = core->page(lock, state_->id, state_->index);
    if (!loaded ||
        !PdfInternals::writeAnnotation(lock, *core, loaded->get(), geometry, *annotation->state_))
      return;
    core->markEdited(lock, state_->id);
    refreshFormView(lock, *core, state_->id);
  }
  core->dropLinks(state_->id);
  // PDFium puts a new annotation last, so appending here keeps the indices equal.
  state_->annotations.append(annotation);
  annotation->state_->page = self;
  PdfInternals::noteEdit(*document, state_->index, annotation->bounds());
}

void PdfPage::removeAnnotation(const PdfAnnotationRef& annotation) {
  if (!annotation || annotation->page().get() != this) return;
  // Searches the stored list, nulls included, so the position is also PDFium's index.
  qsizetype position = state_->annotations.indexOf(annotation);
  auto core = state_->core.lock();
  auto document = this->document();
  if (position < 0 || !core || !document) return;
  {
    pdfium::Lock lock(core->api());
    pdfium::Page* loaded = core->page(lock, state_->id, state_->index);
    // PDFium removes first: if it fails, the function ends with the list untouched and the two
    // still match.
    if (!loaded || !lock.api().FPDFPage_RemoveAnnot(loaded->get(), int(position))) return;
    core->markEdited(lock, state_->id);
    refreshFormView(lock, *core, state_->id);
  }
  core->dropLinks(state_->id);
  state_->annotations.removeAt(position);
  // The annotation keeps its state and can be added to a page again; its bounds still serve for
  // the repaint below.
  annotation->state_->page.reset();
  PdfInternals::noteEdit(*document, state_->index, annotation->bounds());
}

PdfAnnotationRef PdfPage::annotationAt(const QPointF& point) const {
  const auto list = annotations();
  // Searches from the end, since later annotations are drawn over earlier ones and the topmost
  // should win. Popups are passed over, so an annotation under one is still found.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->type() != "Popup" && (*it)->bounds().contains(point)) return *it;
  return nullptr;
}

}  // namespace tessary::platform

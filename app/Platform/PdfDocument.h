// The on-screen document: a PDF opened in PDFium that the viewer shows and edits in place
// (form fields, annotations, removed pages), and that can give back its current bytes.
//
// Objects here are used on the main thread, except where a member says it may be called from any
// thread (rendering, thumbnails, page text). Every PDFium call is made under the one PDFium lock,
// for one page at a time.
//
// Coordinates are page space: PDF points in the page's own user space (the unrotated media box's
// coordinates, y growing upwards), as the page's dictionaries store them.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "Platform/EngineBytes.h"

namespace tessary::platform {

class PdfDocument;
class PdfPage;
class PdfAnnotation;
struct PdfInternals;

using PdfPageRef = std::shared_ptr<PdfPage>;
using PdfAnnotationRef = std::shared_ptr<PdfAnnotation>;
using PdfDocumentRef = std::shared_ptr<PdfDocument>;

enum class PageBox { media, crop };

// A place in the document: a page and, when known, a point on it (page space).
struct PdfDestination {
  int pageIndex = -1;
  std::optional<QPointF> point;
};

// Where a link or an outline item leads.
struct PdfAction {
  enum class Kind { none, goTo, uri, other };
  Kind kind = Kind::none;
  std::optional<PdfDestination> destination;  // goTo
  QUrl url;                                   // uri
};

// One entry of the document outline. Titles are outside text: show them as plain text.
struct PdfOutlineItem {
  QString label;
  std::optional<PdfDestination> destination;  // the item's own /Dest
  PdfAction action;                           // its /A, when it has one
  bool isOpen = false;
  QList<PdfOutlineItem> children;
};

// A run of characters of one page, in the page's text order.
struct PdfTextRange {
  std::weak_ptr<PdfPage> page;
  int firstChar = 0;
  int charCount = 0;
};

// Selected text, possibly across pages: a list of ranges.
// Value type; it refers to its pages weakly, so a selection outlives neither a replaced document
// nor a removed page usefully (such ranges read as empty).
class PdfSelection {
 public:
  PdfSelection() = default;
  explicit PdfSelection(QList<PdfTextRange> ranges);

  bool isEmpty() const;
  const QList<PdfTextRange>& ranges() const { return ranges_; }
  // The live pages it touches, in order.
  QList<PdfPageRef> pages() const;
  // The union of its character boxes on `page`, page space; empty when it does not touch it.
  QRectF bounds(const PdfPage& page) const;
  // One selection per text line, in order; a line that crosses a page break is two entries.
  QList<PdfSelection> selectionsByLine() const;
  QString string() const;

  // The colour it is drawn with when highlighted in a view.
  QColor color() const { return color_; }
  void setColor(const QColor& color) { color_ = color; }

  friend bool operator==(const PdfSelection& a, const PdfSelection& b);

 private:
  QList<PdfTextRange> ranges_;
  QColor color_;
};

// An annotation: created detached with its kind and properties, then added to a page; removing
// it from its page detaches it again with its properties intact, so it can be added back.
class PdfAnnotation {
 public:
  enum class Kind { text, freeText, highlight, underline, strikeOut, ink, link, widget, other };
  enum class WidgetFieldType { none, text, button, checkBox, radioButton, choice, signature };

  static PdfAnnotationRef create(Kind kind, const QRectF& bounds);
  ~PdfAnnotation();

  Kind kind() const;
  // The PDF subtype name: "Text", "FreeText", "Highlight", "Underline", "StrikeOut", "Ink",
  // "Link", "Widget", ...
  QString type() const;
  std::shared_ptr<PdfPage> page() const;  // empty while detached

  QRectF bounds() const;
  // Moves or resizes it; an attached annotation's appearance follows.
  void setBounds(const QRectF& bounds);
  QString contents() const;
  void setContents(const QString& text);
  QColor color() const;
  void setColor(const QColor& color);
  // Free text: the font size in points and its colour, and the fill (transparent: none).
  void setFont(double pointSize, const QColor& fontColor);
  void setInteriorColor(const QColor& fill);
  // Ink and borders.
  void setBorderWidth(double width);
  void addInkPath(const QList<QPointF>& points);
  QList<QList<QPointF>> inkPaths() const;
  // Text markup: one quadrilateral per line box, page space.
  void setMarkupLines(const QList<QRectF>& lineBoxes);

  WidgetFieldType widgetFieldType() const;
  PdfAction action() const;  // links

 private:
  friend class PdfPage;
  friend class PdfDocument;
  friend struct PdfInternals;
  struct State;
  PdfAnnotation();
  std::unique_ptr<State> state_;
};

// One page of an open document. Its object stays the same for as long as the page is in the
// document; a removed page keeps its object, detached.
class PdfPage : public std::enable_shared_from_this<PdfPage> {
 public:
  ~PdfPage();
  PdfDocumentRef document() const;  // empty once removed or the document is gone
  int index() const;                // -1 when detached

  QRectF bounds(PageBox box) const;
  int rotation() const;          // 0, 90, 180 or 270, clockwise as shown
  QSizeF displayedSize() const;  // the crop box in points, turned by the rotation
  QString label() const;         // the page label, or the 1-based number

  // Annotations in the page's order, widgets included. Adding gives the annotation an
  // appearance stream that other viewers show.
  QList<PdfAnnotationRef> annotations() const;
  void addAnnotation(const PdfAnnotationRef& annotation);
  void removeAnnotation(const PdfAnnotationRef& annotation);
  // The topmost annotation whose rectangle holds the point, or none.
  PdfAnnotationRef annotationAt(const QPointF& point) const;

  // Text. Any thread.
  QString string() const;
  int characterIndexAt(const QPointF& point) const;  // -1 when no character is there
  QRectF characterBounds(int index) const;
  PdfSelection selection(int firstChar, int charCount) const;
  // From one point to another, in reading order, like a drag of the mouse.
  PdfSelection selection(const QPointF& from, const QPointF& to) const;
  PdfSelection wordAt(const QPointF& point) const;
  PdfSelection lineAt(const QPointF& point) const;
  PdfAction linkAt(const QPointF& point) const;

  // False once drawing the page needed a stream that decodes past the limits on what a document
  // may take: such a page shows as a grey sheet with the undrawable note. Any thread.
  bool isDrawable() const;
  // The note on pages that cannot be drawn, in the interface language; set by the application.
  static void setUndrawableNote(const QString& note);

  // Renders the part `region` (device pixels) of the page drawn at `scale` pixels per point,
  // turned by its rotation, with annotations and form fields, on white. Any thread; the result
  // is null only when memory for it cannot be had.
  QImage render(double scale, const QRect& region) const;
  // The whole page fitted into `size` pixels, keeping its proportions. Any thread.
  QImage thumbnail(const QSize& size) const;
  // The same of the given box (the media box shows what the crop box leaves out), turned by the
  // page's rotation. Any thread.
  QImage thumbnail(const QSize& size, PageBox box) const;

  // Page space <-> the displayed page at `scale` (pixels from its top-left corner).
  QPointF toDisplay(const QPointF& pagePoint, double scale) const;
  QPointF fromDisplay(const QPointF& displayPoint, double scale) const;

 private:
  friend class PdfDocument;
  friend struct PdfInternals;
  struct State;
  PdfPage();
  std::unique_ptr<State> state_;
};

// Form-field input forwarded by a view, in page space. The document tells what it did through
// its signals. Keys that type (Backspace included, as U+0008) also come as characters, as Qt's
// key text gives them.
struct PdfFormInput {
  enum class Type { mouseDown, mouseUp, mouseMove, doubleClick, keyDown, keyUp, character };
  Type type = Type::mouseDown;
  QPointF point;  // mouse
  int key = 0;    // Qt::Key for key events
  char16_t character = 0;
  Qt::KeyboardModifiers modifiers;
};

class PdfDocument : public QObject {
  Q_OBJECT
 public:
  // Nothing when the bytes are not a PDF PDFium can open. A document that needs a password
  // opens locked: only isLocked, isEncrypted and unlock may be used until it is unlocked.
  static PdfDocumentRef open(EngineBytes bytes);
  // Reads the whole file first (the document keeps no handle on it).
  static PdfDocumentRef openFile(const QString& path);
  // The first page of the file fitted into `size` (its crop box), from any thread; a null image
  // when the file is not a PDF that opens without a password. Reads no other page, so that a
  // long document holds PDFium only briefly.
  static QImage firstPageThumbnail(const QString& path, const QSize& size);
  ~PdfDocument() override;

  const EngineBytes& sourceBytes() const;
  // Whether anything was changed on screen (form input, annotations, removed pages): until then
  // the source bytes are the document.
  bool isEdited() const;
  bool isLocked() const;
  bool isEncrypted() const;
  // True when the password opens the document (then it is unlocked).
  bool unlock(const QString& password);

  int pageCount() const;
  PdfPageRef page(int index) const;  // empty out of range
  int indexOf(const PdfPage& page) const;
  // The pages' displayed sizes; any thread. A long document has those of its first pages read
  // at opening and the others in the background, standing in with the last size read until
  // `pageSizesRead`. A page object always gives its own size.
  QList<QSizeF> displayedPageSizes() const;
  void removePage(int index);

  const QList<PdfOutlineItem>& outline() const;
  QString string() const;  // the whole text

  // The document's bytes as they are now, with every edit made on screen (text still being
  // typed into a field included) and with its encryption kept. Nothing when it cannot be written.
  std::optional<EngineBytes> dataRepresentation();

  // Interactive form: returns whether the input was taken by a field.
  bool hasForm() const;
  bool handleFormInput(PdfPage& page, const PdfFormInput& input);
  // The form field under the point wants a text cursor, a hand, or nothing.
  enum class FormCursor { none, text, hand };
  FormCursor formCursorAt(const PdfPage& page, const QPointF& point) const;
  void commitFormText();

  // Finds text in the background; matches arrive one by one, then findEnded. Starting a new find
  // or cancelling ends the one in progress: no signal of it arrives afterwards.
  enum FindOption { caseInsensitive = 1 };
  void beginFind(const QString& text, int options);
  void cancelFind();
  bool isFinding() const;

 signals:
  void matchFound(const tessary::platform::PdfSelection& match);
  void findEnded();
  // Something on a page must be drawn again (an edit, a field that changed its look).
  void pageNeedsRepaint(int pageIndex, const QRectF& pageRect);
  void pagesRemoved();
  // The sizes read in the background differ from those that stood in for them.
  void pageSizesRead();
  // Form input changed a field's value: typing in a text field, or toggling or choosing with
  // mouse or keyboard.
  void formTextChanged();
  void formValueChanged();
  void formEditingEnded();
  void widgetHit(const tessary::platform::PdfAnnotationRef& widget);

 private:
  // `sizesToRead`: given for a look at the first pages alone, whose sizes are all that is read,
  // in one PDFium document; not given, a document to show and edit.
  static PdfDocumentRef open(EngineBytes bytes, std::optional<int> sizesToRead);
  static PdfDocumentRef openFile(const QString& path, std::optional<int> sizesToRead);
  friend class PdfPage;
  friend class PdfAnnotation;
  friend struct PdfInternals;
  struct State;
  explicit PdfDocument(std::unique_ptr<State> state);
  // An edit made on screen: the saved bytes must carry it, and the page must be drawn again.
  void noteEdit(int pageIndex, const QRectF& pageRect);
  std::unique_ptr<State> state_;
};

}  // namespace tessary::platform

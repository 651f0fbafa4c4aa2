// What the on-screen document's classes share inside the platform layer: the open PDFium
// documents, the few pages kept loaded, and the states behind PdfDocument, PdfPage and
// PdfAnnotation.
//
// Everything in DocumentCore is read and changed under the one PDFium lock. A core lives for as
// long as its PdfDocument and any render or text extraction that is running, so that work on a
// worker thread never meets a closed document.
#pragma once

#include <tessary/pdfium.h>

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Platform/EngineBytes.h"
#include "Platform/PdfDocument.h"

namespace tessary::platform {

using pdfium::FPDF_ACTION;
using pdfium::FPDF_ANNOTATION;
using pdfium::FPDF_BOOKMARK;
using pdfium::FPDF_DEST;
using pdfium::FPDF_DOCUMENT;
using pdfium::FPDF_FORMHANDLE;
using pdfium::FPDF_PAGE;

// The characters of one page in PDFium's text order, with their boxes (page space).
struct TextLayer {
  QString text;                // the characters as UTF-16
  std::vector<int> offsetOf;   // the position in `text` of character i; one more at the end
  std::vector<char32_t> code;  // each character's code point
  std::vector<QRectF> box;     // each character's box; empty for those PDFium made up
  int count() const { return static_cast<int>(code.size()); }
  bool isLineBreak(int index) const { return code[index] == U'\r' || code[index] == U'\n'; }
  int characterAtOffset(int offset) const;
};

// The links of one page in its order, each rectangle (page space) with where it leads.
using LinkLayer = QList<std::pair<QRectF, PdfAction>>;

struct PageGeometry {
  QRectF media;
  QRectF visible;  // the crop box clipped to the media box: what is shown
  int rotation = 0;
};

// Page space to the displayed page at `scale`, y down from its top-left corner.
QTransform pageToDisplay(const PageGeometry& geometry, double scale);

// Two PDFium documents over the same bytes. The edit document takes what the user changes on
// screen (form fields, annotations, removed pages) and is what gets saved; PDFium keeps every
// object it has read for as long as a document is open, and an incremental save writes all of
// them, so it reads only the pages the user edits. The reader serves everything else (drawing
// unedited pages, boxes, sizes, text, the outline, labels) and is closed and opened again once
// it has loaded many pages, so that its memory stays bounded. Page removal reaches both, so
// their indices agree.
class DocumentCore {
 public:
  DocumentCore(const pdfium::Api& api, EngineBytes bytes);
  ~DocumentCore();
  DocumentCore(const DocumentCore&) = delete;
  DocumentCore& operator=(const DocumentCore&) = delete;

  const pdfium::Api& api() const { return api_; }
  const EngineBytes& bytes() const { return bytes_; }
  // Opens the document (with a password when given); PDFium's error when it cannot. Without a
  // reader the edit document serves alone, for a short look that edits nothing.
  unsigned long open(const char* password, bool withReader = true);
  bool isOpen() const { return edit_.document.has_value(); }
  // The edit document.
  const pdfium::Document& document() const { return *edit_.document; }
  FPDF_FORMHANDLE form() const {
    return edit_.document && edit_.document->form() ? edit_.document->form()->get() : nullptr;
  }
  // The reader, opened again first when it was recycled; the edit document should the reader
  // fail to open. Valid until the next reader page is asked for.
  FPDF_DOCUMENT reader(const pdfium::Lock& lock);

  // The loaded page of the edit document for the page object `id` now at `index`; loaded when
  // needed, keeping a few recently used ones. Null when PDFium cannot load it.
  pdfium::Page* page(const pdfium::Lock& lock, uint64_t id, int index);
  // The same page of the reader. Valid until the next reader page is asked for.
  pdfium::Page* readerPage(const pdfium::Lock& lock, uint64_t id, int index);
  // Whether the page's look comes from the edit document: once it has been edited on screen,
  // or when it holds form fields (the form draws them).
  bool showsEdits(const pdfium::Lock& lock, uint64_t id, int index);
  // The page as it looks now, and the document it belongs to.
  pdfium::Page* shownPage(const pdfium::Lock& lock, uint64_t id, int index,
                          FPDF_DOCUMENT* document = nullptr);
  // From now on the page is drawn from the edit document.
  void markEdited(const pdfium::Lock& lock, uint64_t id);
  // Closes the edit document's loaded page, so that it is loaded afresh when next needed.
  void unload(const pdfium::Lock& lock, uint64_t id);
  // Removes the page at `index` from both documents; `id` is its page object, or 0 when it
  // never had one.
  void removePage(const pdfium::Lock& lock, uint64_t id, int index);
  // A page that must stay loaded (the one holding the form focus), or 0 for none.
  void pin(uint64_t id) { pinned_ = id; }
  // Streams PDFium has been kept from decoding in either document, since opening.
  uint64_t refusals(const pdfium::Lock& lock) const;
  // Whether PDFium was kept from decoding something the page needs: it cannot be drawn whole.
  bool refused(const pdfium::Lock& lock, uint64_t id) const;
  // Marks the page as not drawable when PDFium refused a stream since `before` (a refusals()).
  void noteRefusals(const pdfium::Lock& lock, uint64_t id, uint64_t before);
  // Times the reader has been opened again, for tests.
  int readerRecycles() const { return recycles_.load(); }

  // Recently read text layers, kept so that hit tests and selections need no new extraction.
  std::shared_ptr<const TextLayer> cachedText(uint64_t id) const;
  void cacheText(uint64_t id, std::shared_ptr<const TextLayer> layer);
  void dropText(uint64_t id);
  // Recently read links, the same way. A page's links are dropped when its annotations change,
  // every page's when pages are removed (destinations are indices); a layer read from before
  // the last drop (`since` is the generation its reading began at) is not kept.
  std::shared_ptr<const LinkLayer> cachedLinks(uint64_t id, uint64_t& generation) const;
  void cacheLinks(uint64_t id, std::shared_ptr<const LinkLayer> layer, uint64_t since);
  void dropLinks(uint64_t id);
  void dropAllLinks();

 private:
  struct Loaded {
    uint64_t id;
    pdfium::Page page;
  };
  struct Holder {
    std::optional<pdfium::Document> document;
    std::list<Loaded> loaded;  // most recently used first
    void close() {
      loaded.clear();  // pages go before their document
      document.reset();
    }
  };
  pdfium::Page* load(const pdfium::Lock& lock, Holder& holder, uint64_t id, int index,
                     uint64_t keep);
  void openReader(const pdfium::Lock& lock);
  bool hasWidgets(const pdfium::Lock& lock, const pdfium::Page& page) const;

  const pdfium::Api& api_;
  EngineBytes bytes_;  // PDFium reads from these for as long as the documents are open
  Holder edit_;
  Holder reader_;
  std::optional<std::string> password_;  // the reader opens again with it
  std::vector<int> removals_;            // indices removed, in order: replayed on a new reader
  bool readerFailed_ = false;
  int readerLoads_ = 0;  // pages the reader has loaded since it was opened
  std::atomic<int> recycles_{0};
  std::unordered_set<uint64_t> edited_;
  std::unordered_set<uint64_t> refused_;
  uint64_t closedRefusals_ = 0;                   // counted by readers closed since opening
  std::unordered_map<uint64_t, bool> formPages_;  // whether a page holds form fields
  uint64_t pinned_ = 0;
  mutable std::mutex textMutex_;
  std::list<std::pair<uint64_t, std::shared_ptr<const TextLayer>>> texts_;
  std::list<std::pair<uint64_t, std::shared_ptr<const LinkLayer>>> links_;
  uint64_t linksGeneration_ = 0;
};

struct PdfPage::State {
  uint64_t id = 0;
  // Set when the page object is made and never changed, so any thread may read them.
  std::weak_ptr<DocumentCore> core;
  std::weak_ptr<PdfDocument> document;
  std::atomic<int> index{-1};  // changed under the PDFium lock; -1 once removed
  mutable std::mutex geometryMutex;
  mutable std::optional<PageGeometry> geometry;
  QSizeF displayedSize;
  // Annotations, main thread: in the order of the page's /Annots array, with an empty entry
  // where that array holds something that is not an annotation.
  mutable bool annotationsRead = false;
  mutable QList<PdfAnnotationRef> annotations;

  PageGeometry readGeometry() const;
  std::shared_ptr<const TextLayer> text() const;
  std::shared_ptr<const LinkLayer> links() const;
};

struct PdfAnnotation::State {
  Kind kind = Kind::other;
  QString subtype;
  QRectF bounds;
  QString contents;
  QColor color;
  QString iconName;  // of a note: the picture it shows
  double fontSize = 12;
  QColor fontColor = Qt::black;
  QColor interior;  // invalid or transparent: none
  double borderWidth = 1;
  QList<QList<QPointF>> inkPaths;
  QList<QRectF> markupLines;
  WidgetFieldType fieldType = WidgetFieldType::none;
  PdfAction action;
  std::weak_ptr<PdfPage> page;
  bool ownAppearance = false;  // made here: its appearance is ours to draw again
};

// UTF-16 helpers for PDFium's wide strings.
QString fromUtf16Bytes(const std::vector<unsigned short>& buffer);
template <typename Read>
QString readWideString(Read read) {
  unsigned long size = read(nullptr, 0);
  if (size < 2) return {};
  std::vector<unsigned short> buffer(size / 2 + 1, 0);
  read(buffer.data(), static_cast<unsigned long>(buffer.size() * 2));
  return fromUtf16Bytes(buffer);
}

PdfAction readAction(const pdfium::Lock& lock, FPDF_DOCUMENT document, FPDF_ACTION action);
std::optional<PdfDestination> readDestination(const pdfium::Lock& lock, FPDF_DOCUMENT document,
                                              FPDF_DEST dest);

// What the sources of the on-screen document reach in each other's states.
struct PdfInternals {
  using PageState = PdfPage::State;
  using AnnotationState = PdfAnnotation::State;
  static PdfPage::State& state(const PdfPage& page) { return *page.state_; }
  static PdfAnnotation::State& state(const PdfAnnotation& annotation) { return *annotation.state_; }
  static PdfDocument::State& state(const PdfDocument& document) { return *document.state_; }
  static void noteEdit(PdfDocument& document, int pageIndex, const QRectF& rect) {
    document.noteEdit(pageIndex, rect);
  }
  static PdfAnnotationRef makeAnnotation();

  // Annotations: read one from PDFium; write a new one, or write changed properties into one.
  static PdfAnnotationRef readAnnotation(const pdfium::Lock& lock, FPDF_FORMHANDLE form,
                                         FPDF_DOCUMENT document, FPDF_ANNOTATION annot);
  static bool writeAnnotation(const pdfium::Lock& lock, DocumentCore& core, FPDF_PAGE page,
                              const PageGeometry& geometry, const PdfAnnotation::State& state);
  static bool updateAnnotation(const pdfium::Lock& lock, DocumentCore& core, FPDF_ANNOTATION annot,
                               const PageGeometry& geometry, const PdfAnnotation::State& state);
  // Gives the page's ink annotations that the file asks to be drawn but that PDFium would leave
  // out (an appearance that names no stream, a zero-width line), and its notes without an
  // appearance, an appearance of our own: the one printing gives them too.
  static void drawMissingAppearances(const pdfium::Lock& lock, FPDF_DOCUMENT document,
                                     FPDF_PAGE page);
};
using PageState = PdfInternals::PageState;
using AnnotationState = PdfInternals::AnnotationState;

}  // namespace tessary::platform

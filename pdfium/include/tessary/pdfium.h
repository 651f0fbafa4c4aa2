// The process's one binding to PDFium, loaded at run time: its functions, its single
// initialisation, the lock every call to it happens under, and owners that close its handles.
//
// PDFium is not safe for concurrent use, and the engine and the viewer share it. Hold a Lock for
// one page at a time (load, draw, close) and do the rest of the work (encoding, scaling,
// painting) after releasing it. Every owner takes the lock again to close its handle, so owners
// may be dropped with or without a Lock in scope; a page must go before its document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define TESSARY_PDFIUM_API __attribute__((visibility("default")))

namespace tessary::pdfium {

// PDFium's handles, as opaque as in its own interface.
using FPDF_DOCUMENT = struct DocumentHandle*;
using FPDF_PAGE = struct PageHandle*;
using FPDF_BITMAP = struct BitmapHandle*;
using FPDF_FORMHANDLE = struct FormHandleHandle*;
using FPDF_TEXTPAGE = struct TextPageHandle*;
using FPDF_ANNOTATION = struct AnnotationHandle*;
using FPDF_PAGEOBJECT = struct PageObjectHandle*;
using FPDF_FONT = struct FontHandle*;
using FPDF_BOOKMARK = struct BookmarkHandle*;
using FPDF_DEST = struct DestHandle*;
using FPDF_ACTION = struct ActionHandle*;
using FPDF_LINK = struct LinkHandle*;
using FPDF_WIDESTRING = const unsigned short*;
struct FormFillInfo;

// Upstream plain structures, laid out as PDFium's own.
struct FS_RECTF {
  float left, top, right, bottom;
};
struct FS_SIZEF {
  float width, height;
};
struct FS_POINTF {
  float x, y;
};
struct FS_QUADPOINTSF {
  float x1, y1, x2, y2, x3, y3, x4, y4;
};
struct FS_MATRIX {
  float a, b, c, d, e, f;
};
struct FPDF_FILEACCESS {
  unsigned long m_FileLen = 0;
  int (*m_GetBlock)(void* param, unsigned long position, unsigned char* buffer,
                    unsigned long size) = nullptr;
  void* m_Param = nullptr;
};
struct FPDF_FILEWRITE {
  int version = 1;
  int (*WriteBlock)(FPDF_FILEWRITE* self, const void* data, unsigned long size) = nullptr;
};

// The upstream calls the project uses, with their upstream signatures; nothing else is resolved.
#define TESSARY_PDFIUM_FUNCTIONS(X)                                                           \
  X(void, FPDF_InitLibrary, ())                                                               \
  X(FPDF_DOCUMENT, FPDF_LoadCustomDocument, (FPDF_FILEACCESS * access, const char* password)) \
  X(unsigned long, FPDF_GetLastError, ())                                                     \
  X(void, FPDF_CloseDocument, (FPDF_DOCUMENT document))                                       \
  X(int, FPDF_GetPageCount, (FPDF_DOCUMENT document))                                         \
  X(int, FPDF_GetFormType, (FPDF_DOCUMENT document))                                          \
  X(FPDF_PAGE, FPDF_LoadPage, (FPDF_DOCUMENT document, int index))                            \
  X(void, FPDF_ClosePage, (FPDF_PAGE page))                                                   \
  X(float, FPDF_GetPageWidthF, (FPDF_PAGE page))                                              \
  X(float, FPDF_GetPageHeightF, (FPDF_PAGE page))                                             \
  X(FPDF_BITMAP, FPDFBitmap_CreateEx,                                                         \
    (int width, int height, int format, void* first_scan, int stride))                        \
  X(int, FPDFBitmap_FillRect,                                                                 \
    (FPDF_BITMAP bitmap, int left, int top, int width, int height, uint32_t argb))            \
  X(void, FPDFBitmap_Destroy, (FPDF_BITMAP bitmap))                                           \
  X(void, FPDF_RenderPageBitmap,                                                              \
    (FPDF_BITMAP bitmap, FPDF_PAGE page, int x, int y, int width, int height, int rotate,     \
     int flags))                                                                              \
  X(FPDF_FORMHANDLE, FPDFDOC_InitFormFillEnvironment,                                         \
    (FPDF_DOCUMENT document, FormFillInfo * info))                                            \
  X(void, FPDFDOC_ExitFormFillEnvironment, (FPDF_FORMHANDLE form))                            \
  X(void, FORM_OnAfterLoadPage, (FPDF_PAGE page, FPDF_FORMHANDLE form))                       \
  X(void, FORM_OnBeforeClosePage, (FPDF_PAGE page, FPDF_FORMHANDLE form))                     \
  X(void, FPDF_FFLDraw,                                                                       \
    (FPDF_FORMHANDLE form, FPDF_BITMAP bitmap, FPDF_PAGE page, int x, int y, int width,       \
     int height, int rotate, int flags))                                                      \
  X(FPDF_TEXTPAGE, FPDFText_LoadPage, (FPDF_PAGE page))                                       \
  X(void, FPDFText_ClosePage, (FPDF_TEXTPAGE text_page))                                      \
  X(int, FPDFText_CountChars, (FPDF_TEXTPAGE text_page))                                      \
  X(int, FPDFText_GetText,                                                                    \
    (FPDF_TEXTPAGE text_page, int start_index, int count, unsigned short* result))            \
  TESSARY_PDFIUM_VIEWER_FUNCTIONS(X)

// What the on-screen document uses besides.
#define TESSARY_PDFIUM_VIEWER_FUNCTIONS(X)                                                         \
  X(int, FPDF_GetPageSizeByIndexF, (FPDF_DOCUMENT document, int page_index, FS_SIZEF* size))       \
  X(void, FPDF_RenderPageBitmapWithMatrix,                                                         \
    (FPDF_BITMAP bitmap, FPDF_PAGE page, const FS_MATRIX* matrix, const FS_RECTF* clipping,        \
     int flags))                                                                                   \
  X(int, FPDF_GetSecurityHandlerRevision, (FPDF_DOCUMENT document))                                \
  X(int, FPDF_DocumentHasValidCrossReferenceTable, (FPDF_DOCUMENT document))                       \
  X(int, FPDF_SaveAsCopy,                                                                          \
    (FPDF_DOCUMENT document, FPDF_FILEWRITE * file_write, unsigned long flags))                    \
  X(unsigned long, FPDF_GetPageLabel,                                                              \
    (FPDF_DOCUMENT document, int page_index, void* buffer, unsigned long buflen))                  \
  X(void, FPDFPage_Delete, (FPDF_DOCUMENT document, int page_index))                               \
  X(int, FPDFPage_GetRotation, (FPDF_PAGE page))                                                   \
  X(int, FPDFPage_GetMediaBox,                                                                     \
    (FPDF_PAGE page, float* left, float* bottom, float* right, float* top))                        \
  X(int, FPDF_GetPageBoundingBox, (FPDF_PAGE page, FS_RECTF * rect))                               \
  X(unsigned int, FPDFText_GetUnicode, (FPDF_TEXTPAGE text_page, int index))                       \
  X(int, FPDFText_GetLooseCharBox, (FPDF_TEXTPAGE text_page, int index, FS_RECTF* rect))           \
  X(int, FPDFText_GetCharBox,                                                                      \
    (FPDF_TEXTPAGE text_page, int index, double* left, double* right, double* bottom,              \
     double* top))                                                                                 \
  X(FPDF_BOOKMARK, FPDFBookmark_GetFirstChild, (FPDF_DOCUMENT document, FPDF_BOOKMARK bookmark))   \
  X(FPDF_BOOKMARK, FPDFBookmark_GetNextSibling, (FPDF_DOCUMENT document, FPDF_BOOKMARK bookmark))  \
  X(unsigned long, FPDFBookmark_GetTitle,                                                          \
    (FPDF_BOOKMARK bookmark, void* buffer, unsigned long buflen))                                  \
  X(int, FPDFBookmark_GetCount, (FPDF_BOOKMARK bookmark))                                          \
  X(FPDF_DEST, FPDFBookmark_GetDest, (FPDF_DOCUMENT document, FPDF_BOOKMARK bookmark))             \
  X(FPDF_ACTION, FPDFBookmark_GetAction, (FPDF_BOOKMARK bookmark))                                 \
  X(unsigned long, FPDFAction_GetType, (FPDF_ACTION action))                                       \
  X(FPDF_DEST, FPDFAction_GetDest, (FPDF_DOCUMENT document, FPDF_ACTION action))                   \
  X(unsigned long, FPDFAction_GetURIPath,                                                          \
    (FPDF_DOCUMENT document, FPDF_ACTION action, void* buffer, unsigned long buflen))              \
  X(int, FPDFDest_GetDestPageIndex, (FPDF_DOCUMENT document, FPDF_DEST dest))                      \
  X(int, FPDFDest_GetLocationInPage,                                                               \
    (FPDF_DEST dest, int* has_x, int* has_y, int* has_zoom, float* x, float* y, float* zoom))      \
  X(FPDF_LINK, FPDFLink_GetLinkAtPoint, (FPDF_PAGE page, double x, double y))                      \
  X(FPDF_DEST, FPDFLink_GetDest, (FPDF_DOCUMENT document, FPDF_LINK link))                         \
  X(FPDF_ACTION, FPDFLink_GetAction, (FPDF_LINK link))                                             \
  X(int, FPDFLink_Enumerate, (FPDF_PAGE page, int* start_pos, FPDF_LINK* link_annot))              \
  X(int, FPDFLink_GetAnnotRect, (FPDF_LINK link_annot, FS_RECTF * rect))                           \
  X(int, FPDFPage_GetAnnotCount, (FPDF_PAGE page))                                                 \
  X(FPDF_ANNOTATION, FPDFPage_GetAnnot, (FPDF_PAGE page, int index))                               \
  X(FPDF_ANNOTATION, FPDFPage_CreateAnnot, (FPDF_PAGE page, int subtype))                          \
  X(void, FPDFPage_CloseAnnot, (FPDF_ANNOTATION annot))                                            \
  X(int, FPDFPage_RemoveAnnot, (FPDF_PAGE page, int index))                                        \
  X(int, FPDFAnnot_GetSubtype, (FPDF_ANNOTATION annot))                                            \
  X(int, FPDFAnnot_GetRect, (FPDF_ANNOTATION annot, FS_RECTF * rect))                              \
  X(int, FPDFAnnot_SetRect, (FPDF_ANNOTATION annot, const FS_RECTF* rect))                         \
  X(int, FPDFAnnot_GetColor,                                                                       \
    (FPDF_ANNOTATION annot, int type, unsigned int* r, unsigned int* g, unsigned int* b,           \
     unsigned int* a))                                                                             \
  X(int, FPDFAnnot_SetColor,                                                                       \
    (FPDF_ANNOTATION annot, int type, unsigned int r, unsigned int g, unsigned int b,              \
     unsigned int a))                                                                              \
  X(unsigned long, FPDFAnnot_GetStringValue,                                                       \
    (FPDF_ANNOTATION annot, const char* key, unsigned short* buffer, unsigned long buflen))        \
  X(int, FPDFAnnot_SetStringValue,                                                                 \
    (FPDF_ANNOTATION annot, const char* key, FPDF_WIDESTRING value))                               \
  X(int, FPDFAnnot_SetAP, (FPDF_ANNOTATION annot, int appearance_mode, FPDF_WIDESTRING value))     \
  X(unsigned long, FPDFAnnot_GetAP,                                                                \
    (FPDF_ANNOTATION annot, int appearance_mode, unsigned short* buffer, unsigned long buflen))    \
  X(int, FPDFAnnot_SetFlags, (FPDF_ANNOTATION annot, int flags))                                   \
  X(int, FPDFAnnot_GetFlags, (FPDF_ANNOTATION annot))                                              \
  X(int, FPDFAnnot_HasKey, (FPDF_ANNOTATION annot, const char* key))                               \
  X(int, FPDFAnnot_GetBorder,                                                                      \
    (FPDF_ANNOTATION annot, float* horizontal_radius, float* vertical_radius,                      \
     float* border_width))                                                                         \
  X(int, FPDFAnnot_SetBorder,                                                                      \
    (FPDF_ANNOTATION annot, float horizontal_radius, float vertical_radius, float border_width))   \
  X(int, FPDFAnnot_AppendAttachmentPoints, (FPDF_ANNOTATION annot, const FS_QUADPOINTSF* quad))    \
  X(int, FPDFAnnot_SetAttachmentPoints,                                                            \
    (FPDF_ANNOTATION annot, size_t index, const FS_QUADPOINTSF* quad))                             \
  X(int, FPDFAnnot_RemoveInkList, (FPDF_ANNOTATION annot))                                         \
  X(size_t, FPDFAnnot_CountAttachmentPoints, (FPDF_ANNOTATION annot))                              \
  X(int, FPDFAnnot_GetAttachmentPoints,                                                            \
    (FPDF_ANNOTATION annot, size_t index, FS_QUADPOINTSF * quad))                                  \
  X(int, FPDFAnnot_AddInkStroke, (FPDF_ANNOTATION annot, const FS_POINTF* points, size_t count))   \
  X(unsigned long, FPDFAnnot_GetInkListCount, (FPDF_ANNOTATION annot))                             \
  X(unsigned long, FPDFAnnot_GetInkListPath,                                                       \
    (FPDF_ANNOTATION annot, unsigned long path_index, FS_POINTF* buffer, unsigned long length))    \
  X(int, FPDFAnnot_AppendObject, (FPDF_ANNOTATION annot, FPDF_PAGEOBJECT object))                  \
  X(int, FPDFAnnot_GetFormFieldType, (FPDF_FORMHANDLE form, FPDF_ANNOTATION annot))                \
  X(FPDF_LINK, FPDFAnnot_GetLink, (FPDF_ANNOTATION annot))                                         \
  X(FPDF_FONT, FPDFText_LoadFont,                                                                  \
    (FPDF_DOCUMENT document, const uint8_t* data, uint32_t size, int font_type, int cid))          \
  X(void, FPDFFont_Close, (FPDF_FONT font))                                                        \
  X(FPDF_PAGEOBJECT, FPDFPageObj_CreateTextObj,                                                    \
    (FPDF_DOCUMENT document, FPDF_FONT font, float font_size))                                     \
  X(int, FPDFText_SetText, (FPDF_PAGEOBJECT text_object, FPDF_WIDESTRING text))                    \
  X(int, FPDFText_SetCharcodes,                                                                    \
    (FPDF_PAGEOBJECT text_object, const uint32_t* charcodes, size_t count))                        \
  X(void, FPDFPageObj_Transform,                                                                   \
    (FPDF_PAGEOBJECT object, double a, double b, double c, double d, double e, double f))          \
  X(int, FPDFPageObj_SetFillColor,                                                                 \
    (FPDF_PAGEOBJECT object, unsigned int r, unsigned int g, unsigned int b, unsigned int a))      \
  X(void, FPDFPageObj_Destroy, (FPDF_PAGEOBJECT object))                                           \
  X(int, FORM_OnMouseMove,                                                                         \
    (FPDF_FORMHANDLE form, FPDF_PAGE page, int modifier, double x, double y))                      \
  X(int, FORM_OnLButtonDown,                                                                       \
    (FPDF_FORMHANDLE form, FPDF_PAGE page, int modifier, double x, double y))                      \
  X(int, FORM_OnLButtonUp,                                                                         \
    (FPDF_FORMHANDLE form, FPDF_PAGE page, int modifier, double x, double y))                      \
  X(int, FORM_OnLButtonDoubleClick,                                                                \
    (FPDF_FORMHANDLE form, FPDF_PAGE page, int modifier, double x, double y))                      \
  X(int, FORM_OnKeyDown, (FPDF_FORMHANDLE form, FPDF_PAGE page, int key_code, int modifier))       \
  X(int, FORM_OnKeyUp, (FPDF_FORMHANDLE form, FPDF_PAGE page, int key_code, int modifier))         \
  X(int, FORM_OnChar, (FPDF_FORMHANDLE form, FPDF_PAGE page, int char_code, int modifier))         \
  X(int, FORM_ForceToKillFocus, (FPDF_FORMHANDLE form))                                            \
  X(int, FORM_GetFocusedAnnot, (FPDF_FORMHANDLE form, int* page_index, FPDF_ANNOTATION* annot))    \
  X(unsigned long, FORM_GetFocusedText,                                                            \
    (FPDF_FORMHANDLE form, FPDF_PAGE page, void* buffer, unsigned long buflen))                    \
  X(int, FPDFPage_HasFormFieldAtPoint, (FPDF_FORMHANDLE form, FPDF_PAGE page, double x, double y)) \
  X(FPDF_ANNOTATION, FPDFAnnot_GetFormFieldAtPoint,                                                \
    (FPDF_FORMHANDLE form, FPDF_PAGE page, const FS_POINTF* point))                                \
  X(unsigned long, FPDFAnnot_GetFormFieldValue,                                                    \
    (FPDF_FORMHANDLE form, FPDF_ANNOTATION annot, unsigned short* buffer, unsigned long buflen))   \
  X(int, FPDFPage_GetAnnotIndex, (FPDF_PAGE page, FPDF_ANNOTATION annot))                          \
  X(unsigned long, FORM_GetSelectedText,                                                           \
    (FPDF_FORMHANDLE form, FPDF_PAGE page, void* buffer, unsigned long buflen))                    \
  X(int, FPDFAnnot_IsChecked, (FPDF_FORMHANDLE form, FPDF_ANNOTATION annot))                       \
  X(int, FPDFAnnot_GetOptionCount, (FPDF_FORMHANDLE form, FPDF_ANNOTATION annot))                  \
  X(int, FPDFAnnot_IsOptionSelected, (FPDF_FORMHANDLE form, FPDF_ANNOTATION annot, int index))

struct Api {
#define TESSARY_PDFIUM_MEMBER(result, name, parameters) result(*name) parameters = nullptr;
  TESSARY_PDFIUM_FUNCTIONS(TESSARY_PDFIUM_MEMBER)
#undef TESSARY_PDFIUM_MEMBER
};

// Upstream constants.
inline constexpr unsigned long kErrorSuccess = 0;
inline constexpr unsigned long kErrorUnknown = 1;
inline constexpr unsigned long kErrorFile = 2;
inline constexpr unsigned long kErrorFormat = 3;
inline constexpr unsigned long kErrorPassword = 4;
inline constexpr unsigned long kErrorSecurity = 5;
inline constexpr unsigned long kErrorPage = 6;
// Ours: a page tree PDFium could not count in bounded time, so it was not given the document.
inline constexpr unsigned long kErrorPageTree = 1000;
// The nodes of a page tree PDFium may go into to count its pages.
inline constexpr uint64_t kMostCountedPageNodes = 2'000'000;
inline constexpr int kDrawAnnotations = 0x01;   // FPDF_ANNOT
inline constexpr int kReverseByteOrder = 0x10;  // FPDF_REVERSE_BYTE_ORDER: R, G, B, A in memory
inline constexpr int kBitmapFormatBgra = 4;     // FPDFBitmap_BGRA
inline constexpr int kFormTypeNone = 0;         // FORMTYPE_NONE

// The outcome of binding, fixed for the life of the process.
struct Binding {
  const Api* api = nullptr;  // null when binding failed
  std::string path;          // the file loaded, or tried
  std::string failure;       // the loader's error text when binding failed
};

// PDFCORE_PDFIUM_PATH when set to valid UTF-8 (even empty), else the platform's file name for a
// library called "pdfium", left to the loader's search.
TESSARY_PDFIUM_API std::string default_path();
// The library's file name on this system, which the loader's search looks for.
TESSARY_PDFIUM_API const char* library_file();

// The first call loads PDFium from `path`, resolves the functions above and initialises the
// library; concurrent first calls wait for it. Every later call returns that same outcome,
// whatever path it names: a failure is never retried.
TESSARY_PDFIUM_API const Binding& bind(const std::string& path);

// Documents, pages, bitmaps and form handles open now across the process; for tests that check
// every owner closes its handle.
TESSARY_PDFIUM_API int open_handles();

// Holds the process-wide PDFium lock. Re-entrant on one thread, so that owners can close their
// handles with or without a Lock of the caller in scope.
class TESSARY_PDFIUM_API Lock {
 public:
  explicit Lock(const Api& api);
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  const Api& api() const { return api_; }

 private:
  const Api& api_;
};

// What PDFium may do with one document: no stream beyond `stream_cap` bytes out of any of its
// filters; no more than `page_budget` bytes out of the filters of all the streams it reads from
// loading one page until loading the next; and no page that asks for more than
// `page_operations`: each drawing operator counts one, each drawing of a form as many operators
// as parsing it costs besides its own, however deep it is drawn, and so do the bytes of content
// PDFium has to scan.
struct Limits {
  uint64_t stream_cap = uint64_t{256} << 20;
  uint64_t page_budget = uint64_t{1} << 30;
  uint64_t page_operations = 10'000'000;
};

class Source;

// The form-fill environment of a document with an interactive form.
class TESSARY_PDFIUM_API FormHandle {
 public:
  // Null when PDFium refuses to set up the environment.
  static std::unique_ptr<FormHandle> create(const Lock& lock, FPDF_DOCUMENT document);
  ~FormHandle();
  FormHandle(const FormHandle&) = delete;
  FormHandle& operator=(const FormHandle&) = delete;
  FPDF_FORMHANDLE get() const { return handle_; }

 private:
  FormHandle(const Api& api, std::unique_ptr<FormFillInfo> info, FPDF_FORMHANDLE handle);
  const Api* api_;
  std::unique_ptr<FormFillInfo> info_;  // PDFium keeps a pointer to it while the handle lives
  FPDF_FORMHANDLE handle_;
};

// An open document over bytes that the caller keeps alive and unchanged until it closes.
class TESSARY_PDFIUM_API Document {
 public:
  // Whether the document gets its form-fill environment: a copy that is only read and drawn
  // without its fields needs none.
  enum class Form { fill, none };
  // The document, or nothing with PDFium's last-error code in `error` (or kErrorPageTree). Unless
  // `form` says none (or the fields cannot be gone through in bounded time) it gets its form-fill
  // environment, closed before the document: also without an interactive form, since only that
  // environment draws widgets, and a merge keeps the widgets of its inputs' fields on their pages
  // though it drops their form. PDFium reads the bytes under `limits`: a stream that would decode
  // past them reaches it as data that decodes to nothing.
  static std::optional<Document> open(const Lock& lock, std::string_view bytes,
                                      unsigned long& error, const char* password = nullptr,
                                      Form form = Form::fill, const Limits& limits = {});
  Document(Document&& other) noexcept;
  Document& operator=(Document&&) = delete;
  ~Document();
  int page_count(const Lock& lock) const;
  // Streams PDFium has been kept from decoding so far: compare before and after a call to know
  // that what it produced lacks something. Read under the lock.
  uint64_t refusals(const Lock& lock) const;
  // The limit the last refused stream would have passed, in bytes.
  uint64_t refused_limit(const Lock& lock) const;
  // The operation limit a page passed when one was refused for it, else 0.
  uint64_t refused_operations(const Lock& lock) const;
  // Closes PDFium's document and opens it again over the same screen, which keeps its verdicts
  // and refusals. PDFium keeps what it has read of every page (its fonts above all) until its
  // document closes, so a long run through the pages lets go of it now and then. False, with
  // PDFium's error in `error` and the document unusable, when PDFium cannot open it again.
  bool reopen(const Lock& lock, unsigned long& error);
  // Has the pages `indices` (0-based, in the order they will be loaded) judged on a thread of
  // their own ahead of loading, instead of each as it is loaded.
  void judge_ahead(const Lock& lock, std::vector<int> indices);
  // How much stream data PDFium has read since the document was last opened, the object and
  // cross-reference streams left out: what it keeps until it closes grows with it.
  uint64_t content_read_since_open(const Lock& lock) const;
  // How many embedded font programs PDFium has read since the document was last opened: each
  // it keeps costs it far more than its bytes.
  uint64_t fonts_read_since_open(const Lock& lock) const;
  // Whether the interactive form was left out because its field tree is too large to go through.
  bool form_refused() const { return form_refused_; }
  const Api& api() const { return *api_; }
  FPDF_DOCUMENT get() const { return handle_; }
  const FormHandle* form() const { return form_.get(); }
  // Whether the document has an interactive form, whose fields take input.
  bool has_interactive_form() const { return interactive_form_; }

 private:
  friend class Page;  // judges each page before PDFium loads it
  Document(const Api& api, FPDF_DOCUMENT handle, std::unique_ptr<Source> source,
           std::unique_ptr<FormHandle> form, bool form_refused, bool interactive_form);
  const Api* api_;
  FPDF_DOCUMENT handle_;
  std::unique_ptr<Source> source_;  // PDFium reads through it until the document closes
  std::optional<std::string> password_;
  uint64_t read_at_open_ = 0;
  uint64_t fonts_at_open_ = 0;
  std::unique_ptr<FormHandle> form_;
  bool form_refused_ = false;
  bool interactive_form_ = false;
};

// A bitmap of 4 bytes per pixel over memory of its own, which outlives PDFium's handle.
class TESSARY_PDFIUM_API Bitmap {
 public:
  struct Pixels {
    std::unique_ptr<uint8_t[]> data;
    int width = 0;
    int height = 0;
    size_t stride = 0;
  };

  // Nothing when the memory cannot be had or PDFium refuses the size.
  static std::optional<Bitmap> create(const Lock& lock, int width, int height);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&&) = delete;
  ~Bitmap();
  bool fill(const Lock& lock, uint32_t argb);
  FPDF_BITMAP get() const { return handle_; }
  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  // Drops PDFium's handle and hands over the pixels, which need no lock to read.
  Pixels release(const Lock& lock) &&;

 private:
  Bitmap(const Api& api, FPDF_BITMAP handle, Pixels pixels);
  const Api* api_;
  FPDF_BITMAP handle_;
  Pixels pixels_;
};

// One loaded page, attached to its document's form while open.
class TESSARY_PDFIUM_API Page {
 public:
  // Nothing when PDFium cannot load the page (an index out of range included), or when the
  // page asks for more drawing than the document's limits allow: that is counted as a refusal.
  static std::optional<Page> load(const Lock& lock, const Document& document, int index);
  Page(Page&& other) noexcept;
  Page& operator=(Page&&) = delete;
  ~Page();
  // The displayed size in points.
  float width(const Lock& lock) const;
  float height(const Lock& lock) const;
  // Draws the page, then its form fields, into the whole bitmap.
  void render(const Lock& lock, Bitmap& bitmap, int flags) const;
  // Draws the page laid out at (x, y) with the given size in device pixels, clipped to the
  // bitmap, so that any part of a large page can be drawn.
  void render(const Lock& lock, Bitmap& bitmap, int x, int y, int width, int height,
              int flags) const;
  FPDF_FORMHANDLE form() const { return form_; }
  FPDF_PAGE get() const { return handle_; }

 private:
  Page(const Api& api, FPDF_PAGE handle, FPDF_FORMHANDLE form);
  const Api* api_;
  FPDF_PAGE handle_;
  FPDF_FORMHANDLE form_;
};

// The text of a loaded page, which must outlive it.
class TESSARY_PDFIUM_API TextPage {
 public:
  // Nothing when PDFium cannot read the page's text.
  static std::optional<TextPage> load(const Lock& lock, const Page& page);
  TextPage(TextPage&& other) noexcept;
  TextPage& operator=(TextPage&&) = delete;
  ~TextPage();
  // The characters in PDFium's reading order, as UTF-16 code units, into `into`, whose memory
  // serves page after page; lines end in CR LF.
  void text(const Lock& lock, std::u16string& into) const;
  FPDF_TEXTPAGE get() const { return handle_; }

 private:
  TextPage(const Api& api, FPDF_TEXTPAGE handle);
  const Api* api_;
  FPDF_TEXTPAGE handle_;
};

}  // namespace tessary::pdfium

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

#define TESSARY_PDFIUM_API __attribute__((visibility("default")))

namespace tessary::pdfium {

// PDFium's handles, as opaque as in its own interface.
using FPDF_DOCUMENT = struct DocumentHandle*;
using FPDF_PAGE = struct PageHandle*;
using FPDF_BITMAP = struct BitmapHandle*;
using FPDF_FORMHANDLE = struct FormHandleHandle*;
struct FormFillInfo;

// The upstream calls the project uses, with their upstream signatures; nothing else is resolved.
#define TESSARY_PDFIUM_FUNCTIONS(X)                                                               \
  X(void, FPDF_InitLibrary, ())                                                                   \
  X(FPDF_DOCUMENT, FPDF_LoadMemDocument64, (const void* data, size_t size, const char* password)) \
  X(unsigned long, FPDF_GetLastError, ())                                                         \
  X(void, FPDF_CloseDocument, (FPDF_DOCUMENT document))                                           \
  X(int, FPDF_GetPageCount, (FPDF_DOCUMENT document))                                             \
  X(int, FPDF_GetFormType, (FPDF_DOCUMENT document))                                              \
  X(FPDF_PAGE, FPDF_LoadPage, (FPDF_DOCUMENT document, int index))                                \
  X(void, FPDF_ClosePage, (FPDF_PAGE page))                                                       \
  X(float, FPDF_GetPageWidthF, (FPDF_PAGE page))                                                  \
  X(float, FPDF_GetPageHeightF, (FPDF_PAGE page))                                                 \
  X(FPDF_BITMAP, FPDFBitmap_CreateEx,                                                             \
    (int width, int height, int format, void* first_scan, int stride))                            \
  X(int, FPDFBitmap_FillRect,                                                                     \
    (FPDF_BITMAP bitmap, int left, int top, int width, int height, uint32_t argb))                \
  X(void, FPDFBitmap_Destroy, (FPDF_BITMAP bitmap))                                               \
  X(void, FPDF_RenderPageBitmap,                                                                  \
    (FPDF_BITMAP bitmap, FPDF_PAGE page, int x, int y, int width, int height, int rotate,         \
     int flags))                                                                                  \
  X(FPDF_FORMHANDLE, FPDFDOC_InitFormFillEnvironment,                                             \
    (FPDF_DOCUMENT document, FormFillInfo * info))                                                \
  X(void, FPDFDOC_ExitFormFillEnvironment, (FPDF_FORMHANDLE form))                                \
  X(void, FORM_OnAfterLoadPage, (FPDF_PAGE page, FPDF_FORMHANDLE form))                           \
  X(void, FORM_OnBeforeClosePage, (FPDF_PAGE page, FPDF_FORMHANDLE form))                         \
  X(void, FPDF_FFLDraw,                                                                           \
    (FPDF_FORMHANDLE form, FPDF_BITMAP bitmap, FPDF_PAGE page, int x, int y, int width,           \
     int height, int rotate, int flags))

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
  // The document, or nothing with PDFium's last-error code in `error`. A document with an
  // interactive form gets its form-fill environment, closed before the document.
  static std::optional<Document> open(const Lock& lock, std::string_view bytes,
                                      unsigned long& error);
  Document(Document&& other) noexcept;
  Document& operator=(Document&&) = delete;
  ~Document();
  int page_count(const Lock& lock) const;
  const Api& api() const { return *api_; }
  FPDF_DOCUMENT get() const { return handle_; }
  const FormHandle* form() const { return form_.get(); }

 private:
  Document(const Api& api, FPDF_DOCUMENT handle, std::unique_ptr<FormHandle> form);
  const Api* api_;
  FPDF_DOCUMENT handle_;
  std::unique_ptr<FormHandle> form_;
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
  // Nothing when PDFium cannot load the page (an index out of range included).
  static std::optional<Page> load(const Lock& lock, const Document& document, int index);
  Page(Page&& other) noexcept;
  Page& operator=(Page&&) = delete;
  ~Page();
  // The displayed size in points.
  float width(const Lock& lock) const;
  float height(const Lock& lock) const;
  // Draws the page, then its form fields, into the whole bitmap.
  void render(const Lock& lock, Bitmap& bitmap, int flags) const;
  FPDF_PAGE get() const { return handle_; }

 private:
  Page(const Api& api, FPDF_PAGE handle, FPDF_FORMHANDLE form);
  const Api* api_;
  FPDF_PAGE handle_;
  FPDF_FORMHANDLE form_;
};

}  // namespace tessary::pdfium

/*
 * Wraps PDFium's document, form, bitmap, page and text page handles in owning objects that close
 * them on destruction. Calls into PDFium go through the Api of a Lock: methods take one from the
 * caller, destructors make their own. Moving an object empties the handle of the old one, so a
 * handle is closed once. Pages keep a copy of the document's form handle, so they must be
 * destroyed before their Document is destroyed or reopened. A shared counter follows handles as
 * they open and close.
 */
#include <atomic>
#include <climits>
#include <new>
#include <utility>

#include "source.h"
#include "tessary/pdfium.h"

namespace tessary::pdfium {

namespace {
// Relaxed order is enough because no other data is published through the counter. Each opened
// needs one closed: a document with a form counts as two.
std::atomic<int> handles_open{0};
void opened() { handles_open.fetch_add(1, std::memory_order_relaxed); }
void closed() { handles_open.fetch_sub(1, std::memory_order_relaxed); }
}  // namespace

int open_handles() { return handles_open.load(std::memory_order_relaxed); }

// Upstream FPDF_FORMFILLINFO. Every callback serves an interactive viewer and is left unset:
// PDFium checks each for null before calling it.
struct FormFillInfo {
  // PDFium reads this object as its own struct, so the order, types and sizes of the members must
  // keep matching it.
  int version = 1;
  void* callbacks[15] = {};     // Release to FFI_DoGoToAction
  void* js_platform = nullptr;  // m_pJsPlatform: no JavaScript
  int xfa_disabled = 0;         // version 2 members, zeroed in case a build reads them
  void* xfa_callbacks[17] = {};
};

// ---- form handle

FormHandle::FormHandle(const Api& api, std::unique_ptr<FormFillInfo> info, FPDF_FORMHANDLE handle)
    : api_(&api), info_(std::move(info)), handle_(handle) {}

std::unique_ptr<FormHandle> FormHandle::create(const Lock& lock, FPDF_DOCUMENT document) {
  // On the heap because PDFium keeps the pointer for as long as the form environment lives; moving
  // the FormHandle's owner must not change the address.
  auto info = std::make_unique<FormFillInfo>();
  FPDF_FORMHANDLE handle = lock.api().FPDFDOC_InitFormFillEnvironment(document, info.get());
  if (!handle) return nullptr;
  opened();
  return std::unique_ptr<FormHandle>(new FormHandle(lock.api(), std::move(info), handle));
}

FormHandle::~FormHandle() {
  // No null test is needed, as create builds a FormHandle only around a real handle.
  Lock lock(*api_);
  api_->FPDFDOC_ExitFormFillEnvironment(handle_);
  closed();
}

// ---- document

Document::Document(const Api& api, FPDF_DOCUMENT handle, std::unique_ptr<Source> source,
                   std::unique_ptr<FormHandle> form, bool form_refused, bool interactive_form)
    : api_(&api),
      handle_(handle),
      source_(std::move(source)),
      form_(std::move(form)),
      form_refused_(form_refused),
      interactive_form_(interactive_form) {}

// The source and the form move as pointers, so the addresses PDFium holds stay valid.
Document::Document(Document&& other) noexcept
    : api_(other.api_),
      handle_(std::exchange(other.handle_, nullptr)),
      source_(std::move(other.source_)),
      password_(std::move(other.password_)),
      read_at_open_(other.read_at_open_),
      fonts_at_open_(other.fonts_at_open_),
      form_(std::move(other.form_)),
      form_refused_(other.form_refused_),
      interactive_form_(other.interactive_form_) {}

std::optional<Document> Document::open(const Lock& lock, std::string_view bytes,
                                       unsigned long& error, const char* password, Form form,
                                       const Limits& limits) {
  const Api& api = lock.api();
  // Matters where unsigned long has 32 bits, as on Windows: a larger size could not be expressed
  // to PDFium.
  if (bytes.size() > ULONG_MAX) {
    error = kErrorFile;
    return std::nullopt;
  }
  // PDFium goes on reading through the source after loading, so it must exist before the handle
  // and outlast it. Its own check comes first, and a document it refuses never reaches PDFium.
  auto source = std::make_unique<Source>(bytes, limits, password ? password : "");
  if (!source->admits_document()) {
    error = kErrorPageTree;
    return std::nullopt;
  }
  FPDF_DOCUMENT handle = api.FPDF_LoadCustomDocument(source->access(), password);
  if (!handle) {
    error = api.FPDF_GetLastError();
    return std::nullopt;
  }
  error = kErrorSuccess;
  opened();
  std::unique_ptr<FormHandle> fill;
  bool refused = false;
  const bool interactive = api.FPDF_GetFormType(handle) != kFormTypeNone;
  if (form == Form::fill) {
    // Setting up the form goes through every field; one that cannot finish leaves it out.
    // Without a form there are no fields, and the walk, a parse of the whole file, is skipped.
    refused = interactive && !form_fields_walkable(bytes, password ? password : "");
    // If this returns null the document still opens, without a form and with form_refused left
    // false.
    if (!refused) fill = FormHandle::create(lock, handle);
  }
  Document document(api, handle, std::move(source), std::move(fill), refused, interactive);
  // Kept so that reopen can pass it again; left unset when none was given, so that PDFium gets
  // null then too.
  if (password) document.password_ = password;
  // Marks where the counters stand now, so that the since-open totals leave out what opening cost.
  document.read_at_open_ = document.source_->content_read();
  document.fonts_at_open_ = document.source_->fonts_read();
  return document;
}

// Closes and loads the document again over the same source. On failure it stays without a handle
// or form, and the destructor then has nothing to close.
bool Document::reopen(const Lock& lock, unsigned long& error) {
  const Api& api = lock.api();
  // Has to be read before the reset. A form is set up again only where there was one, so the field
  // walk done in open is not repeated.
  const bool filled = form_ != nullptr;
  // The form environment must go before the document it refers to.
  form_.reset();
  if (handle_) {
    api.FPDF_CloseDocument(std::exchange(handle_, nullptr));
    closed();
  }
  // What PDFium reads to open the document again is no page's.
  source_->begin_page();
  // The screen's parsed objects go with PDFium's: what later pages need is read again.
  source_->forget_objects();
  handle_ =
      api.FPDF_LoadCustomDocument(source_->access(), password_ ? password_->c_str() : nullptr);
  if (!handle_) {
    error = api.FPDF_GetLastError();
    return false;
  }
  opened();
  error = kErrorSuccess;
  // The source's counters are compared with new marks, so reading done for the reload is not
  // charged to pages.
  read_at_open_ = source_->content_read();
  fonts_at_open_ = source_->fonts_read();
  if (filled) form_ = FormHandle::create(lock, handle_);
  return true;
}

Document::~Document() {
  if (!handle_) return;
  // Resetting the form takes a second Lock inside this one, so Lock has to allow nesting on one
  // thread.
  Lock lock(*api_);
  form_.reset();  // the form environment refers to the document
  api_->FPDF_CloseDocument(handle_);
  closed();
}

int Document::page_count(const Lock& lock) const { return lock.api().FPDF_GetPageCount(handle_); }

void Document::judge_ahead(const Lock&, std::vector<int> indices) {
  // A Document that has been moved from has no source, hence this test here and in the counters
  // below.
  if (source_) source_->judge_ahead(std::move(indices));
}

uint64_t Document::content_read_since_open(const Lock&) const {
  return source_ ? source_->content_read() - read_at_open_ : 0;
}

uint64_t Document::fonts_read_since_open(const Lock&) const {
  return source_ ? source_->fonts_read() - fonts_at_open_ : 0;
}

uint64_t Document::refusals(const Lock&) const { return source_ ? source_->refusals() : 0; }

uint64_t Document::refused_operations(const Lock&) const {
  return source_ ? source_->refused_operations() : 0;
}

uint64_t Document::refused_limit(const Lock&) const {
  return source_ ? source_->refused_limit() : 0;
}

// ---- bitmap

Bitmap::Bitmap(const Api& api, FPDF_BITMAP handle, Pixels pixels)
    : api_(&api), handle_(handle), pixels_(std::move(pixels)) {}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : api_(other.api_),
      handle_(std::exchange(other.handle_, nullptr)),
      pixels_(std::move(other.pixels_)) {}

std::optional<Bitmap> Bitmap::create(const Lock& lock, int width, int height) {
  // The stride is passed as an int: the largest width allowed, 536870911, gives 2147483644 and
  // still fits.
  if (width <= 0 || height <= 0 || width > INT32_MAX / 4) return std::nullopt;
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.stride = static_cast<size_t>(width) * 4;
  // A failed allocation gives null instead of throwing. The memory is not initialised, so fill
  // must come before a render that leaves pixels untouched.
  pixels.data.reset(new (std::nothrow) uint8_t[pixels.stride * static_cast<size_t>(height)]);
  if (!pixels.data) return std::nullopt;
  // PDFium draws into this buffer without owning it, so pixels must outlive the handle.
  FPDF_BITMAP handle = lock.api().FPDFBitmap_CreateEx(width, height, kBitmapFormatBgra,
                                                      pixels.data.get(), width * 4);
  if (!handle) return std::nullopt;
  opened();
  return Bitmap(lock.api(), handle, std::move(pixels));
}

Bitmap::~Bitmap() {
  if (!handle_) return;
  Lock lock(*api_);
  api_->FPDFBitmap_Destroy(handle_);
  closed();
}

bool Bitmap::fill(const Lock& lock, uint32_t argb) {
  return lock.api().FPDFBitmap_FillRect(handle_, 0, 0, pixels_.width, pixels_.height, argb) != 0;
}

// Destroys PDFium's handle first, then gives the pixels away, so nothing can draw into a buffer
// that has a new owner. The destructor finds a null handle and does nothing.
Bitmap::Pixels Bitmap::release(const Lock& lock) && {
  if (handle_) {
    lock.api().FPDFBitmap_Destroy(std::exchange(handle_, nullptr));
    closed();
  }
  return std::move(pixels_);
}

// ---- page

Page::Page(const Api& api, FPDF_PAGE handle, FPDF_FORMHANDLE form)
    : api_(&api), handle_(handle), form_(form) {}

Page::Page(Page&& other) noexcept
    : api_(other.api_), handle_(std::exchange(other.handle_, nullptr)), form_(other.form_) {}

std::optional<Page> Page::load(const Lock& lock, const Document& document, int index) {
  const Api& api = lock.api();
  if (document.source_) {
    // Tells the source that a new page starts before it is asked to judge that page; both come
    // before PDFium reads any of it. A refusal and a failed load both return nothing.
    document.source_->begin_page();
    if (!document.source_->admits_page(index)) return std::nullopt;
  }
  FPDF_PAGE handle = api.FPDF_LoadPage(document.get(), index);
  if (!handle) return std::nullopt;
  opened();
  FPDF_FORMHANDLE form = document.form() ? document.form()->get() : nullptr;
  // Paired with FORM_OnBeforeClosePage in the destructor, which has to run while the page is still
  // open.
  if (form) api.FORM_OnAfterLoadPage(handle, form);
  return Page(api, handle, form);
}

Page::~Page() {
  if (!handle_) return;
  Lock lock(*api_);
  if (form_) api_->FORM_OnBeforeClosePage(handle_, form_);
  api_->FPDF_ClosePage(handle_);
  closed();
}

float Page::width(const Lock& lock) const { return lock.api().FPDF_GetPageWidthF(handle_); }
float Page::height(const Lock& lock) const { return lock.api().FPDF_GetPageHeightF(handle_); }

void Page::render(const Lock& lock, Bitmap& bitmap, int flags) const {
  render(lock, bitmap, 0, 0, bitmap.width(), bitmap.height(), flags);
}

void Page::render(const Lock& lock, Bitmap& bitmap, int x, int y, int width, int height,
                  int flags) const {
  const Api& api = lock.api();
  api.FPDF_RenderPageBitmap(bitmap.get(), handle_, x, y, width, height, 0, flags);
  // Form fields are drawn after the page so that they lie on top, with the same placement to line
  // up with it.
  if (form_) api.FPDF_FFLDraw(form_, bitmap.get(), handle_, x, y, width, height, 0, flags);
}

// ---- text page

TextPage::TextPage(const Api& api, FPDF_TEXTPAGE handle) : api_(&api), handle_(handle) {}

TextPage::TextPage(TextPage&& other) noexcept
    : api_(other.api_), handle_(std::exchange(other.handle_, nullptr)) {}

// PDFium's text page refers to the page it came from, so destroy the TextPage before its Page.
std::optional<TextPage> TextPage::load(const Lock& lock, const Page& page) {
  FPDF_TEXTPAGE handle = lock.api().FPDFText_LoadPage(page.get());
  if (!handle) return std::nullopt;
  opened();
  return TextPage(lock.api(), handle);
}

TextPage::~TextPage() {
  if (!handle_) return;
  Lock lock(*api_);
  api_->FPDFText_ClosePage(handle_);
  closed();
}

void TextPage::text(const Lock& lock, std::u16string& into) const {
  into.clear();
  int count = lock.api().FPDFText_CountChars(handle_);
  if (count <= 0) return;
  // PDFium writes a terminating NUL after the characters.
  into.resize(static_cast<size_t>(count) + 1, u'\0');
  int written = lock.api().FPDFText_GetText(handle_, 0, count,
                                            reinterpret_cast<unsigned short*>(into.data()));
  // The result counts the NUL. For 5 characters the buffer has 6 units, 6 are written and 5 are
  // kept; a result of 0 leaves the string empty.
  into.resize(written > 0 ? static_cast<size_t>(written - 1) : 0);
}

}  // namespace tessary::pdfium

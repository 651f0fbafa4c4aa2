/*
 * Keeps one PDF open in up to two PDFium documents made from the same bytes: an edit document that
 * takes the changes, and a reader that can be closed and opened afresh to give memory back. Pages
 * are asked for by a lasting id plus their present index, and `shownPage` sends edited pages and
 * pages with form widgets to the edit document and the rest to the reader. When no reader can be
 * had, the edit document serves everything. Work on the documents runs under `pdfium::Lock`, while
 * the text and link caches have a mutex of their own. `open` must succeed before a page can be
 * loaded.
 */
#include "Platform/PdfiumDocumentCore.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace tessary::platform {

namespace {
// Pages kept loaded in each document besides the pinned one: the few a viewer shows at once.
constexpr size_t kLoadedPages = 8;
// Text and link layers kept: enough for the pages in view and a selection across them.
constexpr size_t kCachedTexts = 24;
// What a page leaves behind in PDFium (its contents, fonts, images) stays until its document
// closes: the reader opens afresh after loading this many pages. On the main thread it waits
// twice as long, so that the reopening mostly falls to rendering and find on the workers.
constexpr int kReaderPagesBeforeRecycle = 128;
// PDFium's subtype number of widget annotations.
constexpr int kWidgetSubtype = 20;

// Without an application object any thread counts as the main one, which selects the longer
// recycling limit.
bool onMainThread() {
  auto* application = QCoreApplication::instance();
  return !application || QThread::currentThread() == application->thread();
}
}  // namespace

// Finds the last character starting at or before `offset`; `offsetOf` must be ascending. With
// starts {0, 1, 3}, offset 2 stops at the entry 3 and gives character 1. An empty list or an
// offset before the first start gives 0.
int TextLayer::characterAtOffset(int offset) const {
  auto it = std::upper_bound(offsetOf.begin(), offsetOf.end(), offset);
  return std::max(0, static_cast<int>(it - offsetOf.begin()) - 1);
}

DocumentCore::DocumentCore(const pdfium::Api& api, EngineBytes bytes)
    : api_(api), bytes_(std::move(bytes)) {}

// The holders are closed here, while the lock is held; member destruction would come only after
// its release.
DocumentCore::~DocumentCore() {
  pdfium::Lock lock(api_);
  reader_.close();
  edit_.close();
}

// Starts over from `bytes_`, forgetting edits, removals and refusals. Only a failure of the edit
// document is reported; a reader that fails to open leaves the result a success.
unsigned long DocumentCore::open(const char* password, bool withReader) {
  pdfium::Lock lock(api_);
  reader_.close();
  edit_.close();
  edited_.clear();
  refused_.clear();
  closedRefusals_ = 0;
  formPages_.clear();
  removals_.clear();
  readerLoads_ = 0;
  readerFailed_ = false;
  pinned_ = 0;
  unsigned long error = pdfium::kErrorSuccess;
  auto view = std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
  if (auto opened = pdfium::Document::open(lock, view, error, password))
    edit_.document.emplace(std::move(*opened));
  if (!edit_.document) return error;
  // Kept because the reader is opened again later. No password stays distinct from an empty one.
  password_ = password ? std::optional<std::string>(password) : std::nullopt;
  if (withReader) {
    openReader(lock);
  } else {
    // Marks the reader as unavailable, so reads go to the edit document and `removePage` records
    // nothing to replay.
    readerFailed_ = true;
  }
  return pdfium::kErrorSuccess;
}

void DocumentCore::openReader(const pdfium::Lock& lock) {
  if (!edit_.document || readerFailed_) return;
  unsigned long error = pdfium::kErrorSuccess;
  auto view = std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
  auto opened = pdfium::Document::open(lock, view, error, password_ ? password_->c_str() : nullptr,
                                       pdfium::Document::Form::none);
  if (!opened) {
    readerFailed_ = true;  // the edit document serves alone
    return;
  }
  reader_.document.emplace(std::move(*opened));
  // The bytes still hold the removed pages. Replay must keep the order, since each index counts
  // from what earlier removals left: 2 and then 2 again takes out the original pages 2 and 3.
  for (int index : removals_) api_.FPDFPage_Delete(reader_.document->get(), index);
  readerLoads_ = 0;
}

FPDF_DOCUMENT DocumentCore::reader(const pdfium::Lock& lock) {
  if (!reader_.document) openReader(lock);
  if (reader_.document) return reader_.document->get();
  return edit_.document ? edit_.document->get() : nullptr;
}

// Returns the page from the holder's list, ordered by latest use, loading it if needed. The
// pointer holds only until the page is evicted or unloaded or its document closes. `keep` is an id
// that must not be evicted, 0 for none.
pdfium::Page* DocumentCore::load(const pdfium::Lock& lock, Holder& holder, uint64_t id, int index,
                                 uint64_t keep) {
  auto found = std::find_if(holder.loaded.begin(), holder.loaded.end(),
                            [id](auto& l) { return l.id == id; });
  if (found != holder.loaded.end()) {
    holder.loaded.splice(holder.loaded.begin(), holder.loaded, found);
    return &holder.loaded.front().page;
  }
  // Whatever the count gains during the load is charged to this page, which works because the lock
  // is held throughout. It is noted before the null check, so a page that fails to load is marked
  // too.
  uint64_t before = refusals(lock);
  auto page = pdfium::Page::load(lock, *holder.document, index);
  noteRefusals(lock, id, before);
  if (!page) return nullptr;
  // A box with no finite size can be neither laid out nor drawn; the engine refuses it too.
  if (!std::isfinite(page->width(lock)) || !std::isfinite(page->height(lock))) refused_.insert(id);
  PdfInternals::drawMissingAppearances(lock, holder.document->get(), page->get());
  holder.loaded.push_front(Loaded{id, std::move(*page)});
  // Evict the least recently used, never the kept page nor the one just loaded.
  while (holder.loaded.size() > kLoadedPages + (keep ? 1 : 0)) {
    // The limit is 8 pages, or 9 with a kept one. If the kept page is itself the oldest, the one
    // used just after it goes instead.
    auto victim = std::prev(holder.loaded.end());
    if (victim->id == keep) {
      if (victim == holder.loaded.begin()) break;
      victim = std::prev(victim);
    }
    if (victim == holder.loaded.begin()) break;
    holder.loaded.erase(victim);
  }
  return &holder.loaded.front().page;
}

pdfium::Page* DocumentCore::page(const pdfium::Lock& lock, uint64_t id, int index) {
  if (!edit_.document || index < 0) return nullptr;
  return load(lock, edit_, id, index, pinned_);
}

// Loads from the reader, falling back to the edit document. A call may recycle the reader, which
// ends every page pointer taken from it before.
pdfium::Page* DocumentCore::readerPage(const pdfium::Lock& lock, uint64_t id, int index) {
  if (!edit_.document || index < 0) return nullptr;
  if (readerFailed_) return page(lock, id, index);
  bool loaded = reader_.document && std::any_of(reader_.loaded.begin(), reader_.loaded.end(),
                                                [id](auto& l) { return l.id == id; });
  // A page already loaded never triggers recycling. Otherwise the limit is 128 loads on a worker
  // and 256 on the main thread.
  if (!loaded && reader_.document && readerLoads_ >= kReaderPagesBeforeRecycle &&
      (!onMainThread() || readerLoads_ >= 2 * kReaderPagesBeforeRecycle)) {
    // Carried over before closing so that the total in `refusals` never drops and comparisons
    // across a recycling stay right.
    closedRefusals_ += reader_.document->refusals(lock);
    reader_.close();
    recycles_.fetch_add(1);
  }
  if (!reader_.document) openReader(lock);
  if (!reader_.document) return page(lock, id, index);
  pdfium::Page* page = load(lock, reader_, id, index, 0);
  // Only real loads count towards recycling; a page found in the list adds nothing.
  if (page && !loaded) ++readerLoads_;
  return page;
}

uint64_t DocumentCore::refusals(const pdfium::Lock& lock) const {
  uint64_t total = closedRefusals_;
  if (edit_.document) total += edit_.document->refusals(lock);
  if (reader_.document) total += reader_.document->refusals(lock);
  return total;
}

bool DocumentCore::refused(const pdfium::Lock&, uint64_t id) const { return refused_.count(id); }

void DocumentCore::noteRefusals(const pdfium::Lock& lock, uint64_t id, uint64_t before) {
  if (refusals(lock) != before) refused_.insert(id);
}

bool DocumentCore::hasWidgets(const pdfium::Lock& lock, const pdfium::Page& page) const {
  const auto& api = lock.api();
  int count = api.FPDFPage_GetAnnotCount(page.get());
  for (int i = 0; i < count; ++i) {
    FPDF_ANNOTATION annot = api.FPDFPage_GetAnnot(page.get(), i);
    if (!annot) continue;
    bool widget = api.FPDFAnnot_GetSubtype(annot) == kWidgetSubtype;
    // Closed before the early return, so no annotation handle is left open.
    api.FPDFPage_CloseAnnot(annot);
    if (widget) return true;
  }
  return false;
}

// The reader is opened without form support, so pages with widgets must come from the edit
// document. The answer is remembered per id; a page that fails to load is not recorded and is
// tried again next time.
bool DocumentCore::showsEdits(const pdfium::Lock& lock, uint64_t id, int index) {
  if (edited_.count(id)) return true;
  if (!form() || readerFailed_) return false;
  if (auto found = formPages_.find(id); found != formPages_.end()) return found->second;
  pdfium::Page* page = readerPage(lock, id, index);
  if (!page) return false;
  bool widgets = hasWidgets(lock, *page);
  formPages_.emplace(id, widgets);
  return widgets;
}

// `document`, if given, receives the document the page was loaded from, for calls that need both.
pdfium::Page* DocumentCore::shownPage(const pdfium::Lock& lock, uint64_t id, int index,
                                      FPDF_DOCUMENT* document) {
  if (showsEdits(lock, id, index)) {
    if (document) *document = edit_.document ? edit_.document->get() : nullptr;
    return page(lock, id, index);
  }
  pdfium::Page* page = readerPage(lock, id, index);
  if (document) *document = reader(lock);  // after the page: that may have opened it anew
  return page;
}

void DocumentCore::markEdited(const pdfium::Lock&, uint64_t id) { edited_.insert(id); }

void DocumentCore::unload(const pdfium::Lock&, uint64_t id) {
  edit_.loaded.remove_if([id](auto& l) { return l.id == id; });
  if (pinned_ == id) pinned_ = 0;
}

// `index` is the page's position at this moment. Loaded copies are dropped before PDFium deletes
// the page, so no handle outlives it. An id of 0 skips that clean-up.
void DocumentCore::removePage(const pdfium::Lock& lock, uint64_t id, int index) {
  if (!edit_.document || index < 0) return;
  if (id) {
    unload(lock, id);
    reader_.loaded.remove_if([id](auto& l) { return l.id == id; });
    edited_.erase(id);
    formPages_.erase(id);
  }
  api_.FPDFPage_Delete(edit_.document->get(), index);
  // Only `open` clears this flag, and it empties the list as well, so a removal recorded here
  // would never be replayed.
  if (readerFailed_) return;
  // A reader closed for recycling takes the removal when it opens again.
  removals_.push_back(index);
  if (reader_.document) api_.FPDFPage_Delete(reader_.document->get(), index);
}

// Takes only the cache mutex, so a hit does not wait for PDFium work. The shared pointer keeps a
// layer alive for its holder after it leaves the cache. A hit does not reorder the list: the layer
// stored longest ago goes first.
std::shared_ptr<const TextLayer> DocumentCore::cachedText(uint64_t id) const {
  std::lock_guard guard(textMutex_);
  for (auto& [key, layer] : texts_)
    if (key == id) return layer;
  return nullptr;
}

void DocumentCore::cacheText(uint64_t id, std::shared_ptr<const TextLayer> layer) {
  std::lock_guard guard(textMutex_);
  texts_.remove_if([id](auto& entry) { return entry.first == id; });
  texts_.emplace_front(id, std::move(layer));
  if (texts_.size() > kCachedTexts) texts_.pop_back();
}

void DocumentCore::dropText(uint64_t id) {
  std::lock_guard guard(textMutex_);
  texts_.remove_if([id](auto& entry) { return entry.first == id; });
}

std::shared_ptr<const LinkLayer> DocumentCore::cachedLinks(uint64_t id,
                                                           uint64_t& generation) const {
  std::lock_guard guard(textMutex_);
  // Read under the same guard as the look-up; the caller hands it back to `cacheLinks` as `since`.
  generation = linksGeneration_;
  for (auto& [key, layer] : links_)
    if (key == id) return layer;
  return nullptr;
}

void DocumentCore::cacheLinks(uint64_t id, std::shared_ptr<const LinkLayer> layer, uint64_t since) {
  std::lock_guard guard(textMutex_);
  // Links dropped while this layer was being read make it stale. If the read began at generation 4
  // and a drop made it 5, nothing is stored.
  if (since != linksGeneration_) return;
  links_.remove_if([id](auto& entry) { return entry.first == id; });
  links_.emplace_front(id, std::move(layer));
  if (links_.size() > kCachedTexts) links_.pop_back();
}

void DocumentCore::dropLinks(uint64_t id) {
  std::lock_guard guard(textMutex_);
  links_.remove_if([id](auto& entry) { return entry.first == id; });
  // One counter serves all pages, so a drop also rejects layers being read for other pages; they
  // merely have to be read again.
  ++linksGeneration_;
}

void DocumentCore::dropAllLinks() {
  std::lock_guard guard(textMutex_);
  links_.clear();
  ++linksGeneration_;
}

// Stops at the first zero or at the end of the buffer, so a missing terminator is harmless.
QString fromUtf16Bytes(const std::vector<unsigned short>& buffer) {
  size_t length = 0;
  while (length < buffer.size() && buffer[length] != 0) ++length;
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data()),
                            static_cast<qsizetype>(length));
}

std::optional<PdfDestination> readDestination(const pdfium::Lock& lock, FPDF_DOCUMENT document,
                                              FPDF_DEST dest) {
  if (!dest) return std::nullopt;
  const auto& api = lock.api();
  PdfDestination destination;
  destination.pageIndex = api.FPDFDest_GetDestPageIndex(document, dest);
  // A destination whose page cannot be resolved counts as none.
  if (destination.pageIndex < 0) return std::nullopt;
  int hasX = 0, hasY = 0, hasZoom = 0;
  float x = 0, y = 0, zoom = 0;
  if (api.FPDFDest_GetLocationInPage(dest, &hasX, &hasY, &hasZoom, &x, &y, &zoom) && (hasX || hasY))
    destination.point = QPointF(hasX ? x : 0, hasY ? y : 0);
  return destination;
}

// A null action gives a default result. The destination or URL is filled in only for its own kind.
PdfAction readAction(const pdfium::Lock& lock, FPDF_DOCUMENT document, FPDF_ACTION action) {
  PdfAction result;
  if (!action) return result;
  const auto& api = lock.api();
  constexpr unsigned long kGoTo = 1, kUri = 3;
  switch (api.FPDFAction_GetType(action)) {
    case kGoTo:
      result.kind = PdfAction::Kind::goTo;
      result.destination =
          readDestination(lock, document, api.FPDFAction_GetDest(document, action));
      break;
    case kUri: {
      result.kind = PdfAction::Kind::uri;
      // The first call only asks for the size, which includes the terminating zero; a size of 1 is
      // therefore an empty address and leaves `url` unset.
      unsigned long size = api.FPDFAction_GetURIPath(document, action, nullptr, 0);
      if (size > 1) {
        std::vector<char> buffer(size, 0);
        api.FPDFAction_GetURIPath(document, action, buffer.data(), size);
        // Strict parsing leaves a malformed address as an invalid `QUrl` instead of repairing it,
        // while the kind stays `uri`.
        result.url = QUrl(QString::fromUtf8(buffer.data()), QUrl::StrictMode);
      }
      break;
    }
    default:
      result.kind = PdfAction::Kind::other;
  }
  return result;
}

}  // namespace tessary::platform

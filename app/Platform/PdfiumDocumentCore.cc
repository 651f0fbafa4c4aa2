#include "Platform/PdfiumDocumentCore.h"

#include <algorithm>

namespace tessary::platform {

namespace {
// Pages kept loaded besides the pinned one: the few a viewer shows at once.
constexpr size_t kLoadedPages = 8;
// Text layers kept: enough for the pages in view and a selection across them.
constexpr size_t kCachedTexts = 24;
}  // namespace

int TextLayer::characterAtOffset(int offset) const {
  auto it = std::upper_bound(offsetOf.begin(), offsetOf.end(), offset);
  return std::max(0, static_cast<int>(it - offsetOf.begin()) - 1);
}

DocumentCore::DocumentCore(const pdfium::Api& api, EngineBytes bytes)
    : api_(api), bytes_(std::move(bytes)) {}

DocumentCore::~DocumentCore() {
  pdfium::Lock lock(api_);
  loaded_.clear();  // pages go before their document
  document_.reset();
}

unsigned long DocumentCore::open(const char* password) {
  pdfium::Lock lock(api_);
  unsigned long error = pdfium::kErrorSuccess;
  auto view = std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
  loaded_.clear();
  document_.reset();
  if (auto opened = pdfium::Document::open(lock, view, error, password))
    document_.emplace(std::move(*opened));
  return document_ ? pdfium::kErrorSuccess : error;
}

pdfium::Page* DocumentCore::page(const pdfium::Lock& lock, uint64_t id, int index) {
  if (!document_ || index < 0) return nullptr;
  auto found = std::find_if(loaded_.begin(), loaded_.end(), [id](auto& l) { return l.id == id; });
  if (found != loaded_.end()) {
    loaded_.splice(loaded_.begin(), loaded_, found);
    return &loaded_.front().page;
  }
  auto page = pdfium::Page::load(lock, *document_, index);
  if (!page) return nullptr;
  loaded_.push_front(Loaded{id, std::move(*page)});
  // Evict the least recently used, never the pinned page nor the one just loaded.
  while (loaded_.size() > kLoadedPages + (pinned_ ? 1 : 0)) {
    auto victim = std::prev(loaded_.end());
    if (victim->id == pinned_) {
      if (victim == loaded_.begin()) break;
      victim = std::prev(victim);
    }
    if (victim == loaded_.begin()) break;
    loaded_.erase(victim);
  }
  return &loaded_.front().page;
}

void DocumentCore::unload(const pdfium::Lock&, uint64_t id) {
  loaded_.remove_if([id](auto& l) { return l.id == id; });
  if (pinned_ == id) pinned_ = 0;
}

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
  if (destination.pageIndex < 0) return std::nullopt;
  int hasX = 0, hasY = 0, hasZoom = 0;
  float x = 0, y = 0, zoom = 0;
  if (api.FPDFDest_GetLocationInPage(dest, &hasX, &hasY, &hasZoom, &x, &y, &zoom) && (hasX || hasY))
    destination.point = QPointF(hasX ? x : 0, hasY ? y : 0);
  return destination;
}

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
      unsigned long size = api.FPDFAction_GetURIPath(document, action, nullptr, 0);
      if (size > 1) {
        std::vector<char> buffer(size, 0);
        api.FPDFAction_GetURIPath(document, action, buffer.data(), size);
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

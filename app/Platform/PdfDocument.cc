// Opening, pages, removing pages, the outline and saving of the on-screen document.
#include "Platform/PdfDocument.h"

#include <QFile>
#include <cmath>
#include <unordered_set>

#include "Platform/Background.h"
#include "Platform/PdfDocumentState.h"
#include "Platform/PdfIncrementalSave.h"
#include "Platform/PdfiumPriority.h"

namespace tessary::platform {

namespace {

const pdfium::Api* pdfiumApi() { return pdfium::bind(pdfium::default_path()).api; }

uint64_t nextPageId() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

// Outline entries beyond these are left out: a malformed outline can be a loop or endless.
constexpr int kOutlineDepth = 64;
constexpr int kOutlineItems = 100000;

void readOutline(const pdfium::Lock& lock, FPDF_DOCUMENT document, FPDF_BOOKMARK parent, int depth,
                 std::unordered_set<FPDF_BOOKMARK>& seen, QList<PdfOutlineItem>& into) {
  const auto& api = lock.api();
  if (depth > kOutlineDepth) return;
  for (FPDF_BOOKMARK item = api.FPDFBookmark_GetFirstChild(document, parent); item;
       item = api.FPDFBookmark_GetNextSibling(document, item)) {
    if (static_cast<int>(seen.size()) >= kOutlineItems || !seen.insert(item).second) return;
    PdfOutlineItem entry;
    entry.label = readWideString([&](unsigned short* buffer, unsigned long size) {
      return api.FPDFBookmark_GetTitle(item, buffer, size);
    });
    entry.destination = readDestination(lock, document, api.FPDFBookmark_GetDest(document, item));
    entry.action = readAction(lock, document, api.FPDFBookmark_GetAction(item));
    if (entry.action.kind == PdfAction::Kind::none && entry.destination) {
      entry.action.kind = PdfAction::Kind::goTo;
      entry.action.destination = entry.destination;
    }
    entry.isOpen = api.FPDFBookmark_GetCount(item) > 0;
    readOutline(lock, document, item, depth + 1, seen, entry.children);
    into.append(std::move(entry));
  }
}

struct ByteSink : pdfium::FPDF_FILEWRITE {
  QByteArray bytes;
  bool failed = false;
  ByteSink() {
    WriteBlock = [](pdfium::FPDF_FILEWRITE* self, const void* data, unsigned long size) {
      auto* sink = static_cast<ByteSink*>(self);
      try {
        sink->bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
      } catch (const std::bad_alloc&) {
        sink->failed = true;
        return 0;
      }
      return 1;
    };
  }
};

// FPDF_SaveAsCopy's flags.
constexpr unsigned long kSaveIncremental = 1;
constexpr unsigned long kSaveWhole = 2;

}  // namespace

PdfDocument::PdfDocument(std::unique_ptr<State> state) : state_(std::move(state)) {}

PdfDocument::~PdfDocument() {
  cancelFind();
  // PDFium takes tens of milliseconds to close a document of thousands of pages; a short one
  // closes at once.
  constexpr size_t kPagesClosedAtOnce = 256;
  if (state_->pages.size() > kPagesClosedAtOnce) Background::releaseLater(std::move(state_->core));
}

PdfDocumentRef PdfDocument::open(EngineBytes bytes) { return open(std::move(bytes), {}); }

PdfDocumentRef PdfDocument::open(EngineBytes bytes, std::optional<int> sizesToRead) {
  const pdfium::Api* api = pdfiumApi();
  if (!api || bytes.isEmpty()) return nullptr;
  auto state = std::make_unique<State>();
  state->core = std::make_shared<DocumentCore>(*api, std::move(bytes));
  // A look at the first pages edits nothing: the edit document serves alone, one to open, not two.
  unsigned long error = state->core->open(nullptr, !sizesToRead);
  if (error == pdfium::kErrorPassword) {
    state->locked = true;
    state->encrypted = true;
  } else if (error != pdfium::kErrorSuccess) {
    return nullptr;
  }
  PdfDocumentRef document(new PdfDocument(std::move(state)));
  document->state_->self = document;
  if (!document->state_->locked) document->state_->readSizes(sizesToRead);
  return document;
}

PdfDocumentRef PdfDocument::openFile(const QString& path) { return openFile(path, {}); }

PdfDocumentRef PdfDocument::openFile(const QString& path, std::optional<int> sizesToRead) {
  // Read whole rather than mapped: another program may truncate or rewrite the file while we
  // show it.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return nullptr;
  return open(EngineBytes::fromByteArray(std::move(bytes)), sizesToRead);
}

QImage PdfDocument::firstPageThumbnail(const QString& path, const QSize& size) {
  // A picture for a list: the shown documents go first, at each hold of the lock.
  PdfiumPriority::yield();
  const PdfDocumentRef document = openFile(path, 1);
  if (!document || document->isLocked()) return {};
  PdfiumPriority::yield();
  const PdfPageRef page = document->page(0);
  return page ? page->thumbnail(size, PageBox::crop) : QImage();
}

namespace {

// Pages whose sizes opening reads itself: more than any screen shows at once, and a short
// document whole.
constexpr int kSizesReadAtOpening = 64;
// Pages whose sizes the reading behind takes for each hold of the PDFium lock.
constexpr int kSizesPerLock = 32;

// The displayed sizes of pages [first, end) of the reader; stops early at `end` beyond the count.
void appendSizes(const pdfium::Lock& lock, DocumentCore& core, int first, int end,
                 QList<QSizeF>& into) {
  // From the reader: reading a size loads the page's dictionary, and whatever the edit document
  // has loaded goes into every save of it.
  FPDF_DOCUMENT reader = core.reader(lock);
  const int count = std::max(0, lock.api().FPDF_GetPageCount(reader));
  for (int i = first; i < std::min(end, count); ++i) {
    pdfium::FS_SIZEF size{0, 0};
    lock.api().FPDF_GetPageSizeByIndexF(reader, i, &size);
    // A box with no finite size takes the place PDFium gives a box it cannot use; it shows as
    // not drawable.
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) size = {612, 792};
    into.append(QSizeF(size.width, size.height));
  }
}

}  // namespace

void PdfDocument::State::readSizes(std::optional<int> limit) {
  const auto& api = core->api();
  QList<QSizeF> read;
  int count = 0;
  {
    pdfium::Lock lock(api);
    encrypted = api.FPDF_GetSecurityHandlerRevision(core->document().get()) != -1;
    count = std::max(0, core->document().page_count(lock));
    read.reserve(count);
    appendSizes(lock, *core, 0, std::min(count, limit.value_or(kSizesReadAtOpening)), read);
  }
  const int known = int(read.size());
  const bool behind = !limit && known < count;
  if (behind) read.resize(count, known > 0 ? read.last() : QSizeF());
  {
    std::lock_guard guard(sizesMutex);
    sizes = std::move(read);
    sizesKnown = limit ? count : known;
  }
  pages.assign(static_cast<size_t>(count), nullptr);
  if (behind) readRemainingSizes();
}

void PdfDocument::State::readRemainingSizes() {
  int from = 0;
  int removals = 0;
  {
    std::lock_guard guard(sizesMutex);
    from = sizesKnown;
    removals = sizesRemovals;
  }
  Background::run(
      nullptr,
      [weakCore = std::weak_ptr<DocumentCore>(core), from] {
        QList<QSizeF> read;
        for (int first = from;; first += kSizesPerLock) {
          // The view lays out with the last size read meanwhile: what it shows goes first.
          PdfiumPriority::yield();
          const std::shared_ptr<DocumentCore> held = weakCore.lock();
          if (!held) return read;
          pdfium::Lock lock(held->api());
          const qsizetype before = read.size();
          appendSizes(lock, *held, first, first + kSizesPerLock, read);
          if (read.size() - before < kSizesPerLock) return read;
        }
      },
      [weakDocument = self, from, removals](const QList<QSizeF>& read) {
        const PdfDocumentRef document = weakDocument.lock();
        if (!document) return;
        State& state = *document->state_;
        bool overtaken = false;
        {
          std::lock_guard guard(state.sizesMutex);
          if (state.sizesRemovals == removals && from + read.size() == state.sizes.size()) {
            const bool same = std::equal(read.begin(), read.end(), state.sizes.begin() + from);
            std::copy(read.begin(), read.end(), state.sizes.begin() + from);
            state.sizesKnown = int(state.sizes.size());
            if (same) return;
          } else {
            // Pages were removed while the sizes were read: read again in the new numbering.
            overtaken = true;
          }
        }
        if (overtaken) {
          state.readRemainingSizes();
          return;
        }
        emit document->pageSizesRead();
      },
      Background::Delivery::always);
}

PdfPageRef PdfDocument::State::pageAt(int index) const {
  if (locked || index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
  auto& slot = pages[static_cast<size_t>(index)];
  if (!slot) {
    slot = PdfPageRef(new PdfPage());
    slot->state_->id = nextPageId();
    slot->state_->core = core;
    slot->state_->document = self;
    slot->state_->index = index;
    std::lock_guard guard(sizesMutex);
    // A size not read yet is read from the page itself when asked for.
    if (index < sizesKnown) slot->state_->displayedSize = sizes.value(index);
  }
  return slot;
}

const EngineBytes& PdfDocument::sourceBytes() const { return state_->core->bytes(); }
bool PdfDocument::isEdited() const { return state_->edited; }
bool PdfDocument::isLocked() const { return state_->locked; }
bool PdfDocument::isEncrypted() const { return state_->encrypted; }

bool PdfDocument::unlock(const QString& password) {
  if (!state_->locked) return true;
  QByteArray utf8 = password.toUtf8();
  if (state_->core->open(utf8.constData()) != pdfium::kErrorSuccess) return false;
  state_->locked = false;
  state_->readSizes();
  state_->encrypted = true;
  return true;
}

int PdfDocument::pageCount() const { return static_cast<int>(state_->pages.size()); }
PdfPageRef PdfDocument::page(int index) const { return state_->pageAt(index); }

int PdfDocument::indexOf(const PdfPage& page) const {
  auto document = page.state_->document.lock();
  return document.get() == this ? page.state_->index.load() : -1;
}

QList<QSizeF> PdfDocument::displayedPageSizes() const {
  std::lock_guard guard(state_->sizesMutex);
  return state_->sizes;
}

void PdfDocument::removePage(int index) {
  if (state_->locked || index < 0 || index >= pageCount()) return;
  PdfPageRef removed = state_->pages[static_cast<size_t>(index)];
  {
    pdfium::Lock lock(state_->core->api());
    // A page never asked for has no loaded handle to close. Closing this one ends a form focus
    // on it; a focus on another page survives.
    if (removed) state_->core->dropText(removed->state_->id);
    state_->core->removePage(lock, removed ? removed->state_->id : 0, index);
    state_->pages.erase(state_->pages.begin() + index);
    for (size_t i = static_cast<size_t>(index); i < state_->pages.size(); ++i)
      if (state_->pages[i]) state_->pages[i]->state_->index = static_cast<int>(i);
    if (removed) removed->state_->index = -1;
    std::lock_guard guard(state_->sizesMutex);
    state_->sizes.removeAt(index);
    if (index < state_->sizesKnown) --state_->sizesKnown;
    ++state_->sizesRemovals;
  }
  // The removed page keeps its object, detached (its index reads -1); so do its annotations.
  if (removed)
    for (auto& annotation : removed->state_->annotations)
      if (annotation) annotation->state_->page.reset();
  // Destinations are page indices.
  state_->outline.reset();
  state_->core->dropAllLinks();
  state_->edited = true;
  emit pagesRemoved();
}

const QList<PdfOutlineItem>& PdfDocument::outline() const {
  if (!state_->outline) {
    state_->outline.emplace();
    if (!state_->locked) {
      pdfium::Lock lock(state_->core->api());
      std::unordered_set<FPDF_BOOKMARK> seen;
      readOutline(lock, state_->core->reader(lock), nullptr, 0, seen, *state_->outline);
    }
  }
  return *state_->outline;
}

void PdfDocument::noteEdit(int pageIndex, const QRectF& pageRect) {
  state_->edited = true;
  if (pageIndex >= 0) emit pageNeedsRepaint(pageIndex, pageRect);
}

std::optional<EngineBytes> PdfDocument::dataRepresentation() {
  if (state_->locked) return std::nullopt;
  commitFormText();
  if (!state_->edited) return state_->core->bytes();
  const auto& api = state_->core->api();
  pdfium::Lock lock(api);
  FPDF_DOCUMENT document = state_->core->document().get();
  // Appending the changed objects to the bytes we opened is far cheaper than writing the whole
  // file, and keeps its encryption; it is only sound over a cross-reference table PDFium did not
  // have to rebuild.
  unsigned long flags =
      api.FPDF_DocumentHasValidCrossReferenceTable(document) ? kSaveIncremental : kSaveWhole;
  ByteSink sink;
  if (!api.FPDF_SaveAsCopy(document, &sink, flags) || sink.failed || sink.bytes.isEmpty())
    return std::nullopt;
  if (flags == kSaveIncremental)
    repairAppendedXrefStream(sink.bytes, static_cast<qsizetype>(state_->core->bytes().size()));
  return EngineBytes::fromByteArray(std::move(sink.bytes));
}

}  // namespace tessary::platform

// Page text, hit tests on characters, selections and the background find.
#include <QPointer>
#include <algorithm>

#include "Platform/Background.h"
#include "Platform/PdfDocumentState.h"

namespace tessary::platform {

namespace {

// Both apostrophes count, so "don't" is one word, while a hyphen splits "well-known" in two.
bool isWordCharacter(char32_t code) {
  return QChar::isLetterOrNumber(code) || code == U'_' || code == U'\'' || code == U'\u2019';
}

// Reads the characters and their boxes of one loaded page, under the lock.
std::shared_ptr<TextLayer> extract(const pdfium::Lock& lock, const pdfium::Page& page) {
  auto layer = std::make_shared<TextLayer>();
  auto text = pdfium::TextPage::load(lock, page);
  // offsetOf gets one entry more than there are characters: character i spans offsetOf[i] to
  // offsetOf[i + 1] in the text. The leading 0 is needed even on a page without text, because
  // PdfSelection::string reads offsetOf[0] there.
  layer->offsetOf.push_back(0);
  if (!text) return layer;
  const auto& api = lock.api();
  pdfium::FPDF_TEXTPAGE handle = text->get();
  int count = std::max(0, api.FPDFText_CountChars(handle));
  layer->code.reserve(static_cast<size_t>(count));
  layer->box.reserve(static_cast<size_t>(count));
  layer->text.reserve(count);
  for (int i = 0; i < count; ++i) {
    char32_t code = api.FPDFText_GetUnicode(handle, i);
    // Zero, surrogate halves and values past Unicode's end become the replacement character rather
    // than being dropped, so that indices stay equal to PDFium's.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = U'\uFFFD';
    layer->code.push_back(code);
    layer->text.append(QString::fromUcs4(&code, 1));
    // A code above U+FFFF takes two QChars, so offsets and indices drift apart: an "a", one such
    // character and a "b" give offsets 0, 1, 3, 4.
    layer->offsetOf.push_back(static_cast<int>(layer->text.size()));
    pdfium::FS_RECTF box{};
    QRectF rect;
    if (code != U'\r' && code != U'\n' && api.FPDFText_GetLooseCharBox(handle, i, &box))
      rect = QRectF(QPointF(std::min(box.left, box.right), std::min(box.bottom, box.top)),
                    QPointF(std::max(box.left, box.right), std::max(box.bottom, box.top)));
    // Line breaks and characters without a box still add an empty rectangle, which keeps box and
    // code in step and is never hit by a point.
    layer->box.push_back(rect);
  }
  return layer;
}

}  // namespace

// Gives the page's text layer from the cache, or extracts and caches it. Callers never get null:
// without a document or a loadable page they get an empty layer, which is not cached, so the next
// call tries again.
std::shared_ptr<const TextLayer> PdfPage::State::text() const {
  auto owner = core.lock();
  if (!owner) return std::make_shared<TextLayer>(TextLayer{{}, {0}, {}, {}});
  if (auto cached = owner->cachedText(id)) return cached;
  std::shared_ptr<TextLayer> layer;
  {
    pdfium::Lock lock(owner->api());
    // Text does not depend on annotations or fields: the reader's page serves.
    if (pdfium::Page* page = owner->readerPage(lock, id, index)) layer = extract(lock, *page);
  }
  if (!layer) return std::make_shared<TextLayer>(TextLayer{{}, {0}, {}, {}});
  owner->cacheText(id, layer);
  return layer;
}

// ---- page text

QString PdfPage::string() const { return state_->text()->text; }

// Gives the first character in page order whose box holds the point, or -1; where boxes overlap,
// the lower index wins.
int PdfPage::characterIndexAt(const QPointF& point) const {
  auto layer = state_->text();
  for (int i = 0; i < layer->count(); ++i)
    if (layer->box[i].contains(point)) return i;
  return -1;
}

QRectF PdfPage::characterBounds(int index) const {
  auto layer = state_->text();
  return index >= 0 && index < layer->count() ? layer->box[index] : QRectF();
}

PdfSelection PdfPage::selection(int firstChar, int charCount) const {
  auto layer = state_->text();
  // Both ends are clamped separately, so a start before the page shortens the range: first -2 with
  // count 5 selects characters 0 to 2.
  int first = std::clamp(firstChar, 0, layer->count());
  int last = std::clamp(firstChar + std::max(charCount, 0), first, layer->count());
  if (last <= first) return {};
  // shared_from_this needs the page to be owned by a shared pointer. The cast is there because the
  // range refers to a page that is not const.
  auto self = std::const_pointer_cast<PdfPage>(shared_from_this());
  return PdfSelection({PdfTextRange{self, first, last - first}});
}

namespace {
// The character nearest to the point: the one under it, else the closest on the nearest line.
int nearestCharacter(const TextLayer& layer, const QPointF& point) {
  int best = -1;
  double bestDistance = 0;
  for (int i = 0; i < layer.count(); ++i) {
    const QRectF& box = layer.box[i];
    // Characters without an area, such as line breaks, cannot be nearest.
    if (box.isEmpty()) continue;
    if (box.contains(point)) return i;
    double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    // Vertical distance weighs four times: a character 10 below costs 40 and loses to one 30 to
    // the side on the same line.
    double distance = dy * 4 + dx;  // stay on the line the pointer is on
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}
}  // namespace

PdfSelection PdfPage::selection(const QPointF& from, const QPointF& to) const {
  auto layer = state_->text();
  int a = nearestCharacter(*layer, from);
  int b = nearestCharacter(*layer, to);
  if (a < 0 || b < 0) return {};
  // The drag may run backwards. Both end characters are included, so 7 and 3 become a selection of
  // 5 characters from 3.
  if (a > b) std::swap(a, b);
  return selection(a, b - a + 1);
}

PdfSelection PdfPage::wordAt(const QPointF& point) const {
  auto layer = state_->text();
  int at = characterIndexAt(point);
  if (at < 0) return {};
  // A space or punctuation mark is selected alone instead of growing into its neighbours.
  if (!isWordCharacter(layer->code[at])) return selection(at, 1);
  int first = at, last = at;
  while (first > 0 && isWordCharacter(layer->code[first - 1])) --first;
  while (last + 1 < layer->count() && isWordCharacter(layer->code[last + 1])) ++last;
  return selection(first, last - first + 1);
}

PdfSelection PdfPage::lineAt(const QPointF& point) const {
  auto layer = state_->text();
  int at = characterIndexAt(point);
  // A line break has no line of its own to select, and the widening below stops short of the
  // breaks on either side.
  if (at < 0 || layer->isLineBreak(at)) return {};
  int first = at, last = at;
  while (first > 0 && !layer->isLineBreak(first - 1)) --first;
  while (last + 1 < layer->count() && !layer->isLineBreak(last + 1)) ++last;
  return selection(first, last - first + 1);
}

// ---- selections

PdfSelection::PdfSelection(QList<PdfTextRange> ranges) {
  // Ranges that are empty or whose page no longer exists are dropped here. Pages can still vanish
  // later, which is why the other methods lock and check each range again.
  for (auto& range : ranges)
    if (range.charCount > 0 && !range.page.expired()) ranges_.append(std::move(range));
}

// Judged anew at each call: a selection turns empty once all its pages are removed or gone, though
// its ranges are kept.
bool PdfSelection::isEmpty() const {
  return std::none_of(ranges_.begin(), ranges_.end(), [](const PdfTextRange& range) {
    auto page = range.page.lock();
    return page && page->index() >= 0 && range.charCount > 0;
  });
}

QList<PdfPageRef> PdfSelection::pages() const {
  QList<PdfPageRef> pages;
  for (const auto& range : ranges_) {
    auto page = range.page.lock();
    if (page && page->index() >= 0 && !pages.contains(page)) pages.append(page);
  }
  return pages;
}

QRectF PdfSelection::bounds(const PdfPage& page) const {
  QRectF united;
  for (const auto& range : ranges_) {
    auto owner = range.page.lock();
    // Pages are compared by address, so a vanished page, which locks to null, is passed over too.
    if (owner.get() != &page) continue;
    auto layer = PdfInternals::state(page).text();
    int end = std::min(range.firstChar + range.charCount, layer->count());
    for (int i = std::max(range.firstChar, 0); i < end; ++i)
      if (!layer->box[i].isEmpty())
        united = united.isNull() ? layer->box[i] : united | layer->box[i];
  }
  return united;
}

QList<PdfSelection> PdfSelection::selectionsByLine() const {
  QList<PdfSelection> lines;
  for (const auto& range : ranges_) {
    auto page = range.page.lock();
    if (!page || page->index() < 0) continue;
    auto layer = PdfInternals::state(*page).text();
    int end = std::min(range.firstChar + range.charCount, layer->count());
    int start = -1;
    // Runs one step past the last character so that a line without a closing break is still ended;
    // i == end is tested first, so the layer is not asked about that index. With breaks at 2 and 3
    // of 6 characters, the lines are 0 to 1 and 4 to 5, and the empty stretch between the breaks
    // adds none.
    for (int i = std::max(range.firstChar, 0); i <= end; ++i) {
      bool breaks = i == end || layer->isLineBreak(i);
      if (!breaks && start < 0) start = i;
      if (breaks && start >= 0) {
        PdfSelection line({PdfTextRange{page, start, i - start}});
        line.setColor(color_);
        lines.append(std::move(line));
        start = -1;
      }
    }
  }
  return lines;
}

QString PdfSelection::string() const {
  QString text;
  const PdfPage* previous = nullptr;
  for (const auto& range : ranges_) {
    auto page = range.page.lock();
    if (!page || page->index() < 0) continue;
    // The newline goes only between ranges of different pages; two ranges on one page are joined
    // directly.
    if (previous && previous != page.get()) text += u'\n';
    auto layer = PdfInternals::state(*page).text();
    int first = std::clamp(range.firstChar, 0, layer->count());
    int end = std::clamp(range.firstChar + range.charCount, first, layer->count());
    // Character indices must go through offsetOf, since some characters take two QChars. The end
    // may equal the count, which the extra last entry covers.
    text += layer->text.mid(layer->offsetOf[first], layer->offsetOf[end] - layer->offsetOf[first]);
    previous = page.get();
  }
  return text;
}

bool operator==(const PdfSelection& a, const PdfSelection& b) {
  if (a.ranges_.size() != b.ranges_.size()) return false;
  for (qsizetype i = 0; i < a.ranges_.size(); ++i) {
    const auto &x = a.ranges_[i], &y = b.ranges_[i];
    // Ranges whose pages have both vanished lock to null and count as the same page. The colour
    // plays no part in equality.
    if (x.page.lock() != y.page.lock() || x.firstChar != y.firstChar || x.charCount != y.charCount)
      return false;
  }
  return true;
}

// ---- document text and find

QString PdfDocument::string() const {
  QString text;
  for (int i = 0; i < pageCount(); ++i) {
    if (i > 0) text += u'\n';
    text += page(i)->string();
  }
  return text;
}

// Searches on a pool thread and reports on the main thread, with a matchFound for each hit and one
// findEnded. A find already running is cancelled first, even when the document is locked and no
// new one starts.
void PdfDocument::beginFind(const QString& text, int options) {
  cancelFind();
  if (state_->locked) return;
  uint64_t generation = ++state_->findGeneration;
  // The worker holds its own reference to this flag, so it can still read it after cancelFind has
  // dropped the document's.
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  state_->findCancelled = cancelled;
  // The page list is gathered before the worker starts, so the worker goes through its own copy
  // and not the document's pages.
  std::vector<PdfPageRef> pages;
  pages.reserve(static_cast<size_t>(pageCount()));
  for (int i = 0; i < pageCount(); ++i) pages.push_back(page(i));
  // The weak pointer keeps a running find from holding the document open; late deliveries then
  // find it gone and do nothing.
  std::weak_ptr<PdfDocument> self = state_->self;
  Qt::CaseSensitivity sensitivity =
      options & caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
  // Each delivery checks, on the main thread, that this find is still the current one.
  auto deliver = [self, generation](std::function<void(PdfDocument&)> what) {
    Background::postToMain([self, generation, what = std::move(what)] {
      auto document = self.lock();
      if (!document || document->state_->findGeneration != generation ||
          !document->state_->findCancelled)
        return;
      what(*document);
    });
  };
  Background::pool().start([pages = std::move(pages), text, sensitivity, cancelled, deliver] {
    for (const auto& page : pages) {
      if (cancelled->load()) return;
      // An empty text would match without moving forward and loop forever. Breaking, not
      // returning, still delivers findEnded.
      if (text.isEmpty()) break;
      auto layer = PdfInternals::state(*page).text();
      for (qsizetype at = layer->text.indexOf(text, 0, sensitivity); at >= 0;
           at = layer->text.indexOf(text, at + text.size(), sensitivity)) {
        if (cancelled->load()) return;
        int first = layer->characterAtOffset(static_cast<int>(at));
        // Looks up the match's last QChar, not the one after it, so the character count includes
        // both ends.
        int last = layer->characterAtOffset(static_cast<int>(at + text.size() - 1));
        PdfSelection match({PdfTextRange{page, first, last - first + 1}});
        deliver([match](PdfDocument& document) {
          if (!match.isEmpty()) emit document.matchFound(match);  // its page may be gone
        });
      }
    }
    if (cancelled->load()) return;
    deliver([](PdfDocument& document) {
      // Cleared before the signal, so that a handler of findEnded sees isFinding as false and can
      // start a new find.
      document.state_->findCancelled.reset();
      emit document.findEnded();
    });
  });
}

void PdfDocument::cancelFind() {
  // The flag stops the worker at its next check, while the raised generation discards deliveries
  // already posted. A cancelled find therefore sends no findEnded.
  if (state_->findCancelled) state_->findCancelled->store(true);
  state_->findCancelled.reset();
  ++state_->findGeneration;
}

bool PdfDocument::isFinding() const { return state_->findCancelled != nullptr; }

}  // namespace tessary::platform

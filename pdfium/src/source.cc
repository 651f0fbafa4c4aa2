#include "source.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "decode.h"
#include "work.h"

namespace tessary::pdfium {

namespace {

using syntax::Value;

// Field visits a form may need before it counts as endless; real forms need a few thousand.
constexpr uint64_t kMostFieldVisits = 100'000;
constexpr int kDeepestField = 64;

}  // namespace

Source::Source(std::string_view bytes, const Limits& limits, std::string_view password)
    : bytes_(bytes), password_(password), limits_(limits) {
  access_.m_FileLen = static_cast<unsigned long>(bytes.size());
  access_.m_GetBlock = &Source::read;
  access_.m_Param = this;
}

syntax::Objects& Source::objects() {
  if (!objects_) objects_ = std::make_unique<syntax::Objects>(bytes_, password_);
  return *objects_;
}

work::PageWork& Source::work() {
  if (!work_)
    work_ = std::make_unique<work::PageWork>(objects(), limits_.page_operations, limits_.stream_cap,
                                             measured_);
  return *work_;
}

void Source::forget_objects() {
  std::lock_guard hold(objects_lock_);
  work_.reset();  // holds values of the objects
  if (objects_) objects_->forget_values();
}

// Pages PDFium may load before the thread must wait for it: enough that it never waits for the
// count, few enough that what the count parses for them stays small.
constexpr size_t kPagesAhead = 4;

void Source::judge_ahead(std::vector<int> indices) {
  if (ahead_ || indices.empty()) return;
  auto ahead = std::make_unique<Ahead>();
  ahead->pending.insert(indices.begin(), indices.end());
  ahead->pages = std::move(indices);
  try {
    ahead->thread = std::thread([this, &judged = *ahead] { judge_pages(judged); });
  } catch (const std::system_error&) {
    return;  // each page is judged when it is loaded, as without
  }
  ahead_ = std::move(ahead);
}

void Source::judge_pages(Ahead& ahead) {
  for (;;) {
    int index = 0;
    {
      std::unique_lock wait(ahead.lock);
      ahead.changed.wait(wait, [&] {
        return ahead.stop || ahead.next == ahead.pages.size() ||
               ahead.next < ahead.taken + kPagesAhead;
      });
      if (ahead.stop || ahead.next == ahead.pages.size()) break;
      index = ahead.pages[ahead.next++];
      if (!ahead.pending.count(index)) continue;
      ahead.judging = index;
    }
    std::optional<bool> admitted;
    try {
      std::lock_guard hold(objects_lock_);
      admitted = verdict(index);
    } catch (...) {
      // Judged again when PDFium loads the page, where a failure reaches the caller.
    }
    std::lock_guard hold(ahead.lock);
    ahead.pending.erase(index);
    ahead.judging = -1;
    if (admitted) ahead.verdicts[index] = *admitted;
    ahead.changed.notify_all();
  }
  // Pages left are judged as they are loaded.
  std::lock_guard hold(ahead.lock);
  ahead.pending.clear();
  ahead.changed.notify_all();
}

Source::~Source() {
  if (!ahead_) return;
  {
    std::lock_guard hold(ahead_->lock);
    ahead_->stop = true;
  }
  ahead_->changed.notify_all();
  ahead_->thread.join();
}

bool Source::verdict(int index) {
  std::optional<uint64_t> operations = work().operations(index);
  // A page whose content cannot be decrypted here cannot be counted, so it is not drawn.
  return !objects().sealed() && (!operations || *operations <= limits_.page_operations);
}

int Source::read(void* self, unsigned long position, unsigned char* buffer, unsigned long size) {
  auto& source = *static_cast<Source*>(self);
  if (position > source.bytes_.size() || size > source.bytes_.size() - position) return 0;
  std::memcpy(buffer, source.bytes_.data() + position, size);
  source.screen(position, buffer, size);
  return 1;
}

void Source::screen(size_t position, unsigned char* buffer, size_t size) {
  // PDFium reads a stream's data in one piece from its first byte; smaller reads around objects
  // only parse their syntax.
  // A stream's data starts a line; most reads are cheaply seen not to.
  if (size > 0 && position > 0 && (bytes_[position - 1] == '\n' || bytes_[position - 1] == '\r')) {
    auto [it, fresh] = judged_.try_emplace(position);
    if (fresh) judge(position, size, it->second);
    if (it->second.content) content_read_ += size;
    if (it->second.font) ++fonts_read_;
    if (it->second.filtered && !refused_.count(position) && !charge(it->second)) {
      std::memset(buffer, 0, size);
      refused_limit_ = limits_.page_budget;
      ++refusals_;
      budget_refused_.insert(it->second.header.number);
    }
  }
  if (refused_.empty()) return;
  size_t end = position + size;
  auto it = refused_.upper_bound(position);
  if (it != refused_.begin()) --it;
  for (; it != refused_.end() && it->first < end; ++it) {
    size_t from = std::max(position, it->first);
    size_t to = std::min(end, it->second);
    if (from >= to) continue;
    // Zeros are no valid start of any compressed data, so PDFium decodes nothing from them.
    std::memset(buffer + (from - position), 0, to - from);
    if (it->first == position) ++refusals_;
  }
}

Value Source::filters(Value dictionary) {
  // The objects are shared with the thread judging pages ahead, so they are reached for only
  // where a stream needs them.
  if (!syntax::has_indirect_filters(dictionary)) return dictionary;
  std::lock_guard hold(objects_lock_);
  return objects().with_direct_filters(std::move(dictionary));
}

void Source::judge(size_t start, size_t size, Stream& stream) {
  auto dictionary = syntax::stream_dictionary(bytes_, start, &stream.header);
  if (!dictionary) return;
  const Value* type = dictionary->find("Type");
  stream.content =
      !type || !type->is(Value::Kind::name) || (type->text != "ObjStm" && type->text != "XRef");
  // Type 1 and TrueType programs give the lengths of their parts, compact ones their kind.
  const Value* subtype = dictionary->find("Subtype");
  stream.font = dictionary->find("Length1") ||
                (subtype && subtype->is(Value::Kind::name) &&
                 (subtype->text == "Type1C" || subtype->text == "CIDFontType0C" ||
                  subtype->text == "OpenType"));
  if (!dictionary->find("Filter")) return;
  stream.filtered = true;
  stream.data = bytes_.substr(start, size);
  const Value direct = filters(std::move(*dictionary));
  const uint64_t cap = limits_.stream_cap;
  stream.bound = decode::most_produced(size, direct);
  // A stream too short to pass the cap, whatever its data, is not worth decoding.
  if (stream.bound <= cap) return;
  std::lock_guard hold(objects_lock_);
  auto known = measured_.find(start);
  decode::Outcome outcome = known != measured_.end() ? known->second : measure(stream, direct);
  if (outcome.over_cap) {
    refused_[start] = start + size;
    refused_limit_ = cap;
    ++refusals_;
  } else {
    stream.produced = outcome.produced;
  }
}

decode::Outcome Source::measure(const Stream& stream, const Value& dictionary) {
  // What cannot be decrypted here cannot be judged, and PDFium may make anything of it.
  const Value* type = dictionary.find("Type");
  const bool cross_reference = type && type->is(Value::Kind::name) && type->text == "XRef";
  if (objects().sealed() && !cross_reference) return decode::Outcome{limits_.stream_cap + 1, true};
  std::string decrypted;
  return decode::measure(objects().plain(stream.data, dictionary, stream.header, decrypted),
                         dictionary, limits_.stream_cap);
}

uint64_t Source::exact(Stream& stream) {
  if (stream.produced) return *stream.produced;
  const size_t start = static_cast<size_t>(stream.data.data() - bytes_.data());
  // Judged as a filtered stream, so the bytes before it are its dictionary.
  Value direct = filters(*syntax::stream_dictionary(bytes_, start));
  std::lock_guard hold(objects_lock_);
  auto known = measured_.find(start);
  stream.produced =
      known != measured_.end() ? known->second.produced : measure(stream, direct).produced;
  return *stream.produced;
}

bool Source::charge(Stream& stream) {
  const uint64_t budget = limits_.page_budget;
  // What a stream can make at most costs nothing to know; only when those bounds together pass
  // the budget is what the streams really make measured, once each.
  uint64_t cost = window_exact_ ? exact(stream) : stream.produced.value_or(stream.bound);
  if (!window_exact_ && (cost > budget || window_charged_ > budget - cost)) {
    window_exact_ = true;
    window_charged_ = 0;
    for (Stream* earlier : window_) window_charged_ += exact(*earlier);
    cost = exact(stream);
  }
  if (cost > budget || window_charged_ > budget - cost) return false;
  window_charged_ += cost;
  if (!window_exact_) window_.push_back(&stream);
  return true;
}

void Source::begin_page() {
  window_.clear();
  window_charged_ = 0;
  window_exact_ = false;
}

bool Source::admits_document() { return work::pages_countable(objects()); }

bool Source::admits_page(int index) {
  auto [known, fresh] = page_verdicts_.try_emplace(index, true);
  if (fresh) {
    std::optional<bool> judged;
    if (ahead_) {
      std::unique_lock wait(ahead_->lock);
      ++ahead_->taken;
      ahead_->changed.notify_all();
      // A page the thread is counting is waited for; one it has not come to yet is counted here,
      // and the thread passes it over.
      ahead_->changed.wait(wait, [&] { return ahead_->judging != index; });
      ahead_->pending.erase(index);
      if (auto found = ahead_->verdicts.find(index); found != ahead_->verdicts.end())
        judged = found->second;
    }
    if (!judged) {
      std::lock_guard hold(objects_lock_);
      judged = verdict(index);
    }
    known->second = *judged;
  }
  if (!known->second) {
    refused_operations_ = limits_.page_operations;
    ++refusals_;
  } else if (!budget_refused_.empty() && [&] {
               std::lock_guard hold(objects_lock_);
               return work().reaches(index, budget_refused_);
             }()) {
    // PDFium will not read the stream again for this page, so the refusal is counted here.
    refused_limit_ = limits_.page_budget;
    ++refusals_;
  }
  return known->second;
}

bool form_fields_walkable(std::string_view bytes, std::string_view password) {
  syntax::Objects objects(bytes, password);
  // Fields packed in object streams that cannot be decrypted here cannot be gone through.
  if (objects.sealed()) return false;
  uint64_t visits = 0;
  // Every path counts, as a walk that does not remember where it has been goes down each one.
  // PDFium may read any definition of a field (a damaged file can hold several), so the kids of
  // all of them count.
  auto add_kids = [&](const Value& field, std::vector<Value>& into) {
    const Value* list = field.is(Value::Kind::dictionary) ? field.find("Kids") : nullptr;
    list = list ? objects.resolve(*list) : nullptr;
    if (list && list->is(Value::Kind::array))
      into.insert(into.end(), list->items.begin(), list->items.end());
  };
  std::map<uint32_t, std::vector<Value>> kids_of;
  auto kids = [&](uint32_t number) -> const std::vector<Value>& {
    auto [found, fresh] = kids_of.try_emplace(number);
    if (fresh)
      for (const Value& field : objects.every_definition(number)) add_kids(field, found->second);
    return found->second;
  };
  auto walk = [&](auto& self, const Value& node, int depth) -> bool {
    if (++visits > kMostFieldVisits) return false;
    if (depth > kDeepestField) return true;
    std::vector<Value> direct;
    if (!node.is(Value::Kind::reference)) add_kids(node, direct);
    for (const Value& kid : node.is(Value::Kind::reference) ? kids(node.object) : direct)
      if (!self(self, kid, depth + 1)) return false;
    return true;
  };
  // PDFium may take any definition of the catalog too, where a damaged file holds several.
  for (const Value& catalog : objects.catalogs()) {
    const Value* form = catalog.find("AcroForm");
    form = form ? objects.resolve(*form) : nullptr;
    const Value* fields =
        form && form->is(Value::Kind::dictionary) ? form->find("Fields") : nullptr;
    fields = fields ? objects.resolve(*fields) : nullptr;
    if (!fields || !fields->is(Value::Kind::array)) continue;
    for (const Value& field : fields->items)
      if (!walk(walk, field, 0)) return false;
  }
  return true;
}

}  // namespace tessary::pdfium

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

void Source::judge(size_t start, size_t size, Stream& stream) {
  auto dictionary = syntax::stream_dictionary(bytes_, start, &stream.header);
  if (!dictionary || !dictionary->find("Filter")) return;
  stream.filtered = true;
  stream.data = bytes_.substr(start, size);
  stream.dictionary = objects().with_direct_filters(std::move(*dictionary));
  const uint64_t cap = limits_.stream_cap;
  stream.bound = decode::most_produced(size, stream.dictionary);
  // A stream too short to pass the cap, whatever its data, is not worth decoding.
  if (stream.bound <= cap) return;
  auto known = measured_.find(start);
  decode::Outcome outcome = known != measured_.end() ? known->second : measure(stream);
  if (outcome.over_cap) {
    refused_[start] = start + size;
    refused_limit_ = cap;
    ++refusals_;
  } else {
    stream.produced = outcome.produced;
  }
}

decode::Outcome Source::measure(const Stream& stream) {
  // What cannot be decrypted here cannot be judged, and PDFium may make anything of it.
  const Value* type = stream.dictionary.find("Type");
  const bool cross_reference = type && type->is(Value::Kind::name) && type->text == "XRef";
  if (objects().sealed() && !cross_reference) return decode::Outcome{limits_.stream_cap + 1, true};
  std::string decrypted;
  return decode::measure(objects().plain(stream.data, stream.dictionary, stream.header, decrypted),
                         stream.dictionary, limits_.stream_cap);
}

uint64_t Source::exact(Stream& stream) {
  if (stream.produced) return *stream.produced;
  const size_t start = static_cast<size_t>(stream.data.data() - bytes_.data());
  auto known = measured_.find(start);
  stream.produced = known != measured_.end() ? known->second.produced : measure(stream).produced;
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
  auto [verdict, fresh] = page_verdicts_.try_emplace(index, true);
  if (fresh) {
    if (!work_)
      work_ = std::make_unique<work::PageWork>(objects(), limits_.page_operations,
                                               limits_.stream_cap, measured_);
    std::optional<uint64_t> operations = work_->operations(index);
    // A page whose content cannot be decrypted here cannot be counted, so it is not drawn.
    verdict->second =
        !objects().sealed() && (!operations || *operations <= limits_.page_operations);
  }
  if (!verdict->second) {
    refused_operations_ = limits_.page_operations;
    ++refusals_;
  } else if (!budget_refused_.empty() && work_->reaches(index, budget_refused_)) {
    // PDFium will not read the stream again for this page, so the refusal is counted here.
    refused_limit_ = limits_.page_budget;
    ++refusals_;
  }
  return verdict->second;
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

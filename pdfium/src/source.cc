#include "source.h"

#include <algorithm>
#include <cstring>

#include "decode.h"

namespace tessary::pdfium {

namespace {

using syntax::Value;

// Field visits a form may need before it counts as endless; real forms need a few thousand.
constexpr uint64_t kMostFieldVisits = 100'000;
constexpr int kDeepestField = 64;

// A copy of the dictionary whose filter entries are direct, so that the decoders see them.
Value with_direct_filters(const Value& dictionary, syntax::Objects& objects) {
  Value copy = dictionary;
  for (auto& [key, value] : copy.entries) {
    if (key != "Filter" && key != "DecodeParms") continue;
    if (const Value* direct = objects.resolve(value)) value = *direct;
    for (Value& item : value.items)
      if (const Value* direct = objects.resolve(item)) item = *direct;
  }
  return copy;
}

bool has_reference(const Value& value) {
  if (value.is(Value::Kind::reference)) return true;
  return std::any_of(value.items.begin(), value.items.end(), has_reference);
}

}  // namespace

Source::Source(std::string_view bytes, const Limits& limits) : bytes_(bytes), limits_(limits) {
  access_.m_FileLen = static_cast<unsigned long>(bytes.size());
  access_.m_GetBlock = &Source::read;
  access_.m_Param = this;
}

syntax::Objects& Source::objects() {
  if (!objects_) objects_ = std::make_unique<syntax::Objects>(bytes_);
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
  if (size > 0 && position > 0 && (bytes_[position - 1] == '\n' || bytes_[position - 1] == '\r') &&
      judged_.insert(position).second)
    judge(position, size);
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

void Source::judge(size_t start, size_t size) {
  auto dictionary = syntax::stream_dictionary(bytes_, start);
  if (!dictionary) return;
  const Value* filter = dictionary->find("Filter");
  if (!filter) return;
  const Value* parms = dictionary->find("DecodeParms");
  Value direct = has_reference(*filter) || (parms && has_reference(*parms))
                     ? with_direct_filters(*dictionary, objects())
                     : std::move(*dictionary);
  const uint64_t cap = limits_.stream_cap;
  // A stream too short to pass the cap, whatever its data, is not worth decoding.
  if (decode::most_produced(size, direct) <= cap) return;
  if (decode::measure(bytes_.substr(start, size), direct, cap).over_cap) {
    refused_[start] = start + size;
    refused_limit_ = cap;
    ++refusals_;
  }
}

bool form_fields_walkable(std::string_view bytes) {
  syntax::Objects objects(bytes);
  const Value* catalog = objects.catalog();
  if (!catalog) return true;
  const Value* form = catalog->find("AcroForm");
  form = form ? objects.resolve(*form) : nullptr;
  const Value* fields = form && form->is(Value::Kind::dictionary) ? form->find("Fields") : nullptr;
  fields = fields ? objects.resolve(*fields) : nullptr;
  if (!fields || !fields->is(Value::Kind::array)) return true;
  uint64_t visits = 0;
  // Every path counts, as a walk that does not remember where it has been goes down each one.
  auto walk = [&](auto& self, const Value& node, int depth) -> bool {
    if (++visits > kMostFieldVisits) return false;
    if (depth > kDeepestField) return true;
    const Value* field = objects.resolve(node);
    if (!field || !field->is(Value::Kind::dictionary)) return true;
    const Value* kids = field->find("Kids");
    kids = kids ? objects.resolve(*kids) : nullptr;
    if (!kids || !kids->is(Value::Kind::array)) return true;
    for (const Value& kid : kids->items)
      if (!self(self, kid, depth + 1)) return false;
    return true;
  };
  for (const Value& field : fields->items)
    if (!walk(walk, field, 0)) return false;
  return true;
}

}  // namespace tessary::pdfium

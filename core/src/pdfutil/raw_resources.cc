/*
 * Works out from the objects' text what a page shows and inherits: its boxes, rotation, resources
 * and decoded content. raw_page_chain() collects the page and its ancestors once, and the box,
 * rotation and resource lookups then go through that chain from the page upwards. The resources
 * text they yield can be passed to raw_with_resource() to gain an entry, under a name that
 * raw_unused_resource_prefix() helps keep apart from those in use. An empty outer optional means
 * the text could not be decided on here, which differs from an entry that is merely absent.
 */
#include "pdfutil/raw_resources.h"

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <qpdf/QPDFObjectHandle.hh>
#include <set>

#include "error.h"
#include "pdfutil/budget.h"
#include "pdfutil/content.h"
#include "pdfutil/parallel.h"
#include "pdfutil/raw_slot.h"
#include "pdfutil/raw_syntax.h"

namespace pdfcore::pdfutil {

using error::PdfCoreError;
using namespace raw;

std::optional<RawFile::Stream> RawFile::stream(QPDFObjGen og) const {
  auto n = static_cast<size_t>(og.getObj());
  if (og.getObj() <= 0 || n >= slots_.size()) return std::nullopt;
  const Slot& slot = slots_[n];
  if (slot.kind != Slot::Stream || slot.generation != og.getGen()) return std::nullopt;
  return Stream{slot.text, slot.data};
}

std::vector<std::string_view> RawFile::texts() const {
  std::vector<std::string_view> all;
  all.reserve(defined_);
  for (auto& slot : slots_)
    if (slot.kind != Slot::Missing && slot.kind != Slot::Null) all.push_back(slot.text);
  return all;
}

namespace {

// The library's inheritance walks look at this many dictionaries.
constexpr size_t kLevels = 64;

// A dictionary's text when it holds no comment that splicing could run into.
std::optional<std::vector<RawEntry>> plain_entries(std::string_view text) {
  Scan scan;
  if (!direct_dictionary(text) || !whole_value(text, &scan) || !scan.comments.empty())
    return std::nullopt;
  return raw_entries(text);
}

// A number of a box or a rotation, as the library reads it.
std::optional<double> raw_number(std::string_view text, const Token& token) {
  if (token.kind != Tok::Integer && token.kind != Tok::Number) return std::nullopt;
  std::string word(text.substr(token.begin, token.end - token.begin));
  if (token.kind == Tok::Integer) return static_cast<double>(token.value);
  return std::strtod(word.c_str(), nullptr);
}

// The first usable box under `key`; nothing inside when there is none; nothing at all when
// the reading is left to the library.
std::optional<std::optional<Box>> inherited_box(const RawChain& chain, std::string_view key) {
  // An unusable box does not end the search: with [0 0 612] on the page and [0 0 612 792] on its
  // parent, the parent's box is the answer.
  for (size_t level = 0; level < chain.size() && level < kLevels; ++level) {
    auto value = entry_value(chain[level].entries, key);
    if (!value) continue;
    Box box{};
    RawBox found = raw_box(*value, &box);
    if (found == RawBox::Unknown) return std::nullopt;
    if (found == RawBox::Usable) return std::optional<Box>(box);
  }
  return std::optional<Box>();
}

std::optional<int> inherited_rotation(const RawChain& chain) {
  // The first dictionary with a /Rotate decides, even a malformed one: an array or a string there
  // gives 0 and no ancestor is asked.
  for (size_t level = 0; level < chain.size() && level < kLevels; ++level) {
    auto value = entry_value(chain[level].entries, "/Rotate");
    if (!value) continue;
    if (*value == "null" || raw_reference(*value)) return std::nullopt;
    Lexer lex(*value, 0);
    Token token = lex.next();
    if (lex.next().kind != Tok::End) return 0;
    if (token.kind == Tok::Integer) return rotation_of_integer(token.value);
    if (token.kind == Tok::Number) {
      // A signed integer is a number token here; the library reads it as an integer.
      std::string word(value->substr(token.begin, token.end - token.begin));
      if (word.find('.') != std::string::npos)
        return normalise_rotation(std::strtod(word.c_str(), nullptr));
      // Eighteen characters of sign and digits always fit a long long, so strtoll cannot overflow.
      // For example, -90 arrives here as a number token without a point and goes on as the integer
      // -90.
      if (word.size() > 18) return std::nullopt;
      return rotation_of_integer(std::strtoll(word.c_str(), nullptr, 10));
    }
    if (token.kind == Tok::Word) return std::nullopt;
    return 0;
  }
  return 0;
}

// A dictionary value as the text of a copy the page can own: a direct one as written, one by
// reference as its object's text.
std::optional<std::string_view> dictionary_text(const RawFile& file, std::string_view value) {
  // One reference is followed, no more: an object whose text is itself a reference is no
  // dictionary and is refused. The view returned for a direct value lives only as long as `value`
  // does.
  if (auto reference = raw_reference(value)) {
    auto text = file.text(*reference);
    if (!text || !plain_entries(*text)) return std::nullopt;
    return text;
  }
  if (!plain_entries(value)) return std::nullopt;
  return value;
}

}  // namespace

RawBox raw_box(std::string_view value, Box* given) {
  Box ignored{};
  Box& box = given ? *given : ignored;
  if (raw_reference(value) || value == "null") return RawBox::Unknown;
  if (value.empty() || value.front() != '[') return RawBox::Unusable;
  Scan scan;
  if (!whole_value(value, &scan) || !scan.references.empty()) return RawBox::Unknown;
  Lexer lex(value, 1);
  size_t count = 0;
  // A name or string among the elements only clears this flag, and the scan goes on, because a
  // bare word later in the array must still give Unknown. A nested array or dictionary returns at
  // once, before its own closing bracket could be taken for the end of the box.
  bool numbers = true;
  for (Token token = lex.next(); token.kind != Tok::ArrayClose; token = lex.next()) {
    if (token.kind == Tok::End || token.kind == Tok::Word) return RawBox::Unknown;
    auto number = raw_number(value, token);
    if (!number) {
      numbers = false;
      if (token.kind == Tok::ArrayOpen || token.kind == Tok::DictOpen) return RawBox::Unusable;
      continue;
    }
    // Elements past the fourth are counted but not stored. `given` may be partly filled when the
    // verdict is Unusable, so it means something only with Usable.
    if (count < 4) box[count] = static_cast<float>(*number);
    ++count;
  }
  if (!numbers || count != 4) return RawBox::Unusable;
  for (float v : box)
    if (!std::isfinite(v)) return RawBox::Unusable;
  // Two finite floats can lie further apart than a float holds: from -3e38 to 3e38 the width is
  // infinite.
  if (!std::isfinite(box[2] - box[0]) || !std::isfinite(box[3] - box[1])) return RawBox::Unusable;
  return RawBox::Usable;
}

std::optional<RawChain> raw_page_chain(const RawFile& file, QPDFObjGen page) {
  RawChain chain;
  std::optional<QPDFObjGen> node = page;
  // The page's own lookups reach 64 dictionaries; inherited resources start at its parent.
  while (node && chain.size() <= kLevels) {
    auto text = file.text(*node);
    if (!text || !direct_dictionary(*text)) {
      if (chain.empty()) return std::nullopt;
      break;  // a parent that is no dictionary ends every lookup
    }
    auto entries = plain_entries(*text);
    if (!entries) return std::nullopt;
    node.reset();
    if (auto up = entry_value(*entries, "/Parent")) {
      // These two forms are refused outright. Any other value that is no reference leaves `node`
      // empty, and the chain ends there as if /Parent were absent.
      if (*up == "null" || direct_dictionary(*up)) return std::nullopt;
      node = raw_reference(*up);
    }
    chain.push_back({*text, std::move(*entries)});
  }
  return chain;
}

std::optional<RawPageBoxes> raw_page_boxes(const RawChain& chain) {
  auto media = inherited_box(chain, "/MediaBox");
  auto crop = inherited_box(chain, "/CropBox");
  auto rotation = inherited_rotation(chain);
  // A box found nowhere is still an answer and goes on as an empty inner optional; only an
  // undecided reading drops the whole result.
  if (!media || !crop || !rotation) return std::nullopt;
  return RawPageBoxes{media_box_of(*media), crop_box_of(*crop), *rotation};
}

std::optional<std::string> raw_own_resources(const RawFile& file, const RawChain& chain) {
  for (size_t level = 0; level < chain.size() && level <= kLevels; ++level) {
    auto value = entry_value(chain[level].entries, "/Resources");
    if (!value) continue;
    if (*value == "null") return std::nullopt;
    // The first dictionary that has the entry decides, even when it is no dictionary.
    if (!raw_reference(*value) && !direct_dictionary(*value)) return std::string("<<>>");
    // A reference that does not lead to a plain dictionary gives nothing, where a direct value of
    // the wrong type gave an empty dictionary.
    auto text = dictionary_text(file, *value);
    if (!text) return std::nullopt;
    return std::string(*text);
  }
  return std::string("<<>>");
}

std::optional<std::string> raw_with_resource(const RawFile& file, std::string_view resources,
                                             std::string_view category, std::string_view name,
                                             std::string_view value) {
  auto entries = plain_entries(resources);
  if (!entries) return std::nullopt;
  // A category held by reference is copied in, so the object it came from stays as it is for
  // others that use it. With /Font 7 0 R, where object 7 is <</F1 3 0 R>>, adding /F9 as 12 0 R
  // gives a direct /Font dictionary holding both fonts.
  std::string own = "<<>>";
  if (auto current = entry_value(*entries, category)) {
    auto text = dictionary_text(file, *current);
    if (!text) return std::nullopt;
    own = *text;
  }
  auto own_entries = raw_entries(own);
  if (!own_entries) return std::nullopt;
  own = raw_with_entry(own, *own_entries, name, value);
  return raw_with_entry(resources, *entries, category, own);
}

std::optional<RawContents> raw_page_contents(const RawFile& file, const RawNode& page) {
  RawContents contents;
  auto value = entry_value(page.entries, "/Contents");
  if (!value) return contents;
  std::optional<std::vector<QPDFObjGen>> entries;
  if (auto reference = raw_reference(*value)) {
    if (file.stream(*reference)) {
      entries = std::vector<QPDFObjGen>{*reference};
    } else if (auto array = file.text(*reference)) {
      entries = raw_reference_array(*array);
    }
  } else {
    entries = raw_reference_array(*value);
  }
  if (!entries) return std::nullopt;
  contents.entries = std::move(*entries);
  for (QPDFObjGen og : contents.entries) {
    auto stream = file.stream(og);
    if (!stream) return std::nullopt;
    auto dictionary = raw_entries(stream->dictionary);
    if (!dictionary || entry_value(*dictionary, "/DecodeParms")) return std::nullopt;
    auto filter = entry_value(*dictionary, "/Filter");
    if (!filter) {
      contents.drawn += stream->data;
    } else {
      auto name = raw_name(*filter);
      // [/FlateDecode] counts the same as /FlateDecode. With two filters in the array the inner
      // text is not one name, `name` stays empty and the contents are refused.
      if (!name && filter->size() >= 2 && filter->front() == '[' && filter->back() == ']')
        name = raw_name(trimmed(filter->substr(1, filter->size() - 2)));
      if (name != "/FlateDecode") return std::nullopt;
      try {
        contents.drawn += flate_decode(stream->data, QPDFObjectHandle());
      } catch (const PdfCoreError& failure) {
        // A passed limit has to reach the caller, also when it surfaces as another exception
        // below. Other failures only clear `decoded`, and the remaining streams are still added to
        // `drawn`.
        if (failure.kind() == error::Kind::LimitExceeded) throw;
        contents.decoded = false;
      } catch (const std::exception&) {
        if (auto limit = decode_limit_failure()) throw PdfCoreError::limit_exceeded(*limit);
        contents.decoded = false;
      }
    }
    // Keeps the last token of one stream from running into the next: "0 g" followed by "5 w" would
    // otherwise read as "g5".
    contents.drawn += '\n';
  }
  return contents;
}

std::string raw_unused_resource_prefix(const RawFile& file, std::string_view tag) {
  const std::vector<std::string_view> texts = file.texts();
  std::set<std::string, std::less<>> keys;
  std::mutex found;
  const std::string marked = "/" + std::string(tag);
  parallel_for((texts.size() + 1023) / 1024, [&](size_t chunk) {
    // Each chunk gathers into its own set, so the lock is held only for the merge and not while
    // lexing.
    std::set<std::string, std::less<>> mine;
    for (size_t i = chunk * 1024; i < std::min(texts.size(), chunk * 1024 + 1024); ++i) {
      std::string_view text = texts[i];
      // A name can spell its letters with # escapes.
      if (text.find(marked) == std::string_view::npos && text.find('#') == std::string_view::npos)
        continue;
      // Reads the text token by token, so names at any depth are found, values as well as keys.
      // /#46a is decoded to /Fa before it is compared with the tag.
      Lexer lex(text, 0);
      for (Token token = lex.next(); token.kind != Tok::End; token = lex.next()) {
        if (token.kind != Tok::Name) continue;
        auto name = raw_name(text.substr(token.begin, token.end - token.begin));
        if (name && std::string_view(*name).substr(1).starts_with(tag))
          mine.insert(name->substr(1));
      }
    }
    std::lock_guard<std::mutex> lock(found);
    keys.merge(mine);
  });
  return unused_prefix_among(keys, tag);
}

}  // namespace pdfcore::pdfutil

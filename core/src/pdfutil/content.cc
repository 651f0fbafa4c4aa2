/*
 * Reads name trees, adds fonts, graphics states and XObjects to page resources, and writes drawing
 * operations as content text placed after what a page already draws. Resource changes pass through
 * own_resources and then own_subdictionary; the second relies on the fresh copies the first has
 * just made. Appending encodes the new operations, measures the q/Q nesting of the existing
 * streams, and replaces /Contents last, so a failure on the way leaves the page's entry as it was.
 * Pages are changed in place through the handles passed in, and results are not cached between
 * calls.
 */
#include "pdfutil/content.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDFTokenizer.hh>
#include <set>
#include <stdexcept>

#include "error.h"
#include "pdfutil/budget.h"
#include "pdfutil/document.h"
#include "pdfutil/numbers.h"
#include "pdfutil/syntax.h"

namespace pdfcore::pdfutil {

using error::PdfCoreError;

namespace {

// A copy that shares nothing direct with the original.
QPDFObjectHandle copy_as_stored(QPDFObjectHandle value) {
  // An indirect value keeps its handle, so the entry stays a reference. Streams are returned as
  // they are because qpdf does not clone them through shallowCopy.
  if (value.isIndirect() || value.isStream()) return value;
  return value.shallowCopy();  // copies every direct level
}

// qpdf holds names and dictionary keys with their slash, so "F1" becomes "/F1"; callers pass names
// without it.
std::string key_of(std::string_view name) { return "/" + std::string(name); }

// The resources the page uses now: its own when usable, else inherited; may be null.
QPDFObjectHandle current_resources(QPDFObjectHandle page) {
  // Any value present wins here, whatever its type, and hides the inherited one; callers test the
  // type themselves. qpdf's hasKey counts a null entry as absent.
  if (page.hasKey("/Resources")) return page.getKey("/Resources");
  if (auto inherited = find_inherited_page_attr(page.getKey("/Parent"), "/Resources"))
    return *inherited;
  return QPDFObjectHandle::newNull();
}

// The page's /Resources as a direct dictionary of its own, ready to change.
QPDFObjectHandle own_resources(QPDFObjectHandle page) {
  // This has to come first: afterwards /Resources is a dictionary, so the copy below has something
  // to copy.
  ensure_own_resources(page);
  // Copied even when the page already had its own, since that value may be a reference shared with
  // other pages. The handle stored in the page and the one returned are the same object, so later
  // changes through it reach the page.
  QPDFObjectHandle own = page.getKey("/Resources").shallowCopy();
  page.replaceKey("/Resources", own);
  return own;
}

// resources[key] as a direct dictionary of its own; an unusable entry is replaced.
QPDFObjectHandle own_subdictionary(QPDFObjectHandle resources, const char* key) {
  QPDFObjectHandle value = resources.getKey(key);
  QPDFObjectHandle own;
  // A missing key reads as null, so absent and wrongly typed entries both end up as a new empty
  // dictionary.
  if (!value.isDictionary()) {
    own = QPDFObjectHandle::newDictionary();
  } else if (value.isIndirect()) {
    own = value.shallowCopy();  // shared with whatever else refers to it
  } else {
    own = value;  // already a fresh copy made with the resources
  }
  resources.replaceKey(key, own);
  return own;
}

// Bytes that may stand in an operator: printable ASCII except space and delimiters. The range test
// must precede strchr, which would otherwise match a zero byte against the string's terminator.
bool is_regular(char ch) {
  auto c = static_cast<unsigned char>(ch);
  return c > 0x20 && c < 0x7f && !std::strchr("()<>[]{}/%", ch);
}

// The handlers append_operand gives to append_member. A reference is refused because content
// streams cannot hold indirect objects.
struct OperandLeaves {
  static void reference(std::string&, QPDFObjectHandle, bool) {
    throw std::invalid_argument("una referencia no cabe en el contenido");
  }
  static void scalar(std::string& out, QPDFObjectHandle value);
};

// Writes one non-container value as content text. Types with no case here end in
// std::invalid_argument, which append_page_operations turns into a write error.
void OperandLeaves::scalar(std::string& out, QPDFObjectHandle value) {
  switch (value.getTypeCode()) {
    case ::ot_null:
      out += "null";
      return;
    case ::ot_boolean:
      out += value.getBoolValue() ? "true" : "false";
      return;
    case ::ot_integer: {
      // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so the conversion
      // always fits; the end pointer marks the length, with no terminator written.
      char text[24];
      auto end = std::to_chars(text, text + sizeof text, value.getIntValue()).ptr;
      out.append(text, end);
      return;
    }
    case ::ot_real: {
      std::string text = value.getRealValue();
      double number = 0;
      auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
      auto narrowed = static_cast<float>(number);
      // The number must use up the whole text and stay finite once narrowed. A 1 followed by 39
      // zeros fits a double but not a 32-bit float, so it is refused.
      if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(narrowed))
        throw PdfCoreError::invalid_argument(
            fmt::format("número no finito en el contenido de la página: {}", text));
      out += format_real(narrowed);
      return;
    }
    case ::ot_name:
      append_name(out, value.getName());
      return;
    case ::ot_string: {
      // Hexadecimal needs no escaping of parentheses, backslashes or binary bytes: the two bytes
      // "A(" become <4128>. Reading them as unsigned char keeps the shift within the 16 digits.
      static const char* digits = "0123456789ABCDEF";
      out += '<';
      for (unsigned char ch : value.getStringValue()) {
        out += digits[ch >> 4];
        out += digits[ch & 15];
      }
      out += '>';
      return;
    }
    default:
      throw std::invalid_argument(fmt::format("un {} no cabe en el contenido", kind_name(value)));
  }
}

void append_operand(std::string& out, QPDFObjectHandle value) {
  // Null entries are kept and every entry ends in a space, as content has always been written.
  append_member(out, value, OperandLeaves{}, DictionaryForm{false, " ", false}, false);
}

}  // namespace

// ---- Name trees

NameTree walk_name_tree(QPDFObjectHandle root, uint8_t max_depth, size_t max_entries) {
  // One visited set serves the whole walk, so a node reached from two branches is still read once.
  NameTree tree;
  VisitedNodes visited;
  walk_name_tree_node(root, tree, visited, 0, max_depth, max_entries);
  return tree;
}

// Appends to `tree` and recurses into the kids. Depth bounds the recursion, and the entry limit is
// tested on entering each node as well as after each pair.
void walk_name_tree_node(QPDFObjectHandle node, NameTree& tree, VisitedNodes& visited,
                         uint8_t depth, uint8_t max_depth, size_t max_entries) {
  if (depth > max_depth || tree.entries.size() >= max_entries) return;
  // Recorded before resolving, so that a reference leading nowhere still counts.
  if (node.isIndirect()) {
    // A second arrival at the same object stops here, which ends cycles through /Kids. Direct
    // nodes have no id to record; the depth limit alone bounds them.
    if (!visited.insert(node.getObjGen()).second) return;
    tree.node_ids.push_back(node.getObjGen());
  }
  if (!node.isDictionary()) return;
  QPDFObjectHandle names = node.getKey("/Names");
  if (names.isArray()) {
    const int count = names.getArrayNItems();
    // The array alternates keys and values, and a last key without a value is dropped: five items
    // give the pairs (0,1) and (2,3).
    for (int i = 0; i + 1 < count; i += 2) {
      QPDFObjectHandle key = names.getArrayItem(i);
      tree.entries.push_back({key.isString() ? key.getStringValue() : std::string(),
                              copy_as_stored(names.getArrayItem(i + 1))});
      // Leaves before /Kids is looked at. Callers further up continue their loops, but each
      // further call returns at its first test.
      if (tree.entries.size() >= max_entries) return;
    }
  }
  QPDFObjectHandle kids = node.getKey("/Kids");
  // Without this bound, depth 255 plus one would wrap to 0 in uint8_t and pass the depth test
  // again when max_depth is 255.
  if (kids.isArray() && depth < UINT8_MAX) {
    for (auto& kid : kids.aitems())
      walk_name_tree_node(kid, tree, visited, static_cast<uint8_t>(depth + 1), max_depth,
                          max_entries);
  }
}

// ---- Resources

bool layer_shown(QPDFObjectHandle config, QPDFObjectHandle group) {
  // Groups are matched by object id, so a group that is not a reference is in no list and gets the
  // base state.
  auto listed = [&](const char* key) {
    QPDFObjectHandle list = config.isDictionary() ? config.getKey(key) : QPDFObjectHandle();
    if (!list.isArray() || !group.isIndirect()) return false;
    for (auto& item : list.aitems())
      if (item.isIndirect() && item.getObjGen() == group.getObjGen()) return true;
    return false;
  };
  // With /BaseState /OFF only /ON is consulted; with any other value, or no usable configuration,
  // the group is shown unless /OFF lists it. A group named in both lists therefore follows the one
  // opposite to the base state.
  if (config.isDictionary() && config.getKey("/BaseState").isNameAndEquals("/OFF"))
    return listed("/ON");
  return !listed("/OFF");
}

void ensure_own_resources(QPDFObjectHandle page) {
  page_dict_or_err(page);
  if (page.getKey("/Resources").isDictionary()) return;
  QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
  // A present but unusable /Resources hides the inherited ones: the page has none.
  if (!page.hasKey("/Resources")) {
    auto inherited = find_inherited_page_attr(page.getKey("/Parent"), "/Resources");
    // Copied, not referenced, so that additions to this page do not reach others inheriting the
    // same dictionary.
    if (inherited && inherited->isDictionary()) resources = inherited->shallowCopy();
  }
  page.replaceKey("/Resources", resources);
}

// Both checks come before own_resources, so a refused page is left unchanged. A wrongly typed
// /Font is an error here, whereas own_subdictionary would replace it. An existing font under the
// same name is overwritten.
void add_font_resource(QPDF& document, QPDFObjectHandle page, QPDFObjGen font,
                       std::string_view name) {
  if (!page.isDictionary())
    throw PdfCoreError::parse(fmt::format("el /Resources de la página no es válido: {}",
                                          describe_mismatch(page, "Dictionary")));
  QPDFObjectHandle current = current_resources(page);
  if (current.isDictionary() && current.hasKey("/Font") && !current.getKey("/Font").isDictionary())
    throw PdfCoreError::parse(fmt::format(
        "/Resources/Font inválido: {}", describe_mismatch(current.getKey("/Font"), "Dictionary")));
  QPDFObjectHandle fonts = own_subdictionary(own_resources(page), "/Font");
  // getObject gives a handle tied to the font's id, so the entry is written as a reference.
  fonts.replaceKey(key_of(name), document.getObject(font));
}

std::string unused_resource_prefix(QPDF& document, std::string_view tag) {
  std::set<std::string, std::less<>> keys;
  // An explicit stack in place of recursion, so deeply nested direct values do not use up the call
  // stack.
  std::vector<QPDFObjectHandle> pending;
  for (auto& object : document.getAllObjects()) {
    pending.push_back(object.isStream() ? object.getDict() : object);
    while (!pending.empty()) {
      QPDFObjectHandle value = pending.back();
      pending.pop_back();
      if (value.isArray()) {
        for (auto& item : value.aitems())
          if (!item.isIndirect()) pending.push_back(item);
      } else if (value.isDictionary()) {
        for (auto& [key, item] : value.ditems()) {
          std::string_view bare = std::string_view(key).substr(key.empty() ? 0 : 1);  // no slash
          if (bare.starts_with(tag)) keys.emplace(bare);
          // References are not followed: their targets come up in getAllObjects themselves, and
          // following them could loop.
          if (!item.isIndirect()) pending.push_back(item);
        }
      }
    }
  }
  return unused_prefix_among(keys, tag);
}

// Tries the tag, then tag_2, tag_3 and so on. With the keys Im1 and Im_2x and the tag Im, "Im" is
// taken by the first and "Im_2" by the second, so the result is "Im_3". The set is finite, so a
// free candidate is always reached.
std::string unused_prefix_among(const std::set<std::string, std::less<>>& keys,
                                std::string_view tag) {
  auto taken = [&](const std::string& candidate) {
    // In sorted order the keys beginning with the candidate start exactly at its lower bound, so
    // looking at one key is enough.
    auto next = keys.lower_bound(candidate);
    return next != keys.end() && next->starts_with(candidate);
  };
  std::string candidate(tag);
  for (unsigned counter = 2; taken(candidate); ++counter)
    candidate = fmt::format("{}_{}", tag, counter);
  return candidate;
}

QPDFObjectHandle new_alpha_gstate(QPDF& document, float opacity) {
  // Tested before clamping, because std::clamp would let a NaN through. Infinities are refused
  // too, while a finite 1.5 simply becomes 1.
  if (!std::isfinite(opacity))
    throw PdfCoreError::invalid_argument(
        fmt::format("la opacidad debe ser un número finito: {}", format_real(opacity)));
  const float clamped = std::clamp(opacity, 0.0f, 1.0f);
  QPDFObjectHandle state = QPDFObjectHandle::newDictionary();
  state.replaceKey("/Type", QPDFObjectHandle::newName("/ExtGState"));
  // /ca applies to fills and /CA to strokes; both get the same value.
  state.replaceKey("/ca", QPDFObjectHandle::newReal(format_real(clamped)));
  state.replaceKey("/CA", QPDFObjectHandle::newReal(format_real(clamped)));
  return document.makeIndirectObject(state);
}

void add_alpha_gstate(QPDF& document, QPDFObjectHandle page, std::string_view name, float opacity) {
  // Built first, so a bad opacity is reported before the page is examined.
  QPDFObjectHandle state = new_alpha_gstate(document, opacity);
  if (!page.isDictionary())
    throw PdfCoreError::write(
        fmt::format("no se pudo añadir /ExtGState: {}", describe_mismatch(page, "Dictionary")));
  own_subdictionary(own_resources(page), "/ExtGState").replaceKey(key_of(name), state);
}

void add_xobject_resource(QPDFObjectHandle page, QPDFObjectHandle object, std::string_view name) {
  if (!page.isDictionary())
    throw PdfCoreError::write(fmt::format("no se pudo registrar el XObject en la página: {}",
                                          describe_mismatch(page, "Dictionary")));
  own_subdictionary(own_resources(page), "/XObject").replaceKey(key_of(name), object);
}

void add_gstate_resource(QPDFObjectHandle page, QPDFObjectHandle state, std::string_view name) {
  if (!page.isDictionary())
    throw PdfCoreError::write(
        fmt::format("no se pudo añadir /ExtGState: {}", describe_mismatch(page, "Dictionary")));
  own_subdictionary(own_resources(page), "/ExtGState").replaceKey(key_of(name), state);
}

// ---- Content

QPDFObjectHandle real_operand(float value) { return QPDFObjectHandle::newReal(format_real(value)); }

QPDFObjectHandle integer_operand(long long value) { return QPDFObjectHandle::newInteger(value); }

QPDFObjectHandle name_operand(std::string_view name) {
  return QPDFObjectHandle::newName(key_of(name));
}

std::string encode_operations(const ContentOperations& operations) {
  std::string out;
  bool first = true;
  for (const auto& operation : operations) {
    // White space or a delimiter inside an operator would split it into several tokens. Emptiness
    // needs its own test, since all_of accepts an empty range.
    if (operation.op.empty() || !std::all_of(operation.op.begin(), operation.op.end(), is_regular))
      throw std::invalid_argument(fmt::format("operador inválido «{}»", operation.op));
    // Newlines go between operations, not after the last, so an empty list gives an empty string.
    if (!first) out += '\n';
    first = false;
    for (const auto& operand : operation.operands) {
      append_operand(out, operand);
      out += ' ';
    }
    out += operation.op;
  }
  return out;
}

namespace {

std::string repeated(std::string_view line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

}  // namespace

// One q for the enclosing pair plus one for each level the content sinks below its start. For "Q Q
// q" the lowest depth is -2, so three are written.
std::string GraphicsBalance::opening() const { return repeated("q\n", std::max(0, -lowest) + 1); }

// Undoes whatever is still open after opening() and the content. For "Q Q q" the final depth is
// -1, giving -1 + 2 + 1 = 2: three opened, two closed and one reopened by the content leave two.
// The final depth is never under the lowest, so at least one Q is written.
std::string GraphicsBalance::closing() const {
  return repeated("Q\n", final_depth + std::max(0, -lowest) + 1);
}

namespace {

bool is_white_space(char ch) {
  return ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t' || ch == '\f' || ch == '\0';
}

// The first byte from `at` on that is no white space; runs of zeros or spaces, what a stream
// that inflates far is made of, go a block at a time (compared by the C library, whose work
// the fuzzers do not trace byte by byte).
size_t past_white_space(std::string_view content, size_t at) {
  constexpr size_t kBlock = 4096;
  static const std::string zeros(kBlock, '\0'), spaces(kBlock, ' ');
  while (at < content.size() && is_white_space(content[at])) {
    const std::string& run = content[at] == ' ' ? spaces : zeros;
    // The size test keeps memcmp inside the content. Runs of other white space, such as line ends,
    // fail the comparison and are passed byte by byte below.
    while (content.size() - at >= kBlock &&
           std::memcmp(content.data() + at, run.data(), kBlock) == 0)
      at += kBlock;
    // Stepping bytewise for at most one block lets the outer loop try the fast comparison again
    // soon, when mixed white space gives way to a long run.
    const size_t stop = std::min(content.size(), at + kBlock);
    while (at < stop && is_white_space(content[at])) ++at;
  }
  return at;
}

}  // namespace

// Tokenises the content and tracks its q/Q depth. A bad token or an exception gives the default
// result, whose opening() and closing() still make one enclosing pair.
GraphicsBalance graphics_balance(std::string_view content) {
  // The buffer refers to the caller's bytes without copying or owning them; the cast only
  // satisfies its constructor.
  Buffer buffer(reinterpret_cast<unsigned char*>(const_cast<char*>(content.data())),
                content.size());
  auto input = std::make_shared<BufferInputSource>("content", &buffer);
  QPDFTokenizer tokenizer;
  // Makes the end of the content a token of its own kind, which ends the loop, instead of an
  // error.
  tokenizer.allowEOF();
  int depth = 0, lowest = 0;
  bool outside = false;  // an operation at depth 0 other than the opening q
  try {
    for (;;) {
      // The tokenizer takes white space a byte at a time through the input's interface; a page
      // can hold hundreds of megabytes of it, so runs of it are passed over here.
      const size_t at = static_cast<size_t>(input->tell());
      // This happens only between tokens, so spaces inside strings are untouched; inline image
      // data is consumed within the same pass that meets ID.
      const size_t next = past_white_space(content, at);
      if (next != at) input->seek(static_cast<qpdf_offset_t>(next), SEEK_SET);
      QPDFTokenizer::Token token = tokenizer.readToken(input, "content", true);
      auto type = token.getType();
      if (type == QPDFTokenizer::tt_eof) break;
      if (type == QPDFTokenizer::tt_bad) return {};
      // Operands have other token types, so a "q" inside a string or name is not counted.
      if (type != QPDFTokenizer::tt_word) continue;
      const std::string& word = token.getValue();
      if (word == "q") {
        ++depth;
      } else if (word == "Q") {
        --depth;
        lowest = std::min(lowest, depth);
        // The count alone is not enough: "Q q" ends at depth 0 yet pops a save the content did not
        // make.
        if (depth < 0) outside = true;
      } else {
        if (depth <= 0) outside = true;
        if (word == "ID") {
          // The image data runs up to EI, after the one white-space byte that ends ID.
          char separator;
          input->read(&separator, 1);
          // Makes the next token the raw image data, whose bytes could otherwise read as q, Q or
          // bad tokens.
          tokenizer.expectInlineImage(input);
          if (tokenizer.readToken(input, "content", true).getType() == QPDFTokenizer::tt_bad)
            return {};
        }
      }
    }
  } catch (const std::exception&) {
    return {};
  }
  // Content without any operator counts as self-contained, since it changes nothing.
  return {true, lowest, depth, !outside && depth == 0};
}

std::vector<QPDFObjectHandle> page_content_streams(QPDFObjectHandle page) {
  std::vector<QPDFObjectHandle> streams;
  if (!page.isDictionary()) return streams;
  QPDFObjectHandle contents = page.getKey("/Contents");
  if (contents.isStream()) {
    streams.push_back(contents);
  } else if (contents.isArray()) {
    for (auto& item : contents.aitems())
      if (item.isStream()) streams.push_back(item);
  }
  return streams;
}

// Unlike page_content_streams, this keeps array items that are not streams, because
// append_page_operations writes the list back. A direct value that is no array yields nothing.
std::vector<QPDFObjectHandle> contents_entries(QPDFObjectHandle page) {
  if (!page.hasKey("/Contents")) return {};
  QPDFObjectHandle contents = page.getKey("/Contents");
  if (contents.isArray()) return contents.getArrayAsVector();  // a referenced array too
  if (contents.isIndirect()) return {contents};
  return {};
}

void join_content(std::string& content, std::string&& piece) {
  // The piece is taken over only if it has room for the newline; otherwise adding that byte would
  // reallocate a possibly huge string.
  if (content.empty() && piece.capacity() > piece.size()) {
    content = std::move(piece);
  } else {
    content.reserve(content.size() + piece.size() + 1);
    content += piece;
  }
  content += '\n';
}

QPDFObjectHandle new_plain_stream(QPDF& document, const std::string& data) {
  return document.newStream(data);
}

namespace {

// The balance of the page's content as it is drawn, all streams in order.
GraphicsBalance page_balance(QPDFObjectHandle page) {
  std::string content;
  // The streams are measured as one text because a q in one may be closed by a Q in the next.
  for (auto& stream : page_content_streams(page)) {
    try {
      join_content(content, decompressed_content(stream));
    } catch (const PdfCoreError& failure) {
      // Exceeding a limit must reach the caller. Other decoding failures only leave the balance
      // unknown, and the content is then enclosed in one pair.
      if (failure.kind() == error::Kind::LimitExceeded) throw;
      return {};
    } catch (const std::exception&) {
      if (auto limit = decode_limit_failure()) throw PdfCoreError::limit_exceeded(*limit);
      return {};
    }
  }
  return graphics_balance(content);
}

}  // namespace

void append_page_operations(QPDF& document, QPDFObjectHandle page,
                            const ContentOperations& operations) {
  auto failed = [](const std::string& why) {
    return PdfCoreError::write(fmt::format("no se pudo añadir contenido a la página: {}", why));
  };
  std::string text;
  try {
    text = encode_operations(operations);
  } catch (const std::invalid_argument& failure) {
    throw failed(failure.what());
  }
  if (!page.isDictionary()) throw failed(describe_mismatch(page, "Dictionary"));

  std::vector<QPDFObjectHandle> entries = contents_entries(page);
  std::vector<QPDFObjectHandle> contents;
  // A page without content has no state to contain, so the new operations stand alone.
  if (!entries.empty()) {
    GraphicsBalance balance = page_balance(page);
    if (!balance.self_contained) {
      contents.push_back(new_plain_stream(document, balance.opening()));
      // The closing lines share a stream with the new text. The leading newline keeps the first Q
      // apart from the last token of the existing content. For content that leaves one q open,
      // this gives two Q lines before the new operations.
      text = "\n" + balance.closing() + text;
    }
  }
  // The existing entries are reused as they are and only the array is new, so streams or a
  // /Contents array shared with other pages are not altered.
  contents.insert(contents.end(), entries.begin(), entries.end());
  contents.push_back(new_plain_stream(document, text));
  page.replaceKey("/Contents", QPDFObjectHandle::newArray(contents));
}

// ---- Annotations

std::optional<QPDFObjGen> page_annots_array_id(QPDFObjectHandle page) {
  if (!page.isDictionary()) return std::nullopt;
  QPDFObjectHandle annots = page.getKey("/Annots");
  // The type behind the reference is not tested; the caller gets the id whatever it leads to.
  if (!annots.isIndirect()) return std::nullopt;
  return annots.getObjGen();
}

std::vector<QPDFObjectHandle> annots_entries(QPDFObjectHandle page) {
  if (!page.isDictionary()) return {};
  QPDFObjectHandle annots = page.getKey("/Annots");
  // A missing /Annots reads as null and gives an empty list, as does any value that is no array.
  if (!annots.isArray()) return {};
  return annots.getArrayAsVector();
}

}  // namespace pdfcore::pdfutil

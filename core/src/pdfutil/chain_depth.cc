#include "pdfutil/chain_depth.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "error.h"
#include "pdfutil/characters.h"
#include "pdfutil/objgen.h"

namespace pdfcore::pdfutil {

namespace {

// Just enough of the PDF syntax to find the references in a dictionary without
// the library's parser, which is what would recurse.
class Scanner {
 public:
  enum class Kind { End, DictOpen, DictClose, ArrayOpen, ArrayClose, Name, Integer, Word, Other };
  struct Token {
    Kind kind = Kind::End;
    long long value = 0;    // Integer
    std::string_view text;  // Name (as written, without the slash) and Word
  };

  // Reads at most `allowance` bytes in all, shared by every scanner of one document.
  Scanner(std::string_view bytes, size_t at, size_t& allowance)
      : bytes_(bytes), at_(at), allowance_(allowance) {}

  Token next() {
    Token token;
    skip_space();
    if (at_ >= bytes_.size() || allowance_ == 0) return token;
    size_t start = at_;
    unsigned char c = byte(at_);
    if (c == '<' && at_ + 1 < bytes_.size() && byte(at_ + 1) == '<') {
      at_ += 2;
      token.kind = Kind::DictOpen;
    } else if (c == '>' && at_ + 1 < bytes_.size() && byte(at_ + 1) == '>') {
      at_ += 2;
      token.kind = Kind::DictClose;
    } else if (c == '<') {
      size_t end = bytes_.find('>', at_);
      at_ = end == std::string_view::npos ? bytes_.size() : end + 1;
      token.kind = Kind::Other;
    } else if (c == '[' || c == ']') {
      ++at_;
      token.kind = c == '[' ? Kind::ArrayOpen : Kind::ArrayClose;
    } else if (c == '(') {
      skip_string();
      token.kind = Kind::Other;
    } else if (c == '/') {
      ++at_;
      skip_regular();
      token.kind = Kind::Name;
      token.text = bytes_.substr(start + 1, at_ - start - 1);
    } else if (kClasses[c] == kDelimiter) {
      ++at_;
      token.kind = Kind::Other;
    } else {
      skip_regular();
      token.text = bytes_.substr(start, at_ - start);
      token.kind = integer(token.text, token.value) ? Kind::Integer : Kind::Word;
    }
    at_ = std::min(at_, bytes_.size());
    size_t used = at_ - start;
    allowance_ = used >= allowance_ ? 0 : allowance_ - used;
    return token;
  }

 private:
  unsigned char byte(size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

  void skip_regular() { at_ = regular_end(bytes_, at_); }
  void skip_space() {
    at_ = space_end(bytes_, at_, [](size_t, size_t) {});
  }
  void skip_string() { skip_literal_string(bytes_, at_); }

  static bool integer(std::string_view word, long long& value) {
    if (word.empty() || word.size() > 18) return false;
    value = 0;
    for (char ch : word) {
      if (ch < '0' || ch > '9') return false;
      value = value * 10 + (ch - '0');
    }
    return true;
  }

  std::string_view bytes_;
  size_t at_;
  size_t& allowance_;
};

// Entries that the library resolves while it parses a stream or opens an object stream.
bool read_while_parsing(std::string_view written) {
  static constexpr std::string_view kKeys[] = {"Length", "Filter", "DecodeParms",
                                               "N",      "First",  "Type"};
  std::string name;
  if (written.find('#') != std::string_view::npos) {
    name = decoded_name(written);
    written = name;
  }
  return std::find(std::begin(kKeys), std::end(kKeys), written) != std::end(kKeys);
}

// The references held by those entries of the dictionary that starts the object at `offset`.
std::vector<QPDFObjGen> parse_time_references(std::string_view bytes, size_t offset,
                                              size_t& allowance) {
  using Kind = Scanner::Kind;
  Scanner scan(bytes, offset, allowance);
  if (scan.next().kind != Kind::Integer || scan.next().kind != Kind::Integer) return {};
  Scanner::Token keyword = scan.next();
  if (keyword.kind != Kind::Word || keyword.text != "obj" || scan.next().kind != Kind::DictOpen)
    return {};

  // A reference is read as its last token, the R, arrives; its numbers were the two before.
  std::vector<QPDFObjGen> found;
  int depth = 1;
  bool expect_key = true;
  bool wanted = false;  // the last key at the top is one read while parsing
  long long numbers[2] = {-1, -1};
  while (true) {
    Scanner::Token token = scan.next();
    bool number = token.kind == Kind::Integer;
    switch (token.kind) {
      case Kind::End:
        return found;
      case Kind::DictOpen:
      case Kind::ArrayOpen:
        ++depth;
        break;
      case Kind::DictClose:
      case Kind::ArrayClose:
        if (--depth == 0) return found;
        expect_key = depth == 1;
        break;
      case Kind::Name:
        if (depth == 1 && expect_key) wanted = read_while_parsing(token.text);
        if (depth == 1) expect_key = !expect_key;
        break;
      case Kind::Word:
        if (token.text == "stream" || token.text == "endobj") return found;
        if (token.text == "R" && numbers[0] > 0 && numbers[0] <= INT_MAX && numbers[1] >= 0 &&
            numbers[1] <= 65535 && wanted)
          found.emplace_back(static_cast<int>(numbers[0]), static_cast<int>(numbers[1]));
        if (depth == 1) expect_key = true;
        break;
      case Kind::Integer:
      case Kind::Other:
        if (depth == 1) expect_key = true;
        break;
    }
    numbers[0] = number ? numbers[1] : -1;
    numbers[1] = number ? token.value : -1;
  }
}

}  // namespace

void check_chain_depth(QPDF& document, std::string_view bytes) {
  const std::map<QPDFObjGen, QPDFXRefEntry> table = document.getXRefTable();

  // What reading each uncompressed object makes the library read first. An
  // object in an object stream needs that stream.
  std::unordered_map<QPDFObjGen, std::vector<QPDFObjGen>, ObjGenHash> needs;
  size_t allowance = 4 * bytes.size() + (1u << 20);
  for (const auto& [og, entry] : table) {
    if (entry.getType() != 1) continue;
    qpdf_offset_t offset = entry.getOffset();
    if (offset < 0 || static_cast<uint64_t>(offset) >= bytes.size()) continue;
    auto references = parse_time_references(bytes, static_cast<size_t>(offset), allowance);
    if (!references.empty()) needs.emplace(og, std::move(references));
  }
  if (needs.empty()) return;

  // Depth first without recursion; a node's height is its longest chain of needs
  // (a cycle counts once: the library breaks it).
  std::unordered_map<QPDFObjGen, int, ObjGenHash> height;  // -1 while open
  struct Frame {
    QPDFObjGen og;
    std::span<const QPDFObjGen> next;
    QPDFObjGen stream;  // for an object in an object stream, its one need
    size_t index = 0;
    int best = 0;
    size_t count() const { return next.empty() ? 1 : next.size(); }
    QPDFObjGen at(size_t i) const { return next.empty() ? stream : next[i]; }
  };
  std::vector<Frame> stack;
  // Opens a node that has needs; false for one that has none.
  auto open = [&](QPDFObjGen og) {
    Frame frame{og, {}, {}};
    if (auto found = needs.find(og); found != needs.end()) {
      frame.next = found->second;
    } else if (auto entry = table.find(og); entry != table.end() && entry->second.getType() == 2) {
      frame.stream = QPDFObjGen(entry->second.getObjStreamNumber(), 0);
    } else {
      height[og] = 0;
      return false;
    }
    height[og] = -1;
    stack.push_back(frame);
    return true;
  };
  for (const auto& [start, ignored] : needs) {
    if (height.count(start)) continue;
    open(start);
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.index < top.count()) {
        QPDFObjGen kid = top.at(top.index++);
        auto known = height.find(kid);
        if (known == height.end()) {
          if (!open(kid)) top.best = std::max(top.best, 1);
        } else if (known->second >= 0) {
          top.best = std::max(top.best, known->second + 1);
        }
        continue;
      }
      Frame done = top;
      stack.pop_back();
      height[done.og] = done.best;
      if (done.best > kDeepestChain)
        throw error::PdfCoreError::parse(
            fmt::format("leer el objeto {} exige leer antes más de {} objetos encadenados",
                        done.og.unparse(' '), kDeepestChain));
      if (!stack.empty()) stack.back().best = std::max(stack.back().best, done.best + 1);
    }
  }
}

}  // namespace pdfcore::pdfutil

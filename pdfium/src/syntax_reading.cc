// How PDFium reads the object syntax around the objects: the numbers of their headers, and
// where a stream's data starts and ends.
#include "syntax_reading.h"

#include <algorithm>

#include "syntax.h"

namespace tessary::pdfium::syntax {

namespace {

constexpr size_t kLongestHeaderGap = 64;  // between an object's number and "obj"

}  // namespace

namespace reading {

// The number and generation of the header whose "obj" is at `at`.
std::optional<Header> header_at(std::string_view bytes, size_t at) {
  auto found = header_before(bytes, at);
  if (!found) return std::nullopt;
  size_t pos = found->second;
  whole_number(bytes, pos);
  pos = skip_space(bytes, pos);
  auto generation = whole_number(bytes, pos);
  if (!generation) return std::nullopt;
  return Header{found->first, *generation};
}

// An unsigned integer made of digits only, ending at a token boundary.
std::optional<uint32_t> whole_number(std::string_view bytes, size_t& at) {
  size_t start = at;
  uint64_t value = 0;
  while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && at - start < 10)
    value = value * 10 + static_cast<uint64_t>(bytes[at++] - '0');
  if (at == start || value > UINT32_MAX) return std::nullopt;
  if (at < bytes.size() && is_regular(bytes[at])) return std::nullopt;
  return static_cast<uint32_t>(value);
}

// Whether "obj" at `at` closes an object header "N G obj"; the number and where it starts.
std::optional<std::pair<uint32_t, size_t>> header_before(std::string_view bytes, size_t at) {
  if (at + 3 < bytes.size() && is_regular(bytes[at + 3])) return std::nullopt;
  size_t i = at;
  auto back_over_space = [&] {
    size_t gap = 0;
    while (i > 0 && is_space(bytes[i - 1]) && gap++ < kLongestHeaderGap) --i;
  };
  auto back_over_digits = [&]() -> bool {
    size_t end = i;
    while (i > 0 && bytes[i - 1] >= '0' && bytes[i - 1] <= '9' && end - i < 10) --i;
    return i < end;
  };
  back_over_space();
  if (!back_over_digits()) return std::nullopt;
  back_over_space();
  size_t number_end = i;
  if (!back_over_digits()) return std::nullopt;
  if (i > 0 && is_regular(bytes[i - 1])) return std::nullopt;
  size_t start = i;
  auto number = whole_number(bytes, start);
  if (!number || start != number_end) return std::nullopt;
  return std::make_pair(*number, i);
}

// Where `word` is first found from `at` on as PDFium finds a keyword: with white space or the
// file's ends on both sides, so that "/endobj" or "xendstream" is none.
static size_t keyword_at(std::string_view bytes, std::string_view word, size_t at) {
  for (size_t found = bytes.find(word, at); found != std::string_view::npos;
       found = bytes.find(word, found + 1)) {
    const size_t after = found + word.size();
    if ((found == 0 || is_space(bytes[found - 1])) &&
        (after == bytes.size() || is_space(bytes[after])))
      return found;
  }
  return std::string_view::npos;
}

// Where the data starts of the stream whose dictionary ends at `at`: on the line after the
// keyword "stream".
std::optional<size_t> data_start(std::string_view bytes, size_t at) {
  at = skip_space(bytes, at);
  if (bytes.substr(at, 6) != "stream") return std::nullopt;
  at += 6;
  while (at < bytes.size() && bytes[at] != '\n' && bytes[at] != '\r') ++at;
  if (at < bytes.size() && bytes[at] == '\r') ++at;
  if (at < bytes.size() && bytes[at] == '\n') ++at;
  return at;
}

// The data from `start` by the stream's /Length, which PDFium takes when the word after that
// many bytes starts with "endstream" (it compares only the first nine bytes), whatever comes
// before it. It takes the length's integer part, and no length reaching the file's end.
std::optional<std::string_view> data_by_length(std::string_view bytes, size_t start,
                                               const Value* length) {
  if (!length || !length->is(Value::Kind::number) || !(length->number >= 0) ||
      length->number >= static_cast<double>(bytes.size() - start))
    return std::nullopt;
  const auto size = static_cast<size_t>(length->number);
  if (bytes.substr(skip_space(bytes, start + size), 9) != "endstream") return std::nullopt;
  return bytes.substr(start, size);
}

// The data from `start` up to the keyword "endstream" or "endobj", whichever comes first, less
// the line end before it, as PDFium reads a stream whose length does not hold.
std::optional<std::string_view> data_by_keyword(std::string_view bytes, size_t start) {
  size_t end = std::min(keyword_at(bytes, "endstream", start), keyword_at(bytes, "endobj", start));
  if (end == std::string_view::npos) return std::nullopt;
  if (end >= 2 && bytes[end - 2] == '\r' && bytes[end - 1] == '\n')
    end -= 2;
  else if (end >= 1 && (bytes[end - 1] == '\r' || bytes[end - 1] == '\n'))
    --end;
  if (end < start) return std::nullopt;
  return bytes.substr(start, end - start);
}

// PDFium has no stream where neither holds.
std::optional<std::string_view> data_after(std::string_view bytes, size_t at, const Value* length) {
  auto start = data_start(bytes, at);
  if (!start) return std::nullopt;
  if (auto data = data_by_length(bytes, *start, length)) return data;
  return data_by_keyword(bytes, *start);
}

}  // namespace reading

}  // namespace tessary::pdfium::syntax

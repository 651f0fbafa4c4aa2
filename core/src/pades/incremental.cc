/*
 * Appends a signature field to a PDF as an incremental update, copying the input first and writing
 * new or changed objects after it. append_signature_field numbers the objects, and UpdateWriter
 * collects their text and offsets and closes with a cross-reference section of the same kind as
 * the previous one. The signature value is written with blanks for /ByteRange and zeros for
 * /Contents, because the final offsets are known only once the whole update exists. /ByteRange is
 * then filled in at unchanged length, and the zeros are left for the caller to overwrite at
 * gap_offset. Changed objects are written as text; the loaded QPDF document serves as the source
 * to read from.
 */
#include "pades/incremental.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>
#include <qpdf/QPDFObjectHandle.hh>
#include <set>
#include <vector>

#include "error.h"
#include "pdfutil/numbers.h"
#include "pdfutil/syntax.h"

namespace pdfcore::pades {

using error::PdfCoreError;

namespace {

constexpr int kFieldDepth = 32;
constexpr int kPrintAndLocked = 4 | 128;
constexpr int kSignaturesExistAppendOnly = 3;
// Wide enough for any offset in a document the engine accepts.
constexpr size_t kRangeDigits = 10;

bool is_space(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\0';
}

// Without an offset the update gets no /Prev, and without `stream` it is closed with a classic
// table.
struct PreviousXref {
  bool stream = false;
  std::optional<uint64_t> offset;
};

// Where the last cross-reference section is and whether it is a stream, so that
// the update continues the chain in the same form.
PreviousXref previous_xref(std::string_view input) {
  PreviousXref previous;
  // The last occurrence counts, since each earlier update leaves its own startxref in the file.
  size_t at = input.rfind("startxref");
  if (at == std::string_view::npos) return previous;
  at += 9;
  while (at < input.size() && is_space(input[at])) ++at;
  uint64_t offset = 0;
  // Nineteen digits are the most that cannot overflow 64 bits.
  size_t digits = 0;
  for (; at < input.size() && std::isdigit(static_cast<unsigned char>(input[at])) && digits < 19;
       ++at, ++digits)
    offset = offset * 10 + static_cast<uint64_t>(input[at] - '0');
  if (digits == 0) return previous;
  previous.offset = offset;
  // The offset comes from the file and may point past its end; clamping it makes the checks below
  // find nothing instead of reading outside the input.
  size_t p = static_cast<size_t>(std::min<uint64_t>(offset, input.size()));
  while (p < input.size() && is_space(input[p])) ++p;
  if (input.substr(p, 4) == "xref") return previous;
  // "n g obj" at the offset: a cross-reference stream.
  for (int number = 0; number < 2; ++number) {
    size_t start = p;
    while (p < input.size() && std::isdigit(static_cast<unsigned char>(input[p]))) ++p;
    if (p == start) return previous;
    while (p < input.size() && is_space(input[p])) ++p;
  }
  // For "12 0 obj" the loop has consumed both numbers and the spaces after them, which leaves `p`
  // on "obj".
  previous.stream = input.substr(p, 3) == "obj";
  return previous;
}

std::string reference(QPDFObjGen og) { return fmt::format("{} {} R", og.getObj(), og.getGen()); }

std::string text_string(const std::string& utf8) {
  return QPDFObjectHandle::newUnicodeString(utf8).unparse();
}

// The time is broken down in UTC, which is why the offset is fixed at zero: 0 gives
// (D:19700101000000+00'00').
std::string pdf_date(int64_t unix_seconds) {
  std::time_t seconds = static_cast<std::time_t>(unix_seconds);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("(D:{:04}{:02}{:02}{:02}{:02}{:02}+00'00')", utc.tm_year + 1900,
                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

void collect_field_names(QPDFObjectHandle field, const std::string& parent, int depth,
                         std::set<std::string>& names, std::set<QPDFObjGen>& seen) {
  // The depth limit and the set of visited objects both stop a /Kids tree that loops back on
  // itself or nests without end.
  if (depth > kFieldDepth || !field.isDictionary()) return;
  if (field.isIndirect() && !seen.insert(field.getObjGen()).second) return;
  std::string name = parent;
  QPDFObjectHandle partial = field.getKey("/T");
  // A node without /T adds no level, so its children continue from the parent's name. A field "a"
  // with a child "b" yields "a" and "a.b".
  if (partial.isString()) {
    name = parent.empty() ? partial.getUTF8Value() : parent + "." + partial.getUTF8Value();
    names.insert(name);
  }
  QPDFObjectHandle kids = field.getKey("/Kids");
  if (kids.isArray())
    for (auto& kid : kids.aitems()) collect_field_names(kid, name, depth + 1, names, seen);
}

// A top-level name that no field of the document has yet.
std::string unique_field_name(QPDFObjectHandle acroform, const std::optional<std::string>& wanted) {
  std::set<std::string> names;
  std::set<QPDFObjGen> seen;
  QPDFObjectHandle fields =
      acroform.isDictionary() ? acroform.getKey("/Fields") : QPDFObjectHandle();
  if (fields.isArray())
    for (auto& field : fields.aitems()) collect_field_names(field, "", 0, names, seen);
  // An absent or empty name takes the first free one of Signature1, Signature2 and so on.
  if (!wanted || wanted->empty()) {
    for (size_t n = 1;; ++n) {
      std::string name = fmt::format("Signature{}", n);
      if (!names.count(name)) return name;
    }
  }
  // A period would make it a child of another field.
  std::string base = *wanted;
  // A wanted "Firma.1" becomes "Firma_1", and "Firma_1_2" if that is taken. The replacement
  // precedes the lookup, so the name tested is the name written.
  std::replace(base.begin(), base.end(), '.', '_');
  if (!names.count(base)) return base;
  for (size_t n = 2;; ++n) {
    std::string name = fmt::format("{}_{}", base, n);
    if (!names.count(name)) return name;
  }
}

int next_object_number(QPDF& document) {
  long long highest = 0;
  for (auto& [og, entry] : document.getXRefTable())
    highest = std::max<long long>(highest, og.getObj());
  QPDFObjectHandle size = document.getTrailer().getKey("/Size");
  long long next = highest + 1;
  // /Size can exceed the highest listed number plus one, and the larger value wins: with a highest
  // object of 20 and a /Size of 25, numbering starts at 25.
  if (size.isInteger()) next = std::max(next, size.getIntValue());
  if (next >= INT32_MAX)
    throw PdfCoreError::limit_exceeded("demasiados objetos para añadir una firma");
  return static_cast<int>(next);
}

// The objects of the update as they are written, and the table that indexes them.
class UpdateWriter {
 public:
  explicit UpdateWriter(std::string_view input) : out_(input) {
    // The first new object has to start on its own line. The extra newline goes after the input,
    // whose bytes do not change.
    if (!out_.empty() && out_.back() != '\n' && out_.back() != '\r') out_ += '\n';
  }

  void object(QPDFObjGen og, const std::string& body) {
    // The offset is taken before the header is written, because a cross-reference entry points at
    // the object number. Writing the same number again redirects the entry to the later text.
    entries_[og.getObj()] = {out_.size(), og.getGen()};
    out_ += fmt::format("{} {} obj\n", og.getObj(), og.getGen());
    out_ += body;
    out_ += "\nendobj\n";
  }
  size_t size() const { return out_.size(); }
  std::string& text() { return out_; }

  // trailer_entries: /Root, /Info, /ID, each with its key.
  void table(const std::string& trailer_entries, int size, const PreviousXref& previous) {
    const size_t start = out_.size();
    out_ += "xref\n";
    // The map is ordered by object number, so consecutive numbers form runs, one subsection each.
    // Objects 3, 7 and 8 give the headings "3 1" and "7 2". An entry has to be exactly 20 bytes:
    // 10 + 1 + 5 + 1 + 1, and 2 for the line end.
    for (auto run = entries_.begin(); run != entries_.end();) {
      auto end = run;
      int count = 0;
      while (end != entries_.end() && end->first == run->first + count) ++end, ++count;
      out_ += fmt::format("{} {}\n", run->first, count);
      for (; run != end; ++run)
        out_ += fmt::format("{:010} {:05} n\r\n", run->second.first, run->second.second);
    }
    out_ += fmt::format("trailer\n<</Size {}{}{}>>\nstartxref\n{}\n%%EOF\n", size, trailer_entries,
                        prev(previous), start);
  }

  void stream(const std::string& trailer_entries, int number, const PreviousXref& previous) {
    const size_t start = out_.size();
    // The stream is an object too and must be listed in its own index, so its entry is added
    // before the runs are built.
    entries_[number] = {start, 0};
    // `start` is the largest offset in the update, so the bytes it needs are enough for the other
    // entries. For 70000 (0x11170) that is 3, which makes an entry 1 + 3 + 2 = 6 bytes long.
    // Stopping at 8 keeps the shift below 64 bits.
    int width = 1;
    while (width < 8 && (static_cast<uint64_t>(start) >> (8 * width)) != 0) ++width;
    std::string index, data;
    for (auto run = entries_.begin(); run != entries_.end();) {
      auto end = run;
      int count = 0;
      while (end != entries_.end() && end->first == run->first + count) ++end, ++count;
      index += fmt::format("{}{} {}", index.empty() ? "" : " ", run->first, count);
      for (; run != end; ++run) {
        // Type 1 marks an object stored directly in the file; the offset and the generation follow
        // in big-endian order, as /W declares.
        data += '\1';
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
          data += static_cast<char>((run->second.first >> shift) & 0xFF);
        data += static_cast<char>((run->second.second >> 8) & 0xFF);
        data += static_cast<char>(run->second.second & 0xFF);
      }
    }
    out_ +=
        fmt::format("{} 0 obj\n<</Type/XRef/Size {}/Index[{}]/W[1 {} 2]{}{}/Length {}>>\nstream\n",
                    number, number + 1, index, width, trailer_entries, prev(previous), data.size());
    out_ += data;
    out_ += fmt::format("\nendstream\nendobj\nstartxref\n{}\n%%EOF\n", start);
  }

 private:
  static std::string prev(const PreviousXref& previous) {
    return previous.offset ? fmt::format("/Prev {}", *previous.offset) : std::string();
  }

  std::string out_;
  std::map<int, std::pair<size_t, int>> entries_;
};

std::string random_id() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1)
    throw PdfCoreError::write("no se pudo generar el identificador del documento");
  return QPDFObjectHandle::newString(std::string(reinterpret_cast<char*>(bytes), 16)).unparse();
}

// /Info and /ID for the new trailer: the same /Info, the first identifier kept.
std::string trailer_entries(QPDF& document, QPDFObjGen root) {
  QPDFObjectHandle trailer = document.getTrailer();
  std::string entries = "/Root " + reference(root);
  QPDFObjectHandle info = trailer.getKey("/Info");
  if (info.isDictionary()) entries += "/Info " + pdfutil::object_text(info);
  std::string fresh = random_id();
  // Without a usable old identifier, both halves of /ID are the same new value.
  std::string first = fresh;
  QPDFObjectHandle id = trailer.getKey("/ID");
  if (id.isArray() && id.getArrayNItems() >= 1 && id.getArrayItem(0).isString())
    first = QPDFObjectHandle::newString(id.getArrayItem(0).getStringValue()).unparse();
  return entries + "/ID[" + first + fresh + "]";
}

// `current` with `item` appended. An indirect array is rewritten in place
// (and nothing is returned); anything else comes back as a direct array.
std::optional<std::string> array_with(UpdateWriter& update, QPDFObjectHandle current,
                                      QPDFObjGen item) {
  std::string body = "[";
  if (current.isArray())
    for (auto& element : current.aitems()) body += pdfutil::object_text(element) + " ";
  body += reference(item) + "]";
  // Rewriting the array under its own number leaves the references to it valid, so its owner need
  // not be written again.
  if (current.isArray() && current.isIndirect()) {
    update.object(current.getObjGen(), body);
    return std::nullopt;
  }
  return body;
}

// The text of `dict` with `entries` set, each value given as PDF text.
std::string dict_with(QPDFObjectHandle dict,
                      const std::vector<std::pair<std::string, std::string>>& entries) {
  // The shallow copy keeps the removals below out of the loaded document.
  QPDFObjectHandle copy =
      dict.isDictionary() ? dict.shallowCopy() : QPDFObjectHandle::newDictionary();
  std::string added;
  for (auto& [key, value] : entries) {
    // The old key goes first, since a dictionary must not hold the same key twice.
    copy.removeKey(key);
    added += key + " " + value + " ";
  }
  std::string text = pdfutil::object_text(copy);  // "<<...>>"
  // The additions go in just before the closing ">>".
  text.insert(text.size() - 2, added);
  return text;
}

// Turns x, y, width and height into two corners: 10, 20, 100, 50 gives the corners (10, 20) and
// (110, 70).
std::string format_rect(const std::array<float, 4>& r) {
  return fmt::format("[{} {} {} {}]", pdfutil::format_real(r[0]), pdfutil::format_real(r[1]),
                     pdfutil::format_real(r[0] + r[2]), pdfutil::format_real(r[1] + r[3]));
}

}  // namespace

PreparedUpdate append_signature_field(std::string_view input, QPDF& document,
                                      const SignatureField& field) {
  PreparedUpdate prepared;
  const PreviousXref previous = previous_xref(input);
  int next = next_object_number(document);
  // Hands out numbers in sequence, so after the last call `next` is one above the highest number
  // in use. The trailer and the cross-reference stream rely on that.
  auto fresh = [&] { return QPDFObjGen(next++, 0); };

  QPDFObjectHandle root = document.getRoot();
  QPDFObjectHandle acroform = root.getKey("/AcroForm");
  prepared.field_name = unique_field_name(acroform, field.field_name);

  const QPDFObjGen signature = fresh();
  const QPDFObjGen widget = fresh();
  // A rectangle without positive width and height counts as invisible: the widget gets an all-zero
  // /Rect and no appearance object.
  const bool visible = field.rect && (*field.rect)[2] > 0 && (*field.rect)[3] > 0;
  const std::optional<QPDFObjGen> appearance = visible ? std::optional(fresh()) : std::nullopt;

  UpdateWriter update(input);

  // The signature value, with a gap for the CMS and a /ByteRange wide enough to be filled in later.
  std::string value = "<</Type/Sig/Filter/Adobe.PPKLite/SubFilter/ETSI.CAdES.detached/ByteRange[";
  const size_t range_in_value = value.size();
  // Room for "0 a b c" with three numbers of up to 10 digits, each after a space: 3 * 11 + 1 = 34
  // characters.
  value += std::string(3 * (kRangeDigits + 1) + 1, ' ') + "]/Contents<";
  const size_t gap_in_value = value.size();
  // Two hexadecimal digits for each reserved byte.
  value += std::string(2 * field.contents_size, '0') + ">/M" + pdf_date(field.signing_time);
  if (field.signer_name) value += "/Name" + text_string(*field.signer_name);
  if (field.reason) value += "/Reason" + text_string(*field.reason);
  if (field.location) value += "/Location" + text_string(*field.location);
  if (field.contact_info) value += "/ContactInfo" + text_string(*field.contact_info);
  value += ">>";
  // Must run before object() appends, while size() is still the start of the object. The header
  // measured here has to match the one object() writes, or the offsets below shift.
  const size_t value_at = update.size() + fmt::format("{} 0 obj\n", signature.getObj()).size();
  update.object(signature, value);

  std::string widget_body =
      fmt::format("<</Type/Annot/Subtype/Widget/FT/Sig/T{}/V {}/F {}/P {}/Rect{}",
                  text_string(prepared.field_name), reference(signature), kPrintAndLocked,
                  reference(QPDFObjectHandle(field.page).getObjGen()),
                  visible ? format_rect(*field.rect) : std::string("[0 0 0 0]"));
  if (appearance) widget_body += fmt::format("/AP<</N {}>>", reference(*appearance));
  update.object(widget, widget_body + ">>");
  if (appearance) {
    update.object(
        *appearance,
        fmt::format("<</Type/XObject/Subtype/Form/BBox[0 0 {} {}]/Resources<<>>/Length 0>>"
                    "\nstream\n\nendstream",
                    pdfutil::format_real((*field.rect)[2]),
                    pdfutil::format_real((*field.rect)[3])));
  }

  // The page lists the widget.
  QPDFObjectHandle page = field.page;
  // With an indirect /Annots just that array is rewritten; otherwise the page itself is written
  // again with a direct one.
  if (auto annots = array_with(update, page.getKey("/Annots"), widget))
    update.object(page.getObjGen(), dict_with(page, {{"/Annots", *annots}}));

  // The form lists the field and says that the file is signed and only appended to.
  const bool form_is_object = acroform.isIndirect() && acroform.isDictionary();
  std::vector<std::pair<std::string, std::string>> form_entries = {
      {"/SigFlags", std::to_string(kSignaturesExistAppendOnly)}};
  QPDFObjectHandle fields =
      acroform.isDictionary() ? acroform.getKey("/Fields") : QPDFObjectHandle::newNull();
  // If /Fields is an indirect array it has been rewritten already, and the form keeps its
  // reference to it.
  if (auto direct = array_with(update, fields, widget))
    form_entries.emplace_back("/Fields", *direct);
  const QPDFObjGen form_id = form_is_object ? acroform.getObjGen() : fresh();
  update.object(form_id, dict_with(acroform, form_entries));

  const QPDFObjGen root_id = root.isIndirect() ? root.getObjGen() : fresh();
  if (!form_is_object || !root.isIndirect())
    update.object(root_id, dict_with(root, {{"/AcroForm", reference(form_id)}}));

  std::string entries = trailer_entries(document, root_id);
  // Runs after the last object is written, so the index is complete. Here `next` serves as /Size
  // for a table, but as the number of the stream object itself in the other form.
  if (previous.stream) {
    update.stream(entries, next, previous);
  } else {
    update.table(entries, next, previous);
  }

  std::string& out = update.text();
  const size_t gap_start = value_at + gap_in_value - 1;  // the '<'
  // The excluded gap includes both angle brackets. With `gap_start` 1000 and 16384 reserved bytes
  // it ends at 1000 + 32768 + 2 = 33770.
  const size_t gap_end = gap_start + 2 * field.contents_size + 2;
  prepared.byte_range = {0, gap_start, gap_end, out.size() - gap_end};
  std::string range = fmt::format("0 {} {} {}", prepared.byte_range[1], prepared.byte_range[2],
                                  prepared.byte_range[3]);
  // Overwrites as many blanks as the text is long and leaves the rest as padding, so the offsets
  // just computed and those in the cross-reference section still hold.
  out.replace(value_at + range_in_value, range.size(), range);
  prepared.gap_offset = gap_start + 1;
  prepared.document = std::move(out);
  return prepared;
}

}  // namespace pdfcore::pades

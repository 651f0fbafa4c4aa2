/*
 * Lists the files attached to a PDF and takes one of them out by name. Both entry points load the
 * document, refuse an encrypted one and gather the attachments in the same order. Listing keeps
 * the description of each, which can then be written as JSON. Extraction goes on to the stream
 * behind the matching entry and undoes its filters one by one, so that damaged Flate data ends in
 * an error and not in a partial file.
 */
#include <fmt/format.h>
#include <libdeflate.h>

#include <memory>

#include "error.h"
#include "pdfutil/budget.h"
#include "pdfutil/text.h"
#include "tools/attachment_files.h"
#include "tools/pdf_info.h"

namespace pdfcore::tools::add_attachments {

using error::PdfCoreError;
using pdf_info::json_field_text;
using pdf_info::json_string;

namespace {

// Embedded files come before annotation attachments. The order matters to extract_attachment,
// which takes the first usable match when names repeat.
std::vector<FoundAttachment> all_attachments(QPDF& document) {
  auto found = embedded_files(document).attachments;
  for (auto& attachment : annotation_attachments(pdfutil::collect_pages(document)))
    found.push_back(std::move(attachment));
  return found;
}

std::unique_ptr<QPDF> load_readable(std::string_view input) {
  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw PdfCoreError::encrypted_input();
  return document;
}

// Carries only the reason; extract_attachment catches it and adds the attachment's name in a Parse
// error.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole deflate stream or nothing: a file cut short must not come out as if complete.
std::string inflate_whole(std::string_view input) {
  // An empty stream is an empty file. Without this line it would count as damaged, since neither
  // zlib nor deflate accepts zero bytes.
  if (input.empty()) return {};
  pdfutil::Budget* budget = pdfutil::current_budget();
  const uint64_t cap = budget ? budget->stage_cap() : pdfutil::kPerStreamCap;
  std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> decompressor(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!decompressor) throw std::bad_alloc();
  // First as zlib data, then as bare deflate without header and checksum. A status other than lack
  // of space moves on to the next form, and Damaged is thrown when both have failed.
  for (bool zlib : {true, false}) {
    std::string out;
    // The output size is unknown, so the buffer starts at four times the input, at least 16384
    // bytes, and grows fourfold up to cap + 1. An input of 1000 bytes tries 16384, then 65536, and
    // so on.
    uint64_t room = std::min<uint64_t>(cap + 1, std::max<uint64_t>(4 * input.size(), 16384));
    while (true) {
      out.resize(static_cast<size_t>(room));
      size_t used = 0, produced = 0;
      auto status =
          zlib ? libdeflate_zlib_decompress_ex(decompressor.get(), input.data(), input.size(),
                                               out.data(), out.size(), &used, &produced)
               : libdeflate_deflate_decompress_ex(decompressor.get(), input.data(), input.size(),
                                                  out.data(), out.size(), &used, &produced);
      if (status == LIBDEFLATE_SUCCESS) {
        out.resize(produced);
        // Charged once, for the final output; attempts with too small a buffer cost the budget
        // nothing.
        if (budget) budget->charge(out.size());
        return out;
      }
      if (status != LIBDEFLATE_INSUFFICIENT_SPACE) break;
      // Room exceeds the cap only at its last size, cap + 1, so lack of space here means the data
      // is over the limit.
      if (room > cap) {
        if (budget) budget->fail(cap);  // records the limit for the call, and throws
        throw PdfCoreError::limit_exceeded(fmt::format("más de {} bytes descomprimidos", cap));
      }
      room = std::min<uint64_t>(cap + 1, room * 4);
    }
  }
  throw Damaged("los datos comprimidos están dañados o incompletos");
}

// Predictor 1, like a missing one, means that the inflated bytes are already the data.
bool has_predictor(QPDFObjectHandle parms) {
  return parms.isDictionary() && parms.getKey("/Predictor").isInteger() &&
         parms.getKey("/Predictor").getIntValue() > 1;
}

// Works on the raw stream bytes and applies the filters in the order of /Filter, each taking the
// output of the one before. The two vectors run in parallel: parms[i] belongs to filters[i].
std::string undo_filters(QPDFObjectHandle stream) {
  QPDFObjectHandle dict = stream.getDict();
  std::vector<QPDFObjectHandle> filters, parms;
  QPDFObjectHandle filter = dict.getKey("/Filter");
  QPDFObjectHandle parm = dict.getKey("/DecodeParms");
  if (filter.isArray()) {
    for (int i = 0; i < filter.getArrayNItems(); ++i) {
      filters.push_back(filter.getArrayItem(i));
      // Beside an array of filters, a /DecodeParms that is not an array is ignored.
      parms.push_back(parm.isArray() ? parm.getArrayItem(i) : QPDFObjectHandle::newNull());
    }
  } else if (!filter.isNull()) {
    filters.push_back(filter);
    parms.push_back(parm);
  }
  auto raw = stream.getRawStreamData();
  std::string data(reinterpret_cast<const char*>(raw->getBuffer()), raw->getSize());
  for (size_t i = 0; i < filters.size(); ++i) {
    std::string name = filters[i].isName() ? filters[i].getName() : filters[i].unparse();
    if (name == "/FlateDecode" || name == "/Fl") {
      // Runs even when a predictor leaves its result unused: it throws on incomplete data, and
      // only then does flate_decode decode the same bytes again with the predictor.
      std::string whole = inflate_whole(data);
      data = has_predictor(parms[i]) ? pdfutil::flate_decode(data, parms[i]) : std::move(whole);
    } else if (name == "/LZWDecode" || name == "/LZW") {
      data = pdfutil::lzw_decode(data, parms[i]);
    } else if (name == "/ASCII85Decode" || name == "/A85") {
      data = pdfutil::ascii85_decode(data);
    } else if (name == "/ASCIIHexDecode" || name == "/AHx") {
      data = pdfutil::ascii_hex_decode(data);
    } else if (name == "/RunLengthDecode" || name == "/RL") {
      data = pdfutil::run_length_decode(data);
    } else {
      // Image filters such as /DCTDecode end here too; half-decoded bytes are not returned.
      throw Damaged(fmt::format("el filtro {} no se puede deshacer", name));
    }
  }
  return data;
}

// An absent value is written as null, so the key is present either way. That branch writes its own
// leading comma and so cannot serve for an object's first field.
void json_optional_number(std::string& out, std::string_view key,
                          const std::optional<uint64_t>& value) {
  if (value) {
    pdf_info::json_field_num(out, key, false, static_cast<double>(*value));
  } else {
    out += ',';
    json_string(out, key);
    out += ":null";
  }
}

}  // namespace

std::vector<Attachment> list_attachments(std::string_view input) {
  auto document = load_readable(input);
  std::vector<Attachment> list;
  try {
    for (auto& found : all_attachments(*document)) list.push_back(std::move(found.info));
  } catch (const PdfCoreError&) {
    // Keeps the error's own kind; the handler below converts the other exceptions.
    throw;
  } catch (const std::exception& failure) {
    throw PdfCoreError::from(failure);
  }
  return list;
}

std::string attachments_to_json(const std::vector<Attachment>& attachments) {
  std::string out = "[";
  for (size_t i = 0; i < attachments.size(); ++i) {
    const Attachment& a = attachments[i];
    if (i) out += ',';
    out += "{";
    json_string(out, "name");
    out += ':';
    json_string(out, a.name);
    json_optional_number(out, "size", a.size);
    json_field_text(out, "mimeType", false, a.mime_type);
    json_field_text(out, "description", false, a.description);
    out += ",\"source\":";
    out += a.source == Source::Names ? "\"names\"" : "\"annotation\"";
    json_optional_number(out, "page", a.page);
    out += '}';
  }
  return out + "]";
}

// Returns nothing only when no attachment has this name. A match without a stream is passed over,
// since a later one of the same name may have it; if none does, the result is a Parse error. The
// first match with a stream decides, and if it fails to decode, later ones are not tried.
std::optional<Bytes> extract_attachment(std::string_view input, const std::string& name) {
  auto document = load_readable(input);
  std::vector<FoundAttachment> found;
  try {
    found = all_attachments(*document);
  } catch (const PdfCoreError&) {
    throw;
  } catch (const std::exception& failure) {
    throw PdfCoreError::from(failure);
  }
  bool named = false;
  for (auto& attachment : found) {
    if (attachment.info.name != name) continue;
    named = true;
    QPDFObjectHandle stream = embedded_stream(attachment.filespec);
    if (!stream.isInitialized()) continue;
    try {
      return Bytes(undo_filters(stream));
    } catch (const std::exception& failure) {
      // Asked first, so that data over the decoding limit is reported as LimitExceeded and not as
      // damage.
      if (auto limit = pdfutil::decode_limit_failure()) throw PdfCoreError::limit_exceeded(*limit);
      throw PdfCoreError::parse(fmt::format("el adjunto {} no se pudo descomprimir: {}",
                                            pdfutil::quoted(name), failure.what()));
    }
  }
  if (named)
    throw PdfCoreError::parse(fmt::format("el adjunto {} no se pudo descomprimir: {}",
                                          pdfutil::quoted(name), "no lleva el archivo incrustado"));
  return std::nullopt;
}

}  // namespace pdfcore::tools::add_attachments

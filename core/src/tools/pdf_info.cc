#include "tools/pdf_info.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "error.h"
#include "pdfutil/content.h"
#include "pdfutil/forms.h"
#include "pdfutil/numbers.h"
#include "pdfutil/objgen.h"
#include "pdfutil/text.h"
#include "tools/attachment_files.h"
#include "tools/inspection.h"

namespace pdfcore::tools::pdf_info {

using error::PdfCoreError;

namespace {

constexpr uint8_t kTreeDepth = 32;
constexpr size_t kTreeEntries = 50'000;
constexpr int kActionChain = 64;

bool is_delimiter(char ch) {
  return std::strchr(" \t\r\n\f()<>[]{}/%", ch) != nullptr || ch == '\0';
}

// The file with every /Encrypt key renamed, so that the PDF library reads its structure
// without asking for a password; its strings and streams stay enciphered.
std::string without_encryption(std::string_view input) {
  std::string copy(input);
  static constexpr std::string_view kKey = "/Encrypt";
  for (size_t at = copy.find(kKey); at != std::string::npos; at = copy.find(kKey, at + 1)) {
    size_t end = at + kKey.size();
    if (end == copy.size() || is_delimiter(copy[end])) copy[end - 1] = '_';
  }
  return copy;
}

// The version the header gives, as the PDF library reads it: in the first kilobyte.
std::string header_version(std::string_view input) {
  size_t at = input.substr(0, 1024).find("%PDF-");
  if (at == std::string_view::npos) return "1.0";
  size_t end = at + 5;
  while (end < input.size() && end < at + 9 &&
         (std::isdigit(static_cast<unsigned char>(input[end])) || input[end] == '.'))
    ++end;
  return end > at + 5 ? std::string(input.substr(at + 5, end - at - 5)) : "1.0";
}

double shown(float value) { return std::strtod(pdfutil::format_real(value).c_str(), nullptr); }

// Actions reachable from `action` through /Next, each looked at once.
template <class Visit>
void each_action(QPDFObjectHandle action, Visit&& visit) {
  std::vector<QPDFObjectHandle> pending{action};
  std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash> seen;
  int steps = 0;
  while (!pending.empty() && steps++ < kActionChain) {
    QPDFObjectHandle next = pending.back();
    pending.pop_back();
    if (next.isIndirect() && !seen.insert(next.getObjGen()).second) continue;
    if (next.isArray()) {
      for (auto& item : next.aitems()) pending.push_back(item);
    } else if (next.isDictionary()) {
      visit(next);
      pending.push_back(next.getKey("/Next"));
    }
  }
}

bool runs_javascript(QPDFObjectHandle action) {
  bool found = false;
  each_action(action, [&](QPDFObjectHandle a) {
    if (a.getKey("/S").isNameAndEquals("/JavaScript")) found = true;
  });
  return found;
}

// An opening destination, or a plain go-to action, only shows a page.
bool open_action_does_more(QPDFObjectHandle open) {
  if (!open.isDictionary()) return false;
  return !open.getKey("/S").isNameAndEquals("/GoTo") || !open.getKey("/Next").isNull();
}

std::string document_version(QPDF& document) {
  std::string version = document.getPDFVersion();
  QPDFObjectHandle catalog_version = document.getRoot().getKey("/Version");
  if (catalog_version.isName()) {
    std::string later = catalog_version.getName().substr(1);
    if (later.size() >= 3 && later.size() <= 4 &&
        std::isdigit(static_cast<unsigned char>(later[0])) && later[1] == '.' && later > version)
      version = later;
  }
  return version;
}

Metadata read_metadata(QPDF& document) {
  Metadata metadata;
  QPDFObjectHandle info = document.getTrailer().getKey("/Info");
  if (!info.isDictionary()) return metadata;
  auto text = [&](const char* key) { return pdfutil::text_of(info.getKey(key)); };
  auto date = [&](const char* key) -> std::optional<std::string> {
    auto raw = text(key);
    if (!raw) return std::nullopt;
    auto iso = pdfutil::iso_date(*raw);
    return iso ? iso : raw;
  };
  metadata.title = text("/Title");
  metadata.author = text("/Author");
  metadata.subject = text("/Subject");
  metadata.keywords = text("/Keywords");
  metadata.creator = text("/Creator");
  metadata.producer = text("/Producer");
  metadata.creation_date = date("/CreationDate");
  metadata.modification_date = date("/ModDate");
  return metadata;
}

void describe(QPDF& document, PdfInfo& info, bool strings_readable) {
  info.version = document_version(document);
  QPDFObjectHandle catalog = document.getRoot();
  auto pages = pdfutil::collect_pages(document);
  info.page_count = static_cast<uint32_t>(pages.size());
  info.page_sizes.reserve(pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    QPDFObjectHandle page = pages[i];
    pdfutil::Box box = pdfutil::page_crop_box(page).value_or(pdfutil::page_media_box(page));
    info.page_sizes.push_back({static_cast<uint32_t>(i + 1), shown(box[2] - box[0]),
                               shown(box[3] - box[1]), pdfutil::page_rotate(page)});
    for (auto& annot : pdfutil::annots_entries(page))
      if (auto resolved = pdfutil::resolve(annot); resolved && resolved->isDictionary())
        ++info.annotation_count;
  }
  if (!catalog.isDictionary()) return;
  info.has_xmp_metadata = catalog.getKey("/Metadata").isStream();
  info.form_field_count = static_cast<uint32_t>(pdfutil::terminal_fields(document).size());

  QPDFObjectHandle open = catalog.getKey("/OpenAction");
  info.has_open_action = open_action_does_more(open);
  info.has_javascript = runs_javascript(open);
  QPDFObjectHandle catalog_actions = catalog.getKey("/AA");
  if (catalog_actions.isDictionary())
    for (auto& [event, action] : catalog_actions.ditems())
      info.has_javascript = info.has_javascript || runs_javascript(action);
  QPDFObjectHandle names = catalog.getKey("/Names");
  if (names.isDictionary() && !names.getKey("/JavaScript").isNull()) {
    auto scripts = pdfutil::walk_name_tree(names.getKey("/JavaScript"), kTreeDepth, 1);
    info.has_javascript = info.has_javascript || !scripts.entries.empty();
  }

  // Without the password strings are enciphered: better nothing than noise.
  if (!strings_readable) return;
  for (auto& attachment : add_attachments::embedded_files(document, kTreeEntries).attachments)
    info.attachments.push_back(attachment.info.name);
  info.metadata = read_metadata(document);
}

// A file that needs a password, read as far as it can be without one. Its objects may lie in
// enciphered object streams, the catalog among them: then only the header and the size show.
PdfInfo inspect_enciphered(std::string_view input, std::string_view readable) {
  PdfInfo info;
  info.file_size = input.size();
  info.encrypted = true;
  try {
    auto document = pdfutil::load_document(readable);
    describe(*document, info, false);
  } catch (const std::exception& failure) {
    PdfCoreError reason = PdfCoreError::from(failure);
    if (reason.kind() != error::Kind::Parse) throw reason;
    info = PdfInfo{};
    info.file_size = input.size();
    info.encrypted = true;
    info.version = header_version(input);
  }
  return info;
}

}  // namespace

PdfInfo inspect_pdf(std::string_view input) {
  PdfInfo info;
  info.file_size = input.size();
  pdfutil::LoadedDocument document;
  std::string readable;  // read by the document for its whole life
  try {
    document = pdfutil::load_document(input);
  } catch (const PdfCoreError& failure) {
    if (failure.kind() != error::Kind::Encrypted) throw;
    readable = without_encryption(input);
    return inspect_enciphered(input, readable);
  }
  info.encrypted = pdfutil::is_encrypted(*document);
  try {
    describe(*document, info, true);
  } catch (const PdfCoreError&) {
    throw;
  } catch (const std::exception& failure) {
    throw PdfCoreError::from(failure);
  }
  return info;
}

std::string PdfInfo::to_json() const {
  std::string out = "{";
  json_string(out, "version");
  out += ':';
  json_string(out, version);
  json_field_num(out, "pageCount", false, page_count);
  json_field_num(out, "fileSize", false, static_cast<double>(file_size));
  json_field_bool(out, "encrypted", encrypted);
  json_field_bool(out, "hasXmpMetadata", has_xmp_metadata);
  json_field_num(out, "formFieldCount", false, form_field_count);
  json_field_bool(out, "hasJavaScript", has_javascript);
  json_field_bool(out, "hasOpenAction", has_open_action);
  json_field_num(out, "annotationCount", false, annotation_count);
  out += ",\"pageSizes\":[";
  for (size_t i = 0; i < page_sizes.size(); ++i) {
    if (i) out += ',';
    out += '{';
    json_field_num(out, "page", true, page_sizes[i].page);
    json_field_num(out, "width", false, page_sizes[i].width);
    json_field_num(out, "height", false, page_sizes[i].height);
    json_field_num(out, "rotation", false, page_sizes[i].rotation);
    out += '}';
  }
  out += "],\"attachments\":[";
  for (size_t i = 0; i < attachments.size(); ++i) {
    if (i) out += ',';
    json_string(out, attachments[i]);
  }
  out += "],\"metadata\":{";
  json_field_text(out, "title", true, metadata.title);
  json_field_text(out, "author", false, metadata.author);
  json_field_text(out, "subject", false, metadata.subject);
  json_field_text(out, "keywords", false, metadata.keywords);
  json_field_text(out, "creator", false, metadata.creator);
  json_field_text(out, "producer", false, metadata.producer);
  json_field_text(out, "creationDate", false, metadata.creation_date);
  json_field_text(out, "modificationDate", false, metadata.modification_date);
  out += "}}";
  return out;
}

}  // namespace pdfcore::tools::pdf_info

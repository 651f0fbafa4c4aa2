/*
 * Embeds files in a PDF as document-level attachments and saves the result. Each input gets a
 * cleaned name that is free in the document, then a stream object, then a file specification
 * referring to that stream. The new entries join those already in the document in one flat name
 * tree, which the catalog's /Names is made to point at. The set of taken names links these steps:
 * it is filled from the document first and grows with each file added. New objects are built as
 * templates, whose reference slots hold object keys until the file is written.
 */
#include <fmt/format.h>
#include <libdeflate.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <qpdf/Buffer.hh>
#include <set>

#include "error.h"
#include "pdfutil/edit.h"
#include "pdfutil/text.h"
#include "tools/attachment_files.h"
#include "tools/pdf_info.h"

namespace pdfcore::tools::add_attachments {

using error::PdfCoreError;
using pdfutil::ObjectKey;
using pdfutil::Template;

namespace {

constexpr const char* kDefaultName = "adjunto";

// The cast to unsigned char matters: tolower is undefined for negative values, which bytes above
// 0x7F can be as plain char.
std::string lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

std::string mime_type_for(const std::string& name) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {"pdf", "application/pdf"},
      {"txt", "text/plain"},
      {"csv", "text/csv"},
      {"htm", "text/html"},
      {"html", "text/html"},
      {"xml", "application/xml"},
      {"json", "application/json"},
      {"md", "text/markdown"},
      {"rtf", "application/rtf"},
      {"png", "image/png"},
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"gif", "image/gif"},
      {"webp", "image/webp"},
      {"svg", "image/svg+xml"},
      {"tif", "image/tiff"},
      {"tiff", "image/tiff"},
      {"bmp", "image/bmp"},
      {"zip", "application/zip"},
      {"gz", "application/gzip"},
      {"7z", "application/x-7z-compressed"},
      {"doc", "application/msword"},
      {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
      {"xls", "application/vnd.ms-excel"},
      {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
      {"ppt", "application/vnd.ms-powerpoint"},
      {"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
      {"odt", "application/vnd.oasis.opendocument.text"},
      {"ods", "application/vnd.oasis.opendocument.spreadsheet"},
      {"odp", "application/vnd.oasis.opendocument.presentation"},
      {"mp3", "audio/mpeg"},
      {"wav", "audio/wav"},
      {"mp4", "video/mp4"},
      {"eml", "message/rfc822"},
  };
  size_t dot = name.rfind('.');
  // A leading dot starts no extension, so ".pdf" gets the general type, while "a.tar.gz" is looked
  // up as "gz".
  if (dot != std::string::npos && dot > 0) {
    std::string extension = lower(name.substr(dot + 1));
    for (auto& [known, type] : kTypes)
      if (extension == known) return type;
  }
  return "application/octet-stream";
}

// Invisible marks, embeddings, overrides and isolates that change the order in which the text
// around them is displayed.
bool is_bidi_control(uint32_t code) {
  return code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

// The last path component, without control characters and outer white space.
std::string cleaned_name(const std::string& name) {
  // Both separators count on every platform: "C:\docs\a.pdf" gives "a.pdf". A name ending in a
  // separator leaves nothing and ends up as the default name.
  std::string base =
      name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
  std::string out;
  for (size_t at = 0; at < base.size();) {
    auto lead = static_cast<unsigned char>(base[at]);
    size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A sequence cut off at the end of the name is shortened to the bytes present, so the decoding
    // below can't read past the end.
    n = std::min(n, base.size() - at);
    uint32_t code = lead;
    // Only three-byte sequences need decoding, as every bidi control lies between U+200E and
    // U+2069. E2 80 AE gives 0x2000 | 0 | 0x2E = U+202E, which is dropped.
    if (n == 3) {
      code = (lead & 0x0F) << 12 | (static_cast<unsigned char>(base[at + 1]) & 0x3F) << 6 |
             (static_cast<unsigned char>(base[at + 2]) & 0x3F);
    }
    if (!(n == 1 && (lead < 0x20 || lead == 0x7F)) && !(n == 3 && is_bidi_control(code)))
      out.append(base, at, n);
    at += n;
  }
  auto space = [](char ch) { return ch == ' ' || ch == '\t'; };
  while (!out.empty() && space(out.back())) out.pop_back();
  size_t start = 0;
  while (start < out.size() && space(out[start])) ++start;
  out.erase(0, start);
  return out.empty() ? kDefaultName : out;
}

// "name (2).ext", "name (3).ext"... for the first that is not taken.
std::string free_name(const std::string& name, const std::set<std::string>& taken) {
  if (!taken.count(name)) return name;
  size_t dot = name.rfind('.');
  // Without an extension the number goes at the end: "a.pdf" becomes "a (2).pdf", but ".env"
  // becomes ".env (2)".
  if (dot == 0 || dot == std::string::npos) dot = name.size();
  for (size_t n = 2;; ++n) {
    std::string candidate = name.substr(0, dot) + fmt::format(" ({})", n) + name.substr(dot);
    if (!taken.count(candidate)) return candidate;
  }
}

// Appends the key and leaves a slot where the reference belongs. The slot is an offset into the
// text, so it is taken after the space is added, and later code may only append to the text.
void refer(Template& t, const char* key, ObjectKey target) {
  t.text += key;
  t.text += ' ';
  t.slots.push_back({static_cast<uint32_t>(t.text.size()), target, false});
}

Template embedded_file(const AttachmentInput& file, const std::string& mime_type) {
  Template stream;
  stream.stream = true;
  stream.text = "<</Type/EmbeddedFile/Subtype ";
  // A MIME type contains a slash, which would end a PDF name if pasted in as it is, so it goes
  // through a name object.
  pdfutil::append_value(stream, 0, QPDFObjectHandle::newName("/" + mime_type), false);
  // /Size is the length of the original file, whether or not the data is deflated below.
  stream.text += fmt::format("/Params<</Size {}>>", file.bytes.size());
  std::string packed;
  if (!file.bytes.empty()) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    if (!compressor) throw std::bad_alloc();
    // Sized for the worst case, then cut to the length really written. A result of 0 means failure
    // and leaves `packed` empty, so the file is stored plain.
    packed.resize(libdeflate_zlib_compress_bound(compressor, file.bytes.size()));
    packed.resize(libdeflate_zlib_compress(compressor, file.bytes.data(), file.bytes.size(),
                                           packed.data(), packed.size()));
    libdeflate_free_compressor(compressor);
  }
  // Files that are compressed already are stored as they are.
  bool deflated = !packed.empty() && packed.size() + 16 < file.bytes.size();
  const std::string& data = deflated ? packed : file.bytes;
  if (deflated) stream.text += "/Filter/FlateDecode";
  // Must agree with the dictionary text: the flag tells whether /Filter was written there.
  stream.has_filter = deflated;
  stream.data = std::make_shared<Buffer>(data.size());
  if (!data.empty()) std::memcpy(stream.data->getBuffer(), data.data(), data.size());
  return stream;
}

Template file_specification(const std::string& name, const AttachmentInput& file,
                            ObjectKey stream) {
  Template spec;
  std::string text = pdfutil::text_string(name).unparse();
  spec.text = "<</Type/Filespec/F " + text + "/UF " + text;
  if (file.description) spec.text += "/Desc " + pdfutil::text_string(*file.description).unparse();
  spec.text += "/EF<<";
  // Both keys refer to the same stream, so a reader looking up either one finds the data without
  // it being stored twice.
  refer(spec, "/F", stream);
  refer(spec, "/UF", stream);
  spec.text += ">>>>";
  return spec;
}

// `source` decides which field counts: `value` for 0, `spec` for 1. The key holds the raw bytes of
// the PDF string, not decoded text.
struct TreeEntry {
  std::string key;
  uint32_t source;  // 0: a value of the document; 1: a new file specification
  QPDFObjectHandle value;
  ObjectKey spec;
};

// One node holding every entry, sorted by key as name trees must be.
Template flat_tree(std::vector<TreeEntry> entries) {
  // Compares raw bytes, the order in which readers search a name tree. Being stable, it keeps
  // entries with equal keys in the order they were collected, the document's own before new ones.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TreeEntry& a, const TreeEntry& b) { return a.key < b.key; });
  Template tree;
  tree.text = "<</Names[";
  for (auto& entry : entries) {
    tree.text += QPDFObjectHandle::newString(entry.key).unparse();
    tree.text += ' ';
    if (entry.source == 0) {
      pdfutil::append_value(tree, 0, entry.value, false);
    } else {
      tree.slots.push_back({static_cast<uint32_t>(tree.text.size()), entry.spec, false});
    }
    tree.text += ' ';
  }
  tree.text += "]>>";
  return tree;
}

// A copy of a direct dictionary with `key` referring to `target`.
Template with_entry(QPDFObjectHandle dict, const std::string& key, ObjectKey target) {
  Template t;
  t.text = "<<";
  // Anything but a dictionary, such as the null passed when the catalog has no /Names, gives a
  // dictionary with just the new entry.
  if (dict.isDictionary()) {
    for (auto& [name, item] : dict.ditems()) {
      // The old value of `key` is skipped because the new one is added at the end and a dictionary
      // must not repeat a key. A null value means the same as no entry.
      if (name == key || (!item.isIndirect() && item.isNull())) continue;
      pdfutil::append_value(t, 0, QPDFObjectHandle::newName(name), false);
      t.text += ' ';
      pdfutil::append_value(t, 0, item, false);
    }
  }
  refer(t, key.c_str(), target);
  t.text += ">>";
  return t;
}

}  // namespace

// Checks count and total size before parsing the document. `files` is taken by value because its
// contents are released one by one as they are embedded.
AddAttachmentsResult add_attachments(std::string_view input, std::vector<AttachmentInput> files,
                                     uint64_t max_total_bytes, size_t max_count) {
  if (files.empty()) throw PdfCoreError::invalid_argument("no hay ningún archivo que adjuntar");
  if (files.size() > max_count)
    throw PdfCoreError::invalid_argument(
        fmt::format("como mucho {} adjuntos por pasada (llegaron {})", max_count, files.size()));
  uint64_t total = 0;
  for (auto& file : files) total += file.bytes.size();
  if (total > max_total_bytes)
    throw PdfCoreError::invalid_argument(
        fmt::format("los adjuntos suman {}, por encima del límite de {}", total, max_total_bytes));

  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw PdfCoreError::encrypted_input();
  AddAttachmentsResult result;
  pdfutil::DocumentEdit edit({document.get()});
  try {
    QPDFObjectHandle catalog = document->getRoot();
    if (!catalog.isIndirect() || !catalog.isDictionary())
      throw PdfCoreError::parse("el catálogo (/Root) no es un diccionario");
    EmbeddedFiles existing = embedded_files(*document);
    // Rewriting a tree read only in part would drop the rest.
    if (!existing.complete)
      throw PdfCoreError::limit_exceeded(fmt::format(
          "el árbol de adjuntos pasa de {} entradas o {} niveles: no se puede reescribir entero",
          kTreeEntries, kTreeDepth));
    std::set<std::string> taken;
    std::vector<TreeEntry> entries;
    for (auto& [key, value] : existing.entries) {
      // Keys are decoded to text here to be comparable with cleaned names. An undecodable key adds
      // an empty string, which blocks nothing since a cleaned name is never empty.
      taken.insert(pdfutil::text_of(QPDFObjectHandle::newString(key)).value_or(""));
      entries.push_back({key, 0, value, {}});
    }
    for (auto& found : existing.attachments) {
      taken.insert(found.info.name);
      result.kept.push_back(found.info.name);
    }
    // Attachments held by page annotations reserve their names and are reported as kept, but get
    // no tree entry: they stay on their pages.
    for (auto& found : annotation_attachments(pdfutil::collect_pages(*document))) {
      taken.insert(found.info.name);
      result.kept.push_back(found.info.name);
    }

    for (auto& file : files) {
      std::string name = free_name(cleaned_name(file.name), taken);
      // Reserved at once, so two inputs called "a.pdf" become "a.pdf" and "a (2).pdf".
      taken.insert(name);
      std::string mime_type = file.mime_type ? *file.mime_type : mime_type_for(name);
      ObjectKey stream = edit.add(embedded_file(file, mime_type));
      ObjectKey spec = edit.add(file_specification(name, file, stream));
      // The key is the encoded string, the same form as the existing keys it is sorted with.
      entries.push_back({pdfutil::text_string(name).getStringValue(), 1, {}, spec});
      result.attached.push_back(name);
      result.added_bytes += file.bytes.size();
      // Frees the input's memory now that the stream has its own copy; the size had to be read
      // before this.
      std::string().swap(file.bytes);
    }

    ObjectKey tree = edit.add(flat_tree(std::move(entries)));
    auto names = pdfutil::resolve(catalog.getKey("/Names"));
    // An indirect /Names is changed in place. A direct or absent one is replaced by a new object
    // that carries over its other entries, such as /Dests.
    if (names && names->isDictionary() && names->isIndirect()) {
      edit.set_entry(*names, "/EmbeddedFiles", tree);
    } else {
      QPDFObjectHandle old = names ? *names : QPDFObjectHandle::newNull();
      edit.set_entry(catalog, "/Names", edit.add(with_entry(old, "/EmbeddedFiles", tree)));
    }
  } catch (const PdfCoreError&) {
    // Passed on unchanged, keeping its own kind of error; other standard exceptions are converted
    // below.
    throw;
  } catch (const std::exception& failure) {
    throw PdfCoreError::from(failure);
  }
  result.bytes = edit.save();
  return result;
}

std::string AddAttachmentsResult::to_json() const {
  std::string out = "{\"attached\":[";
  for (size_t i = 0; i < attached.size(); ++i) {
    if (i) out += ',';
    pdf_info::json_string(out, attached[i]);
  }
  out += "],\"kept\":[";
  for (size_t i = 0; i < kept.size(); ++i) {
    if (i) out += ',';
    pdf_info::json_string(out, kept[i]);
  }
  out += "]";
  // A double holds whole numbers exactly up to 2^53.
  pdf_info::json_field_num(out, "addedBytes", false, static_cast<double>(added_bytes));
  return out + "}";
}

}  // namespace pdfcore::tools::add_attachments

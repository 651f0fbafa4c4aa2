/*
 * Finds a loaded document's attachments in two places: the catalog's /EmbeddedFiles name tree and
 * the FileAttachment annotations on its pages. Both searches pass the stored file specification
 * through one reader, which takes name, description, size and type from dictionaries without
 * decoding the file itself. The results keep handles as stored next to what was read from them, so
 * a caller still sees whether an entry was a reference. Absent or mistyped parts leave a detail
 * unset or a result empty.
 */
#include "tools/attachment_files.h"

#include "pdfutil/content.h"
#include "pdfutil/text.h"

namespace pdfcore::tools::add_attachments {

namespace {

std::optional<QPDFObjectHandle> dictionary(QPDFObjectHandle object) {
  auto resolved = pdfutil::resolve(object);
  if (resolved && resolved->isDictionary()) return resolved;
  return std::nullopt;
}

Attachment describe(QPDFObjectHandle filespec, const std::string& fallback_name) {
  Attachment info;
  auto resolved = pdfutil::resolve(filespec);
  // A file specification may be a bare string, which is then the name; nothing else can be known
  // about such a file.
  if (resolved && resolved->isString()) {
    info.name = pdfutil::text_of(*resolved).value_or(fallback_name);
    return info;
  }
  if (!resolved || !resolved->isDictionary()) {
    info.name = fallback_name;
    return info;
  }
  QPDFObjectHandle spec = *resolved;
  auto name = pdfutil::text_of(spec.getKey("/UF"));
  // An empty /UF counts as absent, so /F is tried next and the fallback name last.
  if (!name || name->empty()) name = pdfutil::text_of(spec.getKey("/F"));
  info.name = name && !name->empty() ? *name : fallback_name;
  info.description = pdfutil::text_of(spec.getKey("/Desc"));
  QPDFObjectHandle stream = embedded_stream(spec);
  if (stream.isInitialized()) {
    QPDFObjectHandle dict = stream.getDict();
    QPDFObjectHandle size = dict.getKey("/Params").isDictionary()
                                ? dict.getKey("/Params").getKey("/Size")
                                : QPDFObjectHandle::newNull();
    QPDFObjectHandle filter = dict.getKey("/Filter");
    // /Length counts the stored bytes, which equal the file's size only when no filter encodes
    // them. An empty filter array is the same as none.
    bool unfiltered = filter.isNull() || (filter.isArray() && filter.getArrayNItems() == 0);
    // The size is the declared one, not a measured one. A negative number is passed over, as the
    // cast would turn it into a huge unsigned value.
    if (size.isInteger() && size.getIntValue() >= 0) {
      info.size = static_cast<uint64_t>(size.getIntValue());
    } else if (unfiltered && dict.getKey("/Length").isInteger() &&
               dict.getKey("/Length").getIntValue() >= 0) {
      info.size = static_cast<uint64_t>(dict.getKey("/Length").getIntValue());
    }
    QPDFObjectHandle subtype = dict.getKey("/Subtype");
    // The name includes its slash, so a length of 1 is an empty name and gives no type.
    if (subtype.isName() && subtype.getName().size() > 1)
      info.mime_type = pdfutil::repaired_utf8(subtype.getName().substr(1));
  }
  return info;
}

}  // namespace

QPDFObjectHandle embedded_stream(QPDFObjectHandle filespec) {
  auto spec = dictionary(filespec);
  if (!spec) return {};
  auto files = dictionary(spec->getKey("/EF"));
  if (!files) return {};
  for (const char* key : {"/UF", "/F"}) {
    auto stream = pdfutil::resolve(files->getKey(key));
    if (stream && stream->isStream()) return *stream;
  }
  return {};
}

EmbeddedFiles embedded_files(QPDF& document, size_t max_entries) {
  EmbeddedFiles files;
  auto names = dictionary(document.getRoot().getKey("/Names"));
  if (!names) return files;
  QPDFObjectHandle root = names->getKey("/EmbeddedFiles");
  // Without a tree, root stays uninitialised and complete stays true.
  if (!pdfutil::resolve(root)) return files;
  files.root = root;
  auto tree = pdfutil::walk_name_tree(root, kTreeDepth, max_entries);
  // The walk says nothing of what it left out: one that may go a level deeper and one entry
  // further finds more when it was cut short.
  auto probe = pdfutil::walk_name_tree(root, kTreeDepth + 1, max_entries + 1);
  // For example, with a limit of 10 and a tree of 12 entries the walks give 10 and 11, so the
  // result is marked incomplete.
  files.complete = probe.entries.size() == tree.entries.size();
  for (auto& [key, value] : tree.entries) {
    files.entries.emplace_back(key, value);
    FoundAttachment found;
    std::string key_text =
        pdfutil::text_of(QPDFObjectHandle::newString(key)).value_or(std::string());
    found.info = describe(value, key_text);
    found.info.source = Source::Names;
    found.filespec = value;
    found.key = key;
    files.attachments.push_back(std::move(found));
  }
  return files;
}

std::vector<FoundAttachment> annotation_attachments(const pdfutil::PageMap& pages) {
  std::vector<FoundAttachment> found;
  for (size_t i = 0; i < pages.size(); ++i) {
    auto entries = pdfutil::annots_entries(pages[i]);
    // The index also counts entries that are skipped below, so that it remains the place in
    // /Annots.
    for (size_t index = 0; index < entries.size(); ++index) {
      QPDFObjectHandle entry = entries[index];
      auto annotation = dictionary(entry);
      if (!annotation || !annotation->getKey("/Subtype").isNameAndEquals("/FileAttachment"))
        continue;
      FoundAttachment attachment;
      attachment.info = describe(annotation->getKey("/FS"), "");
      if (!attachment.info.description)
        attachment.info.description = pdfutil::text_of(annotation->getKey("/Contents"));
      attachment.info.source = Source::Annotation;
      attachment.info.page = static_cast<uint32_t>(i + 1);
      attachment.filespec = annotation->getKey("/FS");
      attachment.annotation = entry;
      attachment.annotation_index = index;
      found.push_back(std::move(attachment));
    }
  }
  return found;
}

}  // namespace pdfcore::tools::add_attachments

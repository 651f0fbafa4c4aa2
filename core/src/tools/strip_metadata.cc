/*
 * Removes chosen descriptive data from a PDF held in memory and returns the saved result.
 * strip_metadata() loads the input, refuses encrypted files, then runs up to three passes that
 * edit the one loaded document in place: the information dictionary, annotation authors on
 * request, and a walk of the object graph for XMP and JPEG metadata. The save has to come last, as
 * it turns those edits into bytes.
 */
#include <unordered_set>

#include "error.h"
#include "jpeg.h"
#include "pdfutil/content.h"
#include "pdfutil/objgen.h"
#include "pdfutil/writer.h"
#include "tools/inspection.h"

namespace pdfcore::tools::pdf_info {

using error::PdfCoreError;

namespace {

// Serves both as the default selection and as the test for dropping /Info whole, so a new /Info
// field belongs here as well as in info_keys(). Annotation authors are stored outside /Info.
constexpr MetadataField kInformationFields[] = {MetadataField::Title,   MetadataField::Author,
                                                MetadataField::Subject, MetadataField::Keywords,
                                                MetadataField::Creator, MetadataField::Producer,
                                                MetadataField::Dates};

std::vector<const char*> info_keys(MetadataField field) {
  switch (field) {
    case MetadataField::Title:
      return {"/Title"};
    case MetadataField::Author:
      return {"/Author"};
    case MetadataField::Subject:
      return {"/Subject"};
    case MetadataField::Keywords:
      return {"/Keywords"};
    case MetadataField::Creator:
      return {"/Creator"};
    case MetadataField::Producer:
      return {"/Producer"};
    case MetadataField::Dates:
      return {"/CreationDate", "/ModDate"};
    case MetadataField::AnnotationAuthors:
      return {};
  }
  return {};
}

// Naming all seven fields, in whatever order, drops /Info itself, custom keys included. A smaller
// choice edits the dictionary: Title and Dates remove /Title, /CreationDate and /ModDate, and
// custom keys stay.
void strip_information(QPDF& document, const std::vector<MetadataField>& fields) {
  QPDFObjectHandle trailer = document.getTrailer();
  bool all = true;
  for (MetadataField wanted : kInformationFields)
    all = all && std::find(fields.begin(), fields.end(), wanted) != fields.end();
  if (all) {
    trailer.removeKey("/Info");
    return;
  }
  QPDFObjectHandle info = trailer.getKey("/Info");
  if (!info.isDictionary()) return;
  for (MetadataField field : fields)
    for (const char* key : info_keys(field)) info.removeKey(key);
}

void strip_annotation_authors(QPDF& document) {
  for (auto& page : pdfutil::collect_pages(document)) {
    for (auto& entry : pdfutil::annots_entries(page)) {
      auto annotation = pdfutil::resolve(entry);
      if (!annotation || !annotation->isDictionary()) continue;
      // On a form field /T is the field's name, not an author, so removing it would damage the
      // form.
      if (annotation->getKey("/Subtype").isNameAndEquals("/Widget") || annotation->hasKey("/FT"))
        continue;
      QPDFObjectHandle popup = annotation->getKey("/Popup");
      // Handles share the object they point to, so removing keys through these copies edits the
      // document. A missing popup is null and skipped.
      for (QPDFObjectHandle holder : {*annotation, popup}) {
        if (!holder.isDictionary()) continue;
        for (const char* key : {"/T", "/M", "/CreationDate"}) holder.removeKey(key);
      }
    }
  }
}

// True when the raw bytes are themselves a JPEG: /DCTDecode or [/DCTDecode] passes, [/FlateDecode
// /DCTDecode] does not, its raw bytes being deflated.
bool only_dct(QPDFObjectHandle dict) {
  QPDFObjectHandle filter = dict.getKey("/Filter");
  if (filter.isArray() && filter.getArrayNItems() == 1) filter = filter.getArrayItem(0);
  return filter.isNameAndEquals("/DCTDecode");
}

void strip_jpeg_metadata(QPDFObjectHandle stream) {
  QPDFObjectHandle dict = stream.getDict();
  auto data = stream.getRawStreamData();
  auto stripped = jpeg::strip_metadata(
      std::string_view(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
  // The same filter and parameters go back with the new bytes, which are still JPEG-encoded.
  // Without a result the stream stays as it was.
  if (stripped)
    stream.replaceStreamData(*stripped, dict.getKey("/Filter"), dict.getKey("/DecodeParms"));
}

// Every object the trailer reaches, once: what the writer will write.
void strip_xmp_everywhere(QPDF& document) {
  // Pages and their tree point at each other through /Parent and /Kids, so the walk would not end
  // without this set.
  std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash> seen;
  std::vector<QPDFObjectHandle> pending{document.getTrailer()};
  while (!pending.empty()) {
    QPDFObjectHandle object = pending.back();
    pending.pop_back();
    if (object.isIndirect() && !seen.insert(object.getObjGen()).second) continue;
    if (object.isArray()) {
      for (auto& item : object.aitems()) pending.push_back(item);
      continue;
    }
    if (!object.isDictionary() && !object.isStream()) continue;
    QPDFObjectHandle dict = object.isStream() ? object.getDict() : object;
    // Removed before the children are queued, so the walk does not enter what was just unlinked.
    for (const char* key : {"/Metadata", "/PieceInfo", "/LastModified"}) dict.removeKey(key);
    if (object.isStream() && only_dct(dict)) strip_jpeg_metadata(object);
    for (auto& [key, item] : dict.ditems()) pending.push_back(item);
  }
}

}  // namespace

// Matching is exact and case-sensitive: "dates" gives Dates, "Dates" gives nothing.
std::optional<MetadataField> parse_metadata_field(std::string_view token) {
  static constexpr std::pair<std::string_view, MetadataField> kTokens[] = {
      {"title", MetadataField::Title},     {"author", MetadataField::Author},
      {"subject", MetadataField::Subject}, {"keywords", MetadataField::Keywords},
      {"creator", MetadataField::Creator}, {"producer", MetadataField::Producer},
      {"dates", MetadataField::Dates},     {"annotation-authors", MetadataField::AnnotationAuthors},
  };
  for (auto& [text, field] : kTokens)
    if (token == text) return field;
  return std::nullopt;
}

Bytes strip_metadata(std::string_view input,
                     const std::optional<std::vector<MetadataField>>& fields, bool strip_xmp) {
  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw PdfCoreError::encrypted_input();
  pdfutil::collect_pages(*document);  // refuses a page the reader lost, which the save would drop
  // Without `fields`, annotation authors stay; a list that is present but empty removes no field.
  const std::vector<MetadataField> chosen =
      fields ? *fields
             : std::vector<MetadataField>(std::begin(kInformationFields),
                                          std::end(kInformationFields));
  try {
    strip_information(*document, chosen);
    if (std::find(chosen.begin(), chosen.end(), MetadataField::AnnotationAuthors) != chosen.end())
      strip_annotation_authors(*document);
    if (strip_xmp) strip_xmp_everywhere(*document);
  } catch (const PdfCoreError&) {
    // Keeps the kind of an error already in the tools' own type; other exceptions are converted
    // below.
    throw;
  } catch (const std::exception& failure) {
    throw PdfCoreError::from(failure);
  }
  // The writer writes only what is still reachable, so nothing removed stays in the file.
  return pdfutil::standard_save(*document);
}

}  // namespace pdfcore::tools::pdf_info

// Writing a file read as text, and what tools take from its objects' text.
#include <algorithm>

#include "error.h"
#include "pdfutil/raw_file.h"
#include "pdfutil/raw_syntax.h"

namespace pdfcore::pdfutil {

using error::PdfCoreError;
using namespace raw;

Bytes raw_write(Writer& writer, const RawFile& file, ObjectKey root, const std::string& version) {
  std::optional<ObjectKey> info;
  if (auto indirect = file.info()) {
    if (auto text = file.text(*indirect); text && direct_dictionary(*text))
      info = {file.source(), *indirect};
  } else if (auto direct = file.direct_info()) {
    if (auto made = file.make(*direct)) info = writer.add_synthetic(std::move(*made));
  }
  try {
    return writer.write(root, info, file.first_id(), version);
  } catch (const PdfCoreError&) {
    throw;  // a decoding limit met by an object read on demand
  } catch (const std::exception& failure) {
    throw PdfCoreError::write(failure.what());
  }
}

Bytes raw_save(const RawFile& file, std::vector<std::pair<QPDFObjGen, Template>> changed,
               const Encryption* encryption, const std::string* version) {
  Writer writer({&file});
  writer.encrypt(encryption);
  for (auto& [og, object] : changed)
    writer.replace({0, og}, std::make_shared<const Template>(std::move(object)));
  return raw_write(writer, file, {0, *file.root()},
                   version ? *version : save_version(file.version()));
}

void append_template(Template& into, const Template& piece) {
  auto at = static_cast<uint32_t>(into.text.size());
  for (auto slot : piece.slots) {
    slot.at += at;
    into.slots.push_back(slot);
  }
  into.text += piece.text;
}

bool raw_type_among(const RawFile& file, QPDFObjGen og,
                    std::initializer_list<std::string_view> types) {
  auto text = file.text(og);
  if (!text || !direct_dictionary(*text)) return false;
  // Without a #xx escape, a type of these is written out in the text, and a /Type given by
  // reference (or after a comment) has no name right after the key: any such object is read in
  // full, most others need not be.
  bool plain = text->find('#') == std::string_view::npos;
  for (size_t at = text->find("/Type"); plain && at != std::string_view::npos;
       at = text->find("/Type", at + 1)) {
    size_t value = at + 5;
    while (value < text->size() && kClasses[static_cast<unsigned char>((*text)[value])] == kSpace)
      ++value;
    plain = value < text->size() && (*text)[value] == '/';
  }
  if (plain && std::none_of(types.begin(), types.end(), [&](std::string_view type) {
        return text->find(type) != std::string_view::npos;
      }))
    return false;
  std::string type = raw_type(file, og);
  return std::find(types.begin(), types.end(), type) != types.end();
}

std::string raw_type(const RawFile& file, QPDFObjGen og) {
  auto text = file.text(og);
  if (!text || !direct_dictionary(*text)) return "";
  // The key written plainly or with a #xx escape in it.
  if (text->find("/Type") == std::string_view::npos && text->find('#') == std::string_view::npos)
    return "";
  // Most dictionaries say their type early; reading every entry of each is not needed to
  // find it.
  auto entries = raw_entries(*text);
  if (!entries) return "";
  auto type = entry_value(*entries, "/Type");
  if (!type) return "";
  if (auto reference = raw_reference(*type)) {
    auto target = file.text(*reference);
    return target ? raw_name(*target).value_or("") : "";
  }
  return raw_name(*type).value_or("");
}

}  // namespace pdfcore::pdfutil

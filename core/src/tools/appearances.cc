#include "tools/appearances.h"

#include <algorithm>
#include <string>

#include "error.h"
#include "pdfutil/edit.h"
#include "pdfutil/numbers.h"
#include "tessary/note_icon.h"
#include "tools/annotations.h"

namespace pdfcore::tools::appearances {

using error::PdfCoreError;
using pdfutil::ObjectKey;
using pdfutil::Template;

namespace {

std::string num(double value) { return pdfutil::format_real(static_cast<float>(value)); }

double number_of(QPDFObjectHandle value, double fallback) {
  return value.isNumber() ? value.getNumericValue() : fallback;
}

bool needs_appearance(QPDFObjectHandle annotation) {
  const std::string subtype = annotations::subtype_of(annotation);
  if (subtype != "Ink" && subtype != "Text") return false;
  if (annotations::is_hidden(annotation)) return false;
  QPDFObjectHandle normal = annotation.getKey("/AP").getKeyIfDict("/N");
  // A dictionary of states is an appearance too: the state picks one of its streams.
  return !normal.isStream() && !normal.isDictionary();
}

// The colour operator for /C (gray, RGB or CMYK); empty without a colour.
std::string colour(QPDFObjectHandle c, bool stroke) {
  if (!c.isArray()) return {};
  std::vector<double> parts;
  for (auto& item : c.aitems()) parts.push_back(number_of(item, 0));
  std::string out;
  for (double part : parts) out += num(std::clamp(part, 0.0, 1.0)) + ' ';
  switch (parts.size()) {
    case 1:
      return out + (stroke ? "G" : "g");
    case 3:
      return out + (stroke ? "RG" : "rg");
    case 4:
      return out + (stroke ? "K" : "k");
    default:
      return {};
  }
}

double line_width(QPDFObjectHandle annotation) {
  QPDFObjectHandle style = annotation.getKey("/BS");
  if (style.isDictionary() && style.hasKey("/W")) return number_of(style.getKey("/W"), 1);
  QPDFObjectHandle border = annotation.getKey("/Border");
  if (border.isArray() && border.getArrayNItems() >= 3) return number_of(border.getArrayItem(2), 1);
  return 1;
}

// The strokes as drawn on screen: round ends and joins; a lone point is a dot.
std::string ink_content(QPDFObjectHandle annotation) {
  const std::string stroke = colour(annotation.getKey("/C"), true);
  QPDFObjectHandle strokes = annotation.getKey("/InkList");
  if (stroke.empty() || !strokes.isArray()) return {};
  std::string out = stroke + ' ' + num(std::max(line_width(annotation), 0.0)) + " w 1 J 1 j\n";
  bool any = false;
  for (auto& path : strokes.aitems()) {
    if (!path.isArray()) continue;
    std::vector<double> xy;
    for (auto& value : path.aitems())
      if (value.isNumber()) xy.push_back(value.getNumericValue());
    if (xy.size() < 2) continue;
    out += num(xy[0]) + ' ' + num(xy[1]) + " m";
    for (size_t i = 2; i + 1 < xy.size(); i += 2)
      out += ' ' + num(xy[i]) + ' ' + num(xy[i + 1]) + " l";
    if (xy.size() < 4) out += ' ' + num(xy[0]) + ' ' + num(xy[1]) + " l";
    out += " S\n";
    any = true;
  }
  return any ? out : std::string();
}

// The icon the note names, in its colour (the usual yellow without one).
std::string note_content(double x, double y, double w, double h, QPDFObjectHandle annotation) {
  std::vector<double> parts;
  if (QPDFObjectHandle c = annotation.getKey("/C"); c.isArray())
    for (auto& item : c.aitems()) parts.push_back(number_of(item, 0));
  QPDFObjectHandle name = annotation.getKey("/Name");
  const std::string icon = name.isName() ? name.getName().substr(1) : std::string();
  return tessary::note_icon::content(icon, {x, y, w, h}, parts);
}

// The form drawn over the annotation's rectangle; nothing when there is nothing to draw.
std::optional<Template> appearance_of(QPDFObjectHandle annotation) {
  QPDFObjectHandle rect = annotation.getKey("/Rect");
  if (!rect.isArray() || rect.getArrayNItems() != 4) return std::nullopt;
  double r[4];
  for (int i = 0; i < 4; ++i) r[i] = number_of(rect.getArrayItem(i), 0);
  const double left = std::min(r[0], r[2]), bottom = std::min(r[1], r[3]);
  const double width = std::abs(r[2] - r[0]), height = std::abs(r[3] - r[1]);
  if (!(width > 0) || !(height > 0)) return std::nullopt;
  const std::string content = annotations::subtype_of(annotation) == "Ink"
                                  ? ink_content(annotation)
                                  : note_content(left, bottom, width, height, annotation);
  if (content.empty()) return std::nullopt;
  Template form;
  form.stream = true;
  // With the rectangle as its box and no matrix, the form's space is the page's. The writer
  // closes the dictionary after the length it adds.
  form.text = "<</Type/XObject/Subtype/Form/BBox[" + num(left) + ' ' + num(bottom) + ' ' +
              num(left + width) + ' ' + num(bottom + height) + "]/Resources<<>>";
  form.data = std::make_shared<Buffer>(content.size());
  std::memcpy(form.data->getBuffer(), content.data(), content.size());
  return form;
}

}  // namespace

Bytes draw_missing(std::string_view input) {
  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw PdfCoreError::encrypted_input();
  auto pages = annotations::unique_pages(pdfutil::get_pages_or_err(*document));
  pdfutil::DocumentEdit edit({document.get()});
  bool drawn = false;
  annotations::Walk walk;
  for (auto& page : pages) {
    walk.page(page, [&](const annotations::Entry& entry) {
      // A direct dictionary has no place of its own to be written anew in.
      if (!entry.first_sighting || !entry.stored.isIndirect()) return;
      if (!needs_appearance(entry.annotation)) return;
      std::optional<Template> form = appearance_of(entry.annotation);
      if (!form) return;
      const ObjectKey stream = edit.add(std::move(*form));
      Template dictionary;
      dictionary.text = "<</N ";
      dictionary.slots.push_back({static_cast<uint32_t>(dictionary.text.size()), stream, false});
      dictionary.text += ">>";
      edit.set_entry(entry.annotation, "/AP", edit.add(std::move(dictionary)));
      drawn = true;
    });
  }
  if (!drawn) return Bytes(input);
  return edit.save();
}

}  // namespace pdfcore::tools::appearances

#include "pdfutil/forms.h"

#include <unordered_set>

#include "pdfutil/objgen.h"
#include "pdfutil/text.h"

namespace pdfcore::pdfutil {

namespace {

constexpr int kFieldDepth = 32;

struct FieldWalk {
  std::unordered_set<QPDFObjGen, ObjGenHash> walked;
  std::vector<FormField> fields;

  void walk(QPDFObjectHandle field, int depth, const std::string& parent_name,
            const std::string& parent_type) {
    if (depth > kFieldDepth || !field.isIndirect() || !field.isDictionary()) return;
    if (!walked.insert(field.getObjGen()).second) return;
    std::string name = parent_name;
    if (auto partial = text_of(field.getKey("/T"))) {
      if (!name.empty()) name += '.';
      name += *partial;
    }
    std::string type = field.getKey("/FT").isName() ? field.getKey("/FT").getName() : parent_type;
    QPDFObjectHandle kids = field.getKey("/Kids");
    std::vector<QPDFObjectHandle> children, widgets;
    if (kids.isArray()) {
      for (auto& kid : kids.aitems()) {
        if (!kid.isDictionary()) continue;
        (kid.hasKey("/T") ? children : widgets).push_back(kid);
      }
    }
    if (!children.empty()) {
      for (auto& child : children) walk(child, depth + 1, name, type);
      return;
    }
    if (widgets.empty() && field.getKey("/Subtype").isNameAndEquals("/Widget")) widgets = {field};
    fields.push_back({name, field, type, std::move(widgets)});
  }
};

}  // namespace

std::vector<FormField> terminal_fields(QPDF& document) {
  FieldWalk walk;
  QPDFObjectHandle form = document.getRoot().getKey("/AcroForm");
  if (!form.isDictionary()) return {};
  QPDFObjectHandle fields = form.getKey("/Fields");
  if (!fields.isArray()) return {};
  for (auto& field : fields.aitems()) walk.walk(field, 0, "", "");
  return std::move(walk.fields);
}

}  // namespace pdfcore::pdfutil

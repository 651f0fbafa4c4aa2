#include "tools/overlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "error.h"
#include "form_xobject.h"
#include "pdfutil/content.h"
#include "pdfutil/document.h"
#include "pdfutil/numbers.h"
#include "pdfutil/writer.h"
#include "tools/pdf_info.h"

namespace pdfcore::tools::overlay {

using error::PdfCoreError;
using form_xobject::EmbeddedForm;
using form_xobject::Placement;

namespace {

void check_opacity(float opacity) {
  if (!std::isfinite(opacity) || opacity < 0 || opacity > 1)
    throw PdfCoreError::invalid_argument(fmt::format(
        "la opacidad tiene que estar entre 0 y 1 (llegó {})", pdfutil::format_real(opacity)));
}

// Makes the translucent drawing of each form composite as one group.
void add_transparency_groups(QPDF& document, const std::vector<EmbeddedForm>& forms) {
  for (const EmbeddedForm& form : forms) {
    QPDFObjectHandle object = document.getObject(form.id);
    if (!object.isStream())
      throw PdfCoreError::write(fmt::format("el overlay incrustado no es un stream: {}",
                                            pdfutil::describe_mismatch(object, "Stream")));
    QPDFObjectHandle dict = object.getDict();
    if (dict.hasKey("/Group")) continue;
    QPDFObjectHandle group = QPDFObjectHandle::newDictionary();
    group.replaceKey("/S", QPDFObjectHandle::newName("/Transparency"));
    group.replaceKey("/CS", QPDFObjectHandle::newName("/DeviceRGB"));
    dict.replaceKey("/Group", group);
  }
}

QPDFObjectHandle new_alpha_state(QPDF& document, float opacity) {
  QPDFObjectHandle state = QPDFObjectHandle::newDictionary();
  state.replaceKey("/Type", QPDFObjectHandle::newName("/ExtGState"));
  state.replaceKey("/ca", pdfutil::real_operand(opacity));
  state.replaceKey("/CA", pdfutil::real_operand(opacity));
  return document.makeIndirectObject(state);
}

Placement placement_on(QPDFObjectHandle page, const EmbeddedForm& form,
                       const OverlayOptions& options) {
  const pdfutil::Box box = form_xobject::page_geometry(page).visible_box;
  const float llx = box[0], lly = box[1], width = box[2] - box[0], height = box[3] - box[1];
  float scale = 1;
  if (options.scale_to_fit && (form.width > width || form.height > height))
    scale = std::min(width / form.width, height / form.height);
  const float placed_width = form.width * scale, placed_height = form.height * scale;
  const float left = llx, right = llx + width - placed_width;
  const float bottom = lly, top = lly + height - placed_height;
  switch (options.position) {
    case OverlayPosition::TopLeft:
      return {left, top, scale, scale};
    case OverlayPosition::TopRight:
      return {right, top, scale, scale};
    case OverlayPosition::BottomLeft:
      return {left, bottom, scale, scale};
    case OverlayPosition::BottomRight:
      return {right, bottom, scale, scale};
    case OverlayPosition::Center:
      break;
  }
  return {llx + (width - placed_width) * 0.5f, lly + (height - placed_height) * 0.5f, scale, scale};
}

// `into`[key] extended by `more`'s items, carried into `base`.
void append_items(QPDF& base, QPDFObjectHandle into, const char* key, QPDFObjectHandle more) {
  if (!more.isArray()) return;
  QPDFObjectHandle list = QPDFObjectHandle::newArray();
  if (QPDFObjectHandle current = into.getKey(key); current.isArray())
    for (auto& item : current.aitems()) list.appendItem(item);
  for (auto& item : more.aitems()) list.appendItem(form_xobject::carried(base, item));
  into.replaceKey(key, list);
}

// The overlay's optional-content groups and their states, so that what it hides (a draft or
// print-only layer) stays hidden on the pages it is drawn on.
void carry_optional_content(QPDF& base, QPDF& layer) {
  QPDFObjectHandle theirs = layer.getRoot().getKey("/OCProperties");
  if (!theirs.isDictionary()) return;
  QPDFObjectHandle catalog = base.getRoot();
  QPDFObjectHandle ours = catalog.getKey("/OCProperties");
  if (!ours.isDictionary()) {
    catalog.replaceKey("/OCProperties", form_xobject::carried(base, theirs));
    return;
  }
  QPDFObjectHandle groups = theirs.getKey("/OCGs");
  QPDFObjectHandle their_config = theirs.getKey("/D");
  if (!groups.isArray()) return;
  if (!their_config.isDictionary()) their_config = QPDFObjectHandle::newDictionary();

  QPDFObjectHandle merged = ours.shallowCopy();
  QPDFObjectHandle config = ours.getKey("/D").isDictionary() ? ours.getKey("/D").shallowCopy()
                                                             : QPDFObjectHandle::newDictionary();
  const bool base_off = config.getKey("/BaseState").isNameAndEquals("/OFF");
  QPDFObjectHandle differ = QPDFObjectHandle::newArray();
  for (auto& group : groups.aitems())
    if (pdfutil::layer_shown(their_config, group) == base_off) differ.appendItem(group);
  append_items(base, merged, "/OCGs", groups);
  append_items(base, config, base_off ? "/ON" : "/OFF", differ);
  if (their_config.getKey("/Order").isArray() && !config.getKey("/Order").isArray())
    config.replaceKey("/Order", ours.getKey("/OCGs").isArray() ? ours.getKey("/OCGs").shallowCopy()
                                                               : QPDFObjectHandle::newArray());
  for (const char* key : {"/Order", "/RBGroups", "/Locked", "/AS"})
    append_items(base, config, key, their_config.getKey(key));
  merged.replaceKey("/D", config);
  catalog.replaceKey("/OCProperties", merged);
}

}  // namespace

std::string OverlayReport::to_json() const {
  std::string out = "{";
  pdf_info::json_field_num(out, "basePageCount", true, base_page_count);
  pdf_info::json_field_num(out, "overlayPageCount", false, overlay_page_count);
  pdf_info::json_field_num(out, "pagesOverlaid", false, pages_overlaid);
  pdf_info::json_field_bool(out, "pageMismatch", page_mismatch);
  return out + "}";
}

OverlayResult overlay(std::string_view base_bytes, std::string_view overlay_bytes,
                      const OverlayOptions& options) {
  check_opacity(options.opacity);
  auto base = pdfutil::load_document(base_bytes);
  auto layer = pdfutil::load_document(overlay_bytes);
  pdfutil::PageMap base_pages = pdfutil::get_pages_or_err(*base);
  const auto overlay_count = static_cast<uint32_t>(pdfutil::get_pages_or_err(*layer).size());
  const auto base_count = static_cast<uint32_t>(base_pages.size());

  const bool sequential = options.mode == OverlayMode::Sequential;
  const uint32_t placements = sequential ? std::min(base_count, overlay_count) : base_count;
  std::vector<uint32_t> chosen(sequential ? placements : 1);
  std::iota(chosen.begin(), chosen.end(), 1u);

  std::vector<EmbeddedForm> forms;
  forms.reserve(chosen.size());
  for (auto& form : form_xobject::embed_pages_as_forms(*base, *layer, chosen, std::nullopt, true)) {
    if (!form)
      throw PdfCoreError::invalid_argument(
          "la página del overlay está en blanco: no hay nada que superponer");
    forms.push_back(*form);
  }

  carry_optional_content(*base, *layer);

  const bool translucent = options.opacity < 1;
  QPDFObjectHandle state;
  if (translucent) {
    add_transparency_groups(*base, forms);
    state = new_alpha_state(*base, options.opacity);
  }

  const std::string name = pdfutil::unused_resource_prefix(*base, "PdfCoreOverlay");
  const std::string state_name = name + "GS";
  for (uint32_t i = 0; i < placements; ++i) {
    QPDFObjectHandle page = base_pages[i];
    const EmbeddedForm& form = forms[sequential ? i : 0];
    const Placement placement = placement_on(page, form, options);
    std::optional<std::string_view> gstate;
    if (translucent) {
      pdfutil::add_gstate_resource(page, state, state_name);
      gstate = state_name;
    }
    if (options.behind) {
      form_xobject::place_form_behind(*base, page, form.id, name, placement, gstate);
    } else {
      form_xobject::place_form(*base, page, form.id, name, placement, gstate);
    }
  }

  OverlayResult result;
  result.bytes = pdfutil::standard_save(*base);
  result.report = {base_count, overlay_count, placements,
                   sequential && base_count != overlay_count};
  return result;
}

}  // namespace pdfcore::tools::overlay

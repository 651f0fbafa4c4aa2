/*
 * Turns pages into form XObjects and draws forms on pages. Embedding runs in two steps: prepare
 * reads the page's content, boxes, resources and group into a PreparedForm, and create then writes
 * that into the target document, with carried bringing over whatever the resources refer to.
 * Drawing goes through place, which builds the operators, registers the form under its name in the
 * page's resources and adds the operators after or before the existing content. An existing
 * appearance takes the same path once fill_rect has found the scale and shift that make it fill a
 * rectangle.
 */
#include "form_xobject.h"

#include <fmt/format.h>
#include <libdeflate.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "error.h"
#include "pdfutil/budget.h"
#include "pdfutil/numbers.h"

namespace pdfcore::form_xobject {

using error::PdfCoreError;
using pdfutil::ContentOperations;
using pdfutil::format_real;

namespace {

// A NaN operand is ignored, so nan_min(NaN, 3) is 3; the result is NaN only when both are. This
// lets transformed_bbox start from NaN.
float nan_min(float a, float b) { return std::isnan(a) ? b : std::isnan(b) ? a : std::min(a, b); }
float nan_max(float a, float b) { return std::isnan(a) ? b : std::isnan(b) ? a : std::max(a, b); }

template <size_t N>
bool all_finite(const std::array<float, N>& values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

std::string shown(std::initializer_list<float> values) {
  std::string out = "(";
  for (float value : values) {
    // The opening bracket is already in, so a length above 1 means that a value came before.
    if (out.size() > 1) out += ", ";
    out += format_real(value);
  }
  return out + ")";
}

// Without a clip there is nothing to check. It runs before any page is read, so that a bad box is
// reported first.
void check_clip(const std::optional<Box>& clip) {
  if (clip && !all_finite(*clip))
    throw PdfCoreError::invalid_argument(
        fmt::format("caja de recorte inválida: {} — las coordenadas deben ser finitas",
                    shown({(*clip)[0], (*clip)[1], (*clip)[2], (*clip)[3]})));
}

QPDFObjectHandle reals(std::initializer_list<float> values) {
  QPDFObjectHandle array = QPDFObjectHandle::newArray();
  for (float value : values) array.appendItem(QPDFObjectHandle::newReal(format_real(value)));
  return array;
}

// zlib level 9 when that saves more than 19 bytes; nothing otherwise.
std::optional<std::string> deflated(const std::string& plain) {
  std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(9), libdeflate_free_compressor);
  if (!compressor) throw std::bad_alloc();
  // The bound is the largest size the compressor can need for this input, and the string is cut to
  // the real size afterwards.
  std::string out(libdeflate_zlib_compress_bound(compressor.get(), plain.size()), '\0');
  size_t size = libdeflate_zlib_compress(compressor.get(), plain.data(), plain.size(), out.data(),
                                         out.size());
  // For 100 plain bytes, a result of 81 is dropped and one of 80 is kept. A size of 0 means that
  // the compressor gave no output.
  if (size == 0 || size + 19 >= plain.size()) return std::nullopt;
  out.resize(size);
  return out;
}

// A page's form, worked out from its document before anything is added anywhere.
struct PreparedForm {
  std::string data;  // the stream's bytes, compressed when `compressed`
  bool compressed = false;
  Box bbox{};
  Matrix matrix{};
  // Size of the box after the rotation, so a quarter turn has already swapped the two.
  float width = 0, height = 0;
  QPDFObjectHandle resources;  // as the page has them; uninitialised: none usable
  QPDFObjectHandle group;
};

// The page's decoded content, each stream followed by a newline; a stream
// whose filters cannot be undone gives its stored bytes.
std::string page_content(std::vector<QPDFObjectHandle>& streams) {
  std::string content;
  for (auto& stream : streams) {
    try {
      pdfutil::join_content(content, pdfutil::decompressed_content(stream));
    } catch (const PdfCoreError& failure) {
      // Only a parse failure falls back on the stored bytes; any other kind ends the embedding.
      if (failure.kind() != error::Kind::Parse) throw;
      try {
        auto raw = stream.getRawStreamData();
        content.append(reinterpret_cast<const char*>(raw->getBuffer()), raw->getSize());
        // Keeps the last token of this stream apart from the first of the next.
        content += '\n';
      } catch (const std::exception& reading) {
        throw PdfCoreError::from(reading);
      }
    }
  }
  return content;
}

// The form's matrix for a rotation: turned, then moved so that the box starts at the origin.
Matrix rotated_matrix(const Box& box, int rotation, float& width, float& height) {
  // Starts as the identity, which also serves for rotation 0 and for any value not listed below.
  float a = 1, b = 0, c = 0, d = 1;
  switch (rotation) {
    case 90:
      // Sends (x, y) to (y, -x), a clockwise quarter turn. The box 0 0 600 800 then spans 0 to 800
      // across and -600 to 0 up, so the form is 800 x 600 and is moved up by 600.
      a = 0, b = -1, c = 1, d = 0;
      break;
    case 180:
      a = -1, b = 0, c = 0, d = -1;
      break;
    case 270:
      a = 0, b = 1, c = -1, d = 0;
      break;
    default:
      break;
  }
  float min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
  // All four corners are turned, because a rotation changes which of them is lowest and leftmost.
  for (float x : {box[0], box[2]}) {
    for (float y : {box[1], box[3]}) {
      float mx = a * x + c * y, my = b * x + d * y;
      min_x = std::min(min_x, mx), max_x = std::max(max_x, mx);
      min_y = std::min(min_y, my), max_y = std::max(max_y, my);
    }
  }
  width = max_x - min_x;
  height = max_y - min_y;
  return {a, b, c, d, -min_x, -min_y};
}

// Reads a page into a PreparedForm without adding anything to a document, which lets
// embed_pages_as_forms check all its pages first. A page without content streams gives nothing.
std::optional<PreparedForm> prepare(QPDFObjectHandle page, const std::optional<Box>& clip,
                                    bool apply_rotation) {
  PreparedForm form;
  form.bbox = clip ? *clip : page_geometry(page).visible_box;
  const int rotation = apply_rotation ? pdfutil::page_rotate(page) : 0;
  std::vector<QPDFObjectHandle> streams = pdfutil::page_content_streams(page);
  if (streams.empty()) return std::nullopt;

  std::string content = page_content(streams);
  // Taken over the joined content, since a graphics state saved in one stream may be restored in
  // the next.
  pdfutil::GraphicsBalance balance = pdfutil::graphics_balance(content);
  const std::string opening = balance.opening(), closing = balance.closing();
  std::string plain;
  plain.reserve(opening.size() + content.size() + 1 + closing.size());
  plain += opening;
  plain += content;
  // Ends the last token of the content, or a trailing comment, before the closing operators begin.
  plain += '\n';
  plain += closing;
  // `plain` is moved away only when compression did not pay off, so a form never holds both
  // versions.
  if (auto packed = deflated(plain)) {
    form.data = std::move(*packed);
    form.compressed = true;
  } else {
    form.data = std::move(plain);
  }

  form.matrix = rotated_matrix(form.bbox, rotation, form.width, form.height);
  // Pages may inherit their resources from the page tree, so looking in the page's own dictionary
  // is not enough.
  if (auto resources = pdfutil::find_inherited_page_attr(page, "/Resources"))
    if (resources->isDictionary()) form.resources = *resources;
  // The transparency group goes along, so that the form's content is blended as a group, as it was
  // on the page.
  QPDFObjectHandle group = page.getKey("/Group");
  if (group.isDictionary()) form.group = group;
  return form;
}

}  // namespace

// Makes a value usable in `target`. Direct arrays and dictionaries are rebuilt item by item,
// because a reference to the other document may sit at any depth. The recursion stops at indirect
// objects, so reference cycles do not trap it. For a /Font dictionary with one entry 5 0 R, the
// dictionary is new and object 5 is copied by QPDF.
QPDFObjectHandle carried(QPDF& target, QPDFObjectHandle value) {
  if (value.isIndirect()) {
    // Within one document the reference itself is reused, so a form made from a page of the same
    // file shares its fonts and images.
    if (value.getOwningQPDF() == &target) return value;
    // The PDF library copies no page and no page tree node, and hands back nothing for one:
    // kept, that nothing breaks the document when it is freed. A reference to a page from
    // what is carried means nothing in the other document.
    QPDFObjectHandle copy = target.copyForeignObject(value);
    return copy.isInitialized() ? copy : QPDFObjectHandle::newNull();
  }
  if (value.isArray()) {
    QPDFObjectHandle copy = QPDFObjectHandle::newArray();
    for (auto& item : value.aitems()) copy.appendItem(carried(target, item));
    return copy;
  }
  if (value.isDictionary()) {
    QPDFObjectHandle copy = QPDFObjectHandle::newDictionary();
    for (auto& [key, item] : value.ditems()) copy.replaceKey(key, carried(target, item));
    return copy;
  }
  return value.shallowCopy();
}

namespace {

EmbeddedForm create(QPDF& target, const PreparedForm& form) {
  QPDFObjectHandle stream = target.newStream(form.data);
  QPDFObjectHandle dict = stream.getDict();
  dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
  dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
  dict.replaceKey("/BBox", reals({form.bbox[0], form.bbox[1], form.bbox[2], form.bbox[3]}));
  const Matrix& m = form.matrix;
  dict.replaceKey("/Matrix", reals({m[0], m[1], m[2], m[3], m[4], m[5]}));
  // Written even when empty, so that the form does not depend on the resources of the page that
  // draws it.
  dict.replaceKey("/Resources", form.resources.isInitialized() ? carried(target, form.resources)
                                                               : QPDFObjectHandle::newDictionary());
  if (form.group.isInitialized()) dict.replaceKey("/Group", carried(target, form.group));
  // The stream was given its bytes already compressed, so the filter has to be declared here to
  // match them.
  if (form.compressed) dict.replaceKey("/Filter", QPDFObjectHandle::newName("/FlateDecode"));
  return {stream.getObjGen(), form.width, form.height};
}

// Called before the name is registered, so the page never gets an XObject entry that points to
// something other than a stream.
QPDFObjectHandle form_stream_or_err(QPDF& document, QPDFObjGen form) {
  QPDFObjectHandle object = document.getObject(form);
  if (!object.isStream())
    throw PdfCoreError::write(fmt::format("no se pudo registrar el XObject en la página: {}",
                                          pdfutil::describe_mismatch(object, "Stream")));
  return object;
}

}  // namespace

PageGeometry page_geometry(QPDFObjectHandle page) {
  return page_geometry(pdfutil::page_media_box(page), pdfutil::page_crop_box(page),
                       pdfutil::page_rotate(page));
}

// The visible box is the crop box cut to the media box. Media 0 0 600 800 with crop 50 50 700 750
// gives 50 50 600 750, so 550 x 700, or 700 x 550 when turned by 90.
PageGeometry page_geometry(const Box& media_box, const std::optional<Box>& crop_box,
                           int32_t rotation) {
  PageGeometry geometry;
  geometry.media_box = media_box;
  geometry.visible_box = geometry.media_box;
  if (auto crop = crop_box) {
    const Box& media = geometry.media_box;
    Box clipped{std::max((*crop)[0], media[0]), std::max((*crop)[1], media[1]),
                std::min((*crop)[2], media[2]), std::min((*crop)[3], media[3])};
    // A crop box that does not overlap the media box with some area is ignored, and the whole
    // media box stays visible.
    if (clipped[2] > clipped[0] && clipped[3] > clipped[1]) geometry.visible_box = clipped;
  }
  geometry.rotation = rotation;
  const Box& visible = geometry.visible_box;
  geometry.width = visible[2] - visible[0];
  geometry.height = visible[3] - visible[1];
  // Only the size is swapped; the two boxes stay in the page's own unrotated coordinates.
  if (geometry.rotation == 90 || geometry.rotation == 270)
    std::swap(geometry.width, geometry.height);
  return geometry;
}

// The page must belong to `document`, as the form is created there and keeps its references as
// they are.
std::optional<EmbeddedForm> embed_page_same_doc(QPDF& document, QPDFObjectHandle page,
                                                const std::optional<Box>& clip,
                                                bool apply_rotation) {
  check_clip(clip);
  auto form = prepare(page, clip, apply_rotation);
  if (!form) return std::nullopt;
  return create(document, *form);
}

// Works in two passes, first preparing every page and then creating the forms. The result has one
// entry per requested number, in the same order, and an empty one for a page without content. A
// number given twice gives two forms.
std::vector<std::optional<EmbeddedForm>> embed_pages_as_forms(QPDF& target, QPDF& source,
                                                              std::span<const uint32_t> numbers,
                                                              const std::optional<Box>& clip,
                                                              bool apply_rotation) {
  check_clip(clip);
  pdfutil::PageMap pages = pdfutil::get_pages_or_err(source);
  // Everything that can fail reads the source only, so a failure leaves the target as it was.
  std::vector<std::optional<PreparedForm>> prepared;
  prepared.reserve(numbers.size());
  for (uint32_t number : numbers) {
    // Numbers start at 1, and 0 has to be refused before the subtraction below, which would wrap
    // round.
    if (number == 0 || number > pages.size())
      throw PdfCoreError::invalid_argument(fmt::format("la página {} no existe en el PDF", number));
    prepared.push_back(prepare(pages[number - 1], clip, apply_rotation));
  }
  std::vector<std::optional<EmbeddedForm>> forms;
  forms.reserve(prepared.size());
  try {
    for (const auto& form : prepared) {
      forms.push_back(form ? std::optional(create(target, *form)) : std::nullopt);
    }
  } catch (const PdfCoreError&) {
    // Our own errors keep their kind; the clause after this one converts the rest.
    throw;
  } catch (const std::exception& failure) {
    throw PdfCoreError::from(failure);
  }
  return forms;
}

std::optional<EmbeddedForm> embed_page_as_form(QPDF& target, QPDF& source, uint32_t number,
                                               const std::optional<Box>& clip,
                                               bool apply_rotation) {
  // One number in gives exactly one entry out, so front() always has something to return.
  return embed_pages_as_forms(target, source, std::span(&number, 1), clip, apply_rotation).front();
}

// Builds the operators that draw a form, wrapped in q and Q so that the scale and the graphics
// state end with it.
ContentOperations draw_form_ops(std::string_view form_name, const Placement& placement,
                                std::optional<std::string_view> gstate_name) {
  if (!all_finite(std::array{placement.tx, placement.ty, placement.sx, placement.sy}))
    throw PdfCoreError::invalid_argument(
        fmt::format("colocación inválida: {} — los valores deben ser finitos",
                    shown({placement.tx, placement.ty, placement.sx, placement.sy})));
  using pdfutil::integer_operand;
  using pdfutil::real_operand;
  ContentOperations operations;
  operations.push_back({"q", {}});
  // Placed after q, so that the state does not leak into what follows.
  if (gstate_name) operations.push_back({"gs", {pdfutil::name_operand(*gstate_name)}});
  // The matrix is sx 0 0 sy tx ty: with sx 0.5 and tx 100, a point at x 40 in the form lands at
  // 120.
  operations.push_back(
      {"cm",
       {real_operand(placement.sx), integer_operand(0), integer_operand(0),
        real_operand(placement.sy), real_operand(placement.tx), real_operand(placement.ty)}});
  operations.push_back({"Do", {pdfutil::name_operand(form_name)}});
  operations.push_back({"Q", {}});
  return operations;
}

namespace {

void place(QPDF& document, QPDFObjectHandle page, QPDFObjGen form, std::string_view form_name,
           const Placement& placement, std::optional<std::string_view> gstate_name, bool behind) {
  // Built first, because a placement that is not finite throws here, before the page has been
  // changed.
  ContentOperations operations = draw_form_ops(form_name, placement, gstate_name);
  // Resources may be shared between pages, and a name added to a shared dictionary would appear on
  // all of them.
  pdfutil::ensure_own_resources(page);
  pdfutil::add_xobject_resource(page, form_stream_or_err(document, form), form_name);
  // Later content paints over earlier content, so operators put first end up behind the page.
  if (behind) {
    prepend_page_operations(document, page, operations);
  } else {
    pdfutil::append_page_operations(document, page, operations);
  }
}

}  // namespace

void place_form(QPDF& document, QPDFObjectHandle page, QPDFObjGen form, std::string_view form_name,
                const Placement& placement, std::optional<std::string_view> gstate_name) {
  place(document, page, form, form_name, placement, gstate_name, false);
}

void place_form_behind(QPDF& document, QPDFObjectHandle page, QPDFObjGen form,
                       std::string_view form_name, const Placement& placement,
                       std::optional<std::string_view> gstate_name) {
  place(document, page, form, form_name, placement, gstate_name, true);
}

void prepend_page_operations(QPDF& document, QPDFObjectHandle page,
                             const ContentOperations& operations) {
  std::string text;
  try {
    // Encoding comes before any change, so a failure leaves the page as it was.
    text = pdfutil::encode_operations(operations);
  } catch (const std::invalid_argument& failure) {
    throw PdfCoreError::write(
        fmt::format("no se pudieron codificar las operaciones: {}", failure.what()));
  }
  pdfutil::page_dict_or_err(page);
  std::vector<QPDFObjectHandle> entries = pdfutil::contents_entries(page);
  pdfutil::GraphicsBalance balance = pdfutil::graphics_balance(text);
  // On a page without content there is nothing after the operators to protect, so they are written
  // as they are.
  if (!entries.empty() && !balance.self_contained) {
    // What these operations set must not reach the page's own content.
    text = balance.opening() + text + "\n" + balance.closing();
  }
  // The new stream goes first and the old entries follow untouched, so streams shared with other
  // pages are not altered. /Contents becomes an array even if it held a single stream.
  std::vector<QPDFObjectHandle> contents{pdfutil::new_plain_stream(document, text)};
  contents.insert(contents.end(), entries.begin(), entries.end());
  page.replaceKey("/Contents", QPDFObjectHandle::newArray(contents));
}

// Gives exactly n numbers or nothing: a short array or one entry that is not a number rejects the
// whole, while entries after the first n are ignored.
std::optional<std::vector<float>> read_numbers(QPDFObjectHandle dict, const char* key, size_t n) {
  auto array = pdfutil::lookup_array(dict, key);
  if (!array || static_cast<size_t>(array->getArrayNItems()) < n) return std::nullopt;
  std::vector<float> numbers;
  numbers.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    auto value = pdfutil::object_as_f32(array->getArrayItem(static_cast<int>(i)));
    if (!value) return std::nullopt;
    numbers.push_back(*value);
  }
  return numbers;
}

// Returns x, y, width and height, not two corners. The box 0 0 100 50 under the matrix 0 1 -1 0 50
// 0 gives 0, 0, 50, 100.
std::array<float, 4> transformed_bbox(const Box& box, const Matrix& m) {
  float min_x = NAN, min_y = NAN, max_x = NAN, max_y = NAN;
  for (float x : {box[0], box[2]}) {
    for (float y : {box[1], box[3]}) {
      float mx = m[0] * x + m[2] * y + m[4];
      float my = m[1] * x + m[3] * y + m[5];
      min_x = nan_min(min_x, mx), max_x = nan_max(max_x, mx);
      min_y = nan_min(min_y, my), max_y = nan_max(max_y, my);
    }
  }
  return {min_x, min_y, max_x - min_x, max_y - min_y};
}

// Finds the placement that makes a form fill `rect`. The form's own /Matrix acts before the
// placement, so the box is transformed first. If that gives a 100 x 50 box at (10, 20), the rect
// at (200, 300) of 50 x 100 needs scales 0.5 and 2 and the shift 200 - 5 = 195, 300 - 40 = 260.
std::optional<Placement> fill_rect(QPDFObjectHandle form, const Rect& rect) {
  auto bbox = read_numbers(form, "/BBox", 4);
  if (!bbox) return std::nullopt;
  // The identity stays when /Matrix is absent or cannot be read as six numbers.
  Matrix matrix{1, 0, 0, 1, 0, 0};
  if (auto numbers = read_numbers(form, "/Matrix", 6))
    std::copy(numbers->begin(), numbers->end(), matrix.begin());
  auto [mx, my, w, h] = transformed_bbox({(*bbox)[0], (*bbox)[1], (*bbox)[2], (*bbox)[3]}, matrix);
  Placement placement;
  // A box without width keeps scale 1, which avoids a division by zero; height is treated the same
  // way.
  placement.sx = w > 0 ? rect.width / w : 1;
  placement.sy = h > 0 ? rect.height / h : 1;
  placement.tx = rect.x - mx * placement.sx;
  placement.ty = rect.y - my * placement.sy;
  return placement;
}

void place_existing_form_in_rect(QPDF& document, QPDFObjectHandle page, QPDFObjGen form,
                                 std::string_view form_name, const Rect& rect) {
  if (!all_finite(std::array{rect.x, rect.y, rect.width, rect.height}))
    throw PdfCoreError::invalid_argument(
        fmt::format("rectángulo inválido: {} — los valores deben ser finitos",
                    shown({rect.x, rect.y, rect.width, rect.height})));
  QPDFObjectHandle appearance = document.getObject(form);
  if (!appearance.isStream())
    throw PdfCoreError::parse(fmt::format("la apariencia no es un stream: {}",
                                          pdfutil::describe_mismatch(appearance, "Stream")));
  auto filled = fill_rect(appearance, rect);
  if (!filled) throw PdfCoreError::parse("la apariencia no tiene una /BBox utilizable");
  const Placement& placement = *filled;
  // Finite input can still overflow here, for example when a tiny box is stretched over a large
  // rectangle.
  if (!all_finite(std::array{placement.sx, placement.sy, placement.tx, placement.ty}))
    throw PdfCoreError::parse("la apariencia da una transformación no finita");

  QPDFObjectHandle dict = appearance.getDict();
  // Fills in only the missing keys, and only after every check on the form has passed. Do needs
  // the subtype to know that the stream is a form.
  if (!dict.hasKey("/Type")) dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
  if (!dict.hasKey("/Subtype")) dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
  place_form(document, page, form, form_name, placement, std::nullopt);
}

}  // namespace pdfcore::form_xobject

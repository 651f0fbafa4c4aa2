// Pages as Form XObjects: a page turned into a self-contained drawing (its
// own box, matrix, resources and content), in its document or imported from
// another, and any form drawn on a page in front of or behind its content.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <span>
#include <string_view>
#include <vector>

#include "pdfutil/content.h"
#include "pdfutil/document.h"

namespace pdfcore::form_xobject {

using pdfutil::Box;
using Matrix = std::array<float, 6>;  // a b c d e f

struct PageGeometry {
  Box media_box;    // normalised, or the default page box
  Box visible_box;  // the CropBox clipped to the media box when that leaves an area, else the media
                    // box
  int32_t rotation = 0;  // 0, 90, 180 or 270
  float width = 0;       // of the visible box as displayed: exchanged for 90 and 270
  float height = 0;
};
PageGeometry page_geometry(QPDFObjectHandle page);
// The same from the page's normalised boxes and its rotation, however they were read.
PageGeometry page_geometry(const Box& media_box, const std::optional<Box>& crop_box,
                           int32_t rotation);

// A page made a form: width and height are its extent after the form's
// /Matrix, the page as displayed.
struct EmbeddedForm {
  QPDFObjGen id;
  float width = 0;
  float height = 0;
};

struct Placement {
  float tx = 0, ty = 0, sx = 1, sy = 1;
};

// Lower-left corner and size on the page.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

// The page as a new form in its document: its visible box (or `clip`, taken
// as given) as /BBox, moved to the origin and turned by its /Rotate when
// `apply_rotation` is set. The page's resources are shared with the form
// (a reference stays a reference) and its /Group goes with it. Nothing for a
// page without content; the document is then unchanged.
std::optional<EmbeddedForm> embed_page_same_doc(QPDF& document, QPDFObjectHandle page,
                                                const std::optional<Box>& clip,
                                                bool apply_rotation);

// The given pages of `source` (1-based, in request order, repeats made
// twice) as forms in `target`, with everything they refer to copied over.
// On failure `target` is unchanged; `source` is only read, and must stay
// alive until `target` is written.
std::vector<std::optional<EmbeddedForm>> embed_pages_as_forms(QPDF& target, QPDF& source,
                                                              std::span<const uint32_t> numbers,
                                                              const std::optional<Box>& clip,
                                                              bool apply_rotation);
std::optional<EmbeddedForm> embed_page_as_form(QPDF& target, QPDF& source, uint32_t number,
                                               const std::optional<Box>& clip, bool apply_rotation);

// A value of another document (or of this one) as a value of `target`; what it refers to is
// copied with it, once however often it is met, so a later call meets the copies that
// embedded forms already refer to.
QPDFObjectHandle carried(QPDF& target, QPDFObjectHandle value);

// q, [gs], cm (scale and translation), Do, Q.
pdfutil::ContentOperations draw_form_ops(std::string_view form_name, const Placement& placement,
                                         std::optional<std::string_view> gstate_name);

// Registers the form as /Resources/XObject/<form_name> (an existing entry is
// replaced) and draws it after the page's content, or before it. The graphics
// state, when named, must be registered already.
void place_form(QPDF& document, QPDFObjectHandle page, QPDFObjGen form, std::string_view form_name,
                const Placement& placement, std::optional<std::string_view> gstate_name);
void place_form_behind(QPDF& document, QPDFObjectHandle page, QPDFObjGen form,
                       std::string_view form_name, const Placement& placement,
                       std::optional<std::string_view> gstate_name);

// Adds the operations in front of the page's content, as a stream of their
// own; operations that could leave state behind are enclosed in q/Q.
void prepend_page_operations(QPDF& document, QPDFObjectHandle page,
                             const pdfutil::ContentOperations& operations);

// The first n numbers of the array under `key`, or nothing.
std::optional<std::vector<float>> read_numbers(QPDFObjectHandle dict, const char* key, size_t n);

// [min x, min y, width, height] of the box's corners under the matrix.
std::array<float, 4> transformed_bbox(const Box& box, const Matrix& matrix);

// How a form fills a rectangle: its bounds under its own /Matrix stretched onto it, without
// keeping the aspect ratio. Nothing when it has no usable /BBox; the numbers may not be finite.
std::optional<Placement> fill_rect(QPDFObjectHandle form, const Rect& rect);

// Draws an existing form (an annotation appearance) so that its bounds under
// its own /Matrix fill `rect`, without keeping the aspect ratio.
void place_existing_form_in_rect(QPDF& document, QPDFObjectHandle page, QPDFObjGen form,
                                 std::string_view form_name, const Rect& rect);

}  // namespace pdfcore::form_xobject

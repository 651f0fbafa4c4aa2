// Turning JPEG and PNG files into Image XObjects of a document.
#pragma once

#include <array>
#include <cstdint>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <string_view>

namespace pdfcore::image_xobject {

struct EmbeddedImage {
  QPDFObjGen id;
  uint32_t width = 0;  // stored pixels
  uint32_t height = 0;
  bool has_smask = false;
  int orientation = 1;  // Exif orientation of a JPEG; its data is stored as shot
};

// /Type /XObject /Subtype /Image /Width /Height /ColorSpace /BitsPerComponent 8.
QPDFObjectHandle image_dict(uint32_t width, uint32_t height, bool gray);

// Adds the image (and its soft mask) as new objects that no page uses yet.
// On failure the document is unchanged.
EmbeddedImage embed_image(QPDF& document, std::string_view bytes);

// The base followed by the smallest number that the page's own XObject
// resources do not use yet.
std::string unique_xobject_name(QPDF& document, QPDFObjGen page, std::string_view base);

// How the image shows upright in a box of the given size: the box's sides
// follow the displayed image, so width and height trade places for the
// orientations that turn it a quarter.
struct Upright {
  float width = 0;  // displayed
  float height = 0;
  std::array<float, 6> matrix{};  // maps the image's unit square onto the box
};
Upright upright(int orientation, float stored_width, float stored_height);

}  // namespace pdfcore::image_xobject

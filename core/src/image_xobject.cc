/*
 * Turns the bytes of a JPEG or PNG file into an Image XObject and works out how to name and place
 * it. Dispatch goes by the leading signature bytes: a JPEG keeps its compressed data and is
 * wrapped as a DCT stream, while a PNG is decoded to samples, split into colour and soft mask, and
 * packed again. Both paths start from the same 8-bit image dictionary and add to it before copying
 * it into a new stream. A JPEG's orientation is only reported, not applied; the placement matrix
 * is computed separately from it.
 */
#include "image_xobject.h"

#include <fmt/format.h>
#include <libdeflate.h>

#include <memory>
#include <set>
#include <vector>

#include "codec/decode.h"
#include "error.h"
#include "jpeg.h"
#include "pdfutil/document.h"
#include "tools/image_convert.h"

namespace pdfcore::image_xobject {

using error::PdfCoreError;
using tools::image_convert::RasterKind;

namespace {

bool starts_with(std::string_view bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() && bytes.substr(0, prefix.size()) == prefix;
}

QPDFObjectHandle integers(std::initializer_list<int> values) {
  QPDFObjectHandle array = QPDFObjectHandle::newArray();
  for (int value : values) array.appendItem(QPDFObjectHandle::newInteger(value));
  return array;
}

// Flate at level 9 when that saves more than the filter entry costs.
QPDFObjectHandle new_compressed_stream(QPDF& document, QPDFObjectHandle dict, std::string data) {
  // The compressor is freed on every way out. If it cannot be allocated, the data is stored raw
  // and no /Filter is written.
  std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
      libdeflate_alloc_compressor(9), libdeflate_free_compressor);
  if (compressor) {
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), data.size()), '\0');
    size_t size = libdeflate_zlib_compress(compressor.get(), data.data(), data.size(),
                                           packed.data(), packed.size());
    // 19 is the length of "/Filter/FlateDecode", so 100 bytes of data must pack into 80 or fewer.
    // A result of 0 means that libdeflate produced nothing, and the raw data stays.
    if (size != 0 && size + 19 < data.size()) {
      packed.resize(size);
      data = std::move(packed);
      // The handle refers to the caller's dictionary, so the filter shows up there too. It must be
      // set only when the data really was packed, or readers would try to inflate raw samples.
      dict.replaceKey("/Filter", QPDFObjectHandle::newName("/FlateDecode"));
    }
  }
  QPDFObjectHandle stream = QPDFObjectHandle::newStream(&document, data);
  // Keys are copied one at a time, which leaves entries that the new stream's dictionary already
  // holds in place.
  for (auto& [key, value] : dict.ditems()) stream.getDict().replaceKey(key, value);
  return stream;
}

// Every check that throws comes before the stream is created, so a refused file adds no object to
// the document.
EmbeddedImage embed_jpeg(QPDF& document, std::string_view bytes) {
  auto frame = jpeg::info(bytes);
  if (frame && frame->precision != 8)
    throw PdfCoreError::invalid_argument(fmt::format(
        "JPEG de {} bits por muestra: solo se pueden incrustar JPEG de 8 bits", frame->precision));
  tools::image_convert::ensure_raster_fits(bytes, RasterKind::Jpeg, "JPEG");
  codec::JpegHeader header;
  try {
    header = codec::read_jpeg_header(bytes);
  } catch (const codec::DecodeError& failure) {
    throw PdfCoreError::parse(fmt::format("JPEG ilegible: {}", failure.what()));
  }
  bool adobe = frame ? frame->adobe : false;
  // When the segments cannot be read there is no frame to ask, and the decoder's header only tells
  // grey from colour: 1 or 3 components.
  int components = frame ? frame->components : header.grey ? 1 : 3;
  if (components != 1 && components != 3 && components != 4)
    throw PdfCoreError::invalid_argument(
        fmt::format("JPEG con {} componentes de color: no se puede incrustar", components));

  std::string data = jpeg::strip_metadata(bytes).value_or(std::string(bytes));
  QPDFObjectHandle dict = image_dict(header.width, header.height, components == 1);
  if (components == 4) {
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceCMYK"));
    // Adobe CMYK data is stored inverted. The pairs 1 0, one for each of the four inks, turn it
    // back when drawn, so the compressed data need not be touched.
    if (adobe) dict.replaceKey("/Decode", integers({1, 0, 1, 0, 1, 0, 1, 0}));
  }
  dict.replaceKey("/Filter", QPDFObjectHandle::newName("/DCTDecode"));
  QPDFObjectHandle stream = QPDFObjectHandle::newStream(&document, data);
  for (auto& [key, value] : dict.ditems()) stream.getDict().replaceKey(key, value);
  // The orientation is read from the original bytes, because the stored copy has lost its Exif
  // segment.
  return {stream.getObjGen(), header.width, header.height, false, jpeg::exif_orientation(bytes)};
}

EmbeddedImage embed_png(QPDF& document, std::string_view bytes) {
  codec::Raster image = tools::image_convert::decode_raster(bytes, RasterKind::Png, "PNG");
  const bool gray = image.channels <= 2;
  const bool has_alpha = image.channels == 2 || image.channels == 4;
  // Widened before multiplying, so that large images do not overflow 32 bits.
  const size_t pixels = size_t{image.width} * image.height;
  std::string colour, alpha;
  if (!has_alpha) {
    colour.assign(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
  } else {
    const size_t colours = gray ? 1 : 3;
    colour.resize(pixels * colours);
    alpha.resize(pixels);
    bool opaque = true;
    for (size_t i = 0; i < pixels; ++i) {
      // Samples are interleaved with alpha last: for RGBA, pixel 2 starts at byte 8 and its alpha
      // is byte 11.
      const uint8_t* p = image.pixels.data() + i * (colours + 1);
      for (size_t c = 0; c < colours; ++c) colour[i * colours + c] = static_cast<char>(p[c]);
      alpha[i] = static_cast<char>(p[colours]);
      opaque = opaque && p[colours] == 255;
    }
    // An alpha channel that is 255 throughout has no effect, so it is dropped and no soft mask is
    // made.
    if (opaque) std::string().swap(alpha);
  }
  image.pixels = {};

  QPDFObjectHandle dict = image_dict(image.width, image.height, gray);
  if (!alpha.empty()) {
    // The mask is an image of its own, of the same size and in DeviceGray, as a soft mask has to
    // be. It is created first so that the colour image's dictionary can refer to it.
    QPDFObjectHandle mask = new_compressed_stream(
        document, image_dict(image.width, image.height, true), std::move(alpha));
    dict.replaceKey("/SMask", mask);
  }
  bool has_smask = dict.hasKey("/SMask");
  QPDFObjectHandle stream = new_compressed_stream(document, dict, std::move(colour));
  return {stream.getObjGen(), image.width, image.height, has_smask, 1};
}

}  // namespace

QPDFObjectHandle image_dict(uint32_t width, uint32_t height, bool gray) {
  QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
  dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
  dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
  dict.replaceKey("/Width", QPDFObjectHandle::newInteger(width));
  dict.replaceKey("/Height", QPDFObjectHandle::newInteger(height));
  dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(gray ? "/DeviceGray" : "/DeviceRGB"));
  dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
  return dict;
}

EmbeddedImage embed_image(QPDF& document, std::string_view bytes) {
  if (starts_with(bytes, "\xFF\xD8")) return embed_jpeg(document, bytes);
  if (starts_with(bytes, "\x89PNG\r\n\x1a\n")) return embed_png(document, bytes);
  throw PdfCoreError::invalid_argument("formato de imagen no soportado (solo JPEG y PNG)");
}

// With /Im0 and /Im2 taken, base "Im" gives "Im1". Nothing is reserved: until the name is
// registered on the page, a second call returns the same one.
std::string unique_xobject_name(QPDF& document, QPDFObjGen page_id, std::string_view base) {
  std::set<std::string> taken;
  QPDFObjectHandle page = document.getObject(page_id);
  if (page.isDictionary()) {
    auto resources = pdfutil::resolve(page.getKey("/Resources"));
    if (resources && resources->isDictionary()) {
      auto xobjects = pdfutil::resolve(resources->getKey("/XObject"));
      if (xobjects && xobjects->isDictionary())
        for (auto& key : xobjects->getKeys()) taken.insert(key);
    }
  }
  for (uint64_t n = 0;; ++n) {
    std::string candidate = fmt::format("{}{}", base, n);
    // Dictionary keys carry the leading slash, the returned name does not.
    if (!taken.count("/" + candidate)) return candidate;
  }
}

// The matrix sends (x, y) of the unit square to (a*x + c*y + e, b*x + d*y + f). Where a side is
// negated, e or f moves the result back into the box. Orientation values outside 1 to 8 count as
// 1, a plain scaling.
Upright upright(int orientation, float w, float h) {
  if (orientation < 1 || orientation > 8) orientation = 1;
  const bool turned = orientation >= 5;
  const float dw = turned ? h : w, dh = turned ? w : h;
  Upright out{dw, dh, {}};
  switch (orientation) {
    case 1:
      out.matrix = {dw, 0, 0, dh, 0, 0};
      break;
    case 2:
      out.matrix = {-dw, 0, 0, dh, dw, 0};
      break;
    case 3:
      out.matrix = {-dw, 0, 0, -dh, dw, dh};
      break;
    case 4:
      out.matrix = {dw, 0, 0, -dh, 0, dh};
      break;
    case 5:
      out.matrix = {0, -dh, -dw, 0, dw, dh};
      break;
    case 6:
      // A quarter turn clockwise: a stored 400 by 300 image gives dw 300 and dh 400, and its
      // top-left corner (0, 1) lands at (300, 400), the top right.
      out.matrix = {0, -dh, dw, 0, 0, dh};
      break;
    case 7:
      out.matrix = {0, dh, dw, 0, 0, 0};
      break;
    case 8:
      out.matrix = {0, dh, -dw, 0, dw, 0};
      break;
  }
  return out;
}

}  // namespace pdfcore::image_xobject

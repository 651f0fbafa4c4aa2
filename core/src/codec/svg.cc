/*
 * Turns SVG text into straight-alpha RGBA pixels in two stages: a libxml2 pass that filters href
 * attributes, then librsvg drawing on a cairo surface. The filter walks the element tree, judges
 * each href and recurses into SVGs embedded as data URLs, re-encoding those it had to change. If
 * nothing changed, the caller's own bytes go on to librsvg. A font configuration private to the
 * call is set up before the document loads and outlives the handle. The canvas size is checked
 * against the pixel cap before a surface is allocated, and drawn pixels are un-premultiplied into
 * the Raster.
 */
#include "codec/svg.h"

#include <cairo.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "codec/decode.h"
#include "codec/svg_font.h"
#include "error.h"
#include "pdfutil/numbers.h"

namespace pdfcore::codec {

using error::PdfCoreError;

namespace {

// Nested SVG images are checked too, to this depth; deeper ones are dropped.
constexpr int kNestingLimit = 4;

// Adapts a C release function to unique_ptr at compile time, so the pointer stores no function
// address.
template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const {
    if (p) Free(p);
  }
};
void unref(void* object) { g_object_unref(object); }
template <class T>
using GObjectPtr = std::unique_ptr<T, Deleter<void, unref>>;

bool is_space(char ch) { return ch == '\t' || ch == '\n' || ch == '\f' || ch == '\r' || ch == ' '; }

// Only the text is folded to lower case, so the prefix must be passed in lower case already.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char a = text[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != prefix[i]) return false;
  }
  return true;
}

// ---- Embedded images --------------------------------------------------------

struct DataUrl {
  std::string type;  // lower case, without parameters
  std::string data;
};

// Accepts both the standard and the URL-safe alphabet, and gives -1 for anything else, padding
// included.
int base64_value(char ch) {
  if (ch >= 'A' && ch <= 'Z') return ch - 'A';
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
  if (ch >= '0' && ch <= '9') return ch - '0' + 52;
  if (ch == '+' || ch == '-') return 62;
  if (ch == '/' || ch == '_') return 63;
  return -1;
}

int hex_value(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Splits at the first comma into header and payload and decodes the payload. Nothing is returned
// when the scheme is not data: or there is no comma, which the caller takes as an outside
// reference.
std::optional<DataUrl> parse_data_url(std::string_view url) {
  if (!starts_with_nocase(url, "data:")) return std::nullopt;
  url.remove_prefix(5);
  size_t comma = url.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::string header(url.substr(0, comma));
  for (char& ch : header)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  std::string_view payload = url.substr(comma + 1);
  DataUrl out;
  out.type = header.substr(0, header.find(';'));
  while (!out.type.empty() && is_space(out.type.back())) out.type.pop_back();
  // The marker counts only at the very end of the header, after any other parameters.
  bool base64 = header.size() >= 7 && header.compare(header.size() - 7, 7, ";base64") == 0;
  if (base64) {
    uint32_t bits = 0;
    int count = 0;
    for (char ch : payload) {
      if (ch == '=') break;
      int value = base64_value(ch);
      // Characters outside the alphabet, such as line breaks, are skipped rather than ending the
      // data.
      if (value < 0) continue;
      bits = bits << 6 | static_cast<uint32_t>(value);
      // A byte comes out whenever 8 bits are waiting. For "TWE=", W brings the count to 12, so 'M'
      // is written and 4 bits remain; E makes it 10, so 'a' is written and the last 2 bits are
      // discarded. Older bits shifted off the top of the unsigned word have already been written.
      if ((count += 6) >= 8) {
        count -= 8;
        out.data.push_back(static_cast<char>(bits >> count));
      }
    }
  } else {
    for (size_t i = 0; i < payload.size(); ++i) {
      // A percent sign without two hex digits after it stays as literal text; "%41" becomes 'A'.
      if (payload[i] == '%' && i + 2 < payload.size() && hex_value(payload[i + 1]) >= 0 &&
          hex_value(payload[i + 2]) >= 0) {
        out.data.push_back(
            static_cast<char>(hex_value(payload[i + 1]) << 4 | hex_value(payload[i + 2])));
        i += 2;
      } else {
        out.data.push_back(payload[i]);
      }
    }
  }
  return out;
}

std::string base64_encode(std::string_view data) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  for (size_t i = 0; i < data.size(); i += 3) {
    // The cast to uint8_t keeps bytes above 0x7F from being sign-extended into the rest of the
    // group.
    uint32_t group = static_cast<uint8_t>(data[i]) << 16;
    if (i + 1 < data.size()) group |= static_cast<uint8_t>(data[i + 1]) << 8;
    if (i + 2 < data.size()) group |= static_cast<uint8_t>(data[i + 2]);
    out += kDigits[group >> 18 & 63];
    out += kDigits[group >> 12 & 63];
    // A short last group is padded: the two bytes "Ma" become "TWE=".
    out += i + 1 < data.size() ? kDigits[group >> 6 & 63] : '=';
    out += i + 2 < data.size() ? kDigits[group & 63] : '=';
  }
  return out;
}

// Reads only the dimensions, choosing the reader by the leading bytes and not by the declared
// type. An unrecognised signature or a header that fails to parse counts as not fitting; exactly
// kMaxPixels still fits.
bool raster_fits(std::string_view data) {
  auto fits = [](uint64_t width, uint64_t height) { return width * height <= kMaxPixels; };
  // More than 9 bytes are required because the height occupies bytes 8 and 9. Both values are
  // little-endian: bytes 0x40 0x01 mean 64 + 256 = 320.
  if (data.size() > 9 && data.substr(0, 4) == "GIF8") {
    auto u16 = [&](size_t at) {
      return uint64_t{static_cast<uint8_t>(data[at])} | uint64_t{static_cast<uint8_t>(data[at + 1])}
                                                            << 8;
    };
    return fits(u16(6), u16(8));
  }
  try {
    Dimensions size;
    if (data.size() >= 8 && data.substr(0, 8) == "\x89PNG\r\n\x1a\n") {
      size = read_png_dimensions(data);
    } else if (data.size() >= 2 && data.substr(0, 2) == "\xFF\xD8") {
      JpegHeader header = read_jpeg_header(data);
      size = {header.width, header.height};
    } else if (data.size() >= 12 && data.substr(0, 4) == "RIFF" && data.substr(8, 4) == "WEBP") {
      size = read_webp_dimensions(data);
    } else {
      return false;
    }
    return fits(size.width, size.height);
  } catch (const DecodeError&) {
    return false;
  }
}

// Declared early because the recursion is mutual: guarded_svg walks the tree, the walk judges
// references, and an embedded SVG leads back to guarded_svg.
std::optional<std::string> guarded_svg(std::string_view svg, int depth);

// What an image reference becomes: kept as it is, replaced, or dropped (nothing).
struct Verdict {
  // A default-built Verdict therefore means "leave the attribute alone"; replacement is looked at
  // only while keep is true.
  bool keep = true;
  std::optional<std::string> replacement;
};

Verdict judge_reference(std::string_view href, int depth) {
  size_t first = 0;
  while (first < href.size() && is_space(href[first])) ++first;
  href.remove_prefix(first);
  if (href.empty() || href[0] == '#') return {};  // a part of this document
  auto url = parse_data_url(href);
  if (!url) return {false, std::nullopt};  // outside: never followed
  size_t lead = 0;
  while (lead < url->data.size() && is_space(url->data[lead])) ++lead;
  // The content can mark the data as SVG as well as the type: data whose first non-space byte is
  // '<' takes the SVG path even if it is labelled as a raster.
  bool nested = url->type == "image/svg+xml" || (lead < url->data.size() && url->data[lead] == '<');
  if (!nested) return {raster_fits(url->data), std::nullopt};
  // The outer document has depth 0, so documents are parsed down to depth 4, and an SVG embedded
  // in one at depth 4 is dropped.
  if (depth >= kNestingLimit) return {false, std::nullopt};
  auto inner = guarded_svg(url->data, depth + 1);
  // Nothing to change inside, so the original data URL stays as written. A parse error in the
  // inner SVG is not caught here and fails the whole call.
  if (!inner) return {};
  return {true, "data:image/svg+xml;base64," + base64_encode(*inner)};
}

// Visits a node, its following siblings and, by recursion, their children. The changed flag is
// only ever set, so one edit anywhere makes guarded_svg serialise the tree again.
void guard_tree(xmlNodePtr node, int depth, bool& changed) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    for (xmlAttrPtr attribute = node->properties; attribute;) {
      // Taken before any edit, because xmlRemoveProp frees the attribute.
      xmlAttrPtr next = attribute->next;
      // The name is compared without its namespace prefix, so xlink:href matches as well as plain
      // href, on whatever element it appears.
      if (xmlStrEqual(attribute->name, BAD_CAST "href")) {
        // The final 1 asks for entity references to be replaced by their text, so the verdict is
        // made on the resolved value. The string is a copy that must be released with xmlFree.
        xmlChar* value = xmlNodeListGetString(node->doc, attribute->children, 1);
        Verdict verdict = judge_reference(value ? reinterpret_cast<const char*>(value) : "", depth);
        xmlFree(value);
        if (!verdict.keep) {
          xmlRemoveProp(attribute);
          changed = true;
        } else if (verdict.replacement) {
          // Setting the same name and namespace overwrites the existing attribute instead of
          // adding a second one.
          xmlSetNsProp(node, attribute->ns, attribute->name, BAD_CAST verdict.replacement->c_str());
          changed = true;
        }
      }
      attribute = next;
    }
    guard_tree(node->children, depth, changed);
  }
}

// The SVG with every outside reference and every oversized embedded image
// removed; nothing when it needs no change. Throws the parse error.
std::optional<std::string> guarded_svg(std::string_view svg, int depth) {
  std::unique_ptr<xmlParserCtxt, Deleter<xmlParserCtxt, xmlFreeParserCtxt>> context(
      xmlCreateMemoryParserCtxt(svg.data(),
                                static_cast<int>(std::min<size_t>(svg.size(), INT32_MAX))));
  if (!context) throw PdfCoreError::parse("SVG ilegible: sin memoria para leerlo");
  // No external entity or DTD is ever fetched while looking.
  context->sax->resolveEntity = [](void*, const xmlChar*, const xmlChar*) -> xmlParserInputPtr {
    return nullptr;
  };
  context->sax->externalSubset = nullptr;
  xmlCtxtUseOptions(context.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  int failed = xmlParseDocument(context.get());
  // Freeing a parser context does not free its document, so ownership moves to this pointer and
  // the context's own is cleared.
  std::unique_ptr<xmlDoc, Deleter<xmlDoc, xmlFreeDoc>> document(context->myDoc);
  context->myDoc = nullptr;
  if (failed != 0 || !context->wellFormed || !document) {
    // The error record belongs to the context, so its message is copied into a string while the
    // context is still alive.
    const xmlError* error = xmlCtxtGetLastError(context.get());
    std::string why = error && error->message ? error->message : "XML mal formado";
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    throw PdfCoreError::parse("SVG ilegible: " + why);
  }
  bool changed = false;
  guard_tree(xmlDocGetRootElement(document.get()), depth, changed);
  if (!changed) return std::nullopt;
  xmlChar* text = nullptr;
  int size = 0;
  // libxml2 allocates the output text, which is why it is copied and then released with xmlFree.
  xmlDocDumpMemory(document.get(), &text, &size);
  if (!text) throw PdfCoreError::parse("SVG ilegible: no se pudo reescribir");
  std::string out(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
  xmlFree(text);
  return out;
}

// ---- Fonts -------------------------------------------------------------------

// For the calling thread, a font map that knows only the embedded face,
// through a private fontconfig; the system's fonts are never consulted.
class PrivateFonts {
 public:
  PrivateFonts() {
    // Fontconfig is given fonts by file path, so the embedded bytes go into an anonymous memory
    // file that can be named through /proc/self/fd. The descriptor stays open for the object's
    // lifetime because that path stops working once it is closed.
    fd_ = memfd_create("pdfcore-svg-font", MFD_CLOEXEC);
    std::string_view font = svg_font();
    if (fd_ < 0 || write(fd_, font.data(), font.size()) != static_cast<ssize_t>(font.size()))
      throw std::runtime_error("no se pudo preparar la fuente del SVG");
    std::string path = fmt::format("/proc/self/fd/{}", fd_);
    config_ = FcConfigCreate();
    if (!config_ ||
        !FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(path.c_str())))
      throw std::runtime_error("no se pudo preparar la fuente del SVG");
    // The FreeType kind is requested because the cast to PangoFcFontMap and the call that sets its
    // configuration apply only to fontconfig-based maps.
    map_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!map_) throw std::runtime_error("no se pudo preparar la fuente del SVG");
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_), config_);
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map_));
  }
  ~PrivateFonts() {
    // Teardown runs from user to resource: the thread's default map is given up first, then the
    // map, then the configuration, and last the descriptor behind the font's path.
    pango_cairo_font_map_set_default(nullptr);
    if (map_) {
      // Pango keeps its reference to the configuration past the map's end unless it is taken back.
      pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_), nullptr);
      g_object_unref(map_);
    }
    if (config_) FcConfigDestroy(config_);
    if (fd_ >= 0) close(fd_);
  }
  // A copy would release the same descriptor, configuration and map a second time.
  PrivateFonts(const PrivateFonts&) = delete;
  PrivateFonts& operator=(const PrivateFonts&) = delete;

 private:
  int fd_ = -1;
  FcConfig* config_ = nullptr;
  PangoFontMap* map_ = nullptr;
};

// ---- Rendering ---------------------------------------------------------------

std::string error_text(GError* error) {
  std::string text = error && error->message ? error->message : "error desconocido";
  if (error) g_error_free(error);
  return text;
}

struct UserSize {
  double width = 0;
  double height = 0;
};

// Tries sources in order: a size that resolves to pixels, then the viewBox, then the drawn extent.
// The extent runs from the origin to the far ink edge, so ink starting at x = 10 and 50 wide gives
// a width of 60. If all fail, the size is 0 x 0.
UserSize intrinsic_size(RsvgHandle* handle) {
  UserSize size;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &size.width, &size.height)) return size;
  gboolean has_width, has_height, has_viewbox;
  RsvgLength width, height;
  RsvgRectangle viewbox;
  rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &width, &has_height, &height,
                                       &has_viewbox, &viewbox);
  if (has_viewbox) return {viewbox.width, viewbox.height};
  RsvgRectangle ink, logical;
  if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr))
    return {ink.x + ink.width, ink.y + ink.height};
  return {};
}

float canvas_side(double user, float scale) {
  float side = std::round(static_cast<float>(user) * scale);
  // NaN and anything below 1 become 1, so an empty document still gets a one-pixel side. For
  // example, 100.3 units at scale 2 round to 201.
  return std::isnan(side) || side < 1 ? 1.0f : side;
}

}  // namespace

Raster rasterize_svg(std::string_view svg, float scale) {
  const float s = std::isfinite(scale) && scale > 0 ? scale : 1.0f;
  std::optional<std::string> guarded = guarded_svg(svg, 0);
  std::string_view source = guarded ? std::string_view(*guarded) : svg;

  // Declared before the stream and the handle so that it is destroyed after them.
  PrivateFonts fonts;
  // The stream reads the bytes in place without copying, so guarded, or the caller's buffer, has
  // to outlive it.
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_data(
      source.data(), static_cast<gssize>(source.size()), nullptr));
  GError* error = nullptr;
  GObjectPtr<RsvgHandle> handle(rsvg_handle_new_from_stream_sync(
      stream.get(), nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
  if (!handle) throw PdfCoreError::parse("SVG ilegible: " + error_text(error));
  // Text that names no family: the one face there is.
  static const char kDefaultFamily[] = "svg { font-family: \"Liberation Sans\" }";
  rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(kDefaultFamily),
                             sizeof kDefaultFamily - 1, nullptr);

  UserSize size = intrinsic_size(handle.get());
  // Compared as floats before any integer conversion: both sides are at least 1, so passing the
  // cap also bounds each of them to a value that fits uint32_t. 10000 x 8000 is exactly at the cap
  // and passes.
  const float width = canvas_side(size.width, s), height = canvas_side(size.height, s);
  if (width * height > static_cast<float>(kMaxPixels))
    throw PdfCoreError::limit_exceeded(fmt::format(
        "el SVG pide {}x{} px al rasterizar, por encima del tope de {} píxeles: baja svg_scale o "
        "recorta el SVG",
        pdfutil::format_real(width), pdfutil::format_real(height), kMaxPixels));
  const auto w = static_cast<uint32_t>(width), h = static_cast<uint32_t>(height);

  std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h)));
  // Cairo reports failure through the surface's status rather than a null pointer. It also refuses
  // sides above 32767, so a long, thin canvas under the pixel cap can end here.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw PdfCoreError::write(
        fmt::format("no se pudo reservar el lienzo de {}x{} px para el SVG", w, h));
  {
    std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>> cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), s, s);
    // The viewport is in user units because the cairo scale already turns them into pixels.
    RsvgRectangle viewport{0, 0, size.width, size.height};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error))
      throw PdfCoreError::parse("SVG ilegible: " + error_text(error));
  }
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(surface.get());

  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const size_t stride = static_cast<size_t>(cairo_image_surface_get_stride(surface.get()));
  if (!data || stride < size_t{w} * 4)
    throw PdfCoreError::write("el lienzo rasterizado no cuadra con su tamaño");
  Raster out{w, h, 4, {}};
  out.pixels.resize(size_t{w} * h * 4);
  for (uint32_t y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    uint8_t* o = out.pixels.data() + size_t{y} * w * 4;
    for (uint32_t x = 0; x < w; ++x, o += 4) {
      // ARGB32 is a native-endian word with alpha in the top byte, so shifting the word gives the
      // right channels on either byte order.
      uint32_t pixel = row[x];
      uint32_t a = pixel >> 24;
      // Full transparency is handled apart, since the division below needs a non-zero alpha.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      for (int c = 0; c < 3; ++c) {
        // Shifts of 16, 8 and 0 pick red, green and blue. Cairo stores colour multiplied by alpha,
        // and dividing restores it: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        uint32_t premultiplied = pixel >> (16 - 8 * c) & 0xFF;
        o[c] = static_cast<uint8_t>(std::min<uint32_t>(255, (premultiplied * 255 + a / 2) / a));
      }
      o[3] = static_cast<uint8_t>(a);
    }
  }
  return out;
}

}  // namespace pdfcore::codec

// Images to PDF and the Image XObjects behind it, read back with qpdf.
#include <gtest/gtest.h>

#include <qpdf/QPDFPageObjectHelper.hh>

#include "codec/decode.h"
#include "image_xobject.h"
#include "jpeg.h"
#include "pdfutil/budget.h"
#include "support/image_fixtures.h"
#include "support/pdf_builder.h"

using namespace pdfcore;
using fixture::ptr;
using fixture::take;

namespace {

// Builds the parallel pointer and length arrays of the C call. The pointers borrow from the
// strings in images, which outlive the call.
fixture::Result to_pdf(const std::vector<std::string>& images) {
  std::vector<const uint8_t*> inputs;
  std::vector<size_t> lens;
  for (auto& image : images) {
    inputs.push_back(ptr(image));
    lens.push_back(image.size());
  }
  return take(pdfcore_images_to_pdf(inputs.data(), lens.data(), images.size()));
}

// Keeps the document together with handles into it. It is declared first, so it is destroyed after
// them.
struct Page {
  std::unique_ptr<QPDF> document;
  QPDFObjectHandle page;
  QPDFObjectHandle image;
  std::string content;
};

// A page index out of range throws from at(). The name /Im0 is the one that the expected page
// contents draw.
Page page_of(const std::string& pdf, size_t index = 0) {
  Page out;
  out.document = fixture::open(pdf);
  out.page = out.document->getAllPages().at(index);
  out.image = out.page.getKey("/Resources").getKey("/XObject").getKey("/Im0");
  out.content = fixture::page_text(*out.document, static_cast<int>(index));
  return out;
}

// Returns the bytes as they lie in the file, with the filter still applied; for a /DCTDecode image
// that is the JPEG itself.
std::string stored(QPDFObjectHandle stream) {
  auto data = stream.getRawStreamData();
  return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

// Undoes the stream's filters, so the result is plain samples whose size can be checked as width *
// height * channels.
std::string decoded(QPDFObjectHandle stream) {
  pdfutil::register_stream_filters();
  return pdfutil::decompressed_content(stream);
}

fixture::Result one(const std::string& image) { return to_pdf({image}); }

// A grey JPEG whose frame and scan are rewritten to declare two components.
std::string two_component_jpeg() {
  std::string grey = fixture::jpeg(fixture::photo(16, 16, 1));
  auto found = jpeg::segments(grey);
  std::string out = grey.substr(0, 2);
  // Copies each listed segment unchanged except the frame header, which is swapped for one with
  // two components. Literals with NULs need their explicit lengths, 16 here and 12 for the scan
  // header below.
  for (auto& segment : found->list) {
    if (segment.marker == 0xC0) {
      out += std::string("\xFF\xC0\x00\x0E\x08\x00\x10\x00\x10\x02\x01\x11\x00\x02\x11\x00", 16);
    } else {
      out += grey.substr(segment.start, segment.end - segment.start);
    }
  }
  // The scan data is filler: the file is meant to be refused for its component count, not for what
  // it would decode to.
  return out + std::string("\xFF\xDA\x00\x0A\x02\x01\x00\x02\x00\x00\x3F\x00", 12) +
         std::string(64, '\x11') + "\xFF\xD9";
}

}  // namespace

TEST(ImagesToPdf, JpegPageIsThePictureAtOnePointPerPixel) {
  std::string jpeg = fixture::jpeg(fixture::photo(640, 480, 3));
  auto result = one(jpeg);
  ASSERT_EQ(result.status, 0) << result.message;
  Page page = page_of(result.bytes);
  EXPECT_EQ(page.page.getKey("/MediaBox").unparse(), "[ 0 0 640 480 ]");
  QPDFObjectHandle dict = page.image.getDict();
  EXPECT_EQ(dict.getKey("/Width").getIntValue(), 640);
  EXPECT_EQ(dict.getKey("/Height").getIntValue(), 480);
  EXPECT_EQ(dict.getKey("/ColorSpace").getName(), "/DeviceRGB");
  EXPECT_EQ(dict.getKey("/BitsPerComponent").getIntValue(), 8);
  EXPECT_EQ(dict.getKey("/Filter").getName(), "/DCTDecode");
  // EXPECT_TRUE on a comparison, rather than EXPECT_EQ, keeps a failure from printing two whole
  // binary files.
  EXPECT_TRUE(stored(page.image) == jpeg);  // nothing to strip: byte for byte
  // PDF draws an image in a unit square, so the matrix has to scale it by 640 and 480 to fill the
  // page.
  EXPECT_EQ(page.content, "q\n640 0 0 480 0 0 cm\n/Im0 Do\nQ\n");
  EXPECT_EQ(result.bytes.substr(0, 8), "%PDF-1.5");
}

TEST(ImagesToPdf, JpegKindsAndTheirColourSpaces) {
  std::string grey = fixture::jpeg(fixture::photo(32, 24, 1));
  std::string cmyk = fixture::cmyk_jpeg(32, 24);
  size_t adobe = fixture::find_marker(cmyk, 0xEE);
  ASSERT_NE(adobe, std::string::npos);
  // The big-endian length follows the two marker bytes and counts itself but not the marker, so
  // adding 2 gives the full number of bytes to cut out.
  size_t adobe_length =
      (static_cast<uint8_t>(cmyk[adobe + 2]) << 8 | static_cast<uint8_t>(cmyk[adobe + 3])) + 2;
  std::string cmyk_plain = cmyk.substr(0, adobe) + cmyk.substr(adobe + adobe_length);
  // A grey file whose frame the marker reader cannot see: the decoder's colour type decides.
  std::string hidden_frame = grey;
  size_t sof = fixture::find_marker(grey, 0xC0);
  ASSERT_NE(sof, std::string::npos);
  hidden_frame[sof + 1] = '\xC1';  // extended sequential: the decoder reads it the same

  // The two CMYK files differ only in the Adobe segment, so that segment alone decides on the
  // inverting /Decode. A null decode means that the key must be absent.
  struct Case {
    const char* name;
    std::string jpeg;
    const char* colour_space;
    const char* decode;
  } cases[] = {
      {"grey", grey, "/DeviceGray", nullptr},
      {"cmyk with Adobe", cmyk, "/DeviceCMYK", "[ 1 0 1 0 1 0 1 0 ]"},
      {"cmyk without Adobe", cmyk_plain, "/DeviceCMYK", nullptr},
      {"grey, other frame kind", hidden_frame, "/DeviceGray", nullptr},
  };
  for (auto& c : cases) {
    auto result = one(c.jpeg);
    ASSERT_EQ(result.status, 0) << c.name << ": " << result.message;
    QPDFObjectHandle dict = page_of(result.bytes).image.getDict();
    EXPECT_EQ(dict.getKey("/ColorSpace").getName(), c.colour_space) << c.name;
    if (c.decode) {
      EXPECT_EQ(dict.getKey("/Decode").unparse(), c.decode) << c.name;
    } else {
      EXPECT_FALSE(dict.hasKey("/Decode")) << c.name;
    }
  }
}

TEST(ImagesToPdf, JpegMetadataIsStrippedAndProfilesKept) {
  std::string plain = fixture::jpeg(fixture::photo(32, 24, 3));
  // The length 14 covers the 11 letters, the NUL and two numbering bytes; without it the literal
  // would stop at the NUL.
  std::string icc = std::string("ICC_PROFILE\0\x01\x01", 14) + "profile";
  std::string with_icc = fixture::with_segment(plain, 0xE2, icc);
  std::string jpeg = fixture::with_segment(with_icc, 0xE1, fixture::exif(1, true));
  auto result = one(jpeg);
  ASSERT_EQ(result.status, 0) << result.message;
  // Expecting exactly with_icc proves both halves: the Exif segment added last is gone, and the
  // profile segment remains in place.
  EXPECT_TRUE(stored(page_of(result.bytes).image) == with_icc);
}

TEST(ImagesToPdf, ExifOrientationTurnsThePageNotTheData) {
  std::string plain = fixture::jpeg(fixture::photo(40, 20, 3));
  // Orientations 5 to 8 swap the page sides. For 6 the matrix sends (x, y) to (20y, 40 - 40x), so
  // the picture's top left corner (0, 1) lands at (20, 40), the top right of the page: a clockwise
  // quarter turn.
  struct Case {
    int orientation;
    const char* box;
    const char* matrix;
  } cases[] = {
      {1, "[ 0 0 40 20 ]", "40 0 0 20 0 0"},     {2, "[ 0 0 40 20 ]", "-40 0 0 20 40 0"},
      {3, "[ 0 0 40 20 ]", "-40 0 0 -20 40 20"}, {4, "[ 0 0 40 20 ]", "40 0 0 -20 0 20"},
      {5, "[ 0 0 20 40 ]", "0 -40 -20 0 20 40"}, {6, "[ 0 0 20 40 ]", "0 -40 20 0 0 40"},
      {7, "[ 0 0 20 40 ]", "0 40 20 0 0 0"},     {8, "[ 0 0 20 40 ]", "0 40 -20 0 20 0"},
  };
  for (auto& c : cases) {
    // The odd or even orientation also switches the second exif argument, so the eight cases cover
    // both of its values.
    std::string jpeg =
        fixture::with_segment(plain, 0xE1, fixture::exif(c.orientation, c.orientation % 2));
    auto result = one(jpeg);
    ASSERT_EQ(result.status, 0) << result.message;
    Page page = page_of(result.bytes);
    EXPECT_EQ(page.page.getKey("/MediaBox").unparse(), c.box) << c.orientation;
    EXPECT_EQ(page.content, std::string("q\n") + c.matrix + " cm\n/Im0 Do\nQ\n") << c.orientation;
    EXPECT_TRUE(stored(page.image) == plain) << c.orientation;  // only the Exif segment went
  }
}

TEST(ImagesToPdf, PngTransparencyBecomesASoftMaskOnlyWhenReal) {
  codec::Raster rgba = fixture::photo(8, 6, 4);
  for (size_t i = 3; i < rgba.pixels.size(); i += 4) rgba.pixels[i] = 255;
  codec::Raster one_translucent = rgba;
  // Byte 7 is the alpha of the second pixel, 1 * 4 + 3. A single step below 255 is enough to
  // require a mask, and it must come back as mask sample 1.
  one_translucent.pixels[7] = 254;

  QPDF document;
  document.emptyPDF();
  // The PNG has an alpha channel, but every value is 255. No mask is written and only the 8 * 6 *
  // 3 = 144 colour bytes remain.
  auto opaque = image_xobject::embed_image(document, fixture::png(rgba));
  EXPECT_FALSE(opaque.has_smask);
  EXPECT_FALSE(document.getObject(opaque.id).getDict().hasKey("/SMask"));
  EXPECT_EQ(decoded(document.getObject(opaque.id)).size(), 8u * 6 * 3);

  auto masked = image_xobject::embed_image(document, fixture::png(one_translucent));
  EXPECT_TRUE(masked.has_smask);
  QPDFObjectHandle mask = document.getObject(masked.id).getDict().getKey("/SMask");
  EXPECT_EQ(mask.getObjectID(), masked.id.getObj() - 1);  // the mask first
  EXPECT_EQ(mask.getDict().getKey("/ColorSpace").getName(), "/DeviceGray");
  std::string alpha = decoded(mask);
  // One mask byte per pixel, 8 * 6 = 48. This is an ASSERT because the next lines index into the
  // string.
  ASSERT_EQ(alpha.size(), 48u);
  EXPECT_EQ(static_cast<uint8_t>(alpha[1]), 254);
  EXPECT_EQ(static_cast<uint8_t>(alpha[0]), 255);

  // Grey with alpha: a grey image and a grey mask.
  auto grey = image_xobject::embed_image(document, fixture::png(fixture::photo(8, 6, 2)));
  QPDFObjectHandle grey_dict = document.getObject(grey.id).getDict();
  EXPECT_TRUE(grey.has_smask);
  EXPECT_EQ(grey_dict.getKey("/ColorSpace").getName(), "/DeviceGray");
  EXPECT_EQ(grey_dict.getKey("/SMask").getDict().getKey("/ColorSpace").getName(), "/DeviceGray");
}

TEST(ImagesToPdf, PngLayoutsComeOutAsEightBitSamples) {
  // 16-bit grey, a palette with a transparent entry, 1-bit grey.
  std::string sixteen = fixture::png(2, 1, 0, 16, std::string("\xFF\xFF\x00\x00", 4));
  // Pixels 0 and 1 pick a red and a blue palette entry. The tRNS chunk has one value, 0x80, for
  // entry 0; entries beyond its end are opaque, hence the expected mask 80 FF.
  std::string palette =
      fixture::png(2, 1, 3, 8, std::string("\x00\x01", 2),
                   fixture::png_chunk("PLTE", std::string("\xFF\x00\x00\x00\x00\xFF", 6)) +
                       fixture::png_chunk("tRNS", std::string("\x80", 1)));
  // 0xF0 is 11110000 in binary, so the row opens out into four white bytes followed by four black
  // ones.
  std::string bilevel = fixture::png(8, 1, 0, 1, std::string("\xF0", 1));
  QPDF document;
  document.emptyPDF();
  auto a = image_xobject::embed_image(document, sixteen);
  EXPECT_EQ(decoded(document.getObject(a.id)), std::string("\xFF\x00", 2));
  auto b = image_xobject::embed_image(document, palette);
  EXPECT_TRUE(b.has_smask);
  EXPECT_EQ(decoded(document.getObject(b.id)), std::string("\xFF\x00\x00\x00\x00\xFF", 6));
  EXPECT_EQ(decoded(document.getObject(b.id).getDict().getKey("/SMask")),
            std::string("\x80\xFF", 2));
  auto c = image_xobject::embed_image(document, bilevel);
  EXPECT_EQ(decoded(document.getObject(c.id)), std::string("\xFF\xFF\xFF\xFF\x00\x00\x00\x00", 8));
}

TEST(ImagesToPdf, RefusalsNameTheImage) {
  std::string png = fixture::png(fixture::photo(4, 4, 3));
  std::string jpeg = fixture::jpeg(fixture::photo(16, 16, 3));
  std::string big_jpeg = fixture::jpeg(fixture::photo(200, 200, 3));
  std::string twelve_bit = jpeg;
  // The sample precision byte follows the two marker bytes and the two length bytes, hence offset
  // 4.
  twelve_bit[fixture::find_marker(jpeg, 0xC0) + 4] = 12;
  std::string two_components = two_component_jpeg();
  const std::string kUnsupported = "formato de imagen no soportado (solo JPEG y PNG)";
  // Images are numbered from zero, and the cases with a good PNG in front check that the failing
  // one is named. The one-byte and empty inputs are too short to hold a signature and must get the
  // ordinary unsupported message.
  struct Case {
    std::vector<std::string> images;
    int status;
    std::string message;
  } cases[] = {
      {{std::string(1, '\xFF')}, 1, "argumento inválido: imagen #0: " + kUnsupported},
      {{""}, 1, "argumento inválido: imagen #0: " + kUnsupported},
      {{"GIF89a\x01\x00\x01\x00"}, 1, "argumento inválido: imagen #0: " + kUnsupported},
      {{png, "just some text"}, 1, "argumento inválido: imagen #1: " + kUnsupported},
      {{png, twelve_bit},
       1,
       "argumento inválido: imagen #1: JPEG de 12 bits por muestra: solo se pueden incrustar JPEG "
       "de "
       "8 bits"},
      {{two_components},
       1,
       "argumento inválido: imagen #0: JPEG con 2 componentes de color: no se puede incrustar"},
      {{png.substr(0, png.size() - 30)}, 2, "error de parseo PDF: imagen #0: PNG ilegible: "},
      {{big_jpeg.substr(0, big_jpeg.size() - 100)}, 0, ""},  // the scan is never decoded
      {{jpeg.substr(0, 100)}, 2, "error de parseo PDF: imagen #0: JPEG ilegible: "},
  };
  for (auto& c : cases) {
    auto result = to_pdf(c.images);
    EXPECT_EQ(result.status, c.status) << c.message << " / " << result.message;
    // An empty expected message compares zero characters, so the case that succeeds is judged by
    // its status alone.
    EXPECT_EQ(result.message.substr(0, c.message.size()), c.message);
  }
}

TEST(ImagesToPdf, RasterOverTheCapIsRefusedFromItsHeader) {
  // Headers only: decoding would fail, so the cap must come first.
  struct Case {
    // 10000 * 8001 = 80010000 pixels is over the cap; 10000 * 8000 is exactly at it, passes the
    // check and then fails in decoding. Only the decoding failure carries the image number.
    std::string image;
    const char* message;
  } cases[] = {
      {fixture::png(10000, 8001, 2, 8, ""),
       "límite superado: la imagen PNG mide 10000x8001 px, por encima del tope de 80000000 "
       "píxeles"},
      {fixture::png(10000, 8000, 2, 8, ""), "error de parseo PDF: imagen #0: PNG ilegible: "},
  };
  for (auto& c : cases) {
    auto result = one(c.image);
    EXPECT_EQ(result.message.substr(0, strlen(c.message)), c.message);
  }
}

TEST(ImagesToPdf, EntryPointArgumentChecks) {
  std::string png = fixture::png(fixture::photo(4, 4, 3));
  const uint8_t* with_null[] = {ptr(png), nullptr};
  size_t lens[] = {png.size(), 0};
  auto result = take(pdfcore_images_to_pdf(with_null, lens, 2));
  EXPECT_EQ(result.message, "argumento inválido: inputs[1] es NULL");
  EXPECT_EQ(take(pdfcore_images_to_pdf(nullptr, lens, 1)).message,
            "argumento inválido: inputs o lens es NULL");
  EXPECT_EQ(take(pdfcore_images_to_pdf(with_null, lens, 0)).message,
            "argumento inválido: count == 0");
  // The arrays hold two entries, so this count has to be refused before any entry is read.
  // Multiplied by the size of a pointer it would also overflow size_t.
  EXPECT_EQ(take(pdfcore_images_to_pdf(with_null, lens, SIZE_MAX / 4)).message,
            "argumento inválido: longitud fuera de rango: " + std::to_string(SIZE_MAX / 4));
}

TEST(ImageXObject, UniqueNameSkipsThePagesOwnNames) {
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /Resources << /XObject << /PdfCoreSign0 5 0 R "
      ">> >> >>",
      "<< /Type /Page /Parent 2 0 R /Resources << /XObject << /PdfCoreSign0 5 0 R /PdfCoreSign2 5 "
      "0 R >> >> >>",
      "<< /Type /Page /Parent 2 0 R >>",
      "<< /Type /XObject /Subtype /Form /BBox [0 0 1 1] /Length 0 >>\nstream\n\nendstream",
  });
  auto document = fixture::open(pdf);
  // The page itself uses the numbers 0 and 2, so the first gap, 1, is taken rather than the number
  // after the highest.
  EXPECT_EQ(image_xobject::unique_xobject_name(*document, QPDFObjGen(3, 0), "PdfCoreSign"),
            "PdfCoreSign1");
  // This page has no resources of its own. The PdfCoreSign0 it inherits from the page tree is not
  // counted, so the numbering starts at 0.
  EXPECT_EQ(image_xobject::unique_xobject_name(*document, QPDFObjGen(4, 0), "PdfCoreSign"),
            "PdfCoreSign0");
  // No object 99 exists in the file; the search then finds no names in use and returns the first
  // candidate instead of failing.
  EXPECT_EQ(image_xobject::unique_xobject_name(*document, QPDFObjGen(99, 0), "Im"), "Im0");
}

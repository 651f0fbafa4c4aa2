// Image recompression: which images are found, judged and replaced, and what
// the replacements hold.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>

#include "codec/decode.h"
#include "codec/raster.h"
#include "pdfutil/budget.h"
#include "support/image_fixtures.h"
#include "support/pdf_builder.h"

using namespace pdfcore;
using fixture::ptr;
using fixture::take;

namespace {

// Goes through the library's entry point, so each case sees what a caller gets: a status, a
// message and the output bytes. The expected widths below rest on the default of 150 dpi; changing
// it moves both the 180 dpi threshold and the 150 pixel results.
fixture::Result shrink(const std::string& pdf, uint32_t dpi = 150, uint8_t quality = 75) {
  return take(pdfcore_compress_images(ptr(pdf), pdf.size(), dpi, quality));
}

// The resolution of a case follows from these 600 samples and the side it is drawn at: dpi = 600 x
// 72 / points. So 72 points give 600 dpi, 240 give 180 and 400 give 108.
std::string rgb(int bits = 8) {
  return "/Width 600 /Height 600 /ColorSpace /DeviceRGB /BitsPerComponent " + std::to_string(bits);
}

// A 600 x 600 photo on one inch: 600 dpi.
std::string jpeg_photo_pdf(const std::string& placement = "72 0 0 72 100 100",
                           const std::string& extra_entries = "") {
  // The placement is pasted into the page content as the operands of a cm. A case can therefore
  // close that drawing and open a second one inside the string, as the threshold cases do with "cm
  // /Im1 Do Q q".
  return fixture::image_pdf(rgb() + " /Filter /DCTDecode " + extra_entries,
                            fixture::jpeg(fixture::photo(600, 600, 3)), placement);
}

// Horizontal differencing, as the predictor 2 of a Flate image undoes it.
std::string tiff_predicted(const codec::Raster& image) {
  // Starting from a copy leaves the first pixel of every row as it is, since it has no left
  // neighbour to be subtracted.
  std::string out(image.pixels.begin(), image.pixels.end());
  const size_t n = static_cast<size_t>(image.channels), row = image.row_bytes();
  // Each sample loses the value of the same channel one pixel to the left, read from the untouched
  // input. Differences wrap modulo 256: 10 after 250 gives -240, stored as 16, and the decoder's
  // 250 + 16 = 266 wraps back to 10. Stopping at n also keeps the unsigned index from passing
  // below zero.
  for (uint32_t y = 0; y < image.height; ++y)
    for (size_t i = row - 1; i >= n; --i)
      out[y * row + i] =
          static_cast<char>(image.pixels[y * row + i] - image.pixels[y * row + i - n]);
  return out;
}

// Keeps the document alive next to the handles that point into it; the handles cannot be used to
// read streams once their QPDF is gone. Members are destroyed in reverse order, so the document
// goes last.
struct Image {
  std::unique_ptr<QPDF> document;
  QPDFObjectHandle stream;
  QPDFObjectHandle dict;
};

// Reads the page's own /Resources and a fixed name, so a test that builds its own page has to call
// the image /Im1 there. An image reached only through a form is not found this way.
Image first_image(const std::string& pdf) {
  Image out;
  out.document = fixture::open(pdf);
  QPDFObjectHandle page = out.document->getAllPages().at(0);
  out.stream = page.getKey("/Resources").getKey("/XObject").getKey("/Im1");
  out.dict = out.stream.getDict();
  return out;
}

// Returns the bytes as stored, with no filter undone. That suits both uses: comparing a stream
// before and after, and handing a whole JPEG file to the decoder.
std::string raw(QPDFObjectHandle stream) {
  auto data = stream.getRawStreamData();
  return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

// Flate without compression effort, as some producers write it.
std::string stored_flate(const std::string& data) {
  // The buffer has to hold the worst case, which at level 0 is slightly more than the input.
  // compress2 then overwrites size with the length it really wrote, and the string is cut to that.
  uLongf size = compressBound(data.size());
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(data.data()), data.size(), 0);
  out.resize(size);
  return out;
}

// Mean absolute difference between an image and a reference resampled to its size.
double difference(const codec::Raster& image, const codec::Raster& original) {
  // The original is brought to the size of the result, not the other way round, so detail that
  // downsampling must lose does not count as error. Both rasters need the same number of channels,
  // because the loop pairs samples by index.
  codec::Raster reference = codec::resize_catmull_rom(original, image.width, image.height);
  double total = 0;
  for (size_t i = 0; i < image.pixels.size(); ++i)
    total += std::abs(image.pixels[i] - reference.pixels[i]);
  // Divides by samples, not pixels, so the result is on the 0 to 255 scale of one channel whatever
  // the channel count.
  return total / static_cast<double>(image.pixels.size());
}

}  // namespace

// The input is no PDF, which makes the order of the checks visible: 35 stops at the argument with
// status 1, while 36 passes it and fails on the document with status 2.
TEST(CompressImages, MaxDpiBelow36IsRefusedBeforeParsing) {
  auto refused = shrink("not a pdf", 35);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.message, "argumento inválido: max_dpi tiene que ser al menos 36");
  EXPECT_EQ(shrink("not a pdf", 0).status, 1);
  EXPECT_EQ(shrink("not a pdf", 36).status, 2);
}

TEST(CompressImages, PhotosAt600DpiComeDownTo150AndLookTheSame) {
  codec::Raster photo = fixture::photo(600, 600, 3);
  std::string jpeg_pdf = jpeg_photo_pdf();
  // The same photo stored losslessly with predictor 2. If the predictor were not undone before
  // resampling, the differences would be taken for colours and the comparison with the photo below
  // would fail.
  std::string flate_pdf = fixture::image_pdf(
      rgb() + " /Filter /FlateDecode /DecodeParms << /Predictor 2 /Colors 3 /Columns 600 >>",
      fixture::deflate(tiff_predicted(photo)), "72 0 0 72 100 100");
  for (const std::string* pdf : {&jpeg_pdf, &flate_pdf}) {
    auto result = shrink(*pdf);
    ASSERT_EQ(result.status, 0) << result.message;
    // At 150 dpi the image has 150 x 150 pixels, a sixteenth of the original 360,000, so a quarter
    // of the file size leaves ample room for the rest of the document.
    EXPECT_LT(result.bytes.size(), pdf->size() / 4);
    Image image = first_image(result.bytes);
    EXPECT_EQ(image.dict.getKey("/Width").getIntValue(), 150);
    EXPECT_EQ(image.dict.getKey("/Height").getIntValue(), 150);
    EXPECT_EQ(image.dict.getKey("/Filter").getName(), "/DCTDecode");
    // The parameters belong to the old Flate filter. Left in the dictionary, they would describe a
    // predictor for data that is now a JPEG.
    EXPECT_FALSE(image.dict.hasKey("/DecodeParms"));
    codec::Raster back = codec::decode_jpeg(raw(image.stream), false);
    EXPECT_LT(difference(back, photo), 6.0);
  }
}

// An image is reduced only above 1.2 times the requested dpi, and then to the requested value
// itself. At 238.674 points it has 43200 / 238.674 = 181 dpi, so the width becomes 600 x 150 / 181
// = 497. The thumbnail at 10 points would be 4320 dpi, but the 288 point use needs 150 and wins.
// The rotated matrix has zeros on its diagonal, so the size must come from the length of its
// column or row vectors.
TEST(CompressImages, ResolutionThresholdAndTheLargestUse) {
  struct Case {
    const char* name;
    std::string placement;
    int width;  // after
  } cases[] = {
      {"180 dpi is within 1.2 x 150", "240 0 0 240 0 0", 600},
      {"181 dpi comes down to 150", "238.674 0 0 238.674 0 0", 497},
      {"a thumbnail and a full page: the full page decides",
       "10 0 0 10 0 0 cm /Im1 Do Q q 288 0 0 288 0 0", 600},
      {"rotated a quarter turn, 600 dpi", "0 72 -72 0 200 100", 150},
  };
  for (auto& c : cases) {
    auto result = shrink(jpeg_photo_pdf(c.placement));
    ASSERT_EQ(result.status, 0) << c.name << result.message;
    EXPECT_EQ(first_image(result.bytes).dict.getKey("/Width").getIntValue(), c.width) << c.name;
  }
  // Widest and tallest use are taken separately: 600 dpi across, 100 dpi down in one use,
  // 100 across and 600 down in another, so the image is nowhere above 180 dpi in both.
  auto mixed = shrink(jpeg_photo_pdf("72 0 0 432 0 0 cm /Im1 Do Q q 432 0 0 72 0 0"));
  // Both the widest and the tallest use measure 432 points, which is 600 x 72 / 432 = 100 dpi each
  // way, well under 180.
  EXPECT_EQ(first_image(mixed.bytes).dict.getKey("/Width").getIntValue(), 600);
}

// Changing the filter and reducing the size are separate decisions: at 400 points the image has
// 108 dpi and keeps its 600 pixels, yet a photo still moves from Flate to JPEG.
TEST(CompressImages, LosslessPhotosBecomeJpegAndDiagramsStayFlate) {
  codec::Raster photo = fixture::photo(600, 600, 3), chart = fixture::diagram(600, 600, 3);
  std::string plain_photo(photo.pixels.begin(), photo.pixels.end());
  std::string plain_chart(chart.pixels.begin(), chart.pixels.end());
  struct Case {
    const char* name;
    // A reference, so the table does not copy over a million bytes per row; photo and chart have
    // to outlive it.
    const codec::Raster& image;
    std::string placement;
    const char* filter;
    int width;
  } cases[] = {
      {"photo within the limit", photo, "400 0 0 400 0 0", "/DCTDecode", 600},
      {"diagram above the limit", chart, "72 0 0 72 0 0", "/FlateDecode", 150},
      {"diagram within the limit", chart, "400 0 0 400 0 0", "/FlateDecode", 600},
  };
  for (auto& c : cases) {
    std::string pixels(c.image.pixels.begin(), c.image.pixels.end());
    std::string pdf =
        fixture::image_pdf(rgb() + " /Filter /FlateDecode", stored_flate(pixels), c.placement);
    auto result = shrink(pdf);
    ASSERT_EQ(result.status, 0) << c.name;
    Image image = first_image(result.bytes);
    EXPECT_EQ(image.dict.getKey("/Filter").getName(), c.filter) << c.name;
    EXPECT_EQ(image.dict.getKey("/Width").getIntValue(), c.width) << c.name;
  }
  // The downsampled diagram keeps its flat colours exactly where nothing blends.
  std::string pdf = fixture::image_pdf(rgb() + " /Filter /FlateDecode", stored_flate(plain_chart),
                                       "72 0 0 72 0 0");
  Image image = first_image(shrink(pdf).bytes);
  pdfutil::register_stream_filters();
  std::string samples = pdfutil::decompressed_content(image.stream);
  // Three bytes for each of 150 x 150 pixels, 67,500 in all, confirms that the result is still
  // 8-bit RGB before a sample is picked out by offset.
  ASSERT_EQ(samples.size(), 150u * 150 * 3);
  // Compares the red sample of pixel (2, 2), at offset 906, with the original's corner. That pixel
  // stands for source columns and rows 8 to 11, inside the flat area, so an exact match is
  // expected, not a close one.
  EXPECT_EQ(static_cast<uint8_t>(samples[(2 * 150 + 2) * 3]), chart.pixels[0]);
}

TEST(CompressImages, ImagesThatAreLeftAlone) {
  std::string photo_jpeg = fixture::jpeg(fixture::photo(600, 600, 3));
  codec::Raster photo = fixture::photo(600, 600, 3);
  // Also the data of the 16-bit case: 300 x 600 pixels x 3 channels x 2 bytes is 1,080,000 bytes,
  // the same as 600 x 600 x 3. The length is therefore right there and only the bit depth sets the
  // image apart.
  std::string flate = fixture::deflate(std::string(photo.pixels.begin(), photo.pixels.end()));
  codec::Raster grey = fixture::photo(600, 600, 1);
  // One byte per pixel, which fits both the palette indices of the Indexed case and the samples of
  // the soft mask.
  std::string grey_flate = fixture::deflate(std::string(grey.pixels.begin(), grey.pixels.end()));
  // Far above the threshold, so when an image drawn at this size stays as it was, resolution is
  // not the reason.
  const std::string at600 = "72 0 0 72 0 0";
  // Two such scales multiplied exceed the single precision range of about 3.4e38 and give
  // infinity. In the not-a-number case one matrix entry becomes 10 x 3e38 - 10 x 3e38, infinity
  // minus infinity. Neither may reach the size calculation as a usable length.
  const std::string kHuge = "3" + std::string(38, '0');  // a real that a float barely holds
  struct Case {
    const char* name;
    std::string pdf;
  } cases[] = {
      {"CMYK",
       fixture::image_pdf(
           "/Width 600 /Height 600 /ColorSpace /DeviceCMYK /BitsPerComponent 8 /Filter /DCTDecode",
           fixture::cmyk_jpeg(600, 600), at600)},
      {"RGB declared, CMYK data",
       fixture::image_pdf(rgb() + " /Filter /DCTDecode", fixture::cmyk_jpeg(600, 600), at600)},
      {"Indexed",
       fixture::image_pdf("/Width 600 /Height 600 /ColorSpace [/Indexed /DeviceRGB 255 6 0 R] "
                          "/BitsPerComponent 8 /Filter /FlateDecode",
                          grey_flate, at600, {fixture::stream("", std::string(768, 'x'))})},
      {"16-bit", fixture::image_pdf(
                     "/Width 300 /Height 600 /ColorSpace /DeviceRGB /BitsPerComponent 16 /Filter "
                     "/FlateDecode",
                     flate, at600)},
      {"Decode array",
       fixture::image_pdf(rgb() + " /Decode [1 0 1 0 1 0] /Filter /DCTDecode", photo_jpeg, at600)},
      {"filter chain", fixture::image_pdf(rgb() + " /Filter [/FlateDecode /DCTDecode]",
                                          fixture::deflate(photo_jpeg), at600)},
      {"abbreviated filter", fixture::image_pdf(rgb() + " /Filter /DCT", photo_jpeg, at600)},
      {"wrong size in the JPEG",
       fixture::image_pdf("/Width 500 /Height 600 /ColorSpace /DeviceRGB /BitsPerComponent 8 "
                          "/Filter /DCTDecode",
                          photo_jpeg, at600)},
      {"samples of the wrong length",
       fixture::image_pdf(rgb() + " /Filter /FlateDecode", fixture::deflate("short"), at600)},
      {"truncated JPEG", fixture::image_pdf(rgb() + " /Filter /DCTDecode",
                                            photo_jpeg.substr(0, photo_jpeg.size() / 2), at600)},
      {"soft mask with a matte colour",
       fixture::image_pdf(
           rgb() + " /SMask 6 0 R /Filter /DCTDecode", photo_jpeg, at600,
           {fixture::stream("/Type /XObject /Subtype /Image /Width 600 /Height 600 /ColorSpace "
                            "/DeviceGray /BitsPerComponent 8 /Matte [1 1 1] /Filter /FlateDecode",
                            grey_flate)})},
      {"infinite placement",
       fixture::image_pdf(rgb() + " /Filter /DCTDecode", photo_jpeg,
                          kHuge + " 0 0 " + kHuge + " 0 0 cm " + kHuge + " 0 0 " + kHuge + " 0 0")},
      {"not-a-number placement",
       fixture::image_pdf(rgb() + " /Filter /DCTDecode", photo_jpeg,
                          kHuge + " 0 " + kHuge + " " + kHuge + " 0 0 cm 10 -10 10 10 0 0")},
      {"flat placement",
       fixture::image_pdf(rgb() + " /Filter /DCTDecode", photo_jpeg, "0 0 0 0 0 0")},
  };
  for (auto& c : cases) {
    auto result = shrink(c.pdf);
    // An image that cannot be handled, even a truncated one, must not fail the whole call; it is
    // passed over and the document is still returned.
    ASSERT_EQ(result.status, 0) << c.name << ": " << result.message;
    Image before = first_image(c.pdf), after = first_image(result.bytes);
    // The encoded bytes are compared, so a re-encoding at the same size would be noticed too.
    // Comparing inside EXPECT_TRUE keeps binary data out of the failure message.
    EXPECT_TRUE(raw(after.stream) == raw(before.stream)) << c.name;
    EXPECT_EQ(after.dict.getKey("/Width").getIntValue(), before.dict.getKey("/Width").getIntValue())
        << c.name;
  }
}

TEST(CompressImages, MasksSurviveAndAreNeverRecompressed) {
  codec::Raster grey = fixture::photo(600, 600, 1);
  std::string mask_data = fixture::jpeg(grey);
  std::string mask = fixture::stream(
      "/Type /XObject /Subtype /Image /Width 600 /Height 600 /ColorSpace /DeviceGray "
      "/BitsPerComponent 8 "
      "/Filter /DCTDecode",
      mask_data);
  // The mask is also drawn on its own at 600 dpi; as a mask it stays as it is.
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /Im1 4 0 R "
      "/M 6 0 R >> >> "
      "/Contents 5 0 R >>",
      fixture::stream(
          "/Type /XObject /Subtype /Image " + rgb() + " /SMask 6 0 R /Filter /DCTDecode",
          fixture::jpeg(fixture::photo(600, 600, 3))),
      fixture::stream("", "q 72 0 0 72 0 0 cm /Im1 Do Q q 72 0 0 72 200 0 cm /M Do Q"),
      mask,
  };
  // Objects are numbered from 1 in list order, so the mask is object 6, reached both as /SMask of
  // the photo and as /M on the page.
  std::string pdf = fixture::build_pdf(objects);
  auto result = shrink(pdf);
  ASSERT_EQ(result.status, 0) << result.message;
  Image image = first_image(result.bytes);
  // The photo itself is still reduced. Image and soft mask need not have equal dimensions, so a
  // 150 pixel image may keep its 600 pixel mask.
  EXPECT_EQ(image.dict.getKey("/Width").getIntValue(), 150);
  QPDFObjectHandle kept = image.dict.getKey("/SMask");
  ASSERT_TRUE(kept.isStream());
  EXPECT_EQ(kept.getDict().getKey("/Width").getIntValue(), 600);
  EXPECT_TRUE(raw(kept) == mask_data);
}

TEST(CompressImages, PagesWithMasksOrBilevelImagesAreLeftAlone) {
  std::string photo = fixture::jpeg(fixture::photo(600, 600, 3));
  // At one bit per pixel a row of 8 takes one byte, hence 8 bytes of data for 8 rows.
  std::string stencil = fixture::stream(
      "/Type /XObject /Subtype /Image /Width 8 /Height 8 /ImageMask true /BitsPerComponent 1",
      std::string(8, '\x55'));
  // Page 1 draws the photo and a stencil mask; page 2 draws the same photo alone, small.
  auto pdf_with = [&](const std::string& second_page_placement) {
    // Both pages refer to object 4, so there is one image to replace and the result seen on page 1
    // is also that of page 2.
    return fixture::build_pdf({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 7 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /Im1 4 0 R "
        "/S 6 0 R >> >> "
        "/Contents 5 0 R >>",
        fixture::stream("/Type /XObject /Subtype /Image " + rgb() + " /Filter /DCTDecode", photo),
        fixture::stream("", "q 72 0 0 72 0 0 cm /Im1 Do Q q 10 0 0 10 0 0 cm /S Do Q"),
        stencil,
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /Im1 4 0 R "
        ">> >> "
        "/Contents 8 0 R >>",
        fixture::stream("", "q " + second_page_placement + " cm /Im1 Do Q"),
    });
  };
  // Judged by page 2 alone: 600 dpi there too gives 150; 180 dpi there leaves it.
  EXPECT_EQ(
      first_image(shrink(pdf_with("72 0 0 72 0 0")).bytes).dict.getKey("/Width").getIntValue(),
      150);
  EXPECT_EQ(
      first_image(shrink(pdf_with("240 0 0 240 0 0")).bytes).dict.getKey("/Width").getIntValue(),
      600);
}

// The image sits at the end of a chain of forms, and the chain's length alone decides whether it
// is reached. The outer forms draw without a matrix, so the last one's 72 points give 600 dpi at
// any depth.
TEST(CompressImages, FormsAreWalkedEightLevelsDeep) {
  std::string photo = fixture::jpeg(fixture::photo(600, 600, 3));
  auto nested = [&](int levels) {
    // Object 4 is the image; forms are objects 6 onward, each drawing the next, the last the image.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /F 6 0 R "
        ">> >> "
        "/Contents 5 0 R >>",
        fixture::stream("/Type /XObject /Subtype /Image " + rgb() + " /Filter /DCTDecode", photo),
        fixture::stream("", "/F Do"),
    };
    for (int i = 0; i < levels; ++i) {
      bool last = i + 1 == levels;
      // Form i is object 6 + i and draws object 7 + i; the last one draws image 4. With two
      // levels, 6 draws 7 and 7 draws 4.
      std::string next = last ? "4 0 R" : std::to_string(7 + i) + " 0 R";
      objects.push_back(fixture::stream(
          "/Type /XObject /Subtype /Form /BBox [0 0 612 792] /Resources << /XObject << /X " + next +
              " >> >>",
          last ? "q 72 0 0 72 0 0 cm /X Do Q" : "/X Do"));
    }
    std::string pdf = fixture::build_pdf(objects);
    auto result = shrink(pdf);
    EXPECT_EQ(result.status, 0);
    auto document = fixture::open(result.bytes);
    // Searches all objects because the image is not in the page's own resources and the writer may
    // have renumbered it.
    for (auto& object : document->getAllObjects())
      if (object.isStream() && object.getDict().getKey("/Subtype").isName() &&
          object.getDict().getKey("/Subtype").getName() == "/Image")
        return object.getDict().getKey("/Width").getIntValue();
    // Typed as long long to match getIntValue, since every return of a lambda without a stated
    // type must agree. A result of 0 means that no image was left in the output.
    return 0LL;
  };
  EXPECT_EQ(nested(8), 150);  // the image is drawn at depth 8
  EXPECT_EQ(nested(9), 600);  // at depth 9: not found
}

// Encryption itself is the ground for refusal: both files end with status 4, and the message tells
// the user to unlock the file first.
TEST(CompressImages, EncryptedInputIsRefused) {
  std::string pdf = jpeg_photo_pdf();
  auto with_password = shrink(fixture::encrypt(pdf, "user", "owner"));
  EXPECT_EQ(with_password.status, 4);
  auto without_password = shrink(fixture::encrypt(pdf, "", "owner"));
  EXPECT_EQ(without_password.status, 4);
  EXPECT_EQ(without_password.message,
            "PDF cifrado: el PDF de entrada está cifrado: desbloquéalo primero (usa `unlock`)");
}

TEST(CompressImages, NothingToGainGivesTheInputBack) {
  std::string once = shrink(fixture::pages_pdf(3)).bytes;
  auto again = shrink(once);
  ASSERT_EQ(again.status, 0);
  // Byte equality means the input itself comes back, not a newly written file of equal content.
  // The first pass has already taken whatever could be gained.
  EXPECT_EQ(again.bytes, once);
  // Quality is clamped, not refused.
  EXPECT_EQ(shrink(jpeg_photo_pdf(), 150, 0).bytes, shrink(jpeg_photo_pdf(), 150, 1).bytes);
  // 0 counts as 1 and 255, the largest value the parameter can carry, as 100. Comparing whole
  // files works only because equal settings give equal output bytes.
  EXPECT_EQ(shrink(jpeg_photo_pdf(), 150, 255).bytes, shrink(jpeg_photo_pdf(), 150, 100).bytes);
}

// Counting and rendering pages through PDFium, judged by decoding the images.
#include <gtest/gtest.h>
#include <png.h>
#include <tessary/pdfium.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

#include "support/pdf_builder.h"
#include "tools/pdf_to_images.h"

using fixture::ptr;
using fixture::take;

// PDFium keeps process-wide caches in memory that the leak checker cannot follow; whether our
// handles close is checked by counting them instead.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpdfium.so\n"; }

namespace {

// The PDFium that the build lays out, unless the environment names another.
[[maybe_unused]] const bool kPdfiumNamed =
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0) == 0;

// Decoded pixels, rows from the top with no padding between them, `channels` bytes to a pixel.
// `at` relies on that packing and needs x and y inside the image.
struct Image {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<uint8_t> pixels;

  const uint8_t* at(int x, int y) const {
    return pixels.data() + (static_cast<size_t>(y) * width + x) * channels;
  }
};

// rfind with position 0 can match at the start alone, so this tests the eight signature bytes
// without searching the rest.
bool is_png(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

// PNG files come back as RGBA as stored, JPEG files as RGB.
Image decode(const std::string& bytes) {
  Image image;
  if (is_png(bytes)) {
    // The simplified libpng reader needs `version` set before the first call, which fills in size
    // and format. The stored format is checked before `format` is set to the wanted output, and
    // PNG_IMAGE_SIZE depends on that setting, so the buffer is sized after it.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    EXPECT_EQ(png.format, PNG_FORMAT_RGBA) << "a page is stored as 8-bit RGBA";
    png.format = PNG_FORMAT_RGBA;
    image = {static_cast<int>(png.width), static_cast<int>(png.height), 4, {}};
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr));
    return image;
  }
  tjhandle jpeg = tjInitDecompress();
  int subsampling, colorspace;
  auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  EXPECT_EQ(tjDecompressHeader3(jpeg, data, bytes.size(), &image.width, &image.height, &subsampling,
                                &colorspace),
            0)
      << "not a JPEG file";
  image.channels = 3;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * 3);
  // A pitch of 0 means tightly packed rows, the layout that Image::at computes with.
  EXPECT_EQ(tjDecompress2(jpeg, data, bytes.size(), image.pixels.data(), image.width, 0,
                          image.height, TJPF_RGB, 0),
            0);
  tjDestroy(jpeg);
  return image;
}

// One page of the given size drawing `content`, with optional extra page entries and objects
// (numbered from 4).
std::string page_pdf(const std::string& box, const std::string& content,
                     const std::string& page_entries = "",
                     const std::vector<std::string>& extra = {},
                     const std::string& catalog_entries = "") {
  // The page is object 3, the extras follow from 4 and the content stream comes last, hence its
  // number 4 + extra.size(). With three extras they are 4, 5 and 6, and the content is 7.
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R " + catalog_entries + " >>",
                                      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                      "<< /Type /Page /Parent 2 0 R /MediaBox " + box +
                                          " /Contents " + std::to_string(4 + extra.size()) +
                                          " 0 R " + page_entries + " >>"};
  objects.insert(objects.end(), extra.begin(), extra.end());
  objects.push_back(fixture::stream("", content));
  return fixture::build_pdf(objects);
}

// Pages 100, 110 and 120 points wide, so that an image tells which page it shows.
std::string widths_pdf() {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                      "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>"};
  for (int i = 0; i < 3; ++i)
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " +
                      std::to_string(100 + 10 * i) + " 50] >>");
  return fixture::build_pdf(objects);
}

fixture::Result render_page(const std::string& pdf, uint32_t index, float scale, int32_t format) {
  return take(pdfcore_render_page(ptr(pdf), pdf.size(), index, scale, format));
}

// A copy of a PdfBufferList that outlives it. items_null is kept apart because an empty `images`
// cannot tell a null array from one of length zero.
struct ListResult {
  int32_t status = 0;
  std::string message;
  std::vector<std::string> images;
  bool items_null = false;
};

ListResult render_pages(const std::string& pdf, uint32_t first, uint32_t count, float scale,
                        int32_t format) {
  PdfBufferList list = pdfcore_render_pages(ptr(pdf), pdf.size(), first, count, scale, format);
  ListResult result{
      list.error_code, list.error_message ? list.error_message : "", {}, list.items == nullptr};
  for (size_t i = 0; i < list.count; ++i)
    result.images.emplace_back(reinterpret_cast<const char*>(list.items[i].data),
                               list.items[i].len);
  // The images are copied above, so the list can be freed here; nothing in `result` points into
  // it.
  pdfcore_buffer_list_free(list);
  return result;
}

std::pair<int, int> size_of(const std::string& image) {
  Image decoded = decode(image);
  return {decoded.width, decoded.height};
}

// Every call closes what it opened, on success and on failure.
class Render : public testing::Test {
 protected:
  // Runs after every test of the fixture, even one ended early by an ASSERT, so a handle left open
  // is reported by the test that left it.
  void TearDown() override { EXPECT_EQ(tessary::pdfium::open_handles(), 0); }
};

}  // namespace

TEST_F(Render, PagesAreCounted) {
  std::string three = fixture::pages_pdf(3);
  // The count and the error share one return value: a failure comes back as the negated status, so
  // -1, -2 and -4 in these tests match statuses 1, 2 and 4 of the rendering calls.
  EXPECT_EQ(pdfcore_page_count(ptr(three), three.size()), 3);
  std::string garbage = "not a PDF at all";
  EXPECT_EQ(pdfcore_page_count(ptr(garbage), garbage.size()), -2);
  // A non-null pointer with length 0 counts as an unreadable document (-2), whereas a null one is
  // a bad argument (-1).
  EXPECT_EQ(pdfcore_page_count(ptr(garbage), 0), -2);
  EXPECT_EQ(pdfcore_page_count(nullptr, 0), -1);
}

TEST_F(Render, ADocumentNeedingAPasswordIsRefusedAsEncrypted) {
  std::string locked = fixture::encrypt(fixture::pages_pdf(2), "secreto", "dueño");
  const std::string text =
      "PDF cifrado: el PDF de entrada está cifrado: desbloquéalo primero (usa `unlock`)";
  EXPECT_EQ(pdfcore_page_count(ptr(locked), locked.size()), -4);
  auto one = render_page(locked, 0, 1.0f, 0);
  EXPECT_EQ(one.status, 4);
  EXPECT_EQ(one.message, text);
  auto run = render_pages(locked, 0, 2, 1.0f, 1);
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.message, text);

  // Only an owner password: it opens without one.
  std::string restricted = fixture::encrypt(fixture::pages_pdf(2), "", "dueño");
  EXPECT_EQ(pdfcore_page_count(ptr(restricted), restricted.size()), 2);
  EXPECT_EQ(render_page(restricted, 1, 1.0f, 0).status, 0);
}

TEST_F(Render, ImageSizeFollowsScaleAndRotation) {
  std::string letter = page_pdf("[0 0 612 792]", "");
  // 612 x 1.5 = 918 and 792 x 1.5 = 1188; below, 100/72 renders at 100 dots per inch, so 850 by
  // 1100.
  EXPECT_EQ(size_of(render_page(letter, 0, 1.5f, 0).bytes), std::make_pair(918, 1188));
  EXPECT_EQ(size_of(render_page(letter, 0, 100.0f / 72.0f, 1).bytes), std::make_pair(850, 1100));
  std::string turned = page_pdf("[0 0 200 300]", "", "/Rotate 90");
  EXPECT_EQ(size_of(render_page(turned, 0, 1.0f, 0).bytes), std::make_pair(300, 200));
  // A side that rounds to nothing still gets a pixel.
  std::string sliver = page_pdf("[0 0 400 0.2]", "");
  EXPECT_EQ(size_of(render_page(sliver, 0, 1.0f, 0).bytes), std::make_pair(400, 1));
  // Here both sides vanish: 400 x 0.0001 is 0.04, yet the image is 1 by 1.
  EXPECT_EQ(size_of(render_page(sliver, 0, 1e-4f, 1).bytes), std::make_pair(1, 1));
}

TEST_F(Render, LargeRendersShrinkToThePixelBudget) {
  std::string square = page_pdf("[0 0 10000 10000]", "");
  // The requested 100 million pixels come down to 8935 x 8935, about 79.8 million. The letter page
  // below, 12240 x 15840 as asked, ends at nearly the same area with its proportions kept.
  EXPECT_EQ(size_of(render_page(square, 0, 1.0f, 1).bytes), std::make_pair(8935, 8935));
  std::string letter = page_pdf("[0 0 612 792]", "");
  EXPECT_EQ(size_of(render_page(letter, 0, 20.0f, 1).bytes), std::make_pair(7855, 10165));
}

TEST_F(Render, ScaleMustBeFiniteAndPositive) {
  std::string pdf = fixture::pages_pdf(1);
  const float kCases[] = {0.0f, -1.0f, std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  const char* kShown[] = {"0", "-1", "inf", "-inf", "NaN"};
  for (size_t i = 0; i < std::size(kCases); ++i) {
    std::string text = std::string(
                           "argumento inválido: scale debe ser un número finito > 0 "
                           "(recibido ") +
                       kShown[i] + ")";
    auto one = render_page(pdf, 0, kCases[i], 0);
    EXPECT_EQ(one.status, 1) << kShown[i];
    EXPECT_EQ(one.message, text);
    auto run = render_pages(pdf, 0, 1, kCases[i], 0);
    EXPECT_EQ(run.status, 1) << kShown[i];
    EXPECT_EQ(run.message, text);
  }
  // The smallest positive float is accepted, so the limit is zero itself and not some practical
  // minimum.
  EXPECT_EQ(render_page(pdf, 0, std::numeric_limits<float>::denorm_min(), 0).status, 0);
}

TEST_F(Render, ArgumentsAreCheckedInOrder) {
  std::string pdf = fixture::pages_pdf(3);
  // Input, scale and format are all wrong here, and the null input is what gets reported.
  auto null_input = take(pdfcore_render_page(nullptr, 0, 0, 0.0f, 7));
  EXPECT_EQ(null_input.message, "argumento inválido: input es NULL");
  for (int32_t format : {2, -1}) {
    // The scale is wrong too, so this puts the format check ahead of the scale check.
    auto bad = render_page(pdf, 0, 0.0f, format);
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.message, "argumento inválido: format fuera de rango (0=PNG, 1=JPEG, recibido " +
                               std::to_string(format) + ")");
    EXPECT_EQ(render_pages(pdf, 0, 1, 1.0f, format).message, bad.message);
  }
  auto past = render_page(pdf, 3, 1.0f, 0);
  EXPECT_EQ(past.status, 1);
  EXPECT_EQ(past.message,
            "argumento inválido: page_index 3 fuera de rango (el PDF tiene 3 páginas, 0-indexed)");
  // 2147483648 is 2^31, which a signed 32-bit index would turn negative; the message has to show
  // it as passed.
  EXPECT_EQ(render_page(pdf, 2147483648u, 1.0f, 0).message,
            "argumento inválido: page_index 2147483648 fuera de rango (el PDF tiene 3 páginas, "
            "0-indexed)");
  auto empty = take(pdfcore_render_page(ptr(pdf), 0, 0, 1.0f, 0));
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.message.rfind("error de parseo PDF: pdfium no pudo abrir el PDF: ", 0), 0u);
}

TEST_F(Render, RunsOfPagesStayInsideTheDocument) {
  std::string pdf = widths_pdf();
  auto widths = [](const ListResult& run) {
    std::vector<int> out;
    for (auto& image : run.images) out.push_back(size_of(image).first);
    return out;
  };
  // Indexes count from 0. From page 1, five pages are asked for and two exist, so the run stops at
  // the end of the document; UINT32_MAX below likewise takes what there is.
  EXPECT_EQ(widths(render_pages(pdf, 1, 5, 1.0f, 0)), (std::vector<int>{110, 120}));
  EXPECT_EQ(widths(render_pages(pdf, 0, UINT32_MAX, 1.0f, 1)), (std::vector<int>{100, 110, 120}));
  EXPECT_EQ(widths(render_pages(pdf, UINT32_MAX - 1, 0, 1.0f, 0)).size(), 0u);

  // Zero pages from a valid start is a success that carries no array at all and no message.
  auto none = render_pages(pdf, 2, 0, 1.0f, 0);
  EXPECT_EQ(none.status, 0);
  EXPECT_TRUE(none.items_null);
  EXPECT_TRUE(none.images.empty());
  EXPECT_TRUE(none.message.empty());

  for (uint32_t first : {3u, UINT32_MAX}) {
    auto past = render_pages(pdf, first, 1, 1.0f, 0);
    EXPECT_EQ(past.status, 1);
    EXPECT_EQ(past.message, "argumento inválido: first " + std::to_string(first) +
                                " fuera de rango (el PDF tiene 3 páginas, 0-indexed)");
  }
}

TEST_F(Render, PagesAreOpaqueAndTransparentContentIsWhite) {
  std::string red = page_pdf("[0 0 40 40]", "1 0 0 rg 0 0 20 40 re f");
  Image png = decode(render_page(red, 0, 1.0f, 0).bytes);
  // Alpha is every fourth byte from index 3. ASSERT ends the test at the first wrong one instead
  // of reporting up to 1600.
  for (size_t i = 3; i < png.pixels.size(); i += 4) ASSERT_EQ(png.pixels[i], 255) << i;
  // The rectangle fills x from 0 to 20, so x = 5 is red and x = 35 is bare page.
  EXPECT_EQ(std::vector<uint8_t>(png.at(5, 5), png.at(5, 5) + 3),
            (std::vector<uint8_t>{255, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(png.at(35, 5), png.at(35, 5) + 3),
            (std::vector<uint8_t>{255, 255, 255}));

  std::string clear =
      page_pdf("[0 0 40 40]", "/Clear gs 0 0 1 rg 0 0 40 40 re f",
               "/Resources << /ExtGState << /Clear 4 0 R >> >>", {"<< /Type /ExtGState /ca 0 >>"});
  for (int format : {0, 1}) {
    Image image = decode(render_page(clear, 0, 1.0f, format).bytes);
    // The blue fill has zero opacity. A floor of 250 rather than 255 leaves room for JPEG loss,
    // and for PNG it covers the alpha byte too.
    for (size_t i = 0; i < image.pixels.size(); ++i) ASSERT_GE(image.pixels[i], 250) << format;
  }
}

// Also where the document has no interactive form: a merge drops it and keeps the filled-in
// widgets on their pages, which other readers still show.
TEST_F(Render, AnnotationsAndFormFieldsAreDrawnWithOrWithoutAForm) {
  // A square annotation and a text field, each with a green appearance on its own side.
  std::string appearance =
      fixture::stream("/Type /XObject /Subtype /Form /BBox [0 0 20 20]", "0 1 0 rg 0 0 20 20 re f");
  for (const char* catalog : {"/AcroForm << /Fields [5 0 R] >>", ""}) {
    SCOPED_TRACE(catalog);
    std::string pdf = page_pdf(
        "[0 0 100 40]", "", "/Annots [4 0 R 5 0 R]",
        {"<< /Type /Annot /Subtype /Square /Rect [10 10 30 30] /AP << /N 6 0 R >> >>",
         "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (x) /Rect [70 10 90 30] /P 3 0 R"
         " /AP << /N 6 0 R >> >>",
         appearance},
        catalog);
    Image image = decode(render_page(pdf, 0, 1.0f, 0).bytes);
    // The centres of the two rectangles, [10, 30] and [70, 90], at half the page height, where the
    // upward PDF axis and the downward image axis agree. x = 50 falls between them.
    for (int x : {20, 80}) {
      const uint8_t* pixel = image.at(x, 20);
      EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 3), (std::vector<uint8_t>{0, 255, 0})) << x;
    }
    const uint8_t* between = image.at(50, 20);
    EXPECT_EQ(std::vector<uint8_t>(between, between + 3), (std::vector<uint8_t>{255, 255, 255}));
  }
}

TEST_F(Render, ARunGivesTheImagesOfSinglePages) {
  std::string pdf = fixture::pages_pdf(5);
  for (int format : {0, 1}) {
    auto run = render_pages(pdf, 0, 5, 1.25f, format);
    ASSERT_EQ(run.status, 0) << run.message;
    ASSERT_EQ(run.images.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i)
      EXPECT_EQ(run.images[i], render_page(pdf, i, 1.25f, format).bytes) << i;
    // Without this, a run and a single call that both ignored the format would still agree.
    EXPECT_EQ(is_png(run.images[0]), format == 0);
  }
}

TEST_F(Render, ConcurrentCallsGiveTheImagesOfOneThread) {
  std::string pdf = fixture::pages_pdf(4);
  std::vector<std::string> alone;
  for (uint32_t i = 0; i < 4; ++i) alone.push_back(render_page(pdf, i, 1.5f, 0).bytes);
  // The baseline must hold real and differing images, or a thread handed the wrong page would go
  // unnoticed.
  ASSERT_FALSE(alone[0].empty());
  ASSERT_NE(alone[0], alone[1]);

  // Sized before the threads start and not resized after, so each thread appends to its own
  // element without a lock.
  std::vector<std::vector<std::string>> together(8);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < together.size(); ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 6; ++round)
        for (uint32_t i = 0; i < 4; ++i)
          together[t].push_back(render_page(pdf, (i + t) % 4, 1.5f, 0).bytes);
    });
  for (auto& thread : threads) thread.join();
  // Compared once the threads are joined. Call k of thread t drew page (k % 4 + t) % 4: for thread
  // 5, call 6 that is (2 + 5) % 4 = 3.
  for (size_t t = 0; t < together.size(); ++t)
    for (size_t k = 0; k < together[t].size(); ++k)
      EXPECT_EQ(together[t][k], alone[(k % 4 + t) % 4]) << "thread " << t << " call " << k;
}

TEST_F(Render, TheLibraryPathComesFromTheEnvironmentWhenItIsText) {
  // Copied into a string because later setenv calls may invalidate the pointer that getenv
  // returned. kPdfiumNamed has set the variable at start-up if nothing else had.
  const std::string named = std::getenv("PDFCORE_PDFIUM_PATH");
  using pdfcore::tools::pdf_to_images::default_pdfium_path;
  // An empty value counts as text and comes back empty; it is not treated like an unset variable.
  setenv("PDFCORE_PDFIUM_PATH", "", 1);
  EXPECT_EQ(default_pdfium_path(), "");
  setenv("PDFCORE_PDFIUM_PATH", "/opt/pdfium/libpdfium.so", 1);
  EXPECT_EQ(default_pdfium_path(), "/opt/pdfium/libpdfium.so");
  // The byte 0xFF cannot occur in UTF-8, so the value is passed over for the bare library name, as
  // when the variable is unset.
  setenv("PDFCORE_PDFIUM_PATH", "/opt/\xff/libpdfium.so", 1);
  EXPECT_EQ(default_pdfium_path(), "libpdfium.so");
  unsetenv("PDFCORE_PDFIUM_PATH");
  EXPECT_EQ(default_pdfium_path(), "libpdfium.so");
  // Put back so that tests run later in this process still find the library.
  setenv("PDFCORE_PDFIUM_PATH", named.c_str(), 1);
}

// The library binds once per process, so these run in a fresh one.
TEST(RenderDeathTest, AMissingLibraryFailsEveryCallForTheLifeOfTheProcess) {
  // "threadsafe" re-executes the test binary for the child, so the child has no binding made by
  // earlier tests; a plain fork would inherit it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string pdf = fixture::pages_pdf(1);
  // Runs in the child, where a failed EXPECT would not reach the parent. The exit codes 1 to 5
  // tell which step failed.
  auto check = [&] {
    const std::string missing = "/nonexistent/lib\"pdfium\".so";
    setenv("PDFCORE_PDFIUM_PATH", missing.c_str(), 1);
    const std::string start =
        "argumento inválido: no se pudo cargar PDFium desde "
        "\"/nonexistent/lib\\\"pdfium\\\".so\": ";
    if (pdfcore_page_count(ptr(pdf), pdf.size()) != -1) std::exit(1);
    auto one = render_page(pdf, 0, 1.0f, 0);
    if (one.status != 1 || one.message.rfind(start, 0) != 0 ||
        one.message.find("Coloca libpdfium.so ahí, o define PDFCORE_PDFIUM_PATH") ==
            std::string::npos ||
        one.message.find(".dylib") != std::string::npos)
      std::exit(2);
    // The scale is checked before the binding.
    if (render_page(pdf, 0, 0.0f, 0).message.find("scale debe ser") == std::string::npos)
      std::exit(3);
    // The path is valid from here on, yet the first failure is kept: the later calls must give the
    // same status and text.
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 1);
    auto run = render_pages(pdf, 0, 1, 1.0f, 0);
    if (run.status != 1 || run.message != one.message) std::exit(4);
    if (pdfcore_page_count(ptr(pdf), pdf.size()) != -1) std::exit(5);
    std::exit(0);
  };
  EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

/*
 * Renders PDF pages to PNG or JPEG through PDFium. The calls that take PDF bytes bind the library,
 * open the document under decoding limits and draw while holding the PDFium lock; encoding works
 * on released pixels and needs no lock. A single page goes straight through draw and encode,
 * several go through a Pipeline that draws on the calling thread and encodes on helpers. Decoding
 * limits are checked after opening, after a failed page load and after rendering.
 */
#include "tools/pdf_to_images.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "codec/encode.h"
#include "pdfutil/budget.h"
#include "pdfutil/numbers.h"
#include "pdfutil/text.h"

namespace pdfcore::tools::pdf_to_images {

namespace pdfium = tessary::pdfium;
using error::PdfCoreError;
using Pixels = pdfium::Bitmap::Pixels;

namespace {

constexpr double kPixelBudget = 80'000'000;
// Rounding the sides, or the float scale itself, could carry a shrunk bitmap slightly over the
// budget; this keeps it just under.
constexpr float kShrinkMargin = 0.999f;
constexpr int kJpegQuality = 75;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
// PDFium's own byte order starts with blue. Reversed, the bytes start with red, and encode hands
// them on without swapping.
constexpr int kRenderFlags = pdfium::kDrawAnnotations | pdfium::kReverseByteOrder;

const pdfium::Api& bound_pdfium() {
  const pdfium::Binding& binding = pdfium::bind(default_pdfium_path());
  if (!binding.api) {
    const std::string file = pdfium::library_file();
    // A bare name is searched for by the system loader, a path is taken as it is.
    const std::string where =
        binding.path.find('/') == std::string::npos
            ? fmt::format(
                  "{} (buscado en LD_LIBRARY_PATH y en las carpetas de bibliotecas del "
                  "sistema)",
                  pdfutil::quoted(binding.path))
            : pdfutil::quoted(binding.path);
    throw PdfCoreError::invalid_argument(fmt::format(
        "no se pudo cargar PDFium desde {}: {}. Coloca {} ahí, o define PDFCORE_PDFIUM_PATH con la "
        "ruta absoluta de {}.",
        where, binding.failure, file, file));
  }
  return *binding.api;
}

// Callers run this before binding PDFium, so a bad scale is reported even where the library is
// absent.
void check_scale(float scale) {
  if (!(std::isfinite(scale) && scale > 0))
    throw PdfCoreError::invalid_argument(fmt::format(
        "scale debe ser un número finito > 0 (recibido {})", pdfutil::format_real(scale)));
}

// Takes the lock itself; draw already holds one and so counts on its own. A negative count becomes
// 0, which keeps the casts to unsigned in render_pages valid.
int32_t page_total(const pdfium::Document& document) {
  pdfium::Lock lock(document.api());
  return std::max(0, document.page_count(lock));
}

// Halves away from zero, saturating; not-a-number is 0.
int32_t rounded(float value) {
  // Out-of-range float to integer casts are undefined in C++, so each bound is tested first.
  // INT32_MAX has no float of its own: the nearest is 2147483648, already one too large.
  if (std::isnan(value)) return 0;
  float whole = std::round(value);
  if (whole >= 2147483648.0f) return INT32_MAX;
  if (whole <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(whole);
}

struct Size {
  int32_t width;
  int32_t height;
};

// Shrinks both sides by the same factor when the area passes the budget. A 1000 x 1000 page at
// scale 10 asks for 100,000,000 pixels; sqrt(0.8) * 0.999 is about 0.8935, so the scale becomes
// about 8.935 and the bitmap 8935 x 8935, or 79,834,225 pixels.
Size bitmap_size(float width, float height, float scale) {
  double pixels = static_cast<double>(width * scale) * static_cast<double>(height * scale);
  if (pixels > kPixelBudget)
    scale = scale * static_cast<float>(std::sqrt(kPixelBudget / pixels)) * kShrinkMargin;
  Size size{std::max(1, rounded(width * scale)), std::max(1, rounded(height * scale))};
  // A side raised to one pixel can leave a sliver of a page beyond the budget along the other.
  if (static_cast<double>(size.width) * size.height > kPixelBudget) {
    // A page of 0.001 x 200,000,000 at scale 1 has an area of only 200,000, so it is not shrunk
    // above, yet it rounds to 1 x 200,000,000. Cutting the longer side gives 1 x 80,000,000.
    if (size.width > size.height)
      size.width = static_cast<int32_t>(kPixelBudget / size.height);
    else
      size.height = static_cast<int32_t>(kPixelBudget / size.width);
  }
  return size;
}

// Draws one page under the PDFium lock; the pixels come back free of PDFium. A size the output
// format cannot hold is refused before PDFium draws it.
Pixels draw(const pdfium::Document& document, uint32_t page_index, float scale, Format format) {
  // Declared first so that it is destroyed last: page and bitmap are let go while PDFium is still
  // locked, on the error paths too.
  pdfium::Lock lock(document.api());
  int32_t total = std::max(0, document.page_count(lock));
  // PDFium takes the index as an int. A larger one would turn negative in the cast, so it counts
  // as a page that did not load.
  std::optional<pdfium::Page> page =
      page_index <= INT32_MAX ? pdfium::Page::load(lock, document, static_cast<int>(page_index))
                              : std::nullopt;
  // Loading can also fail because a limit stopped the decoding; that error comes before the
  // out-of-range one.
  if (!page) check_decode_limits(lock, document);
  if (!page)
    throw PdfCoreError::invalid_argument(fmt::format(
        "page_index {} fuera de rango (el PDF tiene {} páginas, 0-indexed)", page_index, total));
  const float width = page->width(lock), height = page->height(lock);
  // Sides no number can hold: the engine's page lookup cannot use such a box either, and PDFium
  // can place nothing on it.
  if (!std::isfinite(width) || !std::isfinite(height))
    throw PdfCoreError::limit_exceeded(
        fmt::format("page {} is too large to be drawn: its box has no finite size", page_index));
  Size size = bitmap_size(width, height, scale);
  if (format == Format::Jpeg) codec::check_jpeg_size(size.width, size.height);
  std::optional<pdfium::Bitmap> bitmap = pdfium::Bitmap::create(lock, size.width, size.height);
  // Whatever the page leaves unpainted shows this white, as paper would.
  if (!bitmap || !bitmap->fill(lock, kOpaqueWhite))
    throw PdfCoreError::write(
        fmt::format("pdfium no pudo renderizar la página {}: no hay bitmap de {} x {} píxeles",
                    page_index, size.width, size.height));
  page->render(lock, *bitmap, kRenderFlags);
  check_decode_limits(lock, document);
  return std::move(*bitmap).release(lock);
}

Bytes encode(const Pixels& pixels, Format format) {
  // Rows may be padded, so stride can exceed width * 4 and is passed on to the encoder. A smaller
  // stride cannot hold a row of four-byte pixels.
  if (!pixels.data || pixels.width <= 0 || pixels.height <= 0 ||
      pixels.stride < static_cast<size_t>(pixels.width) * 4)
    throw PdfCoreError::write("no se pudo convertir el bitmap de pdfium a imagen: bitmap vacío");
  // The view only borrows the pixel memory, so `pixels` has to outlive the encoder call.
  codec::RasterView raster{pixels.data.get(), static_cast<uint32_t>(pixels.width),
                           static_cast<uint32_t>(pixels.height), pixels.stride, 4};
  if (format == Format::Jpeg) return codec::encode_jpeg(raster, kJpegQuality);
  return codec::encode_png(raster, codec::PngEffort::Fast);
}

// Pages are drawn one after another on the calling thread, the only way PDFium allows, while
// helpers encode those already drawn. Drawing waits while too many pages are in flight, so memory
// stays bounded whatever the run's length.
class Pipeline {
 public:
  Pipeline(size_t count, Format format) : format_(format), images_(count) {
    // hardware_concurrency may answer 0, which becomes one helper. With 16 cores and 3 pages the
    // count is 8, then 3, and limit_ is 5.
    size_t helpers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostHelpers);
    helpers = std::min(helpers, count);
    limit_ = helpers + 2;
    try {
      for (size_t i = 0; i < helpers; ++i) helpers_.emplace_back([this] { encode_drawn(); });
    } catch (...) {
      // When a thread cannot start, those already running must be stopped and joined here: the
      // destructor does not run for a half-built object, and destroying a joinable thread ends the
      // program.
      close();
      for (auto& helper : helpers_) helper.join();
      throw;
    }
  }
  ~Pipeline() {
    close();
    for (auto& helper : helpers_) helper.join();
  }

  // Good for one run: close ends the queue for good and the images are moved out.
  std::vector<Bytes> run(const std::function<Pixels(size_t)>& draw_page) {
    for (size_t i = 0; i < images_.size(); ++i) {
      if (!wait_for_room()) break;
      try {
        // Drawn before the mutex is taken, so helpers go on encoding meanwhile.
        Pixels pixels = draw_page(i);
        std::lock_guard lock(mutex_);
        in_flight_bytes_ += bytes_of(pixels);
        ++in_flight_;
        drawn_.emplace_back(i, std::move(pixels));
        changed_.notify_all();
      } catch (...) {
        // Unwinding has already released the mutex taken in the try block, so fail can lock it
        // again.
        fail(i, std::current_exception());
        break;
      }
    }
    // Helpers finish the queue and leave. Once they are joined, failure_ and images_ can be read
    // without the mutex.
    close();
    for (auto& helper : helpers_) helper.join();
    helpers_.clear();
    if (failure_) std::rethrow_exception(failure_);
    return std::move(images_);
  }

 private:
  static constexpr size_t kMostHelpers = 8;
  // Tested before the next page's size is known, so the total can pass it by one page. A page at
  // the full pixel budget needs at least 80,000,000 * 4 = 320,000,000 bytes, above this
  // 268,435,456, so such pages go one at a time.
  static constexpr size_t kMostBytesInFlight = size_t{256} << 20;

  static size_t bytes_of(const Pixels& pixels) {
    return pixels.stride * static_cast<size_t>(pixels.height);
  }

  // False once a page has failed: what follows no longer matters.
  bool wait_for_room() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] {
      return failure_ || in_flight_ == 0 ||
             (in_flight_ < limit_ && in_flight_bytes_ < kMostBytesInFlight);
    });
    return !failure_;
  }

  void encode_drawn() {
    for (;;) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return closed_ || !drawn_.empty(); });
      // An empty queue after the wait means closed_ is set; pages queued before closing are still
      // taken.
      if (drawn_.empty()) return;
      auto [index, pixels] = std::move(drawn_.front());
      drawn_.pop_front();
      lock.unlock();
      try {
        // After a failure the queue is drained without encoding, just to bring the counters down.
        // Each index is queued once and images_ keeps its size during the run, so helpers write
        // their slots without the mutex.
        if (!failure_seen()) images_[index] = encode(pixels, format_);
      } catch (...) {
        fail(index, std::current_exception());
      }
      lock.lock();
      // `pixels` is declared after `lock` and so is freed before the mutex is released: the
      // drawing thread sees the lower count only once the memory is back.
      in_flight_bytes_ -= bytes_of(pixels);
      --in_flight_;
      changed_.notify_all();
    }
  }

  bool failure_seen() {
    std::lock_guard lock(mutex_);
    return failure_ != nullptr;
  }

  // The failure of the earliest page is the run's.
  void fail(size_t index, std::exception_ptr failure) {
    std::lock_guard lock(mutex_);
    // Helpers can report out of order. If page 5 fails and page 3, already being encoded, fails
    // later, page 3's error replaces it.
    if (!failure_ || index < failed_at_) {
      failure_ = std::move(failure);
      failed_at_ = index;
    }
    changed_.notify_all();
  }

  void close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
  }

  const Format format_;
  std::vector<Bytes> images_;
  std::vector<std::thread> helpers_;
  size_t limit_ = 1;
  std::mutex mutex_;
  // Shared by helpers waiting for work and the drawing thread waiting for room, so notify_one
  // could wake the wrong side.
  std::condition_variable changed_;
  std::deque<std::pair<size_t, Pixels>> drawn_;
  // Counts pages from queueing until their encoding ends, so it can exceed drawn_.size().
  size_t in_flight_ = 0;
  size_t in_flight_bytes_ = 0;
  bool closed_ = false;
  std::exception_ptr failure_;
  size_t failed_at_ = 0;
};

}  // namespace

std::string default_pdfium_path() { return pdfium::default_path(); }

pdfium::Document open_document(const pdfium::Api& api, std::string_view pdf,
                               pdfium::Document::Form form) {
  // PDFium is held to the per-stream cap, and each page it draws to as much decoding as one call
  // of the engine may do.
  pdfium::Limits bounds;
  bounds.stream_cap = pdfutil::kPerStreamCap;
  bounds.page_budget = pdfutil::kCallBudget;
  pdfium::Lock lock(api);
  unsigned long code = pdfium::kErrorSuccess;
  std::optional<pdfium::Document> document =
      pdfium::Document::open(lock, pdf, code, nullptr, form, bounds);
  if (!document) throw pdfium_open_error(code);
  // A limit hit while opening is reported before the caller gets the document.
  check_decode_limits(lock, *document);
  return std::move(*document);
}

void check_decode_limits(const pdfium::Lock& lock, const pdfium::Document& document) {
  // A nonzero answer is the limit that was passed, and goes into the message as it is.
  if (uint64_t operations = document.refused_operations(lock))
    throw PdfCoreError::limit_exceeded(
        fmt::format("page content exceeds the {}-operation limit", operations));
  if (document.refusals(lock) > 0) pdfutil::fail_decode_limit(document.refused_limit(lock));
}

// Builds the error and leaves the throwing to the caller. A missing password and an oversized page
// tree keep their own kinds; the other codes become a parse error with a reason.
PdfCoreError pdfium_open_error(unsigned long code) {
  if (code == pdfium::kErrorPassword) return PdfCoreError::encrypted_input();
  if (code == pdfium::kErrorPageTree)
    return PdfCoreError::limit_exceeded(
        fmt::format("page tree exceeds the {}-node limit of counting its pages",
                    pdfium::kMostCountedPageNodes));
  const char* why = code == pdfium::kErrorFile       ? "no se pudo leer el archivo"
                    : code == pdfium::kErrorFormat   ? "no es un PDF o está dañado"
                    : code == pdfium::kErrorSecurity ? "esquema de seguridad no admitido"
                    : code == pdfium::kErrorPage     ? "página no encontrada o dañada"
                                                     : "error desconocido";
  return PdfCoreError::parse(fmt::format("pdfium no pudo abrir el PDF: {}", why));
}

int32_t page_count(std::string_view pdf) {
  const pdfium::Api& api = bound_pdfium();
  pdfium::Document document = open_document(api, pdf);
  return page_total(document);
}

Bytes render_page(std::string_view pdf, uint32_t page_index, Format format, float scale) {
  check_scale(scale);
  const pdfium::Api& api = bound_pdfium();
  pdfium::Document document = open_document(api, pdf);
  return render_loaded(document, page_index, format, scale);
}

std::vector<Bytes> render_pages(std::string_view pdf, uint32_t first, uint32_t count, Format format,
                                float scale) {
  check_scale(scale);
  const pdfium::Api& api = bound_pdfium();
  pdfium::Document document = open_document(api, pdf);
  int32_t total = page_total(document);
  if (first >= static_cast<uint32_t>(total))
    throw PdfCoreError::invalid_argument(
        fmt::format("first {} fuera de rango (el PDF tiene {} páginas, 0-indexed)", first, total));
  // Added in 64 bits so that a huge count cannot wrap. With 10 pages, first 5 and count 4294967295
  // the sum is 4294967300 and `end` is 10; in 32 bits it would wrap to 4. A count of 0 gives an
  // empty result with no helper started.
  uint32_t end = static_cast<uint32_t>(
      std::min<uint64_t>(static_cast<uint64_t>(total), uint64_t{first} + count));
  if (end - first == 1) {
    std::vector<Bytes> one;
    one.push_back(render_loaded(document, first, format, scale));
    return one;
  }
  Pipeline pipeline(end - first, format);
  return pipeline.run([&](size_t i) { return draw(document, first + i, scale, format); });
}

Bytes render_loaded(const pdfium::Document& document, uint32_t page_index, Format format,
                    float scale) {
  return encode(draw(document, page_index, scale, format), format);
}

}  // namespace pdfcore::tools::pdf_to_images

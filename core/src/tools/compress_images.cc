/*
 * Shrinks a PDF by resampling images that hold more pixels than their place on the page needs and
 * by turning photographic Flate images into JPEG. Page contents and the Forms they draw are walked
 * first, to learn the largest size at which each image is placed. Suitable images become jobs that
 * carry their stored bytes, so worker threads can decode, scale and encode without touching the
 * document. The calling thread then puts the results back and saves, after the workers have been
 * joined. A result no smaller than the input is dropped and the input returned.
 */
#include <libdeflate.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFTokenizer.hh>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include "codec/decode.h"
#include "codec/encode.h"
#include "codec/raster.h"
#include "error.h"
#include "pdfutil/budget.h"
#include "pdfutil/document.h"
#include "pdfutil/objgen.h"
#include "pdfutil/writer.h"
#include "tools/image_tools.h"

namespace pdfcore::tools::compress_images {

using error::PdfCoreError;

namespace {

// Both limits count Forms entered, not images. A page gets the smaller of its own 5'000 and what
// is left for the document, so ten pages that use up their share end the search.
constexpr uint32_t kDocumentVisits = 50'000;
constexpr uint32_t kPageVisits = 5'000;
// The page's own content is depth 0, so Forms are read down to eight levels below it.
constexpr int kDeepestForm = 8;
constexpr size_t kSmallestImage = 8'192;
constexpr unsigned kMostWorkers = 4;
// Leaves a margin above the target: with max_dpi at 150, only an image above 180 dpi is resampled,
// and then down to 150.
constexpr float kDownsampleAbove = 1.2f;
// The share of the stored size that new data may take: 100,000 stored bytes are replaced only by
// 90,000 or fewer.
constexpr double kKeepAtMost = 0.9;
constexpr size_t kPhotoSamples = 20'000;
constexpr size_t kPhotoColours = 2'048;

using Matrix = std::array<float, 6>;
constexpr Matrix kIdentity{1, 0, 0, 1, 0, 0};

// Applies m first, then n, so the inner matrix goes on the left. With m scaling by 2 and n moving
// by 10 the result moves by 10; with the arguments swapped it would move by 20.
Matrix multiply(const Matrix& m, const Matrix& n) {
  return {m[0] * n[0] + m[1] * n[2],        m[0] * n[1] + m[1] * n[3],
          m[2] * n[0] + m[3] * n[2],        m[2] * n[1] + m[3] * n[3],
          m[4] * n[0] + m[5] * n[2] + n[4], m[4] * n[1] + m[5] * n[3] + n[5]};
}

std::optional<QPDFObjectHandle> resolve_dict(QPDFObjectHandle object) {
  if (object.isDictionary()) return object;
  return std::nullopt;
}

// Takes both forms of /Filter, a single name or an array of names, in order. A missing filter
// gives an empty list, and array items that are not names are dropped.
std::vector<std::string> filters(QPDFObjectHandle dict) {
  QPDFObjectHandle filter = dict.getKey("/Filter");
  std::vector<std::string> names;
  if (filter.isName()) {
    names.push_back(filter.getName());
  } else if (filter.isArray()) {
    for (auto& item : filter.aitems())
      if (item.isName()) names.push_back(item.getName());
  }
  return names;
}

// A bilevel codec anywhere in the filter chain is enough, even when /ImageMask is absent.
bool is_layer(QPDFObjectHandle dict) {
  QPDFObjectHandle mask = dict.getKey("/ImageMask");
  if (mask.isBool() && mask.getBoolValue()) return true;
  for (auto& name : filters(dict))
    if (name == "/JBIG2Decode" || name == "/CCITTFaxDecode") return true;
  return false;
}

// Gives 1 for gray and 3 for RGB, and nothing for other spaces, such as Indexed or CMYK, which
// leaves the image alone. An ICC profile counts by its /N, and only when it is an indirect stream.
std::optional<int> components(QPDFObjectHandle dict) {
  QPDFObjectHandle space = dict.getKey("/ColorSpace");
  if (space.isName()) {
    if (space.getName() == "/DeviceGray") return 1;
    if (space.getName() == "/DeviceRGB") return 3;
    return std::nullopt;
  }
  if (!space.isArray() || space.getArrayNItems() < 2) return std::nullopt;
  QPDFObjectHandle family = space.getArrayItem(0), profile = space.getArrayItem(1);
  if (!family.isName() || family.getName() != "/ICCBased" || !profile.isIndirect() ||
      !profile.isStream())
    return std::nullopt;
  QPDFObjectHandle n = profile.getDict().getKey("/N");
  if (n.isInteger() && (n.getIntValue() == 1 || n.getIntValue() == 3))
    return static_cast<int>(n.getIntValue());
  return std::nullopt;
}

// Counts distinct colours in an even sample and stops once there are more than 2'048. A million
// pixels give a step of 50, so 20,000 are looked at. A one-channel image has at most 256 values
// and so never passes, which keeps gray Flate images lossless.
bool is_photo(const codec::Raster& image) {
  if (image.width == 0) return false;
  const size_t pixels = size_t{image.width} * image.height;
  const size_t step = std::max<size_t>(1, pixels / kPhotoSamples);
  const size_t n = static_cast<size_t>(image.channels);
  std::unordered_set<uint32_t> colours;
  colours.reserve(2 * kPhotoColours);
  for (size_t p = 0; p < pixels; p += step) {
    const uint8_t* px = image.pixels.data() + p * n;
    uint32_t colour =
        n >= 3 ? uint32_t{px[0]} << 16 | uint32_t{px[1]} << 8 | px[2] : uint32_t{px[0]} * 0x010101u;
    colours.insert(colour);
    if (colours.size() > kPhotoColours) return true;
  }
  return false;
}

// ---- Finding where images are drawn ------------------------------------------

struct Operation {
  enum Kind { Push, Pop, Concat, Draw } kind;
  Matrix matrix{};
  std::string name;
};

// std::from_chars takes no leading plus sign, so it is removed first. The whole token must be used
// up: "1.5" gives a number, "1.5x" gives nothing.
std::optional<float> number_of(const QPDFTokenizer::Token& token) {
  std::string_view text = token.getValue();
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<float>(value);
}

// The operations that move the matrix or draw an XObject; everything else is passed over.
std::vector<Operation> operations_of(std::string_view content) {
  auto input = std::make_shared<BufferInputSource>("content", std::string(content));
  QPDFTokenizer tokenizer;
  tokenizer.allowEOF();
  std::vector<Operation> found;
  struct Operand {
    std::optional<float> number;
    std::string name;
  };
  // Operands gathered since the last operator. Values of no interest still push an empty entry, so
  // that operands[0] really is the first operand when "Do" looks for its name.
  std::vector<Operand> operands;
  int nesting = 0;
  while (true) {
    QPDFTokenizer::Token token = tokenizer.readToken(input, "content", true);
    switch (token.getType()) {
      case QPDFTokenizer::tt_eof:
        return found;
      case QPDFTokenizer::tt_array_open:
      case QPDFTokenizer::tt_dict_open:
        // Only the outermost array or dictionary adds an operand. What lies inside is skipped, so
        // its numbers cannot be taken for those of a "cm".
        if (nesting++ == 0) operands.push_back({});
        break;
      case QPDFTokenizer::tt_array_close:
      case QPDFTokenizer::tt_dict_close:
        if (nesting > 0) --nesting;
        break;
      case QPDFTokenizer::tt_integer:
      case QPDFTokenizer::tt_real:
        if (nesting == 0) operands.push_back({number_of(token), {}});
        break;
      case QPDFTokenizer::tt_name:
        if (nesting == 0) operands.push_back({std::nullopt, token.getValue()});
        break;
      case QPDFTokenizer::tt_word: {
        if (nesting > 0) break;
        const std::string& op = token.getValue();
        if (op == "q") {
          found.push_back({Operation::Push, {}, {}});
        } else if (op == "Q") {
          found.push_back({Operation::Pop, {}, {}});
        } else if (op == "cm") {
          Matrix m{};
          size_t count = 0;
          // The count goes on past six while only six values are stored, so a "cm" with seven
          // numbers ends at 7 and is dropped, as is one with five.
          for (auto& operand : operands)
            if (operand.number && count++ < 6) m[count - 1] = *operand.number;
          if (count == 6) found.push_back({Operation::Concat, m, {}});
        } else if (op == "Do") {
          if (!operands.empty() && !operands[0].name.empty())
            found.push_back({Operation::Draw, {}, operands[0].name});
        } else if (op == "ID") {
          // The inline image's data runs from after the one space that ends "ID" up to EI.
          char ch;
          input->read(&ch, 1);
          tokenizer.expectInlineImage(input);
          if (tokenizer.readToken(input, "content", true).getType() == QPDFTokenizer::tt_bad)
            return found;
        }
        operands.clear();
        break;
      }
      default:
        if (nesting == 0) operands.push_back({});
        break;
    }
  }
}

// One drawing of an image, measured in points after all the matrices in force have been applied.
struct Use {
  QPDFObjGen id;
  float width = 0;
  float height = 0;
};

// Walks one page and the Forms below it. The visit count and the skip flag are shared by all
// levels of the recursion, while the matrix stack belongs to each call, so an unbalanced "q" in a
// Form cannot reach its caller.
struct Walker {
  std::vector<Use> found;
  // Forms now being walked, from the page down to the current one. Each is taken out again on the
  // way back, so a Form may be drawn twice in a row, but one that draws itself is passed over.
  std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash> visiting;
  uint32_t visits = 0;
  uint32_t visit_limit = 0;
  bool skip_page = false;

  void walk(std::string_view content, std::optional<QPDFObjectHandle> resources, Matrix start,
            int depth) {
    if (depth > kDeepestForm || visits > visit_limit) return;
    Matrix current = start;
    std::vector<Matrix> saved;
    for (const Operation& op : operations_of(content)) {
      switch (op.kind) {
        case Operation::Push:
          saved.push_back(current);
          break;
        case Operation::Pop:
          // A "Q" with nothing saved goes back to the matrix this content started with, not to the
          // identity, which would lose the placement of the enclosing Form.
          if (saved.empty()) {
            current = start;
          } else {
            current = saved.back();
            saved.pop_back();
          }
          break;
        case Operation::Concat:
          current = multiply(op.matrix, current);
          break;
        case Operation::Draw:
          if (!draw(op.name, resources, current, depth)) return;
          break;
      }
    }
  }

  // False when the walk must end: the page's Form budget is spent.
  bool draw(const std::string& name, std::optional<QPDFObjectHandle> resources,
            const Matrix& current, int depth) {
    if (!resources) return true;
    auto xobjects = resolve_dict(resources->getKey("/XObject"));
    if (!xobjects) return true;
    QPDFObjectHandle entry = xobjects->getKey(name);
    if (!entry.isIndirect() || !entry.isStream()) return true;
    QPDFObjectHandle dict = entry.getDict();
    QPDFObjectHandle subtype = dict.getKey("/Subtype");
    if (!subtype.isName()) return true;
    if (subtype.getName() == "/Image") {
      // Masks and bilevel codecs are composed with what lies beneath them: leave such pages alone.
      if (is_layer(dict)) skip_page = true;
      // An image fills the unit square, so the lengths of the matrix's two rows are its drawn
      // sides. This holds under rotation: [0 200 -100 0 0 0] gives a width of 200 and a height of
      // 100.
      found.push_back({entry.getObjGen(),
                       std::sqrt(current[0] * current[0] + current[1] * current[1]),
                       std::sqrt(current[2] * current[2] + current[3] * current[3])});
      return true;
    }
    if (subtype.getName() != "/Form" || visiting.count(entry.getObjGen())) return true;
    // The Form that breaks the limit is counted too, so visits can end one above visit_limit. The
    // page is then skipped as a whole, since sizes from a partial walk could be too small.
    if (++visits > visit_limit) {
      skip_page = true;
      return false;
    }
    Matrix form_matrix = kIdentity;
    QPDFObjectHandle matrix = dict.getKey("/Matrix");
    if (matrix.isArray()) {
      std::vector<float> numbers;
      for (auto& item : matrix.aitems())
        if (auto value = pdfutil::object_as_f32(item)) numbers.push_back(*value);
      // Anything but exactly six usable numbers leaves the identity in place.
      if (numbers.size() == 6) std::copy(numbers.begin(), numbers.end(), form_matrix.begin());
    }
    auto own = resolve_dict(dict.getKey("/Resources"));
    std::string content = form_content(entry);
    visiting.insert(entry.getObjGen());
    // A Form without resources of its own uses those of the content that draws it. Its matrix
    // applies before the current one, which places it on the page.
    walk(content, own ? own : resources, multiply(form_matrix, current), depth + 1);
    visiting.erase(entry.getObjGen());
    return true;
  }

  // Content that cannot be decoded is read as its raw bytes instead of being given up. A spent
  // limit is thrown on, so that it ends the whole call.
  static std::string form_content(QPDFObjectHandle form) {
    try {
      return pdfutil::decompressed_content(form);
    } catch (const PdfCoreError& failure) {
      if (failure.kind() == error::Kind::LimitExceeded) throw;
    } catch (const std::exception&) {
    }
    auto raw = form.getRawStreamData();
    return std::string(reinterpret_cast<const char*>(raw->getBuffer()), raw->getSize());
  }
};

// Gives nothing when a stream cannot be decoded, and the caller then passes over the page. A page
// without contents gives an empty string.
std::optional<std::string> page_content(QPDFObjectHandle page) {
  QPDFObjectHandle contents = page.getKey("/Contents");
  std::vector<QPDFObjectHandle> streams;
  if (contents.isStream()) {
    streams.push_back(contents);
  } else if (contents.isArray()) {
    for (auto& item : contents.aitems())
      if (item.isStream()) streams.push_back(item);
  }
  std::string joined;
  try {
    for (size_t i = 0; i < streams.size(); ++i) {
      // The break keeps the last token of one stream from running into the first of the next.
      if (i) joined += '\n';
      joined += pdfutil::decompressed_content(streams[i]);
    }
  } catch (const PdfCoreError& failure) {
    if (failure.kind() == error::Kind::LimitExceeded) throw;
    return std::nullopt;
  }
  return joined;
}

// The largest width and height, in points, found for an image over all its uses; the two may come
// from different drawings.
struct Placed {
  float width = 0;
  float height = 0;
};

// Keeps the largest use of each image, so that resampling leaves enough pixels for it: drawn 72
// and 144 points wide, it is recorded at 144. Images that no walked page draws have no entry and
// are not touched.
std::map<QPDFObjGen, Placed> placed_sizes(const pdfutil::PageMap& pages) {
  std::map<QPDFObjGen, Placed> sizes;
  uint32_t remaining = kDocumentVisits;
  for (const QPDFObjectHandle& page : pages) {
    if (remaining == 0) break;
    QPDFObjectHandle leaf = pdfutil::leaf_page_dict_with_inherited_attrs(page);
    auto resources = resolve_dict(leaf.getKey("/Resources"));
    auto content = page_content(leaf);
    if (!content) continue;
    Walker walker;
    walker.visit_limit = std::min(remaining, kPageVisits);
    walker.walk(*content, resources, kIdentity, 0);
    // visits can be one more than remaining, and the plain subtraction would then wrap round to a
    // huge allowance.
    remaining = walker.visits >= remaining ? 0 : remaining - walker.visits;
    if (walker.skip_page) continue;
    for (const Use& use : walker.found) {
      Placed& size = sizes[use.id];
      size.width = std::max(size.width, use.width);
      size.height = std::max(size.height, use.height);
    }
  }
  return sizes;
}

// Every stream object is searched, not just drawn images, so an image that serves as a mask
// anywhere in the document is known even if a page also draws it directly.
std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash> mask_ids(QPDF& document) {
  std::unordered_set<QPDFObjGen, pdfutil::ObjGenHash> masks;
  for (auto& object : document.getAllObjects()) {
    if (!object.isStream()) continue;
    QPDFObjectHandle dict = object.getDict();
    for (const char* key : {"/SMask", "/Mask"}) {
      QPDFObjectHandle mask = dict.getKey(key);
      if (mask.isIndirect()) masks.insert(mask.getObjGen());
    }
  }
  return masks;
}

// ---- Recompressing -------------------------------------------------------------

// What a worker needs of one image, read on the calling thread: the PDF
// library's objects are not safe to read from several threads.
struct Job {
  QPDFObjGen id;
  uint32_t width = 0;
  uint32_t height = 0;
  int components = 0;
  bool dct = false;
  // Factor for both sides: below 1 the image is resampled, at 1 it keeps its pixels.
  float scale = 1;
  std::shared_ptr<Buffer> stored;
  QPDFObjectHandle parms;  // a detached copy of the predictor entries
};

struct Recompressed {
  QPDFObjGen id;
  std::string data;
  uint32_t width = 0;
  uint32_t height = 0;
  bool jpeg = false;
};

// Builds new direct integers instead of handing over the document's own objects, so a worker can
// read them without reaching into the document. An array of one item stands for that item, as
// there is a single filter; missing entries stay missing.
QPDFObjectHandle detached_parms(QPDFObjectHandle parms) {
  if (parms.isArray() && parms.getArrayNItems() == 1) parms = parms.getArrayItem(0);
  QPDFObjectHandle out = QPDFObjectHandle::newDictionary();
  if (!parms.isDictionary()) return out;
  for (const char* key : {"/Predictor", "/Colors", "/BitsPerComponent", "/Columns"}) {
    QPDFObjectHandle value = parms.getKey(key);
    if (value.isInteger()) out.replaceKey(key, QPDFObjectHandle::newInteger(value.getIntValue()));
  }
  return out;
}

bool soft_mask_has_matte(QPDFObjectHandle dict) {
  QPDFObjectHandle mask = dict.getKey("/SMask");
  return mask.isStream() && mask.getDict().hasKey("/Matte");
}

std::optional<uint32_t> dimension(QPDFObjectHandle dict, const char* key) {
  QPDFObjectHandle value = dict.getKey(key);
  if (!value.isInteger() || value.getIntValue() <= 0 || value.getIntValue() > UINT32_MAX)
    return std::nullopt;
  return static_cast<uint32_t>(value.getIntValue());
}

// The checks that need no decoding; nothing when the image is to be left alone.
std::optional<Job> job_for(QPDF& document, QPDFObjGen id, Placed placed, float max_dpi) {
  QPDFObjectHandle image = document.getObject(id);
  if (!image.isStream()) return std::nullopt;
  QPDFObjectHandle dict = image.getDict();
  QPDFObjectHandle bits = dict.getKey("/BitsPerComponent");
  if (is_layer(dict) || dict.hasKey("/Decode") || dict.hasKey("/Mask") || !bits.isInteger() ||
      bits.getIntValue() != 8)
    return std::nullopt;
  // Resampling would part the image from a soft mask whose matte colour was blended into it.
  if (soft_mask_has_matte(dict)) return std::nullopt;
  auto channels = components(dict);
  auto width = dimension(dict, "/Width"), height = dimension(dict, "/Height");
  // The product is taken in 64 bits, since two 32-bit sides could overflow before the comparison.
  if (!channels || !width || !height || uint64_t{*width} * *height > codec::kMaxPixels)
    return std::nullopt;
  auto names = filters(dict);
  if (names.size() != 1 || (names[0] != "/DCTDecode" && names[0] != "/FlateDecode"))
    return std::nullopt;
  // Written as a negated comparison so that NaN is refused along with zero; both would spoil the
  // divisions below.
  if (!(placed.width > 0) || !(placed.height > 0)) return std::nullopt;

  float x = static_cast<float>(*width) / (placed.width / 72.0f);
  float y = static_cast<float>(*height) / (placed.height / 72.0f);
  // The axis with the lower resolution decides, so neither falls below max_dpi. For example, 3,000
  // pixels over 360 points (5 inches) are 600 dpi; if the other axis is no lower and max_dpi is
  // 150, the scale is 0.25.
  float effective = std::min(x, y);
  float scale = effective > kDownsampleAbove * max_dpi ? max_dpi / effective : 1.0f;
  bool dct = names[0] == "/DCTDecode";
  // A JPEG at its resolution has nothing to gain.
  if (dct && !(scale < 1)) return std::nullopt;

  std::shared_ptr<Buffer> stored;
  try {
    stored = image.getRawStreamData();
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!stored || stored->getSize() < kSmallestImage) return std::nullopt;
  return Job{
      id,  *width, *height, *channels,
      dct, scale,  stored,  dct ? QPDFObjectHandle() : detached_parms(dict.getKey("/DecodeParms"))};
}

// At least one pixel remains: 3 pixels at a scale of 0.1 round to 0 and are raised to 1.
uint32_t scaled_side(uint32_t side, float scale) {
  double scaled = std::round(static_cast<double>(side) * scale);
  return static_cast<uint32_t>(std::clamp(scaled, 1.0, static_cast<double>(UINT32_MAX)));
}

std::string deflate_best(const codec::Raster& image) {
  std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
      libdeflate_alloc_compressor(9), libdeflate_free_compressor);
  if (!compressor) throw std::bad_alloc();
  // The bound is the most the compressed data can take, so the buffer is large enough from the
  // start and is cut to the real size afterwards.
  std::string out(libdeflate_zlib_compress_bound(compressor.get(), image.pixels.size()), '\0');
  size_t size = libdeflate_zlib_compress(compressor.get(), image.pixels.data(), image.pixels.size(),
                                         out.data(), out.size());
  if (size == 0) throw PdfCoreError::write("la imagen no se pudo comprimir con deflate");
  out.resize(size);
  return out;
}

// Nothing is returned when the data disagrees with the dictionary, when there is no work to do, or
// when the gain is too small. The channel count is kept throughout, so the image's /ColorSpace
// still fits the new data.
std::optional<Recompressed> recompress(const Job& job, int quality) {
  std::string_view stored(reinterpret_cast<const char*>(job.stored->getBuffer()),
                          job.stored->getSize());
  codec::Raster image;
  bool photo = true;
  if (job.dct) {
    codec::JpegHeader header = codec::read_jpeg_header(stored);
    // Compared before decoding, so a JPEG whose size differs from the dictionary's costs only a
    // header read.
    if (header.width != job.width || header.height != job.height) return std::nullopt;
    image = codec::decode_jpeg(stored, false);
    if (image.channels != job.components) return std::nullopt;
  } else {
    std::string samples = pdfutil::flate_decode(stored, job.parms);
    // Eight-bit samples without row padding must fill the image exactly: 100 by 50 in RGB needs
    // 15,000 bytes.
    if (samples.size() != size_t{job.width} * job.height * static_cast<size_t>(job.components))
      return std::nullopt;
    image = {job.width, job.height, job.components, {samples.begin(), samples.end()}};
    photo = is_photo(image);
  }
  const bool downsample = job.scale < 1;
  // At full size only a photographic Flate image goes on, to become a JPEG. Flat artwork is worked
  // on only when it is also scaled down, and is then deflated again rather than given JPEG
  // artefacts.
  if (!downsample && !(photo && !job.dct)) return std::nullopt;
  if (downsample)
    image = codec::resize_catmull_rom(image, scaled_side(job.width, job.scale),
                                      scaled_side(job.height, job.scale));
  std::string data;
  if (photo) {
    Bytes jpeg = codec::encode_jpeg(image.view(), quality);
    data.assign(jpeg.data(), jpeg.size());
  } else {
    data = deflate_best(image);
  }
  if (static_cast<double>(data.size()) > kKeepAtMost * static_cast<double>(stored.size()))
    return std::nullopt;
  return Recompressed{job.id, std::move(data), image.width, image.height, photo};
}

// Any failure of one image leaves that image as it was.
std::optional<Recompressed> recompress_one(const Job& job, int quality) {
  try {
    return recompress(job, quality);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Counts the processors this process may run on, which can be fewer than the machine has, and
// falls back to one when the system call fails.
unsigned available_processors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return 1;
}

// Results come grouped by worker, not in job order, so each carries its object id. With fewer than
// two workers, as for an empty or single-item list, the work is done on the calling thread.
std::vector<Recompressed> recompress_all(const std::vector<Job>& jobs, int quality) {
  const size_t workers = std::min<size_t>({available_processors(), kMostWorkers, jobs.size()});
  std::vector<Recompressed> results;
  if (workers < 2) {
    for (const Job& job : jobs)
      if (auto done = recompress_one(job, quality)) results.push_back(std::move(*done));
    return results;
  }

  // Worker threads decode under the per-stream cap only; the call's allowance stays with its
  // thread.
  std::atomic<size_t> next{0};
  // Each worker writes only to its own slot in these vectors, which are sized before the threads
  // start, so no lock is needed.
  std::vector<std::vector<Recompressed>> lists(workers);
  std::vector<std::exception_ptr> faults(workers);
  std::vector<std::unique_ptr<pdfutil::Budget>> budgets;
  for (size_t i = 0; i < workers; ++i)
    budgets.push_back(std::make_unique<pdfutil::Budget>(pdfutil::kPerStreamCap, false));
  std::vector<std::thread> threads;
  bool start_failed = false;
  for (size_t w = 0; w < workers && !start_failed; ++w) {
    try {
      threads.emplace_back([&, w] {
        pdfutil::BudgetScope scope(budgets[w].get());
        try {
          for (size_t i; (i = next.fetch_add(1)) < jobs.size();)
            if (auto done = recompress_one(jobs[i], quality)) lists[w].push_back(std::move(*done));
        } catch (...) {
          // An exception that left the thread function would end the process, so it is kept and
          // thrown again after the join.
          faults[w] = std::current_exception();
          next.store(jobs.size());
        }
      });
    } catch (const std::system_error&) {
      start_failed = true;
      next.store(jobs.size());
    }
  }
  // Joining comes before any throw: destroying a running std::thread ends the process, and the
  // workers still use the locals of this function.
  for (auto& thread : threads) thread.join();
  if (start_failed) throw std::logic_error("no se pudo iniciar un hilo de recompresión");
  for (auto& fault : faults)
    if (fault) std::rethrow_exception(fault);
  // Failures of single images are swallowed in recompress_one, so each budget is asked here
  // whether its limit was hit.
  for (auto& budget : budgets)
    if (auto limit = budget->failure()) throw PdfCoreError::limit_exceeded(*limit);
  for (auto& list : lists)
    for (auto& done : list) results.push_back(std::move(done));
  return results;
}

}  // namespace

Bytes compress_images(std::string_view input, uint32_t max_dpi, uint8_t jpeg_quality) {
  if (max_dpi < kMinimumDpi)
    throw PdfCoreError::invalid_argument("max_dpi tiene que ser al menos 36");
  auto document = pdfutil::load_document(input);
  if (pdfutil::is_encrypted(*document)) throw PdfCoreError::encrypted_input();
  pdfutil::PageMap pages = pdfutil::get_pages_or_err(*document);

  std::map<QPDFObjGen, Placed> sizes = placed_sizes(pages);
  auto masks = mask_ids(*document);
  std::vector<Job> jobs;
  for (auto& [id, placed] : sizes) {
    // A mask is left alone even if it is also drawn as an image, because its new size or lossy
    // data would affect the image it masks.
    if (masks.count(id)) continue;
    if (auto job = job_for(*document, id, placed, static_cast<float>(max_dpi)))
      jobs.push_back(std::move(*job));
  }
  const int quality = std::clamp<int>(jpeg_quality, 1, 100);

  for (Recompressed& done : recompress_all(jobs, quality)) {
    QPDFObjectHandle image = document->getObject(done.id);
    // The new data has no predictor. The null clears the old /DecodeParms, which would otherwise
    // make a reader undo one that is not there.
    image.replaceStreamData(done.data,
                            QPDFObjectHandle::newName(done.jpeg ? "/DCTDecode" : "/FlateDecode"),
                            QPDFObjectHandle::newNull());
    image.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(done.width));
    image.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(done.height));
  }
  // Lets go of the stored image bytes, no longer needed, before the save takes memory of its own.
  jobs.clear();

  Bytes saved = pdfutil::standard_save(*document, true);
  if (saved.size() < input.size()) return saved;
  return Bytes(input);
}

}  // namespace pdfcore::tools::compress_images

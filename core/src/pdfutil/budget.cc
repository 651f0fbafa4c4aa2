/*
 * Decodes PDF stream filters (Flate, LZW, ASCII85, ASCIIHex, RunLength) under output limits. Once
 * registered, the filters are called by the PDF library as pipelines that gather a stage's whole
 * input and decode it at finish; the same decoders can also be called directly on raw bytes. A
 * decoder that could expand its input asks the thread's current Budget for its cap, and every
 * decoder charges what it finally returns, so a chain of two filters pays for both outputs. An
 * exceeded limit is thrown and, when a budget is in force, also recorded there.
 * decompressed_content reads that record after the library returns, to tell a limit from ordinary
 * damage.
 */
#include "pdfutil/budget.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFStreamFilter.hh>
#include <stdexcept>

#include "error.h"

namespace pdfcore::pdfutil {

namespace {

// Thread-local, so a new thread starts with no budget: work handed to another thread needs its own
// BudgetScope there, or it runs under the per-stream cap alone and charges nothing.
thread_local Budget* tls_budget = nullptr;

std::string limit_text(uint64_t limit) {
  return fmt::format("couldn't decompress stream: decompressed stream exceeds the {}-byte limit",
                     limit);
}

// The cap of one stage, for this thread.
uint64_t stage_cap() {
  Budget* budget = current_budget();
  return budget ? budget->stage_cap() : kPerStreamCap;
}

// With a budget in force, its fail() records the text and throws, so the last line is reached only
// without one; then nothing is recorded and the exception is the sole sign of the limit.
[[noreturn]] void fail_limit(uint64_t limit) {
  if (Budget* budget = current_budget()) budget->fail(limit);
  throw std::runtime_error(limit_text(limit));
}

void charge(uint64_t n) {
  if (Budget* budget = current_budget()) budget->charge(n);
}

// Inflates into `out`, reading at most `read_limit` bytes of output.
// Returns false when the data is damaged or ends early; what was decoded stays.
bool inflate_into(std::string& out, const unsigned char* data, size_t size, int window_bits,
                  uint64_t read_limit) {
  z_stream z{};
  if (inflateInit2(&z, window_bits) != Z_OK) return false;
  size_t used = out.size();
  bool complete = false;
  const unsigned char* next_in = data;
  size_t left_in = size;
  while (used < read_limit) {
    // Output is full. Without reserved room the string doubles, starting from at least 64 KiB, and
    // is clipped to read_limit so that a caller passing cap + 1 can see one byte too many without
    // holding more.
    if (out.size() == used) {
      // Room reserved for what was measured is used first; growing past it copies it all.
      size_t grow = out.capacity() > out.size() ? out.capacity() - out.size()
                                                : std::max<size_t>(out.size(), 64 * 1024);
      out.resize(static_cast<size_t>(std::min<uint64_t>(read_limit, out.size() + grow)));
    }
    // zlib counts input in a uInt, so input beyond UINT_MAX bytes is fed in slices; left_in is
    // what has not been handed over yet.
    if (z.avail_in == 0) {
      z.avail_in = static_cast<uInt>(std::min<size_t>(left_in, UINT_MAX));
      z.next_in = const_cast<unsigned char*>(next_in);
      next_in += z.avail_in;
      left_in -= z.avail_in;
    }
    size_t room = std::min<size_t>(out.size() - used, UINT_MAX);
    z.next_out = reinterpret_cast<unsigned char*>(out.data() + used);
    z.avail_out = static_cast<uInt>(room);
    int status = inflate(&z, Z_NO_FLUSH);
    used += room - z.avail_out;
    if (status == Z_STREAM_END) {
      complete = true;
      break;
    }
    if (status != Z_OK) break;  // damaged, or no more input
    // All input is consumed and output room remains, so nothing more can come: the data ended
    // early. With avail_out at 0, zlib may still hold pending output, so the loop must go round
    // again.
    if (z.avail_in == 0 && left_in == 0 && z.avail_out != 0) break;
  }
  // Cuts off the part of the last growth that was not written; without it the result would end in
  // zero bytes.
  out.resize(used);
  inflateEnd(&z);
  return complete;
}

struct PredictorParms {
  long long predictor = 1;
  long long colors = 1;
  long long bits = 8;
  long long columns = 1;
};

// A missing or non-integer entry counts as its default, so a malformed parameter does not by
// itself fail the stream.
long long int_entry(QPDFObjectHandle dict, const char* key, long long fallback) {
  QPDFObjectHandle value = dict.getKey(key);
  return value.isInteger() ? value.getIntValue() : fallback;
}

PredictorParms predictor_parms(QPDFObjectHandle parms) {
  PredictorParms p;
  if (!parms.isDictionary()) return p;
  p.predictor = int_entry(parms, "/Predictor", 1);
  p.colors = int_entry(parms, "/Colors", 1);
  p.bits = int_entry(parms, "/BitsPerComponent", 8);
  p.columns = int_entry(parms, "/Columns", 1);
  return p;
}

// Bytes per row of samples. A row that the data cannot fill even once is damage
// in this one stream, not a decoding limit: it fails the stream, not the call.
size_t row_bytes(const PredictorParms& p, size_t data_size) {
  const char* damaged = "PNG predictor row is longer than the stream";
  if (p.colors < 1 || p.bits < 1 || p.columns < 1 || p.colors > 256 || p.bits > 32)
    throw std::runtime_error(damaged);
  // Computed in 128 bits because columns comes from the file and may be close to the 64-bit
  // maximum. The result is rounded up to whole bytes: 1 color of 1 bit in 10 columns gives (10 +
  // 7) / 8 = 2.
  unsigned __int128 bits = static_cast<unsigned __int128>(p.colors) * p.bits * p.columns;
  unsigned __int128 bytes = (bits + 7) / 8;
  if (bytes > data_size) throw std::runtime_error(damaged);
  if (bytes > kPerStreamCap) fail_limit(kPerStreamCap);
  return static_cast<size_t>(bytes);
}

// Picks whichever of left (a), above (b) and upper left (c) lies nearest to a + b - c. Ties go to
// a, then b, and that order must match the encoder's. For a=10, b=20, c=15 the estimate is 15, the
// distances are 5, 5 and 0, and c wins.
uint8_t paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

std::string undo_png(const std::string& data, const PredictorParms& p) {
  if (data.empty()) return {};
  size_t width = row_bytes(p, data.size());
  // Each row has a tag byte in front, so the data must hold at least width + 1 bytes. Only the
  // last row may be short, and it is decoded as far as it goes.
  if (data.size() <= width) throw std::runtime_error("PNG predictor row is longer than the stream");
  size_t bpp = std::max<size_t>(1, static_cast<size_t>(p.colors * p.bits / 8));
  std::string out;
  out.reserve(data.size() / (width + 1) * width + width);
  // The first row has no row above it and is predicted from zeros.
  std::string prior(width, '\0'), row(width, '\0');
  for (size_t at = 0; at < data.size(); at += width + 1) {
    // The method is taken from each row's own tag, which is why the predictor number in the
    // parameters is not consulted here. An unknown tag leaves the row's bytes as they are.
    uint8_t type = static_cast<uint8_t>(data[at]);
    size_t n = std::min(width, data.size() - at - 1);
    for (size_t i = 0; i < n; ++i) {
      int x = static_cast<uint8_t>(data[at + 1 + i]);
      int a = i >= bpp ? static_cast<uint8_t>(row[i - bpp]) : 0;
      int b = static_cast<uint8_t>(prior[i]);
      int c = i >= bpp ? static_cast<uint8_t>(prior[i - bpp]) : 0;
      switch (type) {
        case 1:
          x += a;
          break;
        case 2:
          x += b;
          break;
        case 3:
          x += (a + b) / 2;
          break;
        case 4:
          x += paeth(a, b, c);
          break;
        default:
          break;
      }
      // The sum is kept modulo 256, as the encoder's difference was: 250 + 10 is stored as 4. The
      // value must be in place before the loop moves on, because later bytes of this row read it
      // as their left neighbour.
      row[i] = static_cast<char>(x);
    }
    out.append(row, 0, n);
    std::swap(prior, row);
  }
  return out;
}

// Horizontal differencing: each sample is stored as its difference from the one to its left.
void undo_tiff(std::string& data, const PredictorParms& p) {
  if (data.empty()) return;
  size_t width = row_bytes(p, data.size());
  int bits = static_cast<int>(p.bits);
  // Any other sample size is left undecoded: the data passes through unchanged instead of failing.
  if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16) return;
  size_t colors = static_cast<size_t>(p.colors);
  size_t samples = colors * static_cast<size_t>(p.columns);
  auto* bytes = reinterpret_cast<uint8_t*>(data.data());
  // Rows are independent, and a trailing partial row is left as it stands.
  for (size_t at = 0; at + width <= data.size(); at += width) {
    uint8_t* row = bytes + at;
    if (bits == 8) {
      // Must run left to right, since each sum needs the already restored sample of the same color
      // to its left. With one color, 5 1 1 becomes 5 6 7.
      for (size_t i = colors; i < width; ++i)
        row[i] = static_cast<uint8_t>(row[i] + row[i - colors]);
    } else if (bits == 16) {
      for (size_t i = colors; i < samples; ++i) {
        // Samples are big-endian and are added as 16-bit numbers so that the carry reaches the
        // high byte: 00 FF plus a left neighbour of 00 01 gives 01 00.
        unsigned value = (row[2 * i] << 8 | row[2 * i + 1]) +
                         (row[2 * (i - colors)] << 8 | row[2 * (i - colors) + 1]);
        row[2 * i] = static_cast<uint8_t>(value >> 8);
        row[2 * i + 1] = static_cast<uint8_t>(value);
      }
    } else {
      unsigned mask = (1u << bits) - 1;
      auto get = [&](size_t i) {
        // Samples are packed from the high bit down. With 2-bit samples, sample 1 starts at bit 2
        // and is shifted right by 8 - 2 - 2 = 4. Sizes of 1, 2 and 4 divide 8, so a sample never
        // straddles two bytes.
        size_t bit = i * bits;
        return (row[bit / 8] >> (8 - bits - bit % 8)) & mask;
      };
      auto put = [&](size_t i, unsigned v) {
        size_t bit = i * bits;
        int shift = static_cast<int>(8 - bits - bit % 8);
        row[bit / 8] =
            static_cast<uint8_t>((row[bit / 8] & ~(mask << shift)) | ((v & mask) << shift));
      };
      for (size_t i = colors; i < samples; ++i) put(i, get(i) + get(i - colors));
    }
  }
}

void apply_predictor(std::string& data, QPDFObjectHandle parms) {
  PredictorParms p = predictor_parms(parms);
  // Predictor 1, the default, and unlisted values leave the data alone. 10 to 15 are handled alike
  // because PNG rows name their own method.
  if (p.predictor == 2) {
    undo_tiff(data, p);
  } else if (p.predictor >= 10 && p.predictor <= 15) {
    data = undo_png(data, p);
  }
}

enum class Filter { Flate, Lzw, Ascii85, AsciiHex, RunLength };

std::string decode(Filter filter, std::string_view input, QPDFObjectHandle parms) {
  switch (filter) {
    case Filter::Flate:
      return flate_decode(input, parms);
    case Filter::Lzw:
      return lzw_decode(input, parms);
    case Filter::Ascii85:
      return ascii85_decode(input);
    case Filter::AsciiHex:
      return ascii_hex_decode(input);
    case Filter::RunLength:
      return run_length_decode(input);
  }
  return {};
}

class StringSink : public Pipeline {
 public:
  explicit StringSink(std::string& out) : Pipeline("pdfcore sink", nullptr), out_(out) {}
  void write(unsigned char const* data, size_t len) override {
    out_.append(reinterpret_cast<const char*>(data), len);
  }
  // Decoded content can be hundreds of megabytes: taken whole, it is not copied.
  void take(std::string&& data) {
    // Moves only into an empty sink; anything already collected must be kept, so later data is
    // appended.
    if (out_.empty())
      out_ = std::move(data);
    else
      out_ += data;
  }
  void finish() override {}

 private:
  std::string& out_;
};

// Collects the encoded bytes and decodes them as a whole when the stream ends.
class DecodePipeline : public Pipeline {
 public:
  DecodePipeline(Filter filter, QPDFObjectHandle parms, Pipeline* next)
      : Pipeline("pdfcore decode", next), filter_(filter), parms_(parms) {}

  void write(unsigned char const* data, size_t len) override {
    input_.append(reinterpret_cast<const char*>(data), len);
  }

  // Decoding waits for finish because the decoders need the whole input. An exception here means
  // nothing of this stage's output was passed on.
  void finish() override {
    std::string out = decode(filter_, input_, parms_);
    // Frees the encoded bytes before the output travels on, since the next stage may decode in its
    // turn and hold its own buffers.
    std::string().swap(input_);
    if (auto* sink = dynamic_cast<StringSink*>(getNext()))
      sink->take(std::move(out));
    else
      getNext()->write(reinterpret_cast<unsigned char const*>(out.data()), out.size());
    getNext()->finish();
  }

 private:
  Filter filter_;
  QPDFObjectHandle parms_;
  std::string input_;
};

// Holds the parameters and the pipeline for one use of a filter. The library gets a bare pointer
// to the pipeline, so this object must outlive the decoding that uses it.
class EngineFilter : public QPDFStreamFilter {
 public:
  explicit EngineFilter(Filter filter) : filter_(filter) {}

  bool setDecodeParms(QPDFObjectHandle parms) override {
    // Accepts any parameters: unusable ones are dealt with at decode time, by defaults or by a
    // decoding error.
    parms_ = parms;
    return true;
  }

  Pipeline* getDecodePipeline(Pipeline* next) override {
    pipeline_ = std::make_unique<DecodePipeline>(filter_, parms_, next);
    return pipeline_.get();
  }

 private:
  Filter filter_;
  QPDFObjectHandle parms_;
  std::unique_ptr<DecodePipeline> pipeline_;
};

}  // namespace

// The smaller of the per-stream cap and what is left of the call's allowance: with 100 MiB
// remaining, a stage stops at 100 MiB instead of 256 MiB. It reserves nothing, so threads sharing
// a budget can each see the same remainder; charge() settles that afterwards.
uint64_t Budget::stage_cap() const {
  return charged_ ? std::min(remaining_.load(), kPerStreamCap) : kPerStreamCap;
}

void Budget::charge(uint64_t n) {
  if (!charged_) return;
  uint64_t before = remaining_.load();
  while (true) {
    // More was produced than is left. The allowance drops to zero, so later stages of the call get
    // a cap of 0, and the error names the amount that was available: charging 12 with 10 left
    // reports a 10-byte limit.
    if (n > before) {
      remaining_.store(0);
      fail(before);
    }
    // A failed exchange reloads `before` with the current value, so the test above is repeated
    // against what other threads have left.
    if (remaining_.compare_exchange_weak(before, before - n)) return;
  }
}

void Budget::give_back(uint64_t n) {
  if (charged_) remaining_.fetch_add(n);
}

void Budget::fail(uint64_t limit) {
  std::string text = limit_text(limit);
  {
    std::lock_guard lock(mutex_);
    // Only the first failure is kept, so later errors, perhaps with a cap of 0, do not hide the
    // limit that was hit first.
    if (!failure_) failure_ = text;
  }
  throw std::runtime_error(text);
}

std::optional<std::string> Budget::failure() const {
  std::lock_guard lock(mutex_);
  return failure_;
}

Budget* current_budget() { return tls_budget; }

// Saving the previous pointer lets scopes nest. Scopes must end in reverse order on the thread
// that opened them, and the budget must outlive its scope.
BudgetScope::BudgetScope(Budget* budget) : saved_(tls_budget) { tls_budget = budget; }
BudgetScope::~BudgetScope() { tls_budget = saved_; }

void fail_decode_limit(uint64_t limit) {
  throw error::PdfCoreError::limit_exceeded(limit_text(limit));
}

std::optional<std::string> decode_limit_failure() {
  Budget* budget = current_budget();
  return budget ? budget->failure() : std::nullopt;
}

namespace {

// Beyond this, a stream's size is measured before its output is held, so
// that a bomb costs a counter instead of the cap in memory.
constexpr uint64_t kGuessedRoom = 32u << 20;

// NoRoom asks for another try with a larger buffer; Damaged sends the input to the lenient zlib
// reading.
enum class Inflated { Done, NoRoom, Damaged };

// Intact zlib data inflated in one pass into exactly `room` bytes of `out`.
Inflated inflate_whole(std::string& out, std::string_view input, uint64_t room) {
  // One decompressor per thread, reused between calls, because a libdeflate decompressor must not
  // be used by two threads at once.
  thread_local std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)>
      decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!decompressor) return Inflated::Damaged;
  std::string().swap(out);  // a retry starts over: drop the old output before the new one
  out.reserve(static_cast<size_t>(room) + 1);  // and a newline after it, for joined content
  out.resize(static_cast<size_t>(room));
  size_t produced = 0;
  auto status = libdeflate_zlib_decompress(decompressor.get(), input.data(), input.size(),
                                           out.data(), out.size(), &produced);
  if (status == LIBDEFLATE_SUCCESS) {
    out.resize(produced);
    return Inflated::Done;
  }
  // libdeflate does not report how much it wrote when it fails, so the partial output is dropped
  // and whoever follows starts from an empty string.
  out.clear();
  return status == LIBDEFLATE_INSUFFICIENT_SPACE ? Inflated::NoRoom : Inflated::Damaged;
}

// How many bytes the zlib data inflates to, up to its end or its damage,
// counting no further than `limit`, and whether it reached its intact end.
// Nothing is kept.
uint64_t inflated_size(std::string_view input, uint64_t limit, bool& intact) {
  intact = false;
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return limit;
  unsigned char scratch[32 * 1024];
  uint64_t total = 0;
  const unsigned char* next_in = reinterpret_cast<const unsigned char*>(input.data());
  size_t left_in = input.size();
  while (total < limit) {
    if (z.avail_in == 0) {
      z.avail_in = static_cast<uInt>(std::min<size_t>(left_in, UINT_MAX));
      z.next_in = const_cast<unsigned char*>(next_in);
      next_in += z.avail_in;
      left_in -= z.avail_in;
    }
    z.next_out = scratch;
    z.avail_out = sizeof scratch;
    int status = inflate(&z, Z_NO_FLUSH);
    total += sizeof scratch - z.avail_out;
    // Stays true only if the last step reached the end of the stream; stopping at `limit` or on
    // damage leaves it false.
    intact = status == Z_STREAM_END;
    if (status != Z_OK || (z.avail_in == 0 && left_in == 0 && z.avail_out != 0)) break;
  }
  inflateEnd(&z);
  return std::min(total, limit);
}

}  // namespace

std::string flate_decode(std::string_view input, QPDFObjectHandle parms) {
  uint64_t cap = stage_cap();
  std::string out;
  if (!input.empty()) {
    // The first guess is four times the input, at least 16 KiB. It may go up to cap + 1, so that
    // running out of room at that size proves the output is over the cap.
    uint64_t room = std::min<uint64_t>(cap + 1, std::max<uint64_t>(4 * input.size(), 16384));
    Inflated result = inflate_whole(out, input, room);
    std::optional<uint64_t> measured;
    while (result == Inflated::NoRoom && !measured) {
      if (room > cap) fail_limit(cap);
      // Small outputs retry with four times the room; larger ones are measured first. For 1 MiB of
      // input, 4 MiB is tried, then 16 MiB, and then, as 64 MiB passes the 32 MiB threshold, the
      // size is counted.
      if (room * 4 <= kGuessedRoom) {
        room = std::min(cap + 1, room * 4);
      } else {
        bool intact = false;
        measured = inflated_size(input, cap + 1, intact);
        if (*measured > cap) fail_limit(cap);
        // Damaged data is read leniently below; inflating it whole once more would only fail.
        if (!intact) {
          result = Inflated::Damaged;
          break;
        }
        room = *measured;
      }
      result = inflate_whole(out, input, room);
    }
    // Reached when even the measured room did not suffice. The two libraries disagree, and the
    // lenient path settles it.
    if (result == Inflated::NoRoom) result = Inflated::Damaged;
    if (result == Inflated::Damaged) {
      // What a lenient reading gets: as zlib data, else as raw deflate data
      // after the two header bytes when that gave nothing.
      out.reserve(static_cast<size_t>(measured ? *measured + 1
                                               : std::min<uint64_t>(cap, 2 * input.size())));
      auto* data = reinterpret_cast<const unsigned char*>(input.data());
      // The raw attempt runs only if the first yielded no byte, so partly decoded zlib data is
      // kept. Window bits of 15 expect a zlib header; -15 means raw deflate.
      if (!inflate_into(out, data, input.size(), 15, cap + 1) && out.empty() && input.size() > 2)
        inflate_into(out, data + 2, input.size() - 2, -15, cap + 1);
      if (out.size() > cap) fail_limit(cap);
    }
  }
  apply_predictor(out, parms);
  // Charged after the predictor, so what counts is the size returned, without the PNG tag bytes.
  charge(out.size());
  return out;
}

std::string lzw_decode(std::string_view input, QPDFObjectHandle parms) {
  uint64_t cap = stage_cap();
  // Early change is the default; only an integer 0 turns it off.
  bool early = !(parms.isDictionary() && parms.getKey("/EarlyChange").isInteger() &&
                 parms.getKey("/EarlyChange").getIntValue() == 0);
  static constexpr int kMax = 4096;
  // Each table entry is a string stored as its prefix's code plus one last byte. `first` and
  // `length` save walking the chain to learn how a string begins and how long it is.
  std::vector<uint16_t> prefix(kMax), length(kMax);
  std::vector<uint8_t> suffix(kMax), first(kMax);
  for (int i = 0; i < 256; ++i) {
    suffix[i] = first[i] = static_cast<uint8_t>(i);
    length[i] = 1;
  }
  std::string out;
  auto emit = [&](int code) {
    size_t n = length[code];
    if (out.size() + n > cap) fail_limit(cap);
    size_t at = out.size();
    out.resize(at + n);
    // Following prefixes yields the string last byte first, so it is written from the end of its
    // slot backwards.
    for (int c = code; n > 0; c = prefix[c]) out[at + --n] = static_cast<char>(suffix[c]);
  };
  int bits = 9, next = 258, previous = -1;
  uint32_t buffer = 0;
  int buffered = 0;
  for (unsigned char byte : input) {
    // Fewer than `bits` bits are pending here, at most 11, so 32 bits are ample; used bits fall
    // off the top.
    buffer = (buffer << 8) | byte;
    buffered += 8;
    while (buffered >= bits) {
      int code = static_cast<int>((buffer >> (buffered - bits)) & ((1u << bits) - 1));
      buffered -= bits;
      if (code == 256) {
        // The table itself needs no clearing: codes above `next` are refused, and entries are
        // rewritten before they can be used again.
        bits = 9;
        next = 258;
        previous = -1;
        continue;
      }
      if (code == 257) goto done;
      if (previous < 0) {
        if (code > 255) goto done;
        emit(code);
        previous = code;
        continue;
      }
      if (code > next || (code == next && next >= kMax)) goto done;  // damaged: keep what we have
      if (next < kMax) {
        prefix[next] = static_cast<uint16_t>(previous);
        // A code equal to `next` names the entry being built here: the previous string plus its
        // own first byte. After code 97, code 258 becomes "aa". The entry must therefore be stored
        // before emit() runs.
        suffix[next] = code < next ? first[code] : first[previous];
        first[next] = first[previous];
        length[next] = static_cast<uint16_t>(length[previous] + 1);
        ++next;
      }
      emit(code);
      previous = code;
      // With early change, codes widen one entry sooner: to 10 bits once `next` is 511, otherwise
      // at 512. Width stops at 12 bits, which covers the 4096 entries.
      if (next + (early ? 1 : 0) >= (1 << bits) && bits < 12) ++bits;
    }
  }
done:
  apply_predictor(out, parms);
  charge(out.size());
  return out;
}

std::string ascii85_decode(std::string_view input) {
  if (input.size() >= 2 && input.substr(input.size() - 2) == "~>") input.remove_suffix(2);
  std::string out;
  out.reserve(input.size());
  uint64_t group = 0;
  int digits = 0;
  for (char ch : input) {
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\f' || ch == '\r') continue;
    // Shorthand for four zero bytes. It must be tested before the range check below, which would
    // take it for the end of the data.
    if (ch == 'z') {
      if (digits != 0)
        throw std::runtime_error("z character is not allowed in the middle of a group");
      out.append(4, '\0');
      continue;
    }
    if (ch < '!' || ch > 'u') break;
    group = group * 85 + static_cast<uint64_t>(ch - '!');
    if (++digits == 5) {
      // Five digits can exceed 32 bits (85^5 - 1 is 4437053124), which the 64-bit group holds
      // without wrapping so that it can be detected.
      if (group > 0xFFFFFFFFull) throw std::runtime_error("multiplication overflow");
      for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(group >> shift));
      group = 0;
      digits = 0;
    }
  }
  // A final group of n digits gives n - 1 bytes, padded with the highest digit so that truncation
  // rounds back correctly. "5l" is digits 20 and 75, padded to 1090685999, whose top byte is 65,
  // "A". A single leftover digit carries no full byte and is dropped.
  if (digits >= 2) {
    int kept = digits - 1;
    for (; digits < 5; ++digits) group = group * 85 + 84;
    if (group > 0xFFFFFFFFull) throw std::runtime_error("multiplication overflow");
    for (int i = 0; i < kept; ++i) out.push_back(static_cast<char>(group >> (24 - 8 * i)));
  }
  charge(out.size());
  return out;
}

std::string ascii_hex_decode(std::string_view input) {
  std::string out;
  out.reserve(input.size() / 2 + 1);
  int high = -1;
  for (char ch : input) {
    int value;
    if (ch >= '0' && ch <= '9') {
      value = ch - '0';
    } else if (ch >= 'a' && ch <= 'f') {
      value = ch - 'a' + 10;
    } else if (ch >= 'A' && ch <= 'F') {
      value = ch - 'A' + 10;
    } else if (ch == '>') {
      break;
    } else if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\f' || ch == '\r' || ch == '\0') {
      continue;
    } else {
      throw std::runtime_error("invalid character in ASCIIHex data");
    }
    if (high < 0) {
      high = value;
    } else {
      out.push_back(static_cast<char>(high << 4 | value));
      high = -1;
    }
  }
  // An odd last digit counts as if followed by 0: "4A7" gives 4A 70.
  if (high >= 0) out.push_back(static_cast<char>(high << 4));
  charge(out.size());
  return out;
}

std::string run_length_decode(std::string_view input) {
  uint64_t cap = stage_cap();
  std::string out;
  for (size_t at = 0; at < input.size();) {
    unsigned length = static_cast<uint8_t>(input[at++]);
    if (length == 128) break;
    // Below 128, length + 1 bytes are copied; above, the next byte is repeated 257 - length times.
    // So 2 copies three bytes and 254 repeats one byte three times. Truncated input copies what is
    // there, or repeats nothing.
    size_t n = length < 128 ? length + 1 : 257 - length;
    if (out.size() + n > cap) fail_limit(cap);
    if (length < 128) {
      n = std::min(n, input.size() - at);
      out.append(input.substr(at, n));
      at += n;
    } else if (at < input.size()) {
      out.append(n, input[at++]);
    }
  }
  charge(out.size());
  return out;
}

void register_stream_filters() {
  static std::once_flag once;
  std::call_once(once, [] {
    auto add = [](const char* name, Filter filter) {
      // The factory makes a new EngineFilter for each use, since an instance keeps its own
      // parameters and pipeline.
      QPDF::registerStreamFilter(name, [filter] { return std::make_shared<EngineFilter>(filter); });
    };
    add("/FlateDecode", Filter::Flate);
    add("/LZWDecode", Filter::Lzw);
    add("/ASCII85Decode", Filter::Ascii85);
    add("/ASCIIHexDecode", Filter::AsciiHex);
    add("/RunLengthDecode", Filter::RunLength);
  });
}

std::string decompressed_content(QPDFObjectHandle stream) {
  std::string out;
  StringSink sink(out);
  bool attempted = false;
  bool ok = stream.pipeStreamData(&sink, &attempted, 0, qpdf_dl_specialized, true, false);
  // Tested before `ok`, and even on success: the library may have swallowed the limit error, which
  // would otherwise appear as a parse failure or as short content. The record is sticky, so a
  // limit hit earlier under the same budget is raised here too.
  if (auto limit = decode_limit_failure()) throw error::PdfCoreError::limit_exceeded(*limit);
  // Unattempted decoding is fine only where there was nothing to decode: no /Filter, or an empty
  // array. Otherwise the sink would hold still-encoded bytes, so the stream is refused.
  if (!ok || (!attempted && stream.getDict().hasKey("/Filter") &&
              !(stream.getDict().getKey("/Filter").isArray() &&
                stream.getDict().getKey("/Filter").getArrayNItems() == 0)))
    throw error::PdfCoreError::parse(
        fmt::format("no se pudo decodificar el stream {}", stream.getObjGen().unparse(' ')));
  return out;
}

}  // namespace pdfcore::pdfutil

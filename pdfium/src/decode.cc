/*
 * Decodes a stream's general-purpose filters as a chain of sinks that push bytes forward. run
 * reads the filter names from the dictionary and builds the chain from its last stage back to its
 * first, with a Meter behind each stage to hold that stage's output to the cap. The input enters
 * the first stage in one write; a false from a later sink travels back through the return values
 * and stops the work, while finish passes down the chain to flush half-built output. The entry
 * points differ in the sink at the end: none, a callback or a string.
 */
#include "decode.h"

#include <zlib.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tessary::pdfium::decode {

namespace {

using syntax::Value;

// Where a stage sends its output; false stops the run.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual bool write(const uint8_t* data, size_t size) = 0;
  // Follows the last write, and only if that write returned true. A stage holding part of a byte
  // or group writes it out here before passing the call on.
  virtual void finish() {}
};

class Stage : public Sink {
 public:
  explicit Stage(Sink& next) : next_(next) {}

 protected:
  Sink& next_;
};

// Counts a stage's output against the cap.
class Meter : public Sink {
 public:
  // With a null next the bytes are counted and dropped.
  Meter(Sink* next, Outcome& outcome, uint64_t cap) : next_(next), outcome_(outcome), cap_(cap) {}
  bool write(const uint8_t* data, size_t size) override {
    // The count comes before the test, so the piece that crosses the cap is counted but not passed
    // on. With a cap of 100, pieces of 60 and 50 bytes make 110: the first goes on, the second
    // sets over_cap.
    produced_ += size;
    if (produced_ > cap_) {
      outcome_.over_cap = true;
      return false;
    }
    return next_ ? next_->write(data, size) : true;
  }
  void finish() override {
    if (next_) next_->finish();
  }
  uint64_t produced() const { return produced_; }

 private:
  Sink* next_;
  Outcome& outcome_;
  uint64_t cap_;
  uint64_t produced_ = 0;
};

class Keep : public Sink {
 public:
  explicit Keep(std::string& out) : out_(out) {}
  bool write(const uint8_t* data, size_t size) override {
    out_.append(reinterpret_cast<const char*>(data), size);
    return true;
  }

 private:
  std::string& out_;
};

// zlib data, or raw deflate data behind a damaged two-byte header.
class Flate : public Stage {
 public:
  using Stage::Stage;
  ~Flate() override {
    if (open_) inflateEnd(&z_);
  }
  bool write(const uint8_t* data, size_t size) override {
    // Bytes after the end of the stream, or after damage, are swallowed. Returning false here
    // would stop the chain and skip its finish.
    if (done_) return true;
    bool more = run(data, size);
    // What came before any output is kept (a little of it) in case the header proves damaged.
    if (!wrote_ && !raw_ && head_whole_) {
      // A retry needs the input from its very first byte, so once 1 MiB would be passed without
      // output the chance of one is given up.
      if (head_.size() + size <= kHeadKept)
        head_.append(reinterpret_cast<const char*>(data), size);
      else
        head_whole_ = false;
    }
    return more;
  }
  void finish() override { next_.finish(); }

 private:
  static constexpr size_t kHeadKept = 1 << 20;

  // 15 expects a zlib wrapper, -15 raw deflate. A state already open is ended first, or its memory
  // would leak when z_ is cleared.
  bool start(int window_bits) {
    if (open_) inflateEnd(&z_);
    z_ = {};
    open_ = inflateInit2(&z_, window_bits) == Z_OK;
    return open_;
  }

  bool run(const uint8_t* data, size_t size) {
    // Assigning in the return ends this stage yet reports success, so earlier output is kept and
    // the chain still gets its finish.
    if (!open_ && !start(15)) return done_ = true;
    z_.next_in = const_cast<Bytef*>(data);
    z_.avail_in = static_cast<uInt>(size);
    while (z_.avail_in > 0) {
      z_.next_out = out_.data();
      z_.avail_out = static_cast<uInt>(out_.size());
      int status = inflate(&z_, Z_NO_FLUSH);
      size_t produced = out_.size() - z_.avail_out;
      if (produced > 0) {
        wrote_ = true;
        if (!next_.write(out_.data(), produced)) return false;
      }
      if (status == Z_STREAM_END) return done_ = true;
      // Output already passed on cannot be taken back, hence the test of wrote_. raw_ limits the
      // retry to one, which also bounds the recursion below.
      if (status == Z_DATA_ERROR && !wrote_ && !raw_ && head_whole_) {
        // No output from a damaged header: the data after its two bytes may be raw deflate.
        raw_ = true;
        // write adds a piece to head_ only after run returns, so the current piece has to be
        // joined on here. The joined copy must live until the inner run is over, because z_ reads
        // from it.
        std::string all = std::move(head_);
        all.append(reinterpret_cast<const char*>(data), size);
        if (all.size() <= 2 || !start(-15)) return done_ = true;
        return run(reinterpret_cast<const uint8_t*>(all.data()) + 2, all.size() - 2);
      }
      if (status != Z_OK && status != Z_BUF_ERROR) return done_ = true;
      // Neither output nor progress: the loop would repeat the same call forever.
      if (status == Z_BUF_ERROR && produced == 0) return done_ = true;
    }
    return true;
  }

  z_stream z_{};
  bool open_ = false;
  bool done_ = false;
  bool wrote_ = false;
  bool raw_ = false;
  bool head_whole_ = true;  // head_ holds all the input before this write
  std::string head_;
  std::array<uint8_t, 1 << 16> out_{};
};

// Codes are read high bit first, 9 to 12 bits wide. 256 clears the table, 257 ends the data, and
// new strings are numbered from 258.
class Lzw : public Stage {
 public:
  Lzw(Sink& next, bool early_change) : Stage(next), early_(early_change ? 1 : 0) { reset(); }
  bool write(const uint8_t* data, size_t size) override {
    for (size_t i = 0; i < size && !done_; ++i) {
      // At most 11 bits are left over when a byte is added, so the older ones shifted off the top
      // have already been used.
      bits_ = bits_ << 8 | data[i];
      held_ += 8;
      while (held_ >= width_ && !done_) {
        held_ -= width_;
        // Bytes 0x80 0x0B hold 16 bits: at width 9 the shift by 7 gives code 256 and leaves 7 bits
        // for the next code.
        unsigned code = static_cast<unsigned>(bits_ >> held_) & ((1u << width_) - 1);
        if (!take(code)) return false;
      }
    }
    return true;
  }
  void finish() override { next_.finish(); }

 private:
  // A string is its prefix code's string plus last. Storing first and length saves walking the
  // chain to find them.
  struct Entry {
    uint16_t prefix;
    uint8_t last;
    uint8_t first;
    uint16_t length;
  };
  void reset() {
    // Entries from 258 up keep their old contents; take lets no code reach one before it is
    // written again.
    for (unsigned i = 0; i < 256; ++i)
      table_[i] = {0xFFFF, static_cast<uint8_t>(i), static_cast<uint8_t>(i), 1};
    next_code_ = 258;
    width_ = 9;
    previous_ = -1;
  }
  bool emit(unsigned code) {
    uint16_t length = table_[code].length;
    // The chain runs from last byte to first, so string_ is filled backwards. length ends the
    // walk, not the 0xFFFF prefix of a literal. One literal and 3838 added entries make 3839 bytes
    // at most, which fits.
    for (unsigned c = code, i = length; i > 0; c = table_[c].prefix) string_[--i] = table_[c].last;
    return next_.write(string_.data(), length);
  }
  bool take(unsigned code) {
    if (code == 256) {
      reset();
      return true;
    }
    if (code == 257) {
      done_ = true;
      return true;
    }
    // The first code after a clear has no string before it to extend, so it must be a literal and
    // adds no entry.
    if (previous_ < 0) {
      if (code > 255) return done_ = true;
      previous_ = static_cast<int>(code);
      return emit(code);
    }
    if (code > next_code_ || code >= 4096) return done_ = true;
    if (next_code_ >= 4096) {
      // A full table goes on decoding, adding nothing, until the next clear code.
      if (code == next_code_) return done_ = true;
      previous_ = static_cast<int>(code);
      return emit(code);
    }
    // A code equal to next_code_ names the entry about to be made: the previous string plus its
    // own first byte. After 65 ("A"), code 258 becomes "AA". The entry must therefore be stored
    // before emit reads it.
    uint8_t first = code < next_code_ ? table_[code].first : table_[previous_].first;
    const Entry& before = table_[previous_];
    table_[next_code_] = {static_cast<uint16_t>(previous_), first, before.first,
                          static_cast<uint16_t>(before.length + 1)};
    ++next_code_;
    // With early change the width goes from 9 to 10 once next_code_ is 511, without it at 512. A
    // mismatch with the encoder would misread every later code.
    if (next_code_ + early_ >= (1u << width_) && width_ < 12) ++width_;
    previous_ = static_cast<int>(code);
    return emit(code);
  }

  const unsigned early_;
  std::array<Entry, 4096> table_{};
  std::array<uint8_t, 4096> string_{};
  unsigned next_code_ = 258;
  unsigned width_ = 9;
  int previous_ = -1;
  uint64_t bits_ = 0;
  unsigned held_ = 0;
  bool done_ = false;
};

class RunLength : public Stage {
 public:
  using Stage::Stage;
  bool write(const uint8_t* data, size_t size) override {
    for (size_t i = 0; i < size && !done_; ++i) {
      // literal_, repeat_ and count_ outlast a write, so a run may be split anywhere between
      // pieces.
      uint8_t byte = data[i];
      if (literal_ > 0) {
        --literal_;
        if (!next_.write(&byte, 1)) return false;
      } else if (repeat_) {
        repeat_ = false;
        std::array<uint8_t, 128> run;
        run.fill(byte);
        if (!next_.write(run.data(), count_)) return false;
      } else if (byte == 128) {
        done_ = true;
      } else if (byte < 128) {
        literal_ = byte + 1u;
      } else {
        repeat_ = true;
        // 129 to 255 give 128 down to 2 copies, so 254 gives 3 and the 128-byte array above is
        // large enough.
        count_ = 257u - byte;
      }
    }
    return true;
  }
  void finish() override { next_.finish(); }

 private:
  unsigned literal_ = 0;
  bool repeat_ = false;
  unsigned count_ = 0;
  bool done_ = false;
};

class AsciiHex : public Stage {
 public:
  using Stage::Stage;
  bool write(const uint8_t* data, size_t size) override {
    for (size_t i = 0; i < size && !done_; ++i) {
      // Characters that are not digits are skipped, even between the two halves of a byte; half_
      // keeps the first half across writes.
      int digit = value(data[i]);
      if (data[i] == '>') {
        done_ = true;
      } else if (digit >= 0) {
        if (half_ < 0) {
          half_ = digit;
        } else {
          uint8_t byte = static_cast<uint8_t>(half_ << 4 | digit);
          half_ = -1;
          if (!next_.write(&byte, 1)) return false;
        }
      }
    }
    return true;
  }
  void finish() override {
    // An odd last digit is the high half of a byte with 0 below it: a lone 7 gives 0x70.
    if (half_ >= 0) {
      uint8_t byte = static_cast<uint8_t>(half_ << 4);
      next_.write(&byte, 1);
    }
    next_.finish();
  }

 private:
  static int value(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  int half_ = -1;
  bool done_ = false;
};

class Ascii85 : public Stage {
 public:
  using Stage::Stage;
  bool write(const uint8_t* data, size_t size) override {
    for (size_t i = 0; i < size && !done_; ++i) {
      uint8_t c = data[i];
      if (c == '~') {
        done_ = true;
      } else if (c == 'z' && digits_ == 0) {
        const uint8_t zeros[4] = {};
        if (!next_.write(zeros, 4)) return false;
      } else if (c >= '!' && c <= 'u') {
        // Five digits can reach 4437053124, more than 32 bits hold, hence the 64-bit group_; flush
        // writes its low 32 bits.
        group_ = group_ * 85 + (c - '!');
        if (++digits_ == 5) {
          if (!flush(4)) return false;
        }
      } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0) {
        done_ = true;
      }
    }
    return true;
  }
  void finish() override {
    // A short group of n digits gives n - 1 bytes, and a single digit gives none. Padding uses the
    // highest digit, 84, because the missing digits were cut off: "5l" padded so gives 65 ("A"),
    // where padding with 0 would give 64.
    if (digits_ > 1) {
      unsigned kept = digits_ - 1;
      while (digits_ < 5) {
        group_ = group_ * 85 + 84;
        ++digits_;
      }
      flush(kept);
    }
    next_.finish();
  }

 private:
  bool flush(unsigned count) {
    uint8_t bytes[4] = {static_cast<uint8_t>(group_ >> 24), static_cast<uint8_t>(group_ >> 16),
                        static_cast<uint8_t>(group_ >> 8), static_cast<uint8_t>(group_)};
    group_ = 0;
    digits_ = 0;
    return next_.write(bytes, count);
  }
  uint64_t group_ = 0;
  unsigned digits_ = 0;
  bool done_ = false;
};

struct Filter {
  std::string name;
  // Points into the dictionary, which must outlive the Filter.
  const Value* parms = nullptr;
};

// The filter chain as the dictionary gives it, short names included.
std::vector<Filter> filters_of(const Value& dictionary) {
  std::vector<Filter> chain;
  const Value* filter = dictionary.find("Filter");
  const Value* parms = dictionary.find("DecodeParms");
  if (!filter) return chain;
  auto parms_at = [&](size_t i) -> const Value* {
    if (!parms) return nullptr;
    // A single dictionary belongs to the first filter only.
    if (parms->is(Value::Kind::dictionary)) return i == 0 ? parms : nullptr;
    if (parms->is(Value::Kind::array) && i < parms->items.size() &&
        parms->items[i].is(Value::Kind::dictionary))
      return &parms->items[i];
    return nullptr;
  };
  if (filter->is(Value::Kind::name)) {
    chain.push_back({filter->text, parms_at(0)});
  } else if (filter->is(Value::Kind::array)) {
    // i counts entries that are not names too, which keeps later filters paired with their own
    // parameters.
    for (size_t i = 0; i < filter->items.size(); ++i)
      if (filter->items[i].is(Value::Kind::name))
        chain.push_back({filter->items[i].text, parms_at(i)});
  }
  return chain;
}

enum class Known { flate, lzw, run_length, hex, a85, crypt, other };

Known known(const std::string& name) {
  if (name == "FlateDecode" || name == "Fl") return Known::flate;
  if (name == "LZWDecode" || name == "LZW") return Known::lzw;
  if (name == "RunLengthDecode" || name == "RL") return Known::run_length;
  if (name == "ASCIIHexDecode" || name == "AHx") return Known::hex;
  if (name == "ASCII85Decode" || name == "A85") return Known::a85;
  if (name == "Crypt") return Known::crypt;
  return Known::other;
}

bool early_change(const Value* parms) {
  const Value* early = parms ? parms->find("EarlyChange") : nullptr;
  // Early change is the default; only a numeric 0 turns it off.
  return !(early && early->is(Value::Kind::number) && early->number == 0);
}

// Builds the pipeline back to front: every stage feeds a meter, the last meter feeds `end`.
// Returns whether every filter was a general-purpose one.
bool run(std::string_view data, const Value& dictionary, uint64_t cap, Sink* end,
         Outcome& outcome) {
  std::vector<Filter> chain;
  bool all_general = true;
  for (Filter& filter : filters_of(dictionary)) {
    Known kind = known(filter.name);
    // Crypt is passed over as if it changed nothing, while an unknown filter ends the chain with
    // the stages before it still run.
    if (kind == Known::crypt) continue;
    if (kind == Known::other) {
      all_general = false;
      break;
    }
    chain.push_back(std::move(filter));
  }
  std::vector<std::unique_ptr<Sink>> owned;
  std::vector<Meter*> meters;
  Sink* next = end;
  // For ASCII85 then Flate the bytes go Ascii85, Meter, Flate, Meter, end. Each meter has its own
  // count against the same cap.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto meter = std::make_unique<Meter>(next, outcome, cap);
    meters.push_back(meter.get());
    // The reference stays good after the move below, since only the owning pointer moves and not
    // the Meter.
    Sink& into = *meter;
    owned.push_back(std::move(meter));
    std::unique_ptr<Sink> stage;
    switch (known(it->name)) {
      case Known::flate:
        stage = std::make_unique<Flate>(into);
        break;
      case Known::lzw:
        stage = std::make_unique<Lzw>(into, early_change(it->parms));
        break;
      case Known::run_length:
        stage = std::make_unique<RunLength>(into);
        break;
      case Known::hex:
        stage = std::make_unique<AsciiHex>(into);
        break;
      default:
        stage = std::make_unique<Ascii85>(into);
        break;
    }
    next = stage.get();
    owned.push_back(std::move(stage));
  }
  // Without a stage there is no meter: the data goes to end unchanged and is not compared with
  // cap.
  if (chain.empty()) {
    outcome.produced = data.size();
    if (end) end->write(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    return all_general;
  }
  if (next->write(reinterpret_cast<const uint8_t*>(data.data()), data.size())) next->finish();
  // Built back to front, the first meter is the one behind the last stage.
  outcome.produced = meters.front()->produced();
  return all_general;
}

// The largest output per input byte of each stage: deflate's longest match for its shortest
// code, an LZW string of a full table per 12-bit code, a run of 128 per two bytes, "z" for four.
uint64_t most_per_byte(Known kind) {
  switch (kind) {
    case Known::flate:
      // 258 bytes from 2 bits, four times per byte.
      return 1032;
    case Known::lzw:
      return 2731;
    case Known::run_length:
      return 64;
    case Known::a85:
      return 4;
    default:
      return 1;
  }
}

}  // namespace

// Follows the chain as run does, up to the first unknown filter. 100 bytes through ASCIIHex and
// Flate give 100 * 1 + 64 = 164, then 164 * 1032 + 64 = 169312.
uint64_t most_produced(uint64_t size, const Value& dictionary) {
  uint64_t most = size;
  for (const Filter& filter : filters_of(dictionary)) {
    Known kind = known(filter.name);
    if (kind == Known::other) break;
    uint64_t factor = most_per_byte(kind);
    most = most > UINT64_MAX / factor ? UINT64_MAX : most * factor + 64;
  }
  return most;
}

Outcome measure(std::string_view data, const Value& dictionary, uint64_t cap) {
  Outcome outcome;
  run(data, dictionary, cap, nullptr, outcome);
  return outcome;
}

namespace {

class Pass : public Sink {
 public:
  explicit Pass(const std::function<bool(std::string_view)>& each) : each_(each) {}
  bool write(const uint8_t* data, size_t size) override {
    return each_(std::string_view(reinterpret_cast<const char*>(data), size));
  }

 private:
  const std::function<bool(std::string_view)>& each_;
};

}  // namespace

bool decode_into(std::string_view data, const Value& dictionary, uint64_t cap,
                 const std::function<bool(std::string_view)>& each, Outcome& outcome) {
  Pass pass(each);
  // each may have received pieces before this turns out false. Its own false ends the run without
  // setting over_cap, so stopping early is no failure.
  return run(data, dictionary, cap, &pass, outcome) && !outcome.over_cap;
}

std::optional<std::string> decoded(std::string_view data, const Value& dictionary, uint64_t cap) {
  std::string out;
  Keep keep(out);
  Outcome outcome;
  // Partial output is thrown away here, unlike in decode_into.
  if (!run(data, dictionary, cap, &keep, outcome) || outcome.over_cap) return std::nullopt;
  return out;
}

}  // namespace tessary::pdfium::decode

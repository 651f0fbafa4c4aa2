// The bytes PDFium reads a document from, screened on the way: a stream whose decoding would pass
// the limits reaches PDFium as data that decodes to nothing, and each refusal is counted, so that
// the caller can tell that what PDFium produced is incomplete.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "syntax.h"
#include "tessary/pdfium.h"
#include "work.h"

namespace tessary::pdfium {

class Source {
 public:
  // `password` is the one PDFium opens the document with.
  Source(std::string_view bytes, const Limits& limits, std::string_view password = {});
  // What FPDF_LoadCustomDocument reads through; valid as long as this source.
  FPDF_FILEACCESS* access() { return &access_; }
  uint64_t refusals() const { return refusals_; }
  // How much stream data PDFium has read so far, each read counted, leaving out the object and
  // cross-reference streams that finding objects takes: what PDFium keeps grows with it.
  uint64_t content_read() const { return content_read_; }
  // How many reads of embedded font programs PDFium has made so far: each font it loads costs
  // it many times the program's bytes (a face, glyphs, metrics) until the document closes.
  uint64_t fonts_read() const { return fonts_read_; }
  uint64_t refused_limit() const { return refused_limit_; }
  uint64_t refused_operations() const { return refused_operations_; }
  // Starts the decoding budget of one page: what PDFium reads from now on is charged to it.
  void begin_page();
  // Whether PDFium can count the document's pages in bounded time, as it does on loading it.
  bool admits_document();
  // Whether the page's drawing stays within the operation limit; a refusal is counted if not.
  bool admits_page(int index);
  // Lets go of the objects parsed to judge pages so far; those later pages need are parsed again.
  // The verdicts, refusals and measured streams stay.
  void forget_objects();
  // Judges the pages `indices` on a thread of its own, in that order and a few ahead of those
  // PDFium loads, so that PDFium need not wait for the count of each.
  void judge_ahead(std::vector<int> indices);
  ~Source();

 private:
  static int read(void* self, unsigned long position, unsigned char* buffer, unsigned long size);
  void screen(size_t position, unsigned char* buffer, size_t size);
  // A stream whose data PDFium reads from its first byte, and what decoding it makes. Every
  // stream read is kept for the life of the document, so its dictionary is not: the rare
  // measurement that needs it parses it again from the file.
  struct Stream {
    bool content = false;  // neither an object stream nor a cross-reference stream
    bool font = false;     // an embedded font program
    bool filtered = false;
    std::string_view data;  // as in the file, encrypted or not
    syntax::Header header;
    uint64_t bound = 0;                // the most its filters can make
    std::optional<uint64_t> produced;  // what they do make, once measured
  };
  // Decides on the stream whose data PDFium starts to read at `start`.
  void judge(size_t start, size_t size, Stream& stream);
  // Charges one read of the stream to the page's budget; false when it does not fit.
  bool charge(Stream& stream);
  uint64_t exact(Stream& stream);
  // The stream's dictionary with its filters made direct, for the decoders; takes
  // `objects_lock_` when they refer to other objects.
  syntax::Value filters(syntax::Value dictionary);
  // Under `objects_lock_`.
  decode::Outcome measure(const Stream& stream, const syntax::Value& dictionary);
  // Both under `objects_lock_`, which the thread judging ahead holds while it counts a page.
  syntax::Objects& objects();
  work::PageWork& work();
  // The page's verdict: whether its drawing stays within the operation limit.
  bool verdict(int index);
  struct Ahead;
  void judge_pages(Ahead& ahead);

  std::string_view bytes_;
  std::string password_;
  Limits limits_;
  FPDF_FILEACCESS access_{};
  std::unordered_map<size_t, Stream> judged_;  // every read start looked at
  std::map<size_t, size_t> refused_;           // data start -> end, those PDFium must not decode
  uint64_t refusals_ = 0;
  uint64_t content_read_ = 0;
  uint64_t fonts_read_ = 0;
  uint64_t refused_limit_ = 0;
  uint64_t refused_operations_ = 0;
  std::vector<Stream*> window_;  // charged by their bounds since the page began
  uint64_t window_charged_ = 0;
  bool window_exact_ = false;  // charging what the streams make, measured
  std::map<int, bool> page_verdicts_;
  // Streams kept from PDFium by a page's budget, which PDFium may have cached as read: a later
  // page drawing with one lacks it too.
  std::set<uint32_t> budget_refused_;
  work::PageWork::Measured measured_;
  std::unique_ptr<syntax::Objects> objects_;
  std::unique_ptr<work::PageWork> work_;
  std::mutex objects_lock_;  // over objects_, work_ and measured_
  // The pages judged ahead, and the verdicts the thread has found for them.
  struct Ahead {
    std::vector<int> pages;
    std::mutex lock;
    std::condition_variable changed;
    std::map<int, bool> verdicts;
    std::set<int> pending;  // not judged yet
    int judging = -1;       // the page being counted
    size_t next = 0;        // in `pages`
    size_t taken = 0;       // verdicts PDFium's loading has asked for
    bool stop = false;
    std::thread thread;
  };
  std::unique_ptr<Ahead> ahead_;
};

// Whether the document's form fields can be gone through in bounded time: a field tree that
// shares its kids can make a full walk take longer than the universe has.
bool form_fields_walkable(std::string_view bytes, std::string_view password = {});

}  // namespace tessary::pdfium

/*
 * Adds stamps to selected pages by editing the raw text of those pages and writing the file again
 * around them. open() reads what stamping needs of each chosen page; add_resource() and append()
 * then change that in memory, and save() turns it into replacement page objects. New objects carry
 * provisional numbers, which are indexes into made_ above a fixed base, and save() aliases those
 * to the real objects. A null or empty result means the raw route cannot handle the file.
 */
#include "tools/stamped_file.h"

#include <fmt/format.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

#include "error.h"
#include "form_xobject.h"
#include "pdfutil/parallel.h"
#include "pdfutil/raw_resources.h"

namespace pdfcore::tools {

using error::PdfCoreError;

namespace {

// New objects are referred to by numbers that no file this reader takes can hold, and are
// renumbered with everything else when written.
constexpr int kFirstMade = 0x7F000000;

std::string reference_text(QPDFObjGen og) {
  return fmt::format("{} {} R", og.getObj(), og.getGen());
}

}  // namespace

StampedFile::StampedFile() = default;
StampedFile::~StampedFile() = default;

std::unique_ptr<StampedFile> StampedFile::open(std::string_view input,
                                               const pdfutil::PageSelection& selection) {
  std::unique_ptr<StampedFile> stamped(new StampedFile);
  stamped->file_ = pdfutil::RawFile::open(input, 0, pdfutil::RawFile::Reading::Texts);
  if (!stamped->file_) return nullptr;
  auto pages = stamped->file_->pages();
  if (!pages) return nullptr;
  stamped->pages_ = std::move(*pages);
  stamped->objects_ = std::make_unique<QPDF>();
  stamped->objects_->setSuppressWarnings(true);
  stamped->objects_->emptyPDF();
  stamped->chosen_numbers_ = pdfutil::selected_page_numbers(stamped->pages_.size(), selection);
  for (uint32_t number : stamped->chosen_numbers_)
    stamped->chosen_.push_back(stamped->pages_[number - 1]);
  if (!stamped->prepare()) return nullptr;
  return stamped;
}

// Map entries and repeated flags are settled before the parallel loop. The threads then only look
// up the map and each fills a different Page, so no lock is needed; the shared failure flag is
// atomic.
bool StampedFile::prepare() {
  std::vector<QPDFObjGen> unique;
  for (QPDFObjGen page : chosen_) {
    auto [at, fresh] = pages_at_.try_emplace(page);
    if (fresh) {
      unique.push_back(page);
    } else {
      at->second.repeated = true;
    }
  }
  std::atomic<bool> plain = true;
  pdfutil::parallel_for(unique.size(), [&](size_t i) {
    Page& page = pages_at_.at(unique[i]);
    auto chain = pdfutil::raw_page_chain(*file_, unique[i]);
    auto boxes = chain ? pdfutil::raw_page_boxes(*chain) : std::nullopt;
    auto resources = chain ? pdfutil::raw_own_resources(*file_, *chain) : std::nullopt;
    auto contents = chain ? pdfutil::raw_page_contents(*file_, chain->front()) : std::nullopt;
    if (!boxes || !resources || !contents) {
      plain = false;
      return;
    }
    page.node = std::move(chain->front());
    page.resources = std::move(*resources);
    for (QPDFObjGen og : contents->entries) page.contents.push_back(reference_text(og));
    if (!contents->entries.empty())
      page.balance = contents->decoded ? pdfutil::graphics_balance(contents->drawn)
                                       : pdfutil::GraphicsBalance{};
    // Later stamps on a repeated page need its content as text to work out the balance again;
    // other pages do not pay for the copy.
    if (page.repeated) page.drawn = std::move(contents->drawn);
    page.frame =
        stamp_frame(form_xobject::page_geometry(boxes->media, boxes->crop, boxes->rotation));
  });
  return plain;
}

std::string StampedFile::unused_prefix(std::string_view tag) const {
  return pdfutil::raw_unused_resource_prefix(*file_, tag);
}

// Asking again for the same object gives the same reference. The third entry of made_ has index 2
// and becomes "2130706434 0 R".
std::string StampedFile::reference_to(QPDFObjGen object) {
  auto [at, fresh] = made_of_.try_emplace(object, made_.size());
  if (fresh) made_.push_back({object, nullptr});
  return reference_text(QPDFObjGen(kFirstMade + static_cast<int>(at->second), 0));
}

// The entry has no object in the small document because its template is complete at once. Streams
// are not compared, so equal data passed twice makes two entries.
std::string StampedFile::new_stream(std::string data) {
  auto stream = std::make_shared<pdfutil::Template>();
  stream->text = "<<";
  stream->stream = true;
  stream->data = std::make_shared<Buffer>(data.size());
  if (!data.empty()) std::memcpy(stream->data->getBuffer(), data.data(), data.size());
  made_.push_back({std::nullopt, std::move(stream)});
  return reference_text(QPDFObjGen(kFirstMade + static_cast<int>(made_.size() - 1), 0));
}

// On failure the page's resources stay as they were, though the object has already been registered
// in made_.
bool StampedFile::add_resource(QPDFObjGen page, std::string_view category, std::string_view name,
                               QPDFObjGen object) {
  Page& at = pages_at_.at(page);
  auto changed = pdfutil::raw_with_resource(*file_, at.resources, category, "/" + std::string(name),
                                            reference_to(object));
  if (!changed) return false;
  at.resources = std::move(*changed);
  return true;
}

void StampedFile::append(QPDFObjGen page, const pdfutil::ContentOperations& operations) {
  std::string text;
  try {
    // Encoding comes before any change to the page, so a failure leaves it untouched.
    text = pdfutil::encode_operations(operations);
  } catch (const std::invalid_argument& failure) {
    throw PdfCoreError::write(
        fmt::format("no se pudo añadir contenido a la página: {}", failure.what()));
  }
  Page& at = pages_at_.at(page);
  if (!at.contents.empty()) {
    // After the first stamp the stored balance no longer describes the page, so it is worked out
    // from the accumulated text.
    pdfutil::GraphicsBalance balance =
        at.stamped ? pdfutil::graphics_balance(at.drawn) : at.balance;
    if (!balance.self_contained) {
      std::string opening = balance.opening();
      // Pages needing the same opening operators share one stream for them.
      auto [shared, fresh] = openings_.try_emplace(opening);
      if (fresh) shared->second = new_stream(opening);
      at.contents.insert(at.contents.begin(), shared->second);
      if (at.repeated) at.drawn = opening + "\n" + at.drawn;
      // The closing operators go ahead of the stamp, so it is drawn after the earlier state has
      // been undone. The line break keeps them apart from the last token before them.
      text = "\n" + balance.closing() + text;
    }
  }
  // Mirrors in text what the contents array now holds, ready for the next stamp on this page.
  if (at.repeated) at.drawn += text + "\n";
  at.contents.push_back(new_stream(std::move(text)));
  at.stamped = true;
}

std::optional<Bytes> StampedFile::save() {
  pdfutil::Writer writer({file_.get()});
  for (auto& [og, page] : pages_at_) {
    std::string contents = "[";
    for (auto& entry : page.contents) contents += entry + " ";
    contents += "]";
    std::string text =
        pdfutil::raw_with_entry(page.node.text, page.node.entries, "/Resources", page.resources);
    // Setting /Resources has produced new text, so its entries are read again before /Contents is
    // set.
    auto entries = pdfutil::raw_entries(text);
    auto made = entries
                    ? file_->make(pdfutil::raw_with_entry(text, *entries, "/Contents", contents))
                    : std::nullopt;
    if (!made) return std::nullopt;
    writer.replace({0, og}, std::make_shared<const pdfutil::Template>(std::move(*made)));
  }
  // The new objects and all they refer to in the small document (which grows the list).
  constexpr uint32_t kObjects = 1;
  // Indexed on purpose: reference_to() may append to made_ while the loop runs, which would
  // invalidate iterators. If a font refers to a descriptor, the descriptor is appended and visited
  // later; objects already listed are not added again, so cycles end.
  for (size_t i = 0; i < made_.size(); ++i) {
    if (!made_[i].object) continue;
    auto written = pdfutil::make_template(kObjects, objects_->getObject(*made_[i].object));
    for (auto& slot : written->slots) reference_to(slot.key.og);
    made_[i].written = std::move(written);
  }
  for (size_t i = 0; i < made_.size(); ++i) {
    pdfutil::ObjectKey key = writer.add_synthetic(*made_[i].written);
    // The first alias resolves provisional numbers used in page text. The second resolves
    // references between objects of the small document, which still use that document's own
    // numbers.
    writer.alias({0, QPDFObjGen(kFirstMade + static_cast<int>(i), 0)}, key);
    if (made_[i].object) writer.alias({kObjects, *made_[i].object}, key);
  }
  return pdfutil::raw_write(writer, *file_, {0, *file_->root()},
                            pdfutil::save_version(file_->version()));
}

}  // namespace pdfcore::tools

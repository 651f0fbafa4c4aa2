// Loading documents and reading pages and their inherited attributes.
//
// The readers answer with nothing instead of failing when an entry is missing,
// a reference is broken or a value has the wrong kind; the caller chooses.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pdfcore::pdfutil {

using Box = std::array<float, 4>;
inline constexpr Box kDefaultPageBox{0, 0, 595, 842};

// Page i + 1 is element i.
using PageMap = std::vector<QPDFObjectHandle>;
using PageSelection = std::optional<std::vector<uint32_t>>;

// A loaded document is freed on a thread of its own once it is let go: freeing every object
// of a long document takes a good part of a call's time, and the caller has its result by then.
struct DocumentRelease {
  void operator()(QPDF* document) const;
};
using LoadedDocument = std::unique_ptr<QPDF, DocumentRelease>;

// Parses `bytes`, which must outlive the document. A file that needs a
// password is refused as encrypted; one whose user password is empty is
// decrypted as it is read.
LoadedDocument load_document(std::string_view bytes);

bool is_encrypted(QPDF& document);

// Pages in page-tree order, possibly none.
PageMap collect_pages(QPDF& document);
// Pages in page-tree order; never empty. Handles are not yet read.
PageMap get_pages_or_err(QPDF& document);
// The same, reading a large tree with helper documents over `bytes` side by
// side, for tools that then touch only a few pages.
PageMap get_pages_or_err(QPDF& document, std::string_view bytes);

// The object itself, or nothing for null or a reference that leads nowhere.
std::optional<QPDFObjectHandle> resolve(QPDFObjectHandle object);
std::optional<QPDFObjectHandle> lookup_dict(QPDFObjectHandle dict, const char* key);
std::optional<QPDFObjectHandle> lookup_array(QPDFObjectHandle dict, const char* key);
std::optional<float> object_as_f32(QPDFObjectHandle object);
std::optional<Box> box_of(QPDFObjectHandle object);

// The value of `key` on `node` or its nearest ancestor (at most 64 levels).
std::optional<QPDFObjectHandle> find_inherited_page_attr(QPDFObjectHandle node, const char* key);
// The first usable box under `key` on the page or an ancestor.
std::optional<Box> read_inherited_box(QPDFObjectHandle page, const char* key);
// Normalised; the default page box when there is none.
Box page_media_box(QPDFObjectHandle page);
// Normalised; nothing when absent or empty.
std::optional<Box> page_crop_box(QPDFObjectHandle page);
// The same two from a box as found (or not) by the lookup above.
Box media_box_of(const std::optional<Box>& found);
std::optional<Box> crop_box_of(const std::optional<Box>& found);
// 0, 90, 180 or 270.
int page_rotate(QPDFObjectHandle page);
// The same for a stored integer /Rotate.
int rotation_of_integer(long long value);
// Degrees rounded to a multiple of 90, halves away from zero, into 0..270.
int normalise_rotation(double degrees);

// A copy of the page with /Resources, /MediaBox, /CropBox and /Rotate filled
// in from its ancestors, so that it looks the same under another parent.
QPDFObjectHandle leaf_page_dict_with_inherited_attrs(QPDFObjectHandle page);

// Page numbers of a selection, checked against a document of `count` pages: all of them for
// none.
std::vector<uint32_t> selected_page_numbers(size_t count, const PageSelection& selection);
std::vector<std::pair<uint32_t, QPDFObjectHandle>> resolve_selected_pages_numbered(
    const PageMap& pages, const PageSelection& selection);
std::vector<QPDFObjectHandle> resolve_selected_pages(const PageMap& pages,
                                                     const PageSelection& selection);

// The kind of an object in the words of messages: Null, Boolean, Integer, Real, Name, String,
// Array, Dictionary or Stream.
const char* kind_name(QPDFObjectHandle object);
// Why an object is not of the expected kind: it does not exist, or it is another kind.
std::string describe_mismatch(QPDFObjectHandle object, const char* expected);

// The page dictionary, or the "página inválida" error.
QPDFObjectHandle page_dict_or_err(QPDFObjectHandle page);

}  // namespace pdfcore::pdfutil

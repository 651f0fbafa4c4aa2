// What the tools that add to pages read of a file taken as text: a page's inherited boxes and
// rotation, its resources made its own, and its content as drawn.
//
// Each reader answers nothing where the library's lookups would resolve, repair or guess at
// something (a null value, a box by reference, a dictionary holding comments), and the tool
// then goes the ordinary way.
#pragma once

#include <optional>
#include <qpdf/QPDFObjGen.hh>
#include <string>
#include <string_view>
#include <vector>

#include "pdfutil/document.h"
#include "pdfutil/raw_file.h"

namespace pdfcore::pdfutil {

// A page and its ancestors, as far as inherited lookups go.
struct RawNode {
  std::string_view text;
  std::vector<RawEntry> entries;
};
using RawChain = std::vector<RawNode>;
std::optional<RawChain> raw_page_chain(const RawFile& file, QPDFObjGen page);

// A box value as the library's reader takes it: four direct numbers that floats hold, whose
// sides they hold too; unknown where the library would resolve or guess. A usable one is put in
// `box`.
enum class RawBox { Usable, Unusable, Unknown };
RawBox raw_box(std::string_view value, Box* box = nullptr);

struct RawPageBoxes {
  Box media;                // normalised, or the default page box
  std::optional<Box> crop;  // normalised, when it has an area
  int rotation = 0;         // 0, 90, 180 or 270
};
std::optional<RawPageBoxes> raw_page_boxes(const RawChain& chain);

// The text of the page's resources as a dictionary of its own: its own or the inherited ones
// copied, else an empty one.
std::optional<std::string> raw_own_resources(const RawFile& file, const RawChain& chain);

// `resources` with its `category` dictionary (such as "/Font") made its own and `name` set to
// `value` there.
std::optional<std::string> raw_with_resource(const RawFile& file, std::string_view resources,
                                             std::string_view category, std::string_view name,
                                             std::string_view value);

struct RawContents {
  std::vector<QPDFObjGen> entries;  // the /Contents streams in order
  std::string drawn;                // their content decoded, each followed by a line end
  bool decoded = true;              // false when a stream did not decode
};
// A decoding limit passed throws, as the library's reading would.
std::optional<RawContents> raw_page_contents(const RawFile& file, const RawNode& page);

// unused_resource_prefix over the file's text; names that are values count too, which can only
// make the prefix longer.
std::string raw_unused_resource_prefix(const RawFile& file, std::string_view tag);

}  // namespace pdfcore::pdfutil

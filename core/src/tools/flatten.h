// Flattening: form fields and annotations drawn into their pages as they
// appear, then removed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bytes.h"

namespace pdfcore::tools::flatten {

struct FlattenSummary {
  uint32_t form_fields = 0;  // terminal fields drawn and removed
  uint32_t annotations = 0;  // annotations drawn (hidden ones drawn as nothing) and removed
  std::vector<std::string> skipped_fields;      // full names of fields left alone: no appearance
  uint32_t annotations_without_appearance = 0;  // removed undrawn
  uint32_t links_kept = 0;

  std::string to_json() const;
};

struct Flattened {
  Bytes bytes;  // the input itself when there was nothing to flatten
  FlattenSummary summary;
};

// Draws the appearance each viewer shows (the /AS state of /AP /N, nothing for
// hidden ones) and removes what was drawn. Links stay; pop-ups go with their
// parent; redaction marks stay, since drawing one would look applied. A form
// left without fields is removed, unless it carries XFA.
Flattened flatten(std::string_view input, bool forms, bool annotations);

struct FlattenTargets {
  uint32_t form_fields = 0;  // terminal fields of the form's tree
  uint32_t annotations = 0;  // what flattening annotations would draw
  bool xfa = false;

  std::string to_json() const;
};

FlattenTargets count_flatten_targets(std::string_view input);

}  // namespace pdfcore::tools::flatten

// Removing active content: scripts, automatic and triggered actions, XFA
// forms and, unless kept, embedded files.
#pragma once

#include <cstdint>
#include <memory>
#include <qpdf/QPDF.hh>
#include <string_view>

#include "bytes.h"
#include "tools/annotations.h"

namespace pdfcore::tools::sanitize {

// Each item is counted once, under the first counter that fits: its kind
// (JavaScript, launch, submit) before the place it was found in.
struct ActiveContentCounts {
  uint32_t java_script = 0;
  uint32_t open_action = 0;
  uint32_t page_actions = 0;
  uint32_t annotation_actions = 0;
  uint32_t launch = 0;
  uint32_t submit = 0;
  uint32_t embedded_files = 0;  // found, also when they are kept
  uint32_t xfa = 0;
  uint32_t other = 0;
  uint32_t executable = 0;  // all of the above but embedded files
  uint32_t total = 0;       // executable and embedded files
};

struct Cleaned {
  pdfutil::LoadedDocument document;  // reads from the input bytes
  ActiveContentCounts counts;
  bool changed = false;  // something was removed
  // What was removed, so that no reference the walk did not follow keeps it.
  annotations::ObjectSet removed;
};

// Loads the document and removes from it what may run or launch; never saves.
Cleaned clean(std::string_view input, bool keep_attachments);

struct Sanitized {
  Bytes bytes;  // the input itself when nothing was removed
  ActiveContentCounts counts;
  bool changed = false;
};

Sanitized sanitize(std::string_view input, bool keep_attachments);

}  // namespace pdfcore::tools::sanitize

// How the raw file reader holds each object; shared by its sources.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "pdfutil/raw_file.h"

namespace pdfcore::pdfutil {

struct RawFile::Slot {
  enum Kind : uint8_t { Missing, Plain, Stream, Null, InStream };
  Kind kind = Missing;
  bool ready = false;     // read, and its kind final
  bool busy = false;      // being read
  bool unpacked = false;  // an object stream whose members have their text
  uint16_t generation = 0;
  uint32_t stream = 0;    // InStream: the object stream's number
  uint64_t offset = 0;    // Plain or Stream before reading: where "n g obj" starts
  std::string_view text;  // the value; a stream's dictionary
  std::string_view data;  // a stream's data as stored
  mutable std::shared_ptr<const Template> made;
};

}  // namespace pdfcore::pdfutil

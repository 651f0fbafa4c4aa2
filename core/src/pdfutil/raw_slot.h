// How the raw file reader holds each object; shared by its sources.
#pragma once

#include <cstdint>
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
  // One slot for every object the file's tables name, so kept small: a long file's tables are
  // read whole for the few objects a tool may ask for.
  union {
    uint64_t offset = 0;  // Plain or Stream before reading: where "n g obj" starts
    uint32_t stream;      // InStream: the object stream's number
  };
  std::string_view text;  // the value; a stream's dictionary
  std::string_view data;  // a stream's data as stored
};

}  // namespace pdfcore::pdfutil

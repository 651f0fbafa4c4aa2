/*
 * Walks the marker segments of a JPEG up to its first scan and answers questions from that list,
 * without touching the compressed image data. The frame details, the metadata removal and the
 * orientation lookup each start with a fresh walk and give up when it fails. Segments hold offsets
 * into the caller's bytes, so they mean something only together with the same buffer.
 */
#include "jpeg.h"

namespace pdfcore::jpeg {

namespace {

// The cast matters where char is signed: 0xFF would otherwise compare as -1.
uint8_t byte_at(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

// C4, C8 and CC lie in the frame range but mean Huffman tables, a reserved marker and arithmetic
// coding conditions.
bool is_start_of_frame(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// APP2, which may hold a colour profile, and APP14, the Adobe marker, are not listed, since
// removing them could change the colours.
bool is_metadata(uint8_t marker) {
  return marker == 0xE1 || marker == 0xEC || marker == 0xED || marker == 0xFE;
}

// The segment's contents: what follows its marker and length.
std::string_view contents(std::string_view bytes, const Segment& segment) {
  // Skips the marker byte and the two length bytes. A marker without a length ends before that
  // point and yields an empty view.
  size_t from = segment.marker_at + 3;
  return from <= segment.end ? bytes.substr(from, segment.end - from) : std::string_view();
}

struct Tiff {
  std::string_view data;
  bool little_endian = false;

  std::optional<uint32_t> u16(size_t at) const {
    // Testing the offset first keeps the subtraction from wrapping, so offsets taken from the file
    // can be passed in unchecked.
    if (at > data.size() || data.size() - at < 2) return std::nullopt;
    uint32_t a = byte_at(data, at), b = byte_at(data, at + 1);
    return little_endian ? (b << 8 | a) : (a << 8 | b);
  }
  std::optional<uint32_t> u32(size_t at) const {
    auto high = u16(at + (little_endian ? 2 : 0));
    auto low = u16(at + (little_endian ? 0 : 2));
    if (!high || !low) return std::nullopt;
    return *high << 16 | *low;
  }
};

std::optional<int> orientation_in(std::string_view exif) {
  // 14 bytes are the six of the Exif prefix and the eight of the TIFF header. Offsets inside the
  // TIFF data count from after the prefix.
  if (exif.size() < 14 || exif.substr(0, 6) != std::string_view("Exif\0\0", 6)) return std::nullopt;
  Tiff tiff{exif.substr(6)};
  if (tiff.data.substr(0, 4) == std::string_view("II*\0", 4)) {
    tiff.little_endian = true;
  } else if (tiff.data.substr(0, 4) != std::string_view("MM\0*", 4)) {
    return std::nullopt;
  }
  auto ifd = tiff.u32(4);
  if (!ifd) return std::nullopt;
  auto count = tiff.u16(*ifd);
  if (!count) return std::nullopt;
  for (uint32_t i = 0; i < *count; ++i) {
    // Directory entries are 12 bytes each and follow the two-byte count.
    size_t entry = *ifd + 2 + size_t{12} * i;
    auto tag = tiff.u16(entry);
    if (!tag) return std::nullopt;
    if (*tag != 0x0112) continue;
    auto type = tiff.u16(entry + 2);
    auto value = tiff.u16(entry + 8);
    // Type 3 is a 16-bit value, held in the first two bytes of the entry's value field in either
    // byte order.
    if (type != 3u || !value || *value < 1 || *value > 8) return std::nullopt;
    return static_cast<int>(*value);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Segments> segments(std::string_view bytes) {
  if (bytes.size() < 4 || byte_at(bytes, 0) != 0xFF || byte_at(bytes, 1) != 0xD8)
    return std::nullopt;
  Segments found;
  size_t p = 2;
  while (true) {
    if (p >= bytes.size() || byte_at(bytes, p) != 0xFF) return std::nullopt;
    size_t q = p;
    while (q < bytes.size() && byte_at(bytes, q) == 0xFF) ++q;
    if (q >= bytes.size()) return std::nullopt;
    uint8_t marker = byte_at(bytes, q);
    // The end set here suits markers without a length; the others move it below.
    Segment segment{p, q, q + 1, marker};
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      // Markers without a length.
    } else if (marker == 0xD9) {
      return std::nullopt;
    } else if (marker == 0xDA) {
      found.scan = p;
      return found;
    } else {
      if (q + 2 >= bytes.size()) return std::nullopt;
      size_t length = size_t{byte_at(bytes, q + 1)} << 8 | byte_at(bytes, q + 2);
      if (length < 2 || q + 1 + length > bytes.size()) return std::nullopt;
      // The length counts its own two bytes but not the marker. With FF E1 00 10 at offset 2, the
      // marker is at 3 and the segment ends at 20, leaving 14 bytes of contents from offset 6.
      segment.end = q + 1 + length;
    }
    found.list.push_back(segment);
    p = segment.end;
    if (p >= bytes.size()) return std::nullopt;
  }
}

std::optional<Info> info(std::string_view bytes) {
  auto found = segments(bytes);
  if (!found) return std::nullopt;
  Info result;
  bool framed = false;
  // The loop goes on after the frame is found, because the Adobe segment may come later.
  for (const Segment& segment : found->list) {
    std::string_view data = contents(bytes, segment);
    if (segment.marker == 0xEE && data.substr(0, 5) == "Adobe") result.adobe = true;
    if (!framed && is_start_of_frame(segment.marker)) {
      // Precision takes one byte, height and width two each, then comes the component count at
      // index 5.
      if (data.size() < 6) return std::nullopt;
      result.precision = byte_at(data, 0);
      result.components = byte_at(data, 5);
      framed = true;
    }
  }
  if (!framed) return std::nullopt;
  return result;
}

std::optional<std::string> strip_metadata(std::string_view bytes) {
  auto found = segments(bytes);
  if (!found) return std::nullopt;
  std::string out(bytes.substr(0, 2));
  bool removed = false;
  for (const Segment& segment : found->list) {
    if (is_metadata(segment.marker)) {
      removed = true;
      continue;
    }
    out.append(bytes.substr(segment.start, segment.end - segment.start));
  }
  if (!removed) return std::nullopt;
  // From the scan marker on, everything is copied unchanged, including any later scans.
  out.append(bytes.substr(found->scan));
  return out;
}

int exif_orientation(std::string_view bytes) {
  auto found = segments(bytes);
  if (!found) return 1;
  for (const Segment& segment : found->list) {
    if (segment.marker != 0xE1) continue;
    std::string_view data = contents(bytes, segment);
    // XMP data also travels in APP1, so other contents are passed over until an Exif segment turns
    // up.
    if (data.substr(0, 6) != std::string_view("Exif\0\0", 6)) continue;
    return orientation_in(data).value_or(1);
  }
  return 1;
}

}  // namespace pdfcore::jpeg
